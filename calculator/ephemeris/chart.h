// Chart: the positions of the Sun, the Moon and the Ascendant for one Moment,
// computed on first request and kept until the moment changes, with the time
// values that several positions share kept in ChartTime.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "ephemeris/body_position.h"

namespace mirzel {

inline constexpr std::uint8_t SlotSun = 1;
inline constexpr std::uint8_t SlotMoon = 2;
inline constexpr std::uint8_t SlotAscendant = 51;  // house cusp 1
inline constexpr std::uint8_t SlotCount = 70;

struct ChartTime {
    std::uint8_t completeness = 0;  // Moment::Level of the chart's moment
    std::uint8_t level = 0;         // how far the values below are computed
    // level 1: time arguments
    double days = 0.0;  // days since JD 2415020 (0h UT 31 Dec 1899), UT
    double t = 0.0;     // Julian centuries since JD 2415020.0, Delta-T corrected in 1900..2000
    double t2 = 0.0;    // square of the uncorrected t
    // level 2: sidereal time base and obliquity
    std::int32_t siderealBase = 0;  // seconds, 0..86399
    double obliquity = 0.0;         // radians
    double cosObliquity = 0.0;
    double tanObliquity = 0.0;
    // level 3: local sidereal time
    std::int32_t localSidereal = 0;  // seconds, 0..86399
    double ramc = 0.0;               // radians
    // level 4: latitude terms
    double latitudeRadians = 0.0;
    double latitudeTerm = 0.0;  // tan(latitude) * tan(obliquity)
};

// The sine and cosine of a latitude, kept while the place stays: a search
// moves the moment at every step but never the place.
struct LatitudeSines {
    bool known = false;
    std::int32_t latitude = 0;  // arc seconds they belong to
    double sine = 0.0;
    double cosine = 0.0;
};

// A body's position as a slot holds it: truncated to whole arc seconds.
ArcPosition BodyArc(const BodyPosition& body);

struct Chart {
    Moment moment;
    ChartTime time;
    std::array<ArcPosition, SlotCount> slots;  // slot n is slots[n - 1]
    LatitudeSines latitude;                    // outlives SetMoment

    void Init();
    // An equal moment keeps everything; any difference empties the chart.
    void SetMoment(const Moment& m);
    // Computes the slot on first demand and returns a copy; unset (flags 0)
    // when the moment lacks what the slot needs.
    ArcPosition Position(std::uint8_t slot);

    // Computes the slot unless its angle is already valid; a slot that cannot
    // be computed stays unset and is tried again on the next request.
    void Ensure(std::uint8_t slot);
    // The Sun (SlotSun) or the Moon (SlotMoon) at the chart's time.
    void ComputeBody(std::uint8_t slot);
    // Fills a body's slot from its position, in whole arc seconds.
    void SetBody(std::uint8_t slot, const BodyPosition& body);
};

}  // namespace mirzel
