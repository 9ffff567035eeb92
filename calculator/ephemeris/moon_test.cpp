#include "ephemeris/moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ephemeris/moon_stages.h"
#include "testing/charts.h"
#include "testing/reference_rows.h"

namespace mirzel {

namespace {

// Longitudes from reference_positions.txt (reference_positions.py: a 40-digit
// evaluation of the same series). The tolerance follows the size of the
// unreduced arguments: near t = 0 it is far below the 3e-10 degree that each
// of the coefficients 8.100001, 9.399999 and 8.600001 contributes over its
// rounded value.
TEST(MoonPositionTest, MatchesHighPrecisionSeries) {
    struct Case {
        double t;
        double tolerance;
    };
    const Case cases[] = {
        {0, 1e-12}, {1, 2e-10}, {0.9621595053, 2e-10}, {-5, 2e-9}, {10, 4e-9}, {-20, 8e-9},
    };
    const auto rows = ReadReferenceRows(REFERENCE_POSITIONS, "moon");
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double>& row = rows[i];  // t, t2, longitude
        ASSERT_EQ(row.size(), 3U);
        ASSERT_EQ(row[0], cases[i].t);
        const BodyPosition moon = MoonPosition(TimeAt(row[0], row[1]));
        EXPECT_NEAR(moon.longitude, row[2], cases[i].tolerance) << "t = " << row[0];
        EXPECT_EQ(moon.dailyMotion, 13.0);
    }
}

// The table summed in a loop gives, bit for bit, what the series unrolled by
// hand gave, over the window of dates: a last bit lost in a coefficient or
// an argument shows here before a truncation boundary turns it into a
// second somewhere in a table.
TEST(MoonPositionTest, KeepsTheBitsOfTheUnrolledSeries) {
    const auto rows = ReadReferenceRows(MOON_EXACT_LONGITUDES, "");
    ASSERT_EQ(rows.size(), 16U);
    for (const std::vector<double>& row : rows) {  // t, t2, longitude
        ASSERT_EQ(row.size(), 3U);
        EXPECT_EQ(MoonPosition(TimeAt(row[0], row[1])).longitude, row[2]) << "t = " << row[0];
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
        {0, 0, 955087},                       // JD 2415020.0: 265.3022 degrees
        {1, 1, 803946},                       // 2000 Jan 1, 12h UT: 223.3185
        {0.9621595053, 0.9257508646, 43209},  // 1996 Mar 20, 09h UT: 12.0025
    };
    for (const Case& c : cases) {
        const BodyPosition moon = MoonPosition(TimeAt(c.t, c.t2));
        EXPECT_EQ(static_cast<std::int32_t>(moon.longitude * 3600.0), c.arcSeconds)
            << "t = " << c.t;
    }
}

TEST(MoonPositionTest, StaysInOneTurnCenturiesAway) {
    for (double t = -90.0; t <= 21.0; t += 0.37) {
        const BodyPosition moon = MoonPosition(TimeAt(t, t * t));
        EXPECT_GE(moon.longitude, 0.0) << "t = " << t;
        EXPECT_LT(moon.longitude, 360.0) << "t = " << t;
    }
}

// Each stage's truncated longitude lies within its bound of the whole
// series' (round the circle) at times all over the window of dates.
TEST(MoonStageBoundTest, HoldsAcrossTheWindowOfDates) {
    for (const MoonStage& stage : MoonStages) {
        std::int32_t widest = 0;
        for (int i = 0; i <= 200000; ++i) {
            ChartTime time;
            time.level = 1;
            time.t = -95.0 + 116.0 * i / 200000.0;
            time.t2 = time.t * time.t;
            MoonSeries series = StartMoonSeries(time);
            SumMoonSeries(series, stage.terms);
            const ArcPosition partial = BodyArc({MoonSeriesLongitude(series), MoonDailyMotion});
            SumMoonSeries(series, MoonTermCount);
            const ArcPosition whole = BodyArc({MoonSeriesLongitude(series), MoonDailyMotion});
            ASSERT_EQ(whole, BodyArc(MoonPosition(time)));
            const std::int32_t apart = ArcDiff(whole, partial).angle;
            widest = std::max(widest, std::min(apart, FullCircle - apart));
        }
        EXPECT_LE(widest, stage.bound) << stage.terms << " terms";
        // The terms left out do come near their bound: it is not slack.
        EXPECT_GT(widest, stage.bound * 3 / 4) << stage.terms << " terms";
    }
}

// A stage plus what it left out at an earlier whole sum lies within the
// anchored bound of the whole series, from seconds to days after the
// anchor, all over the window of dates and across the jumps of t at 1900 and
// 2000 (the Delta-T correction); and the bound is tight enough to matter.
TEST(MoonStageBoundTest, AnchoredBoundHoldsAfterTheLastWholeSum) {
    const auto whole = [](double t, double t2) {
        ChartTime time = TimeAt(t, t2);
        MoonSeries series = StartMoonSeries(time);
        SumMoonSeries(series, MoonTermCount);
        return series;
    };
    const double Day = 1.0 / 36525.0;
    const double offsets[] = {1.0 / 86400, 0.01, 1.0 / 12, 0.5, 1.0, 3.0};  // days
    for (std::size_t s = 0; s < std::size(MoonStages); ++s) {
        const MoonStage& stage = MoonStages[s];
        double widestShare = 0.0;
        for (int i = 0; i <= 20000; ++i) {
            // Uncorrected times; in 1900..2000 t gains the Delta-T shift.
            const double u0 = -95.0 + 116.0 * i / 20000.0;
            const auto corrected = [](double u) {
                return u > 0.0 && u < 1.0 ? u + 60.0 / 3155760000.0 : u;
            };
            MoonAnchor anchor;
            anchor.known = true;
            anchor.t = corrected(u0);
            anchor.t2 = u0 * u0;
            ChartTime at0 = TimeAt(anchor.t, anchor.t2);
            MoonSeries partial0 = StartMoonSeries(at0);
            SumMoonSeries(partial0, stage.terms);
            anchor.left[s] = whole(anchor.t, anchor.t2).sum - partial0.sum;
            for (const double offset : offsets) {
                const double u = u0 + (i % 2 == 0 ? offset : -offset) * Day;
                const double t = corrected(u);
                const std::int32_t bound = AnchoredBound(anchor, stage, t, u * u, FullCircle);
                MoonSeries estimate = StartMoonSeries(TimeAt(t, u * u));
                SumMoonSeries(estimate, stage.terms);
                estimate.sum += anchor.left[s];
                const ArcPosition near = BodyArc({MoonSeriesLongitude(estimate), MoonDailyMotion});
                const ArcPosition exact =
                    BodyArc({MoonSeriesLongitude(whole(t, u * u)), MoonDailyMotion});
                const std::int32_t apart = ArcDiff(exact, near).angle;
                const std::int32_t distance = std::min(apart, FullCircle - apart);
                ASSERT_LE(distance, bound) << stage.terms << " terms, t = " << t << ", " << offset
                                           << " days from the anchor";
                if (bound > 10 * StageMargin) {
                    widestShare = std::max(widestShare, static_cast<double>(distance) / bound);
                }
            }
        }
        EXPECT_GT(widestShare, 0.25) << stage.terms << " terms";
    }
    // Past the point where it stops helping, the stage's own bound stands.
    MoonAnchor far;
    far.known = true;
    EXPECT_EQ(AnchoredBound(far, MoonStages[1], 10.0, 100.0, MoonStages[1].bound),
              MoonStages[1].bound);
}

}  // namespace

}  // namespace mirzel
