/*
 * Gathers the table's days during the search and turns them into the events file at the end, with
 * one EventsOutput carried through opening, noting and finishing. Its stream is also the switch:
 * while it is null, noting and finishing do nothing. Finishing takes the span from the noted days,
 * collects the events in it and builds the whole text before writing any of it.
 */
#include "driver/events_output.h"

#include <cerrno>

#include "almanac/events_file.h"
#include "calendar/julian_day.h"
#include "process_io.h"
#include "textfields/parameter_lines.h"
#include "units/units.h"

namespace mirzel {

namespace {

events::EventSpan SpanOfPlace(const Moment& birth) {
    events::EventSpan span;
    span.latitude = birth.place.latitude * RadiansPerArcSecond;
    span.longitude = birth.place.longitude * RadiansPerArcSecond;
    // Both parts are added with their own signs: zone -5 with zoneMinutes -30 gives -330.
    span.zoneMinutes = 60 * birth.zone + birth.zoneMinutes;
    return span;
}

}  // namespace

ResultFileStatus OpenEventsFile(const RunParameters& parameters, EventsOutput& output) {
    if (parameters.eventsFileName.empty()) {
        return {};
    }
    const OpenedFile opened = OpenFileForWriting(parameters.eventsFileName);
    if (opened.stream == nullptr) {
        return {ResultFileFault::Create, opened.errorNumber};
    }
    output.stream = opened.stream;
    // A month has 30 lunar days at most, so 3 months reserve 90 entries.
    output.days.reserve(std::size_t{parameters.monthCount} * 30);
    return {};
}

void NoteTableDay(EventsOutput& output, const Moment& start, std::uint16_t lunarDay) {
    if (output.stream != nullptr) {
        output.days.push_back({JulianDayUt(start), lunarDay});
    }
}

EventsEnd FinishEventsFile(const RunParameters& parameters, EventsOutput& output) {
    EventsEnd end;
    if (output.stream == nullptr) {
        return end;
    }
    almanac::EventsFileHeader header;
    events::EventSpan span = SpanOfPlace(parameters.subject.birth);
    span.skyRuleTable = parameters.rule == DayRule::Sky;
    header.zoneMinutes = span.zoneMinutes;
    header.rule = parameters.rule == DayRule::Sky ? SkyRuleName : AscendantRuleName;
    header.voidRule = parameters.voidRule;
    std::vector<events::SkyEvent> list;
    if (!output.days.empty()) {
        end.outcome = almanac::TableSpan(output.days, span);
        // The collection works on the span just found, so it runs only if that step converged.
        if (end.outcome.converged) {
            end.outcome = almanac::CollectEvents(span, parameters.voidRule, output.days, list,
                                                parameters.rule == DayRule::Sky);
        }
        header.hasSpan = true;
        header.fromUt = span.fromUt;
        header.untilUt = span.untilUt;
    }
    if (!end.outcome.converged) {
        DropEventsFile(output);
        return end;
    }
    const std::string text = almanac::EventsFileText(header, list);
    // Cleared so that an older error is not reported; a failure that sets no errno counts as EIO.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), output.stream) == text.size();
    const int writeError = errno != 0 ? errno : EIO;
    // Closing flushes what is still buffered, so a full disk may show only here. The write's error
    // is saved beforehand and takes precedence.
    const int closeError = std::fclose(output.stream) == 0 ? 0 : (errno != 0 ? errno : EIO);
    output.stream = nullptr;
    if (!written) {
        end.file = {ResultFileFault::Write, writeError};
    } else if (closeError != 0) {
        end.file = {ResultFileFault::Write, closeError};
    }
    return end;
}

void DropEventsFile(EventsOutput& output) {
    if (output.stream != nullptr) {
        std::fclose(output.stream);
        // Null keeps a second call from closing the stream twice.
        output.stream = nullptr;
    }
}

}  // namespace mirzel
