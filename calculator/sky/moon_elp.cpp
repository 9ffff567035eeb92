// Provisional: the Moon's mean elements and its six largest terms; the
// ELP 2000-82B series follows.
#include "sky/moon_elp.h"

#include <cmath>

#include "sky/nutation.h"

namespace mirzel::sky {

EclipticPosition GeometricMoon(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double lp = (218.3164477 + 481267.88123421 * t) * RadiansPerDegree;
    const double d = (297.8501921 + 445267.1114034 * t) * RadiansPerDegree;
    const double m = (357.5291092 + 35999.0502909 * t) * RadiansPerDegree;
    const double mp = (134.9633964 + 477198.8675055 * t) * RadiansPerDegree;
    const double f = (93.2720950 + 483202.0175233 * t) * RadiansPerDegree;
    const double lon = lp + (6.288774 * std::sin(mp) + 1.274027 * std::sin(2 * d - mp) +
                             0.658314 * std::sin(2 * d) + 0.213618 * std::sin(2 * mp) -
                             0.185116 * std::sin(m) - 0.114332 * std::sin(2 * f)) *
                                RadiansPerDegree;
    const double lat = 5.128122 * RadiansPerDegree * std::sin(f);
    const double r = 385000.56 - 20905.355 * std::cos(mp) - 3699.111 * std::cos(2 * d - mp) -
                     2955.968 * std::cos(2 * d);
    return {NormalizeRadians(lon), lat, r};
}

EclipticPosition ApparentMoon(double julianDayTt) {
    EclipticPosition p = GeometricMoon(julianDayTt);
    p.longitude = NormalizeRadians(p.longitude + NutationAt(julianDayTt).longitude);
    return p;
}

}  // namespace mirzel::sky
