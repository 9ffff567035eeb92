#include "events/day_crossings.h"

namespace mirzel::events {

DayCrossings CrossingsWithin(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, double dayStartUt,
                             double dayEndUt, double& resumeUt, const SearchCaps& caps) {
    DayCrossings day;
    for (;;) {
        const double from = resumeUt > dayStartUt ? resumeUt : dayStartUt;
        if (from >= dayEndUt) {
            return day;
        }
        const AltitudeEvent e = SearchAltitude(track, observer, targets, Crossing::Either, from,
                                               dayEndUt, caps, ScanSteps::Diurnal);
        if (e.outcome == SearchOutcome::NotBefore) {
            resumeUt = dayEndUt;
            return day;
        }
        if (e.outcome != SearchOutcome::Found || day.count == DayCrossingCap) {
            day.outcome =
                e.outcome == SearchOutcome::Found ? SearchOutcome::StepCapReached : e.outcome;
            day.stoppedUt = e.julianDayUt;
            return day;
        }
        day.crossings[day.count++] = e;
        (e.rising ? day.anyRise : day.anySet) = true;
        resumeUt = QuietAfter(track, observer, targets, e);
    }
}

}  // namespace mirzel::events
