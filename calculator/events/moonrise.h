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

// Below this latitude (radians, either hemisphere) the Moon's limb never
// grazes the horizon: its declination stays within 28.8 degrees, and with
// the parallax, the semidiameter and the refraction the limb's lowest and
// highest heights keep a degree and more clear of it. Every rise there is
// a clean crossing that any scan from before it finds, wherever it starts.
inline constexpr double CleanRiseLatitude = 58.0 * RadiansPerDegree;

// The first visible moonrise after `fromUt`, as NextMoonrise finds it but
// with a third of the heights: the rise that the hour angle predicts (cos H0
// = (sin h0 - sin phi sin dec) / (cos phi cos dec), taken at fromUt and
// again at the first prediction) is bracketed from half a minute before it
// to 2.5 minutes after, where the Moon meets the horizon steeply at both
// (|cos H0| <= 0.8) so that no other rise can lie between, and the heights
// at the bracket's ends show the one crossing; the crossing is then closed
// in by chords, with the height's curvature bound, to 0.1 ms. Otherwise the
// altitude search walks from the bracket (the rise later) or from fromUt.
// For places below CleanRiseLatitude only. The crossing itself (where the
// interpolated height is 0) is bracketed to far less than the walk's
// tolerance, so that a caller can tell whether NextMoonrise's instant,
// somewhere in [crossing, crossing + RiseTimeTolerance], could show
// otherwise. The rise's instant is the bracket's far end, the limb up.
// Accuracy: the crossing NextMoonrise's instant follows within its
// tolerance, so the figures above (MoonriseTest checks the bracket holds
// the walk's instant at 9 latitudes to 57.9 degrees, 1650-2390).
struct BracketedMoonrise {
    Moonrise rise;
    // With Risen: the crossing lies in [crossingLowUt, crossingHighUt].
    double crossingLowUt = 0.0;
    double crossingHighUt = 0.0;
};

BracketedMoonrise PredictedMoonrise(MoonTrack& track, const Observer& observer, double fromUt,
                                    double untilUt, const SearchCaps& caps = {});

}  // namespace mirzel::events
