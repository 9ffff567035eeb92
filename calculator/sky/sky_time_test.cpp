#include "sky/sky_time.h"

#include <gtest/gtest.h>

#include "sky/delta_t.h"

namespace mirzel::sky {

namespace {

// Across the window of dates and every kind of Delta-T (the long-term
// parabola, the polynomials, the observed and the measured values): TT is
// UT + Delta-T, and the way back meets the instant again.
TEST(SkyTimeTest, BothWaysMeetAtTheSameInstant) {
    for (const double ut : {1100000.5, 2415020.5, 2451545.0, 2460676.5, 2506696.5, 2900000.0}) {
        const SkyTime fromUt = SkyTimeOfUt(ut);
        EXPECT_EQ(fromUt.ut, ut);
        EXPECT_DOUBLE_EQ(fromUt.tt, ut + DeltaTSeconds(ut) / SecondsPerDay) << ut;
        const SkyTime fromTt = SkyTimeOfTt(fromUt.tt);
        EXPECT_EQ(fromTt.tt, fromUt.tt);
        EXPECT_NEAR((fromTt.ut - ut) * SecondsPerDay, 0.0, 1e-4) << ut;
        EXPECT_EQ(TerrestrialTime(ut), fromUt.tt);
        EXPECT_EQ(UniversalTime(fromUt.tt), fromTt.ut);
    }
}

}  // namespace

}  // namespace mirzel::sky
