// The sky rule's tables (DayRule::Sky): months from true new moon to true
// new moon, every later line at a visible moonrise with none missed between,
// and near the poles tables that stay well formed and end. The instants are
// checked with the events' own functions on the precise positions, apart
// from the driver's search; their accuracy against PyEphem is the events
// tests' and the fixtures'.
#include "driver/sky_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/julian_day.h"
#include "driver/lunar_days.h"
#include "driver/result_file.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "sky/sky_positions.h"
#include "testing/moments.h"
#include "testing/sample_run.h"

namespace mirzel {

namespace {

constexpr double SecondsPerDay = 86400.0;

struct Site {
    const char* name;
    int latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes, zone;
};

std::vector<LunarDayStart> SkyRun(const Moment& birth, std::uint16_t months, bool& finished) {
    RunParameters parameters;
    parameters.subject.birth = birth;
    parameters.monthCount = months;
    parameters.rule = DayRule::Sky;
    std::vector<LunarDayStart> days;
    finished =
        FindLunarDays(parameters, [&](const LunarDayStart& day) { days.push_back(day); }).finished;
    return days;
}

Moment Birth(const Site& site, const Moment& at) {
    Moment m = WithPlace(at, site.latitudeDegrees, site.latitudeMinutes, site.longitudeDegrees,
                         site.longitudeMinutes);
    m.zone = static_cast<std::int16_t>(site.zone);
    return m;
}

events::Observer ObserverOf(const Moment& m) {
    const double perSecond = sky::Pi / 648000.0;
    return events::ObserverAt(m.place.latitude * perSecond, m.place.longitude * perSecond);
}

// The limb's height from the precise positions, not the driver's track.
double LimbHeight(const events::Observer& observer, double julianDayUt) {
    return events::VisibleLimbHeight(observer, events::PreciseMoon(julianDayUt));
}

// A rise within `seconds` of the line's time: the limb below before, above after.
bool RisesNear(const events::Observer& observer, double julianDayUt, double seconds) {
    return LimbHeight(observer, julianDayUt - seconds / SecondsPerDay) < 0.0 &&
           LimbHeight(observer, julianDayUt + seconds / SecondsPerDay) > 0.0;
}

// Whether the limb rises anywhere in (from, until): one-minute steps.
bool AnyRiseBetween(const events::Observer& observer, double from, double until) {
    double previous = LimbHeight(observer, from);
    for (double t = from + 1.0 / 1440.0; t < until; t += 1.0 / 1440.0) {
        const double height = LimbHeight(observer, t);
        if (previous < 0.0 && height >= 0.0) {
            return true;
        }
        previous = height;
    }
    return false;
}

// The table's shape under the sky rule at any latitude: day numbers 1, 2,
// ... and never past 30, times that never go back, every day 1 at the true
// new moon (to the rounding of a second) and each month ending before the
// next one; the first month holds the birth. Gives the months' starts.
std::vector<std::size_t> CheckMonths(const std::vector<LunarDayStart>& days, const Moment& birth,
                                     const std::string& where) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(where + ", line " + std::to_string(i + 1));
        const LunarDayStart& day = days[i];
        EXPECT_EQ(day.start.zone, birth.zone);
        EXPECT_EQ(day.start.timePrecision, 2);
        EXPECT_EQ(day.dayCount, i + 1);
        if (i > 0) {
            EXPECT_GE(JulianDayUt(day.start), JulianDayUt(days[i - 1].start));
        }
        if (day.lunarDay == 1) {
            starts.push_back(i);
            const double ut = JulianDayUt(day.start);
            const events::NewMoon newMoon = events::NearestNewMoon(ut);
            EXPECT_NEAR((ut - newMoon.julianDayUt) * SecondsPerDay, 0.0, 0.5);
        } else {
            EXPECT_GT(i, 0u);
            EXPECT_EQ(day.lunarDay, days[i - 1].lunarDay + 1);
            EXPECT_LE(day.lunarDay, LastLunarDay);
        }
        // The Moon's text from its apparent longitude at the line's instant.
        const double longitude =
            sky::ApparentMoon(sky::TerrestrialTime(JulianDayUt(day.start))).longitude;
        EXPECT_NEAR(day.moon.angle, longitude / sky::Pi * 648000.0, 2.0);
    }
    if (!starts.empty()) {
        EXPECT_EQ(starts.front(), 0u) << where;
        EXPECT_LE(JulianDayUt(days.front().start), JulianDayUt(birth)) << where;
        if (starts.size() > 1) {
            EXPECT_GT(JulianDayUt(days[starts[1]].start), JulianDayUt(birth)) << where;
        }
    }
    return starts;
}

