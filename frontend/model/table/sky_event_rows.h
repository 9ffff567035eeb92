// The calculator's events file (docs/events-file.md) as data: its header and
// one row per event, each with its local clock and its universal time. Kinds
// and detail keys are the words of the calculator's events/sky_event.h;
// kinds, keys and header lines that this reader does not know are skipped,
// as the format asks. A text that departs from the layout is refused whole.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "events/sky_event.h"
#include "model/table/result_table.h"

namespace vestrel {

using SkyEventKind = mirzel::events::SkyEventKind;

struct SkyEventRow {
    SkyEventKind kind = SkyEventKind::LunarDay;
    CivilDate date;  // local, in the table's calendar and zone
    int hour = 0;
    int minute = 0;
    int second = 0;
    qint64 universalSeconds = 0;  // as TableRow's: from day number 0, universal time
    std::vector<std::pair<QByteArray, QByteArray>> details;  // in the file's order

    // The value of a detail, or nothing without it.
    std::optional<QByteArray> Detail(const QByteArray& key) const;

    friend bool operator==(const SkyEventRow&, const SkyEventRow&) = default;
};

struct SkyEvents {
    int version = 0;
    int zoneMinutes = 0;  // east positive
    bool skyRule = false;
    mirzel::events::VoidRule voidRule = mirzel::events::VoidRule::Traditional;
    std::optional<qint64> fromSeconds;  // the span, universal seconds as the rows'
    std::optional<qint64> untilSeconds;
    std::vector<SkyEventRow> rows;  // in the file's order

    friend bool operator==(const SkyEvents&, const SkyEvents&) = default;
};

// The kind of a word of the file, or nothing for a word this reader lacks.
std::optional<SkyEventKind> KindOfWord(const QByteArray& word);

// The events of a file, or nothing with the first departure in `problem`
// (line number and what was expected). Each row's local clock and its UTC
// must name the same instant under the file's zone.
std::optional<SkyEvents> ReadSkyEvents(const QByteArray& bytes, QString* problem = nullptr);

// The universal seconds of an ISO 8601 instant in UTC as the file writes it
// ("1975-02-11T05:16:51Z", "-0043-03-13T12:00:00Z"), proleptic Gregorian.
std::optional<qint64> IsoUniversalSeconds(const QByteArray& text);

}  // namespace vestrel
