/*
 * Turns one line of the calculator's parameter check into a refusal text and the field to correct.
 * A table of fixed wordings drives it: the message is matched by pattern, its keyword and line
 * number select a row, and the value is then taken from the project, as the message carries none.
 * The same rows supply the field labels, so a refusal and a separate label lookup agree. Wordings
 * are stored as source text and translated at each use.
 */
#include "model/run/calculator_refusal.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vestrel {

namespace {

// One parameter line: the calculator's name for it, the field that fills it
// and the words for an empty or a wrong value.
struct LineWords {
    // The line's number in the parameter file; a row is chosen only when both this and the keyword
    // agree with the message.
    int line;
    const char* keyword;
    // Empty for a line that no field fills; its value then reads as empty too.
    std::optional<ProjectField> field;
    const char* label;
    const char* missing;
    const char* wrong;  // %1 is the value
    const char* expected;
};

constexpr LineWords Lines[] = {
    {1, "NAME", ProjectField::Nick,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Ваш псевдоним"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "псевдоним не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный псевдоним «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Впишите любое имя или псевдоним.")},
    {2, "DATE", ProjectField::Date,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Дата (дд мм гггг)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "дата не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная дата «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются день, месяц и год, например 12 03 1975.")},
    {3, "TIME", ProjectField::Time,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Время (чч мм сс)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "время не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное время «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются часы от 0 до 23, минуты и секунды, например 14 30 00; "
                       "при заданной дате время нужно.")},
    {4, "TIME_ZONE", ProjectField::Timezone,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Часовой пояс"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "часовой пояс не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный часовой пояс «%1»"),
     QT_TRANSLATE_NOOP(
         "vestrel::CalculatorRefusal",
         "Ожидается целое число часов от -12 до 12; к западу от Гринвича — со знаком минус.")},
    {6, "LATITUDE", ProjectField::Shirota,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Широта (гр мин сек)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "широта не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная широта «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются градусы от -90 до 90, минуты и секунды, например 55 45 00; "
                       "южная широта — со знаком минус.")},
    {7, "LONGITUDE", ProjectField::Dolgota,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Долгота (гр мин сек)"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "долгота не задана"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверная долгота «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидаются градусы от -180 до 180, минуты и секунды, например 37 37 00; "
                       "западная долгота — со знаком минус.")},
    {8, "NUMBER_OF_MONTH", ProjectField::Months,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Число месяцев, на которые производить расчёт"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "число месяцев не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное число месяцев «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Ожидается целое число от 1 до 120.")},
    {9, "PROGR_FLAG", ProjectField::Progressii,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Также вычислить прогрессии"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "признак прогрессий не задан"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверный признак прогрессий"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается «p» (вычислить) или «a» (не вычислять).")},
    {10, "OUT_FILE_NAME", std::nullopt,
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "Файл результата"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "имя файла не задано"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal", "неверное имя файла «%1»"),
     QT_TRANSLATE_NOOP("vestrel::CalculatorRefusal",
                       "Ожидается имя файла в строке 10 файла параметров.")},
};

// The examples' numbers are joined by no-break spaces (written as they are:
// lupdate misreads a \u escape followed by digits): a box that wraps the
// hint never splits an example. A value shown in the sentence stays short
// enough for a message box.
constexpr qsizetype MaxShownValue = 40;

// An empty result, also given when there is no field, makes ExplainCalculatorMessage choose the
// missing wording instead of the wrong one.
QString FieldValue(const std::optional<ProjectField>& field, const Project& project) {
    if (!field)
        return {};
    switch (*field) {
    case ProjectField::Nick:
        return project.nick;
    case ProjectField::Date:
        return project.date;
    case ProjectField::Time:
        return project.time;
    case ProjectField::Timezone:
        return project.timezone;
    case ProjectField::City:
        return project.city;
    case ProjectField::Shirota:
        return project.shirota;
    case ProjectField::Dolgota:
        return project.dolgota;
    case ProjectField::Months:
        return project.months;
    case ProjectField::Progressii:
        // The switch takes the letters named in this row's hint. The result is never empty, so a
        // refused flag gets the wrong wording.
        return project.progressii ? QStringLiteral("p") : QStringLiteral("a");
    }
    return {};
}

// Looks the text up when it is needed, so a translator installed after start-up still takes
// effect; without a translation the source text comes back.
QString Words(const char* text) {
    return QCoreApplication::translate("vestrel::CalculatorRefusal", text);
}

// A value of exactly 40 characters passes whole; 60 characters become the first 40 and an
// ellipsis, 41 in all.
QString Shown(const QString& value) {
    if (value.size() <= MaxShownValue)
        return value;
    return value.left(MaxShownValue) + u'…';
}

}  // namespace

QString ProjectFieldLabel(ProjectField field) {
    if (field == ProjectField::City)
        return QCoreApplication::translate("vestrel::CalculatorRefusal", "Город");
    // An empty optional equals no field, so the result file's row is never picked here.
    for (const LineWords& words : Lines) {
        if (words.field == field)
            return Words(words.label);
    }
    return {};
}

std::optional<CalculatorRefusal> ExplainCalculatorMessage(const QString& message,
                                                          const Project& project) {
    // The parameter file's name may hold anything, ": " included; the line's
    // part is matched from the end.
    static const QRegularExpression lineMessage(QStringLiteral(
        "^Error in file .*: (?:bad (\\w+) defined|(\\w+) must be defined) in line (\\d+)$"));
    const QRegularExpressionMatch match = lineMessage.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern's two forms hold the keyword in different groups, and just one of them takes
    // part in a match: "bad DATE defined" fills the first, "NAME must be defined" the second.
    const QString keyword = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
    const int line = match.captured(3).toInt();
    for (const LineWords& words : Lines) {
        if (words.line != line || keyword != QLatin1String(words.keyword))
            continue;
        const QString value = FieldValue(words.field, project);
        // The calculator may use the same "bad TIME" words for an empty and for a wrong time; the
        // project's value tells them apart. A value of blanks alone is not empty and counts as
        // wrong.
        QString wrong = Words(value.isEmpty() ? words.missing : words.wrong);
        // The missing wordings and the progressions' wrong wording have no place for a value, and
        // arg() on such a text would log a warning.
        if (wrong.contains(QLatin1String("%1")))
            wrong = wrong.arg(Shown(value));
        CalculatorRefusal refusal;
        refusal.field = words.field;
        // The parts are joined, not filled in by further arg() calls, so a percent sign typed by
        // the user is never taken for a place marker. A one-line message gives four lines here,
        // the third one blank.
        refusal.text = Words(words.label) + QStringLiteral(": ") + wrong + QStringLiteral(".\n") +
                       Words(words.expected) + QStringLiteral("\n\n") + message;
        return refusal;
    }
    return std::nullopt;
}

}  // namespace vestrel
