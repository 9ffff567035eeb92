// Every cap and tolerance of the sky's event searches, in one place. Each
// search that meets a cap says so in its result (SearchOutcome), and the
// caller stops where it got: no search gives up silently. The caps lie far
// above what any search needs (the figures beside them), so that reaching
// one means a fault, not a hard case; a test drives each through the
// SearchCaps a search takes.
#pragma once

#include <cstdint>

namespace mirzel::events {

// Elongation (new moon, quarters, full moon): Newton and secant steps until a
// step moves less than a millisecond; 4 to 6 steps in practice.
inline constexpr std::uint8_t ElongationStepCap = 20;
inline constexpr double ElongationToleranceDays = 1e-3 / 86400.0;

// Altitude (rises, sets, twilight): the scan's steps, at least RiseMinStep
// long (a month of steps at RiseMinStep is 8640), and the refinement of a
// bracket to RiseTimeTolerance by the Illinois method (10 to 20 steps).
inline constexpr double RiseMinStep = 5.0 / 1440.0;        // days
inline constexpr double RiseTimeTolerance = 1e-2 / 86400;  // days, a hundredth of a second
inline constexpr std::uint32_t RiseStepCap = 20000;
inline constexpr std::uint8_t RiseRefineCap = 80;
// A scan step that may hide two crossings (a dip below the horizon and the
// rise after it, or a short appearance) is halved until each piece is
// settled: monotonic, or too far from the horizon to reach it. Pieces
// shorter than CrossingResolution are taken by their ends: a dip shorter
// than that is less than 1e-6" deep, far below what the positions can tell.
// Near a grazing touch of the horizon a step needs some 30 to 300 heights.
inline constexpr double CrossingResolution = 0.05 / 86400.0;  // days
inline constexpr std::uint32_t CrossingSplitCap = 8192;       // heights per scan step

// Apsides: Newton's steps on the distance's differences, the eclipses'
// least-value search to EclipseToleranceDays (3 to 5 steps in practice).
inline constexpr std::uint8_t ApsisStepCap = 30;

// Eclipses: Newton's steps to the least distance (greatest eclipse, the
// local maximum; 3 or 4 in practice) and regula falsi for each contact (3 to
// 6), until a step moves less than EclipseToleranceDays.
inline constexpr std::uint8_t EclipseStepCap = 40;
inline constexpr double EclipseToleranceDays = 1e-7;  // 0.009 s
// Longitude crossings (sign ingresses, aspects): the Illinois method on the
// tracks to a millisecond (8 to 12 steps), then Newton steps on the precise
// Moon to the same (1 or 2).
inline constexpr std::uint8_t LongitudeStepCap = 60;
inline constexpr std::uint8_t LongitudePolishCap = 4;
inline constexpr double LongitudeToleranceDays = 1e-3 / 86400.0;

// The caps a search obeys; tests pass smaller ones to drive each.
struct SearchCaps {
    std::uint8_t elongationSteps = ElongationStepCap;
    std::uint32_t riseSteps = RiseStepCap;
    std::uint8_t riseRefineSteps = RiseRefineCap;
    std::uint32_t crossingSplits = CrossingSplitCap;
    std::uint8_t apsisSteps = ApsisStepCap;
    std::uint8_t eclipseSteps = EclipseStepCap;
    std::uint8_t longitudeSteps = LongitudeStepCap;
    std::uint8_t longitudePolishSteps = LongitudePolishCap;
};

enum class SearchOutcome : std::uint8_t {
    Found,
    NotBefore,         // no event before the search's end
    StepCapReached,    // the scan or the iteration ran out of steps
    RefineCapReached,  // a bracket was found but not closed in to the tolerance
    SplitCapReached,   // a step near the horizon needed more heights than allowed
};

}  // namespace mirzel::events
