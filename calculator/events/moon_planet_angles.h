// The major aspects the Moon makes to the Sun and the planets: the instants
// at which the Moon's apparent longitude less the body's (both geocentric,
// of date) is 0, 60, 90, 120, 180, 240, 270 or 300 degrees.
// In: the tracks of the Moon and the body, an interval of Julian days UT no
// longer than a sign's passage (MoonSignDays). Out: the last aspect in it
// (after its start, up to its end), its angle and instant, and whether the
// search converged.
// Method: the Moon outruns every body (11.7 degrees a day at least, the
// planets 2.2 at most), so the difference grows by 20 to 40 degrees over
// the interval and each aspect is the one root of a monotone function
// between the interval's ends. The ends' differences name the last angle
// passed and, being monotone, tell at one value whether an aspect comes
// after a given instant (AspectAfter), so a caller after the latest aspect
// of several bodies searches only those that can be it: FindCrossing on the
// tracks; PolishAspect then takes the precise Moon (longitude_crossing.h).
// Accuracy (SignEventsTest, the last aspects of 2020-2029 in each sign,
// against python3-ephem's Moon and the better oracle for each planet):
// 0.23 s median, 1.47 s worst (traditional), 0.33 s and 1.68 s (modern);
// the Moon's and the planets' places alike.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "events/longitude_crossing.h"
#include "events/longitude_track.h"
#include "events/search_caps.h"

namespace mirzel::events {

enum class Aspect : std::uint8_t { None, Conjunction, Sextile, Square, Trine, Opposition };

inline constexpr std::array<std::string_view, 6> AspectWords{"none",   "conjunction", "sextile",
                                                             "square", "trine",       "opposition"};

constexpr std::string_view AspectWord(Aspect aspect) {
    return AspectWords[static_cast<std::size_t>(aspect)];
}

// The aspect of a difference of longitude (degrees, a multiple of 30 in
// [0, 360)), either side: 300 is a sextile, 270 a square, 240 a trine.
Aspect AspectOfAngle(int degrees);

struct AspectHit {
    Crossing crossing;
    Aspect aspect = Aspect::None;  // None: no aspect in the interval
    int degrees = 0;               // Moon less the body, [0, 360)
    double rate = 0.0;             // of the difference, radians a day
};

// The last aspect angle that the difference passes in (fromUt, untilUt],
// from its tracked values at the ends; the Moon's are given, as they serve
// every body.
struct AspectTarget {
    Aspect aspect = Aspect::None;  // None: no aspect in the interval
    int degrees = 0;               // Moon less the body, [0, 720): a turn past as it is
    double estimateUt = 0.0;       // on the line through the ends' differences
};

AspectTarget LastAspectTarget(LongitudeTrack& body, double fromUt, double untilUt, double moonFrom,
                              double moonUntil);

// Whether the target's aspect comes after an instant inside the interval:
// the difference, growing through it once, is still short of it there.
// moonAt: the Moon's tracked longitude at that instant.
bool AspectAfter(const AspectTarget& target, LongitudeTrack& body, double moonAt,
                 double julianDayUt);

// The target's aspect in (fromUt, untilUt] from the tracks alone (within a
// quarter of a second of the precise instant).
AspectHit FindAspect(LongitudeTrack& moon, LongitudeTrack& body, const AspectTarget& target,
                     double fromUt, double untilUt, const SearchCaps& caps = {});

// A tracked aspect's instant from the precise Moon.
Crossing PolishAspect(const AspectHit& hit, LongitudeTrack& body, const SearchCaps& caps = {});

}  // namespace mirzel::events
