#include "sky/sidereal_time.h"

#include <cmath>

#include "sky/coordinates.h"
#include "sky/nutation.h"
#include "sky/sky_time.h"

namespace mirzel::sky {

double MeanSiderealTime(double julianDayUt) {
    // Aoki et al. 1982 in degrees of the whole Julian day (Meeus 12.4): the
    // whole days' turns (360 d) are dropped first, which keeps the digits
    // of the fraction of a day.
    const double d = julianDayUt - JulianDayJ2000;
    const double t = d / DaysPerJulianCentury;
    const double wholeDays = std::floor(d);
    const double fraction = d - wholeDays;
    const double degrees = 280.46061837 + 360.0 * fraction + 0.98564736629 * d +
                           t * t * (0.000387933 - t / 38710000.0);
    return NormalizeRadians(degrees * RadiansPerDegree);
}

double ApparentSiderealTimeWithNutation(double julianDayUt, const Nutation& nutation) {
    return NormalizeRadians(MeanSiderealTime(julianDayUt) + EquationOfEquinoxes(nutation));
}

double ApparentSiderealTime(double julianDayUt) {
    return ApparentSiderealTimeWithNutation(julianDayUt, NutationAt(TerrestrialTime(julianDayUt)));
}

}  // namespace mirzel::sky
