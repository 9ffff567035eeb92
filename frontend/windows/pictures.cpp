#include "pictures.h"

#include <QIconEngine>
#include <QPainter>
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

// A built-in button picture (name.png, name@2x.png on a screen of twice the
// density), read when the button is first drawn: most buttons made at start belong to windows that
// are not shown yet, and reading a picture is decoding it.
class BuiltInButtonEngine final : public QIconEngine {
public:
    explicit BuiltInButtonEngine(QString file) : file_(std::move(file)) {}

    QIconEngine* clone() const override { return new BuiltInButtonEngine(file_); }
    QString key() const override { return QStringLiteral("vestrel-button"); }
    bool isNull() override { return false; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }

private:
    const QIcon& Icon() {
        if (icon_.isNull())
            icon_ = QIcon(file_);
        return icon_;
    }

    QString file_;
    QIcon icon_;
};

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
    QIcon builtIn(new BuiltInButtonEngine(QStringLiteral(":/buttons/%1.png").arg(themeName)));
    return DesktopThemeServes() ? QIcon::fromTheme(themeName, builtIn) : builtIn;
}

QPixmap AboutPicture() {
    LoadPictures();
    return QPixmap(QStringLiteral(":/about.png"));
}

}  // namespace vestrel
