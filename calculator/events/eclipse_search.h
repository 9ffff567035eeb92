// The two searches of every eclipse: the least value of a smooth function of
// time near a guess (greatest eclipse, local maximum), and the instant it
// crosses a level on one side of that least value (the contacts).
// Least value: Newton's step on the function's first and second central
// differences, which for these nearly quadratic distances meets the minimum
// in 3 or 4 steps from a day away. The differences are narrow: on a function
// that is not quite quadratic (the topocentric separation turns with the
// Earth) wide ones' vertex lies seconds from the minimum.
// Crossing: the Illinois form of regula falsi on a bracket, first a narrow
// one about the instant that a straight relative path from the least value
// gives, then the whole reach.
// Both capped (search_caps.h); each says whether it converged. Templates
// over the function: nothing is allocated.
// Accuracy: each instant to EclipseToleranceDays (0.009 s) of the
// function's own minimum or root.
#pragma once

#include <cmath>
#include <cstdint>

#include "events/eclipse_geometry.h"
#include "events/search_caps.h"

namespace mirzel::events {

inline constexpr double MinimumProbeDays = 1e-4;
// Newton steps are held to this, so that a guess far from the minimum
// cannot be thrown past the next one.
inline constexpr double MinimumLongestStep = 0.5;
// A place's own least separation lies within hours of the eclipse's greatest.
inline constexpr double LocalWalkStepDays = 0.05;

struct Extremum {
    double julianDayUt = 0.0;
    double value = 0.0;
    double curvature = 0.0;  // f'' there, per day squared
    bool found = false;
};

// Far from 2000 the series' own rounding shows in the narrow differences
// (the Moon's distance jitters by some 1e-7 km, its central slope by 1e-3 km
// a day, which over a curvature of 1,000 km a day squared is 1e-6 days): the
// steps can then go round the least value without one falling under the
// tolerance. Steps this short when the cap is reached have found it, as
// closely as the function can tell it; the mean of the last two is taken.
inline constexpr double MinimumJitterDays = 1e-5;

// walkStepDays > 0: Newton's steps are held to it, and where f bends the
// other way at t (a place's separation from the Sun hours from the
// eclipse's greatest, beyond the parallax's inflection) a step of it goes
// downhill; 0: steps held to MinimumLongestStep, not found there.
template <class F>
Extremum LeastValueNear(const F& f, double guessUt, std::uint8_t stepCap,
                        double walkStepDays = 0.0) {
    double t = guessUt;
    double before = t;  // the point before t
    double lastCurvature = 0.0;
    const double h = MinimumProbeDays;
    const double longest = walkStepDays > 0.0 ? walkStepDays : MinimumLongestStep;
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        const double below = f(t - h);
        const double at = f(t);
        const double above = f(t + h);
        const double slope = (above - below) / (2.0 * h);
        const double curvature = (above - 2.0 * at + below) / (h * h);
        double move = 0.0;
        if (curvature > 0.0) {
            move = std::fmax(-longest, std::fmin(longest, -slope / curvature));
        } else if (walkStepDays > 0.0 && slope != 0.0 && std::isfinite(slope)) {
            move = slope > 0.0 ? -walkStepDays : walkStepDays;
        } else {
            return {t, at, curvature, false};
        }
        before = t;
        lastCurvature = curvature;
        t += move;
        if (std::fabs(move) < EclipseToleranceDays) {
            return {t, at, curvature, true};  // f moves by v^2 move^2 there: nothing
        }
    }
    if (stepCap > 1 && std::fabs(t - before) < MinimumJitterDays) {
        const double mean = 0.5 * (t + before);
        return {mean, f(mean), lastCurvature, true};
    }
    return {t, f(t), 0.0, false};
}

struct LevelCrossing {
    double julianDayUt = 0.0;
    bool found = false;
};

// The instant in [a, b] where f changes sign; f(a) and f(b) must differ in
// sign, else not found.
template <class F>
LevelCrossing CrossingBetween(const F& f, double a, double b, std::uint8_t stepCap) {
    double fa = f(a);
    double fb = f(b);
    if ((fa < 0.0) == (fb < 0.0)) {
        return {a, false};
    }
    int kept = 0;  // +1: a stayed last time, -1: b stayed
    double last = a;
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        if (b - a <= EclipseToleranceDays) {
            return {0.5 * (a + b), true};
        }
        double c = b - fb * (b - a) / (fb - fa);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        // The bracket's far end may stay put while the estimates settle.
        if (std::fabs(c - last) < EclipseToleranceDays) {
            return {c, true};
        }
        last = c;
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

// A contact's first bracket: this either side of the straight path's guess.
inline constexpr double CrossingGuessDays = 0.005;

// Days from a least squared distance to where the distance reaches a
// radius, had the bodies kept the relative speed of the least (f'' = 2 v^2)
// on a straight path: f = f0 + v^2 t^2.
inline double StraightPathDays(const Extremum& least, double radius) {
    const double squareSpeed = 0.5 * least.curvature;
    const double room = radius * radius - least.value;
    return room > 0.0 && squareSpeed > 0.0 ? std::sqrt(room / squareSpeed) : 0.0;
}

// The crossing of f on one side of a least value at t0 (side -1 before, +1
// after), where f rises monotonically: first in the few minutes about the
// guess t0 + side * days, which takes 3 or 4 values, else over the whole
// ContactReachDays.
template <class F>
LevelCrossing CrossingBeside(const F& f, double t0, double days, int side, std::uint8_t stepCap) {
    const double guess = t0 + side * days;
    const double near = side < 0 ? std::fmax(guess - CrossingGuessDays, t0 - ContactReachDays)
                                 : std::fmax(guess - CrossingGuessDays, t0);
    const double far = side < 0 ? std::fmin(guess + CrossingGuessDays, t0)
                                : std::fmin(guess + CrossingGuessDays, t0 + ContactReachDays);
    const LevelCrossing quick = CrossingBetween(f, near, far, stepCap);
    if (quick.found) {
        return quick;
    }
    return side < 0 ? CrossingBetween(f, t0 - ContactReachDays, t0, stepCap)
                    : CrossingBetween(f, t0, t0 + ContactReachDays, stepCap);
}

}  // namespace mirzel::events
