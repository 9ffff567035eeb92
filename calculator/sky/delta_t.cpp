// Provisional: the Espenak-Meeus polynomials alone; the observed table
// follows.
#include "sky/delta_t.h"

#include "sky/coordinates.h"

namespace mirzel::sky {

namespace {

double LongTerm(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaTSeconds(double julianDayUt) {
    const double year = 2000.0 + (julianDayUt - JulianDayJ2000) / 365.25;
    if (year < 1900.0 || year > 2050.0) {
        return LongTerm(year);
    }
    const double t = year - 2000.0;
    if (year < 2005.0) {
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    return 62.92 + t * (0.32217 + t * 0.005589);
}

double TerrestrialTime(double julianDayUt) {
    return julianDayUt + DeltaTSeconds(julianDayUt) / 86400.0;
}

}  // namespace mirzel::sky
