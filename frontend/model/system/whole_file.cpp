#include "model/system/whole_file.h"

#include <QSaveFile>

namespace vestrel {

bool WriteThrough(QFileDevice& file, const QByteArray& bytes, QString& problem) {
    if (file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError)
        return true;
    // A write that stopped part way (a disk that filled up during it) comes
    // back short with no reason; the next try meets the refusal at once and
    // has the system's reason.
    file.flush();
    problem = file.errorString();
    return false;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        problem = file.errorString();
        return false;
    }
    if (!WriteThrough(file, bytes, problem)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace vestrel
