/*
 * Checks that a chart computes a slot on first request, keeps it while the moment stays equal and
 * drops it on any change. A test builds a chart with ChartFor, requests positions, then reads
 * slots and time directly, since going through Position would itself try to fill a slot. To tell a
 * kept value from a recomputed one, tests plant impossible numbers such as angle -7 and see
 * whether they come back. The expected triples are flags, angle and daily motion in arc seconds,
 * where flags 3 marks a slot filled by Set.
 */
#include "ephemeris/chart.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/charts.h"
#include "testing/moments.h"

namespace mirzel {

namespace {

// Compares whole positions, so an angle or motion left behind under cleared flags also counts as
// not empty.
bool AllSlotsUnset(const Chart& chart) {
    for (const ArcPosition& slot : chart.slots) {
        if (!(slot == ArcPosition{})) {
            return false;
        }
    }
    return true;
}

// The Sun and the Ascendant are requested first so that Init has filled slots and time values to
// clear. Afterwards completeness is 0, so a new request for the Sun finds no time to compute from.
TEST(ChartTest, InitEmptiesEverything) {
    Chart chart = ChartFor(Moscow1996());
    chart.Position(SlotSun);
    chart.Position(SlotAscendant);
    chart.Init();
    Moment empty;
    empty.Init();
    EXPECT_EQ(chart.moment, empty);
    EXPECT_EQ(chart.time.completeness, 0);
    EXPECT_EQ(chart.time.level, 0);
    EXPECT_TRUE(AllSlotsUnset(chart));
    EXPECT_EQ(chart.Position(SlotSun), ArcPosition{});
}

// Sun and Moon at 09h UT, the Ascendant of Moscow at that moment.
TEST(ChartTest, PositionsOfOneMoment) {
    Chart chart = ChartFor(Moscow1996());
    const ArcPosition sun = chart.Position(SlotSun);
    const ArcPosition moon = chart.Position(SlotMoon);
    const ArcPosition ascendant = chart.Position(SlotAscendant);
    EXPECT_EQ(sun, (ArcPosition{3, 126, 3576}));
    // The Moon's motion is the fixed 13 degrees a day: 13 * 3600 = 46800. Its angle of 43209 is
    // 12.0025 degrees.
    EXPECT_EQ(moon, (ArcPosition{3, 43209, 46800}));
    EXPECT_EQ(ascendant, (ArcPosition{3, 410036, 1296000}));
    // The Ascendant brings the time to level 4; the bodies alone need only level 1.
    EXPECT_EQ(chart.time.level, 4);
    EXPECT_EQ(chart.time.completeness, 4);
}

// A kept slot is handed back as it is, and kept time values are not derived
// again: both are overwritten here with values no computation gives.
TEST(ChartTest, EachSlotAndLevelComputedOncePerMoment) {
    Chart chart = ChartFor(Moscow1996());
    chart.Position(SlotSun);
    chart.slots[SlotSun - 1].Set(-7, -8);
    EXPECT_EQ(chart.Position(SlotSun), (ArcPosition{3, -7, -8}));

    chart.time.t = 0.0;  // the Moon must take the kept t, not derive it anew
    chart.time.t2 = 0.0;
    EXPECT_EQ(chart.Position(SlotMoon).angle, 955087);  // the Moon at t = 0

    // This request brings the time to level 4 before ramc and latitudeTerm are overwritten;
    // otherwise computing those levels would replace the zeros. The slot is then cleared, because
    // Ensure returns early on a valid angle and would never use them.
    chart.Position(SlotAscendant);
    chart.slots[SlotAscendant - 1].Clear();
    chart.time.ramc = 0.0;
    chart.time.latitudeTerm = 0.0;
    // RAMC 0 on the equator: 90 degrees, less the 0.2 arc second by which the
    // 1e-6 stand-in for x = 0 misses the axis.
    EXPECT_EQ(chart.Position(SlotAscendant).angle, 90 * 3600 - 1);
}

TEST(ChartTest, SetMomentKeepsAnEqualMomentAndClearsOnAnyDifference) {
    const Moment base = Moscow1996();
    Chart chart = ChartFor(base);
    chart.Position(SlotSun);
    chart.Position(SlotAscendant);
    chart.slots[SlotSun - 1].Set(-7, -8);
    const ChartTime kept = chart.time;
    chart.SetMoment(base);
    EXPECT_EQ(chart.Position(SlotSun), (ArcPosition{3, -7, -8}));
    EXPECT_EQ(chart.time.level, kept.level);
    EXPECT_EQ(chart.time.ramc, kept.ramc);

    struct Change {
        const char* what;
        void (*apply)(Moment&);
    };
    // Each entry alters one aspect of the moment, including ones that may leave the positions
    // unchanged, because SetMoment compares the whole moment and does not judge which fields
    // matter.
    const Change changes[] = {
        {"day",
         [](Moment& m) {
             m.AddDays(1);
         }},
        {"seconds",
         [](Moment& m) {
             m.seconds += 1;
         }},
        {"secondsCopy only",
         [](Moment& m) {
             m.secondsCopy += 1;
         }},
        {"zone only",
         [](Moment& m) {
             m.zone = 2;
         }},
        {"latitude only",
         [](Moment& m) {
             m.place.latitude += 1;
         }},
        {"longitude precision only",
         [](Moment& m) {
             m.place.longitudePrecision = 1;
         }},
        {"time precision only",
         [](Moment& m) {
             m.timePrecision = 1;
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // A new chart for each change, filled up to the Ascendant, so that an earlier change
        // cannot already have emptied what this one must clear.
        Chart changed = ChartFor(base);
        changed.Position(SlotSun);
        changed.Position(SlotAscendant);
        Moment other = base;
        c.apply(other);
        changed.SetMoment(other);
        EXPECT_EQ(changed.moment, other);
        EXPECT_EQ(changed.time.level, 0);
        // SetMoment stores completeness at once, while level stays 0 until a position is
        // requested.
        EXPECT_EQ(changed.time.completeness, other.Level());
        EXPECT_TRUE(AllSlotsUnset(changed));
    }
}

// What the moment lacks decides which positions exist; nothing missing is
// ever filled with a stale or made-up value.
TEST(ChartTest, IncompleteMoments) {
    struct Case {
        const char* what;
        void (*strip)(Moment&);
        std::uint8_t completeness;
        bool bodies;
        bool ascendant;
    };
    // Completeness counts date, time of day, longitude and latitude in that order and stops at the
    // first one lacking. So a missing longitude gives 2 although the latitude is still there, and
    // a missing time gives 1 although the place is complete.
    const Case cases[] = {
        {"everything", [](Moment&) {}, 4, true, true},
        {"no date", [](Moment& m) { m.hasDate = false; }, 0, false, false},
        {"no time of day",
         [](Moment& m) {
             m.timePrecision = 0;
             m.seconds = 0;
         },
         1, true, false},
        {"no place", [](Moment& m) { m.place.Clear(); }, 2, true, false},
        {"no latitude",
         [](Moment& m) {
             m.place.latitudePrecision = 0;
             m.place.latitude = 0;
         },
         3, true, false},
        {"no longitude",
         [](Moment& m) {
             m.place.longitudePrecision = 0;
             m.place.longitude = 0;
         },
         2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Moment m = Moscow1996();
        c.strip(m);
        Chart chart = ChartFor(m);
        EXPECT_EQ(chart.time.completeness, c.completeness);
        // The Ascendant goes first so that its failed attempt runs before the bodies are computed
        // and must not spoil the time values they use.
        const ArcPosition ascendant = chart.Position(SlotAscendant);
        const ArcPosition sun = chart.Position(SlotSun);
        const ArcPosition moon = chart.Position(SlotMoon);
        EXPECT_EQ(sun.flags, c.bodies ? 3 : 0);
        EXPECT_EQ(moon.flags, c.bodies ? 3 : 0);
        EXPECT_EQ(ascendant.flags, c.ascendant ? 3 : 0);
        if (!c.bodies) {
            EXPECT_EQ(sun, ArcPosition{});
            EXPECT_EQ(moon, ArcPosition{});
            // Level 0 is what makes ComputeBody return before it writes the slot.
            EXPECT_EQ(chart.time.level, 0);
        }
        if (!c.ascendant) {
            EXPECT_EQ(ascendant, ArcPosition{});
        }
    }
}

// Without a time of day the bodies stand at 12:00 clock time in the zone.
TEST(ChartTest, DateWithoutTimeIsNoonInTheZone) {
    Moment noTime = Moscow1996();
    noTime.timePrecision = 0;
    // Zero seconds taken literally would mean midnight, half a day and some six degrees of Moon
    // away from noon, so equal positions show that the missing time is replaced by 12:00.
    noTime.seconds = 0;
    Chart atNoon = ChartFor(Moscow1996());  // 12:00 in zone +3
    Chart dateOnly = ChartFor(noTime);
    EXPECT_EQ(dateOnly.Position(SlotSun), atNoon.Position(SlotSun));
    EXPECT_EQ(dateOnly.Position(SlotMoon), atNoon.Position(SlotMoon));
}

TEST(ChartTest, SlotsOutsideTheThreeStayUnset) {
    Chart chart = ChartFor(Moscow1996());
    // 0, 71 and 255 fail the range check in Position; 3, 50, 52 and 70 pass it and reach the
    // default branch of Ensure.
    for (const std::uint8_t slot : {0, 3, 50, 52, 70, 71, 255}) {
        // The cast to int prints a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(chart.Position(slot), ArcPosition{}) << "slot " << int{slot};
    }
    EXPECT_TRUE(AllSlotsUnset(chart));
}

}  // namespace

}  // namespace mirzel
