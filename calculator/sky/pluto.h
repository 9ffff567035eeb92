// Pluto's heliocentric place from Meeus's periodic terms (Astronomical
// Algorithms, 2nd ed., chapter 37; generated/pluto_terms.h), mean ecliptic and equinox
// J2000.
// In: Julian day (TT). Out: rectangular position (au) and velocity (au a
// day), the velocity from the series' own derivative.
// The terms are a fit over 1885-2099 and only there good to the 0.1" that
// Meeus states; outside those years the same series is summed as it is, and
// Pluto drifts from its true place by arc minutes within a few centuries
// (PlutoTheoryFirstYear / LastYear say where the theory holds).
// Accuracy: see planets.h.
#pragma once

#include "sky/planets_vsop.h"

namespace mirzel::sky {

inline constexpr int PlutoTheoryFirstYear = 1885;
inline constexpr int PlutoTheoryLastYear = 2099;

HeliocentricState PlutoState(double julianDayTt);

}  // namespace mirzel::sky
