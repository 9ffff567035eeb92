// The visible moonrise at a place, for the sky rule's lunar days: the Moon's
// upper limb rising above the sea horizon (altitude_search.h, MoonUpperLimb:
// topocentric, its semidiameter from its distance, 34' of refraction).
// Accuracy: against python3-ephem's rises (sky_events_test), at latitudes
// up to 60 degrees 0.19 s median and 0.68 s worst over 1900-2025, 0.33 s and
// 0.93 s over 2026-2150; at 64-78 degrees 0.38 s and 2.8 s (grazing rises);
// over 600 BC-1600, where Delta-T is uncertain, 18 s and 58 s.
#pragma once

#include <cstdint>

#include "events/altitude_search.h"
#include "events/moon_track.h"

namespace mirzel::events {

// h' + s' + 34' (radians) for a Moon place: above 0 the upper limb shows.
double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon);

enum class RiseOutcome : std::uint8_t { Risen, NotBefore, CapReached };

struct Moonrise {
    RiseOutcome outcome = RiseOutcome::NotBefore;
    double julianDayUt = 0.0;  // the rise; with CapReached where the search got
    // A moment just after the rise at which the limb is up: the next search
    // starts there, so that one rise is never found twice.
    double afterUt = 0.0;
    double longitude = 0.0;  // the Moon's apparent ecliptic longitude at the rise
};

// The first visible moonrise after `fromUt` and before `untilUt` (Julian
// days UT, untilUt - fromUt at most a few months). Any cap of the search
// (search_caps.h) gives CapReached.
Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt,
                      const SearchCaps& caps = {});

}  // namespace mirzel::events
