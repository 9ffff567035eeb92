// Perigee and apogee: the instants of the Moon's least and greatest
// geometric geocentric distance (centre to centre, ELP 2000-82B's true
// position of date, not the light-time position, which carries the Earth's
// motion and moves an extreme by minutes), with the distance in km.
// In: the span. Out, appended in time order: perigee and apogee within
// [span.fromUt, span.untilUt], details distance_km (whole km).
// Method: the cheaper series' distance sampled ApsisSampleDays apart, from a
// sample before the span to two after it; the extremes lie 12 to 16 days
// apart, so each has one sample below (above) both its neighbours, and the
// parabola through the three guesses it (1900-2100: 0.10 day off on
// average, 0.28 worst); Newton's steps on the distance's
// differences (the least-value search of eclipse_search.h) then meet it,
// in TT, on the finer distance series that only the apsides use
// (sky::FineMoonDistanceKm: terms down to 0.01 km, where the rest of the
// calculator stops at 0.3 km); where those steps do not settle (thousands
// of years from 2000 the series' rounding moves them by more than the
// search's jitter allowance) the same steps on wider differences finish it;
// the instant in UT through Delta-T.
// Accuracy, 1900-2100 (month_events_test): against python3-ephem's
// distance, 2.6 s median and 10.5 s worst in time, 0.05 and 0.24 km in
// distance; against the Swiss Ephemeris' true geometric distance (Moshier
// mode), a Moon of its own whose distance parts from ours by 0.8 km median
// and 3.3 km worst, 23 s and 109 s.
#pragma once

#include <vector>

#include "events/search_caps.h"
#include "events/sky_event.h"

namespace mirzel::events {

inline constexpr double ApsisSampleDays = 3.0;
// The wide differences' step, days, where the narrow ones cannot settle.
inline constexpr double ApsisWideProbeDays = 0.01;

struct Apsis {
    SearchOutcome outcome = SearchOutcome::Found;  // or StepCapReached, julianDayUt where it got
    double julianDayUt = 0.0;
    double distanceKm = 0.0;
    bool perigee = false;
};

// The perigee (or the apogee) nearest a guess, Julian day TT, within half a
// day of it.
Apsis ApsisNear(double guessTt, bool perigee, const SearchCaps& caps = {});

EventsOutcome AddApsisEvents(const EventSpan& span, std::vector<SkyEvent>& out,
                             const SearchCaps& caps = {});

}  // namespace mirzel::events
