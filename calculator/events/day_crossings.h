// The crossings of one altitude target within one civil day: the shared
// step of the Moon's and the Sun's producers.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>

#include "events/altitude_search.h"
#include "events/moon_track.h"
#include "events/search_caps.h"

namespace mirzel::events {

// More than a day can hold: a grazing Moon crosses at most a few times.
inline constexpr std::size_t DayCrossingCap = 16;

struct DayCrossings {
    SearchOutcome outcome = SearchOutcome::Found;  // or the cap that stopped the day
    double stoppedUt = 0.0;
    std::size_t count = 0;
    std::array<AltitudeEvent, DayCrossingCap> crossings{};
    bool anyRise = false;
    bool anySet = false;
};

// Where a producer's scan stands between its days: no crossing lies before
// resumeUt, and the next crossing, when one was found beyond the last day,
// waits in `next`. One scan runs on across midnight, so a day's boundary
// costs no height.
struct DayScan {
    // Where the scan goes on; at first before any day (Julian days UT run
    // negative before 4713 BC, so 0 is no "not yet").
    double resumeUt = -std::numeric_limits<double>::infinity();
    bool waiting = false;
    AltitudeEvent next{};
};

// How far past the day's end a search may look before it stops (a few
// crossings at most lie within), days.
inline constexpr double DayScanReachDays = 1.5;

// The crossings of the targets (one scan for all: AltitudeTargetCap at
// most) within [dayStartUt, dayEndUt), in time order, each naming its
// target; days follow each other, and `scan` carries on from one to the next.
DayCrossings CrossingsWithin(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, double dayStartUt,
                             double dayEndUt, DayScan& scan, const SearchCaps& caps);

}  // namespace mirzel::events
