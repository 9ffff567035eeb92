// A body's apparent geocentric ecliptic longitude of date as a smooth
// function of universal time, for the many evaluations of the sign and
// aspect searches; the precise value for the last step of each.
// The precise longitude less the nutation (sky/: the events' Moon,
// events_moon.h; VSOP87, Meeus's Pluto; at TT = UT + Delta-T) is taken at
// nodes on a fixed grid of Julian days UT (each body's NodeDays apart) and
// the polynomial through the 12 nearest nodes (degree 11) gives it between
// them; the fixed grid makes every value independent of where a search
// started (to the last digits: the series are summed along their grids,
// sky/vsop_grid.h). The nodes live in a ring in the record, the series'
// grids are sized once by LinkTracks: no allocation in a search.
// Accuracy (LongitudeTrackTest, against the precise positions over
// 1900-1902, 2000-2002 and 2100-2102): within 0.05" for every body.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "events/heliocentric_track.h"
#include "sky/planets_vsop.h"
#include "sky/vsop_grid.h"

namespace mirzel::events {

enum class Body : std::uint8_t {
    Moon,
    Sun,
    Mercury,
    Venus,
    Mars,
    Jupiter,
    Saturn,
    Uranus,
    Neptune,
    Pluto
};

inline constexpr std::size_t BodyCount = 10;

struct BodyRow {
    Body body;
    std::string_view word;    // as the events file writes it
    double nodeDays;          // the track's grid
    double heliocentricDays;  // the heliocentric track's grid; 0: none
};

// The grids keep the degree-11 polynomial within 0.05" (a tenth of a second
// of an aspect; each search's last steps take the precise Moon): Mercury's
// retrograde loop near the Earth, and the Earth's monthly swing about the
// Earth-Moon barycentre (up to 1.5" in Jupiter), set them.
inline constexpr std::array<BodyRow, BodyCount> BodyRows{{
    {Body::Moon, "moon", 1.25, 0.0},
    {Body::Sun, "sun", 4.0, 0.0},
    {Body::Mercury, "mercury", 2.0, 2.5},
    {Body::Venus, "venus", 4.0, 12.0},
    {Body::Mars, "mars", 4.0, 24.0},
    {Body::Jupiter, "jupiter", 6.0, 48.0},
    {Body::Saturn, "saturn", 6.0, 48.0},
    {Body::Uranus, "uranus", 8.0, 96.0},
    {Body::Neptune, "neptune", 10.0, 96.0},
    {Body::Pluto, "pluto", 10.0, 0.0},
}};

constexpr std::string_view BodyWord(Body body) {
    return BodyRows[static_cast<std::size_t>(body)].word;
}

// The Earth's heliocentric state at the nodes' instants, which the Sun's and
// the planets' grids share: they are multiples of EarthDays, so one VSOP87
// Earth, summed along that grid (sky/vsop_grid.h), serves them all. A ring of the
// last EarthSlots nodes, filled in order up to the latest asked for (the
// planets' windows lead by up to 60 days); no allocation.
inline constexpr double EarthDays = 2.0;
inline constexpr std::size_t EarthSlots = 32;

constexpr bool OnEarthGrid(double days) {
    return days > 0.0 &&
           static_cast<double>(static_cast<std::int64_t>(days / EarthDays)) * EarthDays == days;
}
static_assert([] {
    for (std::size_t i = static_cast<std::size_t>(Body::Sun); i < BodyCount; ++i) {
        if (!OnEarthGrid(BodyRows[i].nodeDays)) {
            return false;
        }
    }
    return true;
}());

struct EarthCache {
    sky::VsopGrid series;  // on EarthDays; until linked, each state summed anew
    std::array<std::int64_t, EarthSlots> index{};
    std::array<sky::HeliocentricState, EarthSlots> state{};
    std::array<bool, EarthSlots> filled{};
};

// The apparent geocentric ecliptic longitude of date, radians in [0, 2pi),
// from the precise positions at a Julian day UT.
double PreciseLongitude(Body body, double julianDayUt);

// The same less the nutation in longitude (on the mean equinox of date),
// which the tracks hold: the nutation's fortnightly terms would need nodes
// closer than the planets' own motion does, and it cancels in an aspect.
double LongitudeLessNutation(Body body, double julianDayUt, EarthCache* earth = nullptr,
                             HeliocentricTrack* heliocentric = nullptr);
double NutationInLongitude(double julianDayUt);

inline constexpr std::size_t TrackSpan = 12;                 // nodes of one interpolation
inline constexpr std::size_t TrackLead = TrackSpan / 2 - 1;  // nodes before u's
// Room for the nodes of a whole sign's passage and the windows either side, so
// that the searches of one sign never take a node twice.
inline constexpr std::size_t TrackRing = 20;

struct LongitudeTrack {
    Body body = Body::Moon;
    EarthCache* earth = nullptr;  // shared by the Sun's and the planets' tracks, or none
    // The planet's heliocentric track, with `earth`; or none: the series.
    HeliocentricTrack* heliocentric = nullptr;
    std::array<std::int64_t, TrackRing> index{};  // julian day UT = index * nodeDays
    std::array<double, TrackRing> longitude{};
    std::array<bool, TrackRing> filled{};
    // The last interpolation's polynomial in the node step u, about its lead
    // node's longitude.
    std::int64_t windowBase = 0;
    bool windowValid = false;
    double windowLead = 0.0;
    std::array<double, TrackSpan> window{};  // u^0 .. u^11
    std::uint64_t precise = 0;               // precise longitudes taken, for the benchmark
};

// Every body's track, the planets' on their heliocentric tracks and one
// Earth: what a search over a span keeps. LinkTracks ties them together
// (the record holds pointers into itself: link it where it stays), the
// first `linked` bodies in Body's order: a rule's bodies, so that no series'
// grid is set up for a planet the rule leaves out (the others' tracks sum
// their series anew at each node).
struct BodyTracks {
    EarthCache earth;
    std::array<HeliocentricTrack, BodyCount> heliocentric;
    std::array<LongitudeTrack, BodyCount> longitude;
};

void LinkTracks(BodyTracks& tracks, std::size_t linked = BodyCount);

// The longitude less the nutation from the track's polynomial, radians in
// [0, 2pi).
double TrackedLongitude(LongitudeTrack& track, double julianDayUt);

}  // namespace mirzel::events
