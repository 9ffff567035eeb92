// The sky rule (DayRule::Sky): day 1 starts at the true new moon and every
// further day at the visible moonrise (events/), rounded to the second; a
// month ends at the next true new moon or after day 30, whichever comes
// first, so where the Moon does not rise a lunar day lasts until it does, or
// until the month ends.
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
    std::uint64_t newMoonPositions = 0;  // precise Moons taken at the new moons
    bool capReached = false;             // a search stopped at its cap, at stoppedAt
    Moment stoppedAt;
};

// The months from lines.birth on, each line handed to lines. False when it
// stopped early: no place or time of birth (the Ascendant rule needs them
// too) or a search reached its cap. A line outside the calendar's window of
// dates ends the run with FatalError("Bad JDay"), as under the Ascendant rule.
bool FindSkyLunarDays(const RunParameters& parameters, SkySearch& search, DayLines& lines);

}  // namespace mirzel
