#include "model/run/calculator_refusal.h"

#include <string_view>

#include "textfields/parameter_lines.h"

namespace vestrel {

namespace {

using mirzel::ParameterLine;

// The Russian words of each parameter line, in the table's order: the field
// that fills it and the words for an empty or a wrong value.
struct LineWords {
    ParameterLine line;
    std::optional<ProjectField> field;
    const char* label;
    const char* missing;
    const char* wrong;  // %1 is the value
    const char* expected;
};

// The examples' numbers are joined by no-break spaces: a box that wraps the
// hint never splits an example.
constexpr LineWords Words[] = {
    {ParameterLine::Name, ProjectField::Nick, "Ваш псевдоним", "псевдоним не задан",
     "неверный псевдоним «%1»", "Впишите любое имя или псевдоним."},
    {ParameterLine::Date, ProjectField::Date, "Дата (дд мм гггг)", "дата не задана",
     "неверная дата «%1»", "Ожидаются день, месяц и год, например 12\u00A003\u00A01975."},
    {ParameterLine::Time, ProjectField::Time, "Время (чч мм сс)", "время не задано",
     "неверное время «%1»",
     "Ожидаются часы от 0 до 23, минуты и секунды, например 14\u00A030\u00A000; "
     "при заданной дате время нужно."},
    // %2 is the range's whole hours.
    {ParameterLine::TimeZone, ProjectField::Timezone, "Часовой пояс", "часовой пояс не задан",
     "неверный часовой пояс «%1»",
     "Ожидаются целые часы от -%2 до %2 или часы с минутами от -%2:00 до +%2:00, например 3, "
     "-5, 5:30 или -3:30; к западу от Гринвича — со знаком минус."},
    {ParameterLine::City, ProjectField::City, "Город", "", "", ""},
    {ParameterLine::Latitude, ProjectField::Shirota, "Широта (гр мин сек)", "широта не задана",
     "неверная широта «%1»",
     "Ожидаются градусы от -90 до 90, минуты и секунды, например 55\u00A045\u00A000; "
     "южная широта — со знаком минус."},
    {ParameterLine::Longitude, ProjectField::Dolgota, "Долгота (гр мин сек)", "долгота не задана",
     "неверная долгота «%1»",
     "Ожидаются градусы от -180 до 180, минуты и секунды, например 37\u00A037\u00A000; "
     "западная долгота — со знаком минус."},
    {ParameterLine::MonthCount, ProjectField::Months,
     "Число месяцев, на которые производить расчёт", "число месяцев не задано",
     "неверное число месяцев «%1»", "Ожидается целое число от 1 до 120."},
    {ParameterLine::Progressions, ProjectField::Progressii, "Также вычислить прогрессии",
     "признак прогрессий не задан", "неверный признак прогрессий",
     "Ожидается «p» (вычислить) или «a» (не вычислять)."},
    {ParameterLine::ResultFile, std::nullopt, "Файл результата", "имя файла не задано",
     "неверное имя файла «%1»", "Ожидается имя файла в строке 10 файла параметров."},
    {ParameterLine::Rule, std::nullopt, "Правило лунных дней", "правило не задано",
     "неверное правило «%1»",
     "Ожидается RULE=SKY (видимый восход Луны) или RULE=ASCENDANT (по Асценденту) в строке 11 "
     "файла параметров."},
};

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
    if (const QString* text = ProjectText(project, words.line))
        return *text;
    if (words.line == ParameterLine::Progressions)
        return project.progressii ? QStringLiteral("p") : QStringLiteral("a");
    if (words.line == ParameterLine::Rule && project.rule == DayRule::Sky)
        return QString::fromLatin1(mirzel::RuleLinePrefix.data(),
                                   qsizetype(mirzel::RuleLinePrefix.size())) +
               QString::fromLatin1(mirzel::SkyRuleName.data(),
                                   qsizetype(mirzel::SkyRuleName.size()));
    return {};
}

QString Shown(const QString& value) {
    if (value.size() <= MaxShownValue)
        return value;
    return value.left(MaxShownValue) + u'…';
}

QString Expected(const LineWords& words) {
    QString expected = QString::fromUtf8(words.expected);
    if (words.line == ParameterLine::TimeZone)
        expected = expected.arg(mirzel::ZoneMinutesLimit / 60);
    return expected;
}

}  // namespace

QString ProjectFieldLabel(ProjectField field) {
    for (const LineWords& words : Words) {
        if (words.field == field)
            return QString::fromUtf8(words.label);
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
        const std::string_view suffix = mirzel::RowOf(words.line).suffix;
        if (suffix.empty() ||
            !message.endsWith(QLatin1String(suffix.data(), qsizetype(suffix.size()))) ||
            message.size() < start.size() + qsizetype(suffix.size()))
            continue;
        const QString value = FieldValue(words, project);
        QString wrong = QString::fromUtf8(value.isEmpty() ? words.missing : words.wrong);
        if (wrong.contains(QLatin1String("%1")))
            wrong = wrong.arg(Shown(value));
        CalculatorRefusal refusal;
        refusal.field = words.field;
        refusal.text = QString::fromUtf8(words.label) + QStringLiteral(": ") + wrong +
                       QStringLiteral(".\n") + Expected(words) + QStringLiteral("\n\n") + message;
        return refusal;
    }
    return std::nullopt;
}

}  // namespace vestrel
