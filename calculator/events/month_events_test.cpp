// The Moon's month against PyEphem (month_events_reference.txt, written by
// month_events_reference.py): phases, moonsets, the Sun's rises, sets and
// twilight, perigee and apogee, the lit fraction; and the producers' lists:
// their order, their civil days, polar day and night.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "events/altitude_search.h"
#include "events/apsides.h"
#include "events/civil_days.h"
#include "events/elongation_search.h"
#include "events/mean_phase.h"
#include "events/moon_phases.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "events/rise_set_events.h"
#include "events/sun_events.h"
#include "sky/sky_positions.h"
#include "testing/reference_rows.h"
#include "units/units.h"

namespace mirzel::events {

namespace {

constexpr double DegreesToRadians = sky::Pi / 180.0;
constexpr double JulianDay1900 = 2415020.5;
constexpr double JulianDay2026 = 2461041.5;
constexpr double JulianDay2101 = 2488434.5;

std::vector<std::vector<double>> Rows(const char* kind) {
    return ReadReferenceRows(MONTH_EVENTS_REFERENCE, kind);
}

struct Figures {
    std::size_t count = 0;
    double median = 0.0;
    double worst = 0.0;
};

Figures Summary(std::vector<double> values) {
    Figures f;
    f.count = values.size();
    if (values.empty()) {
        return f;
    }
    for (double& v : values) {
        v = std::fabs(v);
    }
    std::sort(values.begin(), values.end());
    f.median = values[values.size() / 2];
    f.worst = values.back();
    return f;
}

struct Limits {
    double median;
    double worst;
    const char* why;
};

// With MONTH_EVENTS_ERRORS naming a file, each error is appended to it as
// "what<TAB>value" for tools/plot-month-accuracy.py.
void Record(const char* what, const std::vector<double>& errors) {
    const char* path = std::getenv("MONTH_EVENTS_ERRORS");
    if (path == nullptr) {
        return;
    }
    if (std::FILE* file = std::fopen(path, "a")) {
        for (const double e : errors) {
            std::fprintf(file, "%s\t%.6f\n", what, e);
        }
        std::fclose(file);
    }
}

void Check(const char* what, const std::vector<double>& errors, const Limits& limits,
           const char* unit = "s") {
    Record(what, errors);
    const Figures f = Summary(errors);
    std::printf("%s: %zu, median %.2f %s, worst %.2f %s\n", what, f.count, f.median, unit, f.worst,
                unit);
    EXPECT_GE(f.count, 8U) << what;
    EXPECT_LE(f.median, limits.median) << what << ": " << limits.why;
    EXPECT_LE(f.worst, limits.worst) << what << ": " << limits.why;
}

TEST(MoonPhasesTest, MeetTheOraclesInTerrestrialTime) {
    // Compared in TT, each side through its own Delta-T: what is left is the
    // Moons' and the Suns' longitudes (the Moon gains 0.5" a second on the
    // Sun). Like with like, ephem's places on the true ecliptic with the
    // Sun's aberration over R (phase_tt): the events' Moon keeps within
    // 0.45" of ephem's and the Suns within 0.15", so 1 s at worst and 0.3 s
    // median (measured 0.83 s and 0.15 s over 3,000 phases; the old Moon,
    // 2.4" away by 2100, gave 4.1 s and 0.62 s). ephem's own searches (phase) turn its places by
    // the mean obliquity, 0.8" on the Moon's longitude with the nutation in obliquity, and keep the
    // Sun's aberration without the 1/R, 0.35": 2.5 s. The Swiss Ephemeris's Moshier Moon scatters
    // by 2.6" about the others: 6 s. In UT the two Delta-Ts' difference adds to ephem's: under 0.1
    // s to 2025 (2 s in its first decades), 15 to 23 s after.
    std::vector<double> trueTt;
    std::vector<double> ephemTt;
    std::vector<double> ut1900;
    std::vector<double> ut2026;
    const double offsets[] = {-3.0, -1.0, 0.0, 1.0, 3.0};
    std::size_t k = 0;
    const auto phaseAt = [&](double angleQuarters, double guessUt) {
        const ElongationEvent e = SearchElongation(angleQuarters * 0.5 * sky::Pi,
                                                   guessUt + offsets[k++ % 5], {}, PhaseMoon);
        EXPECT_EQ(e.outcome, SearchOutcome::Found) << guessUt;
        return e.julianDayUt;
    };
    for (const std::vector<double>& row : Rows("phase_tt")) {
        const double at = phaseAt(row.at(0), sky::UniversalTime(row.at(1)));
        trueTt.push_back((sky::TerrestrialTime(at) - row.at(1)) * SecondsPerDay);
    }
    for (const std::vector<double>& row : Rows("phase")) {
        const double at = phaseAt(row.at(0), row.at(1));
        ephemTt.push_back((sky::TerrestrialTime(at) - row.at(2)) * SecondsPerDay);
        (row.at(1) < JulianDay2026 ? ut1900 : ut2026).push_back((at - row.at(1)) * SecondsPerDay);
    }
    std::vector<double> sweTt;
    for (const std::vector<double>& row : Rows("swe_phase")) {
        const double at = phaseAt(row.at(0), sky::UniversalTime(row.at(1)));
        sweTt.push_back((sky::TerrestrialTime(at) - row.at(1)) * SecondsPerDay);
    }
    EXPECT_GE(trueTt.size(), 3000U);
    Check("phases in TT against ephem's places 1900-2100", trueTt,
          {0.3, 1.0, "the Moons 0.45\", the Suns 0.15\""});
    Check("phases in TT against ephem's searches 1900-2100", ephemTt,
          {0.8, 2.5, "ephem's mean obliquity and aberration"});
    Check("phases in TT against the Swiss Ephemeris 1900-2100", sweTt,
          {1.5, 6.0, "the Moshier Moon's 2.6\""});
    Check("phases in UT against ephem 1900-2025", ut1900,
          {1.5, 6.0, "as ephem's searches, and the Delta-Ts 2 s apart"});
    Check("phases in UT against ephem 2026-2100", ut2026, {40.0, 60.0, "Delta-T models part"});
}

// The sky rule's new moons (its old Moon) and the phases' (the events' Moon)
// over every month of 1900-2100, and a decade at each end of the range the
// tables reach: within 5 s (measured -1.2 to +4.1 s) where the events are
// measured, and within NewMoonsApartDays, by which a sky-rule day 1 is
// paired with its listed new moon, everywhere (measured 28 minutes in 1000
// BC, 13 in 4000).
TEST(MoonPhasesTest, TheTwoMoonsNewMoonsStayClose) {
    const struct {
        double fromYear, untilYear, limitSeconds;
    } spans[] = {{1900.0, 2100.0, 5.0},
                 {-1000.0, -990.0, NewMoonsApartDays * SecondsPerDay},
                 {3990.0, 4000.0, NewMoonsApartDays * SecondsPerDay}};
    for (const auto& span : spans) {
        const double until = sky::JulianDayJ2000 + (span.untilYear - 2000.0) * 365.25;
        double worst = 0.0;
        std::size_t months = 0;
        NewMoon old = NewMoonAtOrBefore(sky::JulianDayJ2000 + (span.fromYear - 2000.0) * 365.25);
        for (; old.found && old.julianDayUt < until; old = NextNewMoon(old.julianDayUt), ++months) {
            const NewMoon listed = NearestNewMoon(old.julianDayUt, {}, PhaseMoon);
            ASSERT_TRUE(listed.found) << old.julianDayUt;
            const double apart = (listed.julianDayUt - old.julianDayUt) * SecondsPerDay;
            worst = std::fmax(worst, std::fabs(apart));
            EXPECT_LE(std::fabs(apart), span.limitSeconds) << "JD " << old.julianDayUt;
        }
        ASSERT_TRUE(old.found);
        EXPECT_GE(months, static_cast<std::size_t>((span.untilYear - span.fromYear) * 12.3));
        std::printf("new moons %g-%g: %zu, the Moons %.1f s apart at worst\n", span.fromYear,
                    span.untilYear, months, worst);
    }
}

// The phases' shortcut: from the mean phase's guess the refined search
// meets the full search's root to its tolerance, for both Moons (the
// eclipses' new moons take the sky rule's), over the centuries the tables
// cover and far beyond, where the guess is an hour off and the Sun's rate
// from its equation of the centre least sure; and the guess is as near as
// mean_phase.h says (the eclipses pass over syzygies on it).
TEST(MoonPhasesTest, TheRefinedSearchMeetsTheFullOne) {
    const struct {
        double fromYear, untilYear, guessMinutes;
        std::size_t everyQuarter;
    } spans[] = {{1600.0, 2400.0, 2.0, 11}, {-3000.0, 5000.0, 70.0, 113}};
    for (const auto& span : spans) {
        const double firstK =
            NearestMeanNewMoon(sky::JulianDayJ2000 + (span.fromYear - 2000.0) * 365.25);
        const double lastK =
            NearestMeanNewMoon(sky::JulianDayJ2000 + (span.untilYear - 2000.0) * 365.25);
        double worstGuess = 0.0;
        double worstApart = 0.0;
        for (double k = firstK; k < lastK; k += 0.25 * static_cast<double>(span.everyQuarter)) {
            const double angle = (k - std::floor(k)) * 2.0 * sky::Pi;
            const double guessUt = sky::UniversalTime(MeanPhaseTt(k));
            for (const MoonTheory moon : {MoonTheory::Events, MoonTheory::SkyRule}) {
                const ElongationEvent full = SearchElongation(angle, guessUt, {}, moon);
                const ElongationEvent refined = RefineElongation(angle, guessUt, {}, moon);
                ASSERT_EQ(full.outcome, SearchOutcome::Found) << k;
                ASSERT_EQ(refined.outcome, SearchOutcome::Found) << k;
                const double apart = std::fabs(refined.julianDayUt - full.julianDayUt);
                EXPECT_LT(apart, ElongationToleranceDays) << "k " << k;
                worstApart = std::fmax(worstApart, apart);
                if (moon == PhaseMoon) {
                    worstGuess = std::fmax(worstGuess, std::fabs(full.julianDayUt - guessUt));
                }
            }
        }
        EXPECT_LT(worstGuess * 1440.0, span.guessMinutes);
        std::printf("phases %g-%g: the mean phase %.2f min off, the searches %.4f ms apart\n",
                    span.fromYear, span.untilYear, worstGuess * 1440.0,
                    worstApart * SecondsPerDay * 1e3);
    }
    SearchCaps oneStep;
    oneStep.elongationSteps = 1;
    EXPECT_EQ(RefineElongation(0.0, sky::UniversalTime(MeanPhaseTt(0.0)), oneStep).outcome,
              SearchOutcome::StepCapReached);
}

struct CrossingKind {
    const char* kind;
    AltitudeTarget target;
    Crossing crossing;
    bool sun;
    Limits within60;
    Limits beyond60;
};

TEST(CrossingsTest, MeetTheOracle) {
    // Within 60 degrees: the Moons differ by about an arc second (0.1 to
    // 0.2 s of a set) and ephem's lunar radius is 1740 km against 1737.4
    // (1.4", 0.1 to 0.2 s); the Suns by 0.2" (0.02 s); ephem's searches
    // stop within 0.1 s. At 60 to 70 degrees the body climbs slowly: an arc
    // second is seconds of time, and more near a grazing crossing.
    const CrossingKind kinds[] = {
        {"moonset",
         MoonUpperLimb,
         Crossing::Setting,
         false,
         {1.0, 3.0, "the Moons' arc second"},
         {3.0, 30.0, "slow sets beyond 60 degrees"}},
        {"sunrise",
         SunUpperLimb,
         Crossing::Rising,
         true,
         {1.0, 3.0, "the Suns' 0.2 arc seconds"},
         {1.0, 10.0, "slow rises beyond 60 degrees"}},
        {"sunset",
         SunUpperLimb,
         Crossing::Setting,
         true,
         {1.0, 3.0, "the Suns' 0.2 arc seconds"},
         {1.0, 10.0, "slow sets beyond 60 degrees"}},
        {"dawn",
         SunCentreCivilTwilight,
         Crossing::Rising,
         true,
         {1.0, 3.0, "the Suns' 0.2 arc seconds"},
         {1.0, 10.0, "slow twilight beyond 60"}},
        {"dusk",
         SunCentreCivilTwilight,
         Crossing::Setting,
         true,
         {1.0, 3.0, "the Suns' 0.2 arc seconds"},
         {1.0, 10.0, "slow twilight beyond 60"}},
    };
    for (const CrossingKind& c : kinds) {
        std::vector<double> within;
        std::vector<double> beyond;
        for (const std::vector<double>& row : Rows(c.kind)) {
            MoonTrack track = c.sun ? SunTrack() : EventsMoonTrack();
            const Observer observer =
                ObserverAt(row.at(0) * DegreesToRadians, row.at(1) * DegreesToRadians);
            // As the producers scan.
            const AltitudeEvent e =
                SearchAltitude(track, observer, {&c.target, 1}, c.crossing, row.at(2),
                               row.at(2) + 4.0, {}, ScanSteps::Diurnal);
            ASSERT_EQ(e.outcome, SearchOutcome::Found) << c.kind << " " << row.at(2);
            (std::fabs(row.at(0)) <= 60.0 ? within : beyond)
                .push_back((e.julianDayUt - row.at(3)) * SecondsPerDay);
        }
        Check((std::string(c.kind) + " within 60 degrees").c_str(), within, c.within60);
        Check((std::string(c.kind) + " at 60-70 degrees").c_str(), beyond, c.beyond60);
    }
}

TEST(SunTrackTest, InterpolatesThePrecisePlace) {
    // The short terms of the nutation (0.2" over 13.7 days) pass the nodes
    // 3 days apart with 0.01"; 0.02" is a thousandth of a second of a
    // sunrise.
    MoonTrack track = SunTrack();
    double worst = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double ut = JulianDay1900 + i * 366.37 + 0.29 * (i % 11);
        const MoonPlace a = InterpolatedMoon(track, ut);
        const MoonPlace b = PreciseSun(ut);
        worst = std::max(
            {worst, std::fabs(std::remainder(a.rightAscension - b.rightAscension, sky::TwoPi)),
             std::fabs(a.declination - b.declination),
             std::fabs(std::remainder(a.siderealTime - b.siderealTime, sky::TwoPi))});
    }
    std::printf("sun track: worst %.5f\"\n", worst / sky::RadiansPerArcSecond);
    EXPECT_LT(worst / sky::RadiansPerArcSecond, 0.02);
}

// Our apsides at the oracle's: the instant's error in TT (s) and the
// distance's (km); kinds as the oracle names them.
struct ApsisErrors {
    std::vector<double> seconds;
    std::vector<double> km;
};

ApsisErrors AgainstOracle(const char* perigeeKind, const char* apogeeKind, std::size_t ttColumn) {
    ApsisErrors errors;
    for (const char* kind : {perigeeKind, apogeeKind}) {
        for (const std::vector<double>& row : Rows(kind)) {
            const double tt = row.at(ttColumn);
            const double ut = sky::UniversalTime(tt);
            std::vector<SkyEvent> events;
            EXPECT_TRUE(AddApsisEvents({ut - 3.0, ut + 3.0, 0.0, 0.0, 0}, events).converged);
            if (events.size() != 1U) {
                ADD_FAILURE() << kind << " " << ut << ": " << events.size() << " events";
                continue;
            }
            EXPECT_EQ(KindWord(events[0].kind), kind == perigeeKind ? "perigee" : "apogee");
            errors.seconds.push_back((sky::TerrestrialTime(events[0].julianDayUt) - tt) *
                                     SecondsPerDay);
            const Apsis apsis = ApsisNear(tt, kind == perigeeKind);
            EXPECT_NEAR(apsis.julianDayUt, events[0].julianDayUt, 1e-6);  // both to 0.009 s
            errors.km.push_back(apsis.distanceKm - row.at(ttColumn + 1));
            EXPECT_EQ(events[0].details.at(0).value, std::to_string(std::lround(apsis.distanceKm)));
        }
    }
    return errors;
}

TEST(ApsidesTest, MeetTheOracles) {
    // At an extreme ephem's distance lies 0.05 km from ours in the median,
    // so the flat extreme (the distance's curvature is 1,000 to 4,000 km a
    // day squared: a rate 1 km a day apart moves it by a minute) is held to
    // seconds: measured 2.6 s median, 10.5 s worst, 0.05 and 0.24 km over
    // 1900-2100; ours come 1.8 s earlier on average (ephem's place is its
    // light-time position, 1.3 s back), the rest is the distance's terms
    // under 0.01 km that we leave out.
    const ApsisErrors ephem = AgainstOracle("perigee", "apogee", 1);
    Check("apsides in TT against ephem", ephem.seconds, {5.0, 30.0, "the terms left out"});
    Check("apsides' distance against ephem", ephem.km, {0.1, 0.5, "the terms left out"}, "km");
    // The Moshier Moon, a fit of its own, parts from ours (and ephem's) by
    // 0.8 km in the median, 3.3 km at worst, and so by 23 s and 109 s.
    const ApsisErrors moshier = AgainstOracle("swe_perigee", "swe_apogee", 0);
    Check("apsides in TT against the Swiss Ephemeris", moshier.seconds,
          {40.0, 150.0, "the two Moons' distances"});
    Check("apsides' distance against the Swiss Ephemeris", moshier.km,
          {1.2, 4.5, "the two Moons' distances"}, "km");
}

TEST(ApsidesTest, SearchFindsTheScannedExtreme) {
    // The search's perigee against a scan of the same distance in 2-second
    // steps, from a guess 10 hours off.
    const std::vector<std::vector<double>> perigees = Rows("perigee");
    ASSERT_GE(perigees.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const double tt = perigees[i].at(1);
        const Apsis apsis = ApsisNear(tt + 0.4, true);  // a guess off by 10 hours
        const double found = sky::TerrestrialTime(apsis.julianDayUt);
        double least = found;
        for (double t = found - 0.05; t < found + 0.05; t += 2.0 / SecondsPerDay) {
            if (sky::FineMoonDistanceKm(t) < sky::FineMoonDistanceKm(least)) {
                least = t;
            }
        }
        EXPECT_NEAR((least - found) * SecondsPerDay, 0.0, 2.0) << tt;
        EXPECT_NEAR(apsis.distanceKm, sky::FineMoonDistanceKm(least), 1e-3) << tt;
    }
}

TEST(IlluminatedFractionTest, MeetsTheOracle) {
    // The same formula on ephem's geocentric places, which lie an arc
    // second or so from ours: 1e-5 of the disc at most.
    std::vector<double> errors;
    for (const std::vector<double>& row : Rows("illuminated")) {
        errors.push_back(IlluminatedFraction(row.at(0)) - row.at(1));
    }
    Check("illuminated fraction", errors, {2e-5, 1e-4, "places an arc second apart"}, "");
}

TEST(MoonPhasesTest, FollowInOrderWithTheirAgeAndLight) {
    std::vector<SkyEvent> events;
    const EventSpan year{2460676.5, 2461041.5, 0.0, 0.0, 0};
    ASSERT_TRUE(AddMoonPhaseEvents(year, events).converged);
    ASSERT_GE(events.size(), 48U);
    ASSERT_LE(events.size(), 50U);
    const SkyEventKind order[] = {SkyEventKind::NewMoon, SkyEventKind::FirstQuarter,
                                  SkyEventKind::FullMoon, SkyEventKind::LastQuarter};
    const double lit[] = {0.0, 0.5, 1.0, 0.5};
    const auto first = static_cast<std::size_t>(
        std::find(std::begin(order), std::end(order), events[0].kind) - std::begin(order));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::size_t phase = (first + i) % 4;
        EXPECT_EQ(events[i].kind, order[phase]) << i;
        EXPECT_GE(events[i].julianDayUt, year.fromUt);
        EXPECT_LE(events[i].julianDayUt, year.untilUt);
        if (i > 0) {
            EXPECT_GT(events[i].julianDayUt - events[i - 1].julianDayUt, 5.5);
            EXPECT_LT(events[i].julianDayUt - events[i - 1].julianDayUt, 9.0);
        }
        // The lit fraction goes with the elongation, not exactly: the
        // Moon's latitude and parallax keep it off 0 and 1 at new and full.
        EXPECT_NEAR(IlluminatedFraction(events[i].julianDayUt), lit[phase], 0.01) << i;
        const MoonAge age = MoonAgeAt(events[i].julianDayUt + 2.0);
        ASSERT_TRUE(age.found);
        if (phase == 0) {
            EXPECT_NEAR(age.days, 2.0, 1e-6);
        }
    }
}

