// The Moon's sign ingresses and its periods without course over a table's
// span, as events (sky_event.h, docs/events-file.md).
// In: the span (Julian days UT) and the rule's planets (VoidRule). Out:
// appended to `out`, in the order of their instants:
//  - moon_ingress for each ingress in [fromUt, untilUt) (sign_ingress.h),
//    detail sign=Ar..Pi;
//  - void_of_course for each sign the Moon passes through whose period
//    without course overlaps the span (the one going on at fromUt too, at
//    its own start): from the last major aspect the Moon makes to a planet
//    of the rule in that sign (moon_planet_angles.h) until it leaves the sign, or
//    from its entry when it makes none; details aspect=, planet= (none for
//    both when there is no aspect), end= (UTC) and end_local= (the zone's).
// The traditional rule's planets are the Sun and Mercury to Saturn, the
// modern rule's those and Uranus, Neptune and Pluto.
// The outcome says whether every search converged; at the first that did
// not, nothing after its instant is appended.
// Accuracy (SignEventsTest, 2020-2029, 1,603 periods under each rule): the
// same aspect and planet as the oracle for every period; starts 0.23 s
// median, 1.47 s worst (traditional), 0.33 s and 1.68 s (modern); ends (the
// ingresses) 0.11 s median, 0.74 s worst.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

// caps: for the tests that drive each search to its cap.
EventsOutcome AddSignEvents(const EventSpan& span, VoidRule rule, std::vector<SkyEvent>& out,
                            const SearchCaps& caps = {});

}  // namespace mirzel::events
