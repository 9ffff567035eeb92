// The result window's exports as a user reaches them: the menu items after
// the two copy items, the shortcuts and buttons, the files they write (the
// model's bytes), the PDF's text, the print preview, the month view, and the
// failures reported like a failed save.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

#include "Unit2.h"
#include "calendar_choice.h"
#include "model/run/calculation.h"
#include "model/table/table_export.h"
#include "month_view.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a failed comparison shows
// that the file was not there.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// DTSTAMP holds the moment of the export, and the written file and the expected one are made at
// different moments. Splitting at the line feed leaves any carriage return on its line, so the
// other lines come back unchanged.
QByteArray WithoutStamp(const QByteArray& ics) {
    QList<QByteArray> lines = ics.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP:"); });
    return lines.join('\n');
}

// Runs of spaces become one, since the column padding pdftotext puts out need not match that of
// the shown text.
QString Simplified(const QString& text) {
    return text.simplified();
}

}  // namespace

// Each test gets a new window from init() holding the same table. A test primes the answers of the
// dialogs and boxes before it triggers an action, then takes the recorded names and messages to
// see what the user would have met. Taking them also empties the record, so a test that acts twice
// must take in between, or its counts add up.
class ResultExportsTest : public QObject {
    Q_OBJECT

private:
    // The text given to the window; the expected bytes are made from it again by the model's own
    // functions.
    QByteArray result;
    std::unique_ptr<TForm2> form;
    // Shared by all the tests of the run, so files from different tests need different names.
    QTemporaryDir dir;

    // The month view of a result, opened from the window as a user does.
    TMonthView* MonthViewOf(const RunResult& ran) {
        // The result is null when there is no view or it does not appear in time. QVERIFY cannot
        // be used here because it leaves with a plain return, so the caller checks the pointer.
        form->SetResult(ran);
        QTest::mouseClick(form->BitBtnMonths, Qt::LeftButton);
        TMonthView* view = form->Exports.MonthView();
        return view && QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

private slots:
    void initTestCase() { test::InstallQuietLog(); }

    // Runs before every test. The result has no events; tests that need them set another one.
    void init() {
        QFile file(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        result = DotTableSpaces(file.readAll());  // as the main window hands it over
        form = std::make_unique<TForm2>();
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        // Key presses and clicks are sent to this window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Runs after a failed test too, so messages and dialog names it did not take cannot spoil the
    // counts of the next one.
    void cleanup() {
        MessageBoxes::TakeRecorded();
        FileDialog::TakeExecuted();
        form.reset();
    }

    void itemsAfterTheCopyItemsWithShortcutsAndButtons() {
        QStringList texts;
        // Separators are left out, so the comparison fixes the order and wording of the items but
        // not the grouping.
        for (QAction* item : form->PopupMenu1->actions())
            if (!item->isSeparator())
                texts.append(item->text());
        QCOMPARE(
            texts,
            (QStringList{
                QStringLiteral("Копировать выделенное"), QStringLiteral("Копировать весь текст"),
                QStringLiteral("Экспорт в календарь…"), QStringLiteral("Экспорт в CSV…"),
                QStringLiteral("Экспорт событий в CSV…"),
                QStringLiteral("Сохранить как текст UTF-8…"), QStringLiteral("Печать…"),
                QStringLiteral("Сохранить PDF…"), QStringLiteral("Календарь по месяцам…")}));
        QCOMPARE(form->N3->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(form->N6->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        // The buttons fill the free space of the top row, clear of the old two.
        const QRect save = form->BitBtn1->geometry();
        const QRect close = form->BitBtnClose->geometry();
        // Size and height are fixed at 75 by 41 and 8 from the top, and every button must end to
        // the left of the close button, not just miss it.
        for (QToolButton* button : {form->BitBtnMonths, form->BitBtnCalendar, form->BitBtnPrint}) {
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->size(), QSize(75, 41));
            QCOMPARE(button->y(), 8);
            QVERIFY(!button->geometry().intersects(save) && !button->geometry().intersects(close));
            QVERIFY(button->geometry().right() < close.left());
        }

        // An empty answer stands for a cancelled dialog: its name is still recorded, but no file
        // is written and no message follows.
        FileDialog::PrimeNext(std::nullopt);
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("CalendarFileDialog")});
        FileDialog::PrimeNext(std::nullopt);
        QTest::mouseClick(form->BitBtnCalendar, Qt::LeftButton);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("CalendarFileDialog")});
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
        QCOMPARE(TakeCalendarChoicesAsked(), 0);  // a result without events: no kinds to choose
    }

