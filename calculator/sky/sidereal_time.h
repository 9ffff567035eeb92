// Greenwich sidereal time.
// In: Julian day (UT1, taken as UT). Out: radians in [0, 2pi).
//  - MeanSiderealTime: GMST, IAU 1982 (Aoki et al. 1982) expression.
//  - ApparentSiderealTime: GMST + dpsi cos(true epsilon), the equation of
//    the equinoxes, nutation taken at TT = UT + Delta-T;
//    ApparentSiderealTimeWithNutation takes the nutation from the caller.
// Accuracy: the apparent sidereal time within 0.01" of python3-ephem's over
// 1800-2100 (sky_positions_test).
#pragma once

#include <cmath>

#include "sky/coordinates.h"
#include "sky/nutation.h"

namespace mirzel::sky {

// dpsi cos(true epsilon), radians: apparent less mean sidereal time.
inline double EquationOfEquinoxes(const Nutation& nutation) {
    return nutation.longitude * std::cos(nutation.obliquity);
}

double MeanSiderealTime(double julianDayUt);

// MeanSiderealTime's rate, radians a day: the expression's linear term (its
// quadratic term moves it by 1e-15 in a day).
inline constexpr double MeanSiderealRate = 360.98564736629 * RadiansPerDegree;
double ApparentSiderealTime(double julianDayUt);
double ApparentSiderealTimeWithNutation(double julianDayUt, const Nutation& nutation);

}  // namespace mirzel::sky
