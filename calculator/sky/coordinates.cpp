/*
 * Turns the ecliptic direction into a unit vector, rotates it by the obliquity about the equinox
 * axis and reads both angles back.
 */
#include "sky/coordinates.h"

#include <cmath>

namespace mirzel::sky {

EquatorialPosition EclipticToEquatorial(const EclipticPosition& position, double obliquity) {
    const double sinLon = std::sin(position.longitude);
    const double cosLon = std::cos(position.longitude);
    const double sinLat = std::sin(position.latitude);
    const double cosLat = std::cos(position.latitude);
    const double sinEps = std::sin(obliquity);
    const double cosEps = std::cos(obliquity);
    const double y = sinLon * cosLat * cosEps - sinLat * sinEps;
    const double x = cosLon * cosLat;
    const double z = sinLat * cosEps + cosLat * sinEps * sinLon;
    // atan2 alone gives (-pi, pi]; hypot keeps the declination accurate near the poles, where an
    // arcsine loses digits.
    return {NormalizeRadians(std::atan2(y, x)), std::atan2(z, std::hypot(x, y)),
            position.distanceKm};
}

}  // namespace mirzel::sky
