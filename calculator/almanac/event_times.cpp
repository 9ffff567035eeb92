/*
 * Turns a Julian day into the date, time and zone texts of an instant. UtcSeconds rounds first,
 * and the rest is integer arithmetic on that count: Clock splits it into a day number and a second
 * of the day. The UTC text then takes its date from GregorianDay, the local one from DayToDate
 * after the zone's shift.
 */
#include "almanac/event_times.h"

#include <cmath>
#include <cstdlib>

#include "calendar/calendar.h"
#include "calendar/julian_day.h"
#include "units/units.h"

namespace mirzel::almanac {

namespace {

// C++ division truncates toward zero, which would put instants before the epoch in the wrong day.
// For -1 and 86400 the quotient 0 becomes -1, leaving second 86399 of the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string Padded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// The sign is taken off before padding, so -43 gives -0043; zeros put before a minus sign would
// spoil the number.
std::string SignedYear(std::int64_t year) {
    return (year < 0 ? "-" : "") + Padded(std::abs(year), 4);
}

struct ClockParts {
    std::int64_t dayNumber = 0;
    std::int64_t secondOfDay = 0;
};

ClockParts Clock(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, DaySeconds);
    return {EpochDayNumber + days, seconds - days * DaySeconds};
}

std::string TimeOfDay(std::int64_t secondOfDay) {
    return Padded(secondOfDay / 3600, 2) + ":" + Padded(secondOfDay / 60 % 60, 2) + ":" +
           Padded(secondOfDay % 60, 2);
}

}  // namespace

std::int64_t UtcSeconds(double julianDayUt) {
    return std::llround((julianDayUt - EpochJulianDay) * SecondsPerDay);
}

// The civil-from-days reckoning over 400-year eras, counted from 1 March of
// year 0 so that the leap day ends each year.
CalendarDay GregorianDay(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - 1721120;  // JDN of 1 March 0000, Gregorian
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that 365 divides evenly. 29 February 2000 is day 146096 of its
    // era: (146096 - 100 + 4 - 1) / 365 gives year 399, and dayOfYear is 365.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March hold 153 days. Day 365 gives 1827 / 153 = 11, February, and the next
    // line gives 365 - 337 + 1 = 29.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    CalendarDay day;
    day.day = static_cast<std::uint8_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    day.month = static_cast<std::uint8_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close a year counted from March, so they belong to the next calendar
    // year.
    day.year = yearOfEra + era * 400 + (day.month <= 2 ? 1 : 0);
    return day;
}

std::string IsoUtcText(double julianDayUt) {
    const ClockParts clock = Clock(UtcSeconds(julianDayUt));
    const CalendarDay day = GregorianDay(clock.dayNumber);
    return SignedYear(day.year) + "-" + Padded(day.month, 2) + "-" + Padded(day.day, 2) + "T" +
           TimeOfDay(clock.secondOfDay) + "Z";
}

LocalText LocalDateTime(double julianDayUt, int zoneMinutes) {
    const ClockParts clock = Clock(UtcSeconds(julianDayUt) + 60 * std::int64_t{zoneMinutes});
    const CivilDate date = DayToDate(static_cast<std::int32_t>(clock.dayNumber));
    return {Padded(date.day, 2) + "." + Padded(date.month, 2) + "." + SignedYear(date.year),
            TimeOfDay(clock.secondOfDay)};
}

std::string LocalStamp(double julianDayUt, int zoneMinutes) {
    const LocalText local = LocalDateTime(julianDayUt, zoneMinutes);
    return local.date + "T" + local.time;
}

std::string ZoneOffsetText(int zoneMinutes) {
    // The sign comes from the whole offset, since -30 / 60 is 0 and would lose it.
    const int size = std::abs(zoneMinutes);
    return (zoneMinutes < 0 ? "-" : "+") + Padded(size / 60, 2) + ":" + Padded(size % 60, 2);
}

}  // namespace mirzel::almanac
