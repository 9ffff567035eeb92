// The interface language as the program starts under a locale: CTest runs
// this program under an English, a Russian and the C locale, and
// VESTREL_EXPECTED_LANGUAGE says which texts the windows must then show.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "Unit2.h"
#include "Unit3.h"
#include "model/run/calculation.h"
#include "model/run/calculator_refusal.h"
#include "model/run/field_letters.h"
#include "model/table/month_calendar.h"
#include "model/table/result_table.h"
#include "model/table/table_export.h"
#include "model/table/table_pages.h"
#include "model/text/text_codec.h"
#include "month_view.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// Anything but "en", an unset variable included, counts as Russian, in line with the program's own
// fallback.
bool English() {
    return qEnvironmentVariable("VESTREL_EXPECTED_LANGUAGE") == QLatin1String("en");
}

// A text as the user reads it: the mnemonic's marker is not shown.
QString Shown(QString text) {
    // The marker goes and the letter after it stays: "&Date" becomes "Date". A doubled marker is
    // taken as one match, so "&&" becomes a single "&", just as Qt draws it.
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// One letter from U+0400 to U+04FF is enough. The expression is static, so it is built once for
// the many texts that pass through here.
bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Every text of a window the user reads or hears, but what the fields hold.
QStringList WindowTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren gives the descendants without the window itself, whose tool tip and actions
    // count as well.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // The object's name goes in front of each text, so that a failure message tells which
        // control to look at.
        const QString where = w->objectName() + QStringLiteral(": ");
        for (const QString& text : {w->toolTip(), w->accessibleName(), w->accessibleDescription()})
            if (!text.isEmpty())
                texts.append(where + text);
        // The casts are tried one after another and not as alternatives: a widget adds an entry
        // for its text besides those for its tool tip and accessible texts.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append(where + label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append(where + button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.append(where + box->title());
        for (QAction* action : w->actions())
            texts.append(where + action->text());
    }
    return texts;
}

}  // namespace

