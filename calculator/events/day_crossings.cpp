/*
 * Gathers one day's altitude crossings by pulling them one at a time from a scan that outlives the
 * call. Each pass searches only when no crossing is waiting, then either leaves that crossing for
 * a later day or records it and moves the resume point on. Days must therefore come in ascending
 * order with the same scan.
 */
#include "events/day_crossings.h"

namespace mirzel::events {

DayCrossings CrossingsWithin(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, double dayStartUt,
                             double dayEndUt, DayScan& scan, const SearchCaps& caps) {
    DayCrossings day;
    for (;;) {
        if (!scan.waiting) {
            const double from = scan.resumeUt > dayStartUt ? scan.resumeUt : dayStartUt;
            if (from >= dayEndUt) {
                return day;
            }
            const double until = dayEndUt + DayScanReachDays;
            const AltitudeEvent e = SearchAltitude(track, observer, targets, Crossing::Either, from,
                                                   until, caps, ScanSteps::Diurnal);
            // Nothing up to `until`, so later days skip the stretch: with a day ending at 1.0 the
            // scan resumes at 2.5, and the day ending at 2.0 returns without a search.
            if (e.outcome == SearchOutcome::NotBefore) {
                scan.resumeUt = until;
                return day;
            }
            if (e.outcome != SearchOutcome::Found) {
                day.outcome = e.outcome;
                day.stoppedUt = e.julianDayUt;
                return day;
            }
            scan.next = e;
            scan.waiting = true;
        }
        // The day is half-open: a crossing exactly at its end stays waiting.
        if (scan.next.julianDayUt >= dayEndUt) {
            return day;  // the next day's
        }
        if (day.count == DayCrossingCap) {
            day.outcome = SearchOutcome::StepCapReached;
            day.stoppedUt = scan.next.julianDayUt;
            return day;
        }
        const AltitudeEvent& e = scan.next;
        day.crossings[day.count++] = e;
        (e.rising ? day.anyRise : day.anySet) = true;
        scan.resumeUt = QuietAfter(track, observer, targets, e);
        scan.waiting = false;
    }
}

}  // namespace mirzel::events
