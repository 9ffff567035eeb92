// The true new moon and the visible moonrise against PyEphem
// (sky_events_reference.txt, written by sky_events_reference.py), the
// Moon's track against the precise positions it interpolates, and the
// searches' behaviour where the Moon grazes the horizon or does not rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "events/moon_track.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "sky/sky_positions.h"
#include "testing/reference_rows.h"

namespace mirzel::events {

namespace {

constexpr double DegreesToRadians = sky::Pi / 180.0;
constexpr double RadiansToArcSeconds = 648000.0 / sky::Pi;
constexpr double JulianDay1900 = 2415020.5;
constexpr double JulianDay2019 = 2458484.5;
constexpr double JulianDay2026 = 2461041.5;

struct Era {
    const char* what;
    double from;  // Julian days UT
    double until;
};

constexpr Era Observed{"1900-2025", JulianDay1900, JulianDay2026};
// Where both programs' Delta-T is observed, and where ephem's is its own
// extrapolation while ours is still measured (to late 2022) and then held.
constexpr Era BothObserved{"1900-2018", JulianDay1900, JulianDay2019};
constexpr Era OursObserved{"2019-2025", JulianDay2019, JulianDay2026};
constexpr Era Later{"2026-2150", JulianDay2026, 2506696.5};
constexpr Era Antiquity{"600 BC-1600", 1502016.5, 2305447.5};

struct Figures {
    std::size_t count = 0;
    double median = 0.0;
    double worst = 0.0;
};

Figures Summary(std::vector<double> seconds) {
    Figures f;
    f.count = seconds.size();
    if (seconds.empty()) {
        return f;
    }
    for (double& s : seconds) {
        s = std::fabs(s);
    }
    std::sort(seconds.begin(), seconds.end());
    f.median = seconds[seconds.size() / 2];
    f.worst = seconds.back();
    return f;
}

std::vector<std::vector<double>> Rows(const char* kind) {
    return ReadReferenceRows(SKY_EVENTS_REFERENCE, kind);
}

bool InEra(const Era& era, double julianDay) {
    return julianDay >= era.from && julianDay < era.until;
}

// Rises in a group of the table, the search from the oracle's own start.
std::vector<double> RiseErrors(const Era& era, double minLatitude, double maxLatitude) {
    std::vector<double> errors;
    for (const std::vector<double>& row : Rows("rise")) {
        const double latitude = row.at(0);
        if (!InEra(era, row.at(2)) || std::fabs(latitude) < minLatitude ||
            std::fabs(latitude) > maxLatitude) {
            continue;
        }
        MoonTrack track;
        const Observer observer =
            ObserverAt(latitude * DegreesToRadians, row.at(1) * DegreesToRadians);
        const Moonrise rise = NextMoonrise(track, observer, row.at(2), row.at(2) + 40.0);
        EXPECT_EQ(rise.outcome, RiseOutcome::Risen) << latitude << " " << row.at(2);
        errors.push_back((rise.julianDayUt - row.at(3)) * SecondsPerDay);
    }
    return errors;
}

// Medians and worst cases against the oracle, with their reasons.
struct RiseCase {
    const Era& era;
    double minLatitude;
    double maxLatitude;
    double median;  // seconds
    double worst;
    const char* why;
};

TEST(MoonriseTest, MeetsTheOracle) {
    const RiseCase cases[] = {
        // The two Moons differ by about an arc second (ephem's own theory);
        // a second of arc is 0.07 s of a rise at the equator, 0.15 s at 60
        // degrees; ephem's radius of 1740 km against 1737.4 adds 1.4", and
        // its next_rising stops within 0.1 s. Measured: 0.2 s, 0.7 s.
        {Observed, 0, 60, 1.0, 2.0, "observed Delta-T, |latitude| <= 60"},
        // Delta-T's models part: 10 s of Delta-T move a rise by 0.4 s.
        // Measured: 0.3 s, 0.9 s.
        {Later, 0, 60, 1.0, 3.0, "Delta-T modelled"},
        // Delta-T is known to minutes there, and the two programs' models
        // differ by as much; a minute of Delta-T is 2 s of a rise.
        // Measured: 18 s, 58 s.
        {Antiquity, 0, 60, 40.0, 120.0, "Delta-T uncertain"},
        // Slow rises near the polar circles: the limb's altitude changes
        // slowly, so an arc second is seconds of time. Measured: 0.4 s, 2.8 s.
        {Observed, 60, 80, 1.0, 10.0, "beyond 60 degrees"},
    };
    for (const RiseCase& c : cases) {
        const Figures f = Summary(RiseErrors(c.era, c.minLatitude, c.maxLatitude));
        std::printf("moonrise %s, latitude %g-%g: %zu rises, median %.2f s, worst %.2f s\n",
                    c.era.what, c.minLatitude, c.maxLatitude, f.count, f.median, f.worst);
        EXPECT_GE(f.count, 8U) << c.why;
        EXPECT_LE(f.median, c.median) << c.why;
        EXPECT_LE(f.worst, c.worst) << c.why;
    }
}

struct NewMoonCase {
    const Era& era;
    double worst;  // seconds
    const char* why;
};

// Rise after rise as the sky rule asks for them: the walk from each rise
// finds its instant within its tolerance after the crossing that the
// predicted search brackets, a bracket of a fraction of a millisecond, with
// a third of the heights; a month's end just before or after the rise gives
// both the same outcome.
TEST(MoonriseTest, PredictedCrossingHoldsTheWalksRise) {
    const double latitudes[] = {-57.9, -45, -20, 0, 12, 35, 51.5, 55.75, 57.9};
    const double starts[] = {2323882.5, 2451545.0, 2460676.5, 2593200.5};
    constexpr double Tight = 3e-4 / SecondsPerDay;
    for (const double latitude : latitudes) {
        const Observer observer = ObserverAt(latitude * DegreesToRadians, 37.6 * DegreesToRadians);
        std::uint64_t predictedHeights = 0;
        std::uint64_t walkedHeights = 0;
        for (const double start : starts) {
            MoonTrack predictedTrack;
            MoonTrack walkedTrack;
            double from = start;
            for (int day = 0; day < 30; ++day) {
                SCOPED_TRACE(std::to_string(latitude) + " from " + std::to_string(from));
                const std::uint64_t before = predictedTrack.interpolations;
                const BracketedMoonrise fast =
                    PredictedMoonrise(predictedTrack, observer, from, from + 40.0);
                predictedHeights += predictedTrack.interpolations - before;
                const std::uint64_t walkedBefore = walkedTrack.interpolations;
                const Moonrise walked = NextMoonrise(walkedTrack, observer, from, from + 40.0);
                walkedHeights += walkedTrack.interpolations - walkedBefore;
                ASSERT_EQ(fast.rise.outcome, RiseOutcome::Risen);
                ASSERT_EQ(walked.outcome, RiseOutcome::Risen);
                EXPECT_LE(fast.crossingHighUt - fast.crossingLowUt, Tight);
                EXPECT_GE(walked.julianDayUt, fast.crossingLowUt);
                EXPECT_LE(walked.julianDayUt, fast.crossingHighUt + RiseTimeTolerance);
                EXPECT_EQ(fast.rise.julianDayUt, fast.crossingHighUt);
                EXPECT_GE(VisibleLimbHeight(observer, PreciseMoon(fast.rise.afterUt + 1e-6)), 0.0);
                // A month that ends a second either side of the rise.
                for (const double end : {-1.0, 1.0}) {
                    const double untilUt = walked.julianDayUt + end / SecondsPerDay;
                    EXPECT_EQ(
                        PredictedMoonrise(predictedTrack, observer, from, untilUt).rise.outcome,
                        NextMoonrise(walkedTrack, observer, from, untilUt).outcome);
                }
                from = fast.rise.afterUt;
            }
        }
        EXPECT_LT(predictedHeights * 3, walkedHeights) << latitude;
    }
}

TEST(NewMoonTest, MeetsTheOracleFromAnyGuess) {
    const NewMoonCase cases[] = {
        // Both sides use observed Delta-T; the longitudes agree to about an
        // arc second, two seconds of time at the Moon's relative motion.
        // Measured: median 0.6 s, worst 2.6 s.
        {BothObserved, 5.0, "observed Delta-T"},
        // ephem's Delta-T is its extrapolation there, 1.6 s above the
        // measurements by 2022 and 3.8 s above our held value in 2025; that
        // moves the new moon by as much. Measured: median 1.8 s, worst 3.2 s.
        {OursObserved, 8.0, "ephem's Delta-T extrapolated"},
        // ephem extrapolates Delta-T its own way. Measured: 11 s, 20 s.
        {Later, 60.0, "Delta-T modelled"},
        // Delta-T's uncertainty itself: minutes to an hour. Measured: 6 min,
        // 18 min.
        {Antiquity, 3600.0, "Delta-T uncertain"},
    };
    // Guesses up to a quarter month away either way: the month's first
    // guess (mean lunation) errs by up to about 14 hours.
    const double offsets[] = {-7.0, -2.0, -0.6, 0.0, 0.6, 2.0, 7.0};
    const std::vector<std::vector<double>> rows = Rows("newmoon");
    ASSERT_GE(rows.size(), 150U);
    for (const NewMoonCase& c : cases) {
        std::vector<double> errors;
        std::size_t k = 0;
        for (const std::vector<double>& row : rows) {
            const double oracle = row.at(0);
            if (!InEra(c.era, oracle)) {
                continue;
            }
            const NewMoon found = NearestNewMoon(oracle + offsets[k++ % std::size(offsets)]);
            ASSERT_TRUE(found.found);
            errors.push_back((found.julianDayUt - oracle) * SecondsPerDay);
            // Its elongation is 0 to a thousandth of an arc second.
            EXPECT_LT(std::fabs(ApparentElongation(sky::TerrestrialTime(found.julianDayUt))) *
                          RadiansToArcSeconds,
                      1e-3);
        }
        const Figures f = Summary(errors);
        std::printf("new moon %s: %zu, median %.2f s, worst %.2f s\n", c.era.what, f.count,
                    f.median, f.worst);
        EXPECT_GE(f.count, 8U) << c.why;
        EXPECT_LE(f.worst, c.worst) << c.why;
    }
}

TEST(NewMoonTest, AtOrBeforeAndNextFollowTheMonths) {
    // From a moment: the new moon at or before it, the one after lies after
    // it, and a month later; a moment a hair before a new moon belongs to the
    // month before.
    const std::vector<std::vector<double>> rows = Rows("newmoon");
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); i += 7) {
        const double oracle = rows[i].at(0);
        for (const double offset : {-1e-5, 1e-5, 0.4, 3.0, 15.0, 29.0}) {
            const double moment = NearestNewMoon(oracle).julianDayUt + offset;
            const NewMoon before = NewMoonAtOrBefore(moment);
            const NewMoon next = NextNewMoon(before.julianDayUt);
            ASSERT_TRUE(before.found && next.found);
            EXPECT_LE(before.julianDayUt, moment) << oracle << " " << offset;
            EXPECT_GT(next.julianDayUt, moment) << oracle << " " << offset;
            EXPECT_NEAR(next.julianDayUt - before.julianDayUt, SynodicMonthDays, 0.6);
        }
    }
}

