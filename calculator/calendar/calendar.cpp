// Civil calendar: leap years, date <-> Julian Day Number, and the epoch-day
// time argument. In: dates as written (negative years BC, 0 read as 1 BC),
// day numbers (signed 32-bit), local seconds and zone hours. Out: day
// numbers, dates with weekday, days since 0h UT of 31 December 1899.
// DateToDay is the classic integer Julian Day Number formula counted in
// months from March of astronomical year -4800, with the Gregorian
// correction applied from 15 October 1582.
#include "calendar/calendar.h"

#include "driver/platform.h"

namespace {

// Floor division and modulo: equal to the truncating ones for the
// non-negative values of every date from March 4801 BC on, and keep the day
// numbers consecutive below it.
constexpr std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    std::int32_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

constexpr std::int32_t FloorMod(std::int32_t a, std::int32_t b) {
    return a - FloorDiv(a, b) * b;
}

// Year 0 and -1 both mean 1 BC, astronomical year 0.
constexpr std::int32_t AstronomicalYear(std::int16_t year) {
    return year < 0 ? year + 1 : year;
}

constexpr std::int32_t FirstGregorianDay = 2299161;     // 15 October 1582
constexpr std::int32_t FirstGregorianAsJulian = 2299171; // 15 October 1582 read as Julian
constexpr std::int32_t SkippedDays = 10;                 // 5..14 October 1582
constexpr std::int16_t ReformYear = 1582;
constexpr std::int32_t FirstDayOfYearZero = 1721058;     // 1 January 1 BC

}  // namespace

bool IsLeapYear(std::int16_t year) {
    const std::int32_t a = AstronomicalYear(year);
    if (a % 4 != 0) {
        return false;
    }
    if (a >= ReformYear && a % 100 == 0 && a % 400 != 0) {
        return false;
    }
    return true;
}

std::int16_t DateToDay(std::uint8_t day, std::uint8_t month, std::int16_t year,
                       std::int32_t& dayNumber) {
    const int leap = IsLeapYear(year) ? 1 : 0;
    if (month < 1 || month > 12) {
        return 2;
    }
    if (day < 1 || day > MonthLength[leap][month]) {
        return 1;
    }
    const std::int32_t a = AstronomicalYear(year);
    const std::int32_t t = 12 * (a + 4800) + month - 3;
    std::int32_t j = FloorDiv(365 * t + 2 * FloorMod(t, 12) + 7, 12) + FloorDiv(t, 48) -
                     32083 + day;
    if (j >= FirstGregorianAsJulian) {
        j = j + t / 4800 - t / 1200 + 38;
    }
    dayNumber = j;
    return 0;
}

// Estimates the year and walks to the one whose first day precedes the
// number; defined for the day numbers of the years a 16-bit year can hold.
CivilDate DayToDate(std::int32_t dayNumber) {
    auto y = static_cast<std::int16_t>(
        static_cast<double>(dayNumber - FirstDayOfYearZero) / 365.2425);
    CivilDate date;
    for (;;) {
        std::int32_t first = 0;
        DateToDay(1, 1, y, first);
        const int leap = IsLeapYear(y) ? 1 : 0;
        std::int32_t n = dayNumber - first + 1;
        // 1582 lost ten dates: from 15 October on its days are counted in the
        // Gregorian calendar, so that every day number gets its own date.
        if (y == ReformYear && dayNumber >= FirstGregorianDay) {
            n += SkippedDays;
        }
        if (n <= 0) {
            --y;
            continue;
        }
        if (n > DaysBefore[leap][13]) {
            ++y;
            continue;
        }
        int m = 1;
        while (n - DaysBefore[leap][m] > MonthLength[leap][m]) {
            ++m;
        }
        date.day = static_cast<std::uint8_t>(n - DaysBefore[leap][m]);
        date.month = static_cast<std::uint8_t>(m);
        date.year = y;
        break;
    }
    std::int32_t w = (dayNumber + 1) % 7;
    if (w < 0) {
        w += 7;
    }
    date.weekDay = static_cast<std::uint8_t>(w + 1);
    return date;
}

double EpochDays(std::int32_t dayNumber, std::optional<std::int32_t> localSeconds,
                 std::int16_t zone, std::int16_t zoneMinutes) {
    const std::int32_t s = localSeconds.value_or(43200);
    const std::int32_t u = s - 3600 * zone - 60 * zoneMinutes;
    if (dayNumber < FirstDayNumber || dayNumber > LastDayNumber) {
        FatalError("Bad JDay");
    }
    const long double days = static_cast<long double>(dayNumber - 2415020) +
                             static_cast<long double>(u) / 86400.0L;
    return static_cast<double>(days);
}

std::int32_t WrapDaySeconds(std::int32_t seconds) {
    std::int32_t r = seconds % 86400;
    if (r < 0) {
        r += 86400;
    }
    return r;
}
