/*
 * Gives a zone's offset from UTC at an instant, either from Qt's time zone data or from the bytes
 * of a zone file. Each factory returns null when its zone cannot be had, so a rules object always
 * holds a zone. Both kinds build their answer through MakeOffset and so report it alike.
 */
#include "model/zone_rules.h"

#include <QDateTime>
#include <QTimeZone>

#include "model/tz_file.h"

namespace vestrel {

namespace {

// The last field marks an offset that is not a whole number of minutes: 10800 gives false, 9017
// (2:30:17) gives true. A negative offset works too, as its remainder is then negative but not
// zero.
ZoneOffset MakeOffset(int seconds, bool daylight) {
    return {seconds, daylight, seconds % 60 != 0};
}

class QtRules final : public ZoneRules {
public:
    explicit QtRules(const QByteArray& zoneId) : zone_(zoneId) {}

    ZoneOffset OffsetAt(qint64 utcSeconds) const override {
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
        const QTimeZone::OffsetData data = zone_.offsetData(instant);
        // Compared with zero rather than tested as positive, so a negative daylight shift counts
        // as well.
        return MakeOffset(data.offsetFromUtc, data.daylightTimeOffset != 0);
    }

private:
    QTimeZone zone_;
};

class FileRules final : public ZoneRules {
public:
    explicit FileRules(ZoneFile zone) : zone_(std::move(zone)) {}

    ZoneOffset OffsetAt(qint64 utcSeconds) const override {
        const LocalTimeType type = TypeAt(zone_, utcSeconds);
        return MakeOffset(type.offset, type.daylight);
    }

private:
    ZoneFile zone_;
};

}  // namespace

std::unique_ptr<ZoneRules> QtZoneRules(const QByteArray& zoneId) {
    // Checked before the object is made, because QTimeZone accepts an unknown id and merely
    // becomes invalid.
    if (zoneId.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(zoneId))
        return nullptr;
    return std::make_unique<QtRules>(zoneId);
}

std::unique_ptr<ZoneRules> ZoneFileRules(QByteArrayView tzif) {
    std::optional<ZoneFile> zone = ReadZoneFile(tzif);
    if (!zone)
        return nullptr;
    // The bytes are parsed once, here; OffsetAt then works on the parsed zone that the object
    // owns.
    return std::make_unique<FileRules>(std::move(*zone));
}

}  // namespace vestrel
