#include "model/place/tz_file.h"

#include <climits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDateTime>

namespace vestrel {

namespace {

qint64 Utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC)
        .toSecsSinceEpoch();
}

// The footers of the database's zones and the extended forms: times of
// day beyond the day either way, names in angle brackets, offsets in
// minutes, the default summer offset, the three day forms, summer time in
// the southern half of the year and all year.
TEST(TzFileTest, FootersGiveTheOffsetEachSideOfTheirChanges) {
    const struct {
        const char* rule;
        qint64 at;
        int offset;
        bool daylight;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 0, 59, 59), 3600, false},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 1, 0), 7200, true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 0, 59, 59), 7200, true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 1, 0), 3600, false},
        {"<+0545>-5:45", Utc(2150, 7, 1, 0, 0), 20700, false},
        {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 5, 29, 59), -12600, false},
        {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 5, 30), -9000, true},
        // The Friday before the last Sunday of March, 2:00, as Thursday 26:00.
        {"IST-2IDT,M3.4.4/26,M10.5.0", Utc(2024, 3, 28, 23, 59, 59), 7200, false},
        {"IST-2IDT,M3.4.4/26,M10.5.0", Utc(2024, 3, 29, 0, 0), 10800, true},
        // Saturday 23:00 as Sunday -1:00.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 3, 31, 0, 59, 59), -7200, false},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 3, 31, 1, 0), -3600, true},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2024, 10, 27, 1, 0), -7200, false},
        // Southern summer: from September to April.
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", Utc(2024, 1, 15, 12, 0), -10800, true},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", Utc(2024, 4, 7, 2, 59, 59), -10800, true},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", Utc(2024, 4, 7, 3, 0), -14400, false},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", Utc(2024, 9, 8, 4, 0), -10800, true},
        // Day 60 without 29 February is 1 March; day 300 counted from 0 is
        // 27 October in a leap year. Summer time one hour ahead by default.
        {"AAA3BBB,J60,300", Utc(2024, 3, 1, 4, 59, 59), -10800, false},
        {"AAA3BBB,J60,300", Utc(2024, 3, 1, 5, 0), -7200, true},
        {"AAA3BBB,J60,300", Utc(2024, 10, 27, 3, 59, 59), -7200, true},
        {"AAA3BBB,J60,300", Utc(2024, 10, 27, 4, 0), -10800, false},
        {"AAA3BBB,J60,300", Utc(2023, 10, 28, 4, 0), -10800, false},
        // Summer time all year.
        {"EST5EDT,0/0,J365/25", Utc(2024, 1, 1, 4, 59, 59), -14400, true},
        {"EST5EDT,0/0,J365/25", Utc(2024, 7, 1, 12, 0), -14400, true},
        // A fifth week that the month lacks is its last.
        {"EET-2EEST,M4.5.5/0,M10.5.4/24", Utc(2023, 4, 27, 21, 59, 59), 7200, false},
        {"EET-2EEST,M4.5.5/0,M10.5.4/24", Utc(2023, 4, 27, 22, 0), 10800, true},
    };
    for (const auto& c : cases) {
        const std::optional<PosixZoneRule> rule = ReadPosixZoneRule(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        const LocalTimeType type = TypeAt(*rule, c.at);
        EXPECT_EQ(type.offset, c.offset) << c.rule << " at " << c.at;
        EXPECT_EQ(type.daylight, c.daylight) << c.rule << " at " << c.at;
    }
}

TEST(TzFileTest, MalformedFootersAreRefused) {
    for (const char* rule :
         {"", "EST", "ES5", "EST5x", "EST25", "EST5:60", "<+05-5", "<+5>-5", "EST5EDT",
          "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,", "EST5EDT,M13.1.0,M11.1.0", "EST5EDT,M3.6.0,M11.1.0",
          "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J365", "EST5EDT,0,366",
          "EST5EDT,M3.2.0/168,M11.1.0", "EST5EDT,M3.2.0,M11.1.0,", "EST5EDT4x,M3.2.0,M11.1.0"})
        EXPECT_FALSE(ReadPosixZoneRule(rule)) << rule;
}

struct Parts {
    std::vector<qint64> changes;
    std::vector<quint8> changeTypes;
    std::vector<LocalTimeType> types;
};

void Append(QByteArray& bytes, quint64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.append(char(quint8(value >> shift)));
}

// A header and data block, every type named "ZZZ".
QByteArray Block(char version, const Parts& parts, int width) {
    QByteArray bytes = "TZif";
    bytes.append(version).append(15, '\0');
    for (const std::size_t count : {std::size_t(0), std::size_t(0), std::size_t(0),
                                    parts.changes.size(), parts.types.size(), std::size_t(4)})
        Append(bytes, count, 4);
    for (const qint64 change : parts.changes)
        Append(bytes, quint64(change), width);
    for (const quint8 type : parts.changeTypes)
        Append(bytes, type, 1);
    for (const LocalTimeType& type : parts.types) {
        Append(bytes, quint32(type.offset), 4);
        Append(bytes, type.daylight ? 1 : 0, 1);
        Append(bytes, 0, 1);
    }
    return bytes.append("ZZZ", 4);
}

