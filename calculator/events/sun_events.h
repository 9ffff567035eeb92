// The Sun's day over the span's civil days.
// In: the span (its place and zone). Out, appended in time order for every
// civil day that the span touches: sunrise and sunset (the upper limb at the
// horizon, 34' of refraction, the semidiameter from the distance,
// topocentric: SunUpperLimb, altitude_search.h), civil dawn and dusk (the
// centre 6 degrees below the horizon: SunCentreCivilTwilight), and at the
// day's 0:00 polar_day or polar_night when the Sun neither rises nor sets
// that day (up, or down, at the day's start).
// Accuracy: against PyEphem 1900-2100, up to 70 degrees of latitude: rises,
// sets and twilight 0.03 s median, 0.15 s worst.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

EventsOutcome AddSunEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                           const SearchCaps& caps = {});

}  // namespace mirzel::events
