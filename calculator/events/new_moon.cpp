#include "events/new_moon.h"

#include <cmath>

#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

constexpr double MeanElongationRate = sky::TwoPi / SynodicMonthDays;  // radians a day
constexpr double StepToleranceDays = 1e-3 / SecondsPerDay;

// x wrapped to [-pi, pi).
double Signed(double x) {
    return sky::NormalizeRadians(x + sky::Pi) - sky::Pi;
}

}  // namespace

double ApparentElongation(double julianDayTt) {
    return Signed(sky::ApparentMoon(julianDayTt).longitude -
                  sky::ApparentSun(julianDayTt).longitude);
}

NewMoon NearestNewMoon(double guessUt) {
    // The search runs in TT, where the positions are smooth; UT only at the end.
    double t = sky::TerrestrialTime(guessUt);
    double f = ApparentElongation(t);
    double rate = MeanElongationRate;
    for (std::uint8_t step = 0; step < NewMoonStepCap; ++step) {
        const double move = -f / rate;
        const double next = t + move;
        if (std::fabs(move) < StepToleranceDays) {
            return {sky::UniversalTime(next), true};
        }
        const double fNext = ApparentElongation(next);
        // The secant's rate, kept to the range the elongation's rate can
        // take so that a wrap or a tiny step cannot throw the next one away.
        const double secant = (fNext - f) / (next - t);
        rate = std::fmin(std::fmax(secant, 0.5 * MeanElongationRate), 1.5 * MeanElongationRate);
        t = next;
        f = fNext;
    }
    return {sky::UniversalTime(t), false};
}

NewMoon NewMoonAtOrBefore(double julianDayUt) {
    const double behind =
        sky::NormalizeRadians(ApparentElongation(sky::TerrestrialTime(julianDayUt)));
    NewMoon newMoon = NearestNewMoon(julianDayUt - behind / MeanElongationRate);
    // The first guess errs by up to about 14 hours either way: a new moon
    // just behind the moment can be guessed just ahead of it.
    if (newMoon.found && newMoon.julianDayUt > julianDayUt) {
        newMoon = NearestNewMoon(newMoon.julianDayUt - SynodicMonthDays);
    }
    return newMoon;
}

NewMoon NextNewMoon(double newMoonUt) {
    return NearestNewMoon(newMoonUt + SynodicMonthDays);
}

}  // namespace mirzel::events
