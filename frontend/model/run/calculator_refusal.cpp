#include "model/run/calculator_refusal.h"

#include <QRegularExpression>

namespace vestrel {

namespace {

// One parameter line: the calculator's name for it, the field that fills it
// and the words for an empty or a wrong value.
struct LineWords {
    int line;
    const char* keyword;
    std::optional<ProjectField> field;
    const char* label;
    const char* missing;
    const char* wrong;  // %1 is the value
    const char* expected;
};

constexpr LineWords Lines[] = {
    {1, "NAME", ProjectField::Nick, "Ваш псевдоним", "псевдоним не задан",
     "неверный псевдоним «%1»", "Впишите любое имя или псевдоним."},
    {2, "DATE", ProjectField::Date, "Дата (дд мм гггг)", "дата не задана", "неверная дата «%1»",
     "Ожидаются день, месяц и год, например 12\u00A003\u00A01975."},
    {3, "TIME", ProjectField::Time, "Время (чч мм сс)", "время не задано", "неверное время «%1»",
     "Ожидаются часы от 0 до 23, минуты и секунды, например 14\u00A030\u00A000; "
     "при заданной дате время нужно."},
    {4, "TIME_ZONE", ProjectField::Timezone, "Часовой пояс", "часовой пояс не задан",
     "неверный часовой пояс «%1»",
     "Ожидается целое число часов от -12 до 12; к западу от Гринвича — со знаком минус."},
    {6, "LATITUDE", ProjectField::Shirota, "Широта (гр мин сек)", "широта не задана",
     "неверная широта «%1»",
     "Ожидаются градусы от -90 до 90, минуты и секунды, например 55\u00A045\u00A000; "
     "южная широта — со знаком минус."},
    {7, "LONGITUDE", ProjectField::Dolgota, "Долгота (гр мин сек)", "долгота не задана",
     "неверная долгота «%1»",
     "Ожидаются градусы от -180 до 180, минуты и секунды, например 37\u00A037\u00A000; "
     "западная долгота — со знаком минус."},
    {8, "NUMBER_OF_MONTH", ProjectField::Months, "Число месяцев, на которые производить расчёт",
     "число месяцев не задано", "неверное число месяцев «%1»",
     "Ожидается целое число от 1 до 120."},
    {9, "PROGR_FLAG", ProjectField::Progressii, "Также вычислить прогрессии",
     "признак прогрессий не задан", "неверный признак прогрессий",
     "Ожидается «p» (вычислить) или «a» (не вычислять)."},
    {10, "OUT_FILE_NAME", std::nullopt, "Файл результата", "имя файла не задано",
     "неверное имя файла «%1»", "Ожидается имя файла в строке 10 файла параметров."},
};

// The examples' numbers are joined by no-break spaces: a box that wraps the
// hint never splits an example. A value shown in the sentence stays short
// enough for a message box.
constexpr qsizetype MaxShownValue = 40;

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
        return project.progressii ? QStringLiteral("p") : QStringLiteral("a");
    }
    return {};
}

QString Shown(const QString& value) {
    if (value.size() <= MaxShownValue)
        return value;
    return value.left(MaxShownValue) + u'…';
}

}  // namespace

QString ProjectFieldLabel(ProjectField field) {
    if (field == ProjectField::City)
        return QStringLiteral("Город");
    for (const LineWords& words : Lines) {
        if (words.field == field)
            return QString::fromUtf8(words.label);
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
    const QString keyword = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
    const int line = match.captured(3).toInt();
    for (const LineWords& words : Lines) {
        if (words.line != line || keyword != QLatin1String(words.keyword))
            continue;
        const QString value = FieldValue(words.field, project);
        QString wrong = QString::fromUtf8(value.isEmpty() ? words.missing : words.wrong);
        if (wrong.contains(QLatin1String("%1")))
            wrong = wrong.arg(Shown(value));
        CalculatorRefusal refusal;
        refusal.field = words.field;
        refusal.text = QString::fromUtf8(words.label) + QStringLiteral(": ") + wrong +
                       QStringLiteral(".\n") + QString::fromUtf8(words.expected) +
                       QStringLiteral("\n\n") + message;
        return refusal;
    }
    return std::nullopt;
}

}  // namespace vestrel
