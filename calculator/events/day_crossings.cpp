#include "events/day_crossings.h"

namespace mirzel::events {

DayCrossings CrossingsWithin(MoonTrack& track, const Observer& observer,
                             const AltitudeTarget& target, double dayStartUt, double dayEndUt,
                             const SearchCaps& caps) {
    DayCrossings day;
    for (double from = dayStartUt;;) {
        const AltitudeEvent e =
            SearchAltitude(track, observer, target, Crossing::Either, from, dayEndUt, caps);
        if (e.outcome == SearchOutcome::NotBefore) {
            return day;
        }
        if (e.outcome != SearchOutcome::Found || day.count == DayCrossingCap) {
            day.outcome = e.outcome == SearchOutcome::Found ? SearchOutcome::StepCapReached
                                                            : e.outcome;
            day.stoppedUt = e.julianDayUt;
            return day;
        }
        day.crossings[day.count++] = e;
        (e.rising ? day.anyRise : day.anySet) = true;
        from = e.julianDayUt;
    }
}

}  // namespace mirzel::events
