/*
 * Derives a line's progression from the birth, ends the run if its date is wanted but cannot be
 * shown, then counts the line and hands it on, the first as 1.
 */
#include "driver/day_lines.h"

#include "calendar/calendar.h"
#include "process_io.h"

namespace mirzel {

void WriteDay(DayLines& lines, const Moment& start, const ArcPosition& moon,
              std::uint16_t lunarDay) {
    const Moment progression = ProgressedMoment(lines.birth, start);
    if (lines.progressions && progression.hasDate && !HasShownYear(progression.dayNumber)) {
        FatalError("Bad JDay");
    }
    ++lines.dayCount;
    lines.onDay(LunarDayStart{start, progression, moon, lunarDay, lines.dayCount});
}

}  // namespace mirzel
