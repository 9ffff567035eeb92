// The Moon's ingresses and its periods without course against independent
// programs: sign_events_reference.txt is what sign_events_reference.py
// wrote from python3-ephem and libswe, by a search of its own. Instants are
// compared in TT, each program's own Delta-T taken off, so that Delta-T stays
// out of it. Tolerances say why they are that size; medians and the worst
// are printed for the record.
#include "events/void_of_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "events/event_time_text.h"
#include "events/longitude_track.h"
#include "events/moon_planet_angles.h"
#include "events/sign_ingress.h"
#include "sky/sky_positions.h"
#include "sky/sky_time.h"
#include "testing/error_spread.h"
#include "testing/reference_rows.h"

namespace mirzel::events {

namespace {

std::string Detail(const SkyEvent& event, std::string_view key) {
    for (const EventDetail& detail : event.details) {
        if (detail.key == key) {
            return detail.value;
        }
    }
    return "";
}

double Tt(double julianDayUt) {
    return sky::TerrestrialTime(julianDayUt);
}

std::vector<SkyEvent> Events(double fromTt, double untilTt, VoidRule rule) {
    const double fromUt = sky::UniversalTime(fromTt);
    const double untilUt = sky::UniversalTime(untilTt);
    std::vector<SkyEvent> events;
    const EventsOutcome outcome = AddSignEvents({fromUt, untilUt, 0.0, 0.0, 180}, rule, events);
    EXPECT_TRUE(outcome.converged) << "stopped at JD " << outcome.stoppedUt;
    return events;
}

// The nearest event of a kind to an instant (TT), or nullptr.
const SkyEvent* Nearest(const std::vector<SkyEvent>& events, SkyEventKind kind, double tt) {
    const SkyEvent* best = nullptr;
    for (const SkyEvent& event : events) {
        if (event.kind == kind && (best == nullptr || std::fabs(Tt(event.julianDayUt) - tt) <
                                                          std::fabs(Tt(best->julianDayUt) - tt))) {
            best = &event;
        }
    }
    return best;
}

constexpr double TenYearsFromTt = 2451545.0 + 20 * 365.25;  // 2020.0
constexpr double TenYearsUntilTt = 2451545.0 + 30 * 365.25;

}  // namespace

// Ingresses: the Moon moves about 0.55" a second, so an instant is off by
// 1.8 s for each arc second between the two Moons. The events' Moon (ELP
// 2000-82B under the DE405 constants) and ephem's differ by up to 0.45"
// over 1900-2100 (sky_positions_test): 1 s at worst, 0.3 s for the median
// (measured 0.74 s and 0.13 s; the old constants' 2.3" by 2100 gave 3.7 s).
// A cusp taken of J2000 rather than of date, or the nutation left out,
// moves an ingress by minutes.
TEST(SignEventsTest, IngressesMatchTheOracle) {
    std::map<double, int> oracle;  // tt -> sign
    for (const std::vector<double>& r : ReadReferenceRows(SIGN_EVENTS_REFERENCE, "ingress")) {
        ASSERT_EQ(r.size(), 2U);
        oracle[r[0]] = static_cast<int>(r[1]);
    }
    ASSERT_GE(oracle.size(), 1600U) << SIGN_EVENTS_REFERENCE;
    // The months every tenth year and the ten years, each as one span.
    std::vector<SkyEvent> events;
    double spanStart = oracle.begin()->first;
    double last = spanStart;
    auto run = [&](double from, double until) {
        const std::vector<SkyEvent> more = Events(from - 0.5, until + 0.5, VoidRule::Traditional);
        events.insert(events.end(), more.begin(), more.end());
    };
    for (const auto& [tt, sign] : oracle) {
        if (tt - last > 40.0) {
            run(spanStart, last);
            spanStart = tt;
        }
        last = tt;
    }
    run(spanStart, last);
    ErrorSpread early, ten;
    for (const auto& [tt, sign] : oracle) {
        const SkyEvent* mine = Nearest(events, SkyEventKind::MoonIngress, tt);
        ASSERT_NE(mine, nullptr);
        const double seconds = (Tt(mine->julianDayUt) - tt) * SecondsPerDay;
        EXPECT_LT(std::fabs(seconds), 1.0) << "ingress at TT " << tt;
        EXPECT_EQ(Detail(*mine, "sign"), SignWords[static_cast<std::size_t>(sign)]) << tt;
        (tt >= TenYearsFromTt && tt < TenYearsUntilTt ? ten : early).Add(seconds);
    }
    EXPECT_GE(early.values.size(), 1200U) << "a month every second year";
    EXPECT_LT(early.Median(), 0.3);
    EXPECT_LT(ten.Median(), 0.3);
    // Every ingress of ours is one of the oracle's: none found twice or made up.
    std::size_t inTen = 0;
    for (const SkyEvent& event : events) {
        inTen += event.kind == SkyEventKind::MoonIngress &&
                 Tt(event.julianDayUt) >= TenYearsFromTt && Tt(event.julianDayUt) < TenYearsUntilTt;
    }
    EXPECT_EQ(inTen, ten.values.size());
    std::printf("ingresses 1900-2100: median %.2f s, worst %.2f s (%zu)\n", early.Median(),
                early.Worst(), early.values.size());
    std::printf("ingresses 2020-2029: median %.2f s, worst %.2f s (%zu)\n", ten.Median(),
                ten.Worst(), ten.values.size());
}

// The periods without course over ten years under each rule: the same last
// aspect and planet as the oracle every time; the start within what the two
// Moons' and planets' places allow (the aspect's instant moves 1.9 s for each
// arc second of either: the Moons' 0.45" and the planets' up to 0.9", 2 s;
// measured 1.7 s), the end as an ingress (1 s).
TEST(SignEventsTest, VoidPeriodsMatchTheOracle) {
    for (const VoidRule rule : {VoidRule::Traditional, VoidRule::Modern}) {
        const int ruleNumber = rule == VoidRule::Modern ? 1 : 0;
        const std::vector<SkyEvent> events = Events(TenYearsFromTt, TenYearsUntilTt, rule);
        ErrorSpread start, end;
        std::size_t periods = 0;
        for (const std::vector<double>& r : ReadReferenceRows(SIGN_EVENTS_REFERENCE, "void")) {
            ASSERT_EQ(r.size(), 5U);
            if (static_cast<int>(r[0]) != ruleNumber) {
                continue;
            }
            ++periods;
            const double startTt = r[1];
            const double endTt = r[2];
            const int degrees = static_cast<int>(r[3]);
            const int body = static_cast<int>(r[4]);
            const SkyEvent* mine = Nearest(events, SkyEventKind::VoidOfCourse, startTt);
            ASSERT_NE(mine, nullptr);
            const std::string at = "period from TT " + std::to_string(startTt);
            const std::string aspect(degrees < 0 ? AspectWord(Aspect::None)
                                                 : AspectWord(AspectOfAngle(degrees)));
            const std::string planet(body < 0 ? "none" : BodyWord(static_cast<Body>(body)));
            EXPECT_EQ(Detail(*mine, "aspect"), aspect) << at;
            EXPECT_EQ(Detail(*mine, "planet"), planet) << at;
            const double startSeconds = (Tt(mine->julianDayUt) - startTt) * SecondsPerDay;
            EXPECT_LT(std::fabs(startSeconds), 2.0) << at;
            start.Add(startSeconds);
            const SkyEvent* ingress = Nearest(events, SkyEventKind::MoonIngress, endTt);
            ASSERT_NE(ingress, nullptr);
            EXPECT_EQ(Detail(*mine, "end"), UtcText(ingress->julianDayUt)) << at;
            const double endSeconds = (Tt(ingress->julianDayUt) - endTt) * SecondsPerDay;
            EXPECT_LT(std::fabs(endSeconds), 1.0) << at;
            end.Add(endSeconds);
        }
        ASSERT_GE(periods, 1300U);
        EXPECT_LT(start.Median(), 0.5);
        std::printf(
            "%s rule, 2020-2029: %zu periods, start median %.3f s worst %.3f s, end "
            "median %.2f s worst %.2f s\n",
            ruleNumber == 1 ? "modern" : "traditional", periods, start.Median(), start.Worst(),
            end.Median(), end.Worst());
    }
}

// The layout of the list over a year from the middle of a sign, under both
// rules: ingresses in the span, one sign after another; a period for every
// sign, the one going on at the span's start included, each inside its sign
// and ending at the next ingress; and the modern rule's periods never
// starting before the traditional rule's, the same wherever its last aspect
// is to a traditional planet.
TEST(SignEventsTest, PeriodsFollowTheIngresses) {
    const double fromUt = 2460676.5 + 1.3;  // 2 January 2025, 7:12 UT
    const EventSpan span{fromUt, fromUt + 365.0, 0.0, 0.0, 180};
    std::vector<SkyEvent> lists[2];
    for (const VoidRule rule : {VoidRule::Traditional, VoidRule::Modern}) {
        std::vector<SkyEvent>& list = lists[rule == VoidRule::Modern ? 1 : 0];
        const EventsOutcome outcome = AddSignEvents(span, rule, list);
        ASSERT_TRUE(outcome.converged);
        ASSERT_FALSE(list.empty());
        // The sign the Moon is in at the start has its period first, before
        // any ingress.
        ASSERT_EQ(list.front().kind, SkyEventKind::VoidOfCourse);
        int lastSign = -1;
        double lastIngress = 0.0;
        std::size_t ingresses = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SkyEvent& event = list[i];
            if (i > 0) {
                EXPECT_GE(event.julianDayUt, list[i - 1].julianDayUt) << i;
            }
            if (event.kind == SkyEventKind::MoonIngress) {
                ++ingresses;
                EXPECT_GE(event.julianDayUt, span.fromUt);
                EXPECT_LT(event.julianDayUt, span.untilUt);
                const auto sign = static_cast<int>(
                    std::find(SignWords.begin(), SignWords.end(), Detail(event, "sign")) -
                    SignWords.begin());
                if (lastSign >= 0) {
                    EXPECT_EQ(sign, (lastSign + 1) % 12) << i;
                }
                lastSign = sign;
                lastIngress = event.julianDayUt;
                continue;
            }
            ASSERT_EQ(event.kind, SkyEventKind::VoidOfCourse);
            if (lastIngress > 0.0) {
                EXPECT_GE(event.julianDayUt, lastIngress) << i;
            }
            // The period ends at the next ingress, or after the span.
            const auto next =
                std::find_if(list.begin() + static_cast<std::ptrdiff_t>(i), list.end(),
                             [](const SkyEvent& e) { return e.kind == SkyEventKind::MoonIngress; });
            if (next != list.end()) {
                EXPECT_EQ(Detail(event, "end"), UtcText(next->julianDayUt)) << i;
                EXPECT_EQ(Detail(event, "end_local"), LocalText(next->julianDayUt, 180)) << i;
            }
            EXPECT_EQ(Detail(event, "aspect") == "none", Detail(event, "planet") == "none") << i;
        }
        EXPECT_GE(ingresses, 130U);
    }
    // Sign by sign, the two rules side by side.
    std::vector<const SkyEvent*> periods[2];
    for (int r = 0; r < 2; ++r) {
        for (const SkyEvent& event : lists[r]) {
            if (event.kind == SkyEventKind::VoidOfCourse) {
                periods[r].push_back(&event);
            }
        }
    }
    // A period that the modern rule starts past the span's end is not in its
    // list: the pairs go by their end.
    ASSERT_GE(periods[0].size(), periods[1].size());
    ASSERT_LE(periods[0].size(), periods[1].size() + 1);
    const std::vector<std::string> outer{"uranus", "neptune", "pluto"};
    std::size_t later = 0;
    for (std::size_t i = 0; i < periods[1].size(); ++i) {
        const SkyEvent& traditional = *periods[0][i];
        const SkyEvent& modern = *periods[1][i];
        ASSERT_EQ(Detail(traditional, "end"), Detail(modern, "end")) << i;
        EXPECT_GE(modern.julianDayUt, traditional.julianDayUt) << i;
        if (std::find(outer.begin(), outer.end(), Detail(modern, "planet")) == outer.end()) {
            EXPECT_EQ(modern.julianDayUt, traditional.julianDayUt) << i;
            EXPECT_EQ(Detail(modern, "planet"), Detail(traditional, "planet")) << i;
        } else {
            ++later;
        }
    }
    EXPECT_GT(later, 10U);  // the outer planets do end some periods later
}

