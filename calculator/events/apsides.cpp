#include "events/apsides.h"

#include <cmath>
#include <string>

#include "sky/sky_positions.h"
#include "units/units.h"

namespace mirzel::events {

namespace {

// The cheap root lies within minutes of the full series' (the terms it
// leaves out move the rate by some 15 km a day at most, the curvature is at
// least 1,000 km a day squared): the full search starts from a bracket this
// wide on each side of it, and from the scan's whole step if that fails.
constexpr double ApsisCheapMarginDays = 0.05;
constexpr double ApsisCheapToleranceDays = 1e-3;

// km a day.
template <double (*Distance)(double)>
double RateOf(double julianDayTt) {
    return (Distance(julianDayTt + ApsisRateStep) - Distance(julianDayTt - ApsisRateStep)) /
           (2.0 * ApsisRateStep);
}

struct Root {
    SearchOutcome outcome;
    double at;            // TT
    bool fallingAtStart;  // the rate below 0 at the bracket's start: a perigee
};

// The rate's root between a and b (TT) to `tolerance` days, by the Illinois
// method; NotBefore when the rate has one sign at both.
template <double (*Rate)(double)>
Root RateRoot(double a, double b, double tolerance, std::uint8_t stepCap) {
    double ra = Rate(a);
    double rb = Rate(b);
    const bool falling = ra < 0.0;
    if ((rb < 0.0) == falling) {
        return {SearchOutcome::NotBefore, a, falling};
    }
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        if (b - a <= tolerance) {
            return {SearchOutcome::Found, 0.5 * (a + b), falling};
        }
        double c = b - rb * (b - a) / (rb - ra);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double rc = Rate(c);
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
    return {SearchOutcome::StepCapReached, a, falling};
}

constexpr auto FineRate = RateOf<sky::FineMoonDistanceKm>;
constexpr auto CheapRate = RateOf<sky::CheapMoonDistanceKm>;

}  // namespace

Apsis CloseInApsis(double fromTt, double untilTt, const SearchCaps& caps) {
    const Root root = RateRoot<FineRate>(fromTt, untilTt, ApsisToleranceDays, caps.apsisSteps);
    if (root.outcome != SearchOutcome::Found) {
        return {root.outcome, sky::UniversalTime(root.at), 0.0, root.fallingAtStart};
    }
    return {SearchOutcome::Found, sky::UniversalTime(root.at), sky::FineMoonDistanceKm(root.at),
            root.fallingAtStart};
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
            const Root cheap = RateRoot<CheapRate>(a, b, ApsisCheapToleranceDays, caps.apsisSteps);
            if (cheap.outcome != SearchOutcome::Found) {
                return {false, sky::UniversalTime(cheap.at)};
            }
            Apsis apsis = CloseInApsis(cheap.at - ApsisCheapMarginDays,
                                       cheap.at + ApsisCheapMarginDays, caps);
            if (apsis.outcome == SearchOutcome::NotBefore) {
                // Widened by half a day: the full series' root lies within
                // minutes of the cheap one's, the next extreme 13 days away.
                apsis = CloseInApsis(a - 0.5, b + 0.5, caps);
            }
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
