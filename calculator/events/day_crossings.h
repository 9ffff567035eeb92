// The crossings of one altitude target within one civil day: the shared
// step of the Moon's and the Sun's producers.
#pragma once

#include <array>
#include <cstddef>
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

// The crossings of the targets (one scan for all: AltitudeTargetCap at
// most) within [dayStartUt, dayEndUt), in time order, each naming its
// target. `resumeUt` is where the last search may go on from (no crossing
// lies before it: the quiet time after the last crossing found); it is
// moved on past the day's crossings.
DayCrossings CrossingsWithin(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, double dayStartUt,
                             double dayEndUt, double& resumeUt, const SearchCaps& caps);

}  // namespace mirzel::events
