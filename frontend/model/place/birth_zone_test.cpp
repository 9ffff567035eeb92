/*
 * Checks the way from typed birth fields to a zone offset and its texts: ReadLocalBirth turns a
 * date and a time into a LocalBirth, FindBirthZone looks up the offset for a zone id, and
 * ZoneFieldText, ZoneNote and UtcText write it out. The lookups go to the zone database rather
 * than to rules made up here, so the expected offsets are facts of each place's history. The text
 * functions are also tested alone, with offsets given in seconds.
 */
#include "model/place/birth_zone.h"

#include <gtest/gtest.h>

namespace vestrel {

namespace {

// A failed read is recorded as a test failure, but value_or still hands back an empty LocalBirth
// (day 0, midnight), so the test runs on instead of dereferencing an empty optional. Later
// mismatches in the same test may then only follow from that.
LocalBirth Birth(const char* date, const char* time) {
    const std::optional<LocalBirth> birth =
        ReadLocalBirth(QString::fromUtf8(date), QString::fromUtf8(time));
    EXPECT_TRUE(birth) << date << ' ' << time;
    return birth.value_or(LocalBirth{});
}

// Offsets as the system's tzdata gives them (IANA database): Moscow's
// summer time until 2010, its all-year +4 of 2011-2014, Novosibirsk's
// summer time, Nepal's +5:45 from 1986, India's +5:30, Moscow mean time
// (+2:30:17) before 1919, Kyiv's summer time.
TEST(BirthZoneTest, PlacesAndBirthsGiveTheirDatabaseOffsets) {
    // The field column is ZoneFieldText's output, so an offset with seconds stands here rounded.
    // The Moscow rows show that the date picks the offset: 3 in 1975 and 2016, 4 in both July 1985
    // and January 2012, of which only the first counts as daylight time.
    const struct {
        const char* zone;
        const char* date;
        const char* time;
        const char* field;
        bool daylight;
        bool localMean;
    } cases[] = {
        {"Europe/Moscow", "12 03 1975", "14 30", "3", false, false},
        {"Europe/Moscow", "15 07 1985", "10 00", "4", true, false},
        {"Europe/Moscow", "15.01.2012", "12:00", "4", false, false},
        {"Europe/Moscow", "15 01 2016", "12 00", "3", false, false},
        {"Asia/Novosibirsk", "15 07 2000", "10 00", "7", true, false},
        {"Asia/Kathmandu", "15 07 1990", "10 00", "5:45", false, false},
        {"Asia/Kolkata", "15 07 1950", "10 00", "5:30", false, false},
        {"Europe/Moscow", "15 07 1900", "10 00", "2:30", false, true},
        {"America/St_Johns", "15 01 1990", "10 00", "-3:30", false, false},
        {"Pacific/Kiritimati", "15 01 2000", "10 00", "14:00", false, false},
        {"America/New_York", "15 01 1850", "10 00", "-4:56", false, true},
        // Older ids that the database keeps as links, as GeoNames gives them.
        {"Europe/Kiev", "15 07 2010", "10 00", "3", true, false},
        {"Asia/Rangoon", "15 07 1990", "10 00", "6:30", false, false},
    };
    for (const auto& c : cases) {
        const std::optional<LocalBirth> birth =
            ReadLocalBirth(QString::fromUtf8(c.date), QString::fromUtf8(c.time));
        // ASSERT, not EXPECT: the next line dereferences the optional, so a failed read has to end
        // the test here.
        ASSERT_TRUE(birth) << c.zone << ' ' << c.date;
        const BirthZone zone = FindBirthZone(c.zone, *birth);
        // The checks below read only the first offset, which is the whole answer just for Single.
        ASSERT_EQ(zone.kind, BirthZone::Kind::Single) << c.zone << ' ' << c.date;
        EXPECT_EQ(ZoneFieldText(zone.first.seconds).toStdString(), c.field)
            << c.zone << ' ' << c.date;
        EXPECT_EQ(zone.first.daylight, c.daylight) << c.zone << ' ' << c.date;
        EXPECT_EQ(zone.first.localMean, c.localMean) << c.zone << ' ' << c.date;
    }
}

// The braces fill a ZoneOffset in the order seconds, daylight, localMean. Swapping the two flags
// would still compile and ask for the other wording.
TEST(BirthZoneTest, NotesSayWhereTheZoneCameFrom) {
    EXPECT_EQ(ZoneNote("Europe/Moscow", {4 * 3600, true, false}),
              QStringLiteral("UTC+4, летнее время (Europe/Moscow)"));
    EXPECT_EQ(ZoneNote("Asia/Kolkata", {19800, false, false}),
              QStringLiteral("UTC+5:30 (Asia/Kolkata)"));
    // 9017 seconds are 7200 + 1800 + 17, or 2:30:17. The note carries both the exact offset and
    // the rounded one, since the field has no place for seconds.
    EXPECT_EQ(
        ZoneNote("Europe/Moscow", {9017, false, true}),
        QStringLiteral("UTC+2:30:17, местное среднее время, округлено до 2:30 (Europe/Moscow)"));
    // The sign belongs to the whole offset: -12600 is -(3 h + 30 min). Floor division would give
    // -4 hours and 30 minutes instead.
    EXPECT_EQ(UtcText(-12600), QStringLiteral("UTC-3:30"));
    EXPECT_EQ(UtcText(0), QStringLiteral("UTC+0"));
}

TEST(BirthZoneTest, FieldTextIsWhatTheCalculatorReads) {
    // The rows sit on the edges of the format: 43200 is still the whole hour "12", while 46800
    // needs "13:00". 9017 (2:30:17) rounds down and 9030 (2:30:30) rounds up to 2:31; -17762 is
    // -4:56:02 and rounds towards zero. -1800 must keep its minus although its hours are 0.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "0"},        {10800, "3"},     {-18000, "-5"},    {43200, "12"},
        {-43200, "-12"}, {46800, "13:00"}, {19800, "5:30"},   {-12600, "-3:30"},
        {9017, "2:30"},  {9030, "2:31"},   {-17762, "-4:56"}, {-1800, "-0:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneFieldText(c.seconds).toStdString(), c.text) << c.seconds;
}

// Moscow: on 27 March 2011 the clocks went from 2:00 (+3) to 3:00 (+4);
// on 26 October 2014 from 2:00 (+4) back to 1:00 (+3).
TEST(BirthZoneTest, SkippedAndRepeatedHoursAreNotGuessed) {
    // The change came at 23:00 UTC on the 26th. Read with +3, 2:30 is 23:30 UTC, when +4 already
    // held; read with +4 it is 22:30 UTC, when +3 still held. Neither offset fits, so both are
    // reported, the earlier rule first.
    const BirthZone skipped = FindBirthZone("Europe/Moscow", Birth("27 3 2011", "2 30"));
    EXPECT_EQ(skipped.kind, BirthZone::Kind::Skipped);
    EXPECT_EQ(skipped.first.seconds, 3 * 3600);
    EXPECT_EQ(skipped.second.seconds, 4 * 3600);

    // The change came at 22:00 UTC on the 25th. Read with +4, 1:30 is 21:30 UTC, before it; read
    // with +3 it is 22:30 UTC, after it. Both fit, so the order of first and second tells the two
    // passes apart.
    const BirthZone repeated = FindBirthZone("Europe/Moscow", Birth("26 10 2014", "1 30"));
    EXPECT_EQ(repeated.kind, BirthZone::Kind::Repeated);
    EXPECT_EQ(repeated.first.seconds, 4 * 3600);
    EXPECT_EQ(repeated.second.seconds, 3 * 3600);

    // An hour on either side is plain.
    EXPECT_EQ(FindBirthZone("Europe/Moscow", Birth("27 3 2011", "3 30")).kind,
              BirthZone::Kind::Single);
    // 2:30 came only once, since the clocks turned back on reaching 2:00; it is plain +3.
    EXPECT_EQ(FindBirthZone("Europe/Moscow", Birth("26 10 2014", "2 30")).kind,
              BirthZone::Kind::Single);
    // A missing zone shows in the kind alone. An offset of 0 would look the same as UTC.
    EXPECT_EQ(FindBirthZone("No/Such_Zone", Birth("1 1 2000", "12 0")).kind,
              BirthZone::Kind::Unknown);
}

TEST(BirthZoneTest, BirthFieldsReadAsTheCalculatorReadsThem) {
    // Seconds count from local midnight: 14:30 is 14 * 3600 + 30 * 60 = 52200, and a lone "9" is
    // nine o'clock, 32400. 4 and 15 October 1582 have consecutive day numbers, 2299160 and
    // 2299161, because the calendar passes straight from one to the other.
    const struct {
        const char* date;
        const char* time;
        qint64 dayNumber;
        int seconds;
        const char* dateText;
    } good[] = {
        {"12 03 1975", "14 30", 2442484, 52200, "12.03.1975"},
        {"12.03.75", "14:30:15", 2442484, 52215, "12.03.1975"},
        {"1/2/2000", "9", 2451576, 32400, "01.02.2000"},
        // BC years keep their sign and their digits; 29 February 1500 is a
        // Julian leap day, which the calculator's calendar has. The day
        // numbers by the floor-division Julian Day Number formula.
        {"13 03 -44", "12 00", 1705424, 43200, "13.03.-44"},
        {"13 07 -2021", "12 00", 983447, 43200, "13.07.-2021"},
        {"29 02 1500", "12 00", 2268992, 43200, "29.02.1500"},
        {"4 10 1582", "12 00", 2299160, 43200, "04.10.1582"},
        {"15 10 1582", "12 00", 2299161, 43200, "15.10.1582"},
    };
    for (const auto& c : good) {
        const std::optional<LocalBirth> birth =
            ReadLocalBirth(QString::fromUtf8(c.date), QString::fromUtf8(c.time));
        ASSERT_TRUE(birth) << c.date << ' ' << c.time;
        EXPECT_EQ(birth->dayNumber, c.dayNumber) << c.date;
        EXPECT_EQ(birth->seconds, c.seconds) << c.time;
        EXPECT_EQ(birth->dateText, QString::fromUtf8(c.dateText)) << c.date;
    }
    // 1700 has no 29 February although 1500 above has one: dates after the 1582 change follow the
    // Gregorian leap rule. "24 00" is past the last hour of a day, and "1430" without a separator
    // is not split into hours and minutes. The year -9000 is readable but outside the tables, so
    // it has a message of its own.
    const struct {
        const char* date;
        const char* time;
        const char* problem;
    } bad[] = {
        {"", "14 30", "Нет даты или времени рождения"},
        {"12 03 1975", "", "Нет даты или времени рождения"},
        {"31 04 1975", "14 30", "Дата «31 04 1975» не читается"},
        {"29 02 1700", "14 30", "Дата «29 02 1700» не читается"},
        {"12 03", "14 30", "Дата «12 03» не читается"},
        {"12 03 -9000", "14 30", "Дата «12 03 -9000» вне лет таблиц вычислителя"},
        {"12 03 1975", "24 00", "Время «24 00» не читается"},
        {"123 03 1975", "14 30", "Дата «123 03 1975» не читается"},
        {"12 03 1975", "1430", "Время «1430» не читается"},
    };
    for (const auto& c : bad) {
        // Declared inside the loop so that a reason left by one row cannot pass for the next
        // row's.
        QString problem;
        EXPECT_FALSE(ReadLocalBirth(QString::fromUtf8(c.date), QString::fromUtf8(c.time), &problem))
            << c.date << ' ' << c.time;
        // Only the start of the message is compared; whatever follows it is free to change.
        EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
}

// Before the database's first entry a zone has its local mean time: BC
// births get it, not the offset of the AD year with the same digits.
TEST(BirthZoneTest, BirthsBeforeOurEraGetTheLocalMeanTime) {
    // The New York row would expose a lost minus sign: July 2021 has summer time, -4, while the
    // expected answer is -4:56 with daylight false. Year 0 is accepted and counts as 1 BC.
    const struct {
        const char* zone;
        const char* date;
        const char* field;
    } cases[] = {
        {"Europe/Moscow", "13 03 -44", "2:30"},       {"Europe/Moscow", "13 03 -1500", "2:30"},
        {"America/New_York", "13 07 -2021", "-4:56"}, {"Europe/Moscow", "29 02 1500", "2:30"},
        {"Europe/Moscow", "1 1 0", "2:30"},
    };
    for (const auto& c : cases) {
        const BirthZone zone = FindBirthZone(c.zone, Birth(c.date, "12 00"));
        ASSERT_EQ(zone.kind, BirthZone::Kind::Single) << c.zone << ' ' << c.date;
        EXPECT_EQ(ZoneFieldText(zone.first.seconds).toStdString(), c.field) << c.date;
        EXPECT_TRUE(zone.first.localMean) << c.date;
        EXPECT_FALSE(zone.first.daylight) << c.date;
    }
}

// Zones of one fixed offset have no transitions: their offset all the same.
TEST(BirthZoneTest, FixedOffsetZonesGiveTheirOffset) {
    // The ids with an offset in them are looked up like place names, and the result must still be
    // Single, neither Unknown nor local mean time.
    const struct {
        const char* zone;
        const char* field;
    } cases[] = {{"UTC", "0"}, {"UTC+03:00", "3"}, {"UTC+05:30", "5:30"}, {"UTC-05:00", "-5"}};
    for (const auto& c : cases) {
        const BirthZone zone = FindBirthZone(c.zone, Birth("12 03 1975", "14 30"));
        ASSERT_EQ(zone.kind, BirthZone::Kind::Single) << c.zone;
        EXPECT_EQ(ZoneFieldText(zone.first.seconds).toStdString(), c.field) << c.zone;
    }
}

}  // namespace

}  // namespace vestrel
