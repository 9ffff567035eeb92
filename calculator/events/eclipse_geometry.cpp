#include "events/eclipse_geometry.h"

#include <cmath>

#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

Vector3 Rectangular(const sky::EquatorialPosition& p) {
    const double cosDec = std::cos(p.declination);
    return {p.distanceKm * cosDec * std::cos(p.rightAscension),
            p.distanceKm * cosDec * std::sin(p.rightAscension),
            p.distanceKm * std::sin(p.declination)};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const Vector3& a) {
    return std::sqrt(Dot(a, a));
}

double AngleBetween(const Vector3& a, const Vector3& b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

SunAndMoon SunAndMoonAt(double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    const sky::EclipticPosition moon = sky::ApparentMoonWithNutation(tt, nutation);
    const sky::EclipticPosition sun = sky::ApparentSunWithNutation(tt, nutation);
    return {Rectangular(sky::EclipticToEquatorial(moon, nutation.obliquity)),
            Rectangular(sky::EclipticToEquatorial(sun, nutation.obliquity)),
            sky::ApparentSiderealTimeWithNutation(julianDayUt, nutation)};
}

}  // namespace mirzel::events
