#include "events/eclipse_geometry.h"

#include <cmath>

#include "sky/sky_positions.h"

namespace mirzel::events {

namespace {

Vector3 Rectangular(double longitude, double latitude, double distanceKm) {
    const double cosLatitude = std::cos(latitude);
    return {distanceKm * cosLatitude * std::cos(longitude),
            distanceKm * cosLatitude * std::sin(longitude), distanceKm * std::sin(latitude)};
}

Vector3 Rectangular(const sky::EquatorialPosition& p) {
    return Rectangular(p.rightAscension, p.declination, p.distanceKm);
}

Vector3 Rectangular(const sky::EclipticPosition& p) {
    return Rectangular(p.longitude, p.latitude, p.distanceKm);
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
    const sky::EclipticPosition moon = sky::ApparentMoonDe405WithNutation(tt, nutation);
    const sky::EclipticPosition sun = sky::ApparentSunWithNutation(tt, nutation);
    return {Rectangular(sky::EclipticToEquatorial(moon, nutation.obliquity)),
            Rectangular(sky::EclipticToEquatorial(sun, nutation.obliquity)),
            sky::ApparentSiderealTimeWithNutation(julianDayUt, nutation)};
}

SunAndMoon EclipticSunAndMoonAt(double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    constexpr sky::Nutation none{0.0, 0.0, 0.0};
    return {Rectangular(sky::ApparentMoonDe405WithNutation(tt, none)),
            Rectangular(sky::ApparentSunWithNutation(tt, none)), 0.0};
}

}  // namespace mirzel::events
