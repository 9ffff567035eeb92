// The series summed along a grid against the same series summed anew at
// each node: forward in turn, back, and skipping, in years where Delta-T
// barely moves and where it moves by seconds a week.
#include "sky/vsop_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "sky/sky_time.h"

namespace mirzel::sky {

namespace {

double Distance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

TEST(VsopGridTest, MatchesTheSeriesAtEveryNode) {
    constexpr VsopBody Bodies[] = {VsopBody::Mercury, VsopBody::Venus,   VsopBody::Earth,
                                   VsopBody::Mars,    VsopBody::Jupiter, VsopBody::Saturn,
                                   VsopBody::Uranus,  VsopBody::Neptune};
    // 1900 and 2100; and 2000 BC, where Delta-T drifts past GridDriftDays
    // within a few steps and where the series' own angles, C tau, round to
    // some 1e-11 au either way. The velocity leaves out the Moon's pull on
    // the Earth over the drift: 2e-11 au a day, 1e-13 au of aberration.
    struct Era {
        double start;
        double position;  // au
        double velocity;  // au a day
    };
    constexpr Era Eras[] = {
        {2415020.5, 2e-12, 5e-11}, {2488069.5, 2e-12, 5e-11}, {990557.5, 6e-11, 5e-11}};
    double worstPosition = 0.0;
    double worstVelocity = 0.0;
    for (const VsopBody body : Bodies) {
        for (const double stepDays : {2.0, 2.5, 48.0}) {
            for (const Era& era : Eras) {
                VsopGrid grid = MakeVsopGrid(body, stepDays);

                const auto first = static_cast<std::int64_t>(era.start / stepDays);
                // In turn past more than one anchor's run, a step back, a skip.
                std::int64_t index = first;
                for (int request = 0; request < 160; ++request) {
                    index += request == 100 ? -3 : (request == 130 ? 2 : 1);
                    const HeliocentricState got = VsopGridState(grid, index);
                    const HeliocentricState want =
                        VsopState(body, TerrestrialTime(static_cast<double>(index) * stepDays));
                    const double position = Distance(got.position, want.position);
                    const double velocity = Distance(got.velocity, want.velocity);
                    EXPECT_LT(position, era.position) << static_cast<int>(body) << " " << index;
                    EXPECT_LT(velocity, era.velocity) << static_cast<int>(body) << " " << index;
                    worstPosition = std::fmax(worstPosition, position);
                    worstVelocity = std::fmax(worstVelocity, velocity);
                }
            }
        }
    }
    std::printf("along the grid: within %.2g au, %.2g au a day\n", worstPosition, worstVelocity);
}

}  // namespace mirzel::sky
