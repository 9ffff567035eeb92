/*
 * Sums one table of periodic terms into Pluto's heliocentric longitude, latitude and distance, and
 * in the same pass the time derivative of each sum. StateFromSpherical then turns the three values
 * and their daily rates into position and velocity.
 */
#include "sky/pluto.h"

#include <cmath>

#include "sky/coordinates.h"
#include "sky/generated/pluto_terms.h"

namespace mirzel::sky {

HeliocentricState PlutoState(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    // The mean longitudes of Jupiter, Saturn and Pluto (degrees) and their
    // rates (degrees a century).
    constexpr double JupiterRate = 3034.9057;
    constexpr double SaturnRate = 1222.1138;
    constexpr double PlutoRate = 144.96;
    const double jupiter = 34.35 + JupiterRate * t;
    const double saturn = 50.08 + SaturnRate * t;
    const double pluto = 238.96 + PlutoRate * t;
    double lon = 0.0;
    double lat = 0.0;
    double rad = 0.0;
    double lonRate = 0.0;
    double latRate = 0.0;
    double radRate = 0.0;
    for (const pluto::Term& term : pluto::Terms) {
        const double angle =
            (term.j * jupiter + term.s * saturn + term.p * pluto) * RadiansPerDegree;
        // The angle's own derivative, radians a century: it must use the same three rates as the
        // mean longitudes above, or velocity and position part.
        const double rate =
            (term.j * JupiterRate + term.s * SaturnRate + term.p * PlutoRate) * RadiansPerDegree;
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        lon += term.lonA * s + term.lonB * c;
        lat += term.latA * s + term.latB * c;
        rad += term.radA * s + term.radB * c;
        // d/dt (A sin x + B cos x) = x' (A cos x - B sin x), so the same sine and cosine serve the
        // rates.
        lonRate += rate * (term.lonA * c - term.lonB * s);
        latRate += rate * (term.latA * c - term.latB * s);
        radRate += rate * (term.radA * c - term.radB * s);
    }
    // The sum counts millionths of a degree: lon = 500000 adds 0.5 degrees to the steady motion.
    const double longitude = (238.958116 + 144.96 * t + lon * 1e-6) * RadiansPerDegree;
    const double latitude = (-3.908239 + lat * 1e-6) * RadiansPerDegree;
    const double distance = 40.7241346 + rad * 1e-7;
    return StateFromSpherical(longitude, latitude, distance,
                              (144.96 + lonRate * 1e-6) * RadiansPerDegree / DaysPerJulianCentury,
                              latRate * 1e-6 * RadiansPerDegree / DaysPerJulianCentury,
                              radRate * 1e-7 / DaysPerJulianCentury);
}

}  // namespace mirzel::sky
