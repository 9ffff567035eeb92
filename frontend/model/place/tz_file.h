// Zone files in the binary form that the time-zone database's compiler
// writes (TZif, RFC 8536, versions 1 to 4): the instants at which a zone's
// clocks changed, the local time type each change started, and, for the
// instants after the last change, the footer's rule in the form of a POSIX
// TZ string ("CET-1CEST,M3.5.0,M10.5.0/3"). Pure functions over bytes; the
// Windows programs read the database's files through them, where Qt only
// knows the registry's zones.
#pragma once

#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QtGlobal>

namespace vestrel {

struct LocalTimeType {
    int offset = 0;         // seconds east of Greenwich
    bool daylight = false;  // summer time
};

// One yearly change of the footer's rule: a day of the year and the local
// time of day (of the time in force before it) at which it happens.
struct YearlyChange {
    enum class Day {
        MonthWeekDay,  // "Mm.w.d": weekday d of week w (5: the last) of month m
        NoLeapDay,     // "Jn": day n of 1..365, 29 February not counted
        YearDay,       // "n": day n of 0..365, 29 February counted
    };
    Day form = Day::MonthWeekDay;
    int month = 0;
    int week = 0;
    int weekday = 0;              // 0 Sunday
    int day = 0;                  // Jn and n
    int timeOfDay = 2 * 60 * 60;  // seconds, may be negative or beyond a day
};

struct PosixZoneRule {
    LocalTimeType standard;
    bool hasDaylight = false;  // summer time from start to end of each year
    LocalTimeType summer;
    YearlyChange start;
    YearlyChange end;
};

struct ZoneFile {
    std::vector<qint64> changes;       // instants, seconds since 1970 UTC, ascending
    std::vector<int> changeTypes;      // the index into types that each change starts
    std::vector<LocalTimeType> types;  // daylight: the file's summer-time mark
    // Whether each change starts summer time as the Linux programs see it:
    // Qt's reading of the same file counts a type marked as summer time as
    // standard time when its offset is the standard offset then in force
    // (Argentina 1999-2000, Paris 1944-1945), which it infers from the
    // neighbouring changes; the same inference here.
    std::vector<bool> summer;
    std::optional<PosixZoneRule> footer;
};

// The file's version 2+ (64-bit) data where it has them, else its version 1
// data. Nothing for bytes that are not a whole, consistent zone file.
std::optional<ZoneFile> ReadZoneFile(QByteArrayView bytes);

// A TZ string of the footer's form; nothing when it does not parse.
std::optional<PosixZoneRule> ReadPosixZoneRule(QByteArrayView text);

LocalTimeType TypeAt(const PosixZoneRule& rule, qint64 utcSeconds);
// The offset in force and whether it is summer time (ZoneFile::summer);
// before the first change, the first type as standard time.
LocalTimeType TypeAt(const ZoneFile& zone, qint64 utcSeconds);

}  // namespace vestrel