// Over the table's whole window of dates (75th century BC to 4000), where
// VSOP87 and Pluto's series are summed far from their years: every search
// converges and every sign of two months has its ingress and its period.
TEST(SignEventsTest, ConvergesAcrossTheTablesDates) {
    for (const double fromUt : {-999500.0, 1355807.5, 2086307.5, 2816787.5, 3181900.0}) {
        for (const VoidRule rule : {VoidRule::Traditional, VoidRule::Modern}) {
            std::vector<SkyEvent> list;
            const EventsOutcome outcome =
                AddSignEvents({fromUt, fromUt + 60.0, 0.0, 0.0, 0}, rule, list);
            EXPECT_TRUE(outcome.converged) << fromUt;
            const auto ingresses = std::count_if(list.begin(), list.end(), [](const SkyEvent& e) {
                return e.kind == SkyEventKind::MoonIngress;
            });
            EXPECT_GE(ingresses, 21) << fromUt;
            EXPECT_LE(ingresses, 28) << fromUt;
            // A period for every sign begun, and the one going on at the start; the
            // last sign's may start after the span.
            const auto periods = static_cast<std::ptrdiff_t>(list.size()) - ingresses;
            EXPECT_GE(periods, ingresses) << fromUt;
            EXPECT_LE(periods, ingresses + 1) << fromUt;
        }
    }
}

