#include "driver/sky_rule.h"

#include <algorithm>
#include <cmath>

#include "calendar/arc_position.h"
#include "calendar/calendar.h"
#include "calendar/julian_day.h"
#include "ephemeris/moon.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "process_io.h"
#include "sky/sky_positions.h"

namespace mirzel {

namespace {

// The Moon's apparent longitude (radians) in whole arc seconds, with the
// daily motion the Ascendant rule's Moon carries.
ArcPosition MoonArc(double longitude) {
    auto seconds = static_cast<std::int32_t>(std::floor(longitude / sky::Pi * HalfCircle));
    seconds = std::clamp(seconds, 0, FullCircle - 1);
    ArcPosition arc;
    arc.Set(seconds, static_cast<std::int32_t>(MoonDailyMotion * 3600.0));
    return arc;
}

// A line at a Julian day UT. Its local date must lie in the calendar's
// window, where the Ascendant rule's run is ended by EpochDays.
void WriteSkyDay(DayLines& lines, double julianDayUt, double moonLongitude,
                 std::uint16_t lunarDay) {
    const Moment start = LocalMoment(lines.birth, julianDayUt);
    if (!InDayWindow(start.dayNumber)) {
        FatalError("Bad JDay");
    }
    WriteDay(lines, start, MoonArc(moonLongitude), lunarDay);
}

double PlaceRadians(std::int32_t arcSeconds) {
    return static_cast<double>(arcSeconds) / HalfCircle * sky::Pi;
}

}  // namespace

bool FindSkyLunarDays(const RunParameters& parameters, SkySearch& search, DayLines& lines) {
    search.capReached = false;
    if (lines.birth.Level() < 4) {
        return false;
    }
    const events::Observer observer = events::ObserverAt(PlaceRadians(lines.birth.place.latitude),
                                                         PlaceRadians(lines.birth.place.longitude));
    const auto stop = [&](double julianDayUt) {
        search.stoppedAt = LocalMoment(lines.birth, julianDayUt);
        search.capReached = true;
        return false;
    };
    const double birthUt = JulianDayUt(lines.birth);
    events::NewMoon newMoon = events::NewMoonAtOrBefore(birthUt);
    for (std::uint16_t month = 1; month <= parameters.monthCount; ++month) {
        if (!newMoon.found) {
            return stop(newMoon.julianDayUt);
        }
        const events::NewMoon next = events::NextNewMoon(newMoon.julianDayUt);
        if (!next.found) {
            return stop(next.julianDayUt);
        }
        const sky::SkyTime at = sky::SkyTimeOfUt(newMoon.julianDayUt);
        ++search.newMoonPositions;
        WriteSkyDay(lines, at.ut, sky::ApparentMoon(at.tt).longitude, 1);
        double from = newMoon.julianDayUt;
        for (std::uint16_t lunarDay = 2; lunarDay <= LastLunarDay; ++lunarDay) {
            const events::Moonrise rise =
                events::NextMoonrise(search.moonTrack, observer, from, next.julianDayUt);
            if (rise.outcome == events::RiseOutcome::NotBefore) {
                break;
            }
            if (rise.outcome == events::RiseOutcome::CapReached) {
                return stop(rise.julianDayUt);
            }
            WriteSkyDay(lines, rise.julianDayUt, rise.longitude, lunarDay);
            from = rise.afterUt;
        }
        newMoon = next;
    }
    return true;
}

}  // namespace mirzel