int Count(const std::vector<SkyEvent>& events, SkyEventKind kind) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const SkyEvent& e) { return e.kind == kind; }));
}

bool InTimeOrder(const std::vector<SkyEvent>& events) {
    return std::is_sorted(events.begin(), events.end(), [](const SkyEvent& a, const SkyEvent& b) {
        return a.julianDayUt < b.julianDayUt;
    });
}

TEST(CivilDaysTest, DaysBeginAtTheZonesMidnight) {
    struct Case {
        double ut;
        int zoneMinutes;
        double dayStartUt;
    };
    const Case cases[] = {
        {2460676.5, 180, 2460676.375},              // 1 Jan 2025 3:00 in zone +3
        {2460676.5, -300, 2460675.5 + 5.0 / 24.0},  // 31 Dec 2024 19:00 in zone -5
        {2460676.4, 0, 2460675.5},                  // 31 Dec 2024 21:36 UT
        {2460676.5, 0, 2460676.5},                  // midnight itself begins its day
        {2460677.0, 330, 2460676.5 - 5.5 / 24.0},   // 1 Jan 2025 17:30 in zone +5:30
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CivilDayStart(c.ut, c.zoneMinutes), c.dayStartUt, 1e-9) << c.ut;
    }
}

// Beside a sky-rule table each lunar day starts at a moonrise of the list,
// to the second: the collector gives a listed moonrise within 0.6 s of a
// lunar day's start that day's second (almanac/collector.h), so the events'
// track and the sky rule's must find each rise well within that (the
// events' puts a rise up to 0.23 s from the other's where the limb grazes).
// Murmansk in winter: slow rises, where the two tracks part most.
TEST(RiseSetEventsTest, TheSkyRulesMoonrisesAreTheListedOnes) {
    const Observer observer = ObserverAt(68.97 * DegreesToRadians, 33.08 * DegreesToRadians);
    EventSpan span{2460645.5, 2460645.5 + 120.0, 68.97 * DegreesToRadians,
                   33.08 * DegreesToRadians, 180};
    std::vector<SkyEvent> events;
    ASSERT_TRUE(AddMoonRiseSetEvents(span, events).converged);
    MoonTrack track;
    int rises = 0;
    double from = CivilDayStart(span.fromUt, span.zoneMinutes);
    for (const SkyEvent& e : events) {
        if (e.kind != SkyEventKind::Moonrise) {
            continue;
        }
        const Moonrise rise = NextMoonrise(track, observer, from, from + 40.0);
        ASSERT_EQ(rise.outcome, RiseOutcome::Risen);
        EXPECT_NEAR((e.julianDayUt - rise.julianDayUt) * SecondsPerDay, 0.0, 0.3) << rises;
        from = rise.afterUt;
        ++rises;
    }
    EXPECT_GE(rises, 60);
}

