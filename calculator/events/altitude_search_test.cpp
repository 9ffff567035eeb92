// The altitude search where the Moon grazes the horizon: rises after dips
// shorter than the scan's smallest step, short appearances, every crossing a
// fine scan sees; and every cap of the searches, driven and reported.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "events/altitude_search.h"
#include "events/day_crossings.h"
#include "events/elongation_search.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "units/units.h"

namespace mirzel::events {

namespace {

constexpr double DegreesToRadians = RadiansPerDegree;

struct Graze {
    const char* place;
    double latitude;  // degrees
    double longitude;
    double riseUt;  // the oracles' rise after the dip, Julian day UT
};

// Rises after dips of 1 to 2 arc seconds that a scan in five-minute steps
// steps over; PyEphem's and the Swiss Ephemeris' own searches find them.
constexpr Graze Grazes[] = {
    {"70 S 0 E", -70.0, 0.0, 2461790.26785880},       // 19.01.2028 18:25:43 UT
    {"67 30 S 45 E", -67.5, 45.0, 2465566.02534722},  // 22.05.2038 12:36:30 UT
    {"75 30 N 45 E", 75.5, 45.0, 2463306.49100694},   // 14.03.2032 23:47:03 UT
};

// At a dip of 1-2" the limb's height changes by about 0.1" a second, and
// the oracles' Moons differ from ours by about an arc second: tens of
// seconds of the instant. The lunar day found or lost is the fault.
constexpr double GrazeSeconds = 40.0;

double HeightAt(MoonTrack& track, const Observer& observer, double ut) {
    return HeightAboveTarget(observer, InterpolatedMoon(track, ut), MoonUpperLimb);
}

TEST(AltitudeSearchTest, FindsTheRiseAfterAShortDip) {
    for (const Graze& g : Grazes) {
        MoonTrack track;
        const Observer observer =
            ObserverAt(g.latitude * DegreesToRadians, g.longitude * DegreesToRadians);
        const Moonrise rise = NextMoonrise(track, observer, g.riseUt - 0.25, g.riseUt + 30.0);
        ASSERT_EQ(rise.outcome, RiseOutcome::Risen) << g.place;
        EXPECT_NEAR((rise.julianDayUt - g.riseUt) * SecondsPerDay, 0.0, GrazeSeconds) << g.place;
    }
}

// Every crossing of a scan in one-second steps, against the search's, over
// a day around each grazing: the dips and the appearances alike, in order.
TEST(AltitudeSearchTest, FindsEveryCrossingAFineScanSees) {
    for (const Graze& g : Grazes) {
        MoonTrack track;
        const Observer observer =
            ObserverAt(g.latitude * DegreesToRadians, g.longitude * DegreesToRadians);
        const double from = g.riseUt - 0.5;
        const double until = g.riseUt + 0.5;
        std::vector<double> scanned;
        double before = HeightAt(track, observer, from);
        for (double t = from + 1.0 / SecondsPerDay; t < until; t += 1.0 / SecondsPerDay) {
            const double h = HeightAt(track, observer, t);
            if ((before < 0.0) != (h < 0.0)) {
                scanned.push_back(t);
            }
            before = h;
        }
        std::vector<double> searched;
        for (double t = from;;) {
            const AltitudeEvent e =
                SearchAltitude(track, observer, MoonUpperLimb, Crossing::Either, t, until);
            if (e.outcome != SearchOutcome::Found) {
                EXPECT_EQ(e.outcome, SearchOutcome::NotBefore) << g.place;
                break;
            }
            searched.push_back(e.julianDayUt);
            t = e.julianDayUt;
        }
        ASSERT_GE(scanned.size(), 2U) << g.place << ": no dip to test";
        ASSERT_EQ(searched.size(), scanned.size()) << g.place;
        for (std::size_t i = 0; i < scanned.size(); ++i) {
            EXPECT_NEAR((searched[i] - scanned[i]) * SecondsPerDay, 0.0, 1.0)
                << g.place << " " << i;
        }
    }
}

// Every crossing the diurnal skips could step over, of the Moon's limb and of
// the Sun's limb and twilight together, at the grazing places and at every
// latitude band: the same crossings as the bounded scan, in the same order.
TEST(AltitudeSearchTest, DiurnalStepsFindWhatTheBoundedScanFinds) {
    struct Case {
        double latitude;
        double longitude;
        double fromUt;
        double days;
    };
    std::vector<Case> cases = {{0.0, 0.0, 2451545.0, 60.0},      {55.75, 37.62, 2460676.5, 60.0},
                               {66.5, 25.7, 2460800.5, 60.0},    {68.97, 33.08, 2455000.5, 90.0},
                               {78.22, 15.65, 2459300.5, 90.0},  {-70.0, 0.0, 2461750.5, 60.0},
                               {-33.87, 151.21, 2420000.5, 60.0}};
    for (const Graze& g : Grazes) {
        cases.push_back({g.latitude, g.longitude, g.riseUt - 15.0, 30.0});
    }
    constexpr AltitudeTarget SunTargets[] = {SunUpperLimb, SunCentreCivilTwilight};
    for (const Case& c : cases) {
        const Observer observer =
            ObserverAt(c.latitude * DegreesToRadians, c.longitude * DegreesToRadians);
        // The Moon on the sky rule's track and on the events' one, the Sun.
        for (const int body : {0, 1, 2}) {
            const bool sun = body == 2;
            const std::span<const AltitudeTarget> targets =
                sun ? std::span<const AltitudeTarget>(SunTargets) : std::span(&MoonUpperLimb, 1);
            std::vector<AltitudeEvent> found[2];
            for (const ScanSteps steps : {ScanSteps::Bounded, ScanSteps::Diurnal}) {
                MoonTrack track = sun ? SunTrack() : body == 1 ? EventsMoonTrack() : MoonTrack{};
                std::vector<AltitudeEvent>& list = found[steps == ScanSteps::Diurnal ? 1 : 0];
                for (double t = c.fromUt;;) {
                    const AltitudeEvent e =
                        SearchAltitude(track, observer, targets, Crossing::Either, t,
                                       c.fromUt + c.days, {}, steps);
                    if (e.outcome != SearchOutcome::Found) {
                        EXPECT_EQ(e.outcome, SearchOutcome::NotBefore);
                        break;
                    }
                    list.push_back(e);
                    t = e.julianDayUt;
                }
            }
            ASSERT_EQ(found[1].size(), found[0].size()) << c.latitude << " body " << body;
            for (std::size_t i = 0; i < found[0].size(); ++i) {
                EXPECT_EQ(found[1][i].target, found[0][i].target) << c.latitude << " " << i;
                EXPECT_EQ(found[1][i].rising, found[0][i].rising) << c.latitude << " " << i;
                EXPECT_NEAR((found[1][i].julianDayUt - found[0][i].julianDayUt) * SecondsPerDay,
                            0.0, 0.02)
                    << c.latitude << " body " << body << " " << i;
            }
        }
    }
}

// The producers' scan (day after day, each crossing's quiet time taken on
// trust) against the bounded scan, near the poles thousands of years back:
// there the heights' rounding (1e-11 rad) over a final bracket of 1e-12
// days made a crossing's rate five times too steep, its quiet time passed
// the next crossing, and a 56-minute dip of the Sun or a 37-minute
// appearance of the Moon went missing from the events file. The quiet
// times of the bounded scan's own crossings are checked too.
TEST(AltitudeSearchTest, TheProducersScanMissesNoCrossing) {
    struct Case {
        double latitude;
        double longitude;
        double fromUt;  // a civil day's 0:00 of the zone, UT
        int zoneMinutes;
        bool sun;
    };
    const Case cases[] = {{82.6333, -138.8833, 59085.2916666667, 300, true},     // 4552 BC
                          {-77.4, -122.4333, 142416.0, 720, false},              // 4324 BC
                          {-86.6333, 76.1833, 846288.9166666667, -600, false}};  // 2396 BC
    constexpr AltitudeTarget SunTargets[] = {SunUpperLimb, SunCentreCivilTwilight};
    for (const Case& c : cases) {
        const Observer observer =
            ObserverAt(c.latitude * DegreesToRadians, c.longitude * DegreesToRadians);
        const std::span<const AltitudeTarget> targets =
            c.sun ? std::span<const AltitudeTarget>(SunTargets) : std::span(&MoonUpperLimb, 1);
        constexpr double Days = 6.0;
        std::vector<AltitudeEvent> bounded;
        MoonTrack boundedTrack = c.sun ? SunTrack() : EventsMoonTrack();
        for (double t = c.fromUt;;) {
            const AltitudeEvent e = SearchAltitude(boundedTrack, observer, targets,
                                                   Crossing::Either, t, c.fromUt + Days);
            if (e.outcome != SearchOutcome::Found) {
                break;
            }
            bounded.push_back(e);
            t = e.julianDayUt;
        }
        std::vector<AltitudeEvent> scanned;
        MoonTrack track = c.sun ? SunTrack() : EventsMoonTrack();
        DayScan scan;
        for (double day = c.fromUt; day < c.fromUt + Days - 0.5; day += 1.0) {
            const DayCrossings crossings =
                CrossingsWithin(track, observer, targets, day, day + 1.0, scan, {});
            ASSERT_EQ(crossings.outcome, SearchOutcome::Found);
            scanned.insert(
                scanned.end(), crossings.crossings.begin(),
                crossings.crossings.begin() + static_cast<std::ptrdiff_t>(crossings.count));
        }
        ASSERT_GE(bounded.size(), 3U) << c.latitude;
        // Each crossing's quiet time, from the bracket that closed it, ends
        // before the next crossing.
        for (std::size_t i = 0; i + 1 < bounded.size(); ++i) {
            EXPECT_LT(QuietAfter(boundedTrack, observer, targets, bounded[i]),
                      bounded[i + 1].julianDayUt)
                << c.latitude << " " << i;
        }
        ASSERT_EQ(scanned.size(), bounded.size()) << c.latitude;
        for (std::size_t i = 0; i < bounded.size(); ++i) {
            EXPECT_EQ(scanned[i].rising, bounded[i].rising) << c.latitude << " " << i;
            EXPECT_NEAR((scanned[i].julianDayUt - bounded[i].julianDayUt) * SecondsPerDay, 0.0,
                        0.02)
                << c.latitude << " " << i;
        }
    }
}

TEST(AltitudeSearchTest, RisesAndSetsAlternate) {
    // Over a month at a middle latitude: sets follow rises, each once.
    MoonTrack track;
    const Observer observer = ObserverAt(55.75 * DegreesToRadians, 37.62 * DegreesToRadians);
    const double from = 2460676.5;
    bool lastRising = HeightAt(track, observer, from) < 0.0 ? false : true;
    int count = 0;
    for (double t = from;; ++count) {
        const AltitudeEvent e =
            SearchAltitude(track, observer, MoonUpperLimb, Crossing::Either, t, from + 30.0);
        if (e.outcome != SearchOutcome::Found) {
            break;
        }
        EXPECT_NE(e.rising, lastRising) << e.julianDayUt;
        EXPECT_EQ(HeightAt(track, observer, e.julianDayUt) >= 0.0, e.rising);
        lastRising = e.rising;
        t = e.julianDayUt;
    }
    EXPECT_GE(count, 56);
    EXPECT_LE(count, 60);
}

TEST(SearchCapsTest, EveryCapIsReported) {
    MoonTrack track;
    const Observer polar = ObserverAt(Grazes[0].latitude * DegreesToRadians, 0.0);
    const Observer moscow = ObserverAt(55.75 * DegreesToRadians, 37.62 * DegreesToRadians);
    const double graze = Grazes[0].riseUt;
    struct Case {
        const char* what;
        SearchCaps caps;
        const Observer& observer;
        double from;
        SearchOutcome expected;
    };
    SearchCaps steps;
    steps.riseSteps = 2;
    SearchCaps refine;
    refine.riseRefineSteps = 2;
    SearchCaps splits;
    splits.crossingSplits = 3;
    const Case cases[] = {
        {"scan steps", steps, moscow, 2460676.5, SearchOutcome::StepCapReached},
        {"refinement", refine, moscow, 2460676.5, SearchOutcome::RefineCapReached},
        {"halving near a graze", splits, polar, graze - 0.25, SearchOutcome::SplitCapReached},
    };
    for (const Case& c : cases) {
        const AltitudeEvent e = SearchAltitude(track, c.observer, MoonUpperLimb, Crossing::Rising,
                                               c.from, c.from + 30.0, c.caps);
        EXPECT_EQ(e.outcome, c.expected) << c.what;
        EXPECT_GE(e.julianDayUt, c.from) << c.what;
        // The sky rule's rise says so too: its driver stops there.
        EXPECT_EQ(NextMoonrise(track, c.observer, c.from, c.from + 30.0, c.caps).outcome,
                  RiseOutcome::CapReached)
            << c.what;
    }
    SearchCaps elongation;
    elongation.elongationSteps = 1;
    EXPECT_EQ(SearchElongation(0.0, 2460676.5, elongation).outcome, SearchOutcome::StepCapReached);
    EXPECT_FALSE(NearestNewMoon(2460676.5, elongation).found);
    EXPECT_EQ(SearchElongation(0.0, 2460676.5).outcome, SearchOutcome::Found);
}

}  // namespace

}  // namespace mirzel::events
