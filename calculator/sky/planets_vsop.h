// The heliocentric places of the Earth and of Mercury to Neptune from the
// planetary theory VSOP87 (Bretagnon & Francou 1988), version B: mean
// ecliptic and equinox J2000, truncated by amplitude (generated/vsop_*.h:
// each term left out moves a geocentric direction by less than 0.02").
// In: Julian day (TT). Out: rectangular position (au) and velocity (au a
// day), the velocity from the series' own derivative.
// Accuracy: see planets.h (the geocentric apparent places built on these).
#pragma once

#include <cstdint>

namespace mirzel::sky {

inline constexpr double DaysPerMillennium = 365250.0;  // VSOP87's unit of time
// The Sun's GM, au^3 / day^2 (the Gaussian constant squared).
inline constexpr double SolarGm = 0.01720209895 * 0.01720209895;

struct Vector3 {
    double x;
    double y;
    double z;
};

struct HeliocentricState {
    Vector3 position;  // au
    Vector3 velocity;  // au a day
};

enum class VsopBody : std::uint8_t {
    Mercury,
    Venus,
    Earth,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune
};

HeliocentricState VsopState(VsopBody body, double julianDayTt);

namespace vsop {
struct PlanetSeries;
}
// The truncated series VsopState sums for a body, for vsop_grid.h.
const vsop::PlanetSeries& VsopSeries(VsopBody body);

// Rectangular from spherical: longitude, latitude (radians), distance (any
// unit), with their rates a day.
HeliocentricState StateFromSpherical(double longitude, double latitude, double distance,
                                     double longitudeRate, double latitudeRate,
                                     double distanceRate);

}  // namespace mirzel::sky