TEST(RiseSetEventsTest, EveryCivilDayHasItsRiseAndSetOrSaysSo) {
    struct Case {
        const char* place;
        double latitude;
        double longitude;
        int zoneMinutes;
        double fromUt;
        int minNoRise;  // civil days without a moonrise over the 60 days
        int maxNoRise;
    };
    const Case cases[] = {
        // A moonrise is 50 minutes later each day: about one day a month
        // goes without one.
        {"Moscow", 55.75, 37.62, 180, 2460676.5, 1, 4},
        // A zone west of Greenwich: its civil days begin at 5:00 UT.
        {"New York", 40.71, -74.01, -300, 2460676.5, 1, 4},
        // Murmansk in winter: the Moon stays up or down for days.
        {"Murmansk", 68.97, 33.08, 180, 2460645.5, 8, 40},
        // Before Julian day 0 (4713 BC): the scan's start is no sentinel.
        {"Moscow, 5000 BC", 55.75, 37.62, 180, -105100.5, 1, 4},
    };
    for (const Case& c : cases) {
        std::vector<SkyEvent> events;
        const EventSpan span{c.fromUt, c.fromUt + 60.0, c.latitude * DegreesToRadians,
                             c.longitude * DegreesToRadians, c.zoneMinutes};
        ASSERT_TRUE(AddMoonRiseSetEvents(span, events).converged) << c.place;
        EXPECT_TRUE(InTimeOrder(events)) << c.place;
        const int noRise = Count(events, SkyEventKind::NoMoonrise);
        EXPECT_GE(noRise, c.minNoRise) << c.place;
        EXPECT_LE(noRise, c.maxNoRise) << c.place;
        // Each day: a no_moonrise at its 0:00 exactly when no rise falls in it.
        const double firstDay = CivilDayStart(span.fromUt, span.zoneMinutes);
        for (double day = firstDay; day <= span.untilUt; day += 1.0) {
            const auto inDay = [day](const SkyEvent& e) {
                return e.julianDayUt >= day && e.julianDayUt < day + 1.0;
            };
            int rises = 0;
            int sets = 0;
            int noRises = 0;
            int noSets = 0;
            for (const SkyEvent& e : events) {
                if (!inDay(e)) {
                    continue;
                }
                rises += e.kind == SkyEventKind::Moonrise;
                sets += e.kind == SkyEventKind::Moonset;
                noRises += e.kind == SkyEventKind::NoMoonrise && e.julianDayUt == day;
                noSets += e.kind == SkyEventKind::NoMoonset && e.julianDayUt == day;
            }
            EXPECT_EQ(noRises, rises == 0 ? 1 : 0) << c.place << " " << day;
            EXPECT_EQ(noSets, sets == 0 ? 1 : 0) << c.place << " " << day;
        }
        // Rises and sets alternate.
        SkyEventKind last = SkyEventKind::LunarDay;
        for (const SkyEvent& e : events) {
            if (e.kind == SkyEventKind::Moonrise || e.kind == SkyEventKind::Moonset) {
                EXPECT_NE(e.kind, last) << c.place << " " << e.julianDayUt;
                last = e.kind;
            }
        }
    }
}

