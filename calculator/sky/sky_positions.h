// The precise positions of the Moon, the Sun and the planets, for the
// searches of visible moonrise, true new moon, sign ingresses and aspects. One include for all of calculator/sky/:
// namespace mirzel::sky, angles in radians, times in Julian days (UT where a
// name says so, else Terrestrial Time).
//
//   double DeltaTSeconds(double julianDayUt);           TT - UT (delta_t.h)
//   SkyTime SkyTimeOfUt(double julianDayUt);            UT and TT (sky_time.h)
//   Nutation NutationAt(double julianDayTt);            IAU 1980 (nutation.h)
//   EclipticPosition ApparentMoon(double julianDayTt);  ELP 2000-82B (moon_elp.h)
//   EclipticPosition ApparentMoonDe405(double tt);      the same, DE405's
//                                                       constants (moon_elp_de405.h)
//   EclipticPosition ApparentSun(double julianDayTt);   VSOP87 (sun_vsop.h)
//   EclipticPosition ApparentPlanet(Planet, double tt); VSOP87, Meeus's Pluto
//                                                       (planets.h)
//   double ApparentSiderealTime(double julianDayUt);    Greenwich (sidereal_time.h)
//   EquatorialPosition EclipticToEquatorial(...)        (coordinates.h)
//
// Beside them: the geometric and the cheap (larger terms only) Moon, the
// geometric Sun, the forms that take a nutation the caller keeps
// (...WithNutation), the planets' heliocentric states (planets_vsop.h,
// pluto.h) and the place built from them, the mean sidereal time, the mean obliquity and the
// precession from J2000 (precession.h).
#pragma once

#include "sky/coordinates.h"
#include "sky/delta_t.h"
#include "sky/moon_elp.h"
#include "sky/moon_elp_de405.h"
#include "sky/nutation.h"
#include "sky/planets.h"
#include "sky/precession.h"
#include "sky/sidereal_time.h"
#include "sky/sky_time.h"
#include "sky/sun_vsop.h"
