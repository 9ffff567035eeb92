#include "ephemeris/sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "ephemeris/time_arguments.h"
#include "testing/charts.h"
#include "testing/reference_rows.h"

namespace mirzel {

namespace {

constexpr double pi = std::numbers::pi;

// Longitude and daily motion from reference_positions.txt
// (reference_positions.py: a 40-digit evaluation of the same orbit).
TEST(SunPositionTest, MatchesHighPrecisionOrbit) {
    const auto rows = ReadReferenceRows(REFERENCE_POSITIONS, "sun");
    ASSERT_EQ(rows.size(), 6U);
    for (const std::vector<double>& row : rows) {  // t, t2, longitude, motion
        ASSERT_EQ(row.size(), 4U);
        const BodyPosition sun = SunPosition(TimeAt(row[0], row[1]));
        EXPECT_NEAR(sun.longitude, row[2], 1e-9) << "t = " << row[0];
        EXPECT_NEAR(sun.dailyMotion, row[3], 1e-12) << "t = " << row[0];
    }
}

TEST(SunPositionTest, TruncatedArcSeconds) {
    struct Case {
        double t;
        double t2;
        std::int32_t longitude;
        std::int32_t motion;
    };
    const Case cases[] = {
        {1, 1, 1009352, 3669},                    // 2000 Jan 1, 12h UT: 280.3756, 1.0192
        {0.9621595053, 0.9257508646, 126, 3576},  // 1996 Mar 20, 09h UT: 0.0351, 0.9934
    };
    for (const Case& c : cases) {
        const BodyPosition sun = SunPosition(TimeAt(c.t, c.t2));
        EXPECT_EQ(static_cast<std::int32_t>(sun.longitude * 3600.0), c.longitude) << "t = " << c.t;
        EXPECT_EQ(static_cast<std::int32_t>(sun.dailyMotion * 3600.0), c.motion) << "t = " << c.t;
    }
}

// Over one year of 2000: fastest near perihelion (early January), slowest
// near aphelion (early July), and the light time always taken off, by the
// distance times LightDaysPerAu times the motion, about 20.5 arc seconds.
TEST(SunPositionTest, YearlyMotionAndLightTime) {
    const double day = 1.0 / 36525.0;
    double fastest = 0.0;
    double slowest = 2.0;
    double fastestDay = -1.0;
    double slowestDay = -1.0;
    for (int d = 0; d < 366; ++d) {
        const double t = 1.0 + d * day;
        const ChartTime time = TimeAt(t, t * t);
        const BodyPosition sun = SunPosition(time);
        if (sun.dailyMotion > fastest) {
            fastest = sun.dailyMotion;
            fastestDay = d;
        }
        if (sun.dailyMotion < slowest) {
            slowest = sun.dailyMotion;
            slowestDay = d;
        }
        const OrbitVector earth = OrbitState(EarthOrbit, time);
        const double geometric = NormalizeDegrees(RadToDeg(std::atan2(-earth.y, -earth.x)));
        double lightTime = geometric - sun.longitude;
        if (lightTime > 180.0) {
            lightTime -= 360.0;
        }
        EXPECT_GT(lightTime * 3600.0, 19.9) << "day " << d;
        EXPECT_LT(lightTime * 3600.0, 21.2) << "day " << d;
    }
    EXPECT_NEAR(fastest, 1.0193, 0.0005);
    EXPECT_NEAR(slowest, 0.9533, 0.0005);
    EXPECT_LT(fastestDay, 10.0);           // around January 3
    EXPECT_NEAR(slowestDay, 184.0, 10.0);  // around July 4
}

// Orbits whose state follows from geometry alone: a circle of radius 1 seen
// a quarter turn on, the same circle tilted upright, and the perihelion of
// an ellipse with e = 0.5 (vis-viva: v^2 = k^2 (2/r - 1/a) = 3 k^2) and of a
// wider one with a = 4 (v^2 = k^2 (2/2 - 1/4)).
TEST(OrbitStateTest, KnownGeometry) {
    struct Case {
        const char* what;
        OrbitElements orbit;
        OrbitVector expected;
    };
    const double k = GaussK;
    const Case cases[] = {
        {"circle, M = 90",
         {{90, 0, 0}, {0, 0, 0}, 1.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {0, 1, 0, -k, 0, 0}},
        {"circle, M = 90, node 90",
         {{90, 0, 0}, {0, 0, 0}, 1.0, {0, 0, 0}, {90, 0, 0}, {0, 0, 0}},
         {-1, 0, 0, 0, -k, 0}},
        {"circle, M = 0, perihelion 90, inclination 90",
         {{0, 0, 0}, {0, 0, 0}, 1.0, {90, 0, 0}, {0, 0, 0}, {90, 0, 0}},
         {0, 0, 1, -k, 0, 0}},
        {"ellipse e = 0.5 at perihelion",
         {{0, 0, 0}, {0.5, 0, 0}, 1.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {0.5, 0, 0, 0, k * std::sqrt(3.0), 0}},
        {"ellipse a = 4, e = 0.5 at perihelion",
         {{0, 0, 0}, {0.5, 0, 0}, 4.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {2.0, 0, 0, 0, k * std::sqrt(0.75), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OrbitVector s = OrbitState(c.orbit, TimeAt(0.3, 0.09));
        EXPECT_NEAR(s.x, c.expected.x, 1e-14);
        EXPECT_NEAR(s.y, c.expected.y, 1e-14);
        EXPECT_NEAR(s.z, c.expected.z, 1e-14);
        EXPECT_NEAR(s.vx, c.expected.vx, 1e-14);
        EXPECT_NEAR(s.vy, c.expected.vy, 1e-14);
        EXPECT_NEAR(s.vz, c.expected.vz, 1e-14);
    }
}

// The axes are taken exactly and the range is -pi/2..2pi, unlike atan2.
TEST(PolarAngleTest, QuadrantsAndAxes) {
    struct Case {
        double x;
        double y;
        double expected;
    };
    const Case cases[] = {
        {1, 0, 0},           {-1, 0, pi},         {0, 1, pi / 2},      {0, -1, -pi / 2},
        {0, 0, pi / 2},      {1, 1, pi / 4},      {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4},
        {1, -1, 7 * pi / 4}, {2, 1e-300, 5e-301},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PolarAngle(c.x, c.y), c.expected, 1e-15) << c.x << ", " << c.y;
    }
}

}  // namespace

}  // namespace mirzel
