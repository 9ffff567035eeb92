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

}  // namespace

EventsOutcome AddMoonPhaseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                 const SearchCaps& caps) {
    const NewMoon first = NewMoonAtOrBefore(span.fromUt);
    if (!first.found) {
        return {false, first.julianDayUt};
    }
    // Each phase from the one before it plus a mean quarter: within a few
    // hours of the next, inside the search's quarter month.
    double previous = first.julianDayUt;
    for (std::size_t quarter = 0;; ++quarter) {
        const std::size_t phase = quarter % std::size(PhaseKinds);
        double at = first.julianDayUt;
        if (quarter > 0) {
            const ElongationEvent event = SearchElongation(
                static_cast<double>(phase) * 0.5 * sky::Pi, previous + QuarterMonthDays, caps);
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
    const NewMoon newMoon = NewMoonAtOrBefore(julianDayUt);
    return {julianDayUt - newMoon.julianDayUt, newMoon.found};
}

}  // namespace mirzel::events
