// The true new moon: the instant at which the Moon's and the Sun's apparent
// geocentric ecliptic longitudes of date are equal (sky/: nutation and
// aberration included), in Julian days UT through Delta-T.
// Method: the elongation search at 0 (elongation_search.h).
// Accuracy: against python3-ephem's new moons (sky_events_test), 0.57 s
// median and 2.6 s worst over 1900-2018, 1.8 s and 3.2 s over 2019-2025 (the
// oracle's Delta-T extrapolates), 11 s and 20 s over 2026-2150 (Delta-T's
// model), 6 and 17.5 minutes over 600 BC-1600.
#pragma once

#include "events/elongation_search.h"

namespace mirzel::events {

// The apparent elongation at a Julian day TT, radians in [-pi, pi).
double ApparentElongation(double julianDayTt);

struct NewMoon {
    double julianDayUt = 0.0;
    bool found = false;  // false: the step cap was reached
};

// The true new moon nearest to a guess (Julian day UT) that lies within a
// quarter of a month of it. Each search takes the Moon given
// (events_moon.h): the sky rule's unless told.
NewMoon NearestNewMoon(double guessUt, const SearchCaps& caps = {},
                       MoonTheory moon = MoonTheory::SkyRule);

// The last true new moon at or before a moment (Julian day UT).
NewMoon NewMoonAtOrBefore(double julianDayUt, MoonTheory moon = MoonTheory::SkyRule);

// The true new moon after one (Julian day UT of a true new moon).
NewMoon NextNewMoon(double newMoonUt, MoonTheory moon = MoonTheory::SkyRule);

}  // namespace mirzel::events