TEST(SkyRuleTest, DaysStartAtTheVisibleMoonriseFromNewMoonToNewMoon) {
    const Site sites[] = {
        {"Equator at Quito", 0, 0, -78, 31, -5}, {"Kolkata", 22, 34, 88, 22, 5},
        {"Sydney", -33, 52, 151, 13, 10},        {"Moscow", 55, 45, 37, 37, 3},
        {"St Petersburg", 59, 56, 30, 19, 3},    {"New York", 40, 43, -74, 0, -5},
    };
    const Moment births[] = {At(16, 1, 2000, 12, 0, 0), At(12, 3, 1975, 14, 30, 0)};
    for (const Site& site : sites) {
        for (const Moment& at : births) {
            const Moment birth = Birth(site, at);
            bool finished = false;
            const std::vector<LunarDayStart> days = SkyRun(birth, 3, finished);
            ASSERT_TRUE(finished) << site.name;
            const std::vector<std::size_t> starts = CheckMonths(days, birth, site.name);
            ASSERT_EQ(starts.size(), 3u) << site.name;
            const events::Observer observer = ObserverOf(birth);
            for (std::size_t i = 1; i < days.size(); ++i) {
                SCOPED_TRACE(std::string(site.name) + ", line " + std::to_string(i + 1));
                const double ut = JulianDayUt(days[i].start);
                const double before = JulianDayUt(days[i - 1].start);
                if (days[i].lunarDay != 1) {
                    // At a rise (the table rounds to the second), and none
                    // missed since the line before.
                    EXPECT_TRUE(RisesNear(observer, ut, 1.0));
                    EXPECT_LT((ut - before) * SecondsPerDay, 26 * 3600.0);
                } else {
                    // The month before ended with its last rise before this
                    // new moon: none is left between them.
                    EXPECT_FALSE(AnyRiseBetween(observer, before + 2.0 / 1440.0, ut));
                }
            }
            // A month of 29 or 30 lines where the Moon rises every day.
            for (std::size_t m = 1; m < starts.size(); ++m) {
                const std::size_t lines = starts[m] - starts[m - 1];
                EXPECT_TRUE(lines == 29 || lines == 30) << site.name << ": " << lines;
            }
        }
    }
}

TEST(SkyRuleTest, PolarTablesStayWellFormedAndEnd) {
    // Murmansk in the winter's low Moon, 78 N and 80 S through a year, the
    // pole itself: days without a rise lengthen the lunar day, so months
    // hold fewer lines, and the run still ends after its months.
    const Site sites[] = {
        {"Murmansk", 68, 58, 33, 5, 3},
        {"78N", 78, 0, 15, 0, 1},
        {"80S", -80, 0, -60, 0, -4},
        {"North Pole", 90, 0, 0, 0, 0},
    };
    for (const Site& site : sites) {
        const Moment birth = Birth(site, At(10, 12, 2024, 12, 0, 0));
        bool finished = false;
        const std::vector<LunarDayStart> days = SkyRun(birth, 13, finished);
        ASSERT_TRUE(finished) << site.name;
        const std::vector<std::size_t> starts = CheckMonths(days, birth, site.name);
        EXPECT_EQ(starts.size(), 13u) << site.name;
        const events::Observer observer = ObserverOf(birth);
        std::size_t shortMonths = 0;
        for (std::size_t m = 0; m < starts.size(); ++m) {
            const std::size_t end = m + 1 < starts.size() ? starts[m + 1] : days.size();
            shortMonths += end - starts[m] < 29 ? 1 : 0;
        }
        EXPECT_GT(shortMonths, 0u) << site.name;
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (days[i].lunarDay != 1) {
                // Slow rises: the limb can take seconds for an arc second.
                EXPECT_TRUE(RisesNear(observer, JulianDayUt(days[i].start), 30.0))
                    << site.name << ", line " << i + 1;
            }
        }
    }
}

