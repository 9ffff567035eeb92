// The Moon's phases over a span, and its phase and age at an instant.
//  - AddMoonPhaseEvents: new moon, first quarter, full moon and last quarter
//    (apparent geocentric elongation 0, 90, 180, 270 degrees;
//    elongation_search.h) within [span.fromUt, span.untilUt], in order:
//    the first new moon by SearchElongation, each later phase by
//    RefineElongation from its mean phase (mean_phase.h).
//  - IlluminatedFraction: the lit fraction of the disc seen from the Earth's
//    centre, (1 + cos i) / 2 of the phase angle i, from the apparent places
//    of the Moon and the Sun (Meeus, Astronomical Algorithms, 48.2-48.3:
//    cos psi = cos(beta) cos(lambda - lambda0), tan i = R sin psi / (Delta -
//    R cos psi)). In: Julian day UT; out: 0 to 1.
//  - MoonAge: days since the last true new moon at or before the instant.
// Phases, the age and the span take the events' Moon (events_moon.h).
// Accuracy: phases as elongation_search.h's (1900-2100: 0.83 s worst in TT);
// the fraction within 0.00002 of the same formula on PyEphem's places.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

EventsOutcome AddMoonPhaseEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                                 const SearchCaps& caps = {});

double IlluminatedFraction(double julianDayUt);

struct MoonAge {
    double days = 0.0;
    bool found = false;  // false: the new moon's search reached its cap
};

MoonAge MoonAgeAt(double julianDayUt);

}  // namespace mirzel::events
