/*
 * Builds the events file as one string. EventsFileText writes the header lines and then calls
 * EventLine for each event in the order given, so a caller has to run SortEvents on the list
 * first. Sorting and the written times both work to the whole second, which keeps the order of the
 * lines in step with the times they show.
 */
#include "almanac/events_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calendar/julian_day.h"
#include "events/event_time_text.h"
#include "textfields/parameter_lines.h"
#include "units/units.h"

namespace mirzel::almanac {

namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string HeaderLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '\t';
    line += value;
    line += LineEnd;
    return line;
}

// For values from 0 up: a negative one would get its zero before the minus sign.
std::string Padded2(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::int64_t UtcSeconds(double julianDayUt) {
    return std::llround((julianDayUt - EpochJulianDay) * SecondsPerDay);
}

std::string ZoneOffsetText(int zoneMinutes) {
    const int size = std::abs(zoneMinutes);
    return (zoneMinutes < 0 ? "-" : "+") + Padded2(size / 60) + ":" + Padded2(size % 60);
}

std::string_view VoidRuleWord(events::VoidRule rule) {
    return rule == events::VoidRule::Modern ? ModernVoidName : TraditionalVoidName;
}

void SortEvents(std::vector<events::SkyEvent>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const events::SkyEvent& a, const events::SkyEvent& b) {
                         // Compares rounded seconds, not raw instants: a lunar day 0.2 s after its
                         // new moon shows the same second and must still come first by kind.
                         const std::int64_t at = UtcSeconds(a.julianDayUt);
                         const std::int64_t bt = UtcSeconds(b.julianDayUt);
                         // Ties follow the order of the SkyEventKind enumerators, so reordering
                         // them changes the file.
                         return at != bt ? at < bt : a.kind < b.kind;
                     });
}

std::string EventLine(const events::SkyEvent& event, int zoneMinutes) {
    // "11.02.1975T08:16:51": the date and the time are two fields here.
    std::string local = events::LocalText(event.julianDayUt, zoneMinutes);
    // The date holds only digits, dots and perhaps a minus sign, so the first T is the joint
    // between date and time.
    local[local.find('T')] = '\t';
    std::string line(events::KindWord(event.kind));
    for (const std::string& field : {local, events::UtcText(event.julianDayUt)}) {
        line += '\t';
        line += field;
    }
    for (const events::EventDetail& detail : event.details) {
        // Keys and values go out unchanged; a tab or line end inside one would break the line's
        // fields.
        line += '\t';
        line += detail.key;
        line += '=';
        line += detail.value;
    }
    line += LineEnd;
    return line;
}

std::string EventsFileText(const EventsFileHeader& header,
                           const std::vector<events::SkyEvent>& list) {
    std::string text = "format\t" + std::string(EventsFormatName) + "\t" +
                       std::to_string(EventsFormatVersion) + std::string(LineEnd);
    text += HeaderLine("zone", ZoneOffsetText(header.zoneMinutes));
    text += HeaderLine("rule", header.rule);
    text += HeaderLine("void", VoidRuleWord(header.voidRule));
    // Without a span fromUt and untilUt are only their defaults, so neither line is written.
    if (header.hasSpan) {
        text += HeaderLine("from", events::UtcText(header.fromUt));
        text += HeaderLine("to", events::UtcText(header.untilUt));
    }
    for (const events::SkyEvent& event : list) {
        text += EventLine(event, header.zoneMinutes);
    }
    return text;
}

}  // namespace mirzel::almanac
