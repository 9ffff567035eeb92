// Civil calendar: leap years, date <-> Julian Day Number, and the epoch-day
// time argument. In: dates as written (negative years BC, 0 read as 1 BC),
// day numbers (signed 32-bit), local seconds and zone hours. Out: day
// numbers, dates with weekday, days since 0h UT of 31 December 1899.
// DateToDay is the classic integer Julian Day Number formula counted in
// months from March of astronomical year -4800, with the Gregorian
// correction applied from 15 October 1582.
#include "calendar/calendar.h"

#include "process_io.h"

namespace mirzel {

namespace {

// Floor division and modulo: equal to the truncating ones for the
// non-negative values of every date from March 4801 BC on, and keep the day
// numbers consecutive below it. 64-bit, so that the year of every 32-bit day
// number can be walked to.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Year 0 and -1 both mean 1 BC, astronomical year 0.
constexpr std::int32_t AstronomicalYear(std::int16_t year) {
    return year < 0 ? year + 1 : year;
}

// As DayToDate shows it: 1 BC as 0, earlier years as written.
constexpr std::int32_t ShownYear(std::int32_t astronomical) {
    return astronomical < 0 ? astronomical - 1 : astronomical;
}

constexpr std::int32_t FirstGregorianDay = 2299161;       // 15 October 1582
constexpr std::int32_t FirstGregorianAsJulian = 2299171;  // 15 October 1582 read as Julian
constexpr std::int32_t SkippedDays = 10;                  // 5..14 October 1582
constexpr std::int32_t ReformYear = 1582;
constexpr std::int32_t FirstDayOfYearZero = 1721058;  // 1 January 1 BC

constexpr bool IsLeapAstronomical(std::int32_t a) {
    if (a % 4 != 0) {
        return false;
    }
    if (a >= ReformYear && a % 100 == 0 && a % 400 != 0) {
        return false;
    }
    return true;
}

// The Julian Day Number of a valid day and month of any astronomical year.
constexpr std::int64_t DayNumberOf(std::int32_t day, std::int32_t month, std::int32_t a) {
    const std::int64_t t = 12 * (static_cast<std::int64_t>(a) + 4800) + month - 3;
    std::int64_t j =
        FloorDiv(365 * t + 2 * FloorMod(t, 12) + 7, 12) + FloorDiv(t, 48) - 32083 + day;
    if (j >= FirstGregorianAsJulian) {
        j = j + t / 4800 - t / 1200 + 38;
    }
    return j;
}

// The first and last day whose shown year fits 16 bits: 1 January 32768 BC
// (astronomical -32767) and 31 December 32767.
constexpr std::int64_t FirstShownYearDay = DayNumberOf(1, 1, -32767);
constexpr std::int64_t LastShownYearDay = DayNumberOf(31, 12, 32767);

}  // namespace

bool IsLeapYear(std::int16_t year) {
    return IsLeapAstronomical(AstronomicalYear(year));
}

DateCode DateToDay(std::uint8_t day, std::uint8_t month, std::int16_t year,
                   std::int32_t& dayNumber) {
    const int leap = IsLeapYear(year) ? 1 : 0;
    if (month < 1 || month > 12) {
        return DateCode::BadMonth;
    }
    if (day < 1 || day > MonthLength[leap][month]) {
        return DateCode::BadDay;
    }
    const auto j = static_cast<std::int32_t>(DayNumberOf(day, month, AstronomicalYear(year)));
    dayNumber = j;
    return DateCode::Valid;
}

bool HasShownYear(std::int32_t dayNumber) {
    return dayNumber >= FirstShownYearDay && dayNumber <= LastShownYearDay;
}

// Estimates the astronomical year by the mean year of its calendar and walks
// to the one whose first day precedes the number: at most a step or two, for
// every 32-bit day number.
CivilDate DayToDate(std::int32_t dayNumber) {
    const std::int64_t sinceYearZero = static_cast<std::int64_t>(dayNumber) - FirstDayOfYearZero;
    auto a = static_cast<std::int32_t>(dayNumber < FirstGregorianDay
                                           ? FloorDiv(4 * sinceYearZero, 1461)
                                           : FloorDiv(400 * sinceYearZero, 146097));
    std::int64_t n = 0;
    int leap = 0;
    for (;;) {
        leap = IsLeapAstronomical(a) ? 1 : 0;
        n = dayNumber - DayNumberOf(1, 1, a) + 1;
        // 1582 lost ten dates: from 15 October on its days are counted in the
        // Gregorian calendar, so that every day number gets its own date.
        if (a == ReformYear && dayNumber >= FirstGregorianDay) {
            n += SkippedDays;
        }
        if (n <= 0) {
            --a;
        } else if (n > DaysBefore[leap][13]) {
            ++a;
        } else {
            break;
        }
    }
    int m = 1;
    while (n - DaysBefore[leap][m] > MonthLength[leap][m]) {
        ++m;
    }
    CivilDate date;
    date.day = static_cast<std::uint8_t>(n - DaysBefore[leap][m]);
    date.month = static_cast<std::uint8_t>(m);
    // Outside HasShownYear the year keeps its low 16 bits.
    date.year = static_cast<std::int16_t>(ShownYear(a));
    date.weekDay = WeekDayOfDay(dayNumber);
    return date;
}

std::uint8_t WeekDayOfDay(std::int32_t dayNumber) {
    return static_cast<std::uint8_t>(FloorMod(static_cast<std::int64_t>(dayNumber) + 1, 7) + 1);
}

double EpochDays(std::int32_t dayNumber, std::optional<std::int32_t> localSeconds,
                 std::int16_t zone, std::int16_t zoneMinutes) {
    const std::int32_t s = localSeconds.value_or(43200);
    const std::int32_t u = s - 3600 * zone - 60 * zoneMinutes;
    if (!InDayWindow(dayNumber)) {
        FatalError("Bad JDay");
    }
    const long double days =
        static_cast<long double>(dayNumber - EpochDayNumber) + static_cast<long double>(u) / 86400.0L;
    return static_cast<double>(days);
}

std::int32_t WrapDaySeconds(std::int32_t seconds) {
    std::int32_t r = seconds % 86400;
    if (r < 0) {
        r += 86400;
    }
    return r;
}

}  // namespace mirzel
