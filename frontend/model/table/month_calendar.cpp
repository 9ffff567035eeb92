#include "model/table/month_calendar.h"

#include <array>

namespace vestrel {

namespace {

struct YearMonth {
    int year;
    int month;
};

YearMonth Next(YearMonth at) {
    if (at.month < 12)
        return {at.year, at.month + 1};
    // The file has no year -1: 1 BC is written as year 0.
    return {at.year == -2 ? 0 : at.year + 1, 1};
}

bool Before(YearMonth a, YearMonth b) {
    return a.year < b.year || (a.year == b.year && a.month < b.month);
}

}  // namespace

std::vector<CalendarMonth> MonthsOfTable(const ResultTable& table, std::optional<qint64> today) {
    std::vector<CalendarMonth> months;
    if (table.rows.empty())
        return months;
    const std::optional<qint64> birth =
        table.birthDate
            ? CivilDayNumber(table.birthDate->day, table.birthDate->month, table.birthDate->year)
            : std::nullopt;
    const YearMonth last{table.rows.back().date.year, table.rows.back().date.month};
    std::size_t row = 0;
    for (YearMonth at{table.rows.front().date.year, table.rows.front().date.month};
         !Before(last, at); at = Next(at)) {
        CalendarMonth month;
        month.year = at.year;
        month.month = at.month;
        const qint64 first = CivilDayNumber(1, at.month, at.year).value_or(0);
        month.firstColumn = (WeekDayOfDay(first) + 5) % 7;
        for (int day = 1; day <= MonthLength(at.month, at.year); ++day) {
            CalendarDay cell;
            cell.day = day;
            cell.dayNumber = CivilDayNumber(day, at.month, at.year).value_or(0);
            cell.birthDay = birth == cell.dayNumber;
            cell.today = today == cell.dayNumber;
            // Rows come in time order; a day holds those of its own date.
            for (; row < table.rows.size(); ++row) {
                const TableRow& r = table.rows[row];
                if (r.date.year != at.year || r.date.month != at.month || r.date.day != day)
                    break;
                cell.starts.push_back({r.lunarDay, r.hour, r.minute, r.second, r.lunarDay == 1});
            }
            month.days.push_back(cell);
        }
        months.push_back(month);
    }
    return months;
}

std::size_t FirstMonthToShow(const std::vector<CalendarMonth>& months) {
    for (bool (*marked)(const CalendarDay&) : {+[](const CalendarDay& d) { return d.birthDay; },
                                               +[](const CalendarDay& d) {
                                                   return d.today;
                                               }}) {
        for (std::size_t i = 0; i < months.size(); ++i)
            for (const CalendarDay& day : months[i].days)
                if (marked(day))
                    return i;
    }
    return 0;
}

QString MonthTitle(const CalendarMonth& month) {
    static const std::array<const char16_t*, 12> names{
        u"Январь", u"Февраль", u"Март",     u"Апрель",  u"Май",    u"Июнь",
        u"Июль",   u"Август",  u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
    const QString name = QString::fromUtf16(names[std::size_t(month.month - 1) % 12]);
    if (month.year > 0)
        return name + u' ' + QString::number(month.year);
    // Year 0 is 1 BC, -2 is 2 BC.
    return name + u' ' + QString::number(month.year == 0 ? 1 : -month.year) +
           QStringLiteral(" до н. э.");
}

QString WeekDayTitle(int column) {
    static const std::array<const char16_t*, 7> names{u"Пн", u"Вт", u"Ср", u"Чт",
                                                      u"Пт", u"Сб", u"Вс"};
    return QString::fromUtf16(names[std::size_t(column) % 7]);
}

QString StartText(const LunarDayStart& start) {
    return QStringLiteral("%1 • %2:%3")
        .arg(start.lunarDay)
        .arg(start.hour)
        .arg(start.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace vestrel
