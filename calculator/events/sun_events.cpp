#include "events/sun_events.h"

#include <cstddef>

#include "events/civil_days.h"
#include "events/day_crossings.h"

namespace mirzel::events {

EventsOutcome AddSunEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                           const SearchCaps& caps) {
    MoonTrack track = SunTrack();
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    double resumeLimb = 0.0;
    double resumeTwilight = 0.0;
    for (double day = CivilDayStart(span.fromUt, span.zoneMinutes); day <= span.untilUt;
         day += 1.0) {
        const DayCrossings limb =
            CrossingsWithin(track, observer, SunUpperLimb, day, day + 1.0, resumeLimb, caps);
        if (limb.outcome != SearchOutcome::Found) {
            return {false, limb.stoppedUt};
        }
        const DayCrossings twilight = CrossingsWithin(track, observer, SunCentreCivilTwilight, day,
                                                      day + 1.0, resumeTwilight, caps);
        if (twilight.outcome != SearchOutcome::Found) {
            return {false, twilight.stoppedUt};
        }
        if (limb.count == 0) {
            const bool up =
                HeightAboveTarget(observer, InterpolatedMoon(track, day), SunUpperLimb) >= 0.0;
            out.push_back({up ? SkyEventKind::PolarDay : SkyEventKind::PolarNight, day, {}});
        }
        // The day's events in time order: the two lists merged.
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < limb.count || j < twilight.count) {
            const bool fromLimb =
                j == twilight.count || (i < limb.count && limb.crossings[i].julianDayUt <=
                                                              twilight.crossings[j].julianDayUt);
            const AltitudeEvent& e = fromLimb ? limb.crossings[i++] : twilight.crossings[j++];
            const SkyEventKind kind =
                fromLimb ? (e.rising ? SkyEventKind::Sunrise : SkyEventKind::Sunset)
                         : (e.rising ? SkyEventKind::CivilDawn : SkyEventKind::CivilDusk);
            out.push_back({kind, e.julianDayUt, {}});
        }
    }
    return {};
}

}  // namespace mirzel::events
