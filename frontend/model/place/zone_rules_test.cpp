// The zone files read here against Qt's own reading of the system's
// tzdata, for every zone of the city index and of the copy: what the
// Windows programs get from their copy is what the Linux programs get
// from Qt.
#include "model/place/zone_rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "model/place/birth_zone.h"
#include "model/place/embedded_zones.h"
#include "model/place/place_index.h"
#include "model/place/tz_file.h"

namespace vestrel {

namespace {

const QString SystemZones = QStringLiteral("/usr/share/zoneinfo/");

qint64 Utc(int year) {
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

QByteArray SystemZoneFile(const QByteArray& zoneId) {
    QFile file(SystemZones + QString::fromLatin1(zoneId));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mismatches are counted and the first few shown: a fault in the footer
// rules would otherwise print thousands of lines.
class Mismatches {
public:
    void Add(const std::string& text) {
        if (count_++ < 20)
            ADD_FAILURE() << text;
    }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

std::string Describe(const ZoneOffset& offset) {
    return std::to_string(offset.seconds) + (offset.daylight ? " summer" : "");
}

// The city index's zones and the others of the copy (tzdata's zone tables).
std::vector<QByteArray> ZoneIds() {
    std::vector<QByteArray> ids = PlaceIndex::Builtin().ZoneIds();
    EmbeddedZoneFile("Europe/Moscow");  // registers the copy
    const QString folder = QStringLiteral(":/vestrel/zoneinfo/");
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        ids.push_back(it.next().mid(folder.size()).toLatin1());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

TEST(ZoneRulesTest, ZoneFilesGiveQtsOffsetsForEveryZoneOfTheCopy) {
    const std::vector<QByteArray> ids = ZoneIds();
    ASSERT_GT(ids.size(), 400u);
    Mismatches mismatches;
    std::size_t instants = 0;
    for (const QByteArray& id : ids) {
        const QByteArray bytes = SystemZoneFile(id);
        // The copy holds the system's file as it is, and nothing where the
        // system has none.
        EXPECT_EQ(EmbeddedZoneFile(id), bytes) << id.constData();
        const std::unique_ptr<ZoneRules> qt = QtZoneRules(id);
        const std::optional<ZoneFile> zone = ReadZoneFile(bytes);
        ASSERT_EQ(bool(zone), bool(qt)) << id.constData();
        if (!zone)
            continue;
        const std::unique_ptr<ZoneRules> file = ZoneFileRules(bytes);
        std::vector<qint64> at;
        for (const qint64 change : zone->changes) {
            if (change >= Utc(1700) && change < Utc(2300)) {
                at.push_back(change - 1);
                at.push_back(change);
            }
        }
        // About monthly, at a time of day that wanders.
        for (qint64 t = Utc(1800); t < Utc(2200); t += 29 * 86400 + 7 * 3600 + 13 * 60)
            at.push_back(t);
        for (const qint64 t : at) {
            const ZoneOffset expected = qt->OffsetAt(t);
            const ZoneOffset actual = file->OffsetAt(t);
            if (actual.seconds != expected.seconds || actual.daylight != expected.daylight ||
                actual.localMean != expected.localMean)
                mismatches.Add(id.toStdString() + " at " + std::to_string(t) + ": " +
                               Describe(actual) + " for " + Describe(expected));
        }
        instants += at.size();
    }
    EXPECT_EQ(mismatches.Count(), 0) << "of " << instants << " instants";
}

bool Same(const ZoneOffset& a, const ZoneOffset& b) {
    return a.seconds == b.seconds && a.daylight == b.daylight && a.localMean == b.localMean;
}

// Births on the local clock around every change of the 20th and 21st
// centuries, where the hours skipped and repeated are.
TEST(ZoneRulesTest, BirthZonesAgreeThroughBothRules) {
    Mismatches mismatches;
    int skipped = 0;
    int repeated = 0;
    for (const QByteArray& id : ZoneIds()) {
        const std::unique_ptr<ZoneRules> qt = QtZoneRules(id);
        const std::unique_ptr<ZoneRules> copy = ZoneFileRules(EmbeddedZoneFile(id));
        if (!qt || !copy)
            continue;
        const std::optional<ZoneFile> zone = ReadZoneFile(EmbeddedZoneFile(id));
        for (const qint64 change : zone->changes) {
            if (change < Utc(1900) || change >= Utc(2100))
                continue;
            const qint64 local = change + qt->OffsetAt(change).seconds;
            for (const qint64 shift : {-5400, -1800, -1, 0, 1800, 5400}) {
                const QDateTime clock = QDateTime::fromSecsSinceEpoch(local + shift, Qt::UTC);
                LocalBirth birth;
                birth.dayNumber = clock.date().toJulianDay();
                birth.seconds = clock.time().msecsSinceStartOfDay() / 1000;
                const BirthZone expected = FindBirthZone(id, birth);
                const BirthZone actual = FindBirthZone(*copy, birth);
                skipped += expected.kind == BirthZone::Kind::Skipped;
                repeated += expected.kind == BirthZone::Kind::Repeated;
                if (actual.kind != expected.kind || !Same(actual.first, expected.first) ||
                    (expected.kind != BirthZone::Kind::Single &&
                     !Same(actual.second, expected.second)))
                    mismatches.Add(id.toStdString() + ' ' +
                                   clock.toString(Qt::ISODate).toStdString());
            }
        }
    }
    EXPECT_GT(skipped, 1000);
    EXPECT_GT(repeated, 1000);
    EXPECT_EQ(mismatches.Count(), 0);
}

}  // namespace

}  // namespace vestrel
