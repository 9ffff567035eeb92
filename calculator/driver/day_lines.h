// The table's lines as both rules' searches hand them on: the start of a
// lunar day with its progression, counted through the run.
#pragma once

#include <cstdint>
#include <functional>

#include "calendar/arc_position.h"
#include "calendar/moment.h"

namespace mirzel {

// Under either rule a month has 30 lunar days at most.
inline constexpr std::uint16_t LastLunarDay = 30;

// One table line: the start of a lunar day.
struct LunarDayStart {
    Moment start;
    Moment progression;
    ArcPosition moon;
    std::uint16_t lunarDay = 0;
    std::uint16_t dayCount = 0;  // lines so far in the run, this one included
};

using DayHandler = std::function<void(const LunarDayStart&)>;

// Where the lines go, and how many went.
struct DayLines {
    Moment birth;
    bool progressions = false;  // the progression's date is shown
    std::uint16_t dayCount = 0;
    DayHandler onDay;
};

// Hands on the line of a lunar day starting at `start`, with the progression
// from the birth. Near the poles a lunar day can last a month, so the
// progression date runs on by decades a line: past the years the date field
// holds it has no date to show, and the run ends there with
// FatalError("Bad JDay"), as for a day outside the calendar's window.
void WriteDay(DayLines& lines, const Moment& start, const ArcPosition& moon,
              std::uint16_t lunarDay);

}  // namespace mirzel
