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

namespace {

// Whether the desktop names an icon theme of its own (GNOME's, KDE's) that
// can draw the buttons in its style. Without one Qt falls back on
// "hicolor", which holds programs' icons only: its search is thousands of
// failed file look-ups at start that end in the built-in pictures anyway.
bool DesktopThemeServes() {
    static const bool serves = [] {
        const QString theme = QIcon::themeName();
        return !theme.isEmpty() && theme != QLatin1String("hicolor");
    }();
    return serves;
}

}  // namespace

QIcon VestrelIcon() {
    // Made once: adding a file decodes its picture, eight of them here. Kept
    // to the end, past the application object that its pixmaps need.
    static const QIcon* const icon = [] {
        LoadPictures();
        auto* sizes = new QIcon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            sizes->addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/vestrel.png").arg(size),
                           QSize(size, size));
        return sizes;
    }();
    return *icon;
}

QIcon ButtonIcon(const char* name) {
    LoadPictures();
    const QString themeName = QLatin1String(name);
    QIcon builtIn(QStringLiteral(":/buttons/%1.png").arg(themeName));
    return DesktopThemeServes() ? QIcon::fromTheme(themeName, builtIn) : builtIn;
}

QPixmap AboutPicture() {
    LoadPictures();
    return QPixmap(QStringLiteral(":/about.png"));
}

}  // namespace vestrel
