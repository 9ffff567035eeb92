/*
 * Lays the rows of a result table out as calendar months and adds the sky's events to their days.
 * MonthsOfTable comes first and makes the cells; AddEventsToMonths then finds them by day number
 * and fills in events and the facts of lunar days. It appends, so it should run once on a list of
 * months. The text functions only read finished cells, and DayDetail relies on starts and events
 * being sorted by time of day, as those two leave them.
 */
#include "model/table/month_calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "calendar/calendar.h"
#include "model/table/event_words.h"

#include <QCoreApplication>
#include <QLocale>

namespace vestrel {

namespace {

struct YearMonth {
    int year;
    int month;
};

// December of -2 is followed by January of 0, and December of 0 by January of 1.
YearMonth Next(YearMonth at) {
    if (at.month < 12)
        return {at.year, at.month + 1};
    // The file has no year -1: 1 BC is written as year 0.
    return {at.year == -2 ? 0 : at.year + 1, 1};
}

// Plain number order is enough: the missing year -1 leaves a gap but does not disturb the
// sequence.
bool Before(YearMonth a, YearMonth b) {
    return a.year < b.year || (a.year == b.year && a.month < b.month);
}

// Consecutive days have consecutive numbers, also across months and years. This number is the key
// by which rows, cells and events meet.
qint64 DayNumberOf(const CivilDate& date) {
    // The reader took only dates that the calendar has.
    return CivilDayNumber(date.day, date.month, date.year).value_or(0);
}

}  // namespace

std::vector<CalendarMonth> MonthsOfTable(const ResultTable& table, std::optional<qint64> today) {
    std::vector<CalendarMonth> months;
    if (table.rows.empty())
        return months;
    // Stays empty without a birth date, or with one the calendar does not have; no cell is marked
    // then.
    const std::optional<qint64> birth =
        table.birthDate
            ? CivilDayNumber(table.birthDate->day, table.birthDate->month, table.birthDate->year)
            : std::nullopt;
    // The rows of each date, in the order of their times of day.
    std::map<qint64, std::vector<CellStart>> startsOfDay;
    // The lowest possible value, so that an ordinary first row does not count as a step back.
    qint64 latest = std::numeric_limits<qint64>::min();
    for (const TableRow& row : table.rows) {
        // The step back is judged in the table's order, before the sorting below, and against the
        // latest instant of the earlier rows. For instants 100, 200, 150, 180, 210 the third and
        // fourth are marked; an equal instant would be too. The last two fields stay empty until
        // AddEventsToMonths finds the matching event.
        startsOfDay[DayNumberOf(row.date)].push_back({row.lunarDay,
                                                      row.hour,
                                                      row.minute,
                                                      row.second,
                                                      row.lunarDay == 1,
                                                      row.universalSeconds <= latest,
                                                      {},
                                                      {}});
        // Must follow the comparison above, or each row would be compared with itself and marked.
        // The maximum keeps the peak through a step back.
        latest = std::max(latest, row.universalSeconds);
    }
    // Sorted by clock time, not by instant; rows with the same time keep the table's order.
    for (auto& [day, starts] : startsOfDay)
        std::stable_sort(starts.begin(), starts.end(), [](const CellStart& a, const CellStart& b) {
            return std::tuple(a.hour, a.minute, a.second) < std::tuple(b.hour, b.minute, b.second);
        });
    // The map is ordered by day number and not empty here, so its ends are the first and last day.
    const CivilDate earliest = DateOfDay(startsOfDay.begin()->first);
    const CivilDate last = DateOfDay(startsOfDay.rbegin()->first);
    // Runs up to and including the last month. Months between that have no rows get a page too.
    for (YearMonth at{earliest.year, earliest.month}; !Before({last.year, last.month}, at);
         at = Next(at)) {
        CalendarMonth month;
        month.year = at.year;
        month.month = at.month;
        const qint64 first = CivilDayNumber(1, at.month, at.year).value_or(0);
        // Column 0 is Monday, as in WeekDayTitle: a weekday value of 2 gives 7 % 7 = 0, and 1
        // gives 6, the Sunday column.
        month.firstColumn = (mirzel::WeekDayOfDay(std::int32_t(first)) + 5) % 7;
        // The month's days are the day numbers whose date lies in it.
        for (qint64 number = first;; ++number) {
            const CivilDate date = DateOfDay(number);
            // Ending on a change of month leaves the month's length to the calendar, with no table
            // of lengths here.
            if (date.month != at.month)
                break;
            CalendarDay cell;
            cell.day = date.day;
            cell.dayNumber = number;
            // An empty optional equals no number, so an unknown birth date or today marks nothing.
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

namespace {

// Takes seconds since midnight and cuts the odd seconds: 50525 is 14:02:05 and gives "14:02".
QString Clock(int secondOfDay) {
    return QStringLiteral("%1:%2")
        .arg(secondOfDay / 3600, 2, 10, QLatin1Char('0'))
        .arg(secondOfDay / 60 % 60, 2, 10, QLatin1Char('0'));
}

// Empty both for a missing detail and for text that is not a number: `ok` stays false when there
// is nothing to convert.
std::optional<double> Number(const std::optional<QByteArray>& text) {
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0.0;
    return ok ? std::optional(value) : std::nullopt;
}

// The cell's short text of an event, or nothing for a kind the cell leaves
// to the day's detail (twilight, contacts and the rest).
std::optional<QString> MarkOf(const SkyEventRow& row, const SkyEvents& events) {
    const QString time = Clock(row.hour * 3600 + row.minute * 60 + row.second);
    const QString symbol = EventSymbol(row.kind);
    switch (row.kind) {
    case SkyEventKind::NewMoon:
    case SkyEventKind::FirstQuarter:
    case SkyEventKind::FullMoon:
    case SkyEventKind::LastQuarter:
    case SkyEventKind::Perigee:
    case SkyEventKind::Apogee:
    case SkyEventKind::LunarEclipse:
    case SkyEventKind::SolarEclipseLocal:
        return symbol + u' ' + time;
    case SkyEventKind::Moonset:
        return QStringLiteral("☾↓ ") + time;
    // DayMarks cuts the first three characters off the Sun's marks, so sign, arrow and space must
    // keep that length here and for the sunset.
    case SkyEventKind::Sunrise:
        return QStringLiteral("☀↑ ") + time;
    case SkyEventKind::Sunset:
        return QStringLiteral("☀↓ ") + time;
    case SkyEventKind::NoMoonrise:
        return QCoreApplication::translate("vestrel::MonthCalendar", "☾ не восходит");
    case SkyEventKind::NoMoonset:
        return QCoreApplication::translate("vestrel::MonthCalendar", "☾ не заходит");
    case SkyEventKind::MoonIngress: {
        // The sign's symbol (text form, not an emoji) keeps the mark short;
        // the day's detail names it.
        const QByteArray sign = row.Detail("sign").value_or("");
        // The zodiac symbols follow one another in Unicode from U+2648: "Ta" is index 1 and gives
        // U+2649.
        for (int index = 0; index < 12; ++index)
            if (SignAbbreviation(index) == sign)
                return QStringLiteral("→") + QChar(char16_t(0x2648 + index)) + QChar(0xFE0E) +
                       u' ' + time;
        // An abbreviation that is not found is shown as text in place of a symbol.
        return QStringLiteral("→") + QString::fromLatin1(sign) + u' ' + time;
    }
    case SkyEventKind::VoidOfCourse: {
        QString span = time;
        if (const std::optional<QByteArray> end = row.Detail("end")) {
            // An end that is missing or cannot be read leaves only the start in the mark.
            if (const std::optional<qint64> universal = IsoUniversalSeconds(*end)) {
                const qint64 local = *universal + qint64(events.zoneMinutes) * 60;
                // The double remainder keeps times before the count's zero within the day: -3600
                // becomes 82800, or 23:00.
                span += QStringLiteral("–") + Clock(int(((local % 86400) + 86400) % 86400));
            }
        }
        return QStringLiteral("∅ ") + span;
    }
    default:
        // Becomes an empty mark: DayMarks passes over the event, while its line still appears in
        // the day's detail.
        return std::nullopt;
    }
}

}  // namespace

void AddEventsToMonths(std::vector<CalendarMonth>& months, const SkyEvents& events) {
    // Points into the vectors of `months`. Neither the months nor their days may be added to or
    // removed while this map is in use.
    std::map<qint64, CalendarDay*> days;
    for (CalendarMonth& month : months)
        for (CalendarDay& day : month.days)
            days[day.dayNumber] = &day;
    for (const SkyEventRow& row : events.rows) {
        const auto found = days.find(DayNumberOf(row.date));
        if (found == days.end())
            continue;  // beyond the table's months
        CalendarDay& day = *found->second;
        const int second = row.hour * 3600 + row.minute * 60 + row.second;
        // The table already supplied the starts of lunar days, so these rows add no event of their
        // own; they only lend their facts to the matching start.
        if (row.kind == SkyEventKind::LunarDay) {
            const int number = row.Detail("day").value_or("0").toInt();
            for (CellStart& start : day.starts) {
                // Number and time must agree to the second. A row that matches no start is
                // dropped, and that start shows no facts.
                if (start.lunarDay == number &&
                    start.hour * 3600 + start.minute * 60 + start.second == second) {
                    start.illuminated = Number(row.Detail("illuminated"));
                    start.ageDays = Number(row.Detail("age_days"));
                }
            }
            continue;
        }
        DayEvent event;
        event.kind = row.kind;
        event.secondOfDay = second;
        event.mark = MarkOf(row, events).value_or(QString());
        event.line = EventLine(row, events);
        day.events.push_back(event);
    }
    // Events of the same second keep the file's order. DayDetail walks through them once and needs
    // them sorted.
    for (auto& [number, day] : days)
        std::stable_sort(
            day->events.begin(), day->events.end(),
            [](const DayEvent& a, const DayEvent& b) { return a.secondOfDay < b.secondOfDay; });
}

QStringList DayMarks(const CalendarDay& day) {
    QStringList marks;
    QString sun;
    for (const DayEvent& event : day.events) {
        if (event.mark.isEmpty())
            continue;
        // The Sun's rise and set as one mark: "☀ 07:40–17:20".
        if (event.kind == SkyEventKind::Sunrise || event.kind == SkyEventKind::Sunset) {
            const QString time = event.mark.mid(3);
            // Works in either order. Sunrise first gives "07:40–", then "07:40–17:20". A sunset at
            // 00:30 before a sunrise at 02:10 gives "–00:30", then "02:10–00:30". A lone one keeps
            // its dash on the open side.
            sun = event.kind == SkyEventKind::Sunrise
                      ? (sun.isEmpty() ? time + QStringLiteral("–") : time + sun)
                      : (sun.isEmpty() ? QStringLiteral("–") + time : sun + time);
            continue;
        }
        marks.append(event.mark);
    }
    // The Sun's mark comes first whatever its time; the others stay in time order.
    if (!sun.isEmpty())
        marks.prepend(QStringLiteral("☀ ") + sun);
    return marks;
}

QStringList DayDetail(const CalendarDay& day) {
    QStringList lines;
    // Only moves forward, so each event is written once, although the lambda runs for every start.
    std::size_t next = 0;  // the events and the starts in one time order
    const auto eventsUntil = [&](int second) {
        for (; next < day.events.size() && day.events[next].secondOfDay <= second; ++next)
            lines.append(day.events[next].line);
    };
    for (const CellStart& start : day.starts) {
        const int second = start.hour * 3600 + start.minute * 60 + start.second;
        // One second less puts an event of the same second after the start's own line. A start at
        // midnight passes -1 and takes no events.
        eventsUntil(second - 1);
        QString line =
            QCoreApplication::translate("vestrel::MonthCalendar", "%1 Начало %2-го лунного дня")
                .arg(QStringLiteral("%1:%2")
                         .arg(start.hour, 2, 10, QLatin1Char('0'))
                         .arg(start.minute, 2, 10, QLatin1Char('0')))
                .arg(start.lunarDay);
        // Filled only where AddEventsToMonths found the matching row; without facts the line has
        // no brackets.
        QStringList facts;
        if (start.illuminated)
            facts << QCoreApplication::translate("vestrel::MonthCalendar", "освещено %1%")
                         .arg(QLocale().toString(*start.illuminated * 100, 'f', 1));
        if (start.ageDays)
            facts << QCoreApplication::translate("vestrel::MonthCalendar", "возраст Луны %1 сут.")
                         .arg(QLocale().toString(*start.ageDays, 'f', 2));
        if (!facts.isEmpty())
            line += QStringLiteral(" (") + facts.join(QStringLiteral(", ")) + u')';
        lines.append(line);
    }
    // The last second of a day is 86399, so this takes all the events that are left.
    eventsUntil(86400);
    if (day.birthDay)
        lines.append(QCoreApplication::translate("vestrel::MonthCalendar", "День рождения"));
    if (day.today)
        lines.append(QCoreApplication::translate("vestrel::MonthCalendar", "Сегодня"));
    return lines;
}

std::size_t FirstMonthToShow(const std::vector<CalendarMonth>& months) {
    // The order of the two tests is their rank: a birthday in any month wins over today. The unary
    // plus turns each lambda into a plain function pointer, giving both the one type that the list
    // needs.
    for (bool (*marked)(const CalendarDay&) : {+[](const CalendarDay& d) { return d.birthDay; },
                                               +[](const CalendarDay& d) {
                                                   return d.today;
                                               }}) {
        for (std::size_t i = 0; i < months.size(); ++i)
            for (const CalendarDay& day : months[i].days)
                if (marked(day))
                    return i;
    }
    // Also the answer for an empty list, so the caller must check for months before using it as an
    // index.
    return 0;
}

QString MonthTitle(const CalendarMonth& month) {
    static const std::array<const char*, 12> names{
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Январь"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Февраль"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Март"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Апрель"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Май"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Июнь"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Июль"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Август"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Сентябрь"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Октябрь"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Ноябрь"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Декабрь")};
    // Months count from 1 and the table from 0; the remainder keeps the index inside the table.
    const QString name = QCoreApplication::translate("vestrel::MonthCalendar",
                                                     names[std::size_t(month.month - 1) % 12]);
    if (month.year > 0)
        return name + u' ' + QString::number(month.year);
    // Year 0 is 1 BC, -2 is 2 BC.
    return name + u' ' + QString::number(month.year == 0 ? 1 : -month.year) +
           QCoreApplication::translate("vestrel::MonthCalendar", " до н. э.");
}

// Column 0 is Monday, matching firstColumn; column 7 would wrap round to it again.
QString WeekDayTitle(int column) {
    static const std::array<const char*, 7> names{
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Пн"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Вт"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Ср"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Чт"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Пт"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Сб"),
        QT_TRANSLATE_NOOP("vestrel::MonthCalendar", "Вс")};
    return QCoreApplication::translate("vestrel::MonthCalendar", names[std::size_t(column) % 7]);
}

// The hour is not padded here, unlike in the day's detail: "5 • 9:07".
QString StartText(const CellStart& start) {
    return QStringLiteral("%1 • %2:%3")
        .arg(start.lunarDay)
        .arg(start.hour)
        .arg(start.minute, 2, 10, QLatin1Char('0'));
}

// Not merged by time as DayDetail is: first the starts with their seconds, then birthday and
// today, then the events.
QStringList DayNotes(const CalendarDay& day) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("vestrel::MonthCalendar", text);
    };
    QStringList lines;
    for (const CellStart& start : day.starts)
        lines.append(
            tr("Лунный день %1 начинается в %2:%3:%4%5")
                .arg(start.lunarDay)
                .arg(start.hour)
                .arg(start.minute, 2, 10, QLatin1Char('0'))
                .arg(start.second, 2, 10, QLatin1Char('0'))
                .arg(start.newMoon ? tr(" (новолуние)") : QString()) +
            (start.steppedBack ? tr(" — таблица здесь вернулась назад во времени") : QString()));
    if (day.birthDay)
        lines.append(tr("День рождения"));
    if (day.today)
        lines.append(tr("Сегодня"));
    for (const DayEvent& event : day.events)
        lines.append(event.line);
    return lines;
}

QString SpokenDay(const CalendarMonth& month, const CalendarDay& day) {
    QStringList notes = DayNotes(day);
    // With this note for a day without starts the list is never empty, so some text always follows
    // the colon.
    if (day.starts.empty())
        notes.prepend(
            QCoreApplication::translate("vestrel::MonthCalendar", "лунный день не начинается"));
    return MonthTitle(month) + QStringLiteral(", ") + QString::number(day.day) +
           QStringLiteral(": ") + notes.join(QStringLiteral("; "));
}

}  // namespace vestrel
