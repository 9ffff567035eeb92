/*
 * Turns the calculator's complaint about a line of the parameter file into Russian words that name
 * the field, show its value and say what is expected. One table holds the words of every parameter
 * line, and a compile-time check ties it to the calculator's own table of lines.
 * ExplainCalculatorMessage recognises the line by the end of the message, fetches the value from
 * the project and joins the sentence; the label and expectation functions serve the same words for
 * a single field.
 */
#include "model/run/calculator_refusal.h"

#include <string_view>

#include <QCoreApplication>

#include "textfields/parameter_lines.h"

namespace vestrel {

namespace {

using mirzel::ParameterLine;

// The Russian words of each parameter line, in the table's order: the field
// that fills it and the words for an empty or a wrong value.
struct LineWords {
    ParameterLine line;
    // Empty for lines that no field of the window fills, such as the result file or the rule. The
    // refusal then has a text but no field to point to.
    std::optional<ProjectField> field;
    // The table holds plain source strings, marked for the translation tools, which lets it be
    // built at compile time. The translation is looked up when a text is asked for, so it follows
    // the language set at that moment.
    const char* label;
    // Taken when the project's value is empty, in place of the words for a wrong value, which
    // would otherwise quote nothing.
    const char* missing;
    const char* wrong;  // %1 is the value
    // Empty where there is nothing to expect, as for the city. In the time zone's text %2 stands
    // for the limit in hours and is filled in by Expected.
    const char* expected;
};

// The examples' numbers are joined by no-break spaces (written as they are:
// lupdate misreads a \u escape followed by digits): a box that wraps the
// hint never splits an example.
constexpr LineWords Words[] = {
    {ParameterLine::Name, ProjectField::Nick,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Ваш псевдоним"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "псевдоним не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный псевдоним «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Впишите любое имя или псевдоним.")},
    {ParameterLine::Date, ProjectField::Date,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Дата (дд мм гггг)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "дата не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная дата «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются день, месяц и год, например 12 03 1975.")},
    {ParameterLine::Time, ProjectField::Time,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Время (чч мм сс)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "время не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное время «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются часы от 0 до 23, минуты и секунды, например 14 30 00; "
                       "при заданной дате время нужно.")},
    {ParameterLine::TimeZone, ProjectField::Timezone,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Часовой пояс"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "часовой пояс не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный часовой пояс «%1»"),
     // %2: the range's whole hours.
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются целые часы от -%2 до %2 или часы с минутами от -%2:00 до "
                       "+%2:00, например 3, -5, 5:30 или -3:30; к западу от Гринвича — со знаком "
                       "минус.")},
    {ParameterLine::City, ProjectField::City,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Город"), "", "", ""},
    {ParameterLine::Latitude, ProjectField::Shirota,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Широта (гр мин сек)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "широта не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная широта «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются градусы от -90 до 90, минуты и секунды, например 55 45 00; "
                       "южная широта — со знаком минус.")},
    {ParameterLine::Longitude, ProjectField::Dolgota,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Долгота (гр мин сек)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "долгота не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная долгота «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются градусы от -180 до 180, минуты и секунды, например 37 37 00; "
                       "западная долгота — со знаком минус.")},
    {ParameterLine::MonthCount, ProjectField::Months,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Число месяцев, на которые производить расчёт"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "число месяцев не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное число месяцев «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Ожидается целое число от 1 до 120.")},
    {ParameterLine::Progressions, ProjectField::Progressii,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Также вычислить прогрессии"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "признак прогрессий не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный признак прогрессий"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается «p» (вычислить) или «a» (не вычислять).")},
    {ParameterLine::ResultFile, std::nullopt,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Файл результата"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "имя файла не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное имя файла «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается имя файла в строке 10 файла параметров.")},
    {ParameterLine::Rule, std::nullopt,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Правило лунных дней"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "правило не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное правило «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается RULE=SKY (видимый восход Луны) или RULE=ASCENDANT (по "
                       "Асценденту) в строке 11 файла параметров.")},
    {ParameterLine::Events, std::nullopt,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Файл событий"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "имя файла событий не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное имя файла событий «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается EVENTS= и имя файла в строке 12 файла параметров.")},
    {ParameterLine::Void, std::nullopt,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Правило Луны без курса"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "правило Луны без курса не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное правило Луны без курса «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается VOID=TRADITIONAL (от Солнца до Сатурна) или VOID=MODERN (и "
                       "высшие планеты) в строке 13 файла параметров.")},
};

// Runs in the compiler only. The sizes are compared first, so the loop cannot read past the
// shorter table; then the entries must agree one by one. A line added to, or moved in, one table
// alone stops the build.
constexpr bool WordsInTableOrder() {
    if (std::size(Words) != mirzel::ParameterLineRows.size())
        return false;
    for (std::size_t i = 0; i < std::size(Words); ++i) {
        if (Words[i].line != mirzel::ParameterLineRows[i].id)
            return false;
    }
    return true;
}
static_assert(WordsInTableOrder(), "one entry of words for each parameter line, in its order");

// A value shown in the sentence stays short enough for a message box.
constexpr qsizetype MaxShownValue = 40;

QString FieldValue(const LineWords& words, const Project& project) {
    // Most lines are plain text fields and are answered here; a null pointer means the line has no
    // text of its own and is composed below.
    if (const QString* text = ProjectText(project, words.line))
        return *text;
    // The checkbox goes into the file as a letter, so the same letters are given here: "p" with
    // progressions, "a" without.
    if (words.line == ParameterLine::Progressions)
        return project.progressii ? QStringLiteral("p") : QStringLiteral("a");
    // The value is shown as it stands in the parameter file, prefix included, for example
    // RULE=SKY. The names are views without a promised final zero, so their lengths are passed
    // along.
    if (words.line == ParameterLine::Rule && project.rule == DayRule::Sky)
        return QString::fromLatin1(mirzel::RuleLinePrefix.data(),
                                   qsizetype(mirzel::RuleLinePrefix.size())) +
               QString::fromLatin1(mirzel::SkyRuleName.data(),
                                   qsizetype(mirzel::SkyRuleName.size()));
    if (words.line == ParameterLine::Void && project.voidRule == mirzel::events::VoidRule::Modern)
        return QString::fromLatin1(mirzel::VoidLinePrefix.data(),
                                   qsizetype(mirzel::VoidLinePrefix.size())) +
               QString::fromLatin1(mirzel::ModernVoidName.data(),
                                   qsizetype(mirzel::ModernVoidName.size()));
    // An empty value makes ExplainCalculatorMessage choose the words for a missing one.
    return {};
}

// The context must be the same string as in the table's QT_TRANSLATE_NOOP marks, or no translation
// is found. Without a translation Qt returns the source text, so the Russian words are shown.
QString Translated(const char* text) {
    return QCoreApplication::translate("vestrel::CalculatorRefusal", text);
}

// A value of 40 characters is shown whole; one of 41 loses its last character and gets "…" in its
// place, so the mark shows that something was cut.
QString Shown(const QString& value) {
    if (value.size() <= MaxShownValue)
        return value;
    return value.left(MaxShownValue) + u'…';
}

QString Expected(const LineWords& words) {
    QString expected = Translated(words.expected);
    // arg replaces the lowest numbered marker, which is %2 here as the text has no %1, and it does
    // so at every place where it stands. The limit is kept in minutes, and the division gives
    // whole hours.
    if (words.line == ParameterLine::TimeZone)
        expected = expected.arg(mirzel::ZoneMinutesLimit / 60);
    return expected;
}

}  // namespace

