// The units both models of the calculator share: angles and days. Header
// only, below every other folder (sky/ and ephemeris/ alike include it).
// Where the models differ (Delta-T, the obliquity, the reduction of angles)
// each keeps its own, named for it.
#pragma once

#include <cstdint>

namespace mirzel {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;
inline constexpr double RadiansPerDegree = Pi / 180.0;
inline constexpr double DegreesPerRadian = 180.0 / Pi;
inline constexpr double RadiansPerArcSecond = Pi / 648000.0;
inline constexpr double ArcSecondsPerRadian = 648000.0 / Pi;

inline constexpr std::int32_t DaySeconds = 86400;
inline constexpr double SecondsPerDay = 86400.0;
inline constexpr double DaysPerJulianCentury = 36525.0;
inline constexpr double SecondsPerJulianCentury = DaysPerJulianCentury * SecondsPerDay;

}  // namespace mirzel
