// The planets' apparent geocentric places of date, for the aspects that end
// the Moon's course.
// In: Julian day (TT). Out: apparent geocentric ecliptic longitude and
// latitude of date (radians) and the distance (km) at the time the light
// left.
// Method: the heliocentric places (VSOP87 B for Mercury to Neptune and the
// Earth, planets_vsop.h; Meeus's series for Pluto, pluto.h) at the time the
// light left, carried back from the series' velocity (and the Sun's pull)
// over the light time, which is found from the distance twice; aberration
// as the Earth's velocity times the light time (the classical first-order
// annual aberration, from the heliocentric velocity); then the IAU 1976
// precession to date, the frame tie to FK5 and the nutation in longitude, as
// for the Sun (sun_vsop.h). ApparentPlanetFromStates takes the two
// heliocentric states from the caller, who may keep the Earth's for several
// planets or interpolate the planet's.
// Accuracy (PlanetsTest, 400 moments of 1900-2100, each planet against the
// better of two oracles): Mercury 0.49", Venus 0.75", Mars 0.82" worst
// against the Swiss Ephemeris' Moshier planets; Jupiter 0.63", Saturn 0.88",
// Uranus 0.63", Neptune 0.83" against python3-ephem; medians 0.13-0.24".
// Pluto 2.2" worst, 0.42" median, against the Moshier Pluto over 1900-2099;
// 1.93" worst, 0.31" median on the J2000 ecliptic, where the precession
// models (IAU 1976 here, 0.3" a century behind the oracle's) stay out: the
// two fits (DE200 and DE404 behind them) drift apart by about 1.5" a
// century after 2000, under 1" before 2040. Outside 1885-2099 Pluto is
// extrapolated (pluto.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sky/coordinates.h"
#include "sky/nutation.h"
#include "sky/planets_vsop.h"

namespace mirzel::sky {

enum class Planet : std::uint8_t { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

inline constexpr std::array<Planet, 8> Planets{Planet::Mercury, Planet::Venus,  Planet::Mars,
                                               Planet::Jupiter, Planet::Saturn, Planet::Uranus,
                                               Planet::Neptune, Planet::Pluto};

EclipticPosition ApparentPlanet(Planet planet, double julianDayTt);
EclipticPosition ApparentPlanetWithNutation(Planet planet, double julianDayTt,
                                            const Nutation& nutation);

// The same from the heliocentric states of the Earth
// (VsopState(VsopBody::Earth, julianDayTt)) and of the planet at that
// instant (PlanetState), for a caller who keeps or interpolates them.
HeliocentricState PlanetState(Planet planet, double julianDayTt);
// The series of Mercury to Neptune (Pluto has none in VSOP87).
VsopBody VsopBodyOf(Planet planet);
EclipticPosition ApparentPlanetFromStates(Planet planet, double julianDayTt,
                                          const HeliocentricState& earth,
                                          const HeliocentricState& body, const Nutation& nutation);

}  // namespace mirzel::sky
