// The events' Moon: the series of ELP 2000-82B (Chapront-Touze & Chapront,
// 1983/1988) under the constants that Chapront & Francou, A&A 404, 735
// (2003) fitted to DE405: ELP/MPP02's nominal W1, W2, W3 and T with that
// paper's corrections (its Table 1; W1's t^2 term -6.8084" - 0.0374" for
// the tidal acceleration where ELP 2000-82B has -5.8883") and the IAU 2000
// correction of the precession, -0.29965" a century; the terms cut at
// 0.01" (0.1 km) a term, 906 of them (generated/elp_de405_terms.h). The
// main problem's amplitudes take the same corrections through its
// derivative columns as moon_elp.h's.
// In: Julian day (TT). Out: geocentric ecliptic longitude, latitude
// (radians) and distance (km of the centre), as moon_elp.h's forms:
//  - GeometricMoonDe405: mean ecliptic and equinox of date, geometric;
//  - ApparentMoonDe405: the apparent place of date (light time and the
//    nutation in longitude, as moon_elp.h's);
//  - the WithNutation forms take the nutation from the caller;
//  - ApparentMoonDe405Longitude: the same longitude without the latitude's
//    series;
//  - the Cheap forms sum only the larger terms, for brackets.
// Accuracy: against python3-ephem over 1800-2100 (sky_positions_test), the
// apparent longitude 0.08" median and 0.45" worst (0.40" over 1900-2100),
// the latitude 0.05" / 0.34", the distance 0.24 / 1.07 km; no secular drift
// left between them (moon_theory_comparison.py, 1900-2100). A position
// costs 1.36 times the old Moon's (sky_bench: 2.5 against 1.85 µs); the
// terms down to 0.003" (1,627) would bring the worst to 0.28" for 4.2 µs.
#pragma once

#include "sky/coordinates.h"
#include "sky/nutation.h"

namespace mirzel::sky {

EclipticPosition GeometricMoonDe405(double julianDayTt);
EclipticPosition ApparentMoonDe405(double julianDayTt);
EclipticPosition ApparentMoonDe405WithNutation(double julianDayTt, const Nutation& nutation);
EclipticPosition ApparentMoonDe405Cheap(double julianDayTt);
EclipticPosition ApparentMoonDe405CheapWithNutation(double julianDayTt, const Nutation& nutation);
double ApparentMoonDe405Longitude(double julianDayTt, const Nutation& nutation);

}  // namespace mirzel::sky
