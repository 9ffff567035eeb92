// Provisional: the Sun's equation of the centre; the VSOP87 series follows.
#include "sky/sun_vsop.h"

#include <cmath>

#include "sky/nutation.h"

namespace mirzel::sky {

EclipticPosition GeometricSun(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double l0 = 280.46646 + 36000.76983 * t;
    const double m = (357.52911 + 35999.05029 * t) * RadiansPerDegree;
    const double c = (1.914602 - 0.004817 * t) * std::sin(m) + 0.019993 * std::sin(2 * m);
    const double e = 0.016708634;
    const double nu = m + c * RadiansPerDegree;
    const double r = 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));
    return {NormalizeRadians((l0 + c) * RadiansPerDegree), 0.0, r * KmPerAu};
}

EclipticPosition ApparentSun(double julianDayTt) {
    EclipticPosition p = GeometricSun(julianDayTt);
    const double au = p.distanceKm / KmPerAu;
    p.longitude = NormalizeRadians(p.longitude + NutationAt(julianDayTt).longitude -
                                   20.4898 / au * RadiansPerArcSecond);
    return p;
}

}  // namespace mirzel::sky
