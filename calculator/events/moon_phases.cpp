/*
 * Lists the Moon's four main phases over a span, and gives its lit fraction and age at an instant.
 * The listing walks forward in quarter months from the new moon at or before the span until a
 * phase falls past the end. A search that fails or does not advance ends the walk with the instant
 * it reached, and events appended before that stay in the vector.
 */
#include "events/moon_phases.h"

#include <cmath>
#include <cstddef>

#include "events/mean_phase.h"
#include "events/new_moon.h"
#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

constexpr SkyEventKind PhaseKinds[] = {SkyEventKind::NewMoon, SkyEventKind::FirstQuarter,
                                       SkyEventKind::FullMoon, SkyEventKind::LastQuarter};

}  // namespace

EventsOutcome AddMoonPhaseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                 const SearchCaps& caps) {
    const NewMoon first = NewMoonAtOrBefore(span.fromUt, PhaseMoon);
    if (!first.found) {
        return {false, first.julianDayUt};
    }
    // Each later phase from its own mean phase and periodic terms, within
    // a minute of it (far years: hours), inside the search's quarter month.
    const double firstK = NearestMeanNewMoon(sky::TerrestrialTime(first.julianDayUt));
    double previous = first.julianDayUt;
    for (std::size_t quarter = 0;; ++quarter) {
        const std::size_t phase = quarter % std::size(PhaseKinds);
        double at = first.julianDayUt;
        if (quarter > 0) {
            // Quarter 6, for example, is phase 2, the full moon: k is firstK + 1.5 and the target
            // elongation 2 * 0.5 * pi, or 180 degrees.
            const double k = firstK + 0.25 * static_cast<double>(quarter);
            const double guess = sky::UniversalTime(MeanPhaseTt(k));
            const ElongationEvent event = RefineElongation(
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
        // The walk starts at or before the span, so a phase earlier than fromUt is not listed but
        // still serves as previous.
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
    // Near new moon the cosine is near 1 and the second argument negative, so atan2 gives an angle
    // near pi and the fraction comes out near 0.
    const double phaseAngle = std::atan2(sun.distanceKm * sinElongation,
                                         moon.distanceKm - sun.distanceKm * cosElongation);
    return 0.5 * (1.0 + std::cos(phaseAngle));
}

MoonAge MoonAgeAt(double julianDayUt) {
    const NewMoon newMoon = NewMoonAtOrBefore(julianDayUt, PhaseMoon);
    // The days are filled in even when the search failed, so check found before using them.
    return {julianDayUt - newMoon.julianDayUt, newMoon.found};
}

}  // namespace mirzel::events
