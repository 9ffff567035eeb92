#include "ephemeris/ascendant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

#include "calendar/calendar.h"
#include "ephemeris/time_arguments.h"
#include "testing/charts.h"
#include "testing/moments.h"
#include "testing/reference_rows.h"

namespace mirzel {

namespace {

constexpr double pi = std::numbers::pi;

struct MomentSpec {
    std::uint8_t day, month;
    std::int16_t year;
    std::uint8_t hour, minute;
    std::int16_t zone;
    bool hasLatitude;
    std::int32_t latitude;
    bool hasLongitude;
    std::int32_t longitude;
};

// A table row as a Moment; hour 25 leaves the time of day out.
Moment FromSpec(const MomentSpec& s) {
    const Moment dated =
        s.hour == 25 ? At(s.day, s.month, s.year) : At(s.day, s.month, s.year, s.hour, s.minute, 0);
    return WithArcs(InZone(dated, s.zone),
                    s.hasLatitude ? std::optional<std::int32_t>(s.latitude) : std::nullopt,
                    s.hasLongitude ? std::optional<std::int32_t>(s.longitude) : std::nullopt);
}

// Greenwich-ish (51 30 N, 0), Moscow (55 45 N, 37 37 E) and Cape Town
// (33 54 S, 18 24 E). Longitudes in degrees from reference_positions.txt
// (reference_positions.py), found by local sidereal time and latitude;
// obliquity 23.452294 - 0.0130125 t by hand, the latitude term with tan.
TEST(AscendantTest, ReferencePlaces) {
    struct Case {
        const char* what;
        MomentSpec setup;
        double t;
        std::int32_t siderealBase;
        std::int32_t localSidereal;
        std::int32_t arcSeconds;
    };
    const Case cases[] = {
        {"51 30 N, 0, 2000 Jan 1 12:00 zone 0",
         {1, 1, 2000, 12, 0, 0, true, 185400, true, 0},
         1.0,
         24110,
         67310,
         87452},
        {"55 45 N, 37 37 E, 1996 Mar 20 12:00 zone +3",
         {20, 3, 1996, 12, 0, 3, true, 200700, true, 135420},
         0.9621595053,
         42762,
         84190,
         410036},
        {"33 54 S, 18 24 E, same clock time",
         {20, 3, 1996, 12, 0, 3, true, -122040, true, 66240},
         0.9621595053,
         42762,
         79578,
         184756},
    };
    const auto rows = ReadReferenceRows(REFERENCE_POSITIONS, "ascendant");
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // siderealBase, localSidereal, latitude, longitude
        const std::vector<double>* reference = nullptr;
        for (const std::vector<double>& row : rows) {
            if (row.size() == 4 && row[1] == c.localSidereal && row[2] == c.setup.latitude) {
                reference = &row;
            }
        }
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ((*reference)[0], c.siderealBase);
        Chart chart = ChartFor(FromSpec(c.setup));
        ComputeAscendant(chart, SlotAscendant);
        const ChartTime& time = chart.time;
        ASSERT_EQ(time.level, 4);
        EXPECT_NEAR(time.t, c.t, 1e-10);
        EXPECT_EQ(time.siderealBase, c.siderealBase);
        EXPECT_EQ(time.localSidereal, c.localSidereal);
        EXPECT_NEAR(time.ramc, c.localSidereal * 2.0 * pi / 86400.0, 1e-14);
        const double obliquityDegrees = 23.452294 - 0.0130125 * c.t;
        EXPECT_NEAR(time.obliquity * 180.0 / pi, obliquityDegrees, 1e-11);
        EXPECT_NEAR(time.tanObliquity, std::tan(obliquityDegrees * pi / 180.0), 1e-12);
        const double latitude = c.setup.latitude / 3600.0 * pi / 180.0;
        EXPECT_NEAR(time.latitudeTerm, std::tan(latitude) * time.tanObliquity, 1e-12);
        EXPECT_NEAR(AscendantDegrees(time), (*reference)[3], 1e-9);
        const ArcPosition& slot = chart.slots[SlotAscendant - 1];
        EXPECT_EQ(slot.flags, 3);
        EXPECT_EQ(slot.angle, c.arcSeconds);
        EXPECT_EQ(slot.speed, 1296000);
    }
    // RAMC of the first place as stated for it.
    Chart chart = ChartFor(FromSpec(cases[0].setup));
    ComputeAscendant(chart, SlotAscendant);
    EXPECT_NEAR(chart.time.ramc, 4.894921331, 5e-10);
}

// The longitude enters as whole seconds of time, divided by 15 with
// truncation toward zero, also west of Greenwich.
TEST(AscendantTest, LongitudeDividedByFifteenTowardZero) {
    const MomentSpec base{20, 3, 1996, 12, 0, 3, true, 200700, true, 0};
    Chart reference = ChartFor(FromSpec(base));
    PrepareLatitude(reference);
    struct Case {
        std::int32_t longitude;
        std::int32_t seconds;
    };
    const Case cases[] = {{14, 0},   {15, 1},        {29, 1},          {-14, 0},
                          {-29, -1}, {135420, 9028}, {-648000, -43200}};
    for (const Case& c : cases) {
        MomentSpec s = base;
        s.longitude = c.longitude;
        Chart chart = ChartFor(FromSpec(s));
        PrepareLatitude(chart);
        EXPECT_EQ(chart.time.localSidereal,
                  WrapDaySeconds(reference.time.localSidereal + c.seconds))
            << "longitude " << c.longitude;
    }
}

// Sidereal time takes the clock from secondsCopy: a moment moved on without
// CopySeconds gains only the ~10 s per hour that come in through t.
TEST(AscendantTest, SiderealClockIsSecondsCopy) {
    const Moment start = FromSpec({1, 1, 2000, 12, 0, 0, true, 185400, true, 0});
    Moment moved = start;
    moved.AddSeconds(3600);
    Moment copied = moved;
    copied.CopySeconds();

    Chart a = ChartFor(start);
    Chart b = ChartFor(moved);
    Chart c = ChartFor(copied);
    PrepareSidereal(a);
    PrepareSidereal(b);
    PrepareSidereal(c);
    const std::int32_t rateOnly = b.time.localSidereal - a.time.localSidereal;
    EXPECT_GE(rateOnly, 9);
    EXPECT_LE(rateOnly, 11);
    EXPECT_EQ(c.time.localSidereal - a.time.localSidereal, 3600 + rateOnly);
}

// s = 23925.836 + 8640184.54189725 t lands exactly on a half second for these
// t (checked first), and the half goes to the even second.
TEST(AscendantTest, SiderealBaseRoundsHalfToEven) {
    struct Case {
        double t;
        double s;
        std::int32_t base;
    };
    const Case cases[] = {
        {0x1.4a11b32f3d5c2p-24, 23926.5, 23926},
        {0x1.9d94a2d567b0ep-23, 23927.5, 23928},
        {-0x1.6afa9263b5eddp-9, -1.5, 86398},  // -2, wrapped into the day
    };
    for (const Case& c : cases) {
        ASSERT_EQ(23925.836 + 8640184.54189725 * c.t, c.s);
        Chart chart;
        chart.Init();
        chart.time.completeness = 1;
        chart.time.level = 1;
        chart.time.t = c.t;
        PrepareSidereal(chart);
        EXPECT_EQ(chart.time.level, 2);
        EXPECT_EQ(chart.time.siderealBase, c.base) << "s = " << c.s;
    }
}

// Each missing part stops the time arguments at the level that still has
// what it needs (no time of day or no longitude: no sidereal time; no
// latitude: no rising point) and leaves the slot unset.
TEST(AscendantTest, IncompleteMomentsLeaveTheSlotUnset) {
    struct Case {
        const char* what;
        MomentSpec setup;
        std::uint8_t level;
    };
    const Case cases[] = {
        {"date only", {1, 1, 2000, 25, 0, 0, true, 185400, true, 0}, 2},
        {"no place", {1, 1, 2000, 12, 0, 0, false, 0, false, 0}, 2},
        {"latitude without longitude", {1, 1, 2000, 12, 0, 0, true, 185400, false, 0}, 2},
        {"longitude without latitude", {1, 1, 2000, 12, 0, 0, false, 0, true, 7200}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chart chart = ChartFor(FromSpec(c.setup));
        ComputeAscendant(chart, SlotAscendant);
        EXPECT_EQ(chart.time.level, c.level);
        EXPECT_EQ(chart.slots[SlotAscendant - 1], ArcPosition{});
    }
    Chart empty;
    empty.Init();
    ComputeAscendant(empty, SlotAscendant);
    EXPECT_EQ(empty.time.level, 0);
    EXPECT_EQ(empty.slots[SlotAscendant - 1], ArcPosition{});
}

TEST(AscendantTest, PolesStayFinite) {
    for (const std::int32_t latitude : {324000, -324000}) {
        Chart chart = ChartFor(FromSpec({1, 1, 2000, 12, 0, 0, true, latitude, true, 0}));
        ComputeAscendant(chart, SlotAscendant);
        EXPECT_TRUE(std::isfinite(chart.time.latitudeTerm));
        EXPECT_GT(std::abs(chart.time.latitudeTerm), 1e15);
        const ArcPosition& slot = chart.slots[SlotAscendant - 1];
        EXPECT_EQ(slot.flags, 3);
        EXPECT_GE(slot.angle, 0);
        EXPECT_LT(slot.angle, 1296000);
    }
}

// One chart carried through moments as a search moves it, the place changing
// now and then: every latitude term and Ascendant has the bits of a fresh
// chart's, so the kept sines never belong to an earlier place.
TEST(AscendantTest, KeptLatitudeSinesFollowThePlace) {
    const MomentSpec steps[] = {
        {12, 3, 1975, 14, 30, 3, true, 200700, true, 135420},
        {12, 3, 1975, 16, 30, 3, true, 200700, true, 135420},
        {13, 3, 1975, 2, 0, 3, true, 200700, true, 135420},
        {13, 3, 1975, 2, 0, 3, true, -122400, true, 135420},
        {1, 1, 2000, 12, 0, 0, true, -122400, true, -266400},
        {1, 1, 2000, 12, 0, 0, true, 324000, true, -266400},
        {2, 1, 2000, 12, 0, 0, true, 0, true, -266400},
        {2, 1, 2000, 14, 0, 0, true, 200700, true, 135420},
    };
    Chart carried;
    carried.Init();
    for (const MomentSpec& s : steps) {
        SCOPED_TRACE(s.latitude);
        const Moment m = FromSpec(s);
        carried.SetMoment(m);
        ComputeAscendant(carried, SlotAscendant);
        Chart fresh = ChartFor(m);
        ComputeAscendant(fresh, SlotAscendant);
        EXPECT_EQ(carried.time.latitudeTerm, fresh.time.latitudeTerm);
        EXPECT_EQ(carried.slots[SlotAscendant - 1], fresh.slots[SlotAscendant - 1]);
        const double radians = s.latitude * RadiansPerArcSecond;
        EXPECT_EQ(carried.time.latitudeTerm,
                  std::sin(radians) * carried.time.tanObliquity / std::cos(radians));
    }
}

// Not atan2: x = 0 is replaced by 1e-6 (so the axis is missed by 1e-6 / y),
// y = 0 gives 0 even for negative x, and the range is 0..2pi.
TEST(QuadrantAngleTest, QuadrantsAndDegenerateAxes) {
    struct Case {
        double y;
        double x;
        double expected;
    };
    const Case cases[] = {
        {1, 1, pi / 4},
        {1, -1, 3 * pi / 4},
        {-1, -1, 5 * pi / 4},
        {-1, 1, 7 * pi / 4},
        {0, 1, 0},
        {0, -1, 0},
        {1, 0, pi / 2 - 1e-6},
        {-1, 0, 3 * pi / 2 + 1e-6},
        {2, 0, pi / 2 - 5e-7},
        {-1e-9, 1, 2 * pi - 1e-9},
    };
    for (const Case& c : cases) {
        const double r = QuadrantAngle(c.y, c.x);
        EXPECT_NEAR(r, c.expected, 1e-13) << c.y << ", " << c.x;
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 2 * pi);
    }
}

}  // namespace

}  // namespace mirzel

