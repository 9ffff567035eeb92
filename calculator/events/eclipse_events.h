// The eclipses of a table's span as events (sky_event.h, docs/events-file.md):
// lunar_eclipse at greatest eclipse and lunar_eclipse_contact at each
// contact, with whether the Moon is up at the place (its upper limb,
// topocentric, 34' of refraction: moonrise.h's VisibleLimbHeight);
// solar_eclipse at greatest eclipse on the Earth, and, when the eclipse is
// seen at the place, solar_eclipse_local at its maximum and
// solar_eclipse_contact at C1 and C4, with whether the Sun is up.
// In: the span (Julian days UT) and the place. Out: the events whose own
// instants lie in the span, appended in the order of time within each
// eclipse; lunar_eclipse_contact and solar_eclipse_contact follow their
// eclipse's main event.
// Method: the eclipses are looked for only at the new and full moons, each
// first at its mean phase (mean_phase.h): one where the Moon's latitude
// from the cheap series is beyond the searches' own limits by what the
// guess's error allows is passed over without a precise place (seven
// syzygies in ten); else the true new moon (RefineElongation on the sky
// rule's Moon) for the solar search, the mean full moon for the lunar one
// (lunar_eclipse.h, solar_eclipse.h). The precise places go to the eclipses
// and their contacts.
// Accuracy: that of lunar_eclipse.h and solar_eclipse.h.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

EventsOutcome AddEclipseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                               const SearchCaps& caps = {});

}  // namespace mirzel::events
