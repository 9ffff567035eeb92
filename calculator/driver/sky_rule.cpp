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

// The lines are the walks' (events::NextMoonrise), each walk from the rise
// before or, for a month's first, from the new moon. A walk ends anywhere
// from the crossing to RiseTimeTolerance (0.01 s) after it, where depends
// on its start. The predicted search brackets the crossing to 0.1 ms (and
// the doubles' rounding, 0.08 ms): every instant the walk could give lies
// from the bracket's low end to its high end and the tolerance, widened on
// both sides by this room (0.2 ms, a hundred times what the doubles'
// rounding moves an instant's second by).
constexpr double WalkRoomDays = 2e-4 / 86400.0;

// The Moon's apparent longitude moves by 15.4 degrees a day at most (at
// perigee); rounded up, for the longitudes between two instants.
constexpr double MoonLongitudeRateBound = 16.0 * sky::RadiansPerDegree;  // radians a day

// Whether the walk's rise, wherever in its window, gives the line of the
// predicted one: the same second on the clock and the same minute of the
// Moon's arc (what the line shows of it), short of the month's end.
bool ShowsAsWalked(const Moment& birth, const events::BracketedMoonrise& predicted,
                   double untilUt) {
    const double low = predicted.crossingLowUt - WalkRoomDays;
    const double high = predicted.crossingHighUt + events::RiseTimeTolerance + WalkRoomDays;
    if (high >= untilUt) {
        return false;
    }
    const Moment first = LocalMoment(birth, low);
    const Moment last = LocalMoment(birth, high);
    if (first.dayNumber != last.dayNumber || first.seconds != last.seconds) {
        return false;
    }
    const double at = predicted.rise.julianDayUt;
    const double lowLongitude = predicted.rise.longitude - MoonLongitudeRateBound * (at - low);
    const double highLongitude = predicted.rise.longitude + MoonLongitudeRateBound * (high - at);
    return lowLongitude >= 0.0 && highLongitude < sky::TwoPi &&
           MoonArc(lowLongitude).angle / 60 == MoonArc(highLongitude).angle / 60;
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
    // Where the Moon's limb may graze the horizon, a walk from another start
    // may find another rise: every rise walked there.
    const bool clean =
        !search.walkEveryRise && std::fabs(observer.latitude) < events::CleanRiseLatitude;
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
        // The walks' own chain: the day whose walk starts at walkFrom.
        std::uint16_t walkDay = 2;
        double walkFrom = newMoon.julianDayUt;
        for (std::uint16_t lunarDay = 2; lunarDay <= LastLunarDay; ++lunarDay) {
            events::Moonrise rise{};
            bool predicted = false;
            // A month's end from the prediction stands: below the grazing
            // latitudes the first rise after either start is the same
            // crossing, and its height at the month's end is the same number.
            if (clean) {
                const events::BracketedMoonrise fast =
                    events::PredictedMoonrise(search.moonTrack, observer, from, next.julianDayUt);
                rise = fast.rise;
                predicted = fast.rise.outcome == events::RiseOutcome::NotBefore ||
                            (fast.rise.outcome == events::RiseOutcome::Risen &&
                             ShowsAsWalked(lines.birth, fast, next.julianDayUt));
                search.predictedRises += predicted ? 1 : 0;
            }
            // The walks of the days since the last one walked, this day's last.
            while (!predicted && walkDay <= lunarDay) {
                rise = events::NextMoonrise(search.moonTrack, observer, walkFrom, next.julianDayUt);
                ++search.walkedRises;
                if (rise.outcome != events::RiseOutcome::Risen) {
                    break;
                }
                walkFrom = rise.afterUt;
                ++walkDay;
            }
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
