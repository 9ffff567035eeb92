// The Sun from the planetary theory VSOP87 (Bretagnon & Francou 1988),
// series D of the Earth (heliocentric, ecliptic and equinox of date),
// truncated by amplitude (vsop_earth_terms.h).
// In: Julian day (TT). Out: geocentric ecliptic longitude, latitude
// (radians) and distance (km).
//  - GeometricSun: the Earth's position reversed, turned to the FK5 frame
//    (-0.09033" in longitude, and the latitude term), mean equinox of date.
//  - ApparentSun: GeometricSun plus the nutation in longitude and the annual
//    aberration -20.4898"/R (R in au); ApparentSunWithNutation takes the
//    nutation from the caller.
#pragma once

#include "sky/coordinates.h"
#include "sky/nutation.h"

namespace mirzel::sky {

EclipticPosition GeometricSun(double julianDayTt);
EclipticPosition ApparentSun(double julianDayTt);
EclipticPosition ApparentSunWithNutation(double julianDayTt, const Nutation& nutation);

}  // namespace mirzel::sky
