// The zone's civil days as Julian days UT, for the events that belong to a
// day (no moonrise, polar night) and the searches that cover whole days.
// In: a Julian day UT and the zone's offset, minutes east. Out: the Julian
// day UT of the local 0:00 that begins the civil day holding the instant.
#pragma once

#include <cmath>

namespace mirzel::events {

inline constexpr double MinutesPerDay = 1440.0;

inline double CivilDayStart(double julianDayUt, int zoneMinutes) {
    const double zone = static_cast<double>(zoneMinutes) / MinutesPerDay;
    return std::floor(julianDayUt + 0.5 + zone) - 0.5 - zone;
}

}  // namespace mirzel::events