namespace mirzel {

namespace {

// The Ascendant's motion over short arcs of RAMC, at latitudes up to where
// the bounds are known and at the obliquities of the window of dates, lies
// between the slowest rate and the fastest rate for the arc's range of
// sin RAMC; and the fastest comes near the motion (the bound is tight).
TEST(AscendantRateTest, BoundTheMotionOverEveryArc) {
    const double latitudes[] = {-62, -55.75, -30, 0, 12.5, 45, 55.75, 60, 62};
    const double obliquities[] = {23.18, 23.44, 24.69};
    for (const double latitude : latitudes) {
        for (const double obliquity : obliquities) {
            ChartTime time;
            time.level = 4;
            time.cosObliquity = std::cos(obliquity * pi / 180.0);
            time.tanObliquity = std::tan(obliquity * pi / 180.0);
            time.latitudeTerm = std::tan(latitude * pi / 180.0) * time.tanObliquity;
            const AscendantRates rates = AscendantRateBounds(time);
            ASSERT_TRUE(rates.known) << latitude;
            double closest = 0.0;
            const double arc = 30.0 * pi / 180.0;
            for (int i = 0; i < 720; ++i) {
                const double from = i * pi / 360.0;
                time.ramc = from;
                const double a = AscendantDegrees(time);
                time.ramc = from + arc;
                double moved = AscendantDegrees(time) - a;
                moved += moved < 0.0 ? 360.0 : 0.0;
                const double s0 = std::sin(from);
                const double s1 = std::sin(from + arc);
                double low = std::fmin(s0, s1);
                double high = std::fmax(s0, s1);
                if (std::cos(from) > 0.0 && std::cos(from + arc) <= 0.0) {
                    high = 1.0;
                } else if (std::cos(from) < 0.0 && std::cos(from + arc) >= 0.0) {
                    low = -1.0;
                }
                const double most = FastestAscendantRate(rates, low, high) * 30.0;
                EXPECT_LE(moved, most + 1e-9) << latitude << " " << obliquity << " " << i;
                EXPECT_GE(moved, rates.slowest * 30.0 - 1e-9) << latitude << " " << i;
                closest = std::fmax(closest, moved / most);
            }
            EXPECT_GT(closest, 0.9) << latitude << " " << obliquity;
        }
    }
    // Near the polar circle (|k| > 0.9 c) nothing is claimed.
    ChartTime polar;
    polar.level = 4;
    polar.cosObliquity = std::cos(23.44 * pi / 180.0);
    polar.latitudeTerm = std::tan(66.0 * pi / 180.0) * std::tan(23.44 * pi / 180.0);
    EXPECT_FALSE(AscendantRateBounds(polar).known);
}

}  // namespace

}  // namespace mirzel
