// The Moon's (or the Sun's) geocentric apparent place as a smooth function of
// universal time, for the many altitude evaluations of a rise search.
// The precise Moon (sky/, at TT = UT + Delta-T) is taken at nodes on a fixed
// grid of Julian days UT, MoonNodeDays apart, and between them the
// polynomial through the MoonNodeSpan nearest nodes (degree 7) gives right
// ascension, declination, distance, ecliptic longitude and the equation of
// the equinoxes. The fixed grid makes every value independent of where a
// search started.
// Accuracy: the interpolation errs by 0.12" at most (MoonTrackTest), a
// hundredth of a second of a moonrise, with 1.3 precise positions a day; a
// quintic on half-day nodes gives 0.07" for 2, a cubic on quarter-day nodes
// 0.12" for 4. The sky rule's moonrise keeps this track, and so its tables.
// The events' rises and sets (beside a table of either rule) take
// EventsMoonTrack(): 12 nodes (degree 11) 1.25 days apart, 0.8 precise
// positions a day; its polynomials are of the unit vector on the equator,
// whose components are as smooth as the ecliptic place (the right ascension
// and declination themselves, near the declination's extremes, need the
// closer nodes: 1.9" on these).
// Accuracy (tools/moon-track-error.cpp, 100,000 instants of 1900-2100 and
// 10,000 in each of -2000, 1000, 3000, 5000 and the decade after): the
// events' track within 0.14" (0.006 km in distance); the sky rule's, measured
// so, within 0.20".
// The same track serves the Sun (SunTrack(): body Sun, nodes
// SunNodeDays apart), whose place the polynomial gives within 0.012"
// (SunTrackTest).
// The nodes live in a ring in the record: no allocation (the Sun's grid of
// the Earth's terms is sized once, when the track is made).
#pragma once

#include <array>
#include <cstdint>

#include "sky/vsop_grid.h"

namespace mirzel::events {

inline constexpr double MoonNodeDays = 0.75;
inline constexpr double SunNodeDays = 3.0;
inline constexpr std::size_t MoonNodeSpan = 8;  // nodes of one interpolation
inline constexpr double EventsMoonNodeDays = 1.25;
inline constexpr std::size_t EventsMoonNodeSpan = 12;
// A window holds up to the longer span; its first `span` entries are used.
inline constexpr std::size_t MaxNodeSpan = EventsMoonNodeSpan;
// Nodes before u's in a span of `span` nodes.
constexpr std::size_t NodeLead(std::size_t span) { return span / 2 - 1; }
// A lunar month of Moon nodes and a span: a search may go back over the
// month it is in (the sky rule walks again from the new moon) without
// taking a precise place twice.
inline constexpr std::size_t MoonNodeRing = 56;

struct MoonNode {
    std::int64_t index = 0;  // julian day UT = index * the track's nodeDays
    double rightAscension = 0.0;
    double declination = 0.0;
    double distanceKm = 0.0;
    double equationOfEquinoxes = 0.0;
    double longitude = 0.0;  // apparent ecliptic longitude of date
    // The unit vector on the equator of date, for the events' track alone:
    // its components are as smooth as the ecliptic place, where the right
    // ascension and declination near the declination's extremes are not.
    std::array<double, 3> direction{};
};

// The nodes of one interpolation, angles carried on from the lead node's.
struct MoonWindow {
    std::int64_t base = 0;  // the node at or before the instants it serves
    bool valid = false;
    std::array<double, MaxNodeSpan> rightAscension{};
    std::array<double, MaxNodeSpan> declination{};
    std::array<double, MaxNodeSpan> distanceKm{};
    std::array<double, MaxNodeSpan> equationOfEquinoxes{};
    std::array<double, MaxNodeSpan> longitude{};
    std::array<std::array<double, MaxNodeSpan>, 3> direction{};  // the events' track
    // The same polynomials in powers of u (coefficient m of u^m), for the
    // heights' cheaper evaluation; filled when first asked for.
    bool powersValid = false;
    std::array<double, MaxNodeSpan> rightAscensionPowers{};
    std::array<double, MaxNodeSpan> declinationPowers{};
    std::array<double, MaxNodeSpan> distancePowers{};
    std::array<double, MaxNodeSpan> equationPowers{};
    std::array<std::array<double, MaxNodeSpan>, 3> directionPowers{};
    double baseSiderealTime = 0.0;  // mean, at the window's base node
};

enum class TrackedBody : std::uint8_t { Moon, Sun };

// Geocentric apparent right ascension and declination of date (radians), the
// distance of the centre (km) and the apparent sidereal time at Greenwich
// (radians), all at one Julian day UT.
struct MoonPlace {
    double rightAscension = 0.0;
    double declination = 0.0;
    double distanceKm = 0.0;
    double siderealTime = 0.0;
    double longitude = 0.0;  // apparent ecliptic longitude of date, [0, 2pi)
    // The sines and cosines of the declination and the right ascension,
    // where the place came from the events' track's unit vector
    // (fromDirection): the heights take them without the trigonometry.
    bool fromDirection = false;
    double sinDeclination = 0.0;
    double cosDeclination = 0.0;
    double sinRightAscension = 0.0;
    double cosRightAscension = 0.0;
};

struct MoonTrack {
    TrackedBody body = TrackedBody::Moon;
    double nodeDays = MoonNodeDays;
    std::size_t span = MoonNodeSpan;  // MoonNodeSpan or EventsMoonNodeSpan
    std::array<MoonNode, MoonNodeRing> nodes{};
    std::array<bool, MoonNodeRing> filled{};
    MoonWindow window;
    // The last place interpolated: a search often asks for the same instant
    // twice (where one search ends and the next begins).
    double lastUt = 0.0;
    bool lastValid = false;
    MoonPlace last;
    // The Sun's nodes: the Earth's VSOP87 state carried along the nodes'
    // grid (sky/vsop_grid.h: the same state to 1e-12 au, a third of the
    // cost); sized once by SunTrack(), empty for the Moon.
    sky::VsopGrid earth;
    std::uint64_t preciseMoons = 0;    // sky::ApparentMoon calls, for the benchmark
    std::uint64_t interpolations = 0;  // places computed, not those taken again
};

inline MoonTrack SunTrack() {
    MoonTrack track;
    track.body = TrackedBody::Sun;
    track.nodeDays = SunNodeDays;
    track.earth = sky::MakeVsopGrid(sky::VsopBody::Earth, SunNodeDays);
    return track;
}

// The events' Moon track: wider nodes, a higher degree, about half the
// precise places of the sky rule's track at the same accuracy.
inline MoonTrack EventsMoonTrack() {
    MoonTrack track;
    track.nodeDays = EventsMoonNodeDays;
    track.span = EventsMoonNodeSpan;
    return track;
}

// From the track's polynomial.
MoonPlace InterpolatedMoon(MoonTrack& track, double julianDayUt);

// The same place for a height alone, cheaper: the same polynomials summed
// by Horner's rule in powers of u (the same values to 1e-14 rad), the mean
// sidereal time carried from the window's base node at its rate (within a
// Julian day's rounding, 3e-9 rad), the right ascension and the sidereal time not brought into
// [0, 2pi) (only their difference's sine and cosine are taken), no
// longitude (0); on the events' track no right ascension and declination
// either (0), only their sines and cosines.
MoonPlace InterpolatedHeightPlace(MoonTrack& track, double julianDayUt);

// From the precise positions themselves, without the track.
MoonPlace PreciseMoon(double julianDayUt);
MoonPlace PreciseSun(double julianDayUt);

}  // namespace mirzel::events
