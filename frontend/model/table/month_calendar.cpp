#include "model/table/month_calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "calendar/calendar.h"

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

qint64 DayNumberOf(const CivilDate& date) {
    // The reader took only dates that the calendar has.
    return CivilDayNumber(date.day, date.month, date.year).value_or(0);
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
    // The rows of each date, in the order of their times of day.
    std::map<qint64, std::vector<LunarDayStart>> startsOfDay;
    qint64 latest = std::numeric_limits<qint64>::min();
    for (const TableRow& row : table.rows) {
        startsOfDay[DayNumberOf(row.date)].push_back({row.lunarDay, row.hour, row.minute,
                                                      row.second, row.lunarDay == 1,
                                                      row.universalSeconds <= latest});
        latest = std::max(latest, row.universalSeconds);
    }
    for (auto& [day, starts] : startsOfDay)
        std::stable_sort(starts.begin(), starts.end(),
                         [](const LunarDayStart& a, const LunarDayStart& b) {
                             return std::tuple(a.hour, a.minute, a.second) <
                                    std::tuple(b.hour, b.minute, b.second);
                         });
    const CivilDate earliest = DateOfDay(startsOfDay.begin()->first);
    const CivilDate last = DateOfDay(startsOfDay.rbegin()->first);
    for (YearMonth at{earliest.year, earliest.month}; !Before({last.year, last.month}, at);
         at = Next(at)) {
        CalendarMonth month;
        month.year = at.year;
        month.month = at.month;
        const qint64 first = CivilDayNumber(1, at.month, at.year).value_or(0);
        month.firstColumn = (mirzel::WeekDayOfDay(std::int32_t(first)) + 5) % 7;
        // The month's days are the day numbers whose date lies in it.
        for (qint64 number = first;; ++number) {
            const CivilDate date = DateOfDay(number);
            if (date.month != at.month)
                break;
            CalendarDay cell;
            cell.day = date.day;
            cell.dayNumber = number;
            cell.birthDay = birth == number;
            cell.today = today == number;
            if (const auto found = startsOfDay.find(number); found != startsOfDay.end())
                cell.starts = found->second;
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
