#include "events/apsides.h"

#include <cmath>
#include <string>

#include "events/eclipse_search.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

Apsis ApsisNear(double guessTt, bool perigee, const SearchCaps& caps) {
    const double sign = perigee ? 1.0 : -1.0;  // the apogee: the least of minus the distance
    const Extremum least = LeastValueNear(
        [sign](double t) { return sign * sky::FineMoonDistanceKm(t); }, guessTt, caps.apsisSteps);
    return {least.found ? SearchOutcome::Found : SearchOutcome::StepCapReached,
            sky::UniversalTime(least.julianDayUt), sign * least.value, perigee};
}

EventsOutcome AddApsisEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                             const SearchCaps& caps) {
    // Samples from one before the span to two after it, so that an extreme
    // anywhere in it has a sample on each side of its nearest.
    const double until = sky::TerrestrialTime(span.untilUt) + ApsisSampleDays;
    double t0 = sky::TerrestrialTime(span.fromUt) - ApsisSampleDays;
    double d0 = sky::CheapMoonDistanceKm(t0);
    double t1 = t0 + ApsisSampleDays;
    double d1 = sky::CheapMoonDistanceKm(t1);
    while (t1 < until) {
        const double t2 = t1 + ApsisSampleDays;
        const double d2 = sky::CheapMoonDistanceKm(t2);
        const bool perigee = d1 < d0 && d1 <= d2;
        if (perigee || (d1 > d0 && d1 >= d2)) {
            // The vertex of the parabola through the three samples.
            const double guess = t1 + 0.5 * ApsisSampleDays * (d0 - d2) / (d0 - 2.0 * d1 + d2);
            const Apsis apsis = ApsisNear(guess, perigee, caps);
            if (apsis.outcome != SearchOutcome::Found) {
                return {false, apsis.julianDayUt};
            }
            // The samples reach past the span: the instant is kept only inside.
            if (apsis.julianDayUt >= span.fromUt && apsis.julianDayUt <= span.untilUt) {
                out.push_back({apsis.perigee ? SkyEventKind::Perigee : SkyEventKind::Apogee,
                               apsis.julianDayUt,
                               {{"distance_km", std::to_string(std::lround(apsis.distanceKm))}}});
            }
        }
        t0 = t1;
        d0 = d1;
        t1 = t2;
        d1 = d2;
    }
    return {};
}

}  // namespace mirzel::events
