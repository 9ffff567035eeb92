// The windows' test helpers for the Qt Test programs: typing any text, answering a
// real modal window, quiet offscreen logs, the Russian set-up of the program.
#pragma once

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "application.h"
#include "model/project/recent_projects.h"

namespace vestrel {

namespace test {

// QTest::keyClicks takes ASCII only; Cyrillic goes one key event a character.
inline void TypeText(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Arms a poll for the next modal window; once it is up, `act` runs on it
// (record what it shows, then close it). Check the records after the call
// that opened the window has returned: a failed check inside `act` would only
// leave the lambda. The poll ends with the returned watch (keep it for the
// scope of the test) or after giveUpMs, so a wrong flow fails instead of
// hanging and a stale poll never answers a later test's window.
[[nodiscard]] inline std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget*)> act,
                                                       QWidget* opener = nullptr,
                                                       int giveUpMs = 10000) {
    auto timer = std::make_unique<QTimer>();
    QTimer* poll = timer.get();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QPointer<QWidget> before = opener;
    const bool hadOpener = opener != nullptr;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, act, before, hadOpener, giveUpMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && !(hadOpener && modal == before)) {
            poll->stop();
            act(modal);
        } else if (clock->elapsed() > giveUpMs) {
            poll->stop();
        }
    });
    poll->start(10);
    return timer;
}

// The button of a modal window that shows `text` (mnemonics ignored).
inline QAbstractButton* ButtonWithText(QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisible())
            return button;
    return nullptr;
}

// A failed write's report: the headline, the file, a blank line and the
// system's reason. Qt has Russian for the missing folder on Linux; Windows
// words it itself, in the system's language.
inline bool IsWriteFailureForMissingFolder(const QString& text, const QString& path) {
    const QString prefix =
        QStringLiteral("Не удалось записать файл:\n") + path + QStringLiteral("\n\n");
#if defined(Q_OS_WIN)
    return text.startsWith(prefix) && text.size() > prefix.size();
#else
    return text == prefix + QStringLiteral("Файл или каталог не существует");
#endif
}

inline QtMessageHandler& PreviousLogHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void QuietOffscreenLog(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    // Harmless on the offscreen platform, printed at every window shown and
    // at every pop-up list (the city search's) that opens.
    for (const char* harmless : {"does not support propagateSizeHints", "does not support raise()",
                                 "does not support grabbing the keyboard"}) {
        if (message.contains(QLatin1String(harmless)))
            return;
    }
    PreviousLogHandler()(type, context, message);
}

// Call from initTestCase: Qt Test installs its own handler when it starts.
inline void InstallQuietLog() {
    PreviousLogHandler() = qInstallMessageHandler(QuietOffscreenLog);
}

// The program's set-up for a test: the Russian source texts whatever the
// machine's language (Wine's "C" locale is English), or with
// VESTREL_TEST_SYSTEM_LANGUAGE set the system's choice, as the program
// makes it.
inline void SetUpTestApplication(QApplication& app) {
    if (qEnvironmentVariableIsSet("VESTREL_TEST_SYSTEM_LANGUAGE"))
        SetUpApplication(app);
    else
        SetUpApplication(app, InterfaceLanguage::Russian);
}

}  // namespace test

// QTEST_MAIN with the program's own application and set-up; the user's
// settings live in a temporary folder, never in the real configuration.
#define VESTREL_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char* argv[]) {                                                      \
        vestrel::VestrelApplication app(argc, argv);                                        \
        vestrel::test::SetUpTestApplication(app);                                           \
        QTemporaryDir settingsDir;                                                          \
        vestrel::SetUserSettingsFile(settingsDir.filePath(QStringLiteral("settings.ini"))); \
        TestClass tc;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                          \
        return QTest::qExec(&tc, argc, argv);                                               \
    }

}  // namespace vestrel
