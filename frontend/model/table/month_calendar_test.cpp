// The month grids of a result table: the months it spans, where day 1 falls
// in the week, the lunar days that begin on each civil day, the marks.
#include "model/table/month_calendar.h"

#include <gtest/gtest.h>

#include "testing/model_support.h"

namespace vestrel {

namespace {

ResultTable Kyiv() {
    const std::optional<ResultTable> table = ReadResultTable(
        FileBytes(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out")));
    EXPECT_TRUE(table);
    return table.value_or(ResultTable{});
}

TEST(MonthCalendar, MonthsDaysAndStartsOfATable) {
    const ResultTable table = Kyiv();  // 2.06.2000 to 27.09.2000, birth 1.07.2000
    const qint64 today = *CivilDayNumber(15, 8, 2000);
    const std::vector<CalendarMonth> months = MonthsOfTable(table, today);
    ASSERT_EQ(months.size(), 4u);
    const struct {
        int month, firstColumn, length;
    } expected[] = {{6, 3, 30}, {7, 5, 31}, {8, 1, 31}, {9, 4, 30}};  // 1 June 2000 was a Thursday
    std::size_t starts = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        EXPECT_EQ(months[i].year, 2000);
        EXPECT_EQ(months[i].month, expected[i].month);
        EXPECT_EQ(months[i].firstColumn, expected[i].firstColumn);
        ASSERT_EQ(int(months[i].days.size()), expected[i].length);
        for (const CalendarDay& day : months[i].days)
            starts += day.starts.size();
    }
    EXPECT_EQ(starts, table.rows.size());

    // 1 July: lunar day 29 at 3:08, then the new moon at 21:21; and the birth.
    const CalendarDay& first = months[1].days[0];
    ASSERT_EQ(first.starts.size(), 2u);
    EXPECT_EQ(StartText(first.starts[0]), QStringLiteral("29 • 3:08"));
    EXPECT_FALSE(first.starts[0].newMoon);
    EXPECT_EQ(StartText(first.starts[1]), QStringLiteral("1 • 21:21"));
    EXPECT_TRUE(first.starts[1].newMoon);
    EXPECT_TRUE(first.birthDay);
    EXPECT_TRUE(months[2].days[14].today);
    EXPECT_TRUE(months[0].days[0].starts.empty());  // the table begins on 2 June
    int birthDays = 0, todays = 0, newMoons = 0;
    for (const CalendarMonth& month : months)
        for (const CalendarDay& day : month.days) {
            birthDays += day.birthDay;
            todays += day.today;
            for (const CellStart& start : day.starts)
                newMoons += start.newMoon;
        }
    EXPECT_EQ(std::tuple(birthDays, todays, newMoons), std::tuple(1, 1, 4));
    EXPECT_EQ(FirstMonthToShow(months), 1u);
}

TEST(MonthCalendar, WhichMonthComesFirst) {
    ResultTable table = Kyiv();
    table.birthDate.reset();
    EXPECT_EQ(FirstMonthToShow(MonthsOfTable(table, CivilDayNumber(3, 9, 2000))), 3u);
    EXPECT_EQ(FirstMonthToShow(MonthsOfTable(table, CivilDayNumber(3, 9, 2026))), 0u);
    EXPECT_TRUE(MonthsOfTable(ResultTable{}, std::nullopt).empty());
}

TEST(MonthCalendar, MonthsAcrossTheStartOfOurEra) {
    ResultTable table;
    for (const CivilDate& date : {CivilDate{20, 11, -2, 1}, CivilDate{10, 2, 1, 1}}) {
        TableRow row;
        row.date = date;
        table.rows.push_back(row);
    }
    const std::vector<CalendarMonth> months = MonthsOfTable(table, std::nullopt);
    // November and December of 2 BC, the twelve months of 1 BC (year 0), January and February of
    // AD 1.
    ASSERT_EQ(months.size(), 16u);
    EXPECT_EQ(MonthTitle(months[0]), QStringLiteral("Ноябрь 2 до н. э."));
    EXPECT_EQ(MonthTitle(months[3]), QStringLiteral("Февраль 1 до н. э."));
    EXPECT_EQ(months[3].days.size(), 29u);  // 1 BC is a Julian leap year
    EXPECT_EQ(MonthTitle(months[15]), QStringLiteral("Февраль 1"));
    for (std::size_t i = 1; i < months.size(); ++i)
        EXPECT_EQ(months[i].days.front().dayNumber, months[i - 1].days.back().dayNumber + 1) << i;
    EXPECT_EQ(WeekDayTitle(0), QStringLiteral("Пн"));
    EXPECT_EQ(WeekDayTitle(6), QStringLiteral("Вс"));
}

// The calculator's calendar leaves out 5-14 October 1582: that October has
// 21 days, 4 October (Julian) a Thursday followed by 15 October (Gregorian),
// a Friday; September and November are whole.
TEST(MonthCalendar, OctoberOf1582HasTwentyOneDays) {
    ResultTable table;
    for (const CivilDate& date : {CivilDate{20, 9, 1582, 5}, CivilDate{4, 10, 1582, 5},
                                  CivilDate{15, 10, 1582, 6}, CivilDate{20, 11, 1582, 7}}) {
        TableRow row;
        row.date = date;
        table.rows.push_back(row);
    }
    const std::vector<CalendarMonth> months = MonthsOfTable(table, std::nullopt);
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].days.size(), 30u);
    EXPECT_EQ(months[2].days.size(), 30u);
    const CalendarMonth& october = months[1];
    ASSERT_EQ(october.days.size(), 21u);
    EXPECT_EQ(october.firstColumn, 0);  // 1 October 1582, a Monday
    EXPECT_EQ(october.days[3].day, 4);
    EXPECT_EQ(october.days[4].day, 15);
    EXPECT_EQ((october.firstColumn + 4) % 7, 4);  // Friday's column
    EXPECT_EQ(october.days[4].dayNumber, october.days[3].dayNumber + 1);
    EXPECT_EQ(october.days.back().day, 31);
    EXPECT_EQ(october.days[3].starts.size(), 1u);
    EXPECT_EQ(october.days[4].starts.size(), 1u);
    for (const CalendarDay& day : october.days)
        EXPECT_TRUE(day.day < 5 || day.day > 14) << day.day;
}

}  // namespace

