// Instants as the events file writes them in a detail's value, rounded to
// the second (docs/events-file.md):
//  - UtcText: ISO 8601 in UTC, proleptic Gregorian, astronomical years
//    ("-0044-03-13T..." before year 1, five digits beyond 9999), "Z" at the
//    end: 1975-02-11T05:16:51Z.
//  - LocalText: the zone's civil time in the table's calendar (Julian
//    before 15.10.1582, calendar/calendar.h), dd.mm.yyyyThh:mm:ss.
// In: a Julian day UT; the zone in minutes east.
#pragma once

#include <string>

namespace mirzel::events {

std::string UtcText(double julianDayUt);
std::string LocalText(double julianDayUt, int zoneMinutes);

}  // namespace mirzel::events
