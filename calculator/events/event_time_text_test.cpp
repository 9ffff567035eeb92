// Instants as detail values: both calendars, both signs of the year, the
// zone across midnight and the rounding to the second; fractions to three
// decimals.
#include "events/event_time_text.h"

#include <gtest/gtest.h>

namespace mirzel::events {

TEST(EventTimeTextTest, WritesBothClocks) {
    struct Case {
        double julianDayUt;
        int zoneMinutes;
        const char* utc;
        const char* local;
    };
    const Case cases[] = {
        // 1975-02-11 05:16:51 UT, Moscow's +3.
        {2442454.5 + (5 * 3600 + 16 * 60 + 51) / 86400.0, 180, "1975-02-11T05:16:51Z",
         "11.02.1975T08:16:51"},
        // 0.6 s rounds up, into the next day on both clocks.
        {2451545.0 + (12 * 3600 - 0.4) / 86400.0, 0, "2000-01-02T00:00:00Z", "02.01.2000T00:00:00"},
        // West of Greenwich the local day is the one before.
        {2451545.0 + 1.0 / 24.0, -300, "2000-01-01T13:00:00Z", "01.01.2000T08:00:00"},
        // 4 October 1582 (Julian) was followed by 15 October (Gregorian).
        {2299160.0, 0, "1582-10-14T12:00:00Z", "04.10.1582T12:00:00"},
        {2299161.0, 0, "1582-10-15T12:00:00Z", "15.10.1582T12:00:00"},
        // 15 March 44 BC (Julian): astronomical year -43 in ISO, the
        // table's own year on the local clock, as the events file writes
        // both (almanac/events_file_test).
        {1705426.0, 0, "-0043-03-13T12:00:00Z", "15.03.-0044T12:00:00"},
        {1721057.5, 0, "-0001-12-30T00:00:00Z", "01.01.0000T00:00:00"},
        // 2000 a leap year, 2100 none: the centuries' rule.
        {2451603.5, 0, "2000-02-29T00:00:00Z", "29.02.2000T00:00:00"},
        {2488128.5, 0, "2100-03-01T00:00:00Z", "01.03.2100T00:00:00"},
        // Five digits past 9999.
        {5373484.5, 0, "10000-01-01T00:00:00Z", "01.01.10000T00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtcText(c.julianDayUt), c.utc) << c.julianDayUt;
        EXPECT_EQ(LocalText(c.julianDayUt, c.zoneMinutes), c.local) << c.julianDayUt;
    }
}

TEST(EventTimeTextTest, WritesThreeDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.000"},       {0.12345, "0.123"}, {0.9996, "1.000"},
        {29.53059, "29.531"}, {-0.0004, "0.000"},  // rounds to nothing: no sign
        {-0.0006, "-0.001"},  {1e-9, "0.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThreeDecimals(c.value), c.text) << c.value;
    }
}

}  // namespace mirzel::events
