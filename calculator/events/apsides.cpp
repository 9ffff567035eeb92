#include "events/apsides.h"

#include <cmath>
#include <string>

#include "sky/sky_positions.h"
#include "units/units.h"

namespace mirzel::events {

namespace {

// km a day.
double DistanceRate(double julianDayTt, bool cheap) {
    const auto distance = [cheap](double t) {
        return (cheap ? sky::GeometricMoonCheap(t) : sky::GeometricMoon(t)).distanceKm;
    };
    return (distance(julianDayTt + ApsisRateStep) - distance(julianDayTt - ApsisRateStep)) /
           (2.0 * ApsisRateStep);
}

}  // namespace

Apsis CloseInApsis(double fromTt, double untilTt, const SearchCaps& caps) {
    double a = fromTt;
    double ra = DistanceRate(a, false);
    double b = untilTt;
    double rb = DistanceRate(b, false);
    const bool perigee = ra < 0.0;
    if ((rb < 0.0) == perigee) {
        return {SearchOutcome::NotBefore, sky::UniversalTime(a), 0.0, perigee};
    }
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    for (std::uint8_t step = 0; step < caps.apsisSteps; ++step) {
        if (b - a <= ApsisToleranceDays) {
            const double t = 0.5 * (a + b);
            return {SearchOutcome::Found, sky::UniversalTime(t), sky::GeometricMoon(t).distanceKm,
                    perigee};
        }
        double c = b - rb * (b - a) / (rb - ra);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double rc = DistanceRate(c, false);
        if ((rc < 0.0) == (ra < 0.0)) {
            a = c;
            ra = rc;
            if (kept == -1) {
                rb *= 0.5;
            }
            kept = -1;
        } else {
            b = c;
            rb = rc;
            if (kept == 1) {
                ra *= 0.5;
            }
            kept = 1;
        }
    }
    return {SearchOutcome::StepCapReached, sky::UniversalTime(a), 0.0, perigee};
}

EventsOutcome AddApsisEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                             const SearchCaps& caps) {
    const double until = sky::TerrestrialTime(span.untilUt);
    double a = sky::TerrestrialTime(span.fromUt);
    double ra = DistanceRate(a, true);
    while (a < until) {
        const double b = std::fmin(a + ApsisSampleDays, until);
        const double rb = DistanceRate(b, true);
        if ((ra < 0.0) != (rb < 0.0)) {
            // Widened by half a day: the full series' root lies within
            // seconds of the cheap one's, the next extreme 13 days away.
            const Apsis apsis = CloseInApsis(a - 0.5, b + 0.5, caps);
            if (apsis.outcome != SearchOutcome::Found) {
                return {false, apsis.julianDayUt};
            }
            // The cheap series' bracket can sit a hair beside the full
            // series' root: the instant is kept only inside the span.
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