    // A run that brought its events: the calendar asks for the kinds and
    // offers the last choice again; the events CSV writes the model's bytes.
    void eventsOfTheRunGoIntoTheCalendarAndTheirCsv() {
        const QByteArray events =
            "format\tmirzel-events\t1\r\nzone\t+03:00\r\nrule\tASCENDANT\r\n"
            "void\tMODERN\r\n"
            "new_moon\t02.06.2000\t15:14:21\t2000-06-02T12:14:21Z\r\n"
            "full_moon\t16.06.2000\t25:27:00\t2000-06-16T22:27:00Z\r\n";
        QString problem;
        QVERIFY(!ReadSkyEvents(events));  // hour 25: the month view must never see it
        QByteArray good = events;
        // The second replacement looks for the "01" the first one puts in, so their order matters.
        // The moment stays the same: 22:27 UTC on the 16th in zone +03:00 is 01:27 on the 17th.
        good.replace("25:27:00", "01:27:00").replace("16.06.2000\t01", "17.06.2000\t01");
        form->SetResult(MakeRunResult(result, {}, good));
        const std::optional<ResultTable> table = ReadResultTable(result);
        const std::optional<SkyEvents> read = ReadSkyEvents(good, &problem);
        QVERIFY2(read, qPrintable(problem));

        // Lunar days are on by default and have to be switched off to leave the phases alone.
        IcsChoice phases;
        phases.lunarDays = false;
        phases.phases = true;
        const QString path = dir.filePath(QStringLiteral("phases.ics"));
        // One answer is primed for each step in turn: the kinds, the file name and the report of
        // success.
        PrimeCalendarChoice(phases);
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->N3->trigger();
        QCOMPARE(TakeCalendarChoicesAsked(), 1);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("CalendarFileDialog")});
        // The expected calendar is made from the table and events read separately above, with the
        // same choice; only the stamps may differ.
        QCOMPARE(WithoutStamp(ReadAll(path)),
                 WithoutStamp(*ExportIcs(*table, &*read, phases, QDateTime::currentDateTimeUtc())));
        QVERIFY(ReadAll(path).contains("SUMMARY:● Новолуние"));
        // Drops the success report, so that it is not counted with later messages.
        MessageBoxes::TakeRecorded();

        // Cancelled: no file asked for; the dialog offers what was chosen last.
        PrimeCalendarChoice(std::nullopt);
        form->N3->trigger();
        QCOMPARE(TakeCalendarChoicesAsked(), 1);
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
        const TCalendarChoice offered(form.get(), phases, read->voidRule);
        QVERIFY(!offered.CheckLunarDays->isChecked() && offered.CheckPhases->isChecked());
        // The box names the rule the events were computed with: the MODERN line above must show up
        // in its label.
        QVERIFY(offered.CheckVoid->text().contains(QStringLiteral("современное")));

        const QString csv = dir.filePath(QStringLiteral("events.csv"));
        FileDialog::PrimeNext(csv);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->N9->trigger();
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("EventsCsvFileDialog")});
        QCOMPARE(ReadAll(csv), ExportEventsCsv(*read));

        // Without the events file: said, and no file asked for.
        form->SetResult(MakeRunResult(result, {}));
        // Emptied first, so that the count below covers just the box this trigger brings up.
        MessageBoxes::TakeRecorded();
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->N9->trigger();
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        // Only the beginning is compared, because the reason from the result follows it.
        QVERIFY(shown[0].text.startsWith(QStringLiteral("У этого расчёта нет событий:\n")));
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
    }

    // Every box named and reached by Tab; a calendar of nothing cannot be asked for.
    void calendarChoiceDialogAsAUserMeetsIt() {
        // The default choice has lunar days alone, which the check after the list relies on.
        TCalendarChoice dialog(form.get(), IcsChoice{}, mirzel::events::VoidRule::Traditional);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QCheckBox*> boxes{dialog.CheckLunarDays, dialog.CheckPhases,
                                      dialog.CheckEclipses,  dialog.CheckApsides,
                                      dialog.CheckIngresses, dialog.CheckVoid};
        QVERIFY(dialog.CheckLunarDays->isChecked());
        for (QCheckBox* box : boxes) {
            QVERIFY(!box->accessibleName().isEmpty());
            // The policy is a set of flags, so the Tab bit is tested; a box that also takes focus
            // by click passes too.
            QVERIFY(box->focusPolicy() & Qt::TabFocus);
        }
        QPushButton* ok = dialog.Buttons->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        // This clears the only checked box, so OK must go off; any other kind, here the eclipses,
        // brings it back.
        dialog.CheckLunarDays->setChecked(false);
        QVERIFY(!ok->isEnabled());
        dialog.CheckEclipses->setChecked(true);
        QVERIFY(ok->isEnabled());
        // The braces set the first member, lunar days, to false; the other kinds keep their
        // defaults apart from the eclipses.
        IcsChoice expected{false};
        expected.eclipses = true;
        QVERIFY(dialog.Choice() == expected);
    }

    // Each row names the menu action as findChild looks it up and the dialog it must open. The
    // events CSV and the PDF have tests of their own, since they need events or a reader.
    void eachExportWritesTheModelsBytes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("calendar") << "N3"
                                  << "CalendarFileDialog";
        QTest::newRow("csv") << "N4"
                             << "CsvFileDialog";
        QTest::newRow("text") << "N5"
                              << "TextFileDialog";
    }

    void eachExportWritesTheModelsBytes() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        // Each row writes its own file, "N3.out" for the first, and the report must quote that
        // path exactly.
        const QString path = dir.filePath(item + QStringLiteral(".out"));
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->findChild<QAction*>(item)->trigger();
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{dialog});
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        // One box per export: a second message, even a harmless one, fails the test.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Результат успешно записан в файл:\n") + path);
        QCOMPARE(shown[0].icon, MessageIcon::Information);

        const std::optional<ResultTable> table = ReadResultTable(result);
        QVERIFY(table);
        const QByteArray written = ReadAll(path);
        // The calendar is compared with the form of ExportIcs that takes neither events nor
        // choice, so a run without events must come out the same as that. The other two formats
        // carry no stamp and must match byte for byte.
        if (item == QLatin1String("N3"))
            QCOMPARE(WithoutStamp(written),
                     WithoutStamp(*ExportIcs(*table, QDateTime::currentDateTimeUtc())));
        else if (item == QLatin1String("N4"))
            QCOMPARE(written, ExportCsv(*table));
        else
            QCOMPARE(written, ExportUtf8Text(result));
    }

    void failuresAreReportedLikeAFailedSave() {
        // The path is absolute, so it passes the check for a missing folder in the name and fails
        // only in the write, because "no/folder" does not exist.
        const QString path = dir.filePath(QStringLiteral("no/folder/x.ics"));
        // The PDF is here as well, although it reaches the write by its own way and not through
        // Write.
        for (QAction* action : {form->N3, form->N4, form->N5, form->N7}) {
            FileDialog::PrimeNext(path);
            MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
            action->trigger();
            const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(test::IsWriteFailureForMissingFolder(shown[0].text, path),
                     qPrintable(shown[0].text));
            QCOMPARE(shown[0].caption, QStringLiteral("ОШИБКА!!!"));
            QCOMPARE(shown[0].icon, MessageIcon::Error);
        }

        // A text that is no table: the table exports say so and ask for no file.
        form->hide();
        result = QByteArray(
            "\xCE\xD8\xC8\xC1\xCA\xC0 \xEF\xF0\xE8 \xF7\xF2\xE5\xED\xE8\xE8 "
            "\xF4\xE0\xE9\xEB\xE0 temp.out");
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        // The loop above opened four dialogs; their names are dropped so that the empty list
        // checked at the end speaks for the next loop alone.
        FileDialog::TakeExecuted();
        // These are the three actions that ask for the parsed table; text and PDF would still work
        // with this result.
        for (QAction* action : {form->N3, form->N4, form->N8}) {
            MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
            action->trigger();
            const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown[0].text.startsWith(
                QStringLiteral("Результат не похож на таблицу лунных дней:\n")));
            QCOMPARE(shown[0].icon, MessageIcon::Error);
        }
        QVERIFY(FileDialog::TakeExecuted().isEmpty());
        // The month view is created only after the table is found, so the failed attempt must
        // leave none behind.
        QVERIFY(!form->Exports.MonthView());
    }

    // A name without a folder is refused, never written into the working folder.
    void nameWithoutItsFolderIsRefused() {
        const QTemporaryDir working;
        const QString before = QDir::currentPath();
        // The working folder becomes an empty one of its own, where a file written under the bare
        // name would show up in the listing at the end.
        QDir::setCurrent(working.path());
        // The save button is no QAction, so the list holds plain QObject pointers. For the button
        // the cast below gives null, and it is clicked instead of triggered.
        for (QObject* item : {static_cast<QObject*>(form->N3), static_cast<QObject*>(form->N4),
                              static_cast<QObject*>(form->N5), static_cast<QObject*>(form->N7),
                              static_cast<QObject*>(form->BitBtn1)}) {
            FileDialog::PrimeNext(QStringLiteral("q.ics"));
            MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
            if (auto* action = qobject_cast<QAction*>(item))
                action->trigger();
            else
                form->BitBtn1->click();
            const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown[0].text.startsWith(QStringLiteral("Не удалось записать файл:\nq.ics")));
            QCOMPARE(shown[0].icon, MessageIcon::Error);
        }
        // The old folder is put back before the comparison, because a failing QCOMPARE leaves the
        // function at once.
        QDir::setCurrent(before);
        QCOMPARE(QDir(working.path()).entryList(QDir::Files), QStringList());
    }

    // pdftotext (poppler) reads the PDF back: every shown line is in it, the
    // heading once a page, the page numbers under them.
    void pdfHoldsEveryLineOfTheTable() {
#if defined(Q_OS_WIN)
        QSKIP("the PDF is read back with pdftotext, a Debian tool: checked on Linux");
#endif
        // The Cyrillic name also checks that such a path survives the write and the call of the
        // outside program.
        const QString path = dir.filePath(QStringLiteral("итог.pdf"));
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        form->N7->trigger();
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("PdfFileDialog")});
        QCOMPARE(MessageBoxes::TakeRecorded().size(), 1);
        // Every PDF begins with this signature, so a missing or foreign file is caught before
        // pdftotext is started.
        QVERIFY(ReadAll(path).startsWith("%PDF-"));

        QProcess extract;
        // The final "-" sends the text to standard output, and -layout keeps the columns of a line
        // together, without which whole table lines could not be found.
        extract.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(extract.waitForFinished(30000), "pdftotext (poppler-utils) runs");
        QCOMPARE(extract.exitCode(), 0);
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so the piece after the last one is empty and
        // must not count as a page.
        const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);  // 117 lunar days at 10 points on A4
        const QStringList shown =
            DecodeResultText(result).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList extracted;
        for (const QString& line : text.split(u'\n'))
            extracted.append(Simplified(line));
        // Every shown line must be somewhere in the PDF; extra lines such as the page numbers do
        // no harm.
        for (const QString& line : shown)
            QVERIFY2(extracted.contains(Simplified(line)), qPrintable(line));
        // The page index counts from 0 and the printed number from 1, so the pages must read 1 of
        // 2 and 2 of 2.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(Simplified(pages[i]).contains(
                QStringLiteral("Kovalenko, 1.07.2000 Sa, 9:15:30(2)")));
            QVERIFY(pages[i].contains(QStringLiteral("Страница %1 из 2").arg(i + 1)));
        }
    }

    void printPreviewShowsThePages() {
        // The value stays at -1 when no preview appears or it has no preview widget, and the
        // comparison at the end then fails.
        int pages = -1;
        QString title;
        // The handler has to be in place before the key press, which does not return until the
        // modal preview is closed; the handler reads the title and page count and then closes it.
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                title = modal->windowTitle();
                if (auto* preview = modal->findChild<QPrintPreviewWidget*>())
                    pages = preview->pageCount();
                modal->close();
            },
            form.get());
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Печать результата"));
        QCOMPARE(pages, 2);
    }

    void monthViewMovesAMonthAtATime() {
        QTest::mouseClick(form->BitBtnMonths, Qt::LeftButton);
        TMonthView* view = form->Exports.MonthView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->windowTitle(), QStringLiteral("Лунные дни по месяцам: Kovalenko"));
        // June to September 2000. The view opens on July, the second of them, so one step back
        // reaches the first month and its button goes off.
        QCOMPARE(view->Months().size(), std::size_t(4));
        QCOMPARE(view->LabelMonth->text(), QStringLiteral("Июль 2000"));  // the birth's month
        QVERIFY(view->ButtonPrevious->isEnabled());
        QTest::mouseClick(view->ButtonPrevious, Qt::LeftButton);
        QCOMPARE(view->LabelMonth->text(), QStringLiteral("Июнь 2000"));
        QVERIFY(!view->ButtonPrevious->isEnabled());
        // Three steps from June pass July and August and end in September, the last month; Page Up
        // then goes back to August.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(view->ButtonNext, Qt::LeftButton);
        QCOMPARE(view->LabelMonth->text(), QStringLiteral("Сентябрь 2000"));
        QVERIFY(!view->ButtonNext->isEnabled());
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->LabelMonth->text(), QStringLiteral("Август 2000"));

        // 1 August 2000 is a Tuesday: second column, first week.
        const QRect first = view->Grid->CellOfDay(1);
        // Day 8 is a week after day 1, so it must share its left edge and lie below it.
        const QRect eighth = view->Grid->CellOfDay(8);
        QVERIFY(view->Grid->rect().contains(first));
        QCOMPARE(eighth.left(), first.left());
        // QRect::bottom() is the last row inside the cell, so this lets the two cells share one
        // row of pixels but no more.
        QVERIFY(eighth.top() > first.bottom() - 1);
        QVERIFY(view->Grid->CellOfDay(2).left() > first.left());
        // Day 0 is in no month and gets an empty rectangle.
        QVERIFY(view->Grid->CellOfDay(0).isNull());
        // Grabbing makes the grid paint itself, so the drawing code runs here too.
        QVERIFY(!view->Grid->grab().isNull());
        view->ButtonClose->click();
        QVERIFY(!view->isVisible());
    }

    // With the run's events: the day's detail under the grid follows the
    // chosen day, by the arrow keys as by a click; each day its own events.
    void monthViewShowsTheDaysEvents() {
        TMonthView* plain = MonthViewOf(MakeRunResult(result, {}));
        QVERIFY(plain && !plain->DayScroll->isVisible());
        // Taken now, because the window keeps one month view and the next result goes into this
        // same object.
        const int plainHeight = plain->Grid->minimumSizeHint().height();
        // In zone +02:00 local midnight on 1 July is 22:00 UTC on 30 June, so the first row
        // belongs to 1 July although its UTC date is a day earlier.
        const QByteArray events =
            "format\tmirzel-events\t1\r\nzone\t+02:00\r\nrule\tASCENDANT\r\n"
            "void\tTRADITIONAL\r\n"
            "no_moonrise\t01.07.2000\t00:00:00\t2000-06-30T22:00:00Z\r\n"
            "lunar_day\t01.07.2000\t21:21:48\t2000-07-01T19:21:48Z\tday=1\tilluminated=0.000\t"
            "age_days=0.001\r\n"
            "sunrise\t02.07.2000\t04:51:00\t2000-07-02T02:51:00Z\r\n"
            "sunset\t02.07.2000\t21:10:00\t2000-07-02T19:10:00Z\r\n";
        TMonthView* view = MonthViewOf(MakeRunResult(result, {}, events));
        QVERIFY(view);
        QVERIFY(view->DayScroll->isVisible() && view->LabelEventsLegend->isVisible());
        QVERIFY(!view->LabelDay->accessibleName().isEmpty());
        QCOMPARE(view->LabelMonth->text(), QStringLiteral("Июль 2000"));
        // CurrentDay counts from 0: 0 is 1 July, 1 is 2 July and 30 is 31 July.
        QCOMPARE(view->Grid->CurrentDay(), 0);  // the birthday, 1 July
        QVERIFY(view->LabelDay->text().contains(QStringLiteral("Луна не восходит")));
        // The share illuminated=0.000 from the events is shown as a percentage with one decimal.
        QVERIFY(view->LabelDay->text().contains(QStringLiteral("освещено 0.0%")));
        // The arrow keys are handled by the grid, so it needs the focus before they are sent.
        view->Grid->setFocus();
        QVERIFY(view->Grid->hasFocus());
        QTest::keyClick(view->Grid, Qt::Key_Right);
        QCOMPARE(view->Grid->CurrentDay(), 1);
        QVERIFY(view->LabelDay->text().startsWith(QStringLiteral("02.07.2000\n")));
        QVERIFY(view->LabelDay->text().contains(QStringLiteral("04:51 Восход Солнца")));
        QTest::keyClick(view->Grid, Qt::Key_End);
        QCOMPARE(view->Grid->CurrentDay(), 30);
        QVERIFY(view->LabelDay->text().contains(QStringLiteral("Начало")));
        // CellOfDay takes the day of the month, counted from 1, so a click on day 2 makes
        // CurrentDay 1.
        QTest::mouseClick(view->Grid, Qt::LeftButton, {}, view->Grid->CellOfDay(2).center());
        QCOMPARE(view->Grid->CurrentDay(), 1);
        // More room for the marks than the table alone needs.
        QVERIFY(view->Grid->minimumSizeHint().height() > plainHeight);
    }

    // October 1582 (the calculator's table for 20.09.1582 14:30, zone 3,
    // Moscow, 3 months): 4 October on Thursday, 15 October on Friday in the
    // same week, the skipped days without a cell.
    void monthViewOfOctober1582() {
        // An octal escape takes at most three digits, so \370 stops before the 45 and 37 that
        // follow; a hexadecimal escape would swallow them.
        const std::optional<ResultTable> table = ReadResultTable(
            "          Oct\r\n             55\37045'/37\37037', Time_zone = 3\r\n"
            "    Date            Time         Moon day        Moon\r\n"
            "   4.10.1582 Th   12:00:00          1             0Ar00\r\n"
            "  15.10.1582 Fr   12:00:00          2             0Ar00\r\n");
        QVERIFY(table);
        TMonthView view;
        // No day is given as today, so nothing here depends on the clock.
        view.SetTable(*table, std::nullopt);
        view.resize(view.sizeHint());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.LabelMonth->text(), QStringLiteral("Октябрь 1582"));
        const QRect fourth = view.Grid->CellOfDay(4);
        const QRect fifteenth = view.Grid->CellOfDay(15);
        QCOMPARE(fifteenth.top(), fourth.top());
        // QRect::right() is the last column inside the cell, so a direct neighbour starts at
        // right() + 1 and the difference is 0; one pixel of rounding is allowed.
        QVERIFY(qAbs(fifteenth.left() - fourth.right() - 1) <= 1);  // the next column
        // The ten days from 5 to 14 October were left out in the change of calendar, so Thursday
        // the 4th is followed by Friday the 15th.
        for (int day = 5; day <= 14; ++day)
            QVERIFY(view.Grid->CellOfDay(day).isNull());
    }

    // The grid takes its colours from the palette: a dark one paints dark
    // cells, today in the highlight colour, the birth framed in it.
    void monthGridPaintsInThePalettesColours() {
        TMonthView view;
        // Set on the view before it is shown; the grid, as its child, takes over these colours.
        QPalette dark = view.palette();
        dark.setColor(QPalette::Base, QColor(20, 20, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(40, 90, 200));
        dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
        view.setPalette(dark);
        const std::optional<ResultTable> table = ReadResultTable(result);
        QVERIFY(table);
        // Today is fixed at 20 July 2000, in the same month as the birth on the 1st, so one
        // picture shows both marks whatever the real date.
        view.SetTable(*table, CivilDayNumber(20, 7, 2000));
        view.resize(view.sizeHint());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.LabelMonth->text(), QStringLiteral("Июль 2000"));
        const QImage image = view.Grid->grab().toImage();
        // On a scaled screen the picture has more pixels than the widget has units: with a ratio
        // of 2, point (10, 20) is pixel (20, 40).
        const qreal ratio = image.devicePixelRatio();
        auto colourNear = [&](const QRect& cell) {  // low in the cell, clear of its texts
            return image.pixelColor(
                (QPointF(cell.left() + cell.width() / 2, cell.bottom() - 6) * ratio).toPoint());
        };
        // The 10th is neither today nor the birth, so it shows the plain cell colour, against the
        // filled cell of the 20th.
        QCOMPARE(colourNear(view.Grid->CellOfDay(10)), dark.color(QPalette::Base));
        QCOMPARE(colourNear(view.Grid->CellOfDay(20)), dark.color(QPalette::Highlight));
        const QRect birth = view.Grid->CellOfDay(1);
        // Measured 2.5 units above the lower edge, where the frame runs, and not 6 units up as for
        // the fill, which would miss it.
        QCOMPARE(image.pixelColor(
                     (QPointF(birth.left() + birth.width() / 2, birth.bottom() - 2.5) * ratio)
                         .toPoint()),
                 dark.color(QPalette::Highlight));
    }
};

}  // namespace vestrel

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
VESTREL_TEST_MAIN(vestrel::ResultExportsTest)
#include "result_exports_test.moc"
