// The calculator's result file as data: its heading pieces and one row per
// lunar day, each with its universal time. The file's byte layout is the
// contract; a text that departs from it is refused as a whole. The reader
// takes the file's own bytes or the result window's dotted text alike.
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "calendar/calendar.h"

namespace vestrel {

// A date as the file writes it, the calculator's own: year 0 stands for
// 1 BC, dates up to 4 October 1582 are Julian, later ones Gregorian; weekday
// 1 = Sunday ... 7 = Saturday, as the file's "Su".."Sa".
using mirzel::CivilDate;

struct TableRow {
    CivilDate date;  // local, in the birth's zone
    int hour = 0;
    int minute = 0;
    int second = 0;
    int lunarDay = 1;
    std::optional<int> moonArcMinutes;  // 0..21599 from 0° Aries; none for a blank column
    std::optional<CivilDate> progression;
    qint64 universalSeconds = 0;  // since the start of day number 0 in universal time

    friend bool operator==(const TableRow&, const TableRow&) = default;
};

struct ResultTable {
    QByteArray name;  // code page 1251, as in the file
    QByteArray city;
    QByteArray latitudeText;   // "  55\370" "45'" and so on, leading blanks kept
    QByteArray longitudeText;  // without leading blanks
    bool progressions = false;
    // Only the first heading form (progressions on) shows the birth.
    QByteArray birthDateText;  // " 5.03.1975 We", or empty
    QByteArray birthTimeText;  // "14:30", "14:30:15", or empty
    std::optional<CivilDate> birthDate;
    int zoneMinutes = 0;  // east positive; "3" is 180, "-3:30" is -210
    // The table of the sky rule: the second heading line ends in ", Rule = SKY".
    bool skyRule = false;
    std::vector<TableRow> rows;

    friend bool operator==(const ResultTable&, const ResultTable&) = default;
};

// The rows of a result text, or nothing with the first departure from the
// layout in `problem` (line number and what was expected).
std::optional<ResultTable> ReadResultTable(const QByteArray& bytes, QString* problem = nullptr);

// The result file that gives `table`: blanks, CR LF, byte 248 for degrees.
// Rows are written from their fields; universalSeconds is not looked at.
QByteArray WriteResultTable(const ResultTable& table);

// The calendar of the file is the calculator's (calendar/calendar.h): the
// day number of a date (the Julian Day Number of its midnight), nothing for
// a date that calendar lacks (29 February 1700, a month 13, a year beyond
// 16 bits); the date of a day number as the file writes it.
std::optional<qint64> CivilDayNumber(int day, int month, int year);
CivilDate DateOfDay(qint64 dayNumber);

// The zone as the heading writes it, "3", "-3:30", "13:00": the
// calculator's own formatter.
QByteArray ZoneText(int zoneMinutes);

// The universal time of a row's local moment under the table's zone.
qint64 UniversalSeconds(const CivilDate& date, int hour, int minute, int second, int zoneMinutes);

// The two-letter sign texts of the file, "Ar" to "Pi".
QByteArray SignAbbreviation(int sign);  // sign 0..11

}  // namespace vestrel
