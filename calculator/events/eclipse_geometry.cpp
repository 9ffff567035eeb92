/*
 * Turns the series' spherical places of the Sun and the Moon into vectors in km, either directly
 * at the instant or through a track of cached nodes. On the track path an instant selects a window
 * of grid nodes, missing ones are computed from the series, and a polynomial through them gives
 * the place. Nodes hold places without nutation, so the equatorial form adds it afterwards, while
 * the ecliptic form leaves it out. The track is changed by lookups, so callers share one only
 * within a single sequence of calls.
 */
#include "events/eclipse_geometry.h"

#include <cmath>

#include "events/lagrange.h"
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

// All zero, so the series' places come out free of nutation and the nodes stay smooth to
// interpolate.
constexpr sky::Nutation NoNutation{0.0, 0.0, 0.0};

// The doubled remainder keeps the slot non-negative for negative Julian days: index -1 gives slot
// 11. Indices 12 apart share a slot, hence the check of the stored index; the 8 nodes of one
// window never collide. The reference holds only until another index claims the slot.
EclipseMoonNode NodeAt(EclipseMoonTrack& track, std::int64_t index) {
    constexpr auto ring = static_cast<std::int64_t>(EclipseNodeRing);
    EclipseMoonNode& node = track.nodes[static_cast<std::size_t>(((index % ring) + ring) % ring)];
    if (!node.filled || node.index != index) {
        const double tt = sky::TerrestrialTime(static_cast<double>(index) * EclipseNodeDays);
        const sky::EclipticPosition p = sky::ApparentMoonDe405WithNutation(tt, NoNutation);
        const sky::EclipticPosition sun = sky::ApparentSunWithNutation(tt, NoNutation);
        node = {index,         true,          p.longitude,      p.latitude,
                p.distanceKm,  sun.longitude, sun.latitude,     sun.distanceKm};
        ++track.preciseMoons;
    }
    return node;
}

// The polynomial through a window of nodes, of the Moon's fields or the Sun's.
template <class Fields>
EclipseMoon Tracked(EclipseMoonTrack& track, double julianDayUt, const Fields& fields) {
    // For day 10.1, u is 40.4 and base 40, so the window runs over nodes 37 to 44 and the instant
    // falls in its middle interval, at fraction 0.4.
    const double u = julianDayUt / EclipseNodeDays;
    const double base = std::floor(u);
    const std::int64_t first =
        static_cast<std::int64_t>(base) - static_cast<std::int64_t>(EclipseNodeLead);
    const std::array<double, EclipseNodeSpan> weights =
        LagrangeWeights<EclipseNodeSpan>(u - base, EclipseNodeLead);
    // Longitudes carried on from the lead node's across 0.
    const double reference =
        fields(NodeAt(track, first + static_cast<std::int64_t>(EclipseNodeLead))).longitude;
    EclipseMoon place;
    for (std::size_t i = 0; i < EclipseNodeSpan; ++i) {
        const EclipseMoon node = fields(NodeAt(track, first + static_cast<std::int64_t>(i)));
        // Takes each longitude by the shorter way round from the reference: with 6.28 as
        // reference, a node at 0.01 counts as about 6.293. Without this a window across 0 would
        // interpolate through a false jump of a full turn.
        place.longitude +=
            weights[i] * (reference + std::remainder(node.longitude - reference, sky::TwoPi));
        place.latitude += weights[i] * node.latitude;
        place.distanceKm += weights[i] * node.distanceKm;
    }
    // The unwrapped sum can fall outside one turn.
    place.longitude = sky::NormalizeRadians(place.longitude);
    return place;
}

}  // namespace

EclipseMoon TrackedMoon(EclipseMoonTrack& track, double julianDayUt) {
    return Tracked(track, julianDayUt, [](const EclipseMoonNode& node) {
        return EclipseMoon{node.longitude, node.latitude, node.distanceKm};
    });
}

// Reads the same nodes as TrackedMoon, so at the same instant the second of the two calls finds
// them already filled.
EclipseMoon TrackedSun(EclipseMoonTrack& track, double julianDayUt) {
    return Tracked(track, julianDayUt, [](const EclipseMoonNode& node) {
        return EclipseMoon{node.sunLongitude, node.sunLatitude, node.sunDistanceKm};
    });
}

double Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const Vector3& a) {
    return std::sqrt(Dot(a, a));
}

// The arctangent of sine over cosine keeps its precision near 0 and pi, where an arccosine of the
// dot product would lose it. The vectors need not be of unit length.
double AngleBetween(const Vector3& a, const Vector3& b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

// One nutation serves both bodies, the obliquity and the sidereal time, which keeps them in one
// frame. The places take TT, the sidereal time UT.
SunAndMoon SunAndMoonAt(double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    const sky::EclipticPosition moon = sky::ApparentMoonDe405WithNutation(tt, nutation);
    const sky::EclipticPosition sun = sky::ApparentSunWithNutation(tt, nutation);
    return {Rectangular(sky::EclipticToEquatorial(moon, nutation.obliquity)),
            Rectangular(sky::EclipticToEquatorial(sun, nutation.obliquity)),
            sky::ApparentSiderealTimeWithNutation(julianDayUt, nutation)};
}

SunAndMoon SunAndMoonAt(EclipseMoonTrack& track, double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    const sky::Nutation nutation = sky::NutationAt(tt);
    const EclipseMoon m = TrackedMoon(track, julianDayUt);
    // Nutation shifts longitude only, so latitude and distance pass through unchanged; the sum is
    // normalized again because it may cross 0.
    const sky::EclipticPosition moon{sky::NormalizeRadians(m.longitude + nutation.longitude),
                                     m.latitude, m.distanceKm};
    const EclipseMoon s = TrackedSun(track, julianDayUt);
    const sky::EclipticPosition sun{sky::NormalizeRadians(s.longitude + nutation.longitude),
                                    s.latitude, s.distanceKm};
    return {Rectangular(sky::EclipticToEquatorial(moon, nutation.obliquity)),
            Rectangular(sky::EclipticToEquatorial(sun, nutation.obliquity)),
            sky::ApparentSiderealTimeWithNutation(julianDayUt, nutation)};
}

// Here z points to the ecliptic's pole, so these vectors must not be mixed with those of
// SunAndMoonAt. The sidereal time of 0 is only a filler.
SunAndMoon EclipticSunAndMoonAt(double julianDayUt) {
    const double tt = sky::TerrestrialTime(julianDayUt);
    return {Rectangular(sky::ApparentMoonDe405WithNutation(tt, NoNutation)),
            Rectangular(sky::ApparentSunWithNutation(tt, NoNutation)), 0.0};
}

SunAndMoon EclipticSunAndMoonAt(EclipseMoonTrack& track, double julianDayUt) {
    const EclipseMoon m = TrackedMoon(track, julianDayUt);
    const EclipseMoon s = TrackedSun(track, julianDayUt);
    return {Rectangular(m.longitude, m.latitude, m.distanceKm),
            Rectangular(s.longitude, s.latitude, s.distanceKm), 0.0};
}

}  // namespace mirzel::events
