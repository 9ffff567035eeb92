// The events file's text (docs/events-file.md): the format line, the header,
// then one line an event in the order of their instants. ASCII, CR LF after
// every line, one tab between fields. Pure: the driver writes the bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/sky_event.h"

namespace mirzel::almanac {

inline constexpr std::string_view EventsFormatName = "mirzel-events";
inline constexpr int EventsFormatVersion = 1;

std::string_view VoidRuleWord(events::VoidRule rule);

// The instant in whole seconds from 0h UT of 31 December 1899, rounded to
// the nearest as the file writes it (events/event_time_text.h): the key of
// the file's order.
std::int64_t UtcSeconds(double julianDayUt);

// The zone's header value: "+03:00", "-05:30", "+00:00".
std::string ZoneOffsetText(int zoneMinutes);

struct EventsFileHeader {
    int zoneMinutes = 0;                  // east positive
    std::string_view rule = "ASCENDANT";  // the table's rule, its line 11 word
    events::VoidRule voidRule = events::VoidRule::Traditional;
    // The span, when the table has one (no span: no lunar day was found).
    bool hasSpan = false;
    double fromUt = 0.0;
    double untilUt = 0.0;
};

// In the file's order: by the instant rounded to the second, ties by kind;
// events equal in both keep the order they came in.
void SortEvents(std::vector<events::SkyEvent>& list);

// One event's line, its CR LF included.
std::string EventLine(const events::SkyEvent& event, int zoneMinutes);

// The whole file; list in the file's order.
std::string EventsFileText(const EventsFileHeader& header,
                           const std::vector<events::SkyEvent>& list);

}  // namespace mirzel::almanac
