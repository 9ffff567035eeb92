// Zone-file bytes through the TZif reader. Properties: reading never reads
// past the end (the sanitizers see that) and gives the same zone twice; a
// zone read gives, at each change and on either side of it, an offset of
// one of its types or of its footer.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include <QByteArrayView>

#include "fuzz_check.h"
#include "model/place/tz_file.h"

namespace vestrel {

namespace {

bool IsZoneOffset(const ZoneFile& zone, int offset) {
    for (const LocalTimeType& type : zone.types) {
        if (type.offset == offset)
            return true;
    }
    return zone.footer && (zone.footer->standard.offset == offset ||
                           (zone.footer->hasDaylight && zone.footer->summer.offset == offset));
}

void Check(QByteArrayView bytes) {
    const std::optional<ZoneFile> zone = ReadZoneFile(bytes);
    const std::optional<ZoneFile> again = ReadZoneFile(bytes);
    Require(bool(zone) == bool(again), "a zone file reads the same way twice");
    if (!zone)
        return;
    Require(zone->changes == again->changes && zone->summer == again->summer,
            "a zone file reads the same way twice");
    Require(zone->summer.size() == zone->changes.size(), "every change has its summer mark");
    constexpr qint64 Earliest = std::numeric_limits<qint64>::min();
    constexpr qint64 Latest = std::numeric_limits<qint64>::max();
    for (const qint64 change : zone->changes) {
        // A file may put a change at either end of the 64-bit range.
        const qint64 before = change == Earliest ? change : change - 1;
        const qint64 after = change == Latest ? change : change + 1;
        for (const qint64 at : {before, change, after}) {
            Require(IsZoneOffset(*zone, TypeAt(*zone, at).offset),
                    "an offset is one of the zone's own");
        }
    }
    for (const qint64 at : {qint64(-1) << 62, qint64(0), qint64(4102444800), qint64(1) << 62})
        Require(IsZoneOffset(*zone, TypeAt(*zone, at).offset),
                "an offset is one of the zone's own");
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vestrel::Check(
        QByteArrayView(reinterpret_cast<const char*>(data), data == nullptr ? 0 : qsizetype(size)));
    return 0;
}
