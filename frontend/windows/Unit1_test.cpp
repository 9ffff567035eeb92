// The main window driven through its controls: layout facts, typing, the
// project actions with their dialogs and questions, and a calculation run
// against a stand-in calculator script in a temporary work folder.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "model/run/calculation.h"
#include "model/run/calculator_refusal.h"
#include "model/text/text_codec.h"
#include "testing/process_support.h"
#include "testing/window_support.h"

// Drives a real TForm1 with synthetic clicks and keys, then checks its fields, the files on disk
// and the boxes it showed. Each test gets a new window, result window, about box and temporary
// folder from init, and cleanup takes them down again. Dialogs and message boxes are either primed
// with an answer before the click and read back from a record afterwards, or really shown and
// closed by a WhenModal watcher. Runs start a script named mirzel in that folder and end in the
// event loop, so their tests wait for the outcome. The two enums are declared here, outside the
// namespace, so that data rows can carry them.
Q_DECLARE_METATYPE(vestrel::MessageAnswer)
Q_DECLARE_METATYPE(vestrel::MessageIcon)

namespace vestrel {

// The stand-in calculators are shell scripts: the runs against them need a
// POSIX shell, which Windows lacks (the real calculator's runs are covered by
// vestrel_e2e_test there).
#if defined(_WIN32)
#define SKIP_WITHOUT_POSIX_SHELL() QSKIP("stand-in calculators are /bin/sh scripts")
#else
// A statement that does nothing, so the macro fits wherever the skipping form does, even as the
// whole body of an if without braces. The skipping form returns from the function it stands in, so
// it belongs in the test function itself: inside a helper or a lambda it would leave only that.
#define SKIP_WITHOUT_POSIX_SHELL() static_cast<void>(0)
#endif

namespace {

// The model's own encoder, tested on its own against the system's converter
// (a converter that Qt has for code page 1251 only with ICU, which Windows
// builds lack).
QByteArray Cp1251(const QString& text) {
    // Tests that compare saved files build the expected bytes here, so that they check which text
    // went into the file and in what order, not the code table.
    return EncodeCp1251(text);
}

// A file that cannot be opened gives a marker text instead of an empty array, so a file that was
// never written does not compare equal to an empty one, and a failed comparison prints the reason.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces a file that is already there, which lets a test swap its calculator script between two
// runs. A failed QVERIFY in a helper marks the test as failed but returns only from the helper, so
// the caller still runs on.
void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {}) {
    QFile file(path);
    // WriteOnly alone cuts an existing file to nothing first, so a shorter script leaves no tail
    // of a longer one behind.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // No permissions given means that the system's defaults stay. The calculator scripts pass
    // owner read, write and execute, since without the execute bit the run could not start them.
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

// Counts the showings of a modal window and closes it again at once.
class ShowSpy final : public QObject {
public:
    // The spy borrows the window and has to be made before the action that shows it. Tests keep it
    // on the stack while the window is a member that lives until cleanup; Qt drops the filter by
    // itself when the spy goes.
    explicit ShowSpy(QWidget* window) : window_(window) { window->installEventFilter(this); }
    int shown = 0;
    bool modal = false;

protected:
    // Sees each event of the window before the window does, but reacts to Show alone. Modality is
    // read at that moment because it describes this showing; after the window has closed the test
    // can no longer tell how it was shown.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            ++shown;
            modal = window_->isModal();
            // Queued, because the Show event arrives while the window is still being put up. The
            // rejection then runs from the modal window's own event loop and ends it, so the click
            // that opened the window can return. The slot is called by name, so the watched window
            // needs an invokable reject, as every QDialog has.
            QMetaObject::invokeMethod(window_, "reject", Qt::QueuedConnection);
        }
        // The event goes on to the window, which therefore shows as it would without the spy.
        return false;
    }

private:
    QWidget* window_;
};

// A project typed into the fields, Cyrillic included.
struct Typed {
    // Values chosen so that a field that was never typed is noticed: the zone 4 and the months 2
    // both differ from the start values 3 and 3. The latitude 47 14 lies well below the polar
    // circle, so a run with this project brings no polar warning.
    QString nick = QStringLiteral("Лунатик");
    QString date = QStringLiteral("12 03 1975");
    QString time = QStringLiteral("14 30");
    QString timezone = QStringLiteral("4");
    QString city = QStringLiteral("Ростов-на-Дону");
    QString shirota = QStringLiteral("47 14");
    QString dolgota = QStringLiteral("39 42");
    QString months = QStringLiteral("2");
};

}  // namespace

// QTest calls the private slots in the order they are declared, with init before and cleanup after
// each one, and once for each row where a function of the same name ending in _data supplies rows.
// Helpers with parameters stand in the plain private part, since QTest calls only slots that take
// none.
class Unit1Test : public QObject {
    Q_OBJECT

private:
    // The form is given plain pointers to form2 and about and does not own them; the test owns all
    // four objects. WhenModal callbacks compare against form2.get() to tell the result window from
    // a message box.
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<QTemporaryDir> work;

    // Types a whole project through the keyboard path, as a user would. The city is typed and not
    // picked from the list, so no zone fill follows and the zone stays as typed, which the
    // parameter check of the run relies on.
    void TypeProject(const Typed& t, bool progressii) {
        const QList<std::pair<QLineEdit*, QString>> fields = {
            {form->EditNick, t.nick},       {form->EditDate, t.date},
            {form->EditTime, t.time},       {form->EditTimezone, t.timezone},
            {form->EditCity, t.city},       {form->EditShirota, t.shirota},
            {form->EditDolgota, t.dolgota}, {form->EditMonths, t.months}};
        // Each field is cleared first since some start filled: the zone holds 3, and typing 4
        // after it would leave 34.
        for (const auto& [edit, text] : fields) {
            edit->clear();
            test::TypeText(edit, text);
        }
        // A click toggles, so it is sent only when the box is not yet in the wanted state. The
        // point 6 pixels from the left edge at half height lands on the square itself; the middle
        // of a box 313 pixels wide may lie to the right of the caption, where a click can miss.
        if (form->CheckBoxProgressii->isChecked() != progressii)
            QTest::mouseClick(form->CheckBoxProgressii, Qt::LeftButton, {},
                              QPoint(6, form->CheckBoxProgressii->height() / 2));
    }

    // Only puts the name after this test's temporary folder; nothing is created, so the result
    // also serves for files that must turn out not to exist.
    QString Path(const char* name) const { return work->filePath(QLatin1String(name)); }

