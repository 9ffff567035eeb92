// The proleptic Gregorian calendar of any 64-bit year (astronomical years:
// 0 is 1 BC), the one ISO 8601 and POSIX times count in: Julian Day Numbers
// of dates and back, by the days-from-civil reckoning over 400-year eras
// from 1 March of year 0. Not the table's calendar (calendar.h), which is
// Julian before 15 October 1582 and holds 16-bit years. Header only.
#pragma once

#include <array>
#include <cstdint>

namespace mirzel {

struct GregorianDate {
    std::int64_t year;
    int month;  // 1..12
    int day;
};

inline constexpr std::int64_t GregorianMarchZeroDayNumber = 1721120;  // 1 March 0000
inline constexpr std::int64_t DaysPerGregorianEra = 146097;           // 400 years

constexpr bool IsGregorianLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int GregorianMonthLength(std::int64_t year, int month) {
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsGregorianLeapYear(year) ? 29 : lengths[month - 1];
}

constexpr std::int64_t GregorianDayNumber(std::int64_t year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * DaysPerGregorianEra + dayOfEra + GregorianMarchZeroDayNumber;
}

constexpr GregorianDate GregorianDateOfDay(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - GregorianMarchZeroDayNumber;
    const std::int64_t era = (z >= 0 ? z : z - (DaysPerGregorianEra - 1)) / DaysPerGregorianEra;
    const std::int64_t dayOfEra = z - era * DaysPerGregorianEra;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 is March
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace mirzel
