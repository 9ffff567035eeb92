// The instant of a phase from the Moon's mean motion and the larger
// periodic terms (Meeus, Astronomical Algorithms, 49): the guess the phase
// and eclipse searches start from.
// In: k, the phase's number (whole for a new moon, .25 a first quarter, .5
// a full moon, .75 a last quarter; 0 the new moon of 2000 January 6). Out:
// Julian day TT.
// Accuracy: the terms of 0.0002 days and more, without the planetary
// ones: within 1.8 minutes of the events' Moon's phases over 1600-2400 and
// 65 minutes over 3000 BC-5000 AD (month_events_test); the mean phase's
// polynomial parts from the Moon's by hours further away, where a search
// takes a step or two more.
#pragma once

namespace mirzel::events {

inline constexpr double MeanNewMoon2000Tt = 2451550.09766;

double MeanPhaseTt(double k);

// The k of the mean new moon nearest to a Julian day TT.
double NearestMeanNewMoon(double julianDayTt);

}  // namespace mirzel::events
