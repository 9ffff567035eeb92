// The instant at which the Moon's apparent geocentric elongation from the
// Sun (ecliptic longitudes of date, sky/: nutation and aberration included)
// reaches a given angle: 0 the new moon, pi/2 the first quarter, pi the full
// moon, 3pi/2 the last quarter.
// In: the angle (radians) and a guess (Julian day UT) within a quarter of a
// month of the instant. Out: the instant, Julian day UT through Delta-T.
// Method: the elongation less the angle, wrapped to [-pi, pi), is smooth and
// grows by 0.17 to 0.26 radians a day; Newton's step on the mean synodic
// rate from the guess, then secant steps on the last two values (their rate
// kept within half and one and a half times the mean), in TT, until a step
// moves less than ElongationToleranceDays.
// Accuracy: 1900-2100 in TT (each side through its own Delta-T): 0.9 s
// median, 4.6 s worst against PyEphem, 1.2 s and 4.4 s against the Swiss
// Ephemeris (Moshier); the Moons' longitudes part by up to 2"
// (month_events_test).
#pragma once

#include "events/search_caps.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double SynodicMonthDays = 29.530588861;                // mean, J2000
inline constexpr double MeanElongationRate = TwoPi / SynodicMonthDays;  // radians a day

// The apparent elongation less `angle` at a Julian day TT, radians in [-pi, pi).
double ElongationFrom(double angle, double julianDayTt);

struct ElongationEvent {
    SearchOutcome outcome = SearchOutcome::Found;  // Found or StepCapReached
    double julianDayUt = 0.0;                      // with StepCapReached, where the steps got
};

ElongationEvent SearchElongation(double angle, double guessUt, const SearchCaps& caps = {});

}  // namespace mirzel::events
