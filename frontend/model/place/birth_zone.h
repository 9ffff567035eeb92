// The zone of a birth from the time-zone database: the offset from
// universal time that the place's rules give for the local birth moment
// (summer time, decree time and local mean time before standard time
// included), in the calculator's TIME_ZONE form, with a note that says
// where it came from. The rules come from SystemZoneRules (model/system/os_services.h).
#pragma once

#include <optional>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include "model/place/zone_rules.h"

namespace vestrel {

struct LocalBirth {
    QDate date;
    QTime time;
};

// The date and time fields read the way the calculator reads them: day,
// month and year, hours and minutes (seconds optional), any other bytes
// between the numbers; a two-digit year is 19xx. Nothing when either
// does not give a real date and time.
std::optional<LocalBirth> ReadLocalBirth(const QString& date, const QString& time);

struct DateNumbers {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The date field's day, month and year read the same way, not checked
// against either calendar (the table's dates are Julian before 15 October
// 1582). Nothing for a year before our era: its minus sign is not read here.
std::optional<DateNumbers> ReadDateNumbers(const QString& date);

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
// hours and minutes "5:30", "-3:30", "13:00", as the calculator writes its
// heading. Seconds are rounded to the nearest minute; every offset of the
// database (within -16:00..+16:00) is one the calculator takes.
QString ZoneFieldText(int offsetSeconds);

// "UTC+4, летнее время (Europe/Moscow)", "UTC+5:30 (Asia/Kolkata)",
// "UTC+2:30:17, местное среднее время, округлено до 2:30 (Europe/Moscow)".
QString ZoneNote(const QByteArray& zoneId, const ZoneOffset& offset);

// The offset as "UTC+4", "UTC-3:30", "UTC+2:30:17".
QString UtcText(int offsetSeconds);

}  // namespace vestrel