TEST(SkyRuleTest, ARiseAfterAShortDipStartsItsLunarDay) {
    // The limb dips below the horizon by an arc second or two for less than
    // the scan's five-minute step; the oracles' own searches find the rise
    // after it, and a lunar day starts there (the table of a run from the
    // issue's births holds it too: here a month around it).
    struct Dip {
        Site site;
        Moment birth;
        double riseUt;  // the oracles' rise
    };
    const Dip dips[] = {
        {{"70 S 0 E", -70, 0, 0, 0, 0}, At(15, 1, 2028, 12, 0, 0), 2461790.26785880},
        {{"67 30 S 45 E", -67, 30, 45, 0, 0}, At(20, 5, 2038, 12, 0, 0), 2465566.02534722},
        {{"75 30 N 45 E", 75, 30, 45, 0, 0}, At(12, 3, 2032, 12, 0, 0), 2463306.49100694},
    };
    for (const Dip& dip : dips) {
        const Moment birth = Birth(dip.site, dip.birth);
        bool finished = false;
        const std::vector<LunarDayStart> days = SkyRun(birth, 1, finished);
        ASSERT_TRUE(finished) << dip.site.name;
        CheckMonths(days, birth, dip.site.name);
        bool found = false;
        for (const LunarDayStart& day : days) {
            // The Moons part by an arc second, tens of seconds of so slow a rise.
            found = found || std::fabs(JulianDayUt(day.start) - dip.riseUt) * SecondsPerDay < 40.0;
        }
        EXPECT_TRUE(found) << dip.site.name;
    }
}

// The predicted rises stand in for the walks only where the line cannot
// tell them apart: the same bytes as a walk from every rise, at latitudes
// both sides of the equator up to the one where every rise is walked, in
// three centuries; among them rises whose window held a change of second,
// so that the walks are run again from the last one. Two months hold a rise
// whose second a walk from the predicted rise before (not the walk's own)
// would move: 27.12.2023 15:41:37 and 29.05.1783 5:31:56.
TEST(SkyRuleTest, PredictedRisesWriteTheLinesOfTheWalks) {
    const Site sites[] = {
        {"Equator", 0, 5, -78, 31, -5}, {"Sydney", -33, 52, 151, 13, 10},
        {"Moscow", 55, 45, 37, 37, 3},  {"57 50 S", -57, 50, -68, 0, -4},
        {"57 55 N", 57, 55, 120, 0, 8}, {"St Petersburg", 59, 56, 30, 19, 3},
    };
    const Moment births[] = {At(3, 7, 1650, 6, 0, 0), At(16, 1, 2000, 12, 0, 0),
                             At(21, 11, 2390, 23, 30, 0)};
    const auto run = [](const Moment& birth, bool walkEveryRise, SkySearch& search) {
        RunParameters parameters;
        parameters.subject.birth = birth;
        parameters.monthCount = 14;
        parameters.rule = DayRule::Sky;
        search.walkEveryRise = walkEveryRise;
        std::vector<std::string> lines;
        DayLines sink{birth, false, 0, [&](const LunarDayStart& day) {
                          lines.push_back(ResultTableLine(day.start, day.progression, day.moon,
                                                          day.lunarDay, false));
                      }};
        EXPECT_TRUE(FindSkyLunarDays(parameters, search, sink));
        return lines;
    };
    struct Case {
        Site site;
        Moment at;
    };
    std::vector<Case> cases = {
        {{"50 56 N 118 15 E", 50, 56, 118, 15, 8}, At(15, 12, 2023, 12, 0, 0)},
        {{"28 14 S 134 09 W", -28, 14, -134, 9, -9}, At(20, 5, 1783, 12, 0, 0)},
    };
    for (const Site& site : sites) {
        for (const Moment& at : births) {
            cases.push_back({site, at});
        }
    }
    std::uint64_t rises = 0;  // where predicted rises may stand in
    std::uint64_t predicted = 0;
    std::uint64_t walkedAgain = 0;
    for (const auto& [site, at] : cases) {
        const Moment birth = Birth(site, at);
        SkySearch walks;
        SkySearch fast;
        const std::vector<std::string> expected = run(birth, true, walks);
        const std::vector<std::string> lines = run(birth, false, fast);
        ASSERT_EQ(lines.size(), expected.size()) << site.name << " " << at.dayNumber;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i], expected[i]) << site.name << ", line " << i + 1;
        }
        if (std::abs(site.latitudeDegrees) >= 58) {
            EXPECT_EQ(fast.predictedRises, 0u) << site.name;
            EXPECT_EQ(fast.walkedRises, walks.walkedRises) << site.name;
            continue;
        }
        rises += walks.walkedRises;
        predicted += fast.predictedRises;
        walkedAgain += fast.walkedRises;
    }
    // Nearly every rise predicted, some walked again (a walk again per
    // rise before it in the month since the last walk).
    EXPECT_GT(predicted * 100, rises * 97);
    EXPECT_GT(walkedAgain, 0u);
    EXPECT_LT(walkedAgain * 4, rises);
}