namespace {

// The run's events of 1 and 2 July 2000 at Kyiv (zone +2), beside the table.
SkyEvents KyivEvents() {
    const QByteArray text =
        "format\tmirzel-events\t1\r\nzone\t+02:00\r\nrule\tASCENDANT\r\nvoid\tTRADITIONAL\r\n"
        "civil_dawn\t01.07.2000\t04:05:00\t2000-07-01T02:05:00Z\r\n"
        "lunar_day\t01.07.2000\t03:08:04\t2000-07-01T01:08:04Z\tday=29\tage_days=28.300\r\n"
        "sunrise\t01.07.2000\t04:50:10\t2000-07-01T02:50:10Z\r\n"
        "no_moonrise\t01.07.2000\t00:00:00\t2000-06-30T22:00:00Z\r\n"
        "moon_ingress\t01.07.2000\t09:30:00\t2000-07-01T07:30:00Z\tsign=Cn\r\n"
        "moonset\t01.07.2000\t20:02:00\t2000-07-01T18:02:00Z\r\n"
        "sunset\t01.07.2000\t21:10:40\t2000-07-01T19:10:40Z\r\n"
        "new_moon\t01.07.2000\t21:20:10\t2000-07-01T19:20:10Z\r\n"
        "lunar_day\t01.07.2000\t21:21:48\t2000-07-01T19:21:48Z\tday=1\tilluminated=0.000\t"
        "age_days=0.001\r\n"
        "void_of_course\t01.07.2000\t23:40:00\t2000-07-01T21:40:00Z\taspect=trine\t"
        "planet=saturn\tend=2000-07-02T05:02:00Z\tend_local=02.07.2000T07:02:00\r\n"
        "perigee\t02.07.2000\t06:00:00\t2000-07-02T04:00:00Z\tdistance_km=357200\r\n"
        "full_moon\t01.01.2030\t12:00:00\t2030-01-01T10:00:00Z\r\n";
    QString problem;
    const std::optional<SkyEvents> events = ReadSkyEvents(text, &problem);
    EXPECT_TRUE(events) << problem.toStdString();
    return events.value_or(SkyEvents{});
}

}  // namespace

TEST(MonthCalendar, EventsGoOnTheirDaysWithTheLunarDaysFacts) {
    std::vector<CalendarMonth> months = MonthsOfTable(Kyiv(), std::nullopt);
    AddEventsToMonths(months, KyivEvents());
    const CalendarDay& first = months[1].days[0];  // 1 July
    ASSERT_EQ(first.starts.size(), 2u);
    EXPECT_EQ(first.starts[0].ageDays, 28.3);
    EXPECT_FALSE(first.starts[0].illuminated);
    EXPECT_EQ(first.starts[1].illuminated, 0.0);
    EXPECT_EQ(first.starts[1].ageDays, 0.001);
    EXPECT_EQ(first.events.size(), 8u);  // the lunar days are no events of their own

    // The Sun as one mark, then the rest in time order; twilight only in the detail.
    EXPECT_EQ(DayMarks(first),
              (QStringList{QStringLiteral("☀ 04:50–21:10"), QStringLiteral("☾ не восходит"),
                           QStringLiteral("→♋\uFE0E 09:30"), QStringLiteral("☾↓ 20:02"),
                           QStringLiteral("● 21:20"), QStringLiteral("∅ 23:40–07:02")}));
    const QStringList detail = DayDetail(first);
    ASSERT_EQ(detail.size(), 11);  // 8 events, 2 starts, the birthday
    EXPECT_EQ(detail[0], QStringLiteral("Луна не восходит"));
    EXPECT_EQ(detail[1],
              QStringLiteral("03:08 Начало 29-го лунного дня (возраст Луны 28.30 сут.)"));
    EXPECT_EQ(detail[2], QStringLiteral("04:05 Начало гражданских сумерек"));
    EXPECT_EQ(detail[7], QStringLiteral("21:20 ● Новолуние"));
    EXPECT_EQ(
        detail[8],
        QStringLiteral("21:21 Начало 1-го лунного дня (освещено 0.0%, возраст Луны 0.00 сут.)"));
    EXPECT_EQ(detail[9], QStringLiteral("23:40–07:02 Луна без курса (трин, Сатурн)"));
    EXPECT_EQ(detail[10], QStringLiteral("День рождения"));

    EXPECT_EQ(DayMarks(months[1].days[1]), QStringList{QStringLiteral("П 06:00")});
    // An event past the table's last month has no day to go to.
    for (const CalendarMonth& month : months)
        for (const CalendarDay& day : month.days)
            for (const DayEvent& event : day.events)
                EXPECT_NE(event.kind, SkyEventKind::FullMoon);
}

}  // namespace vestrel
