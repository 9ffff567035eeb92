// Moon: geocentric ecliptic longitude, mean equinox of date.
// In: ChartTime at level 1 (t in Julian centuries since JD 2415020.0 with
// Delta-T, t2 the square of the uncorrected t). Out: longitude in degrees,
// 0 <= lambda < 360, and a fixed daily motion of 13 degrees.
// Method: Brown's mean elements for 1900 and the 38 principal periodic terms
// of his longitude, summed in arc seconds onto the mean longitude. No
// latitude, distance or nutation.
#pragma once

#include "ephemeris/body_position.h"
#include "ephemeris/chart.h"

inline constexpr double MoonDailyMotion = 13.0;

BodyPosition MoonPosition(const ChartTime& time);
