// The collector on the true new moons of 1975 at 0°N 0°E, zone 0: a table's
// days placed at them and between them, as the sky rule writes them.
#include "almanac/collector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "almanac/events_file.h"
#include "events/event_time_text.h"
#include "events/events_moon.h"
#include "events/new_moon.h"

namespace mirzel::almanac {
namespace {

using events::SkyEvent;
using events::SkyEventKind;

constexpr double Second = 1.0 / 86400.0;

// The sky rule's new moon (its table's day 1), or the one the phases list.
double NewMoonNear(double julianDayUt, events::MoonTheory moon = events::MoonTheory::SkyRule) {
    const events::NewMoon newMoon = events::NearestNewMoon(julianDayUt, {}, moon);
    EXPECT_TRUE(newMoon.found);
    return newMoon.julianDayUt;
}

// The table's rounding to the second.
double Rounded(double julianDayUt) {
    return std::round(julianDayUt * 86400.0) / 86400.0;
}

std::string Detail(const SkyEvent& event, std::string_view key) {
    for (const events::EventDetail& detail : event.details) {
        if (detail.key == key) {
            return detail.value;
        }
    }
    return "(none)";
}

std::vector<SkyEvent> OfKind(const std::vector<SkyEvent>& list, SkyEventKind kind) {
    std::vector<SkyEvent> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                 [&](const SkyEvent& event) { return event.kind == kind; });
    return found;
}

class CollectorTest : public testing::Test {
protected:
    const double february_ = NewMoonNear(2442454.72);  // 1975-02-11T05:16:51Z
    const double march_ = NewMoonNear(february_ + events::SynodicMonthDays);
    const double april_ = NewMoonNear(march_ + events::SynodicMonthDays);
    // The same months' new moons as the events list them.
    const double listedFebruary_ = NewMoonNear(february_, events::PhaseMoon);
    const double listedMarch_ = NewMoonNear(march_, events::PhaseMoon);
    const double listedApril_ = NewMoonNear(april_, events::PhaseMoon);
    // Two months: day 1 at each new moon, day 2 a day later, the last day
    // of February's month just before March's new moon.
    const std::vector<TableDay> days_{{Rounded(february_), 1},
                                      {Rounded(february_ + 1.0), 2},
                                      {Rounded(march_ - 0.25), 29},
                                      {Rounded(march_), 1},
                                      {Rounded(march_ + 1.5), 2}};
};

TEST_F(CollectorTest, SpanRunsFromTheFirstNewMoonToTheEndOfTheLastMonth) {
    events::EventSpan span;
    ASSERT_TRUE(TableSpan(days_, span).converged);
    EXPECT_EQ(events::UtcText(span.fromUt), "1975-02-11T05:16:51Z");
    EXPECT_NEAR(span.fromUt, february_, 0.5 * Second);
    EXPECT_DOUBLE_EQ(span.fromUt, std::min(listedFebruary_, days_.front().julianDayUt));
    EXPECT_DOUBLE_EQ(span.untilUt, listedApril_);
}

// The Ascendant rule's day 1 may come minutes before the true new moon: the
// span then starts with it, and its age counts from the month before.
TEST_F(CollectorTest, DayOneBeforeTheTrueNewMoonOpensTheSpan) {
    const std::vector<TableDay> days{{february_ - 10.0 / 1440, 1}, {february_ + 1.0, 2}};
    events::EventSpan span;
    ASSERT_TRUE(TableSpan(days, span).converged);
    EXPECT_DOUBLE_EQ(span.fromUt, days.front().julianDayUt);
    EXPECT_DOUBLE_EQ(span.untilUt, listedMarch_);

    std::vector<SkyEvent> list;
    ASSERT_TRUE(CollectEvents(span, events::VoidRule::Traditional, days, list).converged);
    const std::vector<SkyEvent> lunarDays = OfKind(list, SkyEventKind::LunarDay);
    ASSERT_EQ(lunarDays.size(), 2u);
    EXPECT_GT(std::stod(Detail(lunarDays[0], "age_days")), 29.0);
    EXPECT_EQ(Detail(lunarDays[1], "age_days"), "1.000");
}

// Near 2100 the listed new moon comes 4 s after the sky rule's, where its
// table's day 1 starts: that day still opens the month, age 0, not 29.5
// days; a day starting 10 minutes before it is still the month before's.
// A sky-rule day's start and the listed moonrise are one crossing found by
// two searches: within 0.6 s the moonrise takes the table's second; other
// rises, sets and a day 1 (the new moon) stay as they were found.
TEST(CollectorMoonriseTest, TheTableAndTheListShowOneSecondForOneRise) {
    const double t = 2442455.3;
    const std::vector<TableDay> days{{t - 1.0, 1}, {t, 2}, {t + 1.0, 3}, {t + 2.0, 4}};
    struct Case {
        SkyEventKind kind;
        double found;  // the events' instant
        double listed;
    };
    const Case cases[] = {
        {SkyEventKind::Moonrise, t + 0.4 * Second, t},
        {SkyEventKind::Moonrise, t + 1.0 - 0.55 * Second, t + 1.0},
        {SkyEventKind::Moonrise, t + 2.0 + 0.8 * Second, t + 2.0 + 0.8 * Second},
        {SkyEventKind::Moonrise, t - 1.0 + 0.2 * Second, t - 1.0 + 0.2 * Second},
        {SkyEventKind::Moonset, t + 0.1 * Second, t + 0.1 * Second},
    };
    std::vector<SkyEvent> list;
    for (const Case& c : cases) {
        list.push_back({c.kind, c.found, {}});
    }
    TakeTableMoonrises(days, list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].julianDayUt, cases[i].listed) << i;
    }
}

