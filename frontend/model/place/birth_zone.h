// The zone of a birth from the time-zone database: the offset from
// universal time that the place's rules give for the local birth moment
// (summer time, decree time and local mean time before standard time
// included), in the calculator's TIME_ZONE form, with a note that says
// where it came from. The rules come from SystemZoneRules (model/system/os_services.h).
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "model/place/zone_rules.h"

namespace vestrel {

// A local birth moment in the calculator's calendar: Julian dates before
// 15 October 1582, BC years as it counts them (-44 is 44 BC, 0 and -1 are
// both 1 BC).
struct LocalBirth {
    qint64 dayNumber = 0;  // the calculator's day number of the local date
    int seconds = 0;       // since local midnight
    QString dateText;      // "13.03.-44", "29.02.1500": as the table writes it, for messages
    QString clockText;     // "14:30"

    // The local clock read as if it were universal time, seconds since 1970.
    qint64 LocalSeconds() const;
};

// The date and time fields read by the calculator's own parsers (its DATE
// and TIME lines: any bytes between the numbers, a two-digit year is 19xx,
// a leading minus for BC). Nothing, with the reason in `problem`, for an
// empty field, a date or time that the calculator refuses, or a date
// outside the years its tables reach.
std::optional<LocalBirth> ReadLocalBirth(const QString& date, const QString& time,
                                         QString* problem = nullptr);

struct BirthZone {
    enum class Kind {
        Single,    // one offset
        Repeated,  // clocks went back: the time was passed twice, first then second
        Skipped,   // clocks went forward: the time never was, before then after
        Unknown,   // no such zone in the database
    };
    Kind kind = Kind::Unknown;
    ZoneOffset first;
    ZoneOffset second;
};

BirthZone FindBirthZone(const QByteArray& zoneId, const LocalBirth& birth);
BirthZone FindBirthZone(const ZoneRules& zone, const LocalBirth& birth);

// The TIME_ZONE field: whole hours "4", "-5" within -12..12; otherwise
// hours and minutes "5:30", "-3:30", "13:00". Seconds are rounded to the
// nearest minute.
QString ZoneFieldText(int offsetSeconds);

// "UTC+4, летнее время (Europe/Moscow)", "UTC+5:30 (Asia/Kolkata)",
// "UTC+2:30:17, местное среднее время, округлено до 2:30 (Europe/Moscow)".
QString ZoneNote(const QByteArray& zoneId, const ZoneOffset& offset);

// The offset as "UTC+4", "UTC-3:30", "UTC+2:30:17".
QString UtcText(int offsetSeconds);

}  // namespace vestrel
