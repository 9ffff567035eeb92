/*
 * Walks the span's civil days in order with one Moon track and one scan, turning each day's
 * horizon crossings into events and stopping at the first day whose search fails.
 */
#include "events/rise_set_events.h"

#include <cstddef>

#include "events/civil_days.h"
#include "events/day_crossings.h"

namespace mirzel::events {

EventsOutcome AddMoonRiseSetEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                   const SearchCaps& caps) {
    MoonTrack track = span.skyRuleTable ? MoonTrack{} : EventsMoonTrack();
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    DayScan scan;
    // A day that starts exactly at untilUt is still searched: from 10.5 with untilUt 12.5, the
    // days 10.5, 11.5 and 12.5 all run.
    for (double day = CivilDayStart(span.fromUt, span.zoneMinutes); day <= span.untilUt;
         day += 1.0) {
        const DayCrossings crossings =
            CrossingsWithin(track, observer, {&MoonUpperLimb, 1}, day, day + 1.0, scan, caps);
        if (crossings.outcome != SearchOutcome::Found) {
            // Events of the earlier days stay in out; the day that stopped adds none.
            return {false, crossings.stoppedUt};
        }
        if (!crossings.anyRise) {
            out.push_back({SkyEventKind::NoMoonrise, day, {}});
        }
        if (!crossings.anySet) {
            out.push_back({SkyEventKind::NoMoonset, day, {}});
        }
        for (std::size_t i = 0; i < crossings.count; ++i) {
            const AltitudeEvent& e = crossings.crossings[i];
            out.push_back(
                {e.rising ? SkyEventKind::Moonrise : SkyEventKind::Moonset, e.julianDayUt, {}});
        }
    }
    return {};
}

}  // namespace mirzel::events
