// A planet's heliocentric state as a smooth function of universal time,
// so that the planets' geocentric tracks (longitude_track.h) need the
// VSOP87 series of the Earth alone at each of their nodes.
// The heliocentric position and velocity (sky::PlanetState at TT = UT +
// Delta-T; mean ecliptic and equinox J2000) are taken at nodes on a fixed
// grid of Julian days UT and the polynomial through the 12 nearest nodes
// (degree 11) gives them between. A heliocentric orbit has no retrograde
// loop and no monthly swing of the Earth about the Earth-Moon barycentre, so
// the grids can be far wider than the geocentric ones: Mercury's, the
// fastest and most eccentric, 2.5 days; Neptune's 96 (longitude_track.h's
// BodyRows). The series are summed along the grid (sky/vsop_grid.h). The
// nodes live in a ring in the record: no allocation.
// Accuracy (LongitudeTrackTest, through the geocentric tracks built on
// these): within the 0.05" of longitude_track.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sky/planets.h"
#include "sky/planets_vsop.h"
#include "sky/vsop_grid.h"

namespace mirzel::events {

inline constexpr std::size_t HeliocentricSpan = 12;
inline constexpr std::size_t HeliocentricLead = HeliocentricSpan / 2 - 1;
inline constexpr std::size_t HeliocentricRing = 16;

struct HeliocentricTrack {
    sky::Planet planet = sky::Planet::Mercury;
    double nodeDays = 0.0;  // the grid: Julian day UT = index * nodeDays
    sky::VsopGrid series;   // Mercury to Neptune's, on the grid; Pluto: none
    std::array<std::int64_t, HeliocentricRing> index{};
    std::array<sky::HeliocentricState, HeliocentricRing> state{};
    std::array<bool, HeliocentricRing> filled{};
    std::uint64_t precise = 0;  // states taken from the series
};

sky::HeliocentricState TrackedState(HeliocentricTrack& track, double julianDayUt);

}  // namespace mirzel::events
