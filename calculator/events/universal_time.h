// Universal and Terrestrial Time, as Julian days, both ways.
// UT to TT adds Delta-T (sky/delta_t.h). TT to UT solves
// ut + DeltaT(ut) = tt by fixed-point steps: Delta-T changes by well under a
// second a day, so each step gains more than five digits and two steps meet
// the double's last bits anywhere in the window of dates.
#pragma once

namespace mirzel::events {

inline constexpr double SecondsPerDay = 86400.0;

double UniversalFromTerrestrial(double julianDayTt);

}  // namespace mirzel::events
