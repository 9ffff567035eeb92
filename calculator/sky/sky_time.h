// One instant on both time scales, as Julian days: UT, the Earth's turn
// (the clock, sidereal time, rises), and TT, the argument of the positions.
// Delta-T (delta_t.h) is applied here and nowhere else.
// TT to UT solves ut + DeltaT(ut) = tt by fixed-point steps: Delta-T changes
// by well under a second a day, so each step gains more than five digits
// and two steps meet the double's last bits anywhere in the window of dates.
// Accuracy: that of Delta-T (delta_t.h); the way back from TT meets the UT
// within 1e-4 s (SkyTimeTest).
#pragma once

#include "units/units.h"

namespace mirzel::sky {

struct SkyTime {
    double ut = 0.0;
    double tt = 0.0;
};

SkyTime SkyTimeOfUt(double julianDayUt);
SkyTime SkyTimeOfTt(double julianDayTt);

// The other scale alone.
double TerrestrialTime(double julianDayUt);
double UniversalTime(double julianDayTt);

}  // namespace mirzel::sky
