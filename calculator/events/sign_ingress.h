// The Moon's sign ingresses: the instants at which its apparent geocentric
// ecliptic longitude of date (the events' Moon, events_moon.h: nutation,
// aberration and light time included; tropical signs of date) crosses a
// multiple of 30 degrees.
// In: a Julian day UT and the Moon's track. Out: the next ingress after it,
// Julian day UT, and the sign entered (0 Aries .. 11 Pisces).
// Method: FindCrossing (longitude_crossing.h) on the tracked longitude (the
// nutation of the start held) less the next cusp, bracketed by the Moon's
// least speed (11.7 degrees a day: a cusp lies at most MoonSignDays ahead),
// then polished on the precise one.
// Accuracy (SignEventsTest, instants in TT against python3-ephem's Moon):
// 0.13 s median, 0.63 s worst over 1900-2100 (1,269, a month every second
// year); 0.11 s and 0.74 s over 2020-2029. The seconds are the two lunar
// theories' (up to 0.45" apart, the Moon moving 0.55" a second); the search
// itself settles to 1 ms.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "events/longitude_crossing.h"
#include "events/longitude_track.h"
#include "events/search_caps.h"
#include "textfields/result_layout.h"

namespace mirzel::events {

// The signs as the table abbreviates them, 0 Aries .. 11 Pisces.
inline constexpr const std::array<std::string_view, 12>& SignWords = SignAbbreviations;

inline constexpr double SignRadians = sky::TwoPi / 12.0;
// The Moon's least apparent speed is 11.76 degrees a day (at apogee): a
// sign's 30 degrees take it at most 2.56 days.
inline constexpr double MoonLeastRate = 11.5 * sky::RadiansPerDegree;  // radians a day
inline constexpr double MoonSignDays = SignRadians / MoonLeastRate;

struct Ingress {
    Crossing crossing;
    std::uint8_t sign = 0;  // the sign entered
};

// The first ingress after a Julian day UT.
Ingress NextIngress(LongitudeTrack& moon, double afterUt, const SearchCaps& caps = {});

}  // namespace mirzel::events
