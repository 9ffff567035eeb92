// Ascendant: the ecliptic longitude rising on the eastern horizon.
// In: the chart's moment (secondsCopy as the sidereal clock, zone, place in
// whole arc seconds) and t from level 1. Out: ChartTime levels 2 to 4
// (sidereal time base and obliquity, local sidereal time and RAMC, latitude
// term) and the slot, in whole arc seconds with a fixed speed of 360 degrees
// per day. Sidereal time is Newcomb's mean sidereal time at 0h plus the clock
// seconds; obliquity is the linear 1900 expression. The rising point is
// atan(cos RAMC / -(cos eps (sin RAMC + tan phi tan eps))) put in its
// quadrant. No refraction or parallax.
#pragma once

#include <cstdint>

#include "ephemeris/chart.h"
#include "units/units.h"

namespace mirzel {

inline constexpr double SiderealAtEpoch = 23925.836;            // seconds, 6h 38m 45.836s
inline constexpr double SiderealPerCentury = 8640184.54189725;  // seconds per century of t
// The default rule's obliquity, linear from 1900 (the sky rule's is
// sky::MeanObliquity, IAU 1976).
inline constexpr double Obliquity1900 = 23.452294;             // degrees
inline constexpr double Obliquity1900PerCentury = -0.0130125;  // degrees
inline constexpr double RadiansPerTimeSecond = TwoPi / SecondsPerDay;
inline constexpr std::int32_t AscendantSpeed = 1296000;  // arc seconds per day, fixed

// Levels 2 (completeness >= 1) and 3 (completeness >= 3), each once.
void PrepareSidereal(Chart& chart);

// Level 4 when the moment has everything.
void PrepareLatitude(Chart& chart);

// Fills the slot, or leaves it unset when the moment lacks time or place.
void ComputeAscendant(Chart& chart, std::uint8_t slot);

// The Ascendant in degrees, 0 <= lambda < 360, from ChartTime at level 4.
double AscendantDegrees(const ChartTime& time);

// How fast the Ascendant can move against the RAMC (d lambda / d RAMC), from
// ChartTime at level 4. With c = cos(eps), k = sin(eps) tan(phi) and
// s = sin RAMC the rate is (c + k s) / (-sin^2(eps) s^2 + 2 c k s + k^2 + 1):
// a numerator linear in s over a denominator concave in s, so over any
// range of s it is at most the numerator's largest value over the
// denominator's smallest, both at the range's ends; over the whole circle
// at least (c - |k|) / ((c + |k|)^2 + 1). Known only well outside the polar
// circles (|k| <= 0.9 c), where the Ascendant moves on steadily.
struct AscendantRates {
    bool known = false;
    double cosObliquity = 0.0;  // c
    double k = 0.0;
    double slowest = 0.0;
};
AscendantRates AscendantRateBounds(const ChartTime& time);

// The fastest rate while sin RAMC lies in [low, high] (-1 <= low <= high <= 1).
double FastestAscendantRate(const AscendantRates& rates, double low, double high);

// Direction of (x, y) in 0..2pi from the arctangent of y / x; x = 0 is taken
// as 1e-6 and y = 0 gives 0 whatever the sign of x. Not atan2: those two
// cases differ, and the moonrise times depend on them.
double QuadrantAngle(double y, double x);

}  // namespace mirzel
