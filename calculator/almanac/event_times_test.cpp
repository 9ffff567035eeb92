// Julian days from Meeus's formula (Astronomical Algorithms, ch. 7) worked
// by hand for each calendar, so that neither side of a case comes from the
// code under test. Local years as the table writes them (44 BC as -44, 1 BC
// as 0), UTC years astronomical (44 BC as -43).
#include "almanac/event_times.h"

#include <gtest/gtest.h>

namespace mirzel::almanac {
namespace {

constexpr double Second = 1.0 / 86400.0;

// Each instant is written both ways, and the joined stamp must agree with the separate local date
// and time.
TEST(EventTimesTest, InstantsOnBothClocks) {
    struct Case {
        const char* what;
        double julianDayUt;
        int zoneMinutes;
        const char* iso;
        const char* localDate;
        const char* localTime;
    };
    // A Julian day begins at noon, so a fraction of .5 is midnight and .75 is 06:00. The calendar
    // cases sit on both sides of the 1582 change, where the local date jumps from 4 to 15 October
    // while UTC runs on from 14 to 15. The rounding cases lie 0.4 s before midnight, which must
    // carry into the next year, and 0.49 s after it, which must not move on. The last case has a
    // negative count of seconds and so depends on division that rounds down.
    const Case cases[] = {
        {"the sample's new moon", 2442454.7200347222, 180, "1975-02-11T05:16:51Z", "11.02.1975",
         "08:16:51"},
        {"first Gregorian day", 2299160.5 + 0.25, 0, "1582-10-15T06:00:00Z", "15.10.1582",
         "06:00:00"},
        {"last Julian day: ten days apart", 2299159.75, 0, "1582-10-14T06:00:00Z", "04.10.1582",
         "06:00:00"},
        {"44 BC, noon: two days apart", 1705426.0, -300, "-0043-03-13T12:00:00Z", "15.03.-0044",
         "07:00:00"},
        {"1001 BC", 1355992.5, 0, "-1000-06-25T00:00:00Z", "04.07.-1001", "00:00:00"},
        {"the zone moves the local date on", 2451544.5 + 23.5 / 24, 60, "2000-01-01T23:30:00Z",
         "02.01.2000", "00:30:00"},
        {"a negative zone moves it back", 2451544.5 + 0.25, -390, "2000-01-01T06:00:00Z",
         "31.12.1999", "23:30:00"},
        {"rounded up over midnight and the year", 2451544.5 - 0.4 * Second, 0,
         "2000-01-01T00:00:00Z", "01.01.2000", "00:00:00"},
        {"rounded down", 2451544.5 + 0.49 * Second, 0, "2000-01-01T00:00:00Z", "01.01.2000",
         "00:00:00"},
        {"before the Julian Day's epoch", -0.25, 0, "-4713-11-24T06:00:00Z", "01.01.-4713",
         "06:00:00"},
    };
    // The case's description goes into the failure message, as the loop gives no other sign of
    // which case failed.
    for (const Case& c : cases) {
        EXPECT_EQ(IsoUtcText(c.julianDayUt), c.iso) << c.what;
        const LocalText local = LocalDateTime(c.julianDayUt, c.zoneMinutes);
        EXPECT_EQ(local.date, c.localDate) << c.what;
        EXPECT_EQ(local.time, c.localTime) << c.what;
        EXPECT_EQ(LocalStamp(c.julianDayUt, c.zoneMinutes),
                  std::string(c.localDate) + "T" + c.localTime)
            << c.what;
    }
}

TEST(EventTimesTest, GregorianDaysAroundYearZeroAndPast9999) {
    struct Case {
        std::int64_t dayNumber;
        CalendarDay day;
    };
    // Day 1721119 is one day before the reckoning's starting point: z is -1, the era is -1 and the
    // day of the era 146096, which must still come out as 29 February of year 0. The neighbouring
    // numbers 2488128 and 2488129 show that 2100 passes straight from 28 February to 1 March.
    const Case cases[] = {
        {1721119, {0, 2, 29}},  // year 0 is a leap year
        {1721120, {0, 3, 1}},     {1721426, {1, 1, 1}},     {2451545, {2000, 1, 1}},
        {2451604, {2000, 2, 29}}, {2488128, {2100, 2, 28}},  // 2100 is not
        {2488129, {2100, 3, 1}},  {5373485, {10000, 1, 1}},
    };
    for (const Case& c : cases) {
        const CalendarDay day = GregorianDay(c.dayNumber);
        EXPECT_EQ(day.year, c.day.year) << c.dayNumber;
        EXPECT_EQ(day.month, c.day.month) << c.dayNumber;
        EXPECT_EQ(day.day, c.day.day) << c.dayNumber;
    }
    // Half a day less than the day number, because the civil day starts at the midnight before
    // that noon.
    EXPECT_EQ(IsoUtcText(5373484.5), "10000-01-01T00:00:00Z");
}

// An offset of -30 has zero hours, so its minus sign must not depend on the hour figure.
TEST(EventTimesTest, ZoneOffsets) {
    EXPECT_EQ(ZoneOffsetText(180), "+03:00");
    EXPECT_EQ(ZoneOffsetText(0), "+00:00");
    EXPECT_EQ(ZoneOffsetText(-330), "-05:30");
    EXPECT_EQ(ZoneOffsetText(-30), "-00:30");
    EXPECT_EQ(ZoneOffsetText(16 * 60), "+16:00");
}

}  // namespace
}  // namespace mirzel::almanac
