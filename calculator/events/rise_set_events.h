// The Moon's rises and sets over the span's civil days, and the civil days
// without one.
// In: the span (its place and zone). Out, appended in time order: moonrise
// and moonset for every crossing of the upper limb (MoonUpperLimb,
// altitude_search.h) within the civil days that the span touches, and at the
// 0:00 of each such day without a rise (no_moonrise) or without a set
// (no_moonset) that event, before the day's crossings.
// Accuracy: as the altitude search's (altitude_search.h); against PyEphem,
// see the README's "The Moon's month".
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

EventsOutcome AddMoonRiseSetEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                   const SearchCaps& caps = {});

}  // namespace mirzel::events
