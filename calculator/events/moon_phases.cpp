#include "events/moon_phases.h"

#include <cmath>
#include <cstddef>

#include "events/new_moon.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

constexpr SkyEventKind PhaseKinds[] = {SkyEventKind::NewMoon, SkyEventKind::FirstQuarter,
                                       SkyEventKind::FullMoon, SkyEventKind::LastQuarter};
constexpr double QuarterMonthDays = SynodicMonthDays / 4.0;

// The largest periodic terms of a phase's instant about its mean (days), from
// the mean anomalies of the Moon and the Sun (Meeus, Astronomical
// Algorithms, 49): the next phase's guess is then hours nearer than a mean
// quarter after the last, and its search a step shorter.
double PhaseShiftDays(double julianDay, std::size_t phase) {
    const double d = julianDay - sky::JulianDayJ2000;
    const double moonAnomaly = (134.963 + 13.06499295 * d) * sky::RadiansPerDegree;
    const double sunAnomaly = (357.529 + 0.98560028 * d) * sky::RadiansPerDegree;
    const double moonTerm = phase % 2 == 0 ? -0.4072 : -0.6280;
    return moonTerm * std::sin(moonAnomaly) + 0.1724 * std::sin(sunAnomaly);
}

}  // namespace

EventsOutcome AddMoonPhaseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                 const SearchCaps& caps) {
    const NewMoon first = NewMoonAtOrBefore(span.fromUt, PhaseMoon);
    if (!first.found) {
        return {false, first.julianDayUt};
    }
    // Each phase from the one before it: the mean phase there plus a mean
    // quarter and the next phase's periodic terms, within an hour or two of
    // it, inside the search's quarter month.
    double previous = first.julianDayUt;
    for (std::size_t quarter = 0;; ++quarter) {
        const std::size_t phase = quarter % std::size(PhaseKinds);
        double at = first.julianDayUt;
        if (quarter > 0) {
            const double mean = previous - PhaseShiftDays(previous, quarter - 1);
            const double guess =
                mean + QuarterMonthDays + PhaseShiftDays(mean + QuarterMonthDays, phase);
            const ElongationEvent event = SearchElongation(
                static_cast<double>(phase) * 0.5 * sky::Pi, guess, caps, PhaseMoon);
            if (event.outcome != SearchOutcome::Found) {
                return {false, event.julianDayUt};
            }
            at = event.julianDayUt;
            if (!(at > previous)) {
                return {false, at};  // a search fell back on the phase before
            }
        }
        if (at > span.untilUt) {
            return {};
        }
        if (at >= span.fromUt) {
            out.push_back({PhaseKinds[phase], at, {}});
        }
        previous = at;
    }
}

double IlluminatedFraction(double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    const sky::EclipticPosition moon = sky::ApparentMoonWithNutation(tt, nutation);
    const sky::EclipticPosition sun = sky::ApparentSunWithNutation(tt, nutation);
    const double cosElongation = std::cos(moon.latitude) * std::cos(moon.longitude - sun.longitude);
    const double sinElongation = std::sqrt(std::fmax(0.0, 1.0 - cosElongation * cosElongation));
    const double phaseAngle = std::atan2(sun.distanceKm * sinElongation,
                                         moon.distanceKm - sun.distanceKm * cosElongation);
    return 0.5 * (1.0 + std::cos(phaseAngle));
}

MoonAge MoonAgeAt(double julianDayUt) {
    const NewMoon newMoon = NewMoonAtOrBefore(julianDayUt, PhaseMoon);
    return {julianDayUt - newMoon.julianDayUt, newMoon.found};
}

}  // namespace mirzel::events
