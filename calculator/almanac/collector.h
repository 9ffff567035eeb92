// The almanac of a table: every event over the table's span, gathered from
// the producers of events/ and put in the events file's order. The lunar
// days come from the table as the driver found them, under either rule; the
// other events are facts of the sky, the same whichever rule made the table.
#pragma once

#include <cstdint>
#include <vector>

#include "events/sky_event.h"

namespace mirzel::almanac {

// A table line as the almanac needs it.
struct TableDay {
    double julianDayUt = 0.0;  // the start, to the second as the table writes it
    std::uint16_t day = 0;     // the lunar day, 1..30
};

// The span of a table: from the first month's new moon (the table's day 1,
// or the true new moon nearest it when that is earlier, as under the
// Ascendant rule's own Moon it can be by minutes, and under the sky rule's
// by seconds) to the end of the last month, the true new moon after the one
// that began it; the new moons of the events' Moon (events_moon.h), which
// the phases list. Not converged when a new-moon search reached its cap.
// days: in table order, at least one.
events::EventsOutcome TableSpan(const std::vector<TableDay>& days, events::EventSpan& span);

// A lunar_day event for every table line: day=, illuminated= (geocentric,
// from the phase angle) and age_days= from the last true new moon at or
// before its start (half a second of slack: the table's rounding; a day 1
// at the sky rule's own new moon counts from the listed new moon up to
// events::NewMoonsApartDays after it), taken from the new_moon events
// already in the list and searched for the days before the first of them.
events::EventsOutcome AddLunarDayEvents(const std::vector<TableDay>& days,
                                        std::vector<events::SkyEvent>& list);

// Under the sky rule a lunar day other than the first starts at a moonrise,
// which the table's walk and the events' search each find to 0.01 s: where
// the two lie within MoonriseAgreementDays, the moonrise takes the table's
// written second, so that the same instant never shows two seconds.
inline constexpr double MoonriseAgreementDays = 0.6 / 86400.0;
void TakeTableMoonrises(const std::vector<TableDay>& days, std::vector<events::SkyEvent>& list);

// Every producer over the span (phases, the lunar days, the Moon's rises
// and sets, the Sun's day, perigee and apogee, eclipses, the Moon's
// ingresses and its periods without course under voidRule), then the list
// in the file's order: instants in [span.fromUt, span.untilUt), the kinds
// of a civil day over every civil day the span touches, and the period
// without course going on at the start. Stops at the first producer that
// did not converge, with its outcome. daysAreMoonrises: the sky rule made
// the table (TakeTableMoonrises).
events::EventsOutcome CollectEvents(const events::EventSpan& span, events::VoidRule voidRule,
                                    const std::vector<TableDay>& days,
                                    std::vector<events::SkyEvent>& list,
                                    bool daysAreMoonrises = false);

}  // namespace mirzel::almanac
