// Where a table's times go backwards. Inside the polar circles the default
// rule can miss a new moon that falls in a long lunar day before day 20 and
// start the next month from it afterwards: the rows from there on repeat
// dates that the table already holds. The calculator's table stays as it
// is; the front end says so and keeps each export well formed.
#pragma once

#include <cstddef>
#include <vector>

#include <QString>

#include "model/table/result_table.h"

namespace vestrel {

struct TimeOrder {
    // The rows whose start is earlier than the row's before them.
    std::vector<std::size_t> stepsBack;
    // For the result window: one line, and the reason for its tool tip;
    // both empty when the times only go forward.
    QString note;
    QString reason;
};

TimeOrder TimeOrderOf(const ResultTable& table);

// The start of the first row after `row` that begins later than it, or
// nothing when no later one follows: where a lunar day of a table that
// steps back ends.
std::optional<qint64> NextLaterStart(const ResultTable& table, std::size_t row);

}  // namespace vestrel