// A search may go back over its month (the sky rule walks again from the
// new moon): no precise place is taken twice, and the places are the same.
TEST(MoonTrackTest, AMonthBackTakesNoPreciseMoonAgain) {
    MoonTrack track;
    const double newMoon = 2460676.3;
    const MoonPlace first = InterpolatedMoon(track, newMoon + 0.01);
    for (double t = newMoon; t < newMoon + 30.0; t += 0.1) {
        InterpolatedMoon(track, t);
    }
    const std::uint64_t taken = track.preciseMoons;
    const MoonPlace again = InterpolatedMoon(track, newMoon + 0.01);
    EXPECT_EQ(track.preciseMoons, taken);
    EXPECT_EQ(again.rightAscension, first.rightAscension);
    EXPECT_EQ(again.declination, first.declination);
    EXPECT_EQ(again.longitude, first.longitude);
}

// The sky rule's track and the events' wider one, whose right ascension and
// declination come from its unit vector's polynomials.
TEST(MoonTrackTest, InterpolatesThePrecisePlace) {
    // A hundredth of a second of a rise is 0.15" at the equator.
    for (const bool events : {false, true}) {
        SCOPED_TRACE(events ? "events" : "sky rule");
        MoonTrack track = events ? EventsMoonTrack() : MoonTrack{};
        MoonTrack heightTrack = events ? EventsMoonTrack() : MoonTrack{};
        double worst = 0.0;
        double worstDistance = 0.0;
        for (int i = 0; i < 400; ++i) {
            const double ut = 2415020.5 + i * 113.137 + 0.31 * (i % 7);
            const MoonPlace a = InterpolatedMoon(track, ut);
            const MoonPlace b = PreciseMoon(ut);
            const double ra = std::remainder(a.rightAscension - b.rightAscension, sky::TwoPi);
            const double lon = std::remainder(a.longitude - b.longitude, sky::TwoPi);
            worst = std::max({worst, std::fabs(ra * std::cos(b.declination)),
                              std::fabs(a.declination - b.declination), std::fabs(lon)});
            worstDistance = std::max(worstDistance, std::fabs(a.distanceKm - b.distanceKm));
            EXPECT_NEAR(std::remainder(a.siderealTime - b.siderealTime, sky::TwoPi), 0.0, 1e-9);
            // The heights' cheaper form of the same polynomials.
            const MoonPlace c = InterpolatedHeightPlace(heightTrack, ut);
            EXPECT_NEAR(c.distanceKm, a.distanceKm, 1e-8);
            EXPECT_EQ(c.fromDirection, events);
            if (events) {
                EXPECT_NEAR(c.sinDeclination, std::sin(a.declination), 1e-12);
                EXPECT_NEAR(c.cosDeclination, std::cos(a.declination), 1e-12);
                EXPECT_NEAR(c.sinRightAscension, std::sin(a.rightAscension), 1e-12);
                EXPECT_NEAR(c.cosRightAscension, std::cos(a.rightAscension), 1e-12);
            } else {
                EXPECT_NEAR(std::remainder(c.rightAscension - a.rightAscension, sky::TwoPi),
                            0.0, 1e-12);
                EXPECT_NEAR(c.declination, a.declination, 1e-12);
            }
            // Carried from the window's node: within a Julian day's rounding
            // (40 microseconds, 3e-9 rad).
            EXPECT_NEAR(std::remainder(c.siderealTime - a.siderealTime, sky::TwoPi), 0.0, 5e-9);
        }
        std::printf("track: worst %.4f\", distance %.3f km\n", worst * RadiansToArcSeconds,
                    worstDistance);
        EXPECT_LT(worst * RadiansToArcSeconds, 0.15);
        EXPECT_LT(worstDistance, 0.05);
    }
}

}  // namespace

}  // namespace mirzel::events
