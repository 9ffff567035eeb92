// A run's result as one value, from the run to the result window: the text
// as the window shows it and a save writes it, and the table read from that
// text with the facts of its heading, the birth filled in from the run where
// the heading shows none. The display, every export and the month view are
// made from this value alone.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "model/project/project.h"
#include "model/table/result_table.h"
#include "model/table/sky_event_rows.h"

namespace vestrel {

struct RunResult {
    // The result file reworked for display (DotTableSpaces): its bytes are
    // what "Записать" writes and what the size field counts.
    QByteArray text;
    // The table with its heading facts (name, place, zone, birth), or nothing
    // when the text is no table; then `problem` says where it departs.
    std::optional<ResultTable> table;
    QString problem;
    // The events file of the run, or nothing when the run left none or it
    // departs from its layout (eventsProblem then says where). The table
    // stands without it: the events add to the month view and the exports.
    std::optional<SkyEvents> events;
    QString eventsProblem;
};

// The value of a run of `project` that gave `text`. Only the first heading
// form shows the birth; for the other the birth date is the project's date
// field as the calculator got it, so that the month view still marks it.
// events: the bytes of the run's events file, nothing when it wrote none.
RunResult MakeRunResult(QByteArray text, const Project& project,
                        const std::optional<QByteArray>& events = std::nullopt);

}  // namespace vestrel
