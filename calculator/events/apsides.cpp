#include "events/apsides.h"

#include <cmath>
#include <string>

#include "events/eclipse_search.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

// km a day.
double CheapRate(double julianDayTt) {
    return (sky::CheapMoonDistanceKm(julianDayTt + ApsisRateStep) -
            sky::CheapMoonDistanceKm(julianDayTt - ApsisRateStep)) /
           (2.0 * ApsisRateStep);
}

}  // namespace

Apsis ApsisNear(double guessTt, bool perigee, const SearchCaps& caps) {
    const double sign = perigee ? 1.0 : -1.0;  // the apogee: the least of minus the distance
    const Extremum least = LeastValueNear(
        [sign](double t) { return sign * sky::FineMoonDistanceKm(t); }, guessTt, caps.apsisSteps);
    return {least.found ? SearchOutcome::Found : SearchOutcome::StepCapReached,
            sky::UniversalTime(least.julianDayUt), sign * least.value, perigee};
}

EventsOutcome AddApsisEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                             const SearchCaps& caps) {
    const double until = sky::TerrestrialTime(span.untilUt);
    double a = sky::TerrestrialTime(span.fromUt);
    double ra = CheapRate(a);
    while (a < until) {
        const double b = std::fmin(a + ApsisSampleDays, until);
        const double rb = CheapRate(b);
        if ((ra < 0.0) != (rb < 0.0)) {
            const Apsis apsis = ApsisNear(a + (b - a) * ra / (ra - rb), ra < 0.0, caps);
            if (apsis.outcome != SearchOutcome::Found) {
                return {false, apsis.julianDayUt};
            }
            // The cheap series' bracket can sit a hair beside the full
            // series' extreme: the instant is kept only inside the span.
            if (apsis.julianDayUt >= span.fromUt && apsis.julianDayUt <= span.untilUt) {
                out.push_back({apsis.perigee ? SkyEventKind::Perigee : SkyEventKind::Apogee,
                               apsis.julianDayUt,
                               {{"distance_km", std::to_string(std::lround(apsis.distanceKm))}}});
            }
        }
        a = b;
        ra = rb;
    }
    return {};
}

}  // namespace mirzel::events
