// End to end: the windows as the program builds them, the built calculator
// in a temporary work folder, a real project typed in, opened and computed.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "Unit2.h"
#include "model/run/calculation.h"
#include "month_view.h"
#include "testing/window_support.h"

namespace vestrel {

// Qt Test runs the slots in the order of their declaration, and all of them share one main window,
// so a test starts with the fields as the previous one left them. The mistyped date test, for one,
// types the date alone and relies on the first test for the rest of the project.
class VestrelEndToEndTest : public QObject {
    Q_OBJECT

private:
    // Holds the calculator's copy, the run folders and the project file of the last test; it is
    // deleted with its contents when the test object goes.
    QTemporaryDir work;
    VestrelWindows windows;

private slots:
    // Runs once before the tests; a check that fails here keeps all of them from running.
    void initTestCase() {
        test::InstallQuietLog();
        QVERIFY(work.isValid());
        windows = CreateWindows();
        windows.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form1.get()));
        // The program's own folder here is the work folder with its calculator.
        QVERIFY(QFile::copy(QStringLiteral(MIRZEL_PATH), work.filePath(CalculatorFileName())));
        // Has to follow CreateWindows, because building Form1 moves the current directory. The
        // checks for leftover run folders look in the work folder.
        QVERIFY(QDir::setCurrent(work.path()));
        windows.form1->runSetup = DefaultRunSetup;
    }

    // The windows go while the application is still up, since a widget must not outlive it.
    void cleanupTestCase() { windows = {}; }

    // Takes a whole project from the fields through the real calculator to the result window, then
    // checks the shown text line by line and the traces left in the work folder.
    void typedProjectIsComputedAndShown() {
        TForm1& form = *windows.form1;
        const QList<std::pair<QLineEdit*, QString>> fields = {
            {form.EditNick, QStringLiteral("Проба")},
            {form.EditDate, QStringLiteral("12 03 1975")},
            {form.EditTime, QStringLiteral("14 30")},
            {form.EditTimezone, QStringLiteral("3")},
            {form.EditCity, QStringLiteral("Москва")},
            {form.EditShirota, QStringLiteral("55 45")},
            {form.EditDolgota, QStringLiteral("37 37")},
            {form.EditMonths, QStringLiteral("1")}};
        // The text is typed rather than set, since a line edit emits textEdited for a user's
        // editing and not for setText.
        for (const auto& [edit, text] : fields) {
            edit->clear();
            test::TypeText(edit, text);
        }

        QString memo, size;
        // The result window is modal, so its text is read from this callback while the window is
        // up; the watching has to be in place before the button is clicked.
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                if (modal == windows.form2) {
                    memo = windows.form2->Memo1->toPlainText();
                    size = windows.form2->EditSize->text();
                    windows.form2->BitBtnClose->click();
                    return;
                }
                modal->close();  // a report: the run failed
            },
            nullptr, 60000);
        QTest::mouseClick(form.ButtonCalc, Qt::LeftButton);
        // If a report comes up instead of the result window, memo stays empty and the test fails
        // here when the time runs out.
        QTRY_VERIFY_WITH_TIMEOUT(!memo.isEmpty(), 60000);
        QTRY_VERIFY(form.ButtonCalc->isEnabled());

        // The run's folder went with the run; the size is that of its result file.
        QCOMPARE(QDir(work.path()).entryList({QStringLiteral("run-*")}, QDir::AllEntries),
                 QStringList());
        // Exchange files must not land in the work folder itself, where a second window may be
        // computing too.
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("temp.out"))));
        // ResultText holds the result as bytes with CR LF line ends, which is what the size
        // counts; memo is the decoded text, with a bare LF between lines.
        QCOMPARE(size, QString::number(form.ResultText().size()));
        QVERIFY(form.ResultText().endsWith("\r\n"));
        const QStringList lines = memo.split(QLatin1Char('\n'));
        // Checked before lines[0] to lines[3] are read: a short text then fails with its contents
        // printed instead of running past the end of the list.
        QVERIFY2(lines.size() > 4, qPrintable(memo));
        QVERIFY(lines[0].contains(QStringLiteral("Проба")));
        QVERIFY(lines[1].contains(QStringLiteral("Москва")));
        // The column titles with their blanks turned into full stops.
        const QString titles =
            QStringLiteral("    Date            Time         Moon day        Moon");
        QCOMPARE(lines[2], QString(titles).replace(QLatin1Char(' '), QLatin1Char('.')));
        QVERIFY(lines[2].startsWith(QStringLiteral("....Date............Time")));
        QVERIFY(!lines[3].contains(QLatin1Char(' ')));
        QVERIFY(lines[3].contains(QStringLiteral("1975")));
        // The degree sign lies outside ASCII, so finding it shows that the result's bytes were
        // decoded with the right character set.
        QVERIFY(memo.contains(QStringLiteral("°")));
    }

    // A date the calculator refuses: the box names the field by its label in
    // the user's words, and the field takes the focus with its text selected.
    void mistypedDateIsNamedAndTakesTheFocus() {
        TForm1& form = *windows.form1;
        form.EditDate->clear();
        test::TypeText(form.EditDate, QStringLiteral("32 13 1975"));
        // The focus starts in another field, so finding it in EditDate at the end proves that the
        // refusal moved it. F9 is pressed here as well, which starts the run without the button.
        form.EditMonths->setFocus();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                // Should the result window come up instead, the cast gives null, text stays empty
                // and the wait below runs out.
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    text = box->text();
                    caption = box->windowTitle();
                    icon = box->icon();
                }
                modal->close();
            },
            nullptr, 60000);
        QTest::keyClick(form.EditMonths, Qt::Key_F9);
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 60000);
        // The text is caught while the box is still open, but the focus moves in RunEnded, the
        // same call that enables the button. Waiting for the button lets the focus checks below
        // see the final state.
        QTRY_VERIFY(form.ButtonCalc->isEnabled());

        QVERIFY2(
            text.startsWith(QStringLiteral("Дата (дд мм гггг): неверная дата «32 13 1975».\n")),
            qPrintable(text));
        // The calculator's own message closes the text, after the explanation in the user's words.
        // The check after it makes sure that a refused value is not reported as a failure to start
        // the program.
        QVERIFY(
            text.endsWith(QStringLiteral("\n\nError in file temp.in: bad DATE defined in line 2")));
        QVERIFY(!text.contains(QStringLiteral("Не удалось запустить")));
        QCOMPARE(caption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(form.focusWidget(), form.EditDate);
        QCOMPARE(form.EditDate->selectedText(), QStringLiteral("32 13 1975"));
        // The window is shared with the tests that follow, so it gets a valid date back.
        form.EditDate->setText(QStringLiteral("12 03 1975"));
    }

    // Two windows in the same folder that press "Вычислить" together: each
    // shows its own table, and no exchange file is left behind.
    void twoWindowsComputingAtOnceShowTheirOwnTables() {
        VestrelWindows other = CreateWindows();
        QVERIFY(QDir::setCurrent(work.path()));  // the new Form1 moved it
        other.form1->runSetup = DefaultRunSetup;
        other.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.form1.get()));
        TForm1* forms[] = {windows.form1.get(), other.form1.get()};
        const QString nicks[] = {QStringLiteral("Первый"), QStringLiteral("Второй")};
        // The two projects differ in the nick alone, so the nick tells whose table a window shows.
        for (int i = 0; i < 2; ++i) {
            const Project project{nicks[i],
                                  QStringLiteral("12 03 1975"),
                                  QStringLiteral("14 30"),
                                  QStringLiteral("3"),
                                  QStringLiteral("Москва"),
                                  QStringLiteral("55 45"),
                                  QStringLiteral("37 37"),
                                  QStringLiteral("120"),
                                  true,
                                  QString()};
            forms[i]->ShowProject(project);
        }
        // Each result window is closed as soon as it is up.
        QTimer closer;
        // A repeating timer serves here because two result windows are expected, and one may open
        // inside the event loop of the other. Each tick looks at both, whichever is on top.
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            for (TForm2* form2 : {windows.form2, other.form2})
                if (form2->isVisible())
                    form2->BitBtnClose->click();
            if (QWidget* modal = QApplication::activeModalWidget())
                if (modal != windows.form2 && modal != other.form2)
                    modal->close();  // a report: the run failed
        });
        closer.start(20);
        // A run goes on in the event loop, so the first click returns at once and the second run
        // starts before the first result can be shown.
        windows.form1->ButtonCalc->click();
        other.form1->ButtonCalc->click();
        // RunDisplay enables the button again after a failed run too, so this wait only tells that
        // both runs are over; the checks below tell whether each gave a table.
        QTRY_VERIFY_WITH_TIMEOUT(
            windows.form1->ButtonCalc->isEnabled() && other.form1->ButtonCalc->isEnabled(), 60000);
        for (int i = 0; i < 2; ++i) {
            const QString shown = DecodeResultText(forms[i]->ResultText());
            // With i = 0 the first line must hold nicks[0] and the whole text must lack nicks[1 -
            // 0], the other window's nick; with i = 1 it is the other way round.
            QVERIFY2(shown.section(u'\n', 0, 0).contains(nicks[i]), qPrintable(shown.left(200)));
            QVERIFY(!shown.contains(nicks[1 - i]));
            // A full table for 120 months has more than 3000 lines, so one that was cut short is
            // noticed.
            QVERIFY(forms[i]->ResultText().count('\n') > 3000);
        }
        QCOMPARE(QDir(work.path()).entryList({QStringLiteral("run-*")}, QDir::AllEntries),
                 QStringList());
    }

    // The city search: a prefix typed, the first place chosen from the list;
    // the place's fields and then, with the birth typed, the zone fill in.
    void chooseCity(const QString& prefix) {
        TForm1& form = *windows.form1;
        form.EditCity->clear();
        test::TypeText(form.EditCity, prefix);
        QAbstractItemView* list = form.EditCity->completer()->popup();
        // The list may open some time after the last key, so it is waited for. Nothing is selected
        // in it at first: Down goes to the first place and Return takes it.
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }

    // Like chooseCity, this slot has parameters, so Qt Test does not run it as a test. Return
    // makes the line edit emit editingFinished, which typing alone does not.
    void typeBirth(const QString& date, const QString& time) {
        TForm1& form = *windows.form1;
        for (const auto& [edit, text] :
             {std::pair{form.EditDate, date}, std::pair{form.EditTime, time}}) {
            edit->clear();
            test::TypeText(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    // Here the place comes first and the birth second; the Kolkata test goes the other way round,
    // so the zone is looked up from either end.
    void citySearchFillsThePlaceAndTheZone() {
        TForm1& form = *windows.form1;
        chooseCity(QStringLiteral("Новосиб"));
        QCOMPARE(form.EditCity->text(), QStringLiteral("Новосибирск"));
        QCOMPARE(form.EditShirota->text(), QStringLiteral("55 02 29"));
        QCOMPARE(form.EditDolgota->text(), QStringLiteral("82 56 05"));
        typeBirth(QStringLiteral("15 07 2000"), QStringLiteral("10 00"));
        // The same city gives 7 for 15 July, with an hour of summer time in it, and 6 for 15
        // January further down.
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("7"));
        QCOMPARE(form.LabelZoneNote->text(),
                 QStringLiteral("UTC+7, летнее время (Asia/Novosibirsk)"));
        QCOMPARE(form.EditTimezone->toolTip(), form.LabelZoneNote->text());
        // The zone id goes into the project along with the offset, so the chosen place is more
        // than the text in its field.
        QCOMPARE(form.CurrentProject().zoneId, QStringLiteral("Asia/Novosibirsk"));

        // A zone typed by hand wins until the birth changes again.
        form.EditTimezone->clear();
        test::TypeText(form.EditTimezone, QStringLiteral("6"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("6"));
        typeBirth(QStringLiteral("15 01 2000"), QStringLiteral("10 00"));
        // The lookup for January gives the same 6 that was typed by hand; the note, which read
        // UTC+7 for July, shows that the zone was worked out anew.
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("6"));
        QCOMPARE(form.LabelZoneNote->text(), QStringLiteral("UTC+6 (Asia/Novosibirsk)"));

        // A city typed by hand has no zone id.
        test::TypeText(form.EditCity, QStringLiteral("x"));
        // The field was not cleared before typing: a single extra character is enough to part the
        // text from the chosen place, and the id and the note go with it.
        QCOMPARE(form.CurrentProject().zoneId, QString());
        QCOMPARE(form.LabelZoneNote->text(), QString());
    }

    // Kolkata under CLDR's name, which it keys by the older zone id Asia/Calcutta.
    void birthInKolkataRunsWithItsHalfHourZone() {
        TForm1& form = *windows.form1;
        // The birth is typed before the city is chosen, so it is the choice of the place that has
        // to fill in the zone.
        typeBirth(QStringLiteral("15 07 1950"), QStringLiteral("10 00"));
        chooseCity(QStringLiteral("Kolk"));
        QCOMPARE(form.EditCity->text(), QStringLiteral("Калькутта"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("5:30"));
        form.CheckBoxProgressii->setChecked(false);  // the heading form with ", Time_zone = "

        QString memo;
        // Turns true only for a day marked as the birth that is also 15 July 1950, so a mark on a
        // wrong day does not count.
        bool birthMarked = false;
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                if (modal == windows.form2) {
                    memo = windows.form2->Memo1->toPlainText();
                    // The heading without progressions shows no birth date: the
                    // month view has it from the run.
                    windows.form2->BitBtnMonths->click();
                    // If no month view opened, the pointer is null and birthMarked stays false:
                    // the test then fails at its check below, and the result window is still
                    // closed.
                    if (TMonthView* view = windows.form2->Exports.MonthView()) {
                        for (const CalendarMonth& month : view->Months())
                            for (const CalendarDay& day : month.days)
                                birthMarked = birthMarked || (day.birthDay && month.year == 1950 &&
                                                              month.month == 7 && day.day == 15);
                        view->close();
                    }
                    windows.form2->BitBtnClose->click();
                    return;
                }
                modal->close();
            },
            nullptr, 60000);
        QTest::mouseClick(form.ButtonCalc, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!memo.isEmpty(), 60000);
        // The callback runs inside the wait above and returns before memo is looked at again, so
        // birthMarked has its final value here.
        QVERIFY(birthMarked);
        const QStringList lines = memo.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 4, qPrintable(memo));
        // The comparison stops at the first digit of the latitude's minutes and leaves the rest of
        // the coordinates open.
        QVERIFY2(lines[1].startsWith(QStringLiteral("           Калькутта,   22°3")),
                 qPrintable(lines[1]));
        // The half-hour zone has to reach the calculator and come back in the heading as 5:30, the
        // form it has in the field.
        QVERIFY2(lines[1].endsWith(QStringLiteral(", Time_zone = 5:30")), qPrintable(lines[1]));
        QVERIFY(lines[3].contains(QStringLiteral("1950")));
    }

    // A project named on the command line by a relative path is resolved against the starting
    // folder and then opened by the form, with the same message box as for the user's own opening.
    void startArgumentOpensTheProjectLikeOpen() {
        const QString path = work.filePath(QStringLiteral("старт.lun"));
        {
            // The inner scope closes the file, so its text is written out before the form reads
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[data]\r\nnick=Start\r\nmonths=5\r\n");
        }
        // The answer is laid ready before the project is opened, because the message box comes up
        // during that call and nobody is there to press a button.
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        windows.form1->OpenProjectFile(
            StartProjectArgument({QStringLiteral("старт.lun")}, work.path()));
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        // The count is checked before shown[0] is read, and it also rules out a second message,
        // such as a warning about the keys the short file leaves out.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("Готово. Проект открыт"));
        QCOMPARE(windows.form1->EditNick->text(), QStringLiteral("Start"));
        QCOMPARE(windows.form1->EditMonths->text(), QStringLiteral("5"));
        // The argument was a bare file name, yet the field shows the full path with the platform's
        // separators.
        QCOMPARE(windows.form1->EditFilename->text(), QDir::toNativeSeparators(path));
    }
};

}  // namespace vestrel

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the complete class.
VESTREL_TEST_MAIN(vestrel::VestrelEndToEndTest)
#include "vestrel_e2e_test.moc"
