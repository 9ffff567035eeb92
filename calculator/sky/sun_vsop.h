// The Sun from the planetary theory VSOP87 (Bretagnon & Francou 1988),
// version B of the Earth (heliocentric, mean ecliptic and equinox J2000,
// precessed here to those of date: precession.h), truncated by amplitude
// (generated/vsop_earth_terms.h).
// In: Julian day (TT). Out: geocentric ecliptic longitude, latitude
// (radians) and distance (km).
//  - GeometricSun: the Earth's position reversed, turned to the FK5 frame
//    (-0.09033" in longitude, and the latitude term), mean equinox of date.
//  - ApparentSun: GeometricSun plus the nutation in longitude and the annual
//    aberration -20.4898"/R (R in au); ApparentSunWithNutation takes the
//    nutation from the caller, ApparentSunFromEarth the Earth's heliocentric
//    state too (planets_vsop.h), for a caller who keeps it for the planets.
// Accuracy: against python3-ephem over 1800-2100 (sky_positions_test), the
// apparent longitude 0.22" median and 0.47" worst.
#pragma once

#include "sky/coordinates.h"
#include "sky/nutation.h"
#include "sky/planets_vsop.h"

namespace mirzel::sky {

EclipticPosition GeometricSun(double julianDayTt);
EclipticPosition ApparentSun(double julianDayTt);
EclipticPosition ApparentSunWithNutation(double julianDayTt, const Nutation& nutation);
EclipticPosition ApparentSunFromEarth(double julianDayTt, const HeliocentricState& earth,
                                      const Nutation& nutation);

}  // namespace mirzel::sky
