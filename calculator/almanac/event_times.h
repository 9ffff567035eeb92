// The two ways the events file writes an instant: the local civil date and
// time of the table (its calendar: Julian up to 4 October 1582, Gregorian
// after; years as the table writes them, 1 BC as 0) and UTC in ISO 8601
// (the proleptic Gregorian calendar, astronomical years). Both from the same
// instant rounded to the second, so that they never disagree by a second.
#pragma once

#include <cstdint>
#include <string>

namespace mirzel::almanac {

// Whole seconds since 0h UT of 31 December 1899, rounded to the nearest.
std::int64_t UtcSeconds(double julianDayUt);

struct CalendarDay {
    std::int64_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
};

// The proleptic Gregorian date of a day number (Julian Day Number).
CalendarDay GregorianDay(std::int64_t dayNumber);

// "1975-02-11T05:16:51Z"; "-0043-03-13T..." before year 1 and five digits
// past year 9999.
std::string IsoUtcText(double julianDayUt);

struct LocalText {
    std::string date;  // "11.02.1975", "15.03.-0043"
    std::string time;  // "08:16:51"
};

// The instant on the clock of a zone (minutes east of UTC).
LocalText LocalDateTime(double julianDayUt, int zoneMinutes);

// The same clock joined by 'T': "11.02.1975T08:16:51".
std::string LocalStamp(double julianDayUt, int zoneMinutes);

// "+03:00", "-05:30", "+00:00".
std::string ZoneOffsetText(int zoneMinutes);

}  // namespace mirzel::almanac