// A version 2+ file whose 32-bit block is told apart by its offsets.
QByteArray Tzif(const Parts& parts, const QByteArray& footer, char version = '2') {
    Parts older = parts;
    for (LocalTimeType& type : older.types)
        type.offset += 1;
    return Block(version, older, 4) + Block(version, parts, 8) + '\n' + footer + '\n';
}

// Local mean time until 1919, then two types in turn; the footer after 2000.
const Parts Sample{{Utc(1919, 7, 1, 0, 0), Utc(1990, 3, 25, 0, 0), Utc(2000, 10, 29, 1, 0)},
                   {1, 2, 1},
                   {{9017, false}, {10800, false}, {14400, true}}};
const QByteArray SampleFooter = "MSK-3MSD,M3.5.0,M10.5.0/3";

TEST(TzFileTest, ChangesTheirTypesAndTheFooterGiveTheOffsets) {
    for (const char version : {'2', '3', '4'}) {
        const std::optional<ZoneFile> zone = ReadZoneFile(Tzif(Sample, SampleFooter, version));
        ASSERT_TRUE(zone) << version;
        const struct {
            qint64 at;
            int offset;
            bool daylight;
        } cases[] = {
            {Utc(1800, 1, 1, 0, 0), 9017, false},  // before the first change: the first type
            {Utc(1919, 6, 30, 23, 59, 59), 9017, false},
            {Utc(1919, 7, 1, 0, 0), 10800, false},
            {Utc(1990, 3, 25, 0, 0), 14400, true},
            {Utc(2000, 10, 29, 1, 0), 10800, false},  // the last change itself
            {Utc(2010, 7, 1, 0, 0), 14400, true},     // after it: the footer
            {Utc(2010, 12, 1, 0, 0), 10800, false},
        };
        for (const auto& c : cases) {
            const LocalTimeType type = TypeAt(*zone, c.at);
            EXPECT_EQ(type.offset, c.offset) << version << ' ' << c.at;
            EXPECT_EQ(type.daylight, c.daylight) << version << ' ' << c.at;
        }
    }

    // A type marked as summer time at the standard offset in force counts
    // as standard time, as Qt reads it (Argentina, October 1999 to March 2000).
    const std::optional<ZoneFile> argentina =
        ReadZoneFile(Tzif({{Utc(1999, 10, 3, 3, 0), Utc(2000, 3, 3, 3, 0)},
                           {1, 0},
                           {{-10800, false}, {-10800, true}}},
                          "<-03>3"));
    ASSERT_TRUE(argentina);
    EXPECT_FALSE(TypeAt(*argentina, Utc(1999, 12, 1, 0, 0)).daylight);
    EXPECT_EQ(TypeAt(*argentina, Utc(1999, 12, 1, 0, 0)).offset, -10800);

    // A version 1 file has its 32-bit block alone and no footer: the last
    // type holds on.
    const std::optional<ZoneFile> old = ReadZoneFile(Block('\0', Sample, 4));
    ASSERT_TRUE(old);
    EXPECT_EQ(TypeAt(*old, Utc(2010, 7, 1, 0, 0)).offset, 10800);
    // No changes: the footer throughout, or else the one type.
    const std::optional<ZoneFile> fixed =
        ReadZoneFile(Tzif({{}, {}, {{20700, false}}}, "<+0545>-5:45"));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(TypeAt(*fixed, Utc(1900, 1, 1, 0, 0)).offset, 20700);
    const std::optional<ZoneFile> plain = ReadZoneFile(Tzif({{}, {}, {{-3600, false}}}, ""));
    ASSERT_TRUE(plain);
    EXPECT_EQ(TypeAt(*plain, Utc(2100, 1, 1, 0, 0)).offset, -3600);
}

TEST(TzFileTest, CutOrInconsistentFilesGiveNoZone) {
    const QByteArray good = Tzif(Sample, SampleFooter);
    ASSERT_TRUE(ReadZoneFile(good));
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_FALSE(ReadZoneFile(good.first(size))) << size;

    Parts badType = Sample;
    badType.changeTypes[1] = 3;
    Parts descending = Sample;
    std::swap(descending.changes[0], descending.changes[1]);
    Parts noTypes = Sample;
    noTypes.changes.clear();
    noTypes.changeTypes.clear();
    noTypes.types.clear();
    Parts badOffset = Sample;
    badOffset.types[0].offset = INT_MIN;
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray badVersion = good;
    badVersion[4] = '5';
    QByteArray hugeCount = good;
    hugeCount[32] = char(0x7f);  // the 32-bit block's change count
    const QByteArray bad[] = {
        Tzif(badType, SampleFooter),
        Tzif(descending, SampleFooter),
        Tzif(noTypes, SampleFooter),
        Tzif(badOffset, SampleFooter),
        Tzif(Sample, "MSK-3MSD"),
        Tzif(Sample, SampleFooter).chopped(1),
        badMagic,
        badVersion,
        hugeCount,
    };
    for (const QByteArray& bytes : bad)
        EXPECT_FALSE(ReadZoneFile(bytes)) << bytes.toHex().toStdString();
}

}  // namespace

}  // namespace vestrel
