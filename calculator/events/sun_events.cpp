/*
 * Steps through the span by whole civil days, searches each for the Sun's crossings of two
 * heights, and appends them as events. One track, observer and scan serve all the days. A day
 * without a limb crossing gets a polar event at its start, ahead of any twilight, which keeps time
 * order.
 */
#include "events/sun_events.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "events/civil_days.h"
#include "events/day_crossings.h"

namespace mirzel::events {

EventsOutcome AddSunEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                           const SearchCaps& caps) {
    MoonTrack track = SunTrack();
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    // One scan for both: the limb's and the twilight's heights differ by
    // about 5.2 degrees, so their places are shared.
    constexpr std::array<AltitudeTarget, 2> targets{SunUpperLimb, SunCentreCivilTwilight};
    // Must match SunUpperLimb's place in targets; any other index is taken as twilight below.
    constexpr std::uint8_t Limb = 0;
    DayScan scan;
    // Days are taken whole: a span from noon to the next noon yields both days' events in full,
    // including those outside it.
    for (double day = CivilDayStart(span.fromUt, span.zoneMinutes); day <= span.untilUt;
         day += 1.0) {
        const DayCrossings crossings =
            CrossingsWithin(track, observer, targets, day, day + 1.0, scan, caps);
        // Events of earlier days stay in out; the stopped day adds none.
        if (crossings.outcome != SearchOutcome::Found) {
            return {false, crossings.stoppedUt};
        }
        const AltitudeEvent* const end = crossings.crossings.data() + crossings.count;
        if (std::none_of(crossings.crossings.data(), end,
                         [](const AltitudeEvent& e) { return e.target == Limb; })) {
            // With no limb crossing, the height at the day's start holds its sign all day.
            const bool up =
                HeightAboveTarget(observer, InterpolatedMoon(track, day), SunUpperLimb) >= 0.0;
            out.push_back({up ? SkyEventKind::PolarDay : SkyEventKind::PolarNight, day, {}});
        }
        for (const AltitudeEvent* e = crossings.crossings.data(); e != end; ++e) {
            const SkyEventKind kind =
                e->target == Limb ? (e->rising ? SkyEventKind::Sunrise : SkyEventKind::Sunset)
                                  : (e->rising ? SkyEventKind::CivilDawn : SkyEventKind::CivilDusk);
            out.push_back({kind, e->julianDayUt, {}});
        }
    }
    return {};
}

}  // namespace mirzel::events
