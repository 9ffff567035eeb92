// The lunar-day driver: for monthCount lunar months from the one holding the
// birth, the start of every lunar day at the birth place. Day 1 starts at the
// new moon (Moon's ecliptic longitude equal to the Sun's), every further day
// at the next moonrise, taken as the Ascendant reaching the Moon's longitude.
// Angles in whole arc seconds, times as local clock Moments.
// New moons: Newton-like steps on the mean synodic rate; moonrises: 2-hour
// steps over the rise, then bisection.
// Under DayRule::Sky day 1 starts at the true new moon and every further day
// at the visible moonrise (events/), rounded to the second; a month ends at
// the next true new moon or after day 30, whichever comes first, so where
// the Moon does not rise a lunar day lasts until it does, or until the month
// ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "driver/parameters.h"
#include "ephemeris/chart.h"
#include "ephemeris/moon.h"
#include "ephemeris/moon_terms.h"
#include "events/moon_track.h"
#include "process_io.h"

namespace mirzel {

// Mean daily growth of the elongation: a synodic month of 29.53058886 days.
inline constexpr long double SynodicRate = 43886.69680657084L;

inline constexpr double NewMoonTolerance = 10.0;        // arc seconds
inline constexpr std::int32_t FirstMonthMargin = 3600;  // 1 degree
inline constexpr double RiseStep = 1.0 / 12.0;          // days
inline constexpr std::int32_t RiseTolerance = 60;       // arc seconds
inline constexpr std::int32_t RiseTimeTolerance = 4;    // seconds
inline constexpr std::uint16_t MonthEndDay = 20;        // month-end test only after it
inline constexpr std::uint16_t LastLunarDay = 30;
inline constexpr double RiseAdvance = 0.5;  // days

// How the moonrise steps sum the Moon's series. Staged: the largest terms
// first, stopping as soon as the terms left out cannot move the rising
// distance across any threshold the step tests; every value that is written
// or carried on is the whole series, so the table is the same to the byte.
// Whole: every step sums every term.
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

// Caps on the search loops, far above their worst cases over the whole-range
// runs and a sweep of 400 births at all latitudes (7 new-moon steps, 175 and
// 179 two-hour steps in the bracket's two loops, 14 halvings): a search that
// reaches one ends the run as a failure instead of looping for ever.
struct SearchCaps {
    std::uint16_t newMoonSteps = 100;
    std::uint16_t riseSteps = 2000;  // each loop of the bracket: 166 days
    std::uint16_t halvings = 100;
};

// Positions computed (not taken from a chart's cache), for the benchmark's
// account of the run's cost.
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
};

// The driver's state for one run.
struct LunarDaySearch {
    Moment birth;
    Moment current;
    Chart chart;
    ArcPosition elongation;
    ArcPosition previousElongation;
    ArcPosition risingDistance;
    ArcPosition moon;  // unset while moonSeries is not yet summed to its end
    MoonSeries moonSeries;
    bool moonPending = false;  // moonSeries stopped at a stage; CompleteMoon finishes it
    MoonSumming summing = MoonSumming::Staged;
    Moment before;
    Moment after;
    std::uint16_t dayCount = 0;
    ChartEvaluations evaluations;
    SearchCaps caps;
    bool capReached = false;      // a loop stopped at its cap; current is where it got
    events::MoonTrack moonTrack;  // the sky rule's Moon
};

// One table line: the start of a lunar day.
struct LunarDayStart {
    Moment start;
    Moment progression;
    ArcPosition moon;
    std::uint16_t lunarDay = 0;
    std::uint16_t dayCount = 0;  // lines so far in the run, this one included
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
bool Measure(LunarDaySearch& search);

// Sums the series of the last Measure on to its last term, where a stage
// settled it, and sets moon and the rising distance from the whole series.
void CompleteMoon(LunarDaySearch& search);

// The elongation (Moon minus Sun) at the moment of the last Measure. Apart
// from Measure because only the lunar-day starts use it.
void MeasureElongation(LunarDaySearch& search);

// Moves current on to just after the next moonrise; before and after then
// hold it. False when a Measure fails or a loop reaches caps.riseSteps
// (capReached then set).
bool BracketMoonrise(LunarDaySearch& search);

// Halves [before, after] until the rising distance is below 60" or the ends
// are 4 s apart; also ends where the midpoint falls on before itself, since
// from there the interval cannot shrink. current is the moonrise then, with
// the whole series' Moon. False when a Measure fails or caps.halvings are
// used up (capReached set).
bool BisectMoonrise(LunarDaySearch& search);

// The instant of a Julian day UT on the local clock of `clock` (its zone and
// place), to the nearest second.
Moment LocalMoment(const Moment& clock, double julianDayUt);
double JulianDayUt(const Moment& moment);

// The whole search under parameters.rule; onDay gets every table line in
// order. False when it stopped early: a Measure failed (no birth date) or a
// cap was reached.
bool FindLunarDays(const RunParameters& parameters, LunarDaySearch& search,
                   const std::function<void(const LunarDayStart&)>& onDay);

// The result file and the progress of a run on the console (or wherever
// showProgress writes). A result file that cannot be created or written, and
// a search that reaches a cap ("Search did not converge near 12.03.1975
// 14:30:00", the local time it got to), end the run through FailRun with the
// lines so far in the file.
ChartEvaluations RunLunarDays(const RunParameters& parameters,
                              void (*showProgress)(std::string_view) = ConsoleWrite,
                              MoonSumming summing = MoonSumming::Staged,
                              const SearchCaps& caps = {});

}  // namespace mirzel
