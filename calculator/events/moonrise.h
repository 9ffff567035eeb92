// The visible moonrise at a place: the instant at which the Moon's upper
// limb rises above the sea horizon, for an observer at height 0.
// The convention, exactly: with the Moon's geocentric apparent place of date
// (moon_track.h) and the apparent sidereal time, the observer on the
// reference ellipsoid (a = 6378.14 km, b/a = 0.99664719) at geodetic
// latitude phi, the topocentric Moon is the geocentric vector less the
// observer's (parallax from the Moon's distance, exact, not the horizontal
// parallax's series); its altitude h' is measured from the geodetic horizon,
// its semidiameter is s' = asin(1737.4 km / topocentric distance), and the
// limb is visible when
//     h' + s' + 34' = 0,
// 34' being the refraction at the horizon (pressure and temperature of the
// almanacs' standard). Rising: that sum crossing 0 upward.
// To first order this is the almanac's geocentric condition
// h = -34' - s + HP cos h, with HP = asin(6378.14 / distance).
// Search: the sum as a function of time has a slope of at most
// SlopeBound(phi) (diurnal rotation, the Moon's own motion and the
// parallax's), so a step of |sum| / bound cannot pass a root: the scan
// walks in such steps (never less than RiseMinStep), and a sign change from
// below to above is closed in by the Illinois method.
#pragma once

#include <cstdint>

#include "events/moon_track.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double MoonRadiusKm = 1737.4;
inline constexpr double EarthEquatorKm = 6378.14;
inline constexpr double EarthAxisRatio = 0.99664719;
inline constexpr double HorizonRefraction = 34.0 / 60.0 * Pi / 180.0;
// A rise followed by its set in less than this can be missed: then the limb
// shows for under five minutes and by a few arc seconds, a grazing touch of
// the horizon near the polar circles.
inline constexpr double RiseMinStep = 5.0 / 1440.0;        // days
inline constexpr double RiseTimeTolerance = 1e-2 / 86400;  // days, a hundredth of a second
inline constexpr std::uint32_t RiseStepCap = 20000;        // a month at RiseMinStep is 8640
inline constexpr std::uint8_t RiseRefineCap = 80;

struct Observer {
    double latitude = 0.0;   // geodetic, radians, north positive
    double longitude = 0.0;  // radians, east positive
    // From the ellipsoid: the observer's distance from the Earth's axis and
    // from the equator's plane, km.
    double axisDistanceKm = 0.0;
    double equatorDistanceKm = 0.0;
    double sinLatitude = 0.0;
    double cosLatitude = 0.0;
};

Observer ObserverAt(double latitude, double longitude);

// Radians a day that the limb's altitude cannot exceed, up or down.
double SlopeBound(const Observer& observer);

// h' + s' + 34' (radians) for a Moon place: above 0 the upper limb shows.
double VisibleLimbHeight(const Observer& observer, const MoonPlace& moon);

enum class RiseOutcome : std::uint8_t { Risen, NotBefore, CapReached };

struct Moonrise {
    RiseOutcome outcome = RiseOutcome::NotBefore;
    double julianDayUt = 0.0;  // the rise; with CapReached where the scan got
    // A moment just after the rise at which the limb is up: the next search
    // starts there, so that one rise is never found twice.
    double afterUt = 0.0;
    double longitude = 0.0;  // the Moon's apparent ecliptic longitude at the rise
};

// The first visible moonrise after `fromUt` and before `untilUt` (Julian
// days UT, untilUt - fromUt at most a few months).
Moonrise NextMoonrise(MoonTrack& track, const Observer& observer, double fromUt, double untilUt);

}  // namespace mirzel::events
