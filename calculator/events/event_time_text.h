// Instants and fractions as the events file writes them in a detail's
// value (docs/events-file.md). Instants rounded to the second:
//  - UtcText: ISO 8601 in UTC, proleptic Gregorian, astronomical years
//    ("-0044-03-13T..." before year 1, five digits beyond 9999), "Z" at the
//    end: 1975-02-11T05:16:51Z.
//  - LocalText: the zone's civil time in the table's calendar (Julian
//    before 15.10.1582, calendar/calendar.h), dd.mm.yyyyThh:mm:ss.
// In: a Julian day UT; the zone in minutes east.
// ThreeDecimals: a fraction or a day count to three decimals with a point,
// whatever the locale, and no "-0.000" (a value that rounds to nothing has
// no sign).
#pragma once

#include <string>

namespace mirzel::events {

std::string UtcText(double julianDayUt);
std::string LocalText(double julianDayUt, int zoneMinutes);
std::string ThreeDecimals(double value);

}  // namespace mirzel::events
