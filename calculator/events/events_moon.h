// Which Moon each event search takes, in one place.
//  - SkyRule: ELP 2000-82B with its own constants, fitted to DE200 with the
//    IAU 1976 precession (sky/moon_elp.h). The sky rule's table is made with
//    it - its new moons (so its lunar day 1), its Moon's sign at each day's
//    start - and stored tables must stay the same to the byte. The moonrises
//    and moonsets (moon_track.cpp) keep it so that the moonrises listed
//    beside a sky-rule table are the ones its lunar days start at; they are
//    within their figures with it. The apsides keep it until they are
//    measured on the other, and so does the illuminated fraction
//    (moon_phases.cpp), whose 0.00002 a second does not move.
//  - Events: the same series under the constants fitted to DE405, with the
//    IAU 2000 precession, cut lower (sky/moon_elp_de405.h). The old Moon
//    drifts from the oracles by 0.66" t + 0.86" t^2 (t in centuries from
//    2000), 2.4" by 2100, and the Moon gains about 0.5" a second on the Sun
//    and 0.55" on the signs: the events that hang on its longitude to a
//    second take this one; so do the eclipses, through a track of their
//    own (eclipse_geometry.h), measured against ephem's Moon and Sun in
//    eclipses_test. The two Moons' new moons lie up to NewMoonsApartDays
//    apart (4 s over 1900-2100).
#pragma once

#include <cstdint>

#include "sky/nutation.h"

namespace mirzel::events {

enum class MoonTheory : std::uint8_t { SkyRule, Events };

// The phases, the Moon's age, and the table span the events are listed over.
inline constexpr MoonTheory PhaseMoon = MoonTheory::Events;
// The sign ingresses, the aspects to the planets and so the void periods:
// the Moon's longitude track (longitude_track.cpp).
inline constexpr MoonTheory SignMoon = MoonTheory::Events;

// The most by which one Moon's new moon precedes or follows the other's,
// with a margin: -1.2 to +4.1 s over 1900-2100 (the events' Moon later),
// 13 minutes in 4000 and 28 in 1000 BC (month_events_test; 26 s in 1600,
// 11 s in 2200), as the old constants' t^2 term parts from the new. A
// sky-rule day 1 is that close to the listed new moon.
inline constexpr double NewMoonsApartDays = 1.0 / 24.0;

// The apparent geocentric ecliptic longitude of date, radians in [0, 2pi),
// at a Julian day TT, with the nutation the caller keeps.
double ApparentMoonLongitude(MoonTheory moon, double julianDayTt, const sky::Nutation& nutation);

}  // namespace mirzel::events
