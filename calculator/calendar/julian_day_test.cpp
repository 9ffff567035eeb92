/*
 * Checks LocalMoment against tabulated instants on a zone 5 clock, then sends each result back
 * through JulianDayUt to show that the two conversions undo each other to within the rounding.
 */
#include "calendar/julian_day.h"

#include <gtest/gtest.h>

#include <tuple>

#include "testing/moments.h"

namespace mirzel {

namespace {

constexpr double SecondsPerDay = 86400.0;

TEST(JulianDayTest, LocalMomentRoundsTheInstantOnTheClock) {
    const Moment clock = At(1, 1, 2000, 0, 0, 0, 5);  // zone 5
    struct Case {
        double julianDayUt;
        int day, month, year, seconds;
    };
    // 19h UT is 24h in zone 5, so the fourth case must carry into 2 January with seconds 0.
    const Case cases[] = {
        {2451544.5, 1, 1, 2000, 5 * 3600},                     // 0h UT
        {2451544.5 + 0.4 / SecondsPerDay, 1, 1, 2000, 18000},  // rounds down
        {2451544.5 + 0.6 / SecondsPerDay, 1, 1, 2000, 18001},  // rounds up
        {2451544.5 + 19.0 / 24.0, 2, 1, 2000, 0},              // local midnight
        {1721423.5, 1, 1, 1, 5 * 3600},                        // Julian calendar
    };
    for (const Case& c : cases) {
        const Moment m = LocalMoment(clock, c.julianDayUt);
        const CivilDate date = m.GetDate();
        EXPECT_EQ(std::tuple(date.day, date.month, date.year, m.seconds),
                  std::tuple(c.day, c.month, c.year, c.seconds))
            << c.julianDayUt;
        EXPECT_EQ(m.zone, 5);
        // AddDays and AddSeconds leave secondsCopy alone, so a moment moved without a later
        // CopySeconds would fail here.
        EXPECT_EQ(m.secondsCopy, m.seconds);
        // Rounding to a whole second shifts the instant by up to half a second: the 0.4 s case
        // comes back 0.4 s early, the 0.6 s case 0.4 s late.
        EXPECT_NEAR((JulianDayUt(m) - c.julianDayUt) * SecondsPerDay, 0.0, 0.5);
    }
}

}  // namespace

}  // namespace mirzel
