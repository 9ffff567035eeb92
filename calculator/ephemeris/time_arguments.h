// Time arguments and angle functions shared by the Moon, the Sun and the
// Ascendant.
// In: the chart's Moment (local date, clock seconds, zone). Out: ChartTime
// level 1 - days since 0h UT of 31 December 1899, T in Julian centuries since
// JD 2415020.0 (ephemeris time between 1900 and 2000 through a cubic Delta-T),
// and T squared taken before that correction. Angles are degrees unless a
// name says radians; sines and cosines take unreduced arguments.
#pragma once

#include <cmath>
#include <cstdint>

#include "ephemeris/chart.h"
#include "units/units.h"

namespace mirzel {

// x - 360 q with q = x / 360 truncated to a signed 32-bit integer, then one
// +360 when negative. A remainder a hair below zero would round up to 360
// itself and store a full circle, so that case is taken as 0. |x| must stay
// below 360 * 2^31 (the day window keeps every caller far inside).
inline double NormalizeDegrees(double x) {
    const auto turns = static_cast<std::int32_t>(x / 360.0);
    double r = x - 360.0 * turns;
    if (r < 0.0) {
        r += 360.0;
    }
    if (r >= 360.0) {
        r -= 360.0;
    }
    return r;
}

inline double DegToRad(double x) {
    return x / DegreesPerRadian;
}
inline double RadToDeg(double x) {
    return x * DegreesPerRadian;
}
inline double SinDeg(double x) {
    return std::sin(x / DegreesPerRadian);
}
inline double CosDeg(double x) {
    return std::cos(x / DegreesPerRadian);
}

// a^b for a > 0, through the logarithm.
inline double Power(double a, double b) {
    return std::exp(b * std::log(a));
}

// The default rule's Delta-T, a cubic fitted to the years 1900-2000: seconds
// for T in centuries since 1900, valid for 0 < T < 1 only. The sky rule's is
// sky::DeltaTSeconds.
inline double DeltaTSeconds1900(double t, double t2) {
    return -3.936 + 167.0 * t - 332.1 * t2 + 259.5 * t2 * t;
}

// Brings the chart to level 1 when it has a date; a day number outside the
// calendar's window ends the program with "Bad JDay".
void PrepareTime(Chart& chart);

}  // namespace mirzel
