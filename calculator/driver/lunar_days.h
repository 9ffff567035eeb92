// The lunar-day driver: for monthCount lunar months from the one holding the
// birth, the start of every lunar day at the birth place. Day 1 starts at the
// new moon (Moon's ecliptic longitude equal to the Sun's), every further day
// at the next moonrise, taken as the Ascendant reaching the Moon's longitude.
// Angles in whole arc seconds, times as local clock Moments.
// New moons: Newton-like steps on the mean synodic rate; moonrises: 2-hour
// steps over the rise, then bisection.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "driver/parameters.h"
#include "platform.h"
#include "ephemeris/chart.h"

// Mean daily growth of the elongation: a synodic month of 29.53058886 days.
inline constexpr long double SynodicRate = 43886.69680657084L;

inline constexpr double NewMoonTolerance = 10.0;      // arc seconds
inline constexpr std::int32_t FirstMonthMargin = 3600;  // 1 degree
inline constexpr double RiseStep = 1.0 / 12.0;          // days
inline constexpr std::int32_t RiseTolerance = 60;       // arc seconds
inline constexpr std::int32_t RiseTimeTolerance = 4;    // seconds
inline constexpr std::uint16_t MonthEndDay = 20;        // month-end test only after it
inline constexpr std::uint16_t LastLunarDay = 30;
inline constexpr double RiseAdvance = 0.5;  // days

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
    std::uint64_t moon = 0;
    std::uint64_t ascendant = 0;
};

// The driver's state for one run.
struct LunarDaySearch {
    Moment birth;
    Moment current;
    Chart chart;
    ArcPosition elongation;
    ArcPosition previousElongation;
    ArcPosition risingDistance;
    ArcPosition moon;
    Moment before;
    Moment after;
    std::uint16_t dayCount = 0;
    ChartEvaluations evaluations;
    SearchCaps caps;
    bool capReached = false;  // a loop stopped at its cap; current is where it got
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

// At current: the Moon and the rising distance (Moon minus Ascendant).
// False when the Moon cannot be computed (no date); the Sun needs the same.
bool Measure(LunarDaySearch& search);

// The elongation (Moon minus Sun) at the moment of the last Measure. Apart
// from Measure because only the lunar-day starts use it.
void MeasureElongation(LunarDaySearch& search);

// Moves current on to just after the next moonrise; before and after then
// hold it. False when a Measure fails or a loop reaches caps.riseSteps
// (capReached then set).
bool BracketMoonrise(LunarDaySearch& search);

// Halves [before, after] until the rising distance is below 60" or the ends
// are 4 s apart; also ends where the midpoint falls on before itself, since
// from there the interval cannot shrink. current is the moonrise then.
// False when a Measure fails or caps.halvings are used up (capReached set).
bool BisectMoonrise(LunarDaySearch& search);

// The whole search; onDay gets every table line in order. False when it
// stopped early: a Measure failed (no birth date) or a cap was reached.
bool FindLunarDays(const RunParameters& parameters, LunarDaySearch& search,
                   const std::function<void(const LunarDayStart&)>& onDay);

// The result file and the progress of a run on the console (or wherever
// showProgress writes). A result file that cannot be created or written, and
// a search that reaches a cap ("Search did not converge near 12.03.1975
// 14:30:00", the local time it got to), end the run through FailRun with the
// lines so far in the file.
ChartEvaluations RunLunarDays(const RunParameters& parameters,
                              void (*showProgress)(std::string_view) = ConsoleWrite,
                              const SearchCaps& caps = {});
