#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <tuple>

#include "calendar/gregorian.h"

namespace mirzel {

namespace {

// Day, month and year are plain ints so that the tables and failure labels read as numbers; the
// tests narrow them to the parameter types at the call.
struct DateCase {
    int day;
    int month;
    int year;
    DateCode code;
    std::int32_t dayNumber;  // only looked at for code 0
};

TEST(CalendarTest, LeapYearsFollowJulianThenGregorianRule) {
    struct Case {
        std::int16_t year;
        bool leap;
    };
    // 1500 is leap because the century rule starts only in 1582, while 1700 is not. Negative years
    // shift by one before the test: -1 becomes astronomical 0 and -5 becomes -4, both leap, but -4
    // becomes -3 and is not.
    const Case cases[] = {
        {1500, true}, {1600, true},  {1700, false}, {1800, false}, {1900, false},
        {2000, true}, {1975, false}, {1976, true},  {-1, true},    {0, true},
        {-5, true},   {-2, false},   {-4, false},   {1580, true},  {4000, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    }
}

TEST(CalendarTest, MonthTablesAgreeWithEachOther) {
    // Entry 13 is the year's length and entry 3 the days before March, 31 + 28 = 59 or 60 in a
    // leap year, so a wrong February or a shifted index shows here.
    EXPECT_EQ(DaysBefore[0][13], 365);
    EXPECT_EQ(DaysBefore[1][13], 366);
    EXPECT_EQ(DaysBefore[0][3], 59);
    EXPECT_EQ(DaysBefore[1][3], 60);
    EXPECT_EQ(DaysBefore[1][12], 335);
}

// Reference day numbers are the Julian Day Numbers of those dates.
TEST(CalendarTest, DateToDayGivesDayNumbersAndCodes) {
    // 15 October 1582 first comes out as 2299171 by the Julian count, and the Gregorian correction
    // of 15 - 63 + 38 = -10 makes it 2299161. 5 October stays below that threshold and is not
    // corrected, so two written dates share 2299161. The row with day 40 and month 13 expects
    // BadMonth because the month is checked before the day.
    const DateCase cases[] = {
        {31, 12, 1899, DateCode::Valid, 2415020},
        {1, 1, 1900, DateCode::Valid, 2415021},
        {1, 1, 2000, DateCode::Valid, 2451545},
        {4, 10, 1582, DateCode::Valid, 2299160},
        {15, 10, 1582, DateCode::Valid, 2299161},
        {16, 10, 1582, DateCode::Valid, 2299162},
        // The dates skipped by the reform are read in the Julian calendar.
        {5, 10, 1582, DateCode::Valid, 2299161},
        {14, 10, 1582, DateCode::Valid, 2299170},
        {1, 1, 1, DateCode::Valid, 1721424},
        {31, 12, -1, DateCode::Valid, 1721423},
        {1, 1, -1, DateCode::Valid, 1721058},
        {1, 1, 0, DateCode::Valid, 1721058},
        {1, 1, -4713, DateCode::Valid, 0},
        {1, 1, 4000, DateCode::Valid, 3182030},
        {29, 2, 2000, DateCode::Valid, 2451604},
        {29, 2, 1500, DateCode::Valid, 2268992},
        {29, 2, -1, DateCode::Valid, 1721117},
        {29, 2, -5, DateCode::Valid, 1719656},
        {31, 12, 32767, DateCode::Valid, 13689325},
        {29, 2, 1900, DateCode::BadDay, 0},
        {29, 2, -2, DateCode::BadDay, 0},
        {31, 4, 1975, DateCode::BadDay, 0},
        {0, 1, 1975, DateCode::BadDay, 0},
        {32, 1, 1975, DateCode::BadDay, 0},
        {1, 13, 1975, DateCode::BadMonth, 0},
        {1, 0, 1975, DateCode::BadMonth, 0},
        {40, 13, 1975, DateCode::BadMonth, 0},
    };
    for (const DateCase& c : cases) {
        // -7 is a marker: a rejected date must leave the output argument untouched, which the
        // second expectation below verifies.
        std::int32_t number = -7;
        const DateCode code =
            DateToDay(static_cast<std::uint8_t>(c.day), static_cast<std::uint8_t>(c.month),
                      static_cast<std::int16_t>(c.year), number);
        const std::string label =
            std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year);
        EXPECT_EQ(code, c.code) << label;
        EXPECT_EQ(number, c.code == DateCode::Valid ? c.dayNumber : -7) << label;
    }
}

// Below March 4801 BC the Julian calendar continues without a seam: the first
// day of every fourth astronomical year a lies (a + 4712) * 365.25 days from
// day 0, and the days around the old seam are consecutive.
TEST(CalendarTest, EarlyDatesFollowTheJulianCycle) {
    // The steps stay on multiples of four, so the division by 4 below is exact. They run from day
    // -999324, just inside the window, to 1580, the last such year before the reform.
    for (std::int32_t a = -7448; a <= 1580; a += 4) {
        std::int32_t number = 0;
        // Written years have no zero, so astronomical 0 goes in as -1 and -4 as -5.
        const auto written = static_cast<std::int16_t>(a <= 0 ? a - 1 : a);
        ASSERT_EQ(DateToDay(1, 1, written, number), DateCode::Valid);
        EXPECT_EQ(number, (a + 4712) / 4 * 1461) << "astronomical year " << a;
    }
    // Before March of astronomical -4800 the month count turns negative, where truncating division
    // would be a day off. For 1 January -4801 it is -2: the month term is -703 / 12, floored to
    // -59, and -59 - 1 - 32083 + 1 = -32142.
    const DateCase seam[] = {
        {1, 1, -4801, DateCode::Valid, -32142},   {28, 2, -4801, DateCode::Valid, -32084},
        {29, 2, -4801, DateCode::Valid, -32083},  {1, 3, -4801, DateCode::Valid, -32082},
        {31, 12, -4802, DateCode::Valid, -32143},
    };
    for (const DateCase& c : seam) {
        std::int32_t number = 0;
        ASSERT_EQ(DateToDay(static_cast<std::uint8_t>(c.day), static_cast<std::uint8_t>(c.month),
                            static_cast<std::int16_t>(c.year), number),
                  DateCode::Valid);
        EXPECT_EQ(number, c.dayNumber) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(CalendarTest, DayToDateGivesDateAndWeekDay) {
    struct Case {
        std::int32_t dayNumber;
        int day;
        int month;
        int year;
        int weekDay;
    };
    // The weekday is (day number + 1) modulo 7, plus 1, so day 0 gives 2, a Monday. Day -1 gives 1
    // and -32083 gives 7, which needs the floored modulo. The year before 1 BC is shown as -2,
    // while 1 BC itself is shown as 0.
    const Case cases[] = {
        {2451545, 1, 1, 2000, 7},
        {2415020, 31, 12, 1899, 1},
        {0, 1, 1, -4713, 2},
        {1721058, 1, 1, 0, 5},
        {1721057, 31, 12, -2, 4},
        {1721423, 31, 12, 0, 6},
        {2299160, 4, 10, 1582, 5},
        {2299239, 1, 1, 1583, 7},
        // The days after the reform come out as their Gregorian dates.
        {2299161, 15, 10, 1582, 6},
        {2299170, 24, 10, 1582, 1},
        {2299171, 25, 10, 1582, 2},
        {2299238, 31, 12, 1582, 6},
        {3182030, 1, 1, 4000, 7},
        {-1, 31, 12, -4714, 1},
        {-32082, 1, 3, -4801, 1},
        {-32083, 29, 2, -4801, 7},
    };
    for (const Case& c : cases) {
        const CivilDate date = DayToDate(c.dayNumber);
        EXPECT_EQ(date.day, c.day) << c.dayNumber;
        EXPECT_EQ(date.month, c.month) << c.dayNumber;
        EXPECT_EQ(date.year, c.year) << c.dayNumber;
        EXPECT_EQ(date.weekDay, c.weekDay) << c.dayNumber;
    }
}

// Every day number of the window has a date that reads back as itself, each
// date follows the one before in the calendar, and the weekdays cycle.
TEST(CalendarTest, EveryDayOfTheWindowRoundTrips) {
    // Starting one day before the window gives the first pass a predecessor to compare with.
    CivilDate previous = DayToDate(FirstDayNumber - 1);
    for (std::int32_t j = FirstDayNumber; j <= LastDayNumber; ++j) {
        const CivilDate date = DayToDate(j);
        std::int32_t back = 0;
        // Assertions end the test at the first bad day; expectations could report millions of
        // failures from this loop.
        ASSERT_EQ(DateToDay(date.day, date.month, date.year, back), DateCode::Valid) << j;
        ASSERT_EQ(back, j);

        const bool nextDay = date.year == previous.year && date.month == previous.month &&
                             date.day == previous.day + 1;
        const bool nextMonth =
            date.year == previous.year && date.month == previous.month + 1 && date.day == 1;
        // The shown year jumps from -2 to 0 because 1 BC is output as 0; the step from 0 to 1 is
        // an ordinary increase.
        const bool nextYear =
            date.day == 1 && date.month == 1 && previous.month == 12 && previous.day == 31 &&
            (date.year == previous.year + 1 || (previous.year == -2 && date.year == 0));
        // The one permitted gap in the dates is 4 to 15 October 1582. The weekday check below
        // makes no exception for it, since the day numbers stay consecutive.
        const bool reform = j == 2299161 && previous.day == 4 && date.day == 15;
        ASSERT_TRUE(nextDay || nextMonth || nextYear || reform) << j;
        ASSERT_EQ(date.weekDay, previous.weekDay % 7 + 1) << j;
        previous = date;
    }
}

// Far beyond the window (progression dates at the poles run there) every day
// number still gets its date: the 16-bit year field holds 32768 BC to 32767,
// and past it the date keeps its day, month and weekday.
TEST(CalendarTest, DayToDateEndsForEvery32BitDayNumber) {
    std::int32_t last = 0;
    std::int32_t first = 0;
    // These two must succeed before the table is built, because its boundary rows are derived from
    // them.
    ASSERT_EQ(DateToDay(31, 12, 32767, last), DateCode::Valid);
    ASSERT_EQ(DateToDay(1, 1, -32768, first), DateCode::Valid);
    struct Case {
        std::int32_t dayNumber;
        bool shownYear;
        int day;
        int month;
    };
    // Day 0 marks rows whose exact date is not compared; they still have to end the year search
    // and give a month, day and weekday in range.
    const Case cases[] = {
        {last, true, 31, 12},
        {last + 1, false, 1, 1},
        {first, true, 1, 1},
        {first - 1, false, 31, 12},
        {INT32_MAX, false, 0, 0},
        {INT32_MIN, false, 0, 0},
        {INT32_MAX - 400000, false, 0, 0},
        {INT32_MIN + 400000, false, 0, 0},
    };
    for (const Case& c : cases) {
        const CivilDate date = DayToDate(c.dayNumber);
        EXPECT_EQ(HasShownYear(c.dayNumber), c.shownYear) << c.dayNumber;
        if (c.day != 0) {
            EXPECT_EQ(date.day, c.day) << c.dayNumber;
            EXPECT_EQ(date.month, c.month) << c.dayNumber;
        }
        EXPECT_TRUE(date.month >= 1 && date.month <= 12) << c.dayNumber;
        EXPECT_TRUE(date.day >= 1 && date.day <= 31) << c.dayNumber;
        // The sum is widened to 64 bits because INT32_MAX + 1 would overflow, and the second
        // modulo lifts negative remainders into 0..6.
        EXPECT_EQ(date.weekDay, ((static_cast<std::int64_t>(c.dayNumber) + 1) % 7 + 7) % 7 + 1)
            << c.dayNumber;
        // Only a year that fits the field can be read back; past the limits the truncated year
        // would name a different day.
        if (c.shownYear) {
            std::int32_t back = 0;
            ASSERT_EQ(DateToDay(date.day, date.month, date.year, back), DateCode::Valid)
                << c.dayNumber;
            EXPECT_EQ(back, c.dayNumber);
        }
    }
    EXPECT_EQ(DayToDate(last).year, 32767);
    EXPECT_EQ(DayToDate(first).year, -32768);
}

TEST(CalendarTest, EpochDaysCountsUniversalDaysFrom1899) {
    struct Case {
        std::int32_t dayNumber;
        std::optional<std::int32_t> seconds;
        std::int16_t zone;
        double expected;
    };
    const Case cases[] = {
        {2415020, 0, 0, 0.0},
        {2415020, std::nullopt, 0, 0.5},
        {2415021, 3600, 3, 1.0 - 2.0 / 24.0},
        {2451545, 43200, 0, 36525.5},
        {2415020, 0, -12, 0.5},
        {2415020, std::nullopt, 12, 0.0},
        // The universal seconds are not folded into one day.
        {2415020, 86399, -12, 1.0 + 43199.0 / 86400.0},
        {LastDayNumber, 0, 0, 3182030.0 - 2415020.0},
        {FirstDayNumber, 0, 0, -1000000.0 - 2415020.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EpochDays(c.dayNumber, c.seconds, c.zone), c.expected) << c.dayNumber;
    }
}

// The named day numbers are the dates they stand for, and the window's ends
// are where EpochDays stops (the death test below).
TEST(CalendarTest, NamedDayNumbers) {
    struct Case {
        std::int32_t dayNumber;
        int day, month, year;
    };
    const Case cases[] = {
        {EpochDayNumber, 31, 12, 1899},
        {UnixEpochDayNumber, 1, 1, 1970},
        {LastDayNumber, 1, 1, 4000},
    };
    for (const Case& c : cases) {
        const CivilDate date = DayToDate(c.dayNumber);
        EXPECT_EQ(std::tuple(int(date.day), int(date.month), int(date.year)),
                  std::tuple(c.day, c.month, c.year))
            << c.dayNumber;
    }
    EXPECT_TRUE(InDayWindow(FirstDayNumber) && InDayWindow(LastDayNumber));
    EXPECT_FALSE(InDayWindow(FirstDayNumber - 1) || InDayWindow(LastDayNumber + 1));
}

// NUL is what the front end gives on Windows, and a character device.
#if defined(_WIN32)
constexpr const char* NoInput = "NUL";
#else
constexpr const char* NoInput = "/dev/null";
#endif

TEST(CalendarDeathTest, EpochDaysStopsOutsideTheWindow) {
    // The threadsafe style runs the death test in a freshly started process, so the redirected
    // stdin does not affect the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The nearest days outside the window, 3182031 and -1000001, catch a bound that is off by one.
    for (const std::int32_t day : {LastDayNumber + 1, FirstDayNumber - 1}) {
        EXPECT_EXIT(
            {
                // No terminal: the stop must not wait for a key.
                (void)std::freopen(NoInput, "r", stdin);
                EpochDays(day, 0, 0);
            },
            testing::ExitedWithCode(255), "Bad JDay")
            << day;
    }
}

TEST(CalendarTest, WrapDaySecondsFoldsIntoOneDay) {
    // -172799 % 86400 is -86399, and one added day gives 1. -86400 leaves remainder 0 and must
    // stay 0, not become 86400.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-1, 86399}, {86400, 0}, {172801, 1}, {-86400, 0}, {0, 0}, {86399, 86399}, {-172799, 1},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(WrapDaySeconds(in), out) << in;
    }
}

// The proleptic Gregorian calendar of ISO 8601 and POSIX times, which the
// events file and the zone files count in: known day numbers, the leap
// rule, and every day of four centuries around the year 0 there and back.
TEST(GregorianCalendarTest, DayNumbersOfKnownDatesAndBack) {
    const struct {
        std::int64_t year;
        int month;
        int day;
        std::int64_t dayNumber;
    } cases[] = {
        {1970, 1, 1, UnixEpochDayNumber},
        {2000, 1, 1, 2451545},
        {1582, 10, 15, 2299161},  // the reform: both calendars agree from here
        {0, 3, 1, 1721120},
        {-4713, 11, 24, 0},  // Julian day 0 as the Gregorian calendar names it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GregorianDayNumber(c.year, c.month, c.day), c.dayNumber) << c.year;
        const GregorianDate back = GregorianDateOfDay(c.dayNumber);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
    }
    EXPECT_EQ(GregorianMonthLength(2000, 2), 29);
    EXPECT_EQ(GregorianMonthLength(1900, 2), 28);
    EXPECT_EQ(GregorianMonthLength(0, 2), 29);
    EXPECT_EQ(GregorianMonthLength(-100, 2), 28);
    std::int64_t dayNumber = GregorianDayNumber(-200, 1, 1);
    for (std::int64_t year = -200; year < 200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= GregorianMonthLength(year, month); ++day, ++dayNumber) {
                ASSERT_EQ(GregorianDayNumber(year, month, day), dayNumber);
                const GregorianDate date = GregorianDateOfDay(dayNumber);
                ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
                    << dayNumber;
            }
        }
    }
}

}  // namespace

}  // namespace mirzel
