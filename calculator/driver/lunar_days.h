// The lunar-day run: the table of either rule (ascendant_rule.h, the
// default; sky_rule.h, DayRule::Sky) written to the result file with the
// progress on the console.
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/moment.h"
#include "driver/ascendant_rule.h"
#include "driver/day_lines.h"
#include "driver/evaluations.h"
#include "driver/parameters.h"
#include "ephemeris/moon_stages.h"
#include "process_io.h"

namespace mirzel {

// How a search under either rule ended.
struct LunarDayRun {
    bool finished = false;    // every month found
    bool capReached = false;  // a search stopped at its cap, at stoppedAt
    Moment stoppedAt;
    std::uint16_t lines = 0;
    ChartEvaluations evaluations;
};

// The whole search under parameters.rule; onDay gets every table line in
// order. Not finished when it stopped early: no birth date (or, under the
// sky rule, no place or time) or a cap was reached. summing and caps are
// the Ascendant rule's.
LunarDayRun FindLunarDays(const RunParameters& parameters, const DayHandler& onDay,
                          MoonSumming summing = MoonSumming::Staged, const SearchCaps& caps = {});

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