    // Picks a place as the user does, through the completer's list, which is what gives the window
    // a zone to fill from. The prefix has to bring the wanted place to the top, because a single
    // Down is sent before Return.
    void ChooseCity(const QString& prefix) {
        form->EditCity->clear();
        test::TypeText(form->EditCity, prefix);
        QAbstractItemView* list = form->EditCity->completer()->popup();
        // The list opens a moment after the typing, so it is waited for. The keys then go to the
        // list and not to the field, since the open popup is what handles them.
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

    // The Return makes the field emit editingFinished, which is what starts the zone fill. The
    // setText used elsewhere in these tests emits no such signal, so it changes a field without
    // starting a fill.
    void TypeAndFinish(QLineEdit* edit, const QString& text) {
        edit->clear();
        test::TypeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    // Runs once, before the first init, so the quiet log is in place for every window the tests
    // build.
    void initTestCase() { test::InstallQuietLog(); }

    void init() {
        // The recent projects and the folder last used are kept in the user settings and would
        // carry over from one test to the next. They are cleared before the form is built, because
        // a new form takes its dialogs' start folder from them.
        OpenUserSettings()->clear();
        form = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        about = std::make_unique<TAboutBox>();
        form->SetResultWindow(form2.get());
        form->SetAboutBox(about.get());
        // Shown and exposed before the test starts: focus changes, visibility checks and pictures
        // grabbed from widgets need a window that is on the screen.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        work = std::make_unique<QTemporaryDir>();
        QVERIFY(work->isValid());
        // Has to come after the form is built, since the TForm1 constructor sets the current
        // directory to the program folder. The other way round, runs would look for mirzel there
        // and not in the temporary folder.
        QDir::setCurrent(work->path());
        form->runSetup = DefaultRunSetup;  // runs in the current directory, not beside the test
    }

    // Also runs after a test that failed or was skipped halfway. The records of boxes and dialogs
    // are shared by all windows, so they are emptied here to let the next test count from zero.
    void cleanup() {
        MessageBoxes::TakeRecorded();
        FileDialog::TakeExecuted();
        about.reset();
        form2.reset();
        // The form goes before the folder: its destructor kills a calculator still running, which
        // may have files open in there.
        form.reset();
        work.reset();
    }

    void startsWithTheProgramFolderAndTheStartValues() {
        // A second window, because init has already moved the current directory of the first one
        // away. Building this one sets it to the program folder again, which is the first thing
        // checked.
        TForm1 fresh;
        QCOMPARE(QDir::currentPath(), QDir(ProgramFolder()).absolutePath());
        // The whole project is compared first; the single checks after it pin the two start values
        // themselves, so that a change of StartProject alone is noticed too.
        QCOMPARE(fresh.CurrentProject(), StartProject());
        QCOMPARE(fresh.EditTimezone->text(), QStringLiteral("3"));
        QCOMPARE(fresh.EditMonths->text(), QStringLiteral("3"));
        QVERIFY(fresh.EditFilename->text().isEmpty());
        QVERIFY(fresh.ResultText().isEmpty());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Vestrel"));
        fresh.show();
        QTRY_VERIFY(!fresh.windowIcon().isNull());  // the program's, after the first paint
    }

    // One row per control: object name, parent, place, caption and tooltip. Places are relative to
    // the parent, so EditCity at 56, 20 inside GroupBox1 at 16, 152 stands at 72, 172 in the
    // window. A row whose size is 0 by 0 marks a label, for which layout checks the corner only.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        // A null string stands for no tooltip. It compares equal to the empty string that a widget
        // without a tooltip returns.
        const QString none;
        QTest::newRow("EditFilename") << "EditFilename"
                                      << "Form1" << QRect(128, 8, 441, 21) << "" << none;
        QTest::newRow("SpeedButtonNew") << "SpeedButtonNew"
                                        << "Form1" << QRect(32, 40, 32, 32) << ""
                                        << "Новый проект (Ctrl+N)";
        QTest::newRow("SpeedButtonOpen") << "SpeedButtonOpen"
                                         << "Form1" << QRect(80, 40, 32, 32) << ""
                                         << "Открыть проект с диска (Ctrl+O)";
        // The plain separator has no caption of its own kind: none of the casts in layout matches
        // it, so its text stays empty as the row says.
        QTest::newRow("Shape1") << "Shape1"
                                << "Form1" << QRect(120, 8, 9, 65) << "" << none;
        QTest::newRow("SpeedButtonSave") << "SpeedButtonSave"
                                         << "Form1" << QRect(144, 40, 32, 32) << ""
                                         << "Записать текущий проект (Ctrl+S)";
        QTest::newRow("SpeedButtonSaveAs") << "SpeedButtonSaveAs"
                                           << "Form1" << QRect(192, 40, 32, 32) << ""
                                           << "Сохранить проект как... (Ctrl+Shift+S)";
        QTest::newRow("EditNick") << "EditNick"
                                  << "Form1" << QRect(112, 88, 217, 21) << "" << none;
        QTest::newRow("EditDate") << "EditDate"
                                  << "Form1" << QRect(112, 120, 97, 21) << "" << none;
        QTest::newRow("EditTime") << "EditTime"
                                  << "Form1" << QRect(328, 120, 65, 21) << "" << none;
        // The expected text is the start value, since each row sees a window that has just been
        // built.
        QTest::newRow("EditTimezone") << "EditTimezone"
                                      << "Form1" << QRect(496, 120, 33, 21) << "3" << none;
        QTest::newRow("GroupBox1")
            << "GroupBox1"
            << "Form1" << QRect(16, 152, 553, 105) << "Географическое место" << none;
        QTest::newRow("EditCity") << "EditCity"
                                  << "GroupBox1" << QRect(56, 20, 121, 21) << "" << none;
        QTest::newRow("EditShirota") << "EditShirota"
                                     << "GroupBox1" << QRect(368, 20, 113, 21) << "" << none;
        QTest::newRow("EditDolgota") << "EditDolgota"
                                     << "GroupBox1" << QRect(368, 60, 113, 21) << "" << none;
        QTest::newRow("EditMonths") << "EditMonths"
                                    << "Form1" << QRect(280, 272, 49, 21) << "3" << none;
        QTest::newRow("CheckBoxProgressii")
            << "CheckBoxProgressii"
            << "Form1" << QRect(16, 304, 313, 17) << "Также вычислить прогрессии" << none;
        // Fits between its neighbours: EditMonths ends at 280 + 49 = 329, this box starts at 344
        // and ends at 344 + 236 = 580, inside the window's 590.
        QTest::newRow("CheckBoxSkyRule")
            << "CheckBoxSkyRule"
            << "Form1" << QRect(344, 274, 236, 17) << "Видимый восход Луны (точный расчёт)"
            << "Лунный день 1 — от истинного новолуния, дни 2–30 — от видимого восхода Луны над "
               "горизонтом. Без отметки — по Асценденту, как прежде.";
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "Form1" << QRect(216, 336, 185, 49) << "Результат" << none;
        // Measured inside GroupBox2, whose width is 185: the button runs from 24 to 24 + 137 =
        // 161.
        QTest::newRow("ButtonCalc") << "ButtonCalc"
                                    << "GroupBox2" << QRect(24, 16, 137, 25) << "Вычислить"
                                    << "Вычислить лунные дни (Ctrl+Enter, F9)";
        QTest::newRow("ButtonAbout") << "ButtonAbout"
                                     << "Form1" << QRect(480, 304, 75, 65) << "?"
                                     << "О программе (F1)";
        // Labels fit their text: place and caption only.
        QTest::newRow("Label1") << "Label1"
                                << "Form1" << QRect(24, 88, 0, 0) << "Ваш псевдоним:" << none;
        QTest::newRow("Label2") << "Label2"
                                << "Form1" << QRect(16, 120, 0, 0) << "Дата (дд мм гггг):" << none;
        QTest::newRow("Label3") << "Label3"
                                << "Form1" << QRect(232, 120, 0, 0) << "Время (чч мм сс):" << none;
        QTest::newRow("Label4") << "Label4"
                                << "Form1" << QRect(416, 120, 0, 0) << "Часовой пояс:" << none;
        QTest::newRow("Label5") << "Label5"
                                << "GroupBox1" << QRect(8, 24, 0, 0) << "Город:" << none;
        QTest::newRow("Label6") << "Label6"
                                << "GroupBox1" << QRect(256, 20, 0, 0)
                                << "Широта (гр мин сек):" << none;
        QTest::newRow("Label7") << "Label7"
                                << "GroupBox1" << QRect(248, 60, 0, 0)
                                << "Долгота (гр мин сек):" << none;
        QTest::newRow("Label8") << "Label8"
                                << "Form1" << QRect(16, 272, 0, 0)
                                << "Число месяцев, на которые производить расчёт:" << none;
    }

    // Checks one row against the live window. Controls are looked up by object name at any depth,
    // so the name is part of what is tested, and so is the parent the control was put into.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        auto* widget = form->findChild<QWidget*>(name);
        // Stops here when the name is unknown, since everything below follows the pointer.
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // The label rows: their size depends on the font of the machine, so only the corner and
        // the text are compared exactly.
        if (geometry.isEmpty()) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // Fits its text: the whole caption shows.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
            return;
        }
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->toolTip(), hint);
        // Each kind of control keeps its caption under another getter. Check boxes, tool buttons
        // and push buttons all come through QAbstractButton; a widget of none of these kinds
        // leaves the string empty.
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            shown = edit->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            shown = box->title();
        QCOMPARE(shown, text);
    }

    void windowAndControlLooks() {
        QCOMPARE(form->size(), QSize(590, 404));
        // Equal minimum and maximum sizes are what forbids resizing, by the frame as well as by
        // the layout.
        QCOMPARE(form->minimumSize(), form->maximumSize());  // not resizable
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        // QFontInfo reports the font really in use, not the one asked for, so a replacement by
        // another size or by a fixed-pitch font shows up here.
        QCOMPARE(QFontInfo(form->font()).pixelSize(), 11);
        QVERIFY(!QFontInfo(form->font()).fixedPitch());
        QCOMPARE(form->ButtonAbout->font().pixelSize(), 32);
        QVERIFY(form->ButtonAbout->font().bold());

        // The file name bar is painted like a title: the highlight colour behind it and the
        // highlighted text colour on it. The expected colours are taken from the active group by
        // name, so they do not depend on whether the window is active during the test.
        const QPalette caption = form->EditFilename->palette();
        QCOMPARE(caption.color(QPalette::Base),
                 form->palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(caption.color(QPalette::Text),
                 form->palette().color(QPalette::Active, QPalette::HighlightedText));
        for (QToolButton* button : {form->SpeedButtonNew, form->SpeedButtonOpen,
                                    form->SpeedButtonSave, form->SpeedButtonSaveAs}) {
            QVERIFY(button->autoRaise());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            // The built-in picture, read when first drawn.
            QCOMPARE(button->icon().pixmap(QSize(24, 24)).size(), QSize(24, 24));
            // A picture that failed to load would be empty, and allGray is true for an empty or
            // fully blank image as well, so this asks for real colours.
            QVERIFY(!button->icon().pixmap(QSize(24, 24)).toImage().allGray());
        }
    }

    // Keys are sent to the bar although it is read-only; the name can change through the program
    // alone.
    void fileNameFieldTakesNoTyping() {
        QVERIFY(form->EditFilename->isReadOnly());
        test::TypeText(form->EditFilename, QStringLiteral("имя"));
        QVERIFY(form->EditFilename->text().isEmpty());
    }

    void tabOrder() {
        // QApplication::focusWidget is null while no window of the program is active, and the loop
        // below follows that pointer at every step.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->EditNick->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // There are 14 stops, so 14 presses visit the 13 others and come back to EditNick. The
        // repeated name at the end of the list shows that the chain is closed. The four picture
        // buttons are missing because they take no focus, the abort button because it is hidden
        // outside a run.
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited,
                 QStringList({"EditNick", "EditDate", "EditTime", "EditTimezone", "EditCity",
                              "EditShirota", "EditDolgota", "EditMonths", "CheckBoxProgressii",
                              "CheckBoxSkyRule", "CheckBoxVoidModern", "ButtonCalc", "EditFilename",
                              "ButtonAbout", "EditNick"}));
    }

    void saveAsWritesTheTypedProject() {
        const Typed typed;
        TypeProject(typed, true);
        const QString path = Path("проект.lun");
        // Both answers are primed before the click, which shows the dialog and then the report
        // before it returns.
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);

        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("SaveDialog1")});
        QCOMPARE(form->EditFilename->text(), path);
        // Compared as whole bytes: the order of the keys, the CR LF ends and the absence of any
        // key for the two rule boxes, which are left unticked. The values go into one arg call, so
        // a percent sign in one of them would not be taken for a later placeholder.
        const QByteArray expected = Cp1251(
            QStringLiteral("[data]\r\nnick=%1\r\ndate=%2\r\ntime=%3\r\ntimezone=%4\r\ncity=%5\r\n"
                           "shirota=%6\r\ndolgota=%7\r\nmonths=%8\r\nprogressii=1\r\n")
                .arg(typed.nick, typed.date, typed.time, typed.timezone, typed.city, typed.shirota,
                     typed.dolgota, typed.months));
        QCOMPARE(ReadAll(path), expected);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        // Exactly one box: the save reports success once and asks nothing else.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Проект успешно записан в файл."));
        QCOMPARE(shown[0].caption, QStringLiteral("Сделано!"));
    }

    // CR LF pasted into a field would shift every later line of temp.in and
    // add keys to the project file: a paste keeps its first line, whatever
    // way the text comes in.
    void fieldsNeverHoldLineBreaksZeroBytesOrCtrlZ() {
        // With the cursor between X and Y, the two letters before the line break go in at place 1
        // and leave the cursor at 1 + 2 = 3. The second pasted line, which looks like a project
        // key, is dropped.
        form->EditNick->setText(QStringLiteral("XY"));
        form->EditNick->setFocus();
        form->EditNick->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("Бо\r\ndate=1\r\n"));
        QTest::keySequence(form->EditNick, QKeySequence::Paste);
        QCOMPARE(form->EditNick->text(), QStringLiteral("XБоY"));
        QCOMPARE(form->EditNick->cursorPosition(), 3);

        // The same rule for text set by the program: a line break cuts the rest off, while Ctrl+Z
        // and the zero byte are taken out and the text around them stays, as 12 and 03 do below.
        form->EditCity->setText(QStringLiteral("Москва\nTver"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Москва"));
        form->EditMonths->setText(QStringLiteral("1\x1A"));
        QCOMPARE(form->EditMonths->text(), QStringLiteral("1"));
        form->EditDate->insert(QStringLiteral("12") + QChar(u'\0') + QStringLiteral(" 03"));
        QCOMPARE(form->EditDate->text(), QStringLiteral("12 03"));

        // The project file's value loses the zero byte, with a word about it.
        // Not "nul.lun": NUL is a device name on Windows, whatever the extension.
        const QString path = Path("zero-bytes.lun");
        // The length is given because a zero byte would end the text early. It is 8 bytes for the
        // section line, 11 for the nick line with its zero byte and 9 for months=1 with Ctrl+Z, 28
        // in all; the closing line break is not taken.
        WriteFile(path, QByteArray("[data]\r\nnick=Bo\0b\r\nmonths=1\x1A\r\n", 28));
        // One answer for the warning about the characters removed and one for the report that the
        // project is open.
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->OpenProjectFile(path);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 2);
        // Both keys are named in a single message, in the order of the file, and not one box for
        // each.
        QCOMPARE(shown[0].text,
                 QStringLiteral("В значениях nick, months файла были управляющие символы "
                                "(NUL, Ctrl+Z); они удалены."));
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QCOMPARE(shown[1].caption, QStringLiteral("Готово. Проект открыт"));
        QCOMPARE(form->EditNick->text(), QStringLiteral("Bob"));
        QCOMPARE(form->EditMonths->text(), QStringLiteral("1"));
        // The file name keeps what the system allows in a name.
        form->EditFilename->setText(QStringLiteral("a\nb.lun"));
        QCOMPARE(form->EditFilename->text(), QStringLiteral("a\nb.lun"));
    }

    void openShowsTheProjectBeforeItsReportThenItsPath() {
        const QString path = Path("открыть.lun");
        WriteFile(path, Cp1251(QStringLiteral("[data]\r\nnick=Сова\r\ndate=01 01 2000\r\n"
                                              "city=Тверь\r\nmonths=7\r\nprogressii=1\r\n")));
        FileDialog::PrimeNext(path);
        QString boxText, boxCaption, nickWhileShown;
        // No answer is primed here, so a real message box comes up and the window can be examined
        // behind it. The returned object has to stay in scope until the click has returned; when
        // it goes, the watch ends.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxText = box->text();
                boxCaption = box->windowTitle();
            }
            // Read while the report is still up: the new nick being there already shows that the
            // fields are filled before the report.
            nickWhileShown = form->EditNick->text();
            modal->close();
        });
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);

        QCOMPARE(boxCaption, QStringLiteral("Готово. Проект открыт"));
        QCOMPARE(boxText, path);
        QCOMPARE(nickWhileShown, QStringLiteral("Сова"));
        QCOMPARE(form->EditFilename->text(), path);
        // Starts from an empty project and not from StartProject, since a key the file lacks must
        // leave its field empty.
        Project expected;
        expected.nick = QStringLiteral("Сова");
        expected.date = QStringLiteral("01 01 2000");
        expected.city = QStringLiteral("Тверь");
        expected.months = QStringLiteral("7");
        expected.progressii = true;
        QCOMPARE(form->CurrentProject(), expected);  // absent keys are empty, not the start values

        // A following Save writes back to that path.
        form->EditNick->clear();
        test::TypeText(form->EditNick, QStringLiteral("Филин"));
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSave, Qt::LeftButton);
        // The record has not been taken since the start of the test, so a dialog opened by the
        // Save would stand in it as a second entry.
        QVERIFY(FileDialog::TakeExecuted() == QStringList{QStringLiteral("OpenDialog1")});
        QVERIFY(ReadAll(path).contains(Cp1251(QStringLiteral("nick=Филин\r\n"))));
        QCOMPARE(form->EditFilename->text(), path);
    }

    // The fields keep the project they held, and so does the bar its name:
    // a save goes where the fields came from.
    void openFailureKeepsTheProjectAndItsName() {
        // A folder in place of the file: the INI layer cannot read it.
        const QString path = Path("folder.lun");
        // A folder exists but cannot be read as a file, which gives a read failure on every system
        // without touching permissions.
        QVERIFY(QDir().mkdir(path));
        // Only the name is put in the bar, nothing is loaded, so the test can tell a kept name
        // from the one that failed.
        form->EditFilename->setText(Path("before.lun"));
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Ошибка при чтении файла!")));
        QCOMPARE(shown[0].icon, MessageIcon::Error);
        QCOMPARE(form->EditFilename->text(), Path("before.lun"));
    }

    // A file that holds no project is refused with its reason; the fields
    // and the bar keep the project they held, so Ctrl+S writes that one and
    // the foreign file stays as it was.
    void foreignFileIsRefusedAndLeftAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Made by a formula so that a failure repeats exactly: the bytes run 13, 151 and so on,
        // stay below 251 and include zero bytes.
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise << "В файле нет проекта: нет раздела [data].";
        // Starts like a proper project, so only its size can be the reason: 2 << 20 is 2097152
        // bytes of filler, twice the limit of 1024 KB.
        QTest::newRow("2 MB") << "[data]\r\nnick=x\r\n" + QByteArray(2 << 20, ';')
                              << "Файл больше 1024 КБ, а проект много меньше: это не проект.";
    }

    void foreignFileIsRefusedAndLeftAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString mine = Path("mine.lun");
        // The project is saved first, so that the window holds no unsaved edits. Otherwise the
        // Open below would first ask about saving, and the count of one box would not hold.
        TypeProject(Typed(), false);
        FileDialog::PrimeNext(mine);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        const Project before = form->CurrentProject();
        const QString foreign = Path("foreign.lun");
        WriteFile(foreign, bytes);
        // Drops what the preparation recorded; from here on the records belong to the refused
        // Open.
        FileDialog::TakeExecuted();
        MessageBoxes::TakeRecorded();

        FileDialog::PrimeNext(foreign);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        // Three lines: what failed, the file in the system's separators and the reason from the
        // row.
        QCOMPARE(shown[0].text, QStringLiteral("Ошибка при чтении файла!\n") +
                                    QDir::toNativeSeparators(foreign) + u'\n' + reason);
        QCOMPARE(form->EditFilename->text(), mine);
        QCOMPARE(form->CurrentProject(), before);

        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        // The shortcut is used on purpose: it writes to the name in the bar, so this is the step
        // that would overwrite the foreign file if the bar had taken its name.
        QTest::keyClick(form->EditNick, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReadAll(foreign), bytes);
        QVERIFY(ReadAll(mine).contains(Cp1251(QStringLiteral("nick=") + Typed().nick)));
    }

    void cancelledDialogsChangeNothing() {
        form->EditFilename->setText(Path("keep.lun"));
        const Project before = form->CurrentProject();
        // nullopt stands for a cancelled dialog. Two are primed, one for each click, and the
        // record below shows that they were used in the order Open, Save As.
        FileDialog::PrimeNext(std::nullopt);
        FileDialog::PrimeNext(std::nullopt);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        QCOMPARE(FileDialog::TakeExecuted(),
                 QStringList({QStringLiteral("OpenDialog1"), QStringLiteral("SaveDialog1")}));
        QCOMPARE(form->EditFilename->text(), Path("keep.lun"));
        QCOMPARE(form->CurrentProject(), before);
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
        // The name in the bar has no file behind it, so a save that went through in spite of the
        // cancel would be seen as a new file.
        QVERIFY(!QFile::exists(Path("keep.lun")));
    }

    void saveWithoutAFileNameAsksForOne() {
        // With an empty bar, Save turns into Save As; a cancel there leaves the bar empty and
        // writes nothing.
        FileDialog::PrimeNext(std::nullopt);
        QTest::mouseClick(form->SpeedButtonSave, Qt::LeftButton);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("SaveDialog1")});
        QVERIFY(form->EditFilename->text().isEmpty());
    }

    void saveAsWithAnEmptyChoiceWarns() {
        // Not the same as nullopt: the dialog was accepted, but with an empty name. That brings
        // the warning, where a cancel stays silent.
        FileDialog::PrimeNext(QString());
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Вы не выбрали файл! Так зачем щёлкать OK?"));
        QCOMPARE(shown[0].caption, QStringLiteral("Нравоучение"));
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QVERIFY(form->EditFilename->text().isEmpty());
        // The folder is listed as a whole, because with an empty name there is no single path to
        // look for.
        QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList());
    }

    // A save that does not happen keeps the project: the user asked for it kept.
    void newAsksAndResets_data() {
        // Each row gives the answer to the question and the name in the bar, then what must
        // follow: the dialogs opened, whether the file was written and whether the fields were
        // reset. Written and reset differ in the row for No, which resets without saving.
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("fileName");  // empty: none yet
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("reset");
        QTest::newRow("cancel") << MessageAnswer::Cancel << "new.lun" << QStringList() << false
                                << false;
        QTest::newRow("no") << MessageAnswer::No << "new.lun" << QStringList() << false << true;
        QTest::newRow("yes, saved to its file")
            << MessageAnswer::Yes << "new.lun" << QStringList() << true << true;
        QTest::newRow("yes, no file, dialog cancelled")
            << MessageAnswer::Yes << "" << QStringList{QStringLiteral("SaveDialog1")} << false
            << false;
        // Here plain is an ordinary file made by the test, so no file can be created below it and
        // the save has to fail.
        QTest::newRow("yes, the save fails")
            << MessageAnswer::Yes << "plain/new.lun" << QStringList() << false << false;
    }

    // Runs a row of New. The fields must be reset only if the user gave the project up or if it
    // really was written.
    void newAsksAndResets() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, fileName);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, written);
        QFETCH(bool, reset);
        WriteFile(Path("plain"), "not a folder");
        TypeProject(Typed(), true);
        const bool withFileName = !fileName.isEmpty();
        // Without a name in the bar, the path serves only to show that no file appeared under the
        // usual name.
        const QString path = work->filePath(withFileName ? fileName : QStringLiteral("new.lun"));
        if (withFileName)
            form->EditFilename->setText(path);
        const Project before = form->CurrentProject();
        MessageBoxes::PrimeAnswer(answer);
        // The primed answers are used in order: first the question, then whatever box the save
        // brings. In the rows that save nothing this one is not needed.
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);  // the save's report, if any
        if (!withFileName)
            FileDialog::PrimeNext(std::nullopt);
        QTest::mouseClick(form->SpeedButtonNew, Qt::LeftButton);

        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        // Checked before the first entry is read, which would not exist if nothing had been shown.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown[0].text, QStringLiteral("Сохранить текущий проект?"));
        QCOMPARE(shown[0].caption, QStringLiteral("Запрос на запись"));
        QCOMPARE(shown[0].icon, MessageIcon::Question);
        QCOMPARE(shown[0].buttons, MessageButtons::YesNoCancel);
        if (fileName.startsWith(QLatin1String("plain/"))) {
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown[1].icon, MessageIcon::Error);
        }
        QCOMPARE(FileDialog::TakeExecuted(), dialogs);
        QCOMPARE(QFile::exists(path), written);
        if (written)
            QVERIFY(ReadAll(path).contains(Cp1251(QStringLiteral("nick=") + Typed().nick)));
        if (reset) {
            // New gives NewProject, not the StartProject of a fresh window: the months are empty
            // here, while a fresh window shows 3. The zone is 3 in both.
            QCOMPARE(form->CurrentProject(), NewProject());
            QCOMPARE(form->EditMonths->text(), QString());
            QCOMPARE(form->EditTimezone->text(), QStringLiteral("3"));
            QVERIFY(form->EditFilename->text().isEmpty());
        } else {
            // A refused or failed save leaves the window as it was, with the name in the bar, so
            // the user can try again.
            QCOMPARE(form->CurrentProject(), before);
            QCOMPARE(form->EditFilename->text(), withFileName ? path : QString());
        }
    }

    // Another project and the close ask only when the fields hold edits that
    // no file has; the question's Cancel, and a save that fails, keep them.
    void unsavedEditsAreOfferedForSavingBeforeTheyGo_data() {
        // The same course is run for the three ways in which edits can be lost, so that all of
        // them ask the same question under the same conditions.
        QTest::addColumn<QString>("action");  // open, recent, close
        for (const char* action : {"open", "recent", "close"})
            QTest::newRow(action) << action;
    }

    void unsavedEditsAreOfferedForSavingBeforeTheyGo() {
        QFETCH(QString, action);
        const QString other = Path("other.lun");
        WriteFile(other, "[data]\r\nnick=Other\r\n");
        // Put into the settings directly, without opening the file first, so the recent row has
        // its entry and the window has not yet held that project.
        StoreRecentProjects(*OpenUserSettings(), {other});
        const QString mine = Path("mine.lun");
        // Primes what the action needs; true when it went ahead.
        const auto act = [&] {
            if (action == QLatin1String("open")) {
                FileDialog::PrimeNext(other);
                QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
                return form->EditFilename->text() == other;
            }
            if (action == QLatin1String("recent")) {
                // The recent list names the file in the system's separators.
                form->OpenRecentProject(other);
                return QDir::fromNativeSeparators(form->EditFilename->text()) == other;
            }
            return form->close();
        };
        // Counts only the question about unsaved edits, told by its buttons and its text, so
        // reports of a save or an open in the same record do not disturb the count.
        const auto question = [](const QList<ShownMessage>& shown) {
            return std::count_if(shown.begin(), shown.end(), [](const ShownMessage& m) {
                return m.buttons == MessageButtons::SaveDiscardCancel &&
                       m.text == QStringLiteral("Проект изменён. Сохранить изменения?");
            });
        };

        // Saved just now: nothing to lose, nothing asked.
        TypeProject(Typed(), false);
        // The save makes the fields equal to a file, which is the state in which nothing may be
        // asked.
        FileDialog::PrimeNext(mine);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        MessageBoxes::TakeRecorded();
        FileDialog::TakeExecuted();
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);  // the open's report
        QVERIFY(act());
        QCOMPARE(question(MessageBoxes::TakeRecorded()), 0);
        // A window that was closed is hidden but still alive, since the test owns it. It is shown
        // again for the rest of the row.
        if (action == QLatin1String("close")) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        }

        // Edited: Cancel keeps everything; so does a save that fails.
        form->EditFilename->setText(Path("plain/x.lun"));
        WriteFile(Path("plain"), "not a folder");
        // Set by the program and not typed: the window has to notice the difference from what was
        // saved, however it came about.
        form->EditNick->setText(QStringLiteral("Правка"));
        const Project edited = form->CurrentProject();
        MessageBoxes::PrimeAnswer(MessageAnswer::Cancel);
        QVERIFY(!act());
        // Save is chosen, the save fails and reports it. The action must then stop as it does
        // after Cancel, or the edits would be gone.
        MessageBoxes::PrimeAnswer(MessageAnswer::Save);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);  // the failed save's report
        QVERIFY(!act());
        // Holds both attempts, as nothing was taken in between: two questions, and the error of
        // the failed save as the last box.
        const QList<ShownMessage> kept = MessageBoxes::TakeRecorded();
        QCOMPARE(question(kept), 2);
        QCOMPARE(kept.back().icon, MessageIcon::Error);
        QCOMPARE(form->CurrentProject(), edited);
        QVERIFY(form->isVisible());

        // Saved on the way, then the action goes ahead.
        form->EditFilename->setText(mine);
        MessageBoxes::PrimeAnswer(MessageAnswer::Save);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);  // the save's report
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);  // the open's report
        QVERIFY(act());
        QCOMPARE(question(MessageBoxes::TakeRecorded()), 1);
        // The edited nick is in the file, so the save took place before the other project replaced
        // the fields or the window closed.
        QVERIFY(ReadAll(mine).contains("nick=" + Cp1251(QStringLiteral("Правка"))));
    }

    void calculationWritesTheParametersAndShowsTheResult() {
        SKIP_WITHOUT_POSIX_SHELL();
        // A stand-in calculator: records its arguments, writes a small result
        // with blanks in every line and byte 248 between two digits.
        WriteFile(Path("mirzel"),
                  "#!/bin/sh\n"
                  "printf '%s|' \"$0\" \"$@\" > ../args.txt\n"
                  "cp temp.in ../temp.in\n"
                  "printf 'Name  1975\\r\\n City  55\\37045\\r\\n Date  Time\\r\\n 1 2\\r\\n' > "
                  "temp.out\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script runs in a folder of its own below the temporary one, which is why it copies
        // to the parent folder what the test wants to read after the run.
        const Typed typed;
        TypeProject(typed, true);
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QString memo, size;
        bool wasModal = false;
        // No answers are primed. The result window is read while it is open and closed with its
        // own button; any other modal window is simply closed, so an unexpected box cannot hang
        // the test.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (modal == form2.get()) {
                memo = form2->Memo1->toPlainText();
                size = form2->EditSize->text();
                wasModal = form2->isModal();
                QTest::mouseClick(form2->BitBtnClose, Qt::LeftButton);
                return;
            }
            modal->close();
        });
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        // The click only starts the run. The flag is set in the callback when the result window
        // appears, and the button comes back on after that window has closed.
        QTRY_VERIFY_WITH_TIMEOUT(wasModal, 10000);
        QTRY_VERIFY(form->ButtonCalc->isEnabled());

        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
        // The 13 lines of the parameter file: eight field values, then p for the ticked
        // progressions box, the name of the result file, and three lines with a key. The order is
        // the meaning of the first ten, which carry no names.
        const QByteArray parameters =
            Cp1251(typed.nick + "\r\n" + typed.date + "\r\n" + typed.time + "\r\n" +
                   typed.timezone + "\r\n" + typed.city + "\r\n" + typed.shirota + "\r\n" +
                   typed.dolgota + "\r\n" + typed.months +
                   "\r\np\r\ntemp.out\r\nRULE=ASCENDANT\r\nEVENTS=temp.events\r\n"
                   "VOID=TRADITIONAL\r\n");
        QCOMPARE(ReadAll(Path("temp.in")), parameters);
        // The script writes its own name and its arguments with a bar after each, so entry 0 is
        // the script and entry 1 the first argument.
        QCOMPARE(ReadAll(Path("args.txt")).split('|').value(1), QByteArray("temp.in"));
        // Blanks stay in the two heading lines and become full stops after them.
        const QByteArray dotted("Name  1975\r\n City  55\37045\r\n.Date..Time\r\n.1.2\r\n");
        QCOMPARE(form->ResultText(), dotted);
        QVERIFY(wasModal);
        // The memo shows the same text decoded: byte 248 appears as the degree sign and the CR LF
        // pairs as plain line ends.
        QCOMPARE(memo, QStringLiteral("Name  1975\n City  55°45\n.Date..Time\n.1.2\n"));
        // The size counts the bytes of the stored text, not the characters shown: 12 + 14 + 13 + 6
        // = 45 with the CR LF pairs.
        QCOMPARE(size, QString::number(dotted.size()));
        QVERIFY(form->ButtonCalc->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // The button pressed keeps the focus through the run, as before it.
        QCOMPARE(form->focusWidget(), form->ButtonCalc);
    }

    // The rule of the Moon without course: in free space, caption whole,
    // named; ticked it reaches the run's line 13 and the project's own key,
    // which a default project never writes.
    void voidRuleBoxGoesIntoTheRunAndTheProject() {
        QVERIFY(!form->CheckBoxVoidModern->isChecked());
        // The width the style asks for has to fit the width given, or the caption would be cut
        // off.
        QVERIFY2(form->CheckBoxVoidModern->sizeHint().width() <= form->CheckBoxVoidModern->width(),
                 qPrintable(QString::number(form->CheckBoxVoidModern->sizeHint().width())));
        QVERIFY(!form->CheckBoxVoidModern->accessibleName().isEmpty());
        const QRect place = form->CheckBoxVoidModern->geometry();
        QVERIFY(form->rect().contains(place));
        // All direct children are compared, hidden ones included, since the progress label and the
        // abort button appear only during a run. Menus and dialogs are windows of their own and
        // take no space here.
        for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != form->CheckBoxVoidModern && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
        }
        const Typed typed;
        TypeProject(typed, false);
        const QString plain = Path("обычный.lun");
        FileDialog::PrimeNext(plain);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        // The key is left out for the traditional rule, so projects without the box ticked keep
        // the layout that a Save As test checks byte by byte.
        QVERIFY(!ReadAll(plain).contains("bezkursa"));
        QTest::mouseClick(form->CheckBoxVoidModern, Qt::LeftButton, {},
                          QPoint(6, form->CheckBoxVoidModern->height() / 2));
        QVERIFY(form->CheckBoxVoidModern->isChecked());
        // Builds the parameter text straight from the fields, so this half of the rule is checked
        // without a calculator, and on Windows too.
        QVERIFY(BuildParameterText(form->CurrentProject()).endsWith("\r\nVOID=MODERN\r\n"));
        const QString modern = Path("современный.lun");
        FileDialog::PrimeNext(modern);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        QVERIFY(ReadAll(modern).endsWith("\r\nbezkursa=MODERN\r\n"));
        // No gives the project up, and the reset has to clear the box as well. Only then does the
        // ticked box after the Open show that the value came from the file.
        MessageBoxes::PrimeAnswer(MessageAnswer::No);
        QTest::mouseClick(form->SpeedButtonNew, Qt::LeftButton);
        QVERIFY(!form->CheckBoxVoidModern->isChecked());
        FileDialog::PrimeNext(modern);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        QVERIFY(form->CheckBoxVoidModern->isChecked());
        MessageBoxes::TakeRecorded();
    }

    // The rule's box came into free space: it covers no other control, its
    // caption shows whole, and it starts unticked (the rule of old).
    void skyRuleBoxSitsInFreeSpace() {
        QCOMPARE(form->size(), QSize(590, 404));
        QVERIFY(!form->CheckBoxSkyRule->isChecked());
        QVERIFY2(form->CheckBoxSkyRule->sizeHint().width() <= form->CheckBoxSkyRule->width(),
                 qPrintable(QString::number(form->CheckBoxSkyRule->sizeHint().width())));
        const QRect place = form->CheckBoxSkyRule->geometry();
        QVERIFY(form->rect().contains(place));
        // Hidden controls do not count, except the two that come up during a run and would then
        // lie over the box.
        for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != form->CheckBoxSkyRule && !other->isWindow() &&
                (other->isVisible() || other == form->LabelProgress || other == form->ButtonAbort))
                QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
        }
    }

    // Ticked: the run writes line 11 as the sky's rule and the result window
    // names it; a save keeps it under its key, New and an older project clear it.
    void skyRuleGoesIntoTheRunTheResultAndTheProject() {
        // Ends the test here on Windows, before anything is written.
        SKIP_WITHOUT_POSIX_SHELL();
        // A stand-in calculator: the sky rule's table (its heading names the
        // rule) when line 11 asks for it, a plain text otherwise.
        const QByteArray skyTable = QFile::encodeName(
            QStringLiteral(QT_TESTCASE_SOURCEDIR
                           "/../../calculator/driver/fixtures/sky_rule_moscow/expected.out"));
        WriteFile(Path("mirzel"),
                  "#!/bin/sh\n"
                  "cp temp.in ../temp.in\n"
                  "if grep -q RULE=SKY temp.in; then cp '" +
                      skyTable +
                      "' temp.out; else\n"
                      "printf 'Name\\r\\n City\\r\\n Date\\r\\n' > temp.out; fi\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const Typed typed;
        TypeProject(typed, false);
        QTest::mouseClick(form->CheckBoxSkyRule, Qt::LeftButton, {},
                          QPoint(6, form->CheckBoxSkyRule->height() / 2));
        QVERIFY(form->CheckBoxSkyRule->isChecked());
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QStringList titles;
        // One run with its own watcher, which notes the title of the result window before closing
        // it. Waiting for the button works because the click turns it off before it returns; it
        // comes on again when the run and its windows are over.
        const auto run = [&] {
            const auto answering = test::WhenModal([&](QWidget* modal) {
                if (modal == form2.get())
                    titles.append(form2->windowTitle());
                modal->close();
            });
            QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(form->ButtonCalc->isEnabled(), 10000);
        };
        run();
        QCOMPARE(titles.size(), 1);
        QVERIFY(ReadAll(Path("temp.in"))
                    .endsWith("\r\na\r\ntemp.out\r\nRULE=SKY\r\nEVENTS=temp.events\r\n"
                              "VOID=TRADITIONAL\r\n"));
        QCOMPARE(
            titles[0],
            QStringLiteral("Результат расчёта лунных дней — видимый восход Луны (точный расчёт)"));

        // The rule of old again, written out; the title as it always was.
        form->CheckBoxSkyRule->click();
        run();
        QCOMPARE(titles.size(), 2);
        QVERIFY(ReadAll(Path("temp.in"))
                    .endsWith("\r\na\r\ntemp.out\r\nRULE=ASCENDANT\r\nEVENTS=temp.events\r\n"
                              "VOID=TRADITIONAL\r\n"));
        QCOMPARE(titles[1], QStringLiteral("Результат расчёта лунных дней"));

        form->CheckBoxSkyRule->click();
        const QString path = Path("небо.lun");
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSaveAs, Qt::LeftButton);
        // The rule's key comes after progressii, at the end of the file.
        QVERIFY(ReadAll(path).endsWith("\r\nprogressii=0\r\npravilo=SKY\r\n"));
        MessageBoxes::TakeRecorded();

        MessageBoxes::PrimeAnswer(MessageAnswer::No);
        QTest::mouseClick(form->SpeedButtonNew, Qt::LeftButton);
        // Has to be checked before the project is opened again: otherwise the box might simply
        // have stayed ticked.
        QVERIFY(!form->CheckBoxSkyRule->isChecked());
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        QVERIFY(form->CheckBoxSkyRule->isChecked());
        const QString old = Path("старый.lun");
        // A project that has no key for the rule. The box was ticked by the project before it, so
        // it has to be cleared and not left as it was.
        WriteFile(old, "[data]\r\nnick=A\r\n");
        FileDialog::PrimeNext(old);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        QVERIFY(!form->CheckBoxSkyRule->isChecked());
    }

    void refusedValueTakesTheFocus_data() {
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("opening");
        QTest::newRow("nick") << QByteArray("Error in file temp.in: NAME must be defined in line 1")
                              << "EditNick"
                              << "Ваш псевдоним: псевдоним не задан.";
        // The value quoted in the report is the 2 from the typed project, so the report reads the
        // field and not the message.
        QTest::newRow("months")
            << QByteArray("Error in file temp.in: bad NUMBER_OF_MONTH defined in line 8")
            << "EditMonths"
            << "Число месяцев, на которые производить расчёт: неверное число месяцев «2».";
        QTest::newRow("progressions")
            << QByteArray("Error in file temp.in: bad PROGR_FLAG defined in line 9")
            << "CheckBoxProgressii"
            << "Также вычислить прогрессии: неверный признак прогрессий.";
        // No field to name: the old report, the focus where it was.
        QTest::newRow("result file")
            << QByteArray("Error in file temp.in: OUT_FILE_NAME must be defined in line 10")
            << "ButtonCalc"
            << "Файл результата: имя файла не задано.";
        QTest::newRow("not a line") << QByteArray("Bad JDay") << "ButtonCalc"
                                    << "Расчёт не выполнен:";
    }

    void refusedValueTakesTheFocus() {
        SKIP_WITHOUT_POSIX_SHELL();
        QFETCH(QByteArray, said);
        QFETCH(QString, focused);
        QFETCH(QString, opening);
        // The message is put into the script's printf as its format, so a row must hold neither
        // percent signs nor single quotes. Exit code 100 goes with it, as for a bad parameter
        // file.
        WriteFile(Path("mirzel"), "#!/bin/sh\nprintf '" + said + "\\r\\n'\nexit 100\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Typed typed;
        // An empty nick fits the message about a name that is not defined; the other rows keep the
        // full project.
        if (focused == QLatin1String("EditNick"))
            typed.nick.clear();
        TypeProject(typed, false);
        // The focus starts on the button, so the rows without a field can show that it was not
        // moved.
        form->ButtonCalc->setFocus();
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        QTRY_VERIFY(form->ButtonCalc->isEnabled());
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        // Only the first line is compared exactly; the calculator's own words must stand at the
        // end of the same report.
        QCOMPARE(shown[0].text.section(u'\n', 0, 0), opening);
        QVERIFY(shown[0].text.endsWith(QString::fromLatin1(said)));
        QCOMPARE(shown[0].caption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(shown[0].icon, MessageIcon::Error);
        QCOMPARE(form->focusWidget()->objectName(), focused);
        // The whole value is selected, so that typing replaces it. For the empty nick both sides
        // are empty.
        if (auto* edit = qobject_cast<QLineEdit*>(form->focusWidget()))
            QCOMPARE(edit->selectedText(), edit->text());
    }

    void failedCalculationReportsAndKeepsTheResult() {
        SKIP_WITHOUT_POSIX_SHELL();
        // The smallest result with a line after the two heading lines: the blank between C and D
        // becomes a full stop, while A and B show nothing to change.
        WriteFile(Path("mirzel"), "#!/bin/sh\nprintf 'A\\r\\nB\\r\\nC D\\r\\n' > temp.out\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ShowSpy spy(form2.get());
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        // The first run has to succeed, so that there is a result for the failed runs to leave
        // alone. The spy counts the showings of the result window over all three runs.
        QTRY_COMPARE_WITH_TIMEOUT(spy.shown, 1, 10000);
        QTRY_VERIFY(form->ButtonCalc->isEnabled());
        const QByteArray first = form->ResultText();
        QCOMPARE(first, QByteArray("A\r\nB\r\nC.D\r\n"));

        // Ends with 100 as for a bad parameter file, with no line of its own:
        // it did start, so the report says how it ended.
        WriteFile(Path("mirzel"), "#!/bin/sh\nexit 100\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString boxText, boxCaption;
        bool arrowWhileShown = false, buttonOffWhileShown = false;
        // A real box again, because the state of the window while the report is up is what matters
        // here.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxText = box->text();
                boxCaption = box->windowTitle();
            }
            // At that moment the waiting cursor is already gone, so the user sees an arrow over
            // the box, but the button is still off and no second run can start from behind it.
            arrowWhileShown = QApplication::overrideCursor() == nullptr;
            buttonOffWhileShown = !form->ButtonCalc->isEnabled();
            modal->close();
        });
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form->ButtonCalc->isEnabled(), 10000);
        QCOMPARE(boxCaption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(boxText, QStringLiteral("Расчёт не выполнен:\nmirzel завершился с кодом 100."));
        QVERIFY(arrowWhileShown);
        QVERIFY(buttonOffWhileShown);

        // Without the file the calculator cannot be started at all, which is told in other words
        // than a run that started and ended badly.
        QVERIFY(QFile::remove(Path("mirzel")));
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form->ButtonCalc->isEnabled(), 10000);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Не удалось запустить:\nmirzel"));

        QCOMPARE(spy.shown, 1);  // no result window after a failed run
        // Still the text of the first run, after two failures.
        QCOMPARE(form->ResultText(), first);
        QVERIFY(form->ButtonCalc->isEnabled());
        QCOMPARE(form->focusWidget(), form->ButtonCalc);
    }

    // A calculator that never ends: the window goes on answering, shows the
    // progress, offers "Прервать" after a second and reports the interrupted
    // run; the calculator is gone afterwards.
    void hungCalculationCanBeInterrupted() {
        SKIP_WITHOUT_POSIX_SHELL();
        // Writes its process number for the check at the end, then two progress notes that
        // overwrite each other with a carriage return, as on a console, and no line end. The loop
        // never finishes, so the script ends only when it is killed.
        WriteFile(Path("mirzel"),
                  "#!/bin/sh\necho $$ > ../pid\nprintf '\\rDay 1           \\rDay 2           '\n"
                  "while :; do :; done\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ShowSpy spy(form2.get());
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        // Of the two notes the later one is shown, even though no line end has come.
        QTRY_COMPARE_WITH_TIMEOUT(form->LabelProgress->text(),
                                  QStringLiteral("Идёт расчёт: день 2"), 10000);
        QVERIFY(form->LabelProgress->isVisible());
        QVERIFY(!form->ButtonCalc->isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The button is offered only after the run has lasted a while, so short runs do not make
        // it flash up. This check therefore has to come soon after the start.
        QVERIFY(!form->ButtonAbort->isVisible());
        // The window still takes keys during the run.
        test::TypeText(form->EditNick, QStringLiteral("Ё"));
        QVERIFY(form->EditNick->text().endsWith(QStringLiteral("Ё")));

        QTRY_VERIFY_WITH_TIMEOUT(form->ButtonAbort->isVisible(), 5000);
        // The cursor changes with the button: an hourglass says that nothing can be done, the busy
        // arrow says that the window can be clicked.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        // The click asks for the stop; the end of the run arrives through the event loop, as it
        // does for a run that ends by itself.
        QTest::mouseClick(form->ButtonAbort, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form->ButtonCalc->isEnabled(), 10000);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text,
                 QStringLiteral("Расчёт прерван:\nmirzel остановлен по команде «Прервать»."));
        QCOMPARE(shown[0].caption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(spy.shown, 0);
        QVERIFY(!form->ButtonAbort->isVisible());
        QVERIFY(!form->LabelProgress->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // Text that is not a number gives 0 here, so the next check fails if the script did not
        // get as far as writing its number.
        const qint64 pid = ReadAll(Path("pid")).trimmed().toLongLong();
        QVERIFY(pid > 0);
        QVERIFY(!ProcessIsRunning(pid));
    }

    void closingTheWindowDuringARunKillsTheCalculator() {
        SKIP_WITHOUT_POSIX_SHELL();
        WriteFile(Path("mirzel"), "#!/bin/sh\necho $$ > ../pid\nwhile :; do :; done\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        // Waits for content and not just for the file: the shell creates it empty before echo
        // writes the number.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(Path("pid")).size() > 0, 10000);
        const qint64 pid = ReadAll(Path("pid")).trimmed().toLongLong();
        QVERIFY(pid > 0);
        // Nothing was edited, so the close asks no question, and a run going on does not bring one
        // either.
        form->close();
        // Closing only hides the window. The destructor is what kills the calculator, so the
        // object is destroyed before the process is looked for; the later reset in cleanup then
        // finds an empty pointer.
        form.reset();
        QVERIFY(!ProcessIsRunning(pid));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
        // The run's own folder, named run- and something, has to be gone too.
        QCOMPARE(QDir(work->path()).entryList({QStringLiteral("run-*")}, QDir::AllEntries),
                 QStringList());
    }

    void zoneNoteSitsInTheFreeRowOfThePlaceBox() {
        const QRect note = form->LabelZoneNote->geometry();
        QCOMPARE(form->LabelZoneNote->parentWidget(), form->GroupBox1);
        // Inside the box and clear of every other control in it, so the note can appear without
        // covering a field. It starts empty, as no zone has been filled yet.
        QVERIFY(form->GroupBox1->rect().contains(note));
        for (QWidget* other : form->GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != form->LabelZoneNote)
                QVERIFY2(!other->geometry().intersects(note), qPrintable(other->objectName()));
        }
        QVERIFY(form->LabelZoneNote->text().isEmpty());
    }

    // Moscow: 2:30 on 27.03.2011 never was; 1:30 on 26.10.2014 was twice.
    void skippedAndRepeatedHoursAreAskedNotGuessed_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<MessageIcon>("icon");
        // In the repeated hour, Yes takes the first passing, still at UTC+4, and No the second, at
        // UTC+3. Cancel leaves the 9 that the test put there.
        QTest::newRow("twice, the first")
            << "26 10 2014"
            << "1 30" << MessageAnswer::Yes << "4" << MessageIcon::Question;
        QTest::newRow("twice, the second")
            << "26 10 2014"
            << "1 30" << MessageAnswer::No << "3" << MessageIcon::Question;
        QTest::newRow("twice, left alone")
            << "26 10 2014"
            << "1 30" << MessageAnswer::Cancel << "9" << MessageIcon::Question;
        // An hour that never was leaves nothing to choose, so there is a warning with OK only, and
        // the zone stays at 9.
        QTest::newRow("never") << "27 03 2011"
                               << "2 30" << MessageAnswer::Ok << "9" << MessageIcon::Warning;
    }

    void skippedAndRepeatedHoursAreAskedNotGuessed() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, zone);
        QFETCH(MessageIcon, icon);
        // First an ordinary date and time, for which the zone can be filled without asking; this
        // shows that the place was taken.
        TypeAndFinish(form->EditDate, QStringLiteral("1 1 2000"));
        TypeAndFinish(form->EditTime, QStringLiteral("12 00"));
        ChooseCity(QStringLiteral("Моск"));
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("3"));
        // Finished while the time is still 12 00, which exists once on either day, so no question
        // comes yet. Only the new time below leads to one.
        TypeAndFinish(form->EditDate, date);
        // A value that no fill would give, so the test can tell a zone that was left alone from
        // one that was filled. setText itself starts no fill.
        form->EditTimezone->setText(QStringLiteral("9"));
        MessageBoxes::PrimeAnswer(answer);
        TypeAndFinish(form->EditTime, time);
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, icon);
        // Both sides of the change are named in the text, in the question as well as in the
        // warning.
        QVERIFY(shown[0].text.contains(QStringLiteral("UTC+3")));
        QVERIFY(shown[0].text.contains(QStringLiteral("UTC+4")));
        QCOMPARE(form->EditTimezone->text(), zone);
        QVERIFY(form->LabelZoneNote->text().contains(QStringLiteral("Europe/Moscow")));
    }

    // The fill reads the date as the calculator does: a BC year keeps its
    // minus sign and gets the local mean time; a date it cannot read is told
    // in the note, which no longer vouches for the zone left in the field.
    void zoneFillReadsTheCalculatorsCalendar() {
        TypeAndFinish(form->EditDate, QStringLiteral("1 1 2000"));
        TypeAndFinish(form->EditTime, QStringLiteral("12 00"));
        ChooseCity(QStringLiteral("Моск"));
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("3"));
        TypeAndFinish(form->EditDate, QStringLiteral("13 03 -44"));
        // Moscow's local mean time, 2 hours 30 minutes ahead, since standard zones did not exist
        // then. The year must be read as negative; as 44 or 1944 it would mean another date.
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("2:30"));
        QVERIFY(form->LabelZoneNote->text().contains(QStringLiteral("местное среднее время")));
        // Back to a modern date in between, so the field holds 3 and the next 2:30 is known to be
        // newly filled.
        TypeAndFinish(form->EditDate, QStringLiteral("1 1 2000"));
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("3"));
        // The year 1500 divides by 4, which is enough in the Julian calendar; a Gregorian reader
        // would refuse the date.
        TypeAndFinish(form->EditDate, QStringLiteral("29 02 1500"));  // a Julian leap day
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("2:30"));
        TypeAndFinish(form->EditDate, QStringLiteral("1 1 2000"));
        // By 1700 the Gregorian calendar is in force, where a year that divides by 100 but not by
        // 400 has no 29 February, so this date cannot be read.
        TypeAndFinish(form->EditDate, QStringLiteral("29 02 1700"));
        // Longer than the row: the row shows what matters first and fits,
        // the whole note is in the tooltips.
        const QString whole = QStringLiteral(
            "Пояс не определён, проверьте его (Europe/Moscow): Дата «29 02 1700» "
            "не читается (день, месяц и год; до н. э. — с минусом)");
        QCOMPARE(form->LabelZoneNote->toolTip(), whole);
        QCOMPARE(form->EditTimezone->toolTip(), whole);
        // The row may hold a shortened text, so only its opening and its width are checked: it has
        // to say that the zone is not determined and must fit the label.
        const QString shown = form->LabelZoneNote->text();
        QVERIFY2(
            shown.startsWith(QStringLiteral("Пояс не определён, проверьте его (Europe/Moscow)")),
            qPrintable(shown));
        QVERIFY2(form->LabelZoneNote->fontMetrics().horizontalAdvance(shown) <=
                     form->LabelZoneNote->width(),
                 qPrintable(shown));
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
    }

    // A project whose zone id is a fixed offset fills that offset.
    void fixedOffsetZoneIdFillsItsOffset() {
        // Two spellings of a fixed offset: the bare UTC for 0 and one with hours for 3. Neither is
        // a place, and neither has summer time to look up for the July date used here.
        for (const auto& [id, zone] :
             {std::pair(QStringLiteral("UTC"), QStringLiteral("0")),
              std::pair(QStringLiteral("UTC+03:00"), QStringLiteral("3"))}) {
            Project project = StartProject();
            project.date = QStringLiteral("15 07 1985");
            project.time = QStringLiteral("10 00");
            // Differs from both expected zones, so the result cannot be a value that was simply
            // left there.
            project.timezone = QStringLiteral("5");
            project.zoneId = id;
            form->ShowProject(project);
            // Showing a project fills nothing; a finished change of the time is needed to start
            // the fill.
            TypeAndFinish(form->EditTime, QStringLiteral("11 00"));
            QCOMPARE(form->EditTimezone->text(), zone);
        }
    }

    // A place less than a degree west keeps its minus, which the calculator
    // now reads as west: no warning any more.
    void placeLessThanADegreeWestIsWrittenWithItsSign() {
        // Typed in Latin letters, written in Russian: the list finds a place by one name and puts
        // another into the field.
        ChooseCity(QStringLiteral("London"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Лондон"));
        // With 0 degrees the sign cannot come from the number itself, since minus zero is plain
        // zero. It has to be written as a character of its own.
        QVERIFY(form->EditDolgota->text().startsWith(QStringLiteral("-0 0")));
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
    }

    // Code page 1251 has no "İ" or "ø": the list writes names the files hold,
    // and a letter typed by hand stops the run and the save, named, with
    // the field as it was.
    void lettersTheFilesCannotHoldAreRefusedNotChanged() {
        ChooseCity(QStringLiteral("Istanbul"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Стамбул"));
        ChooseCity(QStringLiteral("Tromsø"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Тромсе"));
        MessageBoxes::TakeRecorded();

        // The run does not start: no parameter file is written.
        TypeProject(Typed(), false);
        form->EditCity->clear();
        test::TypeText(form->EditCity, QStringLiteral("Køge"));
        // The focus is put away from the city, so finding it there afterwards shows that the
        // refusal moved it.
        form->ButtonCalc->setFocus();
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        // Read straight after the click, without waiting: the check is made before a run begins,
        // so there is nothing to wait for.
        QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Город: буква «ø»")),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QVERIFY(form->ButtonCalc->isEnabled());
        QVERIFY(!QFile::exists(Path("temp.in")));
        QCOMPARE(form->focusWidget(), form->EditCity);
        // Only the offending letter is selected, not the whole value, and the text itself is
        // unchanged.
        QCOMPARE(form->EditCity->selectedText(), QStringLiteral("ø"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Køge"));

        // Save: no file is written; the nick is checked before the city.
        form->EditNick->clear();
        test::TypeText(form->EditNick, QStringLiteral("İlkay"));
        form->EditFilename->setText(Path("letters.lun"));
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonSave, Qt::LeftButton);
        shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Ваш псевдоним: буква «İ»")),
                 qPrintable(shown[0].text));
        // The message also offers a letter that can be used in its place.
        QVERIFY(shown[0].text.contains(QStringLiteral("«I»")));
        QVERIFY(!QFile::exists(Path("letters.lun")));
        QCOMPARE(form->focusWidget(), form->EditNick);

        // New, answered "save first": refused, and the project stays.
        MessageBoxes::PrimeAnswer(MessageAnswer::Yes);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonNew, Qt::LeftButton);
        shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[1].text.startsWith(QStringLiteral("Ваш псевдоним: буква «İ»")));
        QCOMPARE(form->EditNick->text(), QStringLiteral("İlkay"));
        QCOMPARE(form->EditCity->text(), QStringLiteral("Køge"));
        QVERIFY(!QFile::exists(Path("letters.lun")));
    }

    void projectShowsItsStoredZoneUntilTheBirthChanges() {
        Project project = StartProject();
        project.date = QStringLiteral("15 07 1985");
        project.time = QStringLiteral("10 00");
        // Differs on purpose from the zone that Europe/Moscow had in July 1985, which is 4. A
        // stored value must be shown as it is and not worked out again on opening.
        project.timezone = QStringLiteral("5");
        project.city = QStringLiteral("Москва");
        project.zoneId = QStringLiteral("Europe/Moscow");
        form->ShowProject(project);
        // What was shown can be read back without loss, the zone id included, although no field
        // shows that by itself.
        QCOMPARE(form->CurrentProject(), project);
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("5"));
        TypeAndFinish(form->EditTime, QStringLiteral("11 00"));
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("4"));
        QCOMPARE(form->LabelZoneNote->text(),
                 QStringLiteral("UTC+4, летнее время (Europe/Moscow)"));
        // Leaving a field untouched fills nothing.
        form->EditTimezone->setText(QStringLiteral("2"));
        form->EditTime->setFocus();
        QTest::keyClick(form->EditTime, Qt::Key_Return);
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("2"));
    }

    void polarPlaceIsToldOnceBeforeTheTable() {
        SKIP_WITHOUT_POSIX_SHELL();
        WriteFile(Path("mirzel"), "#!/bin/sh\nprintf 'A\\r\\nB\\r\\nC D\\r\\n' > temp.out\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // North of the polar circle at about 66.5 degrees, where the warning is due.
        form->EditShirota->setText(QStringLiteral("68 58"));
        ShowSpy spy(form2.get());
        // The parameter is the number of result windows so far and not for this run, as the spy
        // goes on counting from call to call.
        const auto calculate = [&](int tables) {
            QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(spy.shown, tables, 10000);
            QTRY_VERIFY(form->ButtonCalc->isEnabled());
        };
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        calculate(1);  // the table still comes
        QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QVERIFY(shown[0].text.contains(QStringLiteral("полярным кругом")));
        // The same latitude again, with no answer primed. Its boxes are counted together with
        // those of the third run: one in all, so this run brought none.
        calculate(2);
        // A new latitude is told again, and the southern side counts as well: what matters is the
        // distance from the equator, not the sign.
        form->EditShirota->setText(QStringLiteral("-70"));
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        calculate(3);
        QCOMPARE(MessageBoxes::TakeRecorded().size(), 1);
        // Just below the circle, 65 degrees 59 minutes, so the table comes without a warning.
        form->EditShirota->setText(QStringLiteral("65 59"));
        calculate(4);
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
    }

    void shortcutsPressTheirButtons_data() {
        // The last column names what must have happened, in the same words the test puts together
        // below: a box with its caption, a dialog with its name, the result or the about window,
        // or nothing.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("happened");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "box Запрос на запись";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "dialog OpenDialog1";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "box Сделано!";
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier) << "dialog SaveDialog1";
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "result";
        // The Enter of the number pad is another key to Qt and comes with a modifier of its own,
        // so it needs its own row.
        QTest::newRow("Ctrl+Enter, keypad")
            << int(Qt::Key_Enter) << int(ctrl | Qt::KeypadModifier) << "result";
        QTest::newRow("F9") << int(Qt::Key_F9) << 0 << "result";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "about";
        // The same key without Ctrl must reach the field as a letter.
        QTest::newRow("plain S types") << int(Qt::Key_S) << 0 << "";
    }

    // Pressed in a field being edited; the field keeps the focus.
    void shortcutsPressTheirButtons() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, happened);
        // Only the rows that start a run need the shell script; the others are tested on Windows
        // too.
        if (happened == QStringLiteral("result"))
            SKIP_WITHOUT_POSIX_SHELL();
        WriteFile(Path("mirzel"), "#!/bin/sh\nprintf 'A\\r\\n' > temp.out\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // With a name in the bar, Ctrl+S saves at once and reports it. Without one it would open
        // the dialog, as Ctrl+Shift+S does.
        form->EditFilename->setText(Path("keys.lun"));
        ShowSpy results(form2.get());
        ShowSpy aboutBox(about.get());
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->EditDate->setFocus();
        // Whatever a key opens is cancelled, so no row changes the project. Both answers are
        // primed for every row, though a row needs one of them at most.
        FileDialog::PrimeNext(std::nullopt);
        MessageBoxes::PrimeAnswer(MessageAnswer::Cancel);

        QTest::keyClick(form->EditDate, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A run goes on in the event loop.
        if (happened == QStringLiteral("result"))
            QTRY_COMPARE_WITH_TIMEOUT(results.shown, 1, 10000);
        // The rows without a run pass at once, since their button was never turned off.
        QTRY_VERIFY(form->ButtonCalc->isEnabled());

        // Everything that happened is gathered and joined, so a key that did two things, or
        // another one than expected, fails on the text.
        QStringList seen;
        for (const QString& dialog : FileDialog::TakeExecuted())
            seen.append(QStringLiteral("dialog ") + dialog);
        for (const ShownMessage& box : MessageBoxes::TakeRecorded())
            seen.append(QStringLiteral("box ") + box.caption);
        if (results.shown)
            seen.append(QStringLiteral("result"));
        if (aboutBox.shown)
            seen.append(QStringLiteral("about"));
        QCOMPARE(seen.join(QStringLiteral(", ")), happened);
        // A shortcut must leave nothing in the field, while the plain key leaves its letter.
        QCOMPARE(form->EditDate->text(), happened.isEmpty() ? QStringLiteral("s") : QString());
        QCOMPARE(form->focusWidget(), form->EditDate);
    }

    // A key pressed while a birth field is being edited: the zone the field is
    // filled with for the new date is the one the run or the save takes.
    void keysUseTheZoneOfTheDateBeingTyped_data() {
        // The four keys that write the project out somewhere: two start a run, two save. A mouse
        // click on Calculate would first move the focus and so finish the field; a key does not.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("writes");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("F9") << int(Qt::Key_F9) << 0 << "run";
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "run";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "project";
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier) << "project";
    }

    void keysUseTheZoneOfTheDateBeingTyped() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, writes);
        if (writes == QStringLiteral("run"))
            SKIP_WITHOUT_POSIX_SHELL();
        WriteFile(Path("mirzel"), "#!/bin/sh\ncp temp.in ../temp.in\nprintf 'A\\r\\n' > temp.out\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ShowSpy results(form2.get());
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Brings the window to a known state, with a place chosen and the winter zone 3 filled in.
        TypeAndFinish(form->EditDate, QStringLiteral("12 03 1975"));
        TypeAndFinish(form->EditTime, QStringLiteral("14 30"));
        ChooseCity(QStringLiteral("Моск"));
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("3"));
        // Typed without Return, so the field is still being edited and the zone next to it is
        // still the 3 of the old date.
        form->EditDate->clear();
        test::TypeText(form->EditDate, QStringLiteral("12 07 1981"));  // summer time: 4
        const QString project = Path("zone.lun");
        // Save As asks for its file, Ctrl+S takes the name in the bar; the runs ignore the name.
        if (modifiers & Qt::ShiftModifier)
            FileDialog::PrimeNext(project);
        else
            form->EditFilename->setText(project);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);

        QTest::keyClick(form->EditDate, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (writes == QStringLiteral("run")) {
            QTRY_COMPARE_WITH_TIMEOUT(results.shown, 1, 10000);
            QTRY_VERIFY(form->ButtonCalc->isEnabled());
            // The zone is the fourth line, entry 3 counted from 0. Splitting at the line feed
            // leaves the carriage return on it.
            QCOMPARE(ReadAll(Path("temp.in")).split('\n').value(3), QByteArray("4\r"));
        } else {
            Project saved;
            // The file is read back by the model and not through the window, so the check does not
            // depend on what the fields show. Loading reports through a message box as well, hence
            // the second answer.
            MessageBoxes quiet;
            MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
            QVERIFY(LoadProject(project, saved, quiet));
            QCOMPARE(saved.timezone, QStringLiteral("4"));
            QCOMPARE(saved.date, QStringLiteral("12 07 1981"));
        }
        QCOMPARE(form->EditTimezone->text(), QStringLiteral("4"));
    }

    // A refusal names each field by the label the user reads beside it.
    void refusalsNameTheFieldsByTheirLabels() {
        // The captions are read from the live window, so a label changed in one place only is
        // found here. They end in a colon, which ProjectFieldLabel leaves out; the check box has
        // none and gets one added for the comparison.
        const QList<std::pair<ProjectField, QString>> labels = {
            {ProjectField::Nick, form->Label1->text()},
            {ProjectField::Date, form->Label2->text()},
            {ProjectField::Time, form->Label3->text()},
            {ProjectField::Timezone, form->Label4->text()},
            {ProjectField::City, form->Label5->text()},
            {ProjectField::Shirota, form->Label6->text()},
            {ProjectField::Dolgota, form->Label7->text()},
            {ProjectField::Months, form->Label8->text()},
            {ProjectField::Progressii, form->CheckBoxProgressii->text() + u':'}};
        for (const auto& [field, label] : labels)
            QCOMPARE(ProjectFieldLabel(field) + u':', label);
    }

    void picturesButtonsTakeNoFocus() {
        for (QToolButton* button : {form->SpeedButtonNew, form->SpeedButtonOpen,
                                    form->SpeedButtonSave, form->SpeedButtonSaveAs})
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // The caption on the frame's top line, the children inside the frame.
    void groupBoxCaptionsSitOnTheirFrames() {
        for (QGroupBox* box : {form->GroupBox1, form->GroupBox2}) {
            // Asks the style where it draws the parts of the box, as the box itself does when
            // painting. initFrom fills in only what all widgets share, so the title and the wanted
            // parts are set by hand.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxFrame, box);
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // The frame's top line runs between the top and the bottom of the caption, so the
            // caption sits across the line, not above or below it.
            QVERIFY2(label.top() < frame.top() && frame.top() < label.bottom(),
                     qPrintable(box->title()));
            QVERIFY(label.left() > frame.left());
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // One pixel is taken off each side for the frame line itself, so a child that
                // touches the line fails.
                QVERIFY2(frame.adjusted(1, 1, -1, -1).contains(child->geometry()),
                         qPrintable(child->objectName()));
                QVERIFY2(!child->geometry().intersects(label), qPrintable(child->objectName()));
            }
        }
    }

    // The menu's entries, as the user sees them.
    QStringList RecentEntries() {
        // The menu fills itself when it is about to show, so the signal is sent by hand to bring
        // the entries up to date without opening it. The function stands among the slots, but it
        // returns a value, and QTest takes only void slots for tests.
        emit form->RecentMenu->aboutToShow();
        QStringList entries;
        // Entries that cannot be chosen are marked, so the note about an empty list is told from a
        // project of that name.
        for (QAction* item : form->RecentMenu->actions())
            entries.append((item->isEnabled() ? QString() : QStringLiteral("(off) ")) +
                           item->text());
        return entries;
    }

    void recentProjectsNewestFirstAndReopened() {
        QCOMPARE(RecentEntries(), QStringList{QStringLiteral("(off) Нет недавних проектов")});
        const QString first = work->filePath(QStringLiteral("первый.lun"));
        const QString second = Path("second & co.lun");
        WriteFile(first, "[data]\r\nnick=First\r\n");
        FileDialog::PrimeNext(first);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        FileDialog::PrimeNext(second);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        // Saving under a new name puts a project on the list too, above the one opened before it.
        QTest::keyClick(form->EditNick, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(FileDialog::TakeExecuted(),
                 (QStringList{QStringLiteral("OpenDialog1"), QStringLiteral("SaveDialog1")}));
        QCOMPARE(MessageBoxes::TakeRecorded().size(), 2);
        const QString native = QDir::toNativeSeparators(work->path()) + QDir::separator();
        // The digit after the ampersand is the key that picks the entry. An ampersand in the file
        // name is doubled, or the menu would take it for such a mark and not show it.
        QCOMPARE(RecentEntries(),
                 (QStringList{QStringLiteral("&1 ") + native + QStringLiteral("second && co.lun"),
                              QStringLiteral("&2 ") + native + QStringLiteral("первый.lun")}));

        // Kept for the next start, which also opens its dialogs in the folder last used.
        TForm1 next;
        // This window was built after the two projects were used, so what it knows comes from the
        // stored settings. Building it has also moved the current directory to the program folder,
        // which matters to no step below.
        QCOMPARE(next.OpenDialog1.startFolder(), QDir::toNativeSeparators(work->path()));
        QCOMPARE(next.SaveDialog1.startFolder(), QDir::toNativeSeparators(work->path()));
        emit next.RecentMenu->aboutToShow();
        QCOMPARE(next.RecentMenu->actions().size(), 2);

        // An edit, so the menu entry has to ask before it replaces the fields. Discard is the
        // first answer, OK to the report the second.
        form->EditNick->setText(QStringLiteral("changed"));
        MessageBoxes::PrimeAnswer(MessageAnswer::Discard);  // the edit given up
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->RecentMenu->actions().value(1)->trigger();
        // Entry 1 is the report; entry 0 is the question about the edit.
        QCOMPARE(MessageBoxes::TakeRecorded().value(1).caption,
                 QStringLiteral("Готово. Проект открыт"));
        QCOMPARE(form->EditNick->text(), QStringLiteral("First"));
        QCOMPARE(form->EditFilename->text(), QDir::toNativeSeparators(first));
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
        // Opening it again moves the project to the top of the list.
        QCOMPARE(RecentEntries().value(0),
                 QStringLiteral("&1 ") + native + QStringLiteral("первый.lun"));
    }

    void recentProjectThatIsGoneIsDropped() {
        const QString gone = Path("gone.lun");
        const QString kept = Path("kept.lun");
        WriteFile(kept, "[data]\r\n");
        WriteFile(gone, "[data]\r\n");
        // The file that will vanish is opened last, so it is the first entry of the menu.
        for (const QString& path : {kept, gone}) {
            FileDialog::PrimeNext(path);
            MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
            QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        }
        MessageBoxes::TakeRecorded();
        QVERIFY(QFile::remove(gone));
        // An unsaved edit, and yet only one box follows: a missing file is noticed before the
        // question about saving, since nothing is going to replace the fields.
        form->EditNick->setText(QStringLiteral("stays"));
        const QString shownName = form->EditFilename->text();

        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        emit form->RecentMenu->aboutToShow();
        form->RecentMenu->actions().value(0)->trigger();
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Проект не найден и убран из списка недавних:\n") +
                                    QDir::toNativeSeparators(gone));
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QCOMPARE(form->EditNick->text(), QStringLiteral("stays"));
        QCOMPARE(form->EditFilename->text(), shownName);
        // The entry is gone, and the one left takes over the digit 1.
        QCOMPARE(RecentEntries(),
                 QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(kept)});
    }

    // A right-click on the Open button shows the list; a left click still asks.
    // The keyboard's ways to what the mouse reaches: Ctrl+R opens the recent
    // list, and the file name bar shows when it has the focus.
    void recentListAndFileNameFromTheKeyboard() {
        bool shown = false;
        // An open menu runs an event loop of its own and may hold up the call that opened it, so a
        // timer looks for it every 10 ms from inside that loop and closes it. The menu is compared
        // with RecentMenu, as another popup would not do.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup == form->RecentMenu;
                popup->close();
            }
        });
        poll.start(10);
        // After 5 seconds the polling ends by itself, the same time the check below is ready to
        // wait.
        QTimer::singleShot(5000, &poll, &QTimer::stop);
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form->EditNick, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(shown, 5000);
        QVERIFY(FileDialog::TakeExecuted().isEmpty());

        form->EditFilename->setText(Path("x.lun"));
        // The look of the bar is compared as pictures, which needs no knowledge of how the focus
        // is drawn: with the focus the picture must differ, without it it must be the same as
        // before.
        const QImage unfocused = form->EditFilename->grab().toImage();
        form->EditFilename->setFocus(Qt::TabFocusReason);
        QVERIFY(form->EditFilename->hasFocus());
        QVERIFY(form->EditFilename->grab().toImage() != unfocused);
        form->EditNick->setFocus(Qt::TabFocusReason);
        QCOMPARE(form->EditFilename->grab().toImage(), unfocused);
    }

    void openButtonRightClickShowsTheList() {
        bool shown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup == form->RecentMenu;
                popup->close();
            }
        });
        // Started before the event is sent, since sendEvent delivers directly and may return only
        // when the menu has closed.
        poll.start(10);
        QTimer::singleShot(5000, &poll, &QTimer::stop);
        // What the platform sends on a right-click.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(16, 16),
                                form->SpeedButtonOpen->mapToGlobal(QPoint(16, 16)));
        QApplication::sendEvent(form->SpeedButtonOpen, &click);
        QTRY_VERIFY_WITH_TIMEOUT(shown, 5000);
        // The right-click must not open the file dialog as well; the left click after it must,
        // which shows that the two are kept apart.
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
        FileDialog::PrimeNext(std::nullopt);
        QTest::mouseClick(form->SpeedButtonOpen, Qt::LeftButton);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("OpenDialog1")});
    }

    void aboutButtonShowsTheAboutBoxModally() {
        ShowSpy spy(about.get());
        // The about box is modal and returns only when the spy has closed it, so the count can be
        // read right after the click without waiting.
        QTest::mouseClick(form->ButtonAbout, Qt::LeftButton);
        QCOMPARE(spy.shown, 1);
        QVERIFY(spy.modal);
    }
};

}  // namespace vestrel

// Makes the program's entry point for the class. The moc file is included after it because the
// class with Q_OBJECT is defined in this source file, not in a header, and its generated code
// needs the full definition.
VESTREL_TEST_MAIN(vestrel::Unit1Test)
#include "Unit1_test.moc"
