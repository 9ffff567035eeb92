#include "pictures.h"

#include <QString>

// The pictures are compiled into the static windows library, whose resource
// registration the linker would drop unless something calls it.
static void LoadPictures() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(vestrel);
        return true;
    }();
    (void)loaded;
}

namespace vestrel {

QIcon VestrelIcon() {
    LoadPictures();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/vestrel.png").arg(size),
                     QSize(size, size));
    return icon;
}

QIcon ButtonIcon(const char* name) {
    LoadPictures();
    const QString themeName = QLatin1String(name);
    return QIcon::fromTheme(themeName, QIcon(QStringLiteral(":/buttons/%1.png").arg(themeName)));
}

QPixmap AboutPicture() {
    LoadPictures();
    return QPixmap(QStringLiteral(":/about.png"));
}

}  // namespace vestrel
