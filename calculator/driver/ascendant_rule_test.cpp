#include "driver/ascendant_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/lunar_days.h"
#include "driver/result_file.h"
#include "testing/charts.h"
#include "testing/files.h"
#include "testing/moments.h"
#include "testing/reference_rows.h"
#include "testing/sample_run.h"

namespace mirzel {

namespace {

constexpr double SecondsPerDay = 86400.0;

double SecondsBetween(const Moment& from, const Moment& to) {
    return (to.EpochDays() - from.EpochDays()) * SecondsPerDay;
}

std::string Show(const Moment& m) {
    const CivilDate date = m.GetDate();
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
           std::to_string(date.year) + " " + std::to_string(m.seconds) + " s, zone " +
           std::to_string(m.zone);
}

bool MoonAboveAscendant(const Moment& m) {
    return RisingDistanceAt(m) > HalfCircle;
}

// The first whole second from `from` on at which the Moon has risen, found
// by stepping second by second.
Moment RiseBySeconds(Moment from, int limitSeconds) {
    for (int step = 0; step < limitSeconds && !MoonAboveAscendant(from); ++step) {
        from.AddSeconds(1);
    }
    return from;
}

// Within 4 s of a rise, or before it with the Moon less than 60" below the
// Ascendant (where the Ascendant is slow, 60" take longer than 4 s).
bool RiseWithinTolerance(const Moment& found) {
    Moment early = found;
    early.AddSeconds(-(RiseTimeTolerance + 1));
    Moment late = found;
    late.AddSeconds(RiseTimeTolerance);
    return RisingDistanceAt(found) < RiseTolerance ||
           (!MoonAboveAscendant(early) && MoonAboveAscendant(late));
}

// New moons of 2000, universal time, to the minute, from the published phase
// tables: day, month, year, hour, minute.
std::vector<std::vector<double>> PublishedNewMoons() {
    return ReadReferenceRows(FIXTURES_DIR "/new_moons_2000.txt", "");
}

// The principal terms of the lunar theory keep the Moon within a few minutes
// of arc, which is a few minutes of time at the new moon.
constexpr double NewMoonSeconds = 5 * 60;

TEST(FindNewMoonTest, MeetsPublishedNewMoonsFromEitherSide) {
    struct Start {
        double days;  // from the published new moon
        bool firstMonth;
    };
    const Start starts[] = {{0.25, true}, {10, true}, {29, true}, {-12, false},
                            {-3, false},  {2, false}, {13, false}};
    const auto newMoons = PublishedNewMoons();
    ASSERT_EQ(newMoons.size(), 13U);
    for (const std::vector<double>& published : newMoons) {
        ASSERT_EQ(published.size(), 5U);
        const Moment expected = At(static_cast<int>(published[0]), static_cast<int>(published[1]),
                                   static_cast<int>(published[2]), static_cast<int>(published[3]),
                                   static_cast<int>(published[4]), 0);
        for (const Start& start : starts) {
            Moment moment = expected;
            moment.zone = 3;  // the search keeps the moment's own zone
            moment.AddSeconds(3 * 3600);
            moment.AddRealDays(start.days);
            ChartEvaluations evaluations;
            FindNewMoon(moment, start.firstMonth, evaluations);
            EXPECT_NEAR(SecondsBetween(expected, moment), 0.0, NewMoonSeconds)
                << Show(expected) << " from " << start.days << " days";
            EXPECT_EQ(moment.zone, 3);
            EXPECT_EQ(moment.timePrecision, 2);
            const ArcPosition elongation = ElongationAt(moment);
            EXPECT_TRUE(elongation.angle < 30 || elongation.angle > FullCircle - 30)
                << elongation.angle;
        }
    }
}

TEST(FindNewMoonTest, FirstMonthSkipsANewMoonLessThanADegreeBehind) {
    // The elongation grows by about 1 degree in two hours.
    const Moment newMoon = At(5, 2, 2000, 13, 3, 0);
    const Moment previous = At(6, 1, 2000, 18, 14, 0);
    struct Case {
        int minutesAfter;
        bool firstMonth;
        const Moment& expected;
    };
    const Case cases[] = {
        {60, true, previous}, {90, true, previous},  {180, true, newMoon},
        {60, false, newMoon}, {-60, true, previous},
    };
    for (const Case& c : cases) {
        Moment moment = newMoon;
        moment.AddSeconds(c.minutesAfter * 60);
        ChartEvaluations evaluations;
        FindNewMoon(moment, c.firstMonth, evaluations);
        EXPECT_NEAR(SecondsBetween(c.expected, moment), 0.0, NewMoonSeconds)
            << c.minutesAfter << " minutes, first month " << c.firstMonth;
    }
}

TEST(FindNewMoonTest, MomentWithoutDateStaysAsItIs) {
    Moment moment;
    moment.Init();
    moment.SetTime(10, 0, NotGiven);
    const Moment before = moment;
    ChartEvaluations evaluations;
    FindNewMoon(moment, true, evaluations);
    EXPECT_EQ(moment, before);
}

// Places of the representative runs: north, south, west, near the polar
// circle.
struct Site {
    const char* name;
    int latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes, zone;
};
constexpr Site Sites[] = {
    {"Moscow", 55, 45, 37, 37, 3},
    {"Sydney", -33, 52, 151, 13, 10},
    {"New York", 40, 43, -74, 0, -5},
    {"66N", 66, 15, 0, 0, 0},
};

TEST(MoonriseSearchTest, BracketAndBisectionFindTheRise) {
    const Moment starts[] = {At(16, 1, 2000, 12, 0, 0), At(10, 6, 2022, 3, 30, 0),
                             At(21, 6, 2022, 21, 0, 0), At(3, 11, 2000, 23, 0, 0)};
    for (const Site& site : Sites) {
        for (const Moment& start : starts) {
            AscendantSearch search;
            search.chart.Init();
            search.current = WithPlace(start, site.latitudeDegrees, site.latitudeMinutes,
                                       site.longitudeDegrees, site.longitudeMinutes);
            search.current.zone = static_cast<std::int16_t>(site.zone);
            const Moment from = search.current;
            ASSERT_TRUE(BracketMoonrise(search));
            // 1/12 day is 7199.99... s, of which whole seconds are added.
            EXPECT_NEAR(SecondsBetween(search.before, search.after), 7199.0, 0.01);
            EXPECT_FALSE(MoonAboveAscendant(search.before));
            EXPECT_TRUE(MoonAboveAscendant(search.after));
            EXPECT_LT(SecondsBetween(from, search.before), 1.5 * SecondsPerDay);

            const Moment rise = RiseBySeconds(search.before, 7201);
            ASSERT_TRUE(BisectMoonrise(search));
            EXPECT_TRUE(RiseWithinTolerance(search.current));
            EXPECT_LE(std::fabs(SecondsBetween(rise, search.current)), 60.0)
                << site.name << " from " << Show(from) << ": rise " << Show(rise) << ", found "
                << Show(search.current);
        }
    }
}

TEST(MoonriseSearchTest, BisectionEndsWhereItsMidpointStopsMoving) {
    // At 66 deg 15' N in June the Ascendant sweeps the rising Moon in Aries
    // by some 1000" a second just before local midnight. The halving comes
    // down to [23:59:58, 0:00:00 next day]; half of those two seconds comes
    // out a hair short of one second and is cut, so the midpoint falls back
    // on 23:59:58 for ever, and neither the 60" test nor the 4-second test
    // (times of day 86398 and 0) can hold.
    AscendantSearch search;
    search.chart.Init();
    search.before = WithPlace(At(21, 6, 2022, 22, 3, 5), 66, 15, 0, 0);
    search.after = WithPlace(At(22, 6, 2022, 0, 3, 4), 66, 15, 0, 0);
    ASSERT_FALSE(MoonAboveAscendant(search.before));
    ASSERT_TRUE(MoonAboveAscendant(search.after));
    const Moment rise = RiseBySeconds(search.before, 7201);

    ASSERT_TRUE(BisectMoonrise(search));
    EXPECT_GE(search.risingDistance.angle, RiseTolerance);
    const double off = SecondsBetween(rise, search.current);
    EXPECT_TRUE(off >= -2.0 && off <= 0.0) << Show(rise) << ", found " << Show(search.current);
    EXPECT_NE(search.current.dayNumber, search.after.dayNumber);
}

struct FoundDays {
    std::vector<LunarDayStart> days;
    bool finished = false;
};

FoundDays FindAll(const Moment& birth, std::uint16_t months) {
    RunParameters parameters;
    parameters.subject.birth = birth;
    parameters.monthCount = months;
    FoundDays run;
    run.finished = FindLunarDays(parameters, [&](const LunarDayStart& day) {
                       run.days.push_back(day);
                   }).finished;
    return run;
}

TEST(FindLunarDaysTest, MonthsOfNumberedDaysFromNewMoonToNewMoon) {
    const Moment birth = At(16, 1, 2000, 12, 0, 0);  // ten days after a new moon
    for (const Site& site : Sites) {
        Moment here = WithPlace(birth, site.latitudeDegrees, site.latitudeMinutes,
                                site.longitudeDegrees, site.longitudeMinutes);
        here.zone = static_cast<std::int16_t>(site.zone);
        const FoundDays run = FindAll(here, 3);
        ASSERT_TRUE(run.finished);
        ASSERT_FALSE(run.days.empty());
        std::vector<std::size_t> monthStarts;
        for (std::size_t i = 0; i < run.days.size(); ++i) {
            const LunarDayStart& day = run.days[i];
            SCOPED_TRACE(std::string(site.name) + ", line " + std::to_string(i + 1) + ": " +
                         Show(day.start));
            EXPECT_EQ(day.dayCount, i + 1);
            EXPECT_EQ(day.start.zone, site.zone);
            EXPECT_EQ(day.start.timePrecision, 2);
            EXPECT_EQ(day.moon, PositionAt(day.start, SlotMoon));
            if (day.lunarDay == 1) {
                monthStarts.push_back(i);
                const ArcPosition elongation = ElongationAt(day.start);
                EXPECT_TRUE(elongation.angle < 30 || elongation.angle > FullCircle - 30);
            } else {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(day.lunarDay, run.days[i - 1].lunarDay + 1);
                EXPECT_LE(day.lunarDay, LastLunarDay);
                // At a rise (see RiseWithinTolerance), and no rise missed
                // since the line before (moonrises come about 25 hours apart).
                EXPECT_TRUE(RiseWithinTolerance(day.start));
                const double gap = SecondsBetween(run.days[i - 1].start, day.start);
                EXPECT_GT(gap, 0.0);
                EXPECT_LT(gap, 28 * 3600.0);
            }
        }
        ASSERT_EQ(monthStarts.size(), 3u) << site.name;
        EXPECT_LE(SecondsBetween(run.days[monthStarts[0]].start, here), 11 * SecondsPerDay);
        EXPECT_GE(SecondsBetween(run.days[monthStarts[0]].start, here), 9 * SecondsPerDay);
        for (std::size_t m = 1; m < monthStarts.size(); ++m) {
            const std::size_t lines = monthStarts[m] - monthStarts[m - 1];
            EXPECT_TRUE(lines == 29 || lines == 30) << site.name << ": " << lines;
            const double length =
                SecondsBetween(run.days[monthStarts[m - 1]].start, run.days[monthStarts[m]].start);
            EXPECT_NEAR(length / SecondsPerDay, 29.53, 0.4) << site.name;
        }
    }
}

TEST(FindLunarDaysTest, BirthJustAfterNewMoonFallsInTheSecondMonth) {
    Moment birth = WithPlace(At(5, 2, 2000, 14, 0, 0), 52, 31, 13, 24);  // 57 min after it
    const FoundDays run = FindAll(birth, 2);
    ASSERT_TRUE(run.finished);
    ASSERT_FALSE(run.days.empty());
    EXPECT_NEAR(SecondsBetween(At(6, 1, 2000, 18, 14, 0), run.days.front().start), 0.0,
                NewMoonSeconds);
    std::size_t second = 1;
    while (second < run.days.size() && run.days[second].lunarDay != 1) {
        ++second;
    }
    ASSERT_LT(second, run.days.size());
    EXPECT_NEAR(SecondsBetween(At(5, 2, 2000, 13, 3, 0), run.days[second].start), 0.0,
                NewMoonSeconds);
}

TEST(FindLunarDaysTest, StopsAtOnceWithoutADate) {
    Moment birth;
    birth.Init();
    const FoundDays run = FindAll(birth, 12);
    EXPECT_FALSE(run.finished);
    EXPECT_TRUE(run.days.empty());
}

// Lowered caps show that every search loop ends at its cap: the search stops
// where it got, after the lines found before.
TEST(SearchCapsTest, EachLoopStopsAtItsCap) {
    RunParameters parameters = SampleRun();
    parameters.monthCount = 1;
    struct Case {
        const char* what;
        SearchCaps caps;
        std::size_t lines;
    };
    const Case cases[] = {
        {"new moon", {1, 2000, 100}, 0},
        {"bracket", {100, 1, 100}, 1},
        {"bisection", {100, 2000, 2}, 1},
    };
    for (const Case& c : cases) {
        std::size_t lines = 0;
        const LunarDayRun run = FindLunarDays(
            parameters, [&](const LunarDayStart&) { ++lines; }, MoonSumming::Staged, c.caps);
        EXPECT_FALSE(run.finished) << c.what;
        EXPECT_TRUE(run.capReached) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(run.lines, c.lines) << c.what;
    }
    const LunarDayRun run = FindLunarDays(parameters, [](const LunarDayStart&) {});
    EXPECT_TRUE(run.finished);
    EXPECT_FALSE(run.capReached);
}

// A cap reached ends the run with one line on the console after the progress,
// status 100, and the result file closed with the lines written so far.
TEST(SearchCapsDeathTest, ACapReachedEndsTheRunAsAFailure) {
    // A forked child, so that it writes into the folder named here.
#if defined(_WIN32)
    GTEST_SKIP() << "death tests start the program anew on Windows: the child's temporary "
                    "folder is not this one";
#endif
    GTEST_FLAG_SET(death_test_style, "fast");
    const Folder owner;
    const std::filesystem::path& folder = owner.Path();
    RunParameters parameters = SampleRun();
    parameters.monthCount = 1;
    parameters.resultFileName = (folder / "r.out").string();
    const std::string console = (folder / "console").string();
    SearchCaps caps;
    caps.halvings = 2;
    EXPECT_EXIT(
        {
            (void)std::freopen(console.c_str(), "wb", stdout);
            RunLunarDays(parameters, ConsoleWrite, MoonSumming::Staged, caps);
        },
        testing::ExitedWithCode(100), "");

    // After the first line's progress, near the second lunar day's rise:
    // "12.02.1975 08:26:30".
    const std::string shown = ReadFile(console);
    const std::string before =
        "\rDay 1" + std::string(11, ' ') + "\r\nSearch did not converge near ";
    ASSERT_EQ(shown.rfind(before, 0), 0u) << shown;
    const std::string near = shown.substr(before.size());
    EXPECT_EQ(near.size(), std::string("12.02.1975 08:26:30\r\n").size()) << shown;
    EXPECT_EQ(near.find(".02.1975 "), 2u) << shown;
    EXPECT_EQ(near.substr(near.size() - 2), "\r\n");
    const std::string result = ReadFile(parameters.resultFileName);
    EXPECT_EQ(result.rfind(ResultHeading(parameters), 0), 0u);
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), 4) << result;
    EXPECT_EQ(result.substr(result.size() - 2), "\r\n");
}

}  // namespace

}  // namespace mirzel
