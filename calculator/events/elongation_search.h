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
// Accuracy: 1900-2100 in TT (each side through its own Delta-T), the events'
// Moon: 0.15 s median, 0.83 s worst against PyEphem's places on the true
// ecliptic (3,000 phases), 1.0 s and 4.0 s against the Swiss Ephemeris
// (Moshier, whose Moon scatters by 2.6"); the sky rule's Moon 0.62 s and
// 4.1 s, its longitude 2.4" from the oracle by 2100 (month_events_test).
#pragma once

#include "events/events_moon.h"
#include "events/search_caps.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double SynodicMonthDays = 29.530588861;                // mean, J2000
inline constexpr double MeanElongationRate = TwoPi / SynodicMonthDays;  // radians a day

// The apparent elongation less `angle` at a Julian day TT, radians in [-pi,
// pi), of the Moon given (events_moon.h).
double ElongationFrom(double angle, double julianDayTt, MoonTheory moon = MoonTheory::SkyRule);

struct ElongationEvent {
    SearchOutcome outcome = SearchOutcome::Found;  // Found or StepCapReached
    double julianDayUt = 0.0;                      // with StepCapReached, where the steps got
};

ElongationEvent SearchElongation(double angle, double guessUt, const SearchCaps& caps = {},
                                 MoonTheory moon = MoonTheory::SkyRule);

// The same root from a guess within minutes of it (the phases' guesses from
// the mean phase and its periodic terms, moon_phases.cpp), in fewer places:
// the first step takes the elongation's rate from the larger terms of the
// Moon's and the Sun's longitudes (Meeus, Astronomical Algorithms, 47 and
// 25), within 1 % of the true rate, the later ones the secant's as above;
// a step that lands within SunReuseDays of the last precise Sun takes that
// Sun moved on by its rate from its equation of the centre and the Earth's
// swing about the barycentre (within 1.4e-4 of its own over 1600-2400:
// 0.01 ms of time) instead of a new one. Typically
// three places of the Moon and two of the Sun, where SearchElongation
// takes four to six of each; the root within ElongationToleranceDays of
// SearchElongation's (month_events_test).
inline constexpr double SunReuseDays = 2e-5;
ElongationEvent RefineElongation(double angle, double guessUt, const SearchCaps& caps = {},
                                 MoonTheory moon = MoonTheory::SkyRule);

}  // namespace mirzel::events
