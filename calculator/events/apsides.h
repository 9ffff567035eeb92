// Perigee and apogee: the instants of the Moon's least and greatest
// geometric geocentric distance (centre to centre, ELP 2000-82B's true
// position of date, not the light-time position, which carries the Earth's
// motion and moves an extreme by minutes), with the distance in km.
// In: the span. Out, appended in time order: perigee and apogee within
// [span.fromUt, span.untilUt], details distance_km (whole km).
// Method: the distance's rate (a central difference over ApsisRateStep)
// sampled ApsisSampleDays apart on the cheaper series brackets each extreme
// (they lie 12 to 16 days apart); the rate's root is then closed in on the
// full series by the Illinois method to a second, in TT; the instant in UT
// through Delta-T.
// Accuracy: against the Swiss Ephemeris' true geometric distance (Moshier
// mode) 1900-2100: 84 s median, 338 s worst in time, 0.7 km and 3.8 km in
// distance: our distance series keeps terms of 0.3 km and more, and the
// extreme is flat.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

inline constexpr double ApsisRateStep = 0.01;  // days: moves a root by under 0.5 s
inline constexpr double ApsisSampleDays = 3.0;

struct Apsis {
    SearchOutcome outcome = SearchOutcome::Found;  // or StepCapReached
    double julianDayUt = 0.0;
    double distanceKm = 0.0;
    bool perigee = false;
};

// The extreme whose rate changes sign between two Julian days TT; NotBefore
// when the rate has one sign at both.
Apsis CloseInApsis(double fromTt, double untilTt, const SearchCaps& caps = {});

EventsOutcome AddApsisEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                             const SearchCaps& caps = {});

}  // namespace mirzel::events
