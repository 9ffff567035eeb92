// The sky rule (DayRule::Sky): day 1 starts at the true new moon and every
// further day at the visible moonrise (events/), rounded to the second; a
// month ends at the next true new moon or after day 30, whichever comes
// first, so where the Moon does not rise a lunar day lasts until it does, or
// until the month ends.
// Each rise is the walk's from the rise before; below the latitude where the
// Moon can graze the horizon the predicted rise stands in for it wherever
// every instant the walk could give (within its tolerance after the
// crossing) shows the same line, about 99 % of the rises. Where the window
// holds a change of second or of the Moon's minute, the walks are run on
// from the last one run, so that the line is the walk's to the bit.
#pragma once

#include <cstdint>

#include "calendar/moment.h"
#include "driver/day_lines.h"
#include "driver/parameters.h"
#include "events/moon_track.h"

namespace mirzel {

// The sky rule's state for one run.
struct SkySearch {
    events::MoonTrack moonTrack;
    // Each rise from the walk from the rise before (events::NextMoonrise),
    // which the lines are made from; otherwise from the predicted rise where
    // the walk's could not show otherwise (events::PredictedMoonrise), the
    // walks run where it could. The same lines either way.
    bool walkEveryRise = false;
    std::uint64_t newMoonPositions = 0;  // precise Moons taken at the new moons
    std::uint64_t predictedRises = 0;    // rises and months' ends from the prediction
    std::uint64_t walkedRises = 0;       // walks run
    bool capReached = false;             // a search stopped at its cap, at stoppedAt
    Moment stoppedAt;
};

// The months from lines.birth on, each line handed to lines. False when it
// stopped early: no place or time of birth (the Ascendant rule needs them
// too) or a search reached its cap. A line outside the calendar's window of
// dates ends the run with FatalError("Bad JDay"), as under the Ascendant rule.
bool FindSkyLunarDays(const RunParameters& parameters, SkySearch& search, DayLines& lines);

}  // namespace mirzel
