#include "model/place/zone_rules.h"

#include <limits>

#include <QDateTime>
#include <QTimeZone>

#include "model/place/tz_file.h"

namespace vestrel {

namespace {

constexpr int InvalidOffset = std::numeric_limits<int>::min();

ZoneOffset MakeOffset(int seconds, bool daylight) {
    return {seconds, daylight, seconds % 60 != 0};
}

class QtRules final : public ZoneRules {
public:
    explicit QtRules(const QByteArray& zoneId) : zone_(zoneId) {}

    ZoneOffset OffsetAt(qint64 utcSeconds) const override {
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
        const QTimeZone::OffsetData data = zone_.offsetData(instant);
        // A zone of one fixed offset ("UTC", "UTC+03:00") has no transitions,
        // and Qt's offsetData gives its invalid marker for it.
        if (data.offsetFromUtc == InvalidOffset)
            return MakeOffset(zone_.offsetFromUtc(instant), zone_.isDaylightTime(instant));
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

// An id of the database's form, "Europe/Kiev": an area and a place, of
// letters, digits, "_", "-" and "+". Neither a TZ string nor a UTC offset.
bool IsAreaAndPlace(const QByteArray& zoneId) {
    for (const char c : zoneId) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!(letter || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' || c == '/'))
            return false;
    }
    return zoneId.contains('/') && !zoneId.startsWith('/') && !zoneId.endsWith('/') &&
           !zoneId.contains("//");
}

}  // namespace

std::unique_ptr<ZoneRules> QtZoneRules(const QByteArray& zoneId) {
    // Qt lists the ids of the system's zone tables; the older ids that the
    // database keeps as links, and that GeoNames still gives (Europe/Kiev,
    // Asia/Rangoon), are not among them, yet Qt opens their files.
    if (zoneId.isEmpty() || !(QTimeZone::isTimeZoneIdAvailable(zoneId) ||
                              (IsAreaAndPlace(zoneId) && QTimeZone(zoneId).isValid())))
        return nullptr;
    return std::make_unique<QtRules>(zoneId);
}

std::unique_ptr<ZoneRules> ZoneFileRules(QByteArrayView tzif) {
    std::optional<ZoneFile> zone = ReadZoneFile(tzif);
    if (!zone)
        return nullptr;
    return std::make_unique<FileRules>(std::move(*zone));
}

}  // namespace vestrel