TEST(SunEventsTest, DaysTwilightAndPolarDaysAndNights) {
    struct Case {
        const char* place;
        double latitude;
        double fromUt;  // 30 days from there touch 31 civil days of zone +3
        int polarDays;
        int polarNights;
        int sunrises;
        int sunsets;
    };
    const Case cases[] = {
        {"Moscow in March", 55.75, 2460735.5, 0, 0, 31, 31},
        {"Moscow in spring, 5000 BC", 55.75, -105100.5, 0, 0, 31, 31},
        // Murmansk: the Sun stays below from early December to early
        // January, above from late May to late July.
        {"Murmansk in December", 68.97, 2460650.5, 0, 31, 0, 0},
        {"Murmansk in June", 68.97, 2460827.5, 31, 0, 0, 0},
        // The South Pole at the equinox: days of day, one sunset that takes
        // a day and a half, then night.
        {"the South Pole in March", -89.9, 2460745.5, 11, 19, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<SkyEvent> events;
        const EventSpan span{c.fromUt, c.fromUt + 29.9, c.latitude * DegreesToRadians,
                             33.0 * DegreesToRadians, 180};
        ASSERT_TRUE(AddSunEvents(span, events).converged) << c.place;
        EXPECT_TRUE(InTimeOrder(events)) << c.place;
        EXPECT_EQ(Count(events, SkyEventKind::PolarDay), c.polarDays) << c.place;
        EXPECT_EQ(Count(events, SkyEventKind::PolarNight), c.polarNights) << c.place;
        EXPECT_EQ(Count(events, SkyEventKind::Sunrise), c.sunrises) << c.place;
        EXPECT_EQ(Count(events, SkyEventKind::Sunset), c.sunsets) << c.place;
    }
    // Moscow: every day dawn, sunrise, sunset, dusk in that order.
    std::vector<SkyEvent> events;
    ASSERT_TRUE(
        AddSunEvents(
            {2460735.5, 2460735.8, 55.75 * DegreesToRadians, 37.62 * DegreesToRadians, 180}, events)
            .converged);
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].kind, SkyEventKind::CivilDawn);
    EXPECT_EQ(events[1].kind, SkyEventKind::Sunrise);
    EXPECT_EQ(events[2].kind, SkyEventKind::Sunset);
    EXPECT_EQ(events[3].kind, SkyEventKind::CivilDusk);
}

