// The Ascendant rule (the default): for monthCount lunar months from the one
// holding the birth, the start of every lunar day at the birth place. Day 1
// starts at the new moon (Moon's ecliptic longitude equal to the Sun's),
// every further day at the next moonrise, taken as the Ascendant reaching
// the Moon's longitude. Angles in whole arc seconds, times as local clock
// Moments.
// New moons: Newton-like steps on the mean synodic rate; moonrises: 2-hour
// steps over the rise, then bisection.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "driver/day_lines.h"
#include "driver/evaluations.h"
#include "driver/parameters.h"
#include "ephemeris/chart.h"
#include "ephemeris/moon.h"
#include "ephemeris/moon_stages.h"

namespace mirzel {

// Mean daily growth of the elongation: a synodic month of 29.53058886 days.
inline constexpr long double SynodicRate = 43886.69680657084L;

inline constexpr double NewMoonTolerance = 10.0;        // arc seconds
inline constexpr std::int32_t FirstMonthMargin = 3600;  // 1 degree
inline constexpr double RiseStep = 1.0 / 12.0;          // days
inline constexpr std::int32_t RiseTolerance = 60;       // arc seconds
inline constexpr std::int32_t RiseTimeTolerance = 4;    // seconds
inline constexpr std::uint16_t MonthEndDay = 20;        // month-end test only after it
inline constexpr double RiseAdvance = 0.5;              // days

// Caps on the search loops, far above their worst cases over the whole-range
// runs and a sweep of 400 births at all latitudes (7 new-moon steps, 175 and
// 179 two-hour steps in the bracket's two loops, 14 halvings): a search that
// reaches one ends the run as a failure instead of looping for ever.
struct SearchCaps {
    std::uint16_t newMoonSteps = 100;
    std::uint16_t riseSteps = 2000;  // each loop of the bracket: 166 days
    std::uint16_t halvings = 100;
};

// The Ascendant rule's state for one run.
struct AscendantSearch {
    Moment current;
    Chart chart;
    ArcPosition elongation;
    ArcPosition previousElongation;
    ArcPosition risingDistance;
    std::int32_t distanceBound = 0;  // arc seconds risingDistance may be off (a stage's)
    ArcPosition moon;                // unset while moonSeries is not yet summed to its end
    MoonSeries moonSeries;
    bool moonPending = false;  // moonSeries stopped at a stage; CompleteMoon finishes it
    std::array<double, std::size(MoonStages)> stageSums{};  // moonSeries.sum at each stage
    MoonAnchor anchor;  // from the last whole sum, for the stages' bounds
    MoonSumming summing = MoonSumming::Staged;
    Moment before;
    Moment after;
    ChartEvaluations evaluations;
    SearchCaps caps;
    bool capReached = false;  // a loop stopped at its cap; current is where it got
};

// Moves moment to a new moon: in the first month the one behind it (one
// cycle further back when it lies less than 1 degree behind), later the
// nearest. Leaves moment unchanged when it has no date. False when maxSteps
// steps did not reach it (moment then where the last step left it).
bool FindNewMoon(Moment& moment, bool firstMonth, ChartEvaluations& evaluations,
                 std::uint16_t maxSteps = SearchCaps{}.newMoonSteps);

// At current: the rising distance (Moon minus Ascendant) and the Moon.
// False when the Moon cannot be computed (no date); the Sun needs the same.
// Staged, the rising distance may come from part of the series: then it lies
// on the same side of 0, 60", 180 degrees and 360 degrees as the whole
// series' value, and moon stays unset until CompleteMoon.
bool Measure(AscendantSearch& search);

// Sums the series of the last Measure on to its last term, where a stage
// settled it, and sets moon and the rising distance from the whole series.
void CompleteMoon(AscendantSearch& search);

// The elongation (Moon minus Sun) at the moment of the last Measure. Apart
// from Measure because only the lunar-day starts use it.
void MeasureElongation(AscendantSearch& search);

// Moves current on to just after the next moonrise; before and after then
// hold it. False when a Measure fails or a loop reaches caps.riseSteps
// (capReached then set). Staged, a step that the bounds on the Ascendant's
// and the Moon's motion show to keep the rising distance on its side is
// taken without measuring; the bracket is the same step.
bool BracketMoonrise(AscendantSearch& search);

// Halves [before, after] until the rising distance is below 60" or the ends
// are 4 s apart; also ends where the midpoint falls on before itself, since
// from there the interval cannot shrink. current is the moonrise then, with
// the whole series' Moon. False when a Measure fails or caps.halvings are
// used up (capReached set).
bool BisectMoonrise(AscendantSearch& search);

// The months from lines.birth on, each line handed to lines. False when it
// stopped early: a Measure failed (no birth date) or a cap was reached.
bool FindAscendantLunarDays(const RunParameters& parameters, AscendantSearch& search,
                            DayLines& lines);

}  // namespace mirzel
