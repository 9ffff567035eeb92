// The Moon's rises and sets over the span's civil days, and the civil days
// without one.
// In: the span (its place and zone). Out, appended in time order: moonrise
// and moonset for every crossing of the upper limb (MoonUpperLimb,
// altitude_search.h) within the civil days that the span touches, and at the
// 0:00 of each such day without a rise (no_moonrise) or without a set
// (no_moonset) that event, before the day's crossings.
// Accuracy: moonsets against PyEphem 1900-2100: 0.13 s median, 1.3 s worst
// within 60 degrees of the equator, 0.5 s and 1.8 s at 60 to 70 degrees.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

EventsOutcome AddMoonRiseSetEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                   const SearchCaps& caps = {});

}  // namespace mirzel::events