// Centuries from 2000 the distance's rounding makes the search's steps go
// round its least value: the years in which runs of the events file
// stopped with "did not converge". Every extreme is found, and it is the
// least (or greatest) distance of a scan in 2-second steps about it.
TEST(ApsidesTest, FoundCenturiesFromTwoThousand) {
    const double years[] = {2328804.5, 2351000.5, 2547620.5, 2587400.5};
    for (const double from : years) {
        std::vector<SkyEvent> events;
        ASSERT_TRUE(AddApsisEvents({from, from + 365.0, 0.0, 0.0, 0}, events).converged) << from;
        ASSERT_GE(events.size(), 25U) << from;
        for (const SkyEvent& event : events) {
            const double sign = event.kind == SkyEventKind::Perigee ? 1.0 : -1.0;
            const double found = sky::TerrestrialTime(event.julianDayUt);
            double least = found;
            for (double t = found - 0.002; t < found + 0.002; t += 2.0 / SecondsPerDay) {
                if (sign * sky::FineMoonDistanceKm(t) < sign * sky::FineMoonDistanceKm(least)) {
                    least = t;
                }
            }
            EXPECT_NEAR((least - found) * SecondsPerDay, 0.0, 2.0) << event.julianDayUt;
        }
    }
}

TEST(ApsidesTest, AlternateOverAYear) {
    std::vector<SkyEvent> events;
    ASSERT_TRUE(AddApsisEvents({2460676.5, 2461041.5, 0.0, 0.0, 0}, events).converged);
    ASSERT_GE(events.size(), 25U);
    ASSERT_LE(events.size(), 28U);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double km = std::stod(events[i].details.at(0).value);
        if (events[i].kind == SkyEventKind::Perigee) {
            EXPECT_GT(km, 356000.0);
            EXPECT_LT(km, 371000.0);
        } else {
            EXPECT_EQ(events[i].kind, SkyEventKind::Apogee);
            EXPECT_GT(km, 404000.0);
            EXPECT_LT(km, 407000.0);
        }
        if (i > 0) {
            EXPECT_NE(events[i].kind, events[i - 1].kind);
            EXPECT_GT(events[i].julianDayUt - events[i - 1].julianDayUt, 9.0);
            EXPECT_LT(events[i].julianDayUt - events[i - 1].julianDayUt, 18.0);
        }
    }
}

