// The instant at which an angle that grows with time crosses zero: a body's
// longitude less a given value (a sign's cusp), or the Moon's less a
// planet's less an aspect's angle.
// In: the difference as a function of Julian day UT, wrapped to [-pi, pi)
// and increasing through zero once between the two instants that bracket
// it; for the last step the same difference from the precise positions.
// Out: the instant (Julian day UT) and whether the search converged.
// Method: regula falsi with the Illinois modification (Dowell & Jarratt
// 1971) on the tracked difference to a millisecond, then Newton steps on the
// precise difference with the tracked rate, each checked to a millisecond.
// Both searches are capped (search_caps.h: LongitudeStepCap,
// LongitudePolishCap).
// Accuracy: the precise difference's, as the step tolerance leaves it (1 ms):
// see sign_ingress.h and moon_planet_angles.h against the oracle.
#pragma once

#include <cmath>
#include <cstdint>

#include "events/search_caps.h"
#include "sky/coordinates.h"

namespace mirzel::events {

struct Crossing {
    double julianDayUt = 0.0;
    bool found = false;
};

// The crossing in (fromUt, untilUt]; not found when the difference does not
// go from below zero to zero or above over the bracket.
template <typename Difference>
Crossing FindCrossing(Difference&& difference, double fromUt, double untilUt,
                      std::uint8_t stepCap = LongitudeStepCap) {
    double a = fromUt;
    double b = untilUt;
    double fa = difference(a);
    double fb = difference(b);
    if (!(fa < 0.0 && fb >= 0.0)) {
        return {untilUt, false};
    }
    int side = 0;  // which end moved last, for the Illinois halving
    double last = a;
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        const double c = b - fb * (b - a) / (fb - fa);
        if (b - a < LongitudeToleranceDays || std::fabs(c - last) < LongitudeToleranceDays) {
            return {c, true};
        }
        last = c;
        const double fc = difference(c);
        if (fc < 0.0) {
            a = c;
            fa = fc;
            if (side == -1) {
                fb *= 0.5;
            }
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) {
                fa *= 0.5;
            }
            side = 1;
        }
        if (fc == 0.0) {
            return {c, true};
        }
    }
    return {b, false};
}

// Newton steps from a tracked crossing on the precise difference, with the
// rate (radians a day) that the tracked one gives; not found when a step
// stays above a millisecond after stepCap of them.
template <typename Difference>
Crossing PolishCrossing(Difference&& precise, Crossing tracked, double rate,
                        std::uint8_t stepCap = LongitudePolishCap) {
    if (!tracked.found || !(rate > 0.0)) {
        return {tracked.julianDayUt, false};
    }
    double t = tracked.julianDayUt;
    for (std::uint8_t step = 0; step < stepCap; ++step) {
        const double move = -precise(t) / rate;
        t += move;
        if (std::fabs(move) < LongitudeToleranceDays) {
            return {t, true};
        }
    }
    return {t, false};
}

}  // namespace mirzel::events