TEST(SkyRuleTest, NoDateStopsAtOnceAsTheDefaultRule) {
    Moment birth;
    birth.Init();
    bool finished = true;
    EXPECT_TRUE(SkyRun(birth, 12, finished).empty());
    EXPECT_FALSE(finished);
}

TEST(SkyRuleTest, HeadingNamesTheRuleOnlyForTheSkyRule) {
    RunParameters parameters = SampleRun();
    const std::string plain = ResultHeading(parameters);
    parameters.rule = DayRule::Sky;
    const std::string sky = ResultHeading(parameters);
    const std::size_t secondEnd = plain.find("\r\n", plain.find("\r\n") + 2);
    EXPECT_EQ(sky, plain.substr(0, secondEnd) + ", Rule = SKY" + plain.substr(secondEnd));
}

TEST(SkyRuleTest, LineElevenAsksForTheRule) {
    const std::vector<std::string> ten = SampleLines();
    struct Case {
        const char* what;
        std::string after;  // bytes after line 10
        const char* ruleLine;
        bool finished;  // nothing more to read
    };
    // Line 11 is read only as far as it may be a choice.
    const Case cases[] = {
        {"RULE=SKY", "RULE=SKY\r\n", "RULE=SKY", false},
        {"no line end at the end", "RULE=SKY", "RULE=SKY", false},
        {"a lone CR ends it", "RULE=SKY\r", "RULE=SKY", false},
        {"a lone LF ends it", "RULE=SKY\nx", "RULE=SKY", true},
        {"an empty line 11", "\nRULE=SKY\r\n", "", true},
        {"Ctrl-Z ends it", "RULE=S\x1aKY\r\n", "RULE=S", true},
        {"only line 11", "x\r\nRULE=SKY\r\n", "x", true},
        {"nothing", "", "", false},
    };
    for (const Case& c : cases) {
        const std::string bytes = ParameterFileText(ten) + c.after;
        ParameterLines split = SplitParameterLines(bytes);
        EXPECT_EQ(split.optionalLines[0], c.ruleLine) << c.what;
        EXPECT_EQ(split.finished, c.finished) << c.what;
        ParameterLines pieces;
        for (const char byte : bytes) {
            FeedParameterBytes(pieces, std::string_view(&byte, 1));
        }
        EXPECT_EQ(pieces.optionalLines, split.optionalLines) << c.what << " (byte by byte)";
    }
    // Ctrl-Z within the ten lines ends line 11 too: nothing more is read.
    const ParameterLines early = SplitParameterLines("1\x1aRULE=SKY\r\n");
    EXPECT_TRUE(early.finished);
    EXPECT_EQ(early.optionalLines[0], "");
}

}  // namespace

}  // namespace mirzel
