// The program's start: Russian standard texts, font substitutes, the three
// windows in their order and owners, the start argument, and the display of
// an exception that no handler caught.
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <csignal>
#include <stdexcept>

#include "Unit2.h"
#include "Unit3.h"
#include "model/system/os_services.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// The object whose handler throws. QEvent::User is the one event that does so; the rest go on to
// QObject, so the object's other events stay ordinary.
class Thrower final : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("сбой в обработчике");
        return QObject::event(event);
    }
};

}  // namespace

// Qt Test runs the slots in the order they are declared, and the cases lean on it: the two that
// run the message loop to its end stand last. A case that needs windows creates its own, while the
// application object and the static records of FileDialog and MessageBoxes are shared by them all.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::InstallQuietLog(); }

    void setUpGivesRussianStandardTextsAndFonts() {
        // Read ahead of SetUpApplication in this slot, so the name has to be in place by then.
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Vestrel"));
        // The language is given outright, so the result does not hang on the locale of the system
        // the test runs on.
        QVERIFY(SetUpApplication(*qApp, InterfaceLanguage::Russian));
        // The context is Qt's own, so this checks Qt's Russian catalogue and not the program's
        // texts.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        // The icon comes once a window has been painted.
        QWidget window;
        window.show();
        // Waits with the event loop running, since the icon is set on a later turn of it; a plain
        // check here would look too early.
        QTRY_VERIFY(!QApplication::windowIcon().isNull());

        QFont sans(QStringLiteral("MS Sans Serif"));
        sans.setPixelSize(11);
        QFont fixed(QStringLiteral("Courier New"));
        fixed.setPixelSize(15);
        // QFontInfo tells of the font the system really matched, not of the one asked for, so
        // these checks see what the named fonts were mapped onto.
        QVERIFY(!QFontInfo(sans).fixedPitch());
        QVERIFY(QFontInfo(fixed).fixedPitch());
        QCOMPARE(QFontInfo(fixed).pixelSize(), 15);
    }

    void windowsAreCreatedInOrderAndWired() {
        // Moves away first: otherwise the folder might already be the program's, and the check
        // after CreateWindows would prove nothing.
        QDir::setCurrent(QDir::tempPath());
        VestrelWindows windows = CreateWindows();
        QCOMPARE(QDir::currentPath(), QDir(ProgramFolder()).absolutePath());
        QCOMPARE(windows.form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(windows.form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(windows.aboutBox->objectName(), QStringLiteral("AboutBox"));
        // Created in this order under Form1, which owns and outlives them.
        const QObjectList children = windows.form1->children();
        // indexOf gives -1 for a widget that is no child, and -1 would pass the comparison below,
        // hence this check. A missing AboutBox fails the comparison by itself, as -1 is not above
        // an index of 0 or more.
        QVERIFY(children.indexOf(windows.form2) >= 0);
        QVERIFY(children.indexOf(windows.form2) < children.indexOf(windows.aboutBox));
        // A widget with a parent is a window only by its window flags; without them it would be
        // drawn inside Form1.
        QVERIFY(windows.form2->isWindow());
        QVERIFY(windows.aboutBox->isWindow());
        QVERIFY(!windows.form2->isVisible());
        QVERIFY(!windows.aboutBox->isVisible());
    }

    // Ctrl+S means the window in front: the result window's save, not the
    // project's save of the main window behind it.
    void keysBelongToTheWindowInFront() {
        VestrelWindows windows = CreateWindows();
        windows.form1->show();
        QStringList asked;
        // Set up before exec, which returns only once the result window is closed; the keys are
        // pressed from within its loop.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            QApplication::setActiveWindow(modal);
            // A primed cancel makes Execute note the dialog's name and return at once, so no
            // second modal window opens inside this one.
            FileDialog::PrimeNext(std::nullopt);
            QTest::keyClick(windows.form2->Memo1, Qt::Key_S, Qt::ControlModifier);
            asked = FileDialog::TakeExecuted();
            // Escape closes the result window, which lets exec below return.
            QTest::keyClick(windows.form2->Memo1, Qt::Key_Escape);
        });
        windows.form2->exec();
        QCOMPARE(asked, QStringList{QStringLiteral("SaveFileDialog")});
        QVERIFY(!windows.form2->isVisible());
    }

    void startArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString start = QDir::tempPath();
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("bare name")
            << QStringList{"x.lun"} << QDir::toNativeSeparators(start + "/x.lun");
        QTest::newRow("relative") << QStringList{"sub/y.lun"}
                                  << QDir::toNativeSeparators(start + "/sub/y.lun");
        // An absolute path is kept and not joined to the start folder, and the second argument has
        // no effect on the result.
        QTest::newRow("absolute") << QStringList{start + "/abs/z.lun", "ignored"}
                                  << QDir::toNativeSeparators(start + "/abs/z.lun");
    }

    void startArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(StartProjectArgument(arguments, QDir::tempPath()), expected);
    }

    void uncaughtExceptionIsShownAndTheProgramGoesOn() {
        QString text;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = box->text();
            modal->close();
        });
        Thrower thrower;
        QEvent event(QEvent::User);
        // sendEvent goes through the application's notify, where the exception is caught. The
        // result false says that the event was not handled.
        QCOMPARE(QApplication::sendEvent(&thrower, &event), false);
        QCOMPARE(text, QStringLiteral("сбой в обработчике"));
    }

    void exceptionInTheStartStepsIsShownAndEndsWithZero_data() {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start steps throw") << true << 0 << QStringLiteral("сбой при запуске");
        // Any code but 0 would do here: 7 coming back shows that the steps' own result is passed
        // on, and cannot be mistaken for the 0 of the failing row.
        QTest::newRow("message loop ends") << false << 7 << QString();
    }

    void exceptionInTheStartStepsIsShownAndEndsWithZero() {
        QFETCH(bool, throws);
        QFETCH(int, exitCode);
        QFETCH(QString, shown);
        QString text, caption;
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    text = box->text();
                    caption = box->windowTitle();
                }
                modal->close();
            },
            nullptr, throws ? 10000 : 200);
        const int code = RunStartSteps([throws] {
            if (throws)
                throw std::runtime_error("сбой при запуске");
            return 7;
        });
        // With a throw the code is 0 and the box holds the error's text; without one the code is 7
        // and the text stays empty, as no box came up to fill it.
        QCOMPARE(code, exitCode);
        QCOMPARE(text, shown);
        if (throws)
            QCOMPARE(caption, QStringLiteral("Vestrel"));
    }

    // Last: closing the main window ends the program; unsaved edits are
    // offered for saving first, and a cancel keeps the window.
    void closingTheMainWindowEndsTheProgram() {
        VestrelWindows windows = CreateWindows();
        windows.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form1.get()));
        // The edit makes the project unsaved, so that closing has something to ask about.
        windows.form1->EditNick->setText(QStringLiteral("не записано"));
        MessageBoxes::PrimeAnswer(MessageAnswer::Cancel);
        QVERIFY(!windows.form1->close());
        QVERIFY(windows.form1->isVisible());
        // Taking the messages also empties the record, so the count of one at the end stands for
        // the second question alone.
        const QList<ShownMessage> asked = MessageBoxes::TakeRecorded();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, MessageButtons::SaveDiscardCancel);
        MessageBoxes::PrimeAnswer(MessageAnswer::Discard);
        bool closed = false;
        // Queued, so that the close happens inside the message loop started below; closing before
        // exec would leave no running loop to end.
        QTimer::singleShot(0, windows.form1.get(), [&] { closed = windows.form1->close(); });
        // The code 99 fails the comparison with 0, so a loop that does not end by itself shows up
        // as a failed test.
        QTimer::singleShot(5000, qApp, [] { QApplication::exit(99); });  // would hang otherwise
        QCOMPARE(QApplication::exec(), 0);  // the message loop ended with the main window
        QVERIFY(closed);                    // the edits given up, nothing vetoed
        QCOMPARE(MessageBoxes::TakeRecorded().size(), 1);
        // Discard must give up the edits without a save dialog coming up on the way.
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
    }

    // After the close, as the signal's mark stays: SIGTERM (a session's end,
    // a service manager) closes the windows without asking, as no one may be
    // there to answer.
    void aTerminationSignalEndsTheProgramWithoutAsking() {
#if defined(Q_OS_UNIX)
        VestrelWindows windows = CreateWindows();
        windows.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form1.get()));
        // Without an unsaved edit there would be no question to leave out, and the empty record
        // below would prove nothing.
        windows.form1->EditNick->setText(QStringLiteral("не записано"));
        // Has to come before the signal is raised: the default action of SIGTERM would end the
        // test program itself.
        QuitOnTerminationSignals();
        QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
        QTimer::singleShot(5000, qApp, [] { QApplication::exit(99); });  // would hang otherwise
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!windows.form1->isVisible());
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
#else
        QSKIP("no termination signals on this system");
#endif
    }
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::ApplicationTest)
#include "application_test.moc"
