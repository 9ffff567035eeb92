/*
 * Interpolates a planet's heliocentric state from nodes computed on demand and kept in the track's
 * ring. TrackedState sums the twelve nodes around an instant with Lagrange weights, and Node
 * supplies each one, computing it when the slot is empty or holds another index. Both write to the
 * track, so two threads must not share one. Its nodeDays must be nonzero before the first call.
 */
#include "events/heliocentric_track.h"

#include <cmath>

#include "events/lagrange.h"
#include "sky/sky_time.h"

namespace mirzel::events {

namespace {

const sky::HeliocentricState& Node(HeliocentricTrack& track, std::int64_t index) {
    const auto ring = static_cast<std::int64_t>(HeliocentricRing);
    // The remainder keeps the dividend's sign, so the ring is added for negative indexes: with 16
    // slots, -3 becomes 13.
    const auto slot = static_cast<std::size_t>(((index % ring) + ring) % ring);
    if (!track.filled[slot] || track.index[slot] != index) {
        const double ut = static_cast<double>(index) * track.nodeDays;
        track.state[slot] = track.series.stepDays > 0.0
                                ? sky::VsopGridState(track.series, index)
                                : sky::PlanetState(track.planet, sky::TerrestrialTime(ut));
        track.index[slot] = index;
        track.filled[slot] = true;
        ++track.precise;
    }
    return track.state[slot];
}

}  // namespace

sky::HeliocentricState TrackedState(HeliocentricTrack& track, double julianDayUt) {
    const double position = julianDayUt / track.nodeDays;
    const auto base = static_cast<std::int64_t>(std::floor(position));
    const std::array<double, HeliocentricSpan> weights =
        LagrangeWeights<HeliocentricSpan>(position - static_cast<double>(base), HeliocentricLead);
    sky::HeliocentricState sum{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    for (std::size_t i = 0; i < HeliocentricSpan; ++i) {
        // Twelve consecutive indexes fall in different slots of the sixteen, so no node of this
        // sum displaces another.
        const sky::HeliocentricState& node =
            Node(track,
                 base - static_cast<std::int64_t>(HeliocentricLead) + static_cast<std::int64_t>(i));
        const double w = weights[i];
        sum.position.x += w * node.position.x;
        sum.position.y += w * node.position.y;
        sum.position.z += w * node.position.z;
        sum.velocity.x += w * node.velocity.x;
        sum.velocity.y += w * node.velocity.y;
        sum.velocity.z += w * node.velocity.z;
    }
    return sum;
}

}  // namespace mirzel::events
