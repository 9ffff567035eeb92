// The Moon's series summed in stages: the largest terms first, so that a
// search can stop as soon as the terms left out cannot change what it
// tests. Every value that is written or carried on is the whole series'
// (moon.h: SumMoonSeries to MoonTermCount), so staging changes no result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ephemeris/moon_terms.h"

namespace mirzel {

// Staged: the stages below, then the whole series where they do not
// settle. Whole: every step sums every term.
enum class MoonSumming : std::uint8_t { Staged, Whole };

// The most, in whole arc seconds, by which the Moon's truncated longitude
// from the first `terms` terms can differ from the whole series' (either way
// round the circle): the terms left out (no sine exceeds 1), one second for
// the truncation of two values that close to whole seconds, and one more to
// cover the rounding of the sums and of the degrees (below a ten-thousandth
// of a second over the window of dates).
constexpr std::int32_t MoonStageBound(std::size_t terms) {
    return static_cast<std::int32_t>(MoonTermsLeft(terms)) + 2;
}

// The stages: the table's first 6 and first 13 terms are its largest.
struct MoonStage {
    std::size_t terms = 0;
    std::int32_t bound = 0;  // MoonStageBound(terms), worked out once
};
inline constexpr MoonStage MoonStages[] = {{6, MoonStageBound(6)}, {13, MoonStageBound(13)}};
inline constexpr std::size_t MoonStageCount = std::size(MoonStages) + 1;  // and the whole series

}  // namespace mirzel
