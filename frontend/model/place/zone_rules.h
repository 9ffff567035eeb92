// The rules of one time zone: the offset from universal time in force at
// an instant. Two sources behind one interface: Qt's QTimeZone, which on
// Linux reads the system's tzdata, and a zone file of the database read by
// tz_file.h, which the Windows programs carry for the city index's zones
// (Qt there knows only the registry's zones, without their history). Which
// one the programs use is SystemZoneRules's choice (model/system/os_services.h).
#pragma once

#include <memory>

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace vestrel {

struct ZoneOffset {
    int seconds = 0;         // east of Greenwich, as the database gives it
    bool daylight = false;   // summer time
    bool localMean = false;  // local mean time: not whole minutes
};

class ZoneRules {
public:
    virtual ~ZoneRules() = default;
    virtual ZoneOffset OffsetAt(qint64 utcSeconds) const = 0;
};

// Nothing for an id that Qt does not know.
std::unique_ptr<ZoneRules> QtZoneRules(const QByteArray& zoneId);

// Nothing for bytes that are not a zone file.
std::unique_ptr<ZoneRules> ZoneFileRules(QByteArrayView tzif);

}  // namespace vestrel
