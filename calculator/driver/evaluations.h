// Positions computed in a run (not taken from a chart's cache), for the
// benchmark's account of the run's cost.
#pragma once

#include <array>
#include <cstdint>

#include "ephemeris/moon_stages.h"

namespace mirzel {

struct ChartEvaluations {
    std::uint64_t sun = 0;
    std::uint64_t moon = 0;  // the whole series
    std::uint64_t ascendant = 0;
    std::uint64_t moonTerms = 0;  // sines of the Moon's series, at any stage
    // Rising distances settled by each stage (the last: the whole series).
    std::array<std::uint64_t, MoonStageCount> settledBy{};
    std::uint64_t lines = 0;              // table lines, to put the counts per line
    std::uint64_t preciseMoons = 0;       // the sky rule's precise Moon positions
    std::uint64_t interpolatedMoons = 0;  // and the places between them
    std::uint64_t walkedRises = 0;        // the sky rule's walks (sky_rule.h)
};

}  // namespace mirzel
