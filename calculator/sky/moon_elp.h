// The Moon from the lunar theory ELP 2000-82B (Chapront-Touze & Chapront,
// 1983/1988), truncated by amplitude (elp_terms.h).
// In: Julian day (TT). Out: geocentric ecliptic longitude, latitude
// (radians) and distance (km of the centre).
//  - GeometricMoon: mean ecliptic and equinox of date, geometric.
//  - ApparentMoon: the apparent place of date - the position at the time the
//    light left (about 1.3 s earlier, 0.7 arc seconds), plus the nutation in
//    longitude.
//  - the Cheap forms sum only the larger terms (elp_terms.h's *Cheap
//    prefixes), for brackets that the full series then refines.
//  - the WithNutation forms take the nutation from the caller, who may keep
//    one for a whole search: dpsi moves less than 0.25" in a day.
#pragma once

#include "sky/coordinates.h"
#include "sky/nutation.h"

namespace mirzel::sky {

EclipticPosition GeometricMoon(double julianDayTt);
EclipticPosition ApparentMoon(double julianDayTt);
EclipticPosition GeometricMoonCheap(double julianDayTt);
EclipticPosition ApparentMoonCheap(double julianDayTt);
EclipticPosition ApparentMoonWithNutation(double julianDayTt, const Nutation& nutation);
EclipticPosition ApparentMoonCheapWithNutation(double julianDayTt, const Nutation& nutation);

}  // namespace mirzel::sky