// One set of windows is made at the start and shared, so what a case types or shows stays for the
// cases after it; that is why the city list and the main window are hidden again after use. No
// case chooses the language: it comes from the locale the program was started under.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::InstallQuietLog();
        windows_ = CreateWindows();
    }

    // The rows fix the rule: the first language in the list that is Russian or English decides,
    // and others are passed over. So German before English gives English, while German alone, the
    // C locale and an empty list all fall back to Russian.
    void languageFollowsTheUsersOrder_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("en-US") << QStringList{QStringLiteral("en-US")} << true;
        QTest::newRow("en-GB, de")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << true;
        QTest::newRow("ru-RU") << QStringList{QStringLiteral("ru-RU")} << false;
        QTest::newRow("ru before en")
            << QStringList{QStringLiteral("ru-RU"), QStringLiteral("en-US")} << false;
        QTest::newRow("de before en")
            << QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US")} << true;
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << false;
        QTest::newRow("de only") << QStringList{QStringLiteral("de-DE")} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void languageFollowsTheUsersOrder() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        // Compared as a yes or no, to match the bool column of the data.
        QCOMPARE(ChooseInterfaceLanguage(uiLanguages) == InterfaceLanguage::English, english);
    }

    // What the user reads first, in each window, in the language of the locale.
    void windowsShowTheLocalesTexts() {
        TForm1& form = *windows_.form1;
        TMonthView view;
        const auto table = ReadResultTable(MonthsTable());
        // The table is optional and is dereferenced next, so a fixture that could not be read has
        // to stop the test here.
        QVERIFY(table);
        view.SetTable(*table, std::nullopt);
        view.ShowMonth(0);
        const bool en = English();
        // Each row holds a name for the failure message, the text shown, and the Russian and
        // English texts expected. The filter's pattern stands twice because the label has
        // "(*.lun)" of its own and nameFilters adds the pattern in brackets once more. Qt's
        // "Cancel" is its own source text, so under English that row shows that no Russian
        // catalogue of Qt's is active.
        const QList<std::tuple<const char*, QString, QString, QString>> rows = {
            {"main label", Shown(form.Label2->text()), QStringLiteral("Дата (дд мм гггг):"),
             QStringLiteral("Date dd mm yyyy:")},
            {"calculate", Shown(form.ButtonCalc->text()), QStringLiteral("Вычислить"),
             QStringLiteral("Calculate")},
            {"place box", form.GroupBox1->title(), QStringLiteral("Географическое место"),
             QStringLiteral("Place")},
            {"open hint", form.SpeedButtonOpen->toolTip(),
             QStringLiteral("Открыть проект с диска (Ctrl+O)"),
             QStringLiteral("Open a project from disk (Ctrl+O)")},
            {"open filter", form.OpenDialog1.nameFilters().first(),
             QStringLiteral("Проект Vestrel (*.lun) (*.lun)"),
             QStringLiteral("Vestrel project (*.lun) (*.lun)")},
            {"result title", windows_.form2->windowTitle(),
             QStringLiteral("Результат расчёта лунных дней"),
             QStringLiteral("Lunar days calculated")},
            {"about button", windows_.aboutBox->ButtonOK->text(), QStringLiteral("Ол райт!"),
             QStringLiteral("All right!")},
            {"month", view.LabelMonth->text(), QStringLiteral("Июнь 2000"),
             QStringLiteral("June 2000")},
            {"week day", WeekDayTitle(0), QStringLiteral("Пн"), QStringLiteral("Mo")},
            {"Qt's own", QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QStringLiteral("Отмена"), QStringLiteral("Cancel")},
        };
        // Only the column of the expected language is compared. The first row that differs ends
        // the test, with its name and the text found in the message.
        for (const auto& [what, shown, russian, english] : rows)
            QVERIFY2(shown == (en ? english : russian),
                     qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + shown));
    }

    // The city search names places, regions and countries in the
    // interface's language, and a refused character in it.
    void citySearchSpeaksTheLocalesLanguage() {
        TForm1& form = *windows_.form1;
        form.EditCity->clear();
        form.EditCity->setFocus();
        // Typed key by key, since a line edit's completer answers to the user's typing and not to
        // a text set by the program.
        test::TypeText(form.EditCity, QStringLiteral("Novosib"));
        QAbstractItemView* list = form.EditCity->completer()->popup();
        // The list may open on a later turn of the event loop, so this waits for it.
        QTRY_VERIFY(list->isVisible());
        const QString entry = list->model()->index(0, 0).data().toString();
        // The same Latin letters find the city in both languages. The Russian entry puts the
        // Russian name first with the Latin one in brackets, and has a region; the English entry
        // has only the name and the country. The coordinates follow the language too, down to the
        // letters for north and east.
        QCOMPARE(entry, English() ? QStringLiteral("Novosibirsk — Russian Federation, 55°02′ N, "
                                                   "82°56′ E")
                                  : QStringLiteral("Новосибирск (Novosibirsk) — Новосибирская "
                                                   "область, Россия, 55°02′ с. ш., 82°56′ в. д."));
        // The list is a popup, and left open it would take the keys meant for the window in later
        // cases.
        list->hide();
        // A letter outside the Russian and the basic Latin alphabet. The message has to open with
        // the label of the city field, then name the letter in the quotation marks of the
        // language.
        const UnwritableChar found{ProjectField::City, QStringLiteral("ø")};
        QVERIFY2(UnwritableCharText(found).startsWith(Shown(form.Label5->text()) +
                                                      (English() ? QStringLiteral(" the letter “ø”")
                                                                 : QStringLiteral(" буква «ø»"))),
                 qPrintable(UnwritableCharText(found)));
    }

    // The refusals name a field by what its label reads, in either language.
    void refusalsNameTheFieldsByTheirLabels() {
        TForm1& form = *windows_.form1;
        // Pairs each field with the text the window really shows, so that a label reworded in the
        // form alone, or in the refusals alone, fails here. A check box has no colon after its
        // text, so one is added to bring it in line with the labels.
        const QList<std::pair<ProjectField, QString>> labels = {
            {ProjectField::Nick, form.Label1->text()},
            {ProjectField::Date, form.Label2->text()},
            {ProjectField::Time, form.Label3->text()},
            {ProjectField::Timezone, form.Label4->text()},
            {ProjectField::City, form.Label5->text()},
            {ProjectField::Shirota, form.Label6->text()},
            {ProjectField::Dolgota, form.Label7->text()},
            {ProjectField::Months, form.Label8->text()},
            {ProjectField::Progressii, form.CheckBoxProgressii->text() + u':'}};
        // ProjectFieldLabel gives the name without its colon and without a mnemonic marker; the
        // colon is added and the marker taken off the label before they are compared.
        for (const auto& [field, label] : labels)
            QCOMPARE(ProjectFieldLabel(field) + u':', Shown(label));
        Project project;
        // Day 32 and month 13 are both out of range, which fits the calculator's message about a
        // bad date below.
        project.date = QStringLiteral("32 13 1975");
        const auto refusal = ExplainCalculatorMessage(
            QStringLiteral("Error in file temp.in: bad DATE defined in line 2"), project);
        // An empty result would mean that the calculator's message was not recognised, and there
        // would be no text to read.
        QVERIFY(refusal);
        QVERIFY2(refusal->text.startsWith(Shown(form.Label2->text()) +
                                          (English() ? QStringLiteral(" wrong date")
                                                     : QStringLiteral(" неверная дата"))),
                 qPrintable(refusal->text));
    }

    // Under English no Russian text is left in any window.
    void englishLeavesNoRussianText() {
        if (!English())
            QSKIP("the Russian source is what the other locales show");
        TMonthView view;
        const auto table = ReadResultTable(MonthsTable());
        QVERIFY(table);
        view.SetTable(*table, std::nullopt);
        // Texts are gathered over all the windows before the check, so one failure lists
        // everything left in Russian.
        QStringList russian;
        // The casts bring the four pointers to one type, which the list in a range loop needs. The
        // windows need not be shown for their texts to be read.
        for (QWidget* window :
             {static_cast<QWidget*>(windows_.form1.get()), static_cast<QWidget*>(windows_.form2),
              static_cast<QWidget*>(windows_.aboutBox), static_cast<QWidget*>(&view)})
            for (const QString& text : WindowTexts(window))
                if (HasCyrillic(text))
                    russian.append(text);
        // These are plain objects and not widgets, so the search through the windows' children
        // does not reach them; their titles and filters are read directly.
        for (const FileDialog* dialog :
             {&windows_.form1->OpenDialog1, &windows_.form1->SaveDialog1,
              &windows_.form2->SaveFileDialog, &windows_.form2->Exports.CsvFileDialog})
            for (const QString& text : QStringList{dialog->title()} + dialog->nameFilters())
                if (HasCyrillic(text))
                    russian.append(text);
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));
    }

    // The window keeps its size and places; each label ends before its
    // field and no two controls cover each other.
    void textsFitTheirPlaces() {
        TForm1& form = *windows_.form1;
        // Size and position are compared as exact numbers: a longer text must fit the place it
        // has, not push the layout about.
        QCOMPARE(form.size(), QSize(590, 404));
        QCOMPARE(form.EditDate->geometry(), QRect(112, 120, 97, 21));
        QStringList crowded;
        // Geometry is relative to the parent, so only controls of the same parent can be compared.
        // The group box is therefore gone through as a parent of its own.
        for (QWidget* parent : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.GroupBox1),
                                static_cast<QWidget*>(windows_.form2)}) {
            const QList<QWidget*> children =
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            // Ordering the two pointers takes each pair once and leaves out a control paired with
            // itself. isHidden is asked instead of isVisible because the window may not be on
            // screen, and then isVisible would be false for every child. A pair without any text,
            // such as two entry fields, is passed over.
            for (QWidget* a : children)
                for (QWidget* b : children)
                    if (a < b && (HoldsText(a) || HoldsText(b)) && !a->isHidden() &&
                        !b->isHidden() && NeededRect(a).intersects(NeededRect(b)))
                        crowded.append(a->objectName() + QStringLiteral(" / ") + b->objectName());
            // The text as drawn, without its marker, has to leave four pixels of the button's
            // width: on a button 75 wide, a text of 71 still passes and one of 72 is reported.
            for (QAbstractButton* button :
                 parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                if (!button->text().isEmpty() && button->fontMetrics().horizontalAdvance(
                                                     Shown(button->text())) > button->width() - 4)
                    crowded.append(button->objectName() + QStringLiteral(" too narrow"));
        }
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(u'\n')));
    }

    // The exports' own words (the calendar's titles and descriptions, the
    // CSV's header, the printed page's footer) follow the interface; the
    // table's texts in them stay the calculator's. The printed document's
    // name is a file name on every system.
    void exportsSpeakTheInterfacesLanguage() {
        const std::optional<ResultTable> table = ReadResultTable(MonthsTable());
        QVERIFY(table);
        const QString ics = QString::fromUtf8(*ExportIcs(*table, QDateTime::currentDateTimeUtc()));
        const QString csv = QString::fromUtf8(ExportCsv(*table));
        const std::vector<TablePage> pages = PaginateTable(DecodeResultText(MonthsTable()), 20);
        // With a single page the footer would not show that the total is counted, so the fixture
        // has to fill at least two.
        QVERIFY(pages.size() > 1);
        const QString footer = pages[0].footer;
        QString words;  // all but the person's and the place's own texts
        // Keeps only the lines whose words are the program's own. The section from 1 on is all
        // that follows the first colon, later colons included: "SUMMARY:a:b" gives "a:b".
        for (const QString& line : ics.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String("SUMMARY:")) ||
                line.startsWith(QLatin1String("DESCRIPTION:")) ||
                line.startsWith(QLatin1String("X-WR-CALNAME:")))
                words += line.section(u':', 1) + u'\n';
        // Sections 0 to 0 are the first line alone, the CSV's header; the rows below it hold the
        // calculator's texts.
        words += csv.section(QStringLiteral("\r\n"), 0, 0);
        // The person's name comes from the table and may be Cyrillic in either language, so it
        // must not count as a Russian text left behind.
        words.remove(DecodeCp1251(table->name).trimmed());
        if (English()) {
            QVERIFY2(!HasCyrillic(words) && !HasCyrillic(footer), qPrintable(words + footer));
            // The calendar format escapes a comma inside a text with a backslash, so the file
            // holds "1\, Moon" and the search has to include it.
            QVERIFY2(ics.contains(QStringLiteral("SUMMARY:Lunar day 1\\, Moon in ")),
                     qPrintable(ics));
            QCOMPARE(footer, QStringLiteral("Page 1 of %1").arg(pages.size()));
        } else {
            QVERIFY2(ics.contains(QStringLiteral("SUMMARY:Лунный день 1\\, Луна в")),
                     qPrintable(ics));
            QCOMPARE(footer, QStringLiteral("Страница 1 из %1").arg(pages.size()));
        }
        // One name in Cyrillic and one with characters that Windows forbids in file names; the
        // result may contain none of those.
        for (const QString& name : {QStringLiteral("Пример"), QStringLiteral("a/b:c*?")}) {
            const QString document = PrintDocumentName(name);
            QVERIFY2(!document.contains(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]"))),
                     qPrintable(document));
        }
        // Each forbidden character becomes an underscore: "a/b:c" gives "a_b_c". Only the end is
        // compared, which leaves room for words in front of the name.
        QVERIFY(PrintDocumentName(QStringLiteral("a/b:c")).endsWith(QStringLiteral("a_b_c")));
    }

    // Under English the labels carry mnemonics: Alt and the letter reach the field.
    void mnemonicsReachTheFields() {
        if (!English())
            QSKIP("a mnemonic would underline a letter of the Russian texts");
        TForm1& form = *windows_.form1;
        form.show();
        // Mnemonics work only in the active window, so it is made active and waited for before the
        // first key.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // In Qt, a label's mnemonic hands the focus to the field set as its buddy, while a check
        // box takes it itself. No two rows in a row name the same field, so the focus has to move
        // with each key.
        const QList<std::pair<Qt::Key, QWidget*>> keys = {
            {Qt::Key_D, form.EditDate},        {Qt::Key_T, form.EditTime},
            {Qt::Key_Z, form.EditTimezone},    {Qt::Key_L, form.EditShirota},
            {Qt::Key_C, form.EditCity},        {Qt::Key_O, form.EditDolgota},
            {Qt::Key_M, form.EditMonths},      {Qt::Key_P, form.CheckBoxProgressii},
            {Qt::Key_V, form.CheckBoxSkyRule}, {Qt::Key_N, form.EditNick}};
        for (const auto& [key, field] : keys) {
            QTest::keyClick(&form, key, Qt::AltModifier);
            QVERIFY2(field->hasFocus(), qPrintable(field->objectName()));
        }
        form.hide();
    }

private:
    // A file that cannot be opened gives empty bytes and no failure here; the callers check what
    // they read from them. FIXTURES_DIR is a string literal set by the build and joins the rest of
    // the path at compile time.
    static QByteArray MonthsTable() {
        QFile file(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The controls that carry a caption; check boxes and tool buttons count as buttons. Entry
    // fields do not, so two of them side by side are not compared with each other.
    static bool HoldsText(QWidget* w) {
        return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
               qobject_cast<QGroupBox*>(w);
    }

    // A label's text reaches as far as its text does, whatever its box, and
    // keeps a gap of two pixels to what follows.
    static QRect NeededRect(QWidget* w) {
        // The width comes from the text and not from the label's box. A label at x 10 whose text
        // needs 60 pixels takes up 10 to 71, so a field starting at 71 is reported as crowded and
        // one at 72 is not. A wrapped label keeps its own box, as its text breaks to fit it.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            return QRect(w->pos(), label->sizeHint() + QSize(2, 0));
        return w->geometry();
    }

    // Filled by initTestCase; form1 owns the other two, so their plain pointers hold only as long
    // as it lives.
    VestrelWindows windows_;
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::InterfaceLanguageTest)
#include "interface_language_test.moc"
