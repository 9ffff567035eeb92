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
// average, 0.28 worst); Newton's steps on the rate and curvature of the
// finer distance series that only the apsides use, differentiated term by
// term (sky::FineMoonDistanceRates: terms down to 0.01 km, where the rest
// of the calculator stops at 0.3 km), then meet it in TT, two or three
// sums an extreme, the last step left out once the steps' squaring error
// puts it under a tenth of the tolerance; where they do not settle, the
// least-value search of eclipse_search.h on the distance's differences and
// then the same steps on wider differences; the instant in UT through
// Delta-T.
// Against the extreme of a least-squares quartic through the fine distance
// about it (1,029 apsides): 0.001 s worst over 1600-2400, 0.003 s over
// 7500 BC-5000 AD (the differences' steps, which the series' rounding
// upsets, settled up to 0.05 s and 1.3 s away).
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