// The samples reach past the span's ends: an extreme an hour inside either
// end is found, one an hour outside is not.
TEST(ApsidesTest, AtTheSpansEnds) {
    std::vector<SkyEvent> year;
    ASSERT_TRUE(AddApsisEvents({2460676.5, 2461041.5, 0.0, 0.0, 0}, year).converged);
    ASSERT_GE(year.size(), 3U);
    constexpr double Hour = 1.0 / 24.0;
    for (const SkyEvent& extreme : {year[1], year[2]}) {
        const double t = extreme.julianDayUt;
        struct Case {
            double fromUt;
            double untilUt;
            bool inside;
        };
        const Case cases[] = {{t - Hour, t + 5.0, true},
                              {t + Hour, t + 5.0, false},
                              {t - 5.0, t + Hour, true},
                              {t - 5.0, t - Hour, false}};
        for (const Case& c : cases) {
            std::vector<SkyEvent> found;
            ASSERT_TRUE(AddApsisEvents({c.fromUt, c.untilUt, 0.0, 0.0, 0}, found).converged);
            ASSERT_EQ(found.size(), c.inside ? 1U : 0U) << t << " " << c.fromUt - t;
            if (c.inside) {
                EXPECT_EQ(found[0].kind, extreme.kind);
                EXPECT_NEAR((found[0].julianDayUt - t) * SecondsPerDay, 0.0, 0.05);
            }
        }
    }
}

