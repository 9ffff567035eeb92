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
            for (double t = start; t < start + 730.0; t += 0.2371) {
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
