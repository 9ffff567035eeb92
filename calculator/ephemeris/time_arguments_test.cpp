/*
 * Checks the angle helpers on fixed inputs and the step that fills a chart's time arguments. The
 * time tests build a chart from a moment, run PrepareTime on it and read back days, t and t2.
 * Delta-T is recovered from the stored t, so the correction is tested through its effect on the
 * chart. The last test covers the two early returns, a missing date and a chart already at level
 * 1.
 */
#include "ephemeris/time_arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "testing/charts.h"
#include "testing/moments.h"

namespace mirzel {

namespace {

Chart PreparedChart(const Moment& m) {
    Chart chart = ChartFor(m);
    PrepareTime(chart);
    return chart;
}

TEST(NormalizeDegreesTest, ReducesIntoOneTurn) {
    struct Case {
        double x;
        double expected;
    };
    // Results are compared exactly: -725 truncates to -2 turns, leaves -5 and becomes 355, while
    // -1000000 leaves -280 and becomes 80.
    const Case cases[] = {
        {-30.0, 330.0},     {720.0, 0.0},  {359.999, 359.999}, {0.0, 0.0},
        {360.0, 0.0},       {-360.0, 0.0}, {-725.0, 355.0},    {1000000.0, 280.0},
        {-1000000.0, 80.0}, {-1e-20, 0.0},  // a remainder that would round up to 360
    };
    for (const Case& c : cases) {
        const double r = NormalizeDegrees(c.x);
        EXPECT_EQ(r, c.expected) << "x = " << c.x;
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 360.0);
    }
}

TEST(AngleFunctionsTest, DegreesAndUnreducedArguments) {
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(DegToRad(180.0), pi);
    EXPECT_DOUBLE_EQ(RadToDeg(pi / 2.0), 90.0);
    EXPECT_NEAR(SinDeg(30.0), 0.5, 1e-15);
    EXPECT_NEAR(CosDeg(60.0), 0.5, 1e-15);
    // The Moon passes arguments of hundreds of thousands of degrees.
    EXPECT_NEAR(SinDeg(360.0 * 1000 + 30.0), 0.5, 1e-12);
    // The tolerance is wider than for small angles because near 6283 radians neighbouring doubles
    // are about 9e-13 apart.
    EXPECT_NEAR(CosDeg(-360.0 * 1000 - 60.0), 0.5, 1e-12);
    EXPECT_NEAR(Power(4.0, 1.5), 8.0, 1e-14);
    EXPECT_EQ(Power(1.0, 1.5), 1.0);
}

// Delta-T in seconds as the difference between the corrected and the
// universal-time T.
double DeltaTOf(const ChartTime& time) {
    // Just below t = 1 one rounding step of t is about 3.5e-7 s on this scale, well inside the
    // 1e-5 s allowed below.
    return (time.t - (time.days - 0.5) / 36525.0) * 3155760000.0;
}

TEST(PrepareTimeTest, TimeArgumentAndDeltaT) {
    struct Case {
        const char* what;
        Moment moment;
        double days;
        double deltaT;  // seconds
    };
    // At t = 0.5 the cubic gives -3.936 + 83.5 - 83.025 + 32.4375 = 28.9765 s; just below t = 1 it
    // approaches 90.464 s.
    const Case cases[] = {
        {"1900 Jan 0.5 UT: t = 0, interval open", AtSeconds(31, 12, 1899, 43200, 0), 0.5, 0.0},
        {"one second later", AtSeconds(31, 12, 1899, 43201, 0), 0.5 + 1.0 / 86400, -3.936},
        {"1950 Jan 1.0 UT: t = 0.5", AtSeconds(1, 1, 1950, 0, 0), 18263.0, 28.9765},
        {"2000 Jan 1, 11:59:59 UT", AtSeconds(1, 1, 2000, 43199, 0), 36525.5 - 1.0 / 86400, 90.464},
        {"2000 Jan 1.5 UT: t = 1, interval open", AtSeconds(1, 1, 2000, 43200, 0), 36525.5, 0.0},
        {"15:00 in zone +3 is noon UT", AtSeconds(1, 1, 2000, 54000, 3), 36525.5, 0.0},
        {"before 1900", AtSeconds(1, 1, 1850, 0, 0), -18261.0, 0.0},
        {"after 2000", AtSeconds(1, 1, 2050, 0, 0), 54788.0, 0.0},
        {"no time of day: noon clock time", InZone(At(1, 1, 2000), 0), 36525.5, 0.0},
        {"no time of day: noon minus the zone", InZone(At(1, 1, 2050), 3), 54788.375, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Chart chart = PreparedChart(c.moment);
        ASSERT_EQ(chart.time.level, 1);
        EXPECT_NEAR(chart.time.days, c.days, 1e-9);
        const double tUniversal = (chart.time.days - 0.5) / 36525.0;
        EXPECT_EQ(chart.time.t2, tUniversal * tUniversal);  // square of the uncorrected t
        // An expected 0.0 marks a row outside the open interval, where t must equal the
        // universal-time value bit for bit.
        if (c.deltaT == 0.0) {
            EXPECT_EQ(chart.time.t, tUniversal);
        } else {
            EXPECT_NEAR(DeltaTOf(chart.time), c.deltaT, 1e-5);
        }
    }
}

TEST(PrepareTimeTest, NeedsADateAndRunsOnce) {
    Moment noDate;
    noDate.Init();
    // The moment has a valid clock time, so the missing date alone must keep the level at 0.
    ASSERT_EQ(noDate.SetTime(12, 0, 0), TimeCode::Valid);
    Chart chart = PreparedChart(noDate);
    EXPECT_EQ(chart.time.level, 0);
    EXPECT_EQ(chart.time.t, 0.0);

    chart = PreparedChart(AtSeconds(1, 1, 2000, 43200, 0));
    chart.time.t = 0.25;  // a second call must not overwrite what level 1 holds
    PrepareTime(chart);
    EXPECT_EQ(chart.time.t, 0.25);
}

}  // namespace

}  // namespace mirzel
