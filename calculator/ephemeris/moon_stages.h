// The Moon's series summed in stages: the largest terms first, so that a
// search can stop as soon as the terms left out cannot change what it
// tests. Every value that is written or carried on is the whole series'
// (moon.h: SumMoonSeries to MoonTermCount), so staging changes no result.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ephemeris/moon_terms.h"

namespace mirzel {

// Staged: the stages below, then the whole series where they do not
// settle, and bracket steps proven to keep their side left unmeasured.
// Whole: every step measured, summing every term: the plain search that the
// staged one is compared with.
enum class MoonSumming : std::uint8_t { Staged, Whole };

// The most, in whole arc seconds, by which the Moon's truncated longitude
// from the first `terms` terms can differ from the whole series' (either way
// round the circle): the terms left out (no sine exceeds 1), one second for
// the truncation of two values that close to whole seconds, and one more to
// cover the rounding of the sums and of the degrees (below a ten-thousandth
// of a second over the window of dates).
inline constexpr std::int32_t StageMargin = 2;
constexpr std::int32_t MoonStageBound(std::size_t terms) {
    return static_cast<std::int32_t>(MoonTermsLeft(terms)) + StageMargin;
}

// The stages: the mean longitude alone, then the table's first 6 and first
// 13 terms, its largest.
struct MoonStage {
    std::size_t terms = 0;
    std::int32_t bound = 0;  // MoonStageBound(terms), worked out once
    MoonTermsRate rate;      // MoonTermsLeftRate(terms)
};
inline constexpr MoonStage MoonStages[] = {
    {0, MoonStageBound(0), MoonTermsLeftRate(0)},
    {6, MoonStageBound(6), MoonTermsLeftRate(6)},
    {13, MoonStageBound(13), MoonTermsLeftRate(13)},
};
inline constexpr std::size_t MoonStageCount = std::size(MoonStages) + 1;  // and the whole series

// What each stage left out at the last whole sum, and when: a search moves
// by hours at most between sums, and over hours the terms left out move far
// less than their coefficients' sum (MoonTermsLeftRate), so a stage plus
// what it left out then is closer to the whole series than the stage alone.
struct MoonAnchor {
    bool known = false;
    double t = 0.0;  // ChartTime's t and t2 of that sum
    double t2 = 0.0;
    std::array<double, std::size(MoonStages)> left{};  // arc seconds
};

// The bound in whole arc seconds, counted as MoonStageBound counts it, on
// how far a stage's sum plus the anchor's `left` lies from the whole series
// at (t, t2); `cap` when that is no closer than cap.
inline std::int32_t AnchoredBound(const MoonAnchor& anchor, const MoonStage& stage, double t,
                                  double t2, std::int32_t cap) {
    const double moved =
        stage.rate.perT * std::fabs(t - anchor.t) + stage.rate.perT2 * std::fabs(t2 - anchor.t2);
    if (!(moved + StageMargin < cap)) {
        return cap;
    }
    return static_cast<std::int32_t>(std::ceil(moved)) + StageMargin;
}

}  // namespace mirzel
