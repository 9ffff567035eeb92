// The Moon from the lunar theory ELP 2000-82B (Chapront-Touze & Chapront,
// 1983/1988), truncated by amplitude (generated/elp_terms.h).
// In: Julian day (TT). Out: geocentric ecliptic longitude, latitude
// (radians) and distance (km of the centre).
//  - GeometricMoon: mean ecliptic and equinox of date, geometric.
//  - ApparentMoon: the apparent place of date - the position at the time the
//    light left (about 1.3 s earlier, 0.7 arc seconds), plus the nutation in
//    longitude.
//  - the Cheap forms sum only the larger terms (generated/elp_terms.h's *Cheap
//    prefixes), for brackets that the full series then refines.
//  - FineMoonDistanceKm: the geometric distance alone, from the distance
//    series and the finer terms of generated/elp_distance_fine_terms.h, for
//    the apsides, where the distance's extreme is flat and a small term
//    moves it by minutes. Nothing else uses it: every other search keeps the
//    coarser series, and its results. CheapMoonDistanceKm: the distance
//    alone from the cheap prefix, for the apsides' brackets.
//  - FineMoonDistanceRates: that distance with its rate (km a day) and its
//    rate's rate (km a day squared), differentiated term by term from the
//    same sines: the apsides' Newton steps, one sum a step where the
//    differences took three.
//  - ApparentMoonLongitude: ApparentMoonWithNutation's longitude, the same
//    value, without summing the latitude's series, for the searches that
//    follow the longitude alone (elongation, ingresses, aspects).
//  - the WithNutation forms take the nutation from the caller, who may keep
//    one for a whole search: dpsi moves less than 0.25" in a day.
// Accuracy: against python3-ephem over 1800-2100 (sky_positions_test), the
// apparent longitude 0.5" median and 2.9" worst, the latitude 0.13" / 0.64",
// the distance 0.6 / 4.6 km; further from 2000 the two theories part by
// about 0.6" t + 0.8" t^2 (t in centuries), their secular accelerations.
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
double ApparentMoonLongitude(double julianDayTt, const Nutation& nutation);
double CheapMoonDistanceKm(double julianDayTt);
double FineMoonDistanceKm(double julianDayTt);

struct DistanceRates {
    double km = 0.0;
    double kmPerDay = 0.0;
    double kmPerDaySquared = 0.0;
};

DistanceRates FineMoonDistanceRates(double julianDayTt);

}  // namespace mirzel::sky
