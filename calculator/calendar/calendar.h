// Civil calendar and day numbers.
// Day numbers are Julian Day Numbers of civil dates (31 December 1899 is
// 2415020). Dates up to 4 October 1582 are Julian, from 15 October 1582
// Gregorian. Years are as written: negative BC, no year 0 on input (0 reads
// as 1 BC); on output 1 BC is year 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace mirzel {

// MonthLength[leap][month], month 1..12 (index 0 unused).
inline constexpr std::array<std::array<std::uint16_t, 13>, 2> MonthLength{{
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

// DaysBefore[leap][month], month 1..13: days of the year before that month;
// entry 13 is the length of the year.
inline constexpr std::array<std::array<std::uint16_t, 14>, 2> DaysBefore = [] {
    std::array<std::array<std::uint16_t, 14>, 2> table{};
    for (int leap = 0; leap < 2; ++leap) {
        for (int month = 1; month <= 12; ++month) {
            table[leap][month + 1] =
                static_cast<std::uint16_t>(table[leap][month] + MonthLength[leap][month]);
        }
    }
    return table;
}();

// The window of day numbers that EpochDays accepts.
inline constexpr std::int32_t FirstDayNumber = -1000000;  // 75th century BC
inline constexpr std::int32_t LastDayNumber = 3182030;    // 1 January 4000

// The day numbers of EpochDays' origin (31 December 1899) and of the first
// day of POSIX times (1 January 1970).
inline constexpr std::int32_t EpochDayNumber = 2415020;
inline constexpr std::int32_t UnixEpochDayNumber = 2440588;

constexpr bool InDayWindow(std::int32_t dayNumber) {
    return dayNumber >= FirstDayNumber && dayNumber <= LastDayNumber;
}

struct CivilDate {
    std::uint8_t day = 0;
    std::uint8_t month = 0;
    std::int16_t year = 0;
    std::uint8_t weekDay = 0;  // 1 Sunday .. 7 Saturday

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(std::int16_t year);

// The result of DateToDay and Moment::SetDate.
enum class DateCode : std::int16_t { Valid = 0, BadDay = 1, BadMonth = 2 };

// Valid: dayNumber set; BadDay: no such day in the month; BadMonth: not 1..12.
DateCode DateToDay(std::uint8_t day, std::uint8_t month, std::int16_t year,
                   std::int32_t& dayNumber);

// Any 32-bit day number; the year is right only where HasShownYear holds.
CivilDate DayToDate(std::int32_t dayNumber);

// The weekday of any 32-bit day number: 1 Sunday .. 7 Saturday. The one
// weekday rule of both programs (the front end's month view and exports
// take it from here).
std::uint8_t WeekDayOfDay(std::int32_t dayNumber);

// Whether the day's year, as DayToDate shows it, fits the 16-bit year field:
// 32768 BC to 32767 AD.
bool HasShownYear(std::int32_t dayNumber);

// Days since 0h UT of 31 December 1899; without local seconds the time is
// noon. The zone is whole hours plus minutes of the same sign. Ends the
// program with FatalError("Bad JDay") outside the window.
double EpochDays(std::int32_t dayNumber, std::optional<std::int32_t> localSeconds,
                 std::int16_t zone, std::int16_t zoneMinutes = 0);

// The same time of day in 0..86399.
std::int32_t WrapDaySeconds(std::int32_t seconds);

}  // namespace mirzel
