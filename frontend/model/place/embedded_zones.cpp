#include "model/place/embedded_zones.h"

#include <QFile>
#include <QString>

// Outside the namespace, as Q_INIT_RESOURCE wants.
static void InitZoneFilesResource() {
    Q_INIT_RESOURCE(zoneinfo);
}

namespace vestrel {

QByteArray EmbeddedZoneFile(const QByteArray& zoneId) {
    static const bool loaded = (InitZoneFilesResource(), true);
    Q_UNUSED(loaded);
    // Only ids of the database's form: no resource path of another kind.
    if (zoneId.isEmpty() || zoneId.startsWith('/') || zoneId.contains(".."))
        return {};
    QFile file(QStringLiteral(":/vestrel/zoneinfo/") + QString::fromLatin1(zoneId));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vestrel
