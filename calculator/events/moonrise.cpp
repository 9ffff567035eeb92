#include "events/moonrise.h"

namespace mirzel::events {

double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon) {
    return HeightAboveTarget(observer, moon, MoonUpperLimb);
}

Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt,
                      const SearchCaps& caps) {
    const AltitudeEvent rise =
        SearchAltitude(track, observer, MoonUpperLimb, Crossing::Rising, fromUt, untilUt, caps);
    switch (rise.outcome) {
    case SearchOutcome::Found:
        return {RiseOutcome::Risen, rise.julianDayUt, rise.julianDayUt,
                InterpolatedMoon(track, rise.julianDayUt).longitude};
    case SearchOutcome::NotBefore:
        return {RiseOutcome::NotBefore, rise.julianDayUt, rise.julianDayUt, 0.0};
    case SearchOutcome::StepCapReached:
    case SearchOutcome::RefineCapReached:
    case SearchOutcome::SplitCapReached:
        break;
    }
    return {RiseOutcome::CapReached, rise.julianDayUt, rise.julianDayUt, 0.0};
}

}  // namespace mirzel::events
