// The events file of a run, when line 12 asks for one: created with the
// result file, so that a name that cannot be written stops the run before
// the search as the result file's does; the table's lines noted as they are
// found; the almanac collected and written once the table is whole. A run
// that stops early leaves the file empty: its span is not known.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "almanac/collector.h"
#include "calendar/moment.h"
#include "driver/parameters.h"
#include "driver/result_file.h"

namespace mirzel {

struct EventsOutput {
    std::FILE* stream = nullptr;  // null: not asked for
    std::vector<almanac::TableDay> days;
};

// Nothing when parameters ask for no events file.
ResultFileStatus OpenEventsFile(const RunParameters& parameters, EventsOutput& output);

void NoteTableDay(EventsOutput& output, const Moment& start, std::uint16_t lunarDay);

struct EventsEnd {
    ResultFileStatus file;
    events::EventsOutcome outcome;  // not converged: nothing written
};

// Collects the events of the noted days and writes the file, then closes it.
EventsEnd FinishEventsFile(const RunParameters& parameters, EventsOutput& output);

// Closes the file as it is (a run that stopped early).
void DropEventsFile(EventsOutput& output);

}  // namespace mirzel
