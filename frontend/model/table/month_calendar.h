// The result table by civil months: the grid of each month from the
// earliest row's to the latest row's, each day with the lunar days that
// begin on it. Days are the calculator's (Julian up to 4 October 1582,
// Gregorian from 15 October 1582: that October has 21 days). A table whose
// times step back holds some dates twice: each row still goes to its own
// date, so a day may hold the starts of both passes.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/table/result_table.h"
#include "model/table/sky_event_rows.h"

namespace vestrel {

// A lunar day's start as a month's day cell shows it (the calculator's
// LunarDayStart is the table line it comes from).
struct CellStart {
    int lunarDay = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool newMoon = false;      // lunar day 1 begins at the new moon
    bool steppedBack = false;  // the row lies before an earlier row of the table
    // From the run's events, where it brought them: the disc's illuminated
    // fraction (0..1) at the start and the Moon's age in days.
    std::optional<double> illuminated;
    std::optional<double> ageDays;
};

// An event of the run on its civil day: what the cell shows and what the
// day's detail says.
struct DayEvent {
    SkyEventKind kind = SkyEventKind::NewMoon;
    int secondOfDay = 0;  // local
    QString mark;         // short, for the cell: "○ 08:15"
    QString line;         // whole, for the day's detail
};

struct CalendarDay {
    int day = 1;  // of the month; the cells run in day-number order
    qint64 dayNumber = 0;
    std::vector<CellStart> starts;
    std::vector<DayEvent> events;  // in time order; no lunar day among them
    bool birthDay = false;
    bool today = false;
};

struct CalendarMonth {
    int year = 2000;
    int month = 1;
    int firstColumn = 0;  // of day 1, weeks from Monday: 0 = Monday ... 6 = Sunday
    std::vector<CalendarDay> days;
};

// `today` is the day number of the local date now, or nothing.
std::vector<CalendarMonth> MonthsOfTable(const ResultTable& table, std::optional<qint64> today);

// The run's events on their days: the lunar days' fraction and age on the
// starts they belong to, the rest as the days' events. A day of the table
// without a moonrise or a moonset says so ("Луна не восходит").
void AddEventsToMonths(std::vector<CalendarMonth>& months, const SkyEvents& events);

// The cell's marks of a day's events, in time order: the phases with their
// symbols, the moonsets, the Sun's rise and set as one, perigee and apogee,
// an eclipse, the Moon's sign changes and void periods.
QStringList DayMarks(const CalendarDay& day);

// Every line of a day's detail: the lunar days' starts with the illuminated
// fraction and the Moon's age, every event with its time, the birthday and
// today.
QStringList DayDetail(const CalendarDay& day);

// The month to show first: the birth's when the table holds it, else today's,
// else the first one.
std::size_t FirstMonthToShow(const std::vector<CalendarMonth>& months);

// "Февраль 1975", "Март 44 до н. э." for the heading of a month.
QString MonthTitle(const CalendarMonth& month);
// "Пн" ... "Вс", column 0 = Monday.
QString WeekDayTitle(int column);
// "1 • 2:47" for a lunar day's start in a cell.
QString StartText(const CellStart& start);
// A day in full, a line each: every lunar day that begins on it with its
// second, the birthday, today. The cell's tooltip.
QStringList DayNotes(const CalendarDay& day);
// A day as a screen reader says it: "Март 1975, 12: Лунный день 5 начинается
// в 14:30:00", or that no lunar day begins on it.
QString SpokenDay(const CalendarMonth& month, const CalendarDay& day);

}  // namespace vestrel