TEST(CollectorAgeTest, DayOneAtTheSkyRulesNewMoonOpensItsMonth) {
    const double own = NewMoonNear(2487961.2);
    const double listed = NewMoonNear(own, events::PhaseMoon);
    ASSERT_GT((listed - own) * 86400.0, 3.0);
    const std::vector<TableDay> days{
        {Rounded(own), 1}, {Rounded(own + 1.0), 2}, {Rounded(listed - 10.0 / 1440), 1}};
    std::vector<SkyEvent> list{{SkyEventKind::NewMoon, listed, {}}};
    ASSERT_TRUE(AddLunarDayEvents(days, list).converged);
    const std::vector<SkyEvent> lunarDays = OfKind(list, SkyEventKind::LunarDay);
    ASSERT_EQ(lunarDays.size(), 3u);
    EXPECT_EQ(Detail(lunarDays[0], "age_days"), "0.000");
    EXPECT_EQ(Detail(lunarDays[1], "age_days"), "1.000");
    EXPECT_GT(std::stod(Detail(lunarDays[2], "age_days")), 29.0);
}

TEST_F(CollectorTest, NewMoonsAndLunarDaysInTheFileOrder) {
    events::EventSpan span;
    ASSERT_TRUE(TableSpan(days_, span).converged);
    std::vector<SkyEvent> list;
    ASSERT_TRUE(CollectEvents(span, events::VoidRule::Traditional, days_, list).converged);

    // The end of the span is the next month's new moon: not in it.
    const std::vector<SkyEvent> newMoons = OfKind(list, SkyEventKind::NewMoon);
    ASSERT_EQ(newMoons.size(), 2u);
    EXPECT_DOUBLE_EQ(newMoons[0].julianDayUt, listedFebruary_);
    EXPECT_DOUBLE_EQ(newMoons[1].julianDayUt, listedMarch_);

    // Day 1 and its new moon share a second: the kinds' order.
    const auto dayOne = std::find_if(list.begin(), list.end(), [](const SkyEvent& event) {
        return event.kind == SkyEventKind::LunarDay;
    });
    ASSERT_NE(dayOne, list.end());
    ASSERT_NE(dayOne + 1, list.end());
    EXPECT_EQ((dayOne + 1)->kind, SkyEventKind::NewMoon);
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LE(UtcSeconds(list[i - 1].julianDayUt), UtcSeconds(list[i].julianDayUt)) << i;
    }
    // Instants within the span; the quarters and the full moon between.
    for (const SkyEvent& event : list) {
        if (event.kind == SkyEventKind::FirstQuarter || event.kind == SkyEventKind::FullMoon ||
            event.kind == SkyEventKind::Perigee || event.kind == SkyEventKind::Apogee) {
            EXPECT_GE(event.julianDayUt, span.fromUt);
            EXPECT_LT(event.julianDayUt, span.untilUt);
        }
    }
    EXPECT_EQ(OfKind(list, SkyEventKind::FullMoon).size(), 2u);
    EXPECT_EQ(OfKind(list, SkyEventKind::LastQuarter).size(), 2u);
    // The Sun's day over every civil day the span touches, the first whole.
    const std::vector<SkyEvent> sunrises = OfKind(list, SkyEventKind::Sunrise);
    ASSERT_FALSE(sunrises.empty());
    EXPECT_LT(sunrises.front().julianDayUt, span.fromUt + 1.0);
    EXPECT_GE(sunrises.size(), std::size_t(april_ - february_));

    const std::vector<SkyEvent> lunarDays = OfKind(list, SkyEventKind::LunarDay);
    ASSERT_EQ(lunarDays.size(), days_.size());
    // The disc all but dark at the new moon (the Moon's latitude keeps a
    // sliver lit), lit a day and a half on.
    EXPECT_LT(std::stod(Detail(lunarDays[0], "illuminated")), 0.01);
    const double litLater = std::stod(Detail(lunarDays[4], "illuminated"));
    EXPECT_GT(litLater, 0.01);
    EXPECT_LT(litLater, 0.1);
    struct Expected {
        const char* day;
        const char* age;
    };
    const double monthLength = march_ - february_;
    const Expected expected[] = {
        {"1", "0.000"}, {"2", "1.000"}, {"29", nullptr}, {"1", "0.000"}, {"2", "1.500"}};
    for (std::size_t i = 0; i < lunarDays.size(); ++i) {
        EXPECT_EQ(Detail(lunarDays[i], "day"), expected[i].day) << i;
        if (expected[i].age != nullptr) {
            EXPECT_EQ(Detail(lunarDays[i], "age_days"), expected[i].age) << i;
        } else {
            EXPECT_NEAR(std::stod(Detail(lunarDays[i], "age_days")), monthLength - 0.25, 0.0006);
        }
    }
}

}  // namespace
}  // namespace mirzel::almanac