// A search held below what it needs stops the list where it got: not
// converged, the instant it stopped at inside the span, nothing after it.
TEST(SignEventsTest, ACapReachedStopsTheList) {
    const double fromUt = 2460676.5;
    const EventSpan span{fromUt, fromUt + 30.0, 0.0, 0.0, 0};
    struct Case {
        const char* what;
        SearchCaps caps;
    };
    SearchCaps fewSteps;
    fewSteps.longitudeSteps = 2;
    SearchCaps noPolish;
    noPolish.longitudePolishSteps = 0;
    for (const Case& c : {Case{"crossing steps", fewSteps}, Case{"polish steps", noPolish}}) {
        std::vector<SkyEvent> list;
        const EventsOutcome outcome = AddSignEvents(span, VoidRule::Modern, list, c.caps);
        EXPECT_FALSE(outcome.converged) << c.what;
        EXPECT_GT(outcome.stoppedUt, fromUt - MoonSignDays) << c.what;
        EXPECT_LT(outcome.stoppedUt, span.untilUt) << c.what;
        for (const SkyEvent& event : list) {
            EXPECT_LE(event.julianDayUt, outcome.stoppedUt) << c.what;
        }
    }
    std::vector<SkyEvent> list;
    EXPECT_TRUE(AddSignEvents(span, VoidRule::Modern, list).converged);
}

}  // namespace mirzel::events
