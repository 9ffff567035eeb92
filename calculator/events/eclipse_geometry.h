// The Sun and the Moon as the eclipses need them: geocentric apparent
// places of date (sky/: ELP 2000-82B under the constants fitted to DE405,
// moon_elp_de405.h; VSOP87; IAU 1980 nutation, aberration and light time)
// as vectors in km on the true equator and equinox of date, z towards the
// north pole, with the apparent sidereal time, all at one Julian day UT (TT
// through Delta-T). The Moon's size for the eclipses lives here (the Sun's
// and the Earth's in altitude_search.h), their searches' caps in
// search_caps.h.
// An eclipse's searches take some 60 places within hours of each other; the
// Moon's series is most of their cost, so they take the Moon from an
// EclipseMoonTrack: its place without the nutation (longitude, latitude,
// distance) at nodes on a fixed grid of Julian days UT, EclipseNodeDays
// apart, and between them the polynomial through the EclipseNodeSpan
// nearest (degree 7), some 11 places of the series an eclipse; the Sun's
// place (VSOP87, one cosine a term: what was left most of the cost) rides
// on the same nodes. The fixed grid keeps every value independent of where
// a search started; the nutation and the sidereal time are taken at each
// instant.
// Accuracy: the positions' (moon_elp_de405.h: the Moon within 0.08"
// median, 0.45" worst of python3-ephem's in longitude, 1800-2100; the Sun
// 0.22" / 0.47", sun_vsop.h); the track's polynomial within 0.00002" and
// 2 mm of the series over 1900-2100 for the Moon, far closer for the Sun
// (EclipseMoonTrackTest).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirzel::events {

// The Moon's radius for eclipse contacts: k = 0.2725076 of the Earth's
// equatorial radius, the Five Millennium Canons' (Espenak & Meeus 2006, 2009),
// 1738.09 km: the mean limb with its mountains, where altitude_search.h's 1737.4 km
// is the mean sphere.
inline constexpr double EclipseMoonRatio = 0.2725076;

// A contact lies within this of its eclipse's greatest phase: the longest
// lunar penumbral phase lasts 6 hours, a local solar eclipse 4.
inline constexpr double ContactReachDays = 0.3;

struct Vector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator*(double k, const Vector3& a) {
    return {k * a.x, k * a.y, k * a.z};
}
double Dot(const Vector3& a, const Vector3& b);
double Length(const Vector3& a);
// The angle between two directions, radians; exact for small angles too.
double AngleBetween(const Vector3& a, const Vector3& b);

struct SunAndMoon {
    Vector3 moon;  // km, geocentric, true equator of date
    Vector3 sun;
    double siderealTime = 0.0;  // apparent, Greenwich, radians
};

inline constexpr double EclipseNodeDays = 0.25;
inline constexpr std::size_t EclipseNodeSpan = 8;  // nodes of one interpolation
inline constexpr std::size_t EclipseNodeLead = 3;  // nodes before the instant's
inline constexpr std::size_t EclipseNodeRing = 12;

struct EclipseMoonNode {
    std::int64_t index = 0;  // julian day UT = index * EclipseNodeDays
    bool filled = false;
    double longitude = 0.0;  // apparent, of date, without the nutation
    double latitude = 0.0;
    double distanceKm = 0.0;
    double sunLongitude = 0.0;  // the same for the Sun
    double sunLatitude = 0.0;
    double sunDistanceKm = 0.0;
};

// One search's nodes, in a small ring: no allocation.
struct EclipseMoonTrack {
    std::array<EclipseMoonNode, EclipseNodeRing> nodes{};
    std::uint32_t preciseMoons = 0;  // places of the series taken
};

// The Moon's apparent ecliptic place of date without the nutation in
// longitude (radians, km), from the track's polynomial.
struct EclipseMoon {
    double longitude = 0.0;
    double latitude = 0.0;
    double distanceKm = 0.0;
};
EclipseMoon TrackedMoon(EclipseMoonTrack& track, double julianDayUt);
// The Sun's, so (sky::ApparentSunWithNutation without the nutation).
EclipseMoon TrackedSun(EclipseMoonTrack& track, double julianDayUt);

// From the series at the instant, and from the track.
SunAndMoon SunAndMoonAt(double julianDayUt);
SunAndMoon SunAndMoonAt(EclipseMoonTrack& track, double julianDayUt);

// The same two bodies on the ecliptic of date without the nutation in
// longitude, which moves both alike: for the angles between them alone (the
// lunar eclipse's shadow), which the frame does not change. No sidereal time.
SunAndMoon EclipticSunAndMoonAt(double julianDayUt);
SunAndMoon EclipticSunAndMoonAt(EclipseMoonTrack& track, double julianDayUt);

}  // namespace mirzel::events
