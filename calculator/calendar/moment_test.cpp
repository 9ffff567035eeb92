/*
 * Pins down how Moment stores a local date, time, zone and place, and how ProgressedMoment and
 * MidMoment derive a new moment from two others. The tests build a moment with Init or At, change
 * it through a setter, a field or an Add method, and compare day number and seconds as exact
 * integers. The time of day is held twice, in seconds and secondsCopy, and several tests watch
 * which operations carry the copy along and which leave it behind. Tables of cases sit at the
 * edges: midnight, refused values, fractions of a second, half a circle of longitude.
 */
#include "calendar/moment.h"

#include "testing/moments.h"

#include <gtest/gtest.h>

namespace mirzel {

namespace {

// The moment is filled first, so a field that Init forgot would differ from a default-built
// Moment.
TEST(MomentTest, InitEmptiesEveryField) {
    Moment m = At(1, 1, 2000, 12, 0, 0);
    m.zone = 3;
    m.place.SetAngle(55, 45, 20, true);
    m.Init();
    EXPECT_EQ(m, Moment{});
    EXPECT_EQ(m.Level(), 0);
}

TEST(MomentTest, SetDateStoresOnlyValidDates) {
    Moment m;
    m.Init();
    EXPECT_EQ(m.SetDate(1, 1, 2000), DateCode::Valid);
    EXPECT_TRUE(m.hasDate);
    EXPECT_EQ(m.dayNumber, 2451545);
    // A refused date must leave the whole moment as it was, not half overwritten; the copy lets
    // one comparison cover the day number, the flag and the rest.
    const Moment before = m;
    EXPECT_EQ(m.SetDate(31, 4, 1975), DateCode::BadDay);
    EXPECT_EQ(m.SetDate(1, 13, 1975), DateCode::BadMonth);
    EXPECT_EQ(m, before);
    const CivilDate date = m.GetDate();
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.year, 2000);
    // 1 January 2000 was a Saturday, so 7 means that the week is counted from Sunday as 1.
    EXPECT_EQ(date.weekDay, 7);
}

// 255 stands for a minute or second that is not given: it counts as 0 and the precision is 1
// instead of 2. A given second still counts beside a missing minute: 14:255:15 is 14 * 3600 + 15 =
// 50415. With several bad parts the second is reported before the minute and the minute before the
// hour, so 24:60:60 gives BadSecond and 24:60:0 BadMinute.
TEST(MomentTest, SetTimeStoresPrecisionOrRefuses) {
    struct Case {
        int hour, minute, second;
        TimeCode code;
        std::int32_t seconds;
        std::uint8_t precision;
    };
    const Case cases[] = {
        {14, 30, 15, TimeCode::Valid, 52215, 2},   {14, 30, 255, TimeCode::Valid, 52200, 1},
        {14, 255, 255, TimeCode::Valid, 50400, 1}, {14, 255, 15, TimeCode::Valid, 50415, 1},
        {0, 0, 0, TimeCode::Valid, 0, 2},          {23, 59, 59, TimeCode::Valid, 86399, 2},
        {24, 0, 0, TimeCode::BadHour, 0, 0},       {23, 60, 0, TimeCode::BadMinute, 0, 0},
        {23, 59, 60, TimeCode::BadSecond, 0, 0},   {24, 60, 60, TimeCode::BadSecond, 0, 0},
        {24, 60, 0, TimeCode::BadMinute, 0, 0},
    };
    for (const Case& c : cases) {
        Moment m;
        m.Init();
        // No valid case gives 777, so finding it again shows that a refused time wrote neither
        // field.
        m.seconds = 777;
        m.secondsCopy = 777;
        const TimeCode code =
            m.SetTime(static_cast<std::uint8_t>(c.hour), static_cast<std::uint8_t>(c.minute),
                      static_cast<std::uint8_t>(c.second));
        EXPECT_EQ(code, c.code) << c.hour << ":" << c.minute << ":" << c.second;
        const std::int32_t expected = c.code == TimeCode::Valid ? c.seconds : 777;
        EXPECT_EQ(m.seconds, expected) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(m.secondsCopy, expected) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(m.timePrecision, c.precision) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST(MomentTest, HourTwentyFiveRemovesTheTimeOfDay) {
    Moment m = At(1, 1, 2000, 10, 0, 0);
    EXPECT_EQ(m.SetTime(25, 255, 255), TimeCode::Valid);
    EXPECT_EQ(m.timePrecision, 0);
    EXPECT_EQ(m.seconds, 0);
    // Removing the time clears seconds but leaves the old 10 * 3600 in the copy, so the zero
    // precision, not secondsCopy, tells that no time is known.
    EXPECT_EQ(m.secondsCopy, 36000);
}

TEST(MomentTest, GetTimeSplitsSecondsAndFlagsOverflow) {
    Moment m;
    m.Init();
    m.seconds = 86399;
    TimeParts t = m.GetTime();
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.overflow, 0);
    // Seconds past a day are not wrapped: 86461 reads as 24:01:01 with overflow 1. The copy is set
    // to 5 to show that GetTime reads seconds.
    m.seconds = 86400 + 61;
    m.secondsCopy = 5;
    t = m.GetTime();
    EXPECT_EQ(t.hour, 24);
    EXPECT_EQ(t.minute, 1);
    EXPECT_EQ(t.second, 1);
    EXPECT_EQ(t.overflow, 1);
}

// A date gives 1, a time of day one more, and a place counts only when it has both axes, or as one
// step when the longitude stands alone. Without a date the level is 0 whatever else is known.
TEST(MomentTest, LevelCountsTheKnownParts) {
    Moment m;
    m.Init();
    m.SetDate(1, 1, 2000);
    EXPECT_EQ(m.Level(), 1);
    m.SetTime(12, 0, 255);
    EXPECT_EQ(m.Level(), 2);
    m.place.SetAngle(55, 45, 20, true);
    EXPECT_EQ(m.Level(), 2);  // a latitude without a longitude
    m.place.SetAngle(37, 37, 255, false);
    EXPECT_EQ(m.Level(), 4);
    m.place.SetAngle(NoAngleDegrees, 0, 0, true);
    EXPECT_EQ(m.Level(), 3);
    m.hasDate = false;
    EXPECT_EQ(m.Level(), 0);
}

// Days are counted in universal time from 0h on 31 December 1899. A date without a time counts as
// noon, hence 0.5; midnight of 1 January 1900 in zone 3 is three hours earlier in universal time,
// 1 - 3/24 = 0.875.
TEST(MomentTest, EpochDaysAppliesNoonDefaultAndZone) {
    Moment m;
    m.Init();
    EXPECT_EQ(m.EpochDays(), 0.0);
    m.dayNumber = LastDayNumber + 5;  // not looked at without a date
    EXPECT_EQ(m.EpochDays(), 0.0);
    m.SetDate(31, 12, 1899);
    EXPECT_DOUBLE_EQ(m.EpochDays(), 0.5);
    m = At(1, 1, 1900, 0, 0, 0);
    m.zone = 3;
    EXPECT_DOUBLE_EQ(m.EpochDays(), 0.875);
}

// The day takes the floor of the sum, so that seconds stay within 0 to 86399: -172801 from
// midnight is three days back and 86399, not two days back and -1. The copy does not follow.
TEST(MomentTest, AddSecondsCarriesIntoTheDay) {
    struct Case {
        std::int32_t n;
        std::int32_t dayNumber;
        std::int32_t seconds;
    };
    const Case cases[] = {
        {-1, 2451544, 86399},      {172800, 2451547, 0},  {86400, 2451546, 0},
        {-172801, 2451542, 86399}, {3600, 2451545, 3600},
    };
    for (const Case& c : cases) {
        Moment m = At(1, 1, 2000, 0, 0, 0);
        m.AddSeconds(c.n);
        EXPECT_EQ(m.dayNumber, c.dayNumber) << c.n;
        EXPECT_EQ(m.seconds, c.seconds) << c.n;
        EXPECT_EQ(m.secondsCopy, 0) << c.n;
    }
    // The carry happens without a date; nothing moves without a time.
    Moment noDate;
    noDate.Init();
    noDate.SetTime(23, 0, 0);
    noDate.AddSeconds(7200);
    EXPECT_EQ(noDate.dayNumber, 1);
    EXPECT_EQ(noDate.seconds, 3600);
    Moment noTime;
    noTime.Init();
    noTime.SetDate(1, 1, 2000);
    noTime.AddSeconds(100000);
    EXPECT_EQ(noTime.dayNumber, 2451545);
    EXPECT_EQ(noTime.seconds, 0);
}

// The shift acts on local date and time, so zone 5 has no part in it: 20:00 plus 0.75 day is
// 136800 seconds, one day and 50400. A shift of 0.4 second either way is lost, and must not drop
// midnight into the day before. The copy keeps the old time.
TEST(MomentTest, AddRealDaysMovesOnTheLocalClock) {
    struct Case {
        int hour;
        double days;
        std::int32_t dayShift;
        std::int32_t seconds;
    };
    const Case cases[] = {
        {10, 0.5, 0, 79200},        {20, 0.75, 1, 50400},         {3, -0.25, -1, 75600},
        {12, -1.5, -1, 0},          {0, 1.0 / 86400 * 0.4, 0, 0}, {0, -0.4 / 86400, 0, 0},
        {0, 3652.425, 3652, 36720},
    };
    for (const Case& c : cases) {
        Moment m = At(1, 1, 2000, c.hour, 0, 0);
        m.zone = 5;
        m.AddRealDays(c.days);
        EXPECT_EQ(m.dayNumber, 2451545 + c.dayShift) << c.days;
        EXPECT_EQ(m.seconds, c.seconds) << c.days;
        EXPECT_EQ(m.zone, 5);
        EXPECT_EQ(m.secondsCopy, c.hour * 3600) << c.days;
    }
    Moment noTime;
    noTime.Init();
    noTime.SetDate(1, 1, 2000);
    // Without a time of day only the whole days of the shift count, and the 0.75 is dropped.
    noTime.AddRealDays(1.75);
    EXPECT_EQ(noTime.dayNumber, 2451546);
    EXPECT_EQ(noTime.seconds, 0);
}

// Each day between birth and the current moment moves the result 365.2425 days on from birth. Ten
// days give 3652.425, that is 3652 days and 0.425 * 86400 = 36720 seconds. Here secondsCopy
// follows seconds, unlike after AddRealDays.
TEST(MomentTest, ProgressedMomentMovesBirthByATropicalYearPerDay) {
    const Moment birth = At(1, 1, 2000, 0, 0, 0);

    Moment same = ProgressedMoment(birth, birth);
    EXPECT_EQ(same.dayNumber, birth.dayNumber);
    EXPECT_EQ(same.seconds, 0);
    EXPECT_EQ(same.timePrecision, 2);

    // 0.2425 day is 20952 seconds.
    Moment later = birth;
    later.AddDays(1);
    Moment r = ProgressedMoment(birth, later);
    EXPECT_EQ(r.dayNumber, birth.dayNumber + 365);
    EXPECT_EQ(r.seconds, 20952);
    EXPECT_EQ(r.secondsCopy, 20952);

    later.AddDays(9);
    r = ProgressedMoment(birth, later);
    EXPECT_EQ(r.dayNumber, birth.dayNumber + 3652);
    EXPECT_EQ(r.seconds, 36720);

    // A birth known to the minute in another zone keeps zone and place and
    // becomes known to the second.
    Moment zoned = At(1, 1, 2000, 3, 0, 0);
    zoned.SetTime(3, 0, 255);
    zoned.zone = 3;
    zoned.place.SetAngle(55, 45, 20, true);
    Moment current = At(2, 1, 2000, 0, 0, 0);  // zone 0: one day after zoned
    r = ProgressedMoment(zoned, current);
    EXPECT_EQ(r.dayNumber, zoned.dayNumber + 365);
    EXPECT_EQ(r.seconds, 3 * 3600 + 20952);
    EXPECT_EQ(r.zone, 3);
    EXPECT_EQ(r.place, zoned.place);
    EXPECT_EQ(r.timePrecision, 2);
}

TEST(MomentTest, DerivedMomentsAreEmptyWithoutDateOrTime) {
    const Moment full = At(1, 1, 2000, 0, 0, 0);
    Moment noTime = full;
    noTime.SetTime(25, 255, 255);
    Moment noDate = full;
    noDate.hasDate = false;
    // Either argument being incomplete is enough, so each one is tried in both positions. The
    // result equals a default Moment: not even zone or place is taken over.
    for (const Moment& partial : {noTime, noDate}) {
        EXPECT_EQ(ProgressedMoment(partial, full), Moment{});
        EXPECT_EQ(ProgressedMoment(full, partial), Moment{});
        EXPECT_EQ(MidMoment(partial, full), Moment{});
        EXPECT_EQ(MidMoment(full, partial), Moment{});
    }
}

TEST(MomentTest, MidMomentHalvesTheTime) {
    Moment a = At(1, 1, 2000, 0, 0, 0);
    Moment b = At(2, 1, 2000, 0, 0, 0);
    Moment r = MidMoment(a, b);
    EXPECT_EQ(r.dayNumber, a.dayNumber);
    EXPECT_EQ(r.seconds, 43200);
    EXPECT_EQ(r.secondsCopy, 43200);
    EXPECT_EQ(r.timePrecision, 2);

    // Half the gap is added to the first argument and cut to whole seconds, so the order of
    // arguments matters: one second apart, each call returns its own first moment. A bisection
    // that halves such an interval stops moving there.
    a = At(1, 1, 2000, 10, 0, 0);
    b = At(1, 1, 2000, 10, 0, 1);
    EXPECT_EQ(MidMoment(a, b).seconds, 36000);
    EXPECT_EQ(MidMoment(b, a).seconds, 36001);  // -0.5 s is dropped toward zero

    // a is 10:00 universal, b 14:00: the midpoint is 12:00 universal, 10:00
    // on a's clock.
    a = At(1, 1, 2000, 8, 0, 0);
    a.zone = -2;
    b = At(1, 1, 2000, 17, 0, 0);
    b.zone = 3;
    r = MidMoment(a, b);
    EXPECT_EQ(r.seconds, 10 * 3600);
    EXPECT_EQ(r.zone, -2);
}

// Longitudes are in arc seconds, 648000 being half a circle. The middle is half the sum, cut
// toward zero, less 648000 when the second longitude lies 648000 or more above the first: 0 and
// 648000 give 324000 - 648000 = -324000. Both precisions come out as 1, even for the axis known
// with 2 at both ends.
TEST(MomentTest, MidMomentPlaceNeedsBothAxesAtBothEnds) {
    struct Case {
        std::int32_t latitudeA, latitudeB, longitudeA, longitudeB;
        std::int32_t latitude, longitude;
    };
    const Case cases[] = {
        {100000, 200001, 10000, 20000, 150000, 15000},
        {-100001, 0, 20000, 10000, -50000, 15000},
        {0, 0, -600000, 600000, 0, -648000},  // the short way across 180 degrees
        {0, 0, 600000, -600000, 0, 0},        // a westward gap is taken as it is
        {0, 0, 0, 648000, 0, -324000},        // exactly half a circle goes west
    };
    for (const Case& c : cases) {
        Moment a = At(1, 1, 2000, 0, 0, 0);
        Moment b = At(2, 1, 2000, 0, 0, 0);
        a.place = Place{2, 2, c.latitudeA, c.longitudeA};
        b.place = Place{1, 2, c.latitudeB, c.longitudeB};
        const Place p = MidMoment(a, b).place;
        EXPECT_EQ(p, (Place{1, 1, c.latitude, c.longitude})) << c.longitudeA << " " << c.longitudeB;
    }
    // One missing axis anywhere: no place, a's values kept with precision 0.
    Moment a = At(1, 1, 2000, 0, 0, 0);
    Moment b = At(2, 1, 2000, 0, 0, 0);
    a.place = Place{2, 2, 100000, 10000};
    b.place = Place{0, 2, 0, 20000};
    EXPECT_EQ(MidMoment(a, b).place, (Place{0, 0, 100000, 10000}));
    EXPECT_EQ(MidMoment(b, a).place, (Place{0, 0, 0, 20000}));
}

}  // namespace

}  // namespace mirzel