QString ProjectFieldLabel(ProjectField field) {
    for (const LineWords& words : Words) {
        // An entry without a field never equals a given field, so the lines that no field fills
        // are passed over.
        if (words.field == field)
            return Translated(words.label);
    }
    return {};
}

QString ProjectFieldExpectation(ProjectField field) {
    for (const LineWords& words : Words) {
        // Looks at the first character of the source text: for the city that is the final zero,
        // and an empty string is returned without asking for a translation.
        if (words.field == field)
            return *words.expected ? Expected(words) : QString();
    }
    return {};
}

std::optional<CalculatorRefusal> ExplainCalculatorMessage(const QString& message,
                                                          const Project& project) {
    // The parameter file's name may hold anything, ": " included; the line's
    // part is matched at the end.
    static const QString start = QStringLiteral("Error in file ");
    if (!message.startsWith(start))
        return std::nullopt;
    for (const LineWords& words : Words) {
        // The end of the message that marks this line comes from the calculator's own table, so
        // the wording is not repeated here. The size check in the condition keeps the start and
        // the end from overlapping: without it, a short message could have the same characters
        // counted for both. Entries with an empty suffix are skipped, since every message ends
        // with an empty string.
        const std::string_view suffix = mirzel::RowOf(words.line).suffix;
        if (suffix.empty() ||
            !message.endsWith(QLatin1String(suffix.data(), qsizetype(suffix.size()))) ||
            message.size() < start.size() + qsizetype(suffix.size()))
            continue;
        const QString value = FieldValue(words, project);
        // For the test's date "32 13 1975" this picks the wrong-value words and gives «32 13 1975»
        // inside them; an empty date would give the words for a missing one.
        QString wrong = Translated(value.isEmpty() ? words.missing : words.wrong);
        // The missing-value words and those for progressions have no place for a value, and arg
        // would print a warning if it found no marker.
        if (wrong.contains(QLatin1String("%1")))
            wrong = wrong.arg(Shown(value));
        CalculatorRefusal refusal;
        refusal.field = words.field;
        // The parts are joined with + after their markers are filled, so a "%1" typed by the user
        // or present in the message stays as it is. The calculator's own line closes the text
        // after an empty line, unchanged, for anyone who needs the exact words.
        refusal.text = Translated(words.label) + QStringLiteral(": ") + wrong +
                       QStringLiteral(".\n") + Expected(words) + QStringLiteral("\n\n") + message;
        return refusal;
    }
    // The message starts as expected but ends like no known line, so there is no field to explain
    // and the caller gets nothing.
    return std::nullopt;
}

}  // namespace vestrel
