// Positions and the turn between ecliptic and equator.
// In: ecliptic longitude and latitude (radians) and the obliquity they are
// referred to (radians; the true obliquity for apparent places). Out: right
// ascension in [0, 2pi) and declination (radians); distances pass through.
// Method: the rotation about the equinox by the obliquity (spherical
// astronomy's standard formulae, e.g. Meeus, Astronomical Algorithms, 13.3).
// Accuracy: a rotation, exact but for the rounding of doubles.
#pragma once

#include <cmath>

#include "units/units.h"

namespace mirzel::sky {

// The shared units under the names the sky's callers use.
using mirzel::DaysPerJulianCentury;
using mirzel::Pi;
using mirzel::RadiansPerArcSecond;
using mirzel::RadiansPerDegree;
using mirzel::SecondsPerDay;
using mirzel::TwoPi;

inline constexpr double JulianDayJ2000 = 2451545.0;
inline constexpr double KmPerAu = 149597870.700;  // IAU 2012
inline constexpr double SpeedOfLightKmPerS = 299792.458;

// Of date: longitude in [0, 2pi), latitude in [-pi/2, pi/2].
struct EclipticPosition {
    double longitude;
    double latitude;
    double distanceKm;
};

struct EquatorialPosition {
    double rightAscension;  // [0, 2pi)
    double declination;
    double distanceKm;
};

// x reduced to [0, 2pi).
inline double NormalizeRadians(double x) {
    // Most angles come within a turn of the range: there fmod is x itself or
    // x less one turn, which the subtraction gives exactly (both lie within
    // a factor of two), and the same value comes without the division.
    if (x >= 0.0 && x < TwoPi) {
        return x;
    }
    if (x >= TwoPi && x < 2.0 * TwoPi) {
        return x - TwoPi;
    }
    double r = std::fmod(x, TwoPi);
    if (r < 0.0) {
        r += TwoPi;
    }
    // fmod of a value a hair below a whole turn, plus a turn, can round to it.
    return r >= TwoPi ? 0.0 : r;
}

// x wrapped to [-pi, pi).
inline double SignedAngle(double x) {
    return NormalizeRadians(x + Pi) - Pi;
}

// Julian centuries of 36525 days since J2000.0 (JD 2451545.0).
inline double JulianCenturiesSinceJ2000(double julianDay) {
    return (julianDay - JulianDayJ2000) / DaysPerJulianCentury;
}

EquatorialPosition EclipticToEquatorial(const EclipticPosition& position, double obliquity);

}  // namespace mirzel::sky
