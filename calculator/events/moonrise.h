// The visible moonrise at a place, for the sky rule's lunar days: the Moon's
// upper limb rising above the sea horizon (altitude_search.h, MoonUpperLimb:
// topocentric, its semidiameter from its distance, 34' of refraction).
// Accuracy: 0.2 s median, 0.7 s worst against PyEphem 1900-2025 within 60
// degrees of the equator, 0.4 s and 2.8 s at 60 to 80 degrees
// (sky_events_test).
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
