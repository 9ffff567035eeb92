// Rises, sets and twilight: the instant at which a body's apparent height
// above the sea horizon crosses a target, upward or downward, for an
// observer at height 0.
// The convention, exactly: with the body's geocentric apparent place of date
// (moon_track.h) and the apparent sidereal time, the observer on the
// reference ellipsoid (a = 6378.14 km, b/a = 0.99664719) at geodetic
// latitude phi, the topocentric place is the geocentric vector less the
// observer's (parallax from the distance, exact); its altitude h' is
// measured from the geodetic horizon, the upper limb lies s' =
// asin(radius / topocentric distance) above the centre, and the crossing is
//     h' + s' - target = 0,
// target -34' for the upper limb at the horizon (34' being the refraction
// there, for the almanacs' standard pressure and temperature), -6 degrees
// for the centre at the end of civil twilight (s' = 0, no refraction).
// To first order this is the almanac's geocentric condition
// h = -34' - s + HP cos h, with HP = asin(6378.14 / distance).
// Search: the height's rate is at most SlopeBound(phi) (diurnal rotation,
// the body's own motion and the parallax's), so a step of |height| / bound
// cannot pass a crossing; the scan walks in such steps, never less than
// RiseMinStep. A step that might still hide a crossing pair (a dip below the
// horizon, or a short appearance, shorter than the step) is halved until each
// piece is settled: monotonic by the bound on the height's curvature
// (CurvatureBound), or too far from the target to reach it and come back.
// A bracket is closed in by the Illinois method. Caps: search_caps.h.
// The producers' scans (ScanSteps::Diurnal) also step over what the body's
// diurnal circle, with its declination and hour angle held and their motion
// as bounds, shows it cannot cross, and where they land near a crossing
// take Newton's steps on the height (the circle's rate, then the secant)
// to a bracket of RiseTimeTolerance, kept only when the stretch before it
// is settled for every target as the bounded scan settles a step (else the
// bounded steps go on from the same point); the sky rule's moonrise keeps
// the bounded steps alone.
// Accuracy: against PyEphem 1900-2100: the Moon's rises and sets 0.2 s
// median, 1.3 s worst within 60 degrees of the equator, 1.8 s at 60 to 70;
// the Sun's and twilight 0.03 s, 0.15 s (month_events_test,
// sky_events_test). Dips and appearances down to CrossingResolution (0.05 s)
// are found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "events/moon_track.h"
#include "events/search_caps.h"
#include "units/units.h"

namespace mirzel::events {

inline constexpr double MoonRadiusKm = 1737.4;
inline constexpr double SunRadiusKm =
    696000.0;  // IAU 2015 nominal, 695,700, rounded as almanacs do
inline constexpr double EarthEquatorKm = 6378.14;
inline constexpr double EarthAxisRatio = 0.99664719;
inline constexpr double HorizonRefraction = 34.0 / 60.0 * Pi / 180.0;
inline constexpr double CivilTwilightDepth = 6.0 * RadiansPerDegree;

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

// Radians a day that the height's rate cannot exceed, up or down.
double SlopeBound(const Observer& observer, TrackedBody body);

// Radians a day squared that the height's rate cannot change by, within a few
// degrees of the horizon and of 6 degrees below it.
double CurvatureBound(const Observer& observer);

// What crosses where: the limb (radiusKm > 0) or the centre (0), at an
// apparent height of heightRadians.
struct AltitudeTarget {
    double radiusKm = 0.0;
    double heightRadians = 0.0;
};

inline constexpr AltitudeTarget MoonUpperLimb{MoonRadiusKm, -HorizonRefraction};
inline constexpr AltitudeTarget SunUpperLimb{SunRadiusKm, -HorizonRefraction};
inline constexpr AltitudeTarget SunCentreCivilTwilight{0.0, -CivilTwilightDepth};

// The topocentric centre's height h' (radians) and distance (km), which
// every target of one place shares.
struct TopocentricHeight {
    double centre = 0.0;
    double distanceKm = 0.0;
};

TopocentricHeight TopocentricHeightOf(const Observer& observer, const MoonPlace& place);

// h' + s' - target (radians): above 0 it is up.
double HeightAboveTarget(const TopocentricHeight& height, const AltitudeTarget& target);
double HeightAboveTarget(const Observer& observer, const MoonPlace& place,
                         const AltitudeTarget& target);

enum class Crossing : std::uint8_t { Rising, Setting, Either };

struct AltitudeEvent {
    SearchOutcome outcome = SearchOutcome::NotBefore;
    double julianDayUt = 0.0;  // the crossing; otherwise where the search stopped
    bool rising = false;       // which crossing was found
    std::uint8_t target = 0;   // of the targets searched together, whose crossing
    // From the closed bracket, for QuietAfter: the height above the target
    // at julianDayUt and its mean rate over the bracket, both signed so that
    // the crossing runs upward (radians, radians a day).
    double heightPast = 0.0;
    double ratePast = 0.0;
    // The bracket's other end, before the crossing, and the height there
    // (signed alike): the crossing lies between it and julianDayUt.
    double beforeUt = 0.0;
    double heightBefore = 0.0;
};

// The most targets one search follows: the Sun's limb and its civil twilight.
inline constexpr std::size_t AltitudeTargetCap = 2;

// The first crossing after `fromUt` and before `untilUt` (Julian days UT,
// untilUt - fromUt at most a few months) of the track's body. The instant
// returned is on the far side of the crossing (the body up after a rise),
// within RiseTimeTolerance of it: a search from there finds the next one.
AltitudeEvent SearchAltitude(MoonTrack& track, const Observer& observer,
                             const AltitudeTarget& target, Crossing crossing, double fromUt,
                             double untilUt, const SearchCaps& caps = {});

// How the scan steps: by the height's rate bound alone (Bounded, the sky
// rule's moonrise), or also over the stretches that the body's diurnal
// circle shows it cannot meet a target in (Diurnal: fewer heights, the
// same crossings to RiseTimeTolerance).
enum class ScanSteps : std::uint8_t { Bounded, Diurnal };

// The first crossing of any of several targets (at most AltitudeTargetCap),
// over one scan whose places they share: each step is as long as the
// nearest target allows. With one target and Bounded, the search above.
AltitudeEvent SearchAltitude(MoonTrack& track, const Observer& observer,
                             std::span<const AltitudeTarget> targets, Crossing crossing,
                             double fromUt, double untilUt, const SearchCaps& caps = {},
                             ScanSteps steps = ScanSteps::Bounded);

// An instant after a crossing before which no other of any target lies: the
// height's rate at the crossing and the bound on its change keep it on one
// side, and the other targets lie too far from their heights to be met. A
// search for the next crossing may start there (no height is computed).
double QuietAfter(MoonTrack& track, const Observer& observer,
                  std::span<const AltitudeTarget> targets, const AltitudeEvent& crossing);

}  // namespace mirzel::events
