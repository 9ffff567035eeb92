// The two searches of every eclipse: the least value of a smooth function of
// time near a guess (greatest eclipse, local maximum), and the instant it
// crosses a level on one side of that least value (the contacts).
// Least value: Newton's step on the function's first and second central
// differences, which for these nearly quadratic distances meets the minimum
// in 3 to 6 steps from a day away.
// Crossing: the Illinois form of regula falsi on a bracket.
// Both capped by EclipseStepCap; each says whether it converged. Templates
// over the function: nothing is allocated.
#pragma once

#include <cmath>
#include <cstdint>

#include "events/eclipse_geometry.h"

namespace mirzel::events {

inline constexpr double MinimumProbeDays = 0.01;
// Once near, the differences shrink: on a function that is not quite
// quadratic (the topocentric separation turns with the Earth) the wide
// ones' vertex lies seconds from the minimum, the narrow ones' within a
// hundredth of a second.
inline constexpr double MinimumFineProbeDays = 1e-4;
// Newton steps are held to this, so that a guess far from the minimum
// cannot be thrown past the next one.
inline constexpr double MinimumLongestStep = 0.5;

struct Extremum {
    double julianDayUt = 0.0;
    double value = 0.0;
    bool found = false;
};

template <class F>
Extremum LeastValueNear(const F& f, double guessUt) {
    double t = guessUt;
    double h = MinimumProbeDays;
    for (std::uint8_t step = 0; step < EclipseStepCap; ++step) {
        const double before = f(t - h);
        const double at = f(t);
        const double after = f(t + h);
        const double slope = (after - before) / (2.0 * h);
        const double curvature = (after - 2.0 * at + before) / (h * h);
        if (!(curvature > 0.0)) {
            return {t, at, false};
        }
        const double move =
            std::fmax(-MinimumLongestStep, std::fmin(MinimumLongestStep, -slope / curvature));
        t += move;
        if (h == MinimumFineProbeDays && std::fabs(move) < EclipseTimeTolerance) {
            return {t, f(t), true};
        }
        if (std::fabs(move) < MinimumProbeDays) {
            h = MinimumFineProbeDays;
        }
    }
    return {t, f(t), false};
}

struct Crossing {
    double julianDayUt = 0.0;
    bool found = false;
};

// The instant in [a, b] where f changes sign; f(a) and f(b) must differ in
// sign, else not found.
template <class F>
Crossing CrossingBetween(const F& f, double a, double b) {
    double fa = f(a);
    double fb = f(b);
    if ((fa < 0.0) == (fb < 0.0)) {
        return {a, false};
    }
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    for (std::uint8_t step = 0; step < 2 * EclipseStepCap; ++step) {
        if (b - a <= EclipseTimeTolerance) {
            return {0.5 * (a + b), true};
        }
        double c = b - fb * (b - a) / (fb - fa);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double fc = f(c);
        if ((fc < 0.0) == (fa < 0.0)) {
            a = c;
            fa = fc;
            if (kept == -1) {
                fb *= 0.5;
            }
            kept = -1;
        } else {
            b = c;
            fb = fc;
            if (kept == 1) {
                fa *= 0.5;
            }
            kept = 1;
        }
    }
    return {0.5 * (a + b), false};
}

}  // namespace mirzel::events
