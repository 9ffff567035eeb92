#include "events/apsides.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "events/eclipse_search.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

// Newton's steps on the five-point slope and the three-point curvature over
// ApsisWideProbeDays: far from 2000 the fine series rounds to 5e-8 km (1617)
// or 2e-7 km (2000 BC) and more before, which the least-value search's
// narrow differences turn into slopes that move each step by more than its
// tolerance, and thousands of years back by more than its allowance for
// that (a table of 6977 BC stopped there); these differences stand far
// above the rounding, and the five points' slope errs by f''''' h^4 / 30,
// nothing.
template <class F>
Extremum WideLeastValue(const F& f, double guessTt, std::uint8_t stepCap) {
    const double h = ApsisWideProbeDays;
    double t = guessTt;
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        const double before2 = f(t - 2.0 * h);
        const double before = f(t - h);
        const double at = f(t);
        const double after = f(t + h);
        const double after2 = f(t + 2.0 * h);
        const double slope = (before2 - 8.0 * before + 8.0 * after - after2) / (12.0 * h);
        const double curvature = (after - 2.0 * at + before) / (h * h);
        if (!(curvature > 0.0)) {
            return {t, at, curvature, false};
        }
        const double move =
            std::fmax(-MinimumLongestStep, std::fmin(MinimumLongestStep, -slope / curvature));
        t += move;
        if (std::fabs(move) < EclipseToleranceDays) {
            return {t, at, curvature, true};
        }
    }
    return {t, f(t), 0.0, false};
}

// Newton's steps on the fine distance's own rate and curvature: one sum a
// step, and no differences for the rounding to upset. Their error squares
// each step (e' = C e^2), so once a step is a tenth of the one before or
// less, the next would move the instant by about move^3 / before^2: under
// a tenth of the tolerance the search ends without it, the distance taken
// from the last sum's Taylor series. Not found where the curvature has the
// wrong sign or the steps do not settle within the cap.
Extremum AnalyticLeastValue(double sign, double guessTt, std::uint8_t stepCap) {
    double t = guessTt;
    double before = 0.0;  // the last step's size, days; 0 before the first
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        const sky::DistanceRates d = sky::FineMoonDistanceRates(t);
        const double slope = sign * d.kmPerDay;
        const double curvature = sign * d.kmPerDaySquared;
        if (!(curvature > 0.0)) {
            return {t, sign * d.km, curvature, false};
        }
        const double move =
            std::fmax(-MinimumLongestStep, std::fmin(MinimumLongestStep, -slope / curvature));
        t += move;
        const double value = sign * d.km + move * (slope + 0.5 * curvature * move);
        const double size = std::fabs(move);
        if (size < EclipseToleranceDays ||
            (size < 0.1 * before &&
             size * size * size < 0.1 * EclipseToleranceDays * before * before)) {
            return {t, value, curvature, true};
        }
        before = size;
    }
    return {t, 0.0, 0.0, false};
}

}  // namespace

Apsis ApsisNear(double guessTt, bool perigee, const SearchCaps& caps) {
    const double sign = perigee ? 1.0 : -1.0;  // the apogee: the least of minus the distance
    Extremum least = AnalyticLeastValue(sign, guessTt, caps.apsisSteps);
    if (least.found) {
        return {SearchOutcome::Found, sky::UniversalTime(least.julianDayUt), sign * least.value,
                perigee};
    }
    const auto distance = [sign](double t) {
        return sign * sky::FineMoonDistanceKm(t);
    };
    // The differences' searches, which settle where the rounding keeps the
    // steps going round (see WideLeastValue).
    least = LeastValueNear(distance, guessTt, caps.apsisSteps);
    if (!least.found) {
        // Circling in the rounding, or thrown off by a poor guess: the wide
        // differences from where it got.
        least = WideLeastValue(distance, least.julianDayUt, caps.apsisSteps);
    }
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
