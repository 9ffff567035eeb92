// Julian days UT and Moments: the bridge between the sky rule's instants and
// the local clock of the table.
// A Julian day UT is a real count of days from noon UT of 1 January 4713 BC
// (Julian calendar); a Moment's EpochDays count from 0h UT of 31 December
// 1899, which is Julian day 2415019.5.
#pragma once

#include "calendar/moment.h"

namespace mirzel {

inline constexpr double EpochJulianDay = 2415019.5;

// The instant of a Julian day UT on the local clock of `clock` (its zone and
// place), to the nearest second. The day number may lie outside the window
// of dates (see InDayWindow): the caller decides what that means.
Moment LocalMoment(const Moment& clock, double julianDayUt);

// The Julian day UT of a Moment with a date; ends the program with
// FatalError("Bad JDay") outside the window of dates, as EpochDays does.
double JulianDayUt(const Moment& moment);

}  // namespace mirzel
