// The Moon's geocentric apparent place as a smooth function of universal
// time, for the many altitude evaluations of a moonrise search.
// The precise Moon (sky/, at TT = UT + Delta-T) is taken at nodes on a fixed
// grid of Julian days UT, MoonNodeDays apart, and between them the quintic
// through the six nearest nodes gives right ascension, declination,
// distance, ecliptic longitude and the equation of the equinoxes. The fixed grid makes every value
// independent of where a search started.
// Interpolation error (MoonTrackTest): under 0.1" at half-day nodes, a few
// thousandths of a second of a moonrise; a cubic through four quarter-day
// nodes, at twice the precise positions, gives 0.12".
// The nodes live in a small ring in the record: no allocation.
#pragma once

#include <array>
#include <cstdint>

namespace mirzel::events {

inline constexpr double MoonNodeDays = 0.5;
inline constexpr std::size_t MoonNodeSpan = 6;  // nodes of one interpolation
inline constexpr std::size_t MoonNodeRing = 8;

struct MoonNode {
    std::int64_t index = 0;  // julian day UT = index * MoonNodeDays
    double rightAscension = 0.0;
    double declination = 0.0;
    double distanceKm = 0.0;
    double equationOfEquinoxes = 0.0;
    double longitude = 0.0;  // apparent ecliptic longitude of date
};

struct MoonTrack {
    std::array<MoonNode, MoonNodeRing> nodes{};
    std::array<bool, MoonNodeRing> filled{};
    std::uint64_t preciseMoons = 0;  // sky::ApparentMoon calls, for the benchmark
};

// Geocentric apparent right ascension and declination of date (radians), the
// distance of the centre (km) and the apparent sidereal time at Greenwich
// (radians), all at one Julian day UT.
struct MoonPlace {
    double rightAscension = 0.0;
    double declination = 0.0;
    double distanceKm = 0.0;
    double siderealTime = 0.0;
    double longitude = 0.0;  // apparent ecliptic longitude of date, [0, 2pi)
};

// From the track's cubic.
MoonPlace InterpolatedMoon(MoonTrack& track, double julianDayUt);

// From the precise positions themselves, without the track.
MoonPlace PreciseMoon(double julianDayUt);

}  // namespace mirzel::events
