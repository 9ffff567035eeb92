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

// Direction of (x, y) in 0..2pi from the arctangent of y / x; x = 0 is taken
// as 1e-6 and y = 0 gives 0 whatever the sign of x. Not atan2: those two
// cases differ, and the moonrise times depend on them.
double QuadrantAngle(double y, double x);

}  // namespace mirzel
