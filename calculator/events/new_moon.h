// The true new moon: the instant at which the Moon's and the Sun's apparent
// geocentric ecliptic longitudes of date are equal (sky/: nutation and
// aberration included), in Julian days UT through Delta-T.
// Method: the elongation search at 0 (elongation_search.h).
// Accuracy: 0.6 s median, 2.6 s worst against PyEphem 1900-2018 (observed
// Delta-T on both sides; sky_events_test).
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
// quarter of a month of it.
NewMoon NearestNewMoon(double guessUt, const SearchCaps& caps = {});

// The last true new moon at or before a moment (Julian day UT).
NewMoon NewMoonAtOrBefore(double julianDayUt);

// The true new moon after one (Julian day UT of a true new moon).
NewMoon NextNewMoon(double newMoonUt);

}  // namespace mirzel::events
