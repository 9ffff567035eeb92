#include "application.h"

#include <QCoreApplication>
#include <exception>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include "Unit2.h"
#include "Unit3.h"
#include "pictures.h"

namespace vestrel {

void ShowUncaughtException(const std::exception_ptr& error) {
    QString text = QCoreApplication::translate("vestrel::Application", "Неизвестная ошибка.");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        // The project's own texts are UTF-8; the local code page would be
        // the ANSI one on Windows.
        text = QString::fromUtf8(known.what());
    } catch (...) {
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int RunStartSteps(const std::function<int()>& steps) {
    try {
        return steps();
    } catch (...) {
        ShowUncaughtException(std::current_exception());
    }
    return 0;
}

bool VestrelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowUncaughtException(std::current_exception());
    }
    return false;
}

bool SetUpApplication(QApplication& app) {
    return SetUpApplication(app, ChooseInterfaceLanguage(QLocale::system().uiLanguages()));
}

namespace {

// Kept on the application object, which the set-up already configures.
constexpr char InterfaceLanguageProperty[] = "vestrelInterfaceLanguage";

}  // namespace

InterfaceLanguage ShownInterfaceLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->property(InterfaceLanguageProperty).toInt() ==
                       static_cast<int>(InterfaceLanguage::English)
               ? InterfaceLanguage::English
               : InterfaceLanguage::Russian;
}

namespace {

// Watches the application's events until a window is painted.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> work)
        : QObject(qApp), work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            QTimer::singleShot(0, qApp, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool done_ = false;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work) {
    qApp->installEventFilter(new FirstPaintWatch(std::move(work)));
}

bool SetUpApplication(QApplication& app, InterfaceLanguage language) {
    app.setProperty(InterfaceLanguageProperty, static_cast<int>(language));
    QApplication::setApplicationName(QStringLiteral("Vestrel"));
    AfterFirstPaint([] { QApplication::setWindowIcon(VestrelIcon()); });
    // The windows name the fonts of their first platform; these are the
    // metric-compatible families where those are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                QStringLiteral("DejaVu Sans Mono")});

    // English: the program's own English texts over Qt's, which are English
    // already. Russian: the source texts and Qt's Russian ones.
    auto* translator = new QTranslator(&app);
    const bool loaded = language == InterfaceLanguage::English
                            ? translator->load(QStringLiteral(":/i18n/vestrel_en.qm"))
                            : translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                               QStringLiteral("_"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QApplication::installTranslator(translator);
    return loaded;
}

InterfaceLanguage ChooseInterfaceLanguage(const QStringList& uiLanguages) {
    // The first of the two in the user's order decides ("ru:en" stays
    // Russian); C, POSIX and every other language keep the Russian source.
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return InterfaceLanguage::English;
        if (language == QLocale::Russian || language == QLocale::C)
            return InterfaceLanguage::Russian;
    }
    return InterfaceLanguage::Russian;
}

VestrelWindows CreateWindows() {
    VestrelWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form2 = new TForm2(windows.form1.get());
    windows.aboutBox = new TAboutBox(windows.form1.get());
    windows.form1->SetResultWindow(windows.form2);
    windows.form1->SetAboutBox(windows.aboutBox);
    return windows;
}

QString StartProjectArgument(const QStringList& arguments, const QString& startFolder) {
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return {};
    // The open dialog gives full paths; so does this, from where the user was.
    return QDir::toNativeSeparators(QDir(startFolder).absoluteFilePath(arguments.first()));
}

}  // namespace vestrel
