// The tracks against the precise positions they stand in for, and the
// crossing search on functions whose roots are known.
#include "events/longitude_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "events/longitude_crossing.h"
#include "sky/coordinates.h"

namespace mirzel::events {

// Over two years of each century's start, at instants between the nodes:
// 0.05", the figure the header states (a tenth of a second of an aspect),
// so a grid made coarser than its body allows fails here; the planets on
// their heliocentric tracks, as the searches take them.
TEST(LongitudeTrackTest, StaysNearThePrecisePositions) {
    struct Case {
        Body body;
        double arcSeconds;
    };
    const Case cases[] = {
        {Body::Moon, 0.05},    {Body::Sun, 0.05},     {Body::Mercury, 0.05}, {Body::Venus, 0.05},
        {Body::Mars, 0.05},    {Body::Jupiter, 0.05}, {Body::Saturn, 0.05},  {Body::Uranus, 0.05},
        {Body::Neptune, 0.05}, {Body::Pluto, 0.05},
    };
    for (const Case& c : cases) {
        double worst = 0.0;
        for (const double start : {2415020.5, 2451545.0, 2488069.5}) {
            BodyTracks tracks{};
            LinkTracks(tracks);
            LongitudeTrack& track = tracks.longitude[static_cast<std::size_t>(c.body)];
            for (double t = start; t < start + 730.0; t += 0.6371) {
                const double error = std::remainder(
                    TrackedLongitude(track, t) - LongitudeLessNutation(c.body, t), sky::TwoPi);
                worst = std::fmax(worst, std::fabs(error) * ArcSecondsPerRadian);
            }
        }
        EXPECT_LT(worst, c.arcSeconds) << BodyWord(c.body);
        std::printf("%-8s track within %.4f\"\n", std::string(BodyWord(c.body)).c_str(), worst);
    }
}

}  // namespace mirzel::events

namespace mirzel::events {

// The search on differences whose roots are known: a root inside the
// bracket to a millisecond, none when the bracket does not hold one, and a
// polish that cannot settle reported as such.
TEST(LongitudeCrossingTest, FindsKnownRootsAndReportsFailures) {
    struct Case {
        double root;   // Julian day of the crossing
        double rate;   // radians a day
        double curve;  // radians a day squared
    };
    const Case cases[] = {{2451545.3, 0.23, 0.0}, {2451545.9, 0.2, 0.02}, {2451546.0, 0.26, -0.03}};
    for (const Case& c : cases) {
        auto difference = [&](double t) {
            const double x = t - c.root;
            return sky::SignedAngle(x * (c.rate + c.curve * x));
        };
        const Crossing found = FindCrossing(difference, 2451545.0, 2451547.5);
        ASSERT_TRUE(found.found) << c.root;
        EXPECT_NEAR(found.julianDayUt, c.root, 1e-3 / 86400.0) << c.root;
        const Crossing polished =
            PolishCrossing(difference, {found.julianDayUt + 1e-4, true}, c.rate);
        ASSERT_TRUE(polished.found) << c.root;
        EXPECT_NEAR(polished.julianDayUt, c.root, 1e-3 / 86400.0) << c.root;
    }
    auto rising = [](double t) {
        return sky::SignedAngle(0.2 * (t - 2451546.0));
    };
    // The root lies after the bracket, or the bracket starts past it.
    EXPECT_FALSE(FindCrossing(rising, 2451545.0, 2451545.5).found);
    EXPECT_FALSE(FindCrossing(rising, 2451546.5, 2451547.0).found);
    // A rate a hundred times too small overshoots at every step.
    EXPECT_FALSE(PolishCrossing(rising, {2451546.1, true}, 0.002).found);
    EXPECT_FALSE(PolishCrossing(rising, {2451546.1, false}, 0.2).found);
}

}  // namespace mirzel::events
