/*
 * Turns an ecliptic direction from J2000 to date about the line where the two ecliptics cross,
 * then adds the general precession. VsopToFk5 takes that result, at the same t, and shifts it
 * slightly.
 */
#include "sky/precession.h"

#include <cmath>

#include "sky/coordinates.h"

namespace mirzel::sky {

double GeneralPrecessionInLongitude(double t) {
    // At t = 1: 5029.0966 + 1.11113 - 0.000006 = 5030.207724 arc seconds, about 1.397 degrees.
    return t * (GeneralPrecessionRate + t * (1.11113 - t * 0.000006)) * RadiansPerArcSecond;
}

EclipticDirection PrecessFromJ2000(const EclipticDirection& j2000, double t) {
    // eta: the angle between the two ecliptics; Pi: the longitude, on the
    // J2000 ecliptic, of their node.
    const double eta = t * (47.0029 + t * (-0.03302 + t * 0.000060)) * RadiansPerArcSecond;
    const double pi =
        174.876384 * RadiansPerDegree + t * (-869.8089 + t * 0.03536) * RadiansPerArcSecond;
    const double p = GeneralPrecessionInLongitude(t);
    const double cosEta = std::cos(eta);
    const double sinEta = std::sin(eta);
    const double cosLat = std::cos(j2000.latitude);
    const double sinLat = std::sin(j2000.latitude);
    const double fromNode = pi - j2000.longitude;
    const double a = cosEta * cosLat * std::sin(fromNode) - sinEta * sinLat;
    const double b = cosLat * std::cos(fromNode);
    const double c = cosEta * sinLat + sinEta * cosLat * std::sin(fromNode);
    // a and b share the cosine of the new latitude, which atan2 cancels while keeping the
    // quadrant. At t = 0 it gives back fromNode, and the longitude is unchanged.
    return {NormalizeRadians(p + pi - std::atan2(a, b)), std::asin(c)};
}

EclipticDirection VsopToFk5(const EclipticDirection& ofDate, double t) {
    // Longitude with the precession roughly taken out, used only inside the small periodic terms.
    const double ll = ofDate.longitude + t * (-1.397 - 0.00031 * t) * RadiansPerDegree;
    const double cosLl = std::cos(ll);
    const double sinLl = std::sin(ll);
    const double dLon = -0.09033 + 0.03916 * (cosLl + sinLl) * std::tan(ofDate.latitude);
    const double dLat = 0.03916 * (cosLl - sinLl);
    return {NormalizeRadians(ofDate.longitude + dLon * RadiansPerArcSecond),
            ofDate.latitude + dLat * RadiansPerArcSecond};
}

}  // namespace mirzel::sky
