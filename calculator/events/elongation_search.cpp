#include "events/elongation_search.h"

#include <cmath>

#include "sky/sky_positions.h"
#include "units/units.h"

namespace mirzel::events {

double ElongationFrom(double angle, double julianDayTt, MoonTheory moon) {
    // The nutation in longitude moves the Moon and the Sun alike, so the
    // elongation does not hold it: none is computed.
    constexpr sky::Nutation none{0.0, 0.0, 0.0};
    return sky::SignedAngle(ApparentMoonLongitude(moon, julianDayTt, none) -
                            sky::ApparentSunWithNutation(julianDayTt, none).longitude - angle);
}

ElongationEvent SearchElongation(double angle, double guessUt, const SearchCaps& caps,
                                 MoonTheory moon) {
    // The search runs in TT, where the positions are smooth; UT only at the end.
    double t = sky::TerrestrialTime(guessUt);
    double f = ElongationFrom(angle, t, moon);
    double rate = MeanElongationRate;
    for (std::uint8_t step = 0; step < caps.elongationSteps; ++step) {
        const double move = -f / rate;
        const double next = t + move;
        if (std::fabs(move) < ElongationToleranceDays) {
            return {SearchOutcome::Found, sky::UniversalTime(next)};
        }
        const double fNext = ElongationFrom(angle, next, moon);
        // The secant's rate, kept to the range the elongation's rate can
        // take so that a wrap or a tiny step cannot throw the next one away.
        const double secant = (fNext - f) / (next - t);
        rate = std::fmin(std::fmax(secant, 0.5 * MeanElongationRate), 1.5 * MeanElongationRate);
        t = next;
        f = fNext;
    }
    return {SearchOutcome::StepCapReached, sky::UniversalTime(t)};
}

}  // namespace mirzel::events
