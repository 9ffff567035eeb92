// Moon: geocentric ecliptic longitude, mean equinox of date.
// In: ChartTime at level 1 (t in Julian centuries since JD 2415020.0 with
// Delta-T, t2 the square of the uncorrected t). Out: longitude in degrees,
// 0 <= lambda < 360, and a fixed daily motion of 13 degrees.
// Method: Brown's mean elements for 1900 and the 38 principal periodic terms
// of his longitude (moon_terms.h), summed in arc seconds onto the mean
// longitude. No latitude, distance or nutation.
#pragma once

#include <cstddef>

#include "ephemeris/body_position.h"
#include "ephemeris/chart.h"

namespace mirzel {

inline constexpr double MoonDailyMotion = 13.0;

BodyPosition MoonPosition(const ChartTime& time);

// The series summed term by term, so that a caller can stop early and go on
// later: summed to the last term it is exactly MoonPosition's sum.
struct MoonSeries {
    double meanLongitude = 0.0;  // degrees, unreduced
    double mp = 0.0;             // mean arguments in degrees, unreduced
    double m = 0.0;
    double f = 0.0;
    double d = 0.0;
    double sum = 0.0;  // arc seconds, the first `terms` terms
    std::size_t terms = 0;
};

MoonSeries StartMoonSeries(const ChartTime& time);
// Adds the terms from series.terms up to (not including) term `until`.
void SumMoonSeries(MoonSeries& series, std::size_t until);
// The longitude of the sum so far, in degrees, 0 <= lambda < 360.
double MoonSeriesLongitude(const MoonSeries& series);

}  // namespace mirzel
