// The result table for other programs: an iCalendar file for calendar
// programs, CSV for spreadsheets, plain UTF-8 text for any editor.
#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "model/table/result_table.h"
#include "model/table/sky_event_rows.h"

namespace vestrel {

// iCalendar (RFC 5545), UTF-8 with CR LF and lines folded at 75 octets: one
// event per lunar day from its start to the next one's (the last one lasts a
// day), in universal time; where the table's times step back, to the next
// later start (time_order.h). The UID of an event depends only on the heading
// and the day's date and number, so a later export of the same birth and
// place updates the events a calendar already holds. `stamp` is DTSTAMP.
// Nothing when a start lies outside the years 1 to 9999 that iCalendar can
// write; `problem` then says which.
std::optional<QByteArray> ExportIcs(const ResultTable& table, const QDateTime& stamp,
                                    QString* problem = nullptr);

// What a calendar file takes: the lunar days (alone, as ever, by default)
// and any of the kinds of the run's events.
struct IcsChoice {
    bool lunarDays = true;
    bool phases = false;       // new moon, quarters, full moon
    bool eclipses = false;     // with the local circumstances in the description
    bool apsides = false;      // perigee and apogee
    bool ingresses = false;    // the Moon enters a sign
    bool voidPeriods = false;  // the Moon without course, from its start to the ingress

    friend bool operator==(const IcsChoice&, const IcsChoice&) = default;
};

// The calendar file of the chosen kinds. Each kind has a UID scheme of its
// own: the heading's facts, the kind's word and the event's UTC date (and
// its sign, for an ingress), so that a later export of the same birth
// updates the events a calendar holds even where a newer calculator moves
// an instant by a second. Instants are events without a duration; a void
// period lasts until its ingress; an eclipse from its first contact to its
// last. Without events, or with the lunar days alone, the file of ExportIcs.
std::optional<QByteArray> ExportIcs(const ResultTable& table, const SkyEvents* events,
                                    const IcsChoice& choice, const QDateTime& stamp,
                                    QString* problem = nullptr);

// CSV (RFC 4180) in UTF-8 with a byte order mark and CR LF: a header row,
// then one row per lunar day.
QByteArray ExportCsv(const ResultTable& table);

// The events as CSV, in the same form: one row per event with its name in
// the interface's language, its word of the file, the local date and time,
// UTC in ISO 8601, the details in words and as the file gives them.
QByteArray ExportEventsCsv(const SkyEvents& events);

// The result text as the result window shows it: UTF-8, LF line ends, the
// degree sign as "°".
QByteArray ExportUtf8Text(const QByteArray& resultText);

// ISO 8601 universal time of a row, "1975-02-11T05:18:00Z"; years before 1
// are astronomical ("-0043" is 44 BC), as ISO 8601 writes them.
QString IsoUniversalTime(qint64 universalSeconds);

// The Moon's place in words: "21°51′ Водолей"; and the sign for a summary,
// "в Водолее".
QString MoonPlaceText(int moonArcMinutes);
QString MoonSignLocative(int moonArcMinutes);
QString SignName(int sign);  // sign 0..11, "Овен" to "Рыбы"

// Folds one content line at 75 octets without splitting a UTF-8 sequence.
QByteArray FoldIcsLine(const QByteArray& line);
// Escapes an iCalendar TEXT value: backslash, semicolon, comma, line end.
QString EscapeIcsText(const QString& text);
// Quotes a CSV field when it holds a comma, quote or line end.
QString CsvField(const QString& text);

}  // namespace vestrel
