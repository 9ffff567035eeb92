// The events file read into rows: the layout's header and lines, the words
// of the kinds, what a later version may add and what is refused.
#include "model/table/sky_event_rows.h"

#include <gtest/gtest.h>

namespace vestrel {

namespace {

const QByteArray Sample =
    "format\tmirzel-events\t1\r\n"
    "zone\t+03:00\r\n"
    "rule\tSKY\r\n"
    "void\tMODERN\r\n"
    "from\t1975-02-11T05:16:51Z\r\n"
    "to\t1975-03-13T01:47:05Z\r\n"
    "lunar_day\t11.02.1975\t08:16:51\t1975-02-11T05:16:51Z\tday=1\tage_days=0.000\r\n"
    "new_moon\t11.02.1975\t08:16:51\t1975-02-11T05:16:51Z\r\n"
    "void_of_course\t12.02.1975\t23:40:00\t1975-02-12T20:40:00Z\taspect=trine\tplanet=saturn\r\n";

// Expected instants come from the table's own UniversalSeconds with zone 0, not from the ISO
// parser under test. The weekday is given as 1 for any date, since only the seconds are compared.
qint64 Universal(int day, int month, int year, int hour, int minute, int second) {
    const CivilDate date{std::uint8_t(day), std::uint8_t(month), std::int16_t(year), 1};
    return UniversalSeconds(date, hour, minute, second, 0);
}

TEST(SkyEvents, ReadsHeaderAndRows) {
    QString problem;
    const std::optional<SkyEvents> events = ReadSkyEvents(Sample, &problem);
    ASSERT_TRUE(events) << problem.toStdString();
    EXPECT_EQ(events->version, 1);
    EXPECT_EQ(events->zoneMinutes, 180);
    EXPECT_TRUE(events->skyRule);
    EXPECT_EQ(events->voidRule, mirzel::events::VoidRule::Modern);
    EXPECT_EQ(events->fromSeconds, Universal(11, 2, 1975, 5, 16, 51));
    EXPECT_EQ(events->untilSeconds, Universal(13, 3, 1975, 1, 47, 5));
    ASSERT_EQ(events->rows.size(), 3u);

    const SkyEventRow& day = events->rows[0];
    EXPECT_EQ(day.kind, SkyEventKind::LunarDay);
    EXPECT_EQ(day.date, (CivilDate{11, 2, 1975, 3}));  // a Tuesday
    // Packs the clock into one number, 8 * 10000 + 16 * 100 + 51, so that a single check covers
    // all three fields.
    EXPECT_EQ(day.hour * 10000 + day.minute * 100 + day.second, 81651);
    EXPECT_EQ(day.universalSeconds, *events->fromSeconds);
    EXPECT_EQ(day.Detail("day"), QByteArray("1"));
    EXPECT_EQ(day.Detail("age_days"), QByteArray("0.000"));
    EXPECT_FALSE(day.Detail("illuminated"));
    EXPECT_EQ(events->rows[1].kind, SkyEventKind::NewMoon);
    EXPECT_EQ(events->rows[2].kind, SkyEventKind::VoidOfCourse);
    EXPECT_EQ(events->rows[2].details.size(), 2u);
}

// The clocks of the two calendars: Julian locally before the reform,
// proleptic Gregorian in UTC, and years as each writes them.
TEST(SkyEvents, BothClocksNameOneInstant) {
    // 4 and 15 October 1582 are neighbouring days locally and fall on the 14th and 15th in UTC's
    // calendar. The local year -0044 is -0043 in UTC's writing, and 07:00 five hours west is 12:00
    // UTC. The last case crosses midnight, so the two dates differ by the zone alone.
    const struct {
        const char* local;
        const char* utc;
        int zone;
    } cases[] = {
        {"04.10.1582\t06:00:00", "1582-10-14T06:00:00Z", 0},
        {"15.10.1582\t06:00:00", "1582-10-15T06:00:00Z", 0},
        {"15.03.-0044\t07:00:00", "-0043-03-13T12:00:00Z", -300},
        {"01.01.0000\t00:30:00", "-0001-12-30T00:30:00Z", 0},
        {"02.01.2000\t00:30:00", "2000-01-01T23:30:00Z", 60},
    };
    for (const auto& c : cases) {
        const QByteArray zone = c.zone == -300 ? "-05:00" : c.zone == 60 ? "+01:00" : "+00:00";
        const QByteArray text = "format\tmirzel-events\t1\r\nzone\t" + zone + "\r\nnew_moon\t" +
                                c.local + "\t" + c.utc + "\r\n";
        QString problem;
        const std::optional<SkyEvents> events = ReadSkyEvents(text, &problem);
        ASSERT_TRUE(events) << c.utc << ": " << problem.toStdString();
        EXPECT_EQ(events->rows.front().universalSeconds, *IsoUniversalSeconds(c.utc)) << c.utc;
    }
    // Day numbers as the table's: JDN 0 began at -4713-11-24 in UTC's calendar.
    EXPECT_EQ(IsoUniversalSeconds("-4713-11-24T00:00:01Z"), 1);
    // A five-digit year, the widest the parser takes.
    EXPECT_EQ(IsoUniversalSeconds("10000-01-01T00:00:00Z"), qint64(5373485) * 86400);
}

// Adds one line of each skipped sort ahead of the events: a comment, a header with an unknown key
// and a row of an unknown kind. Equal rows afterwards show that nothing known was lost with them.
TEST(SkyEvents, SkipsWhatALaterVersionAdds) {
    const QByteArray later =
        QByteArray(Sample).insert(Sample.indexOf("lunar_day"),
                                  "# a comment\r\nsource\tsomewhere\r\n"
                                  "tide\t11.02.1975\t08:00:00\t1975-02-11T05:00:00Z\theight=2\r\n");
    const std::optional<SkyEvents> events = ReadSkyEvents(later);
    ASSERT_TRUE(events);
    EXPECT_EQ(events->rows, ReadSkyEvents(Sample)->rows);
}

// Each case changes one place in the sample and expects a refusal that names the right line. A new
// case needs a `from` text that occurs in the sample, and the line of its last occurrence.
TEST(SkyEvents, RefusesADepartureWithItsLine) {
    const struct {
        const char* what;
        QByteArray from;
        QByteArray to;
        int line;
    } cases[] = {
        {"another format", "mirzel-events\t1", "mirzel-table\t1", 1},
        {"a later version", "mirzel-events\t1", "mirzel-events\t2", 1},
        // Found by the fuzz target: digits past an int's range overflowed.
        {"a version too long", "mirzel-events\t1", "mirzel-events\t44444444444444444441", 1},
        {"a year too long", "11.02.1975\t08:16:51", "11.02.19751975197519751975\t08:16:51", 8},
        {"a bad zone", "+03:00", "3", 2},
        {"an unknown rule", "rule\tSKY", "rule\tMOON", 3},
        {"a bad span", "1975-03-13T01:47:05Z", "1975-02-30T01:47:05Z", 6},
        {"clocks apart", "11.02.1975\t08:16:51", "11.02.1975\t08:16:52", 8},
        {"a date the calendar lacks", "11.02.1975\t08:16:51", "29.02.1975\t08:16:51", 8},
        {"no line end", "saturn\r\n", "saturn", 9},
        {"a line feed alone", "age_days=0.000\r\n", "age_days=0.000\n", 7},
        {"a detail without a key", "\tday=1", "\t=1", 7},
        {"a blank in a value", "planet=saturn", "planet=sat urn", 9},
        {"a short event line", "\t1975-02-11T05:16:51Z\r\nvoid", "\r\nvoid", 8},
        {"a header after the events", "void_of_course\t12", "zone\t+01:00\r\nvoid_of_course\t12",
         9},
    };
    for (const auto& c : cases) {
        QByteArray text = Sample;
        const qsizetype at = text.lastIndexOf(c.from);
        ASSERT_GE(at, 0) << c.what;
        text.replace(at, c.from.size(), c.to);
        QString problem;
        EXPECT_FALSE(ReadSkyEvents(text, &problem)) << c.what;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("строка %1:").arg(c.line)))
            << c.what << ": " << problem.toStdString();
    }
    // These calls pass no `problem`, so they also take the path where the message is dropped.
    EXPECT_FALSE(ReadSkyEvents(""));
    EXPECT_FALSE(ReadSkyEvents("format\tmirzel-events\t1\r\n"));  // no zone
}

}  // namespace

}  // namespace vestrel