// Far from 2000 the fine distance rounds to 5e-8 km (1617), 2e-7 km (2000
// BC) and more before, and the narrow differences' steps circled about the
// extreme: spans of 1617, 2000 BC and 6977 BC stopped there. Every apsis
// is found, and from guesses a day about it to within the search's
// allowance for the rounding (steps under 1e-5 days, 0.86 s).
TEST(ApsidesTest, SettleFarFromTwoThousand) {
    for (const double fromUt : {2311959.0325825112, 1000000.5, -826789.95698099514}) {
        std::vector<SkyEvent> found;
        ASSERT_TRUE(AddApsisEvents({fromUt, fromUt + 400.0, 0.0, 0.0, 0}, found).converged)
            << fromUt;
        ASSERT_GE(found.size(), 27U) << fromUt;
        for (const SkyEvent& extreme : found) {
            const double tt = sky::TerrestrialTime(extreme.julianDayUt);
            for (const double off : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                const Apsis apsis = ApsisNear(tt + off, extreme.kind == SkyEventKind::Perigee);
                ASSERT_EQ(apsis.outcome, SearchOutcome::Found) << extreme.julianDayUt << " " << off;
                EXPECT_NEAR((apsis.julianDayUt - extreme.julianDayUt) * SecondsPerDay, 0.0, 1.0)
                    << extreme.julianDayUt << " " << off;
            }
        }
    }
}

