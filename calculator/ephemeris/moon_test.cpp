#include "ephemeris/moon.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/charts.h"

namespace {

// Longitudes from reference_positions.py (40-digit evaluation of the same
// series). The tolerance follows the size of the unreduced arguments: near
// t = 0 it is far below the 3e-10 degree that each of the coefficients
// 8.100001, 9.399999 and 8.600001 contributes over its rounded value.
TEST(MoonPositionTest, MatchesHighPrecisionSeries) {
    struct Case {
        double t;
        double t2;
        double longitude;
        double tolerance;
    };
    const Case cases[] = {
        {0, 0, 265.30219742821156, 1e-12},
        {1, 1, 223.31848591679127, 2e-10},
        {0.9621595053, 0.9257508646, 12.002521564094949, 2e-10},
        {-5, 25, 175.09783425448493, 2e-9},
        {10, 100, 113.20638155396991, 4e-9},
        {-20, 400, 225.75401856797367, 8e-9},
    };
    for (const Case& c : cases) {
        const BodyPosition moon = MoonPosition(TimeAt(c.t, c.t2));
        EXPECT_NEAR(moon.longitude, c.longitude, c.tolerance) << "t = " << c.t;
        EXPECT_EQ(moon.dailyMotion, 13.0);
    }
}

// The whole arc seconds the lunar-day table works with.
TEST(MoonPositionTest, TruncatedArcSeconds) {
    struct Case {
        double t;
        double t2;
        std::int32_t arcSeconds;
    };
    const Case cases[] = {
        {0, 0, 955087},                           // JD 2415020.0: 265.3022 degrees
        {1, 1, 803946},                           // 2000 Jan 1, 12h UT: 223.3185
        {0.9621595053, 0.9257508646, 43209},      // 1996 Mar 20, 09h UT: 12.0025
    };
    for (const Case& c : cases) {
        const BodyPosition moon = MoonPosition(TimeAt(c.t, c.t2));
        EXPECT_EQ(static_cast<std::int32_t>(moon.longitude * 3600.0), c.arcSeconds) << "t = " << c.t;
    }
}

TEST(MoonPositionTest, StaysInOneTurnCenturiesAway) {
    for (double t = -90.0; t <= 21.0; t += 0.37) {
        const BodyPosition moon = MoonPosition(TimeAt(t, t * t));
        EXPECT_GE(moon.longitude, 0.0) << "t = " << t;
        EXPECT_LT(moon.longitude, 360.0) << "t = " << t;
    }
}

}  // namespace
