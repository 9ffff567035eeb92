// VSOP87 at the instants of a fixed grid of universal time, for the tracks
// that take a planet's or the Earth's heliocentric state at every node.
// In: the body, the grid's step (days) and a node's index (Julian day UT =
// index * step). Out: the state at that instant's TT, as VsopState gives it
// (planets_vsop.h: au, au a day, mean ecliptic and equinox J2000).
// Method: from an anchor node, where the series are summed as VsopState sums
// them, each term's cosine and sine are carried to the next node by the
// angle-addition formulas (four products in place of a cosine and a sine);
// TT's grid is uniform but for Delta-T's change since the anchor, taken as a
// shift along the state's velocity and the Sun's pull while under
// GridDriftDays. The grid re-anchors every GridAnchorSteps nodes, at a
// backward or skipping request, and past the drift, so rounding cannot
// build up. The terms' cosines and sines live in vectors sized once.
// Accuracy (VsopGridTest, against VsopState at the same instants): within
// 1e-12 au over 1900-2100 and 4e-11 au in 2000 BC (where the series' own
// angles round to that); velocities within 3e-11 au a day (the Moon's pull
// on the Earth over the drift, left out: 1e-13 au of aberration).
#pragma once

#include <cstdint>
#include <vector>

#include "sky/planets_vsop.h"

namespace mirzel::sky {

inline constexpr std::uint32_t GridAnchorSteps = 64;
inline constexpr double GridDriftDays = 1.0 / 86400.0;

struct VsopGrid {
    VsopBody body = VsopBody::Earth;
    double stepDays = 0.0;
    // Per term, in the series' order (L, B, R; powers of tau; terms).
    std::vector<double> cosine, sine, stepCosine, stepSine;
    std::int64_t index = 0;  // the last node summed
    double anchorTt = 0.0;   // the anchor node's TT, Julian day
    std::int64_t anchorIndex = 0;
    bool valid = false;
};

VsopGrid MakeVsopGrid(VsopBody body, double stepDays);

HeliocentricState VsopGridState(VsopGrid& grid, std::int64_t index);

}  // namespace mirzel::sky