// Where the distance's least or greatest value lies by a least-squares
// quartic through 81 fine distances over 0.02 day either side of t (TT):
// the fit averages the series' rounding away, so it is an estimate of the
// extreme independent of the search's own steps. Days from t.
double FittedExtremeOffset(double t) {
    constexpr int Half = 40;
    constexpr double Reach = 0.02;
    std::array<std::array<double, 6>, 5> normal{};  // [A | b], powers of x = offset / Reach
    const double base = sky::FineMoonDistanceKm(t);
    for (int k = -Half; k <= Half; ++k) {
        const double x = static_cast<double>(k) / Half;
        const double y = sky::FineMoonDistanceKm(t + Reach * x) - base;
        for (std::size_t i = 0; i < 5; ++i) {
            for (std::size_t j = 0; j < 5; ++j) {
                normal[i][j] += std::pow(x, static_cast<double>(i + j));
            }
            normal[i][5] += std::pow(x, static_cast<double>(i)) * y;
        }
    }
    for (std::size_t i = 0; i < 5; ++i) {  // Gauss-Jordan; the matrix is positive definite
        for (std::size_t r = 0; r < 5; ++r) {
            if (r != i) {
                const double m = normal[r][i] / normal[i][i];
                for (std::size_t c = i; c < 6; ++c) {
                    normal[r][c] -= m * normal[i][c];
                }
            }
        }
    }
    std::array<double, 5> p{};
    for (std::size_t i = 0; i < 5; ++i) {
        p[i] = normal[i][5] / normal[i][i];
    }
    double x = 0.0;  // Newton on the quartic's slope
    for (int step = 0; step < 8; ++step) {
        const double slope = p[1] + x * (2.0 * p[2] + x * (3.0 * p[3] + x * 4.0 * p[4]));
        const double bend = 2.0 * p[2] + x * (6.0 * p[3] + x * 12.0 * p[4]);
        x -= slope / bend;
    }
    return Reach * x;
}

// Each apsis from a guess 0.3 day off lies within 0.01 s of the fitted
// extreme: perigees where the differences' search settled 0.05 s (2476)
// and 1.2 to 1.3 s (3094 and 6954 BC) away, an apogee near 2000.
TEST(ApsidesTest, MeetTheFittedExtreme) {
    const struct {
        double ut;
        bool perigee;
    } cases[] = {{2584597.376209, true},
                 {-504414.932691, true},
                 {-818672.354664, true},
                 {2460806.532712, false}};
    for (const auto& c : cases) {
        for (const double off : {-0.3, 0.3}) {
            const Apsis apsis = ApsisNear(sky::TerrestrialTime(c.ut) + off, c.perigee);
            ASSERT_EQ(apsis.outcome, SearchOutcome::Found) << c.ut;
            const double tt = sky::TerrestrialTime(apsis.julianDayUt);
            EXPECT_NEAR(FittedExtremeOffset(tt) * SecondsPerDay, 0.0, 0.01) << c.ut << " " << off;
        }
    }
}

TEST(SearchCapsTest, TheProducersReportTheirCaps) {
    SearchCaps tight;
    tight.elongationSteps = 1;
    tight.riseSteps = 1;
    tight.apsisSteps = 1;
    const EventSpan span{2460676.5, 2460706.5, 0.9, 0.6, 180};
    std::vector<SkyEvent> events;
    EXPECT_FALSE(AddMoonPhaseEvents(span, events, tight).converged);
    EXPECT_FALSE(AddMoonRiseSetEvents(span, events, tight).converged);
    EXPECT_FALSE(AddSunEvents(span, events, tight).converged);
    const EventsOutcome apsides = AddApsisEvents(span, events, tight);
    EXPECT_FALSE(apsides.converged);
    EXPECT_GE(apsides.stoppedUt, span.fromUt - 1.0);
}

}  // namespace

}  // namespace mirzel::events
