// Lunar and solar eclipses against two oracles. Swiss Ephemeris
// (eclipse_reference.txt, written by eclipse_reference.py; read it for its
// conventions): every eclipse of 1900-2100 found by the monthly search and
// none besides, their kinds, instants and magnitudes; the local
// circumstances at five places 1950-2050; and the events the producer
// writes for a span. The same eclipses on python3-ephem's Moon and Sun by
// our definitions (eclipse_ephem_reference.txt, eclipse_ephem_reference.py),
// whose Moon is the closer to ours and to the modern ephemerides: the
// targets are held against it, like with like.
// The Swiss instants are compared with the oracle's refined on its own
// positions (the same definitions: the differences are the two
// ephemerides'), and with its own searches' (the same shadow rule:
// Chauvenet's would move a penumbral contact by some 90 s, an umbral one by
// 20 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "events/eclipse_events.h"
#include "events/eclipse_geometry.h"
#include "events/lunar_eclipse.h"
#include "events/moon_track.h"
#include "events/moonrise.h"
#include "events/new_moon.h"
#include "events/solar_eclipse.h"
#include "sky/sky_positions.h"
#include "testing/reference_rows.h"

namespace mirzel::events {

namespace {

constexpr double JulianDay1900 = 2415020.5;
constexpr double JulianDay2101 = 2488434.5;

std::vector<std::vector<double>> Rows(const char* kind) {
    return ReadReferenceRows(ECLIPSE_REFERENCE, kind);
}

// The same eclipses, a line each in the same order, on python3-ephem's Moon
// and Sun by our definitions (eclipse_ephem_reference.py).
std::vector<std::vector<double>> EphemRows(const char* kind) {
    return ReadReferenceRows(ECLIPSE_EPHEM_REFERENCE, kind);
}

double Seconds(double days) {
    return days * SecondsPerDay;
}

double Tt(double julianDayUt) {
    return sky::TerrestrialTime(julianDayUt);
}

// Absolute differences, with the oracle's instant of the worst. With
// ECLIPSE_DIFFERENCES naming a file, every difference is appended to it as
// "<figure> <oracle JD> <difference>" (tools/plot-eclipse-accuracy.py).
struct Spread {
    const char* figure;
    const char* unit;
    std::vector<double> values;
    double worst = 0.0;
    double worstAt = 0.0;

    Spread(const char* figure, const char* unit) : figure(figure), unit(unit) {}

    void Add(double difference, double oracleAt) {
        values.push_back(std::fabs(difference));
        if (std::fabs(difference) > worst) {
            worst = std::fabs(difference);
            worstAt = oracleAt;
        }
        if (const char* path = std::getenv("ECLIPSE_DIFFERENCES")) {
            if (std::FILE* file = std::fopen(path, "a")) {
                std::fprintf(file, "%s %.6f %.6g\n", figure, oracleAt, difference);
                std::fclose(file);
            }
        }
    }
    double Median() const {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    }
    void Print() const {
        std::printf("  %-34s %4zu  median %.5g %s, worst %.5g %s (oracle JD %.4f)\n", figure,
                    values.size(), Median(), unit, worst, unit, worstAt);
    }
};

// The rate at which a gap (radians) closes at an instant, arc seconds a second.
template <class F>
double GapRate(const F& gap, double julianDayUt) {
    const double h = 1.0 / SecondsPerDay;
    return std::fabs(gap(julianDayUt + h) - gap(julianDayUt - h)) / 2.0 * ArcSecondsPerRadian;
}

// The monthly search at every true new moon and the full moon after it,
// without the producer's cheap passing over of syzygies far from a node;
// the eclipses whose greatest lies in [fromUt, untilUt).
struct Found {
    std::vector<LunarEclipse> lunar;
    std::vector<SolarEclipse> solar;
};

Found MonthlySearch(double fromUt, double untilUt) {
    Found f;
    NewMoon month = NewMoonAtOrBefore(fromUt);
    while (month.found && month.julianDayUt < untilUt) {
        const SolarEclipse solar = SolarEclipseNear(month.julianDayUt);
        EXPECT_TRUE(solar.converged) << month.julianDayUt;
        if (solar.kind != SolarEclipseKind::None && solar.greatestUt >= fromUt &&
            solar.greatestUt < untilUt) {
            f.solar.push_back(solar);
        }
        const LunarEclipse lunar = LunarEclipseNear(month.julianDayUt + 0.5 * SynodicMonthDays);
        EXPECT_TRUE(lunar.converged) << month.julianDayUt;
        if (lunar.kind != LunarEclipseKind::None && lunar.greatestUt >= fromUt &&
            lunar.greatestUt < untilUt) {
            f.lunar.push_back(lunar);
        }
        month = NextNewMoon(month.julianDayUt);
    }
    EXPECT_TRUE(month.found);
    return f;
}

// Over 1900-2100, the oracle's years.
const Found& Search() {
    static const Found found = MonthlySearch(JulianDay1900, JulianDay2101);
    return found;
}

// The found eclipse whose greatest instant (TT) lies within a day of the
// oracle's, or none; every found one must be matched once.
template <class Eclipse>
const Eclipse* Match(const std::vector<Eclipse>& found, double oracleTt, std::vector<bool>& used) {
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (std::fabs(Tt(found[i].greatestUt) - oracleTt) < 1.0) {
            EXPECT_FALSE(used[i]) << oracleTt;
            used[i] = true;
            return &found[i];
        }
    }
    ADD_FAILURE() << "no eclipse found at the oracle's JD TT " << oracleTt;
    return nullptr;
}

void ExpectAllMatched(const std::vector<bool>& used) {
    for (std::size_t i = 0; i < used.size(); ++i) {
        EXPECT_TRUE(used[i]) << "found an eclipse the oracle does not list: #" << i;
    }
}

TEST(LunarEclipseTest, EveryEclipseOfTheOracleAndNoOther) {
    const std::vector<std::vector<double>> rows = Rows("lunar");
    const std::vector<std::vector<double>> ephemRows = EphemRows("lunar");
    ASSERT_GE(rows.size(), 450U);
    ASSERT_EQ(ephemRows.size(), rows.size());
    const std::vector<LunarEclipse>& found = Search().lunar;
    std::vector<bool> used(found.size(), false);
    Spread greatest("lunar_greatest", "s"), steep("lunar_contact", "s"),
        grazing("lunar_contact_grazing", "s"), gap("lunar_contact_arc", "\""),
        umbral("lunar_umbral_magnitude", ""), penumbral("lunar_penumbral_magnitude", ""),
        itsUmbral("lunar_umbral_magnitude_its_own", ""),
        itsPenumbral("lunar_penumbral_magnitude_its_own", ""),
        itsGreatest("lunar_greatest_its_search", "s"), itsContact("lunar_contact_its_search", "s");
    Spread ephemGreatest("lunar_greatest_ephem", "s"), ephemSteep("lunar_contact_ephem", "s"),
        ephemGrazing("lunar_contact_grazing_ephem", "s"), ephemGap("lunar_contact_arc_ephem", "\""),
        ephemUmbral("lunar_umbral_magnitude_ephem", ""),
        ephemPenumbral("lunar_penumbral_magnitude_ephem", "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<double>& row = rows[r];
        const std::vector<double>& ephem = ephemRows[r];
        const LunarEclipse* e = Match(found, row.at(1), used);
        if (e == nullptr) {
            continue;
        }
        EXPECT_EQ(static_cast<int>(e->kind), static_cast<int>(row.at(0))) << row.at(1);
        greatest.Add(Seconds(Tt(e->greatestUt) - row.at(1)), row.at(1));
        itsGreatest.Add(Seconds(Tt(e->greatestUt) - row.at(10)), row.at(1));
        ephemGreatest.Add(Seconds(Tt(e->greatestUt) - ephem.at(0)), row.at(1));
        ephemUmbral.Add(e->umbralMagnitude - ephem.at(7), row.at(1));
        ephemPenumbral.Add(e->penumbralMagnitude - ephem.at(8), row.at(1));
        for (std::uint8_t i = 0; i < LunarContactCount; ++i) {
            const auto contact = static_cast<LunarContact>(i);
            const double other = ephem.at(1 + i);
            // A contact that one Moon reaches and the other does not grazes
            // its circle: both Moons' least distance is within their 2".
            if ((e->contactsUt[i] != 0.0) != (other != 0.0)) {
                EXPECT_LT(std::fabs(BeyondContact(e->greatestUt, contact)),
                          2.0 * RadiansPerArcSecond)
                    << row.at(1) << " contact " << int{i};
                continue;
            }
            if (other == 0.0) {
                continue;
            }
            const double error = Seconds(Tt(e->contactsUt[i]) - other);
            const double rate = GapRate([contact](double t) { return BeyondContact(t, contact); },
                                        e->contactsUt[i]);
            (rate >= 0.1 ? ephemSteep : ephemGrazing).Add(error, row.at(1));
            ephemGap.Add(error * rate, row.at(1));
        }
        for (std::uint8_t i = 0; i < LunarContactCount; ++i) {
            const double oracle = row.at(2 + i);
            ASSERT_EQ(e->contactsUt[i] != 0.0, oracle != 0.0) << row.at(1) << " contact " << int{i};
            if (oracle == 0.0) {
                continue;
            }
            const auto contact = static_cast<LunarContact>(i);
            const double error = Seconds(Tt(e->contactsUt[i]) - oracle);
            const double rate = GapRate([contact](double t) { return BeyondContact(t, contact); },
                                        e->contactsUt[i]);
            (rate >= 0.1 ? steep : grazing).Add(error, row.at(1));
            gap.Add(error * rate, row.at(1));
            itsContact.Add(Seconds(Tt(e->contactsUt[i]) - row.at(11 + i)), row.at(1));
        }
        umbral.Add(e->umbralMagnitude - row.at(17), row.at(1));
        penumbral.Add(e->penumbralMagnitude - row.at(18), row.at(1));
        // Its own: 0 for the umbral magnitude of a penumbral eclipse, where
        // ours is the negative distance from the umbra.
        if (row.at(8) > 0.0) {
            itsUmbral.Add(e->umbralMagnitude - row.at(8), row.at(1));
        }
        itsPenumbral.Add(e->penumbralMagnitude - row.at(9), row.at(1));
    }
    ExpectAllMatched(used);
    std::printf("lunar eclipses 1900-2100: %zu\n", rows.size());
    std::printf(" against ephem's Moon and Sun:\n");
    ephemGreatest.Print();
    ephemSteep.Print();
    ephemGrazing.Print();
    ephemGap.Print();
    ephemUmbral.Print();
    ephemPenumbral.Print();
    std::printf(" against Swiss Ephemeris:\n");
    greatest.Print();
    steep.Print();
    grazing.Print();
    gap.Print();
    umbral.Print();
    penumbral.Print();
    itsUmbral.Print();
    itsPenumbral.Print();
    itsGreatest.Print();
    itsContact.Print();
    // Like with like: ephem's Moon lies within 0.45" of ours (0.08"
    // median), its Sun within 0.5", and the geometry is the same; the Moon
    // moves 0.5" a second against the shadow. The targets: greatest
    // eclipse 5 s, contacts 10 s, magnitudes 0.001. The medians catch what
    // the targets would let through: the Moon's light time left out (1.3 s)
    // or a contact's circle by an arc second.
    EXPECT_LE(ephemGreatest.Median(), 1.0);
    EXPECT_LE(ephemGreatest.worst, 5.0);
    EXPECT_LE(ephemSteep.Median(), 1.0);
    EXPECT_LE(ephemSteep.worst, 10.0);
    // Where the limb skims its circle an arc second is a minute: held to
    // the arc, as all the contacts are.
    EXPECT_LE(ephemGap.worst, 1.0);
    EXPECT_LE(ephemUmbral.worst, 0.001);
    EXPECT_LE(ephemPenumbral.worst, 0.001);
    // Against Swiss Ephemeris the Moshier Moon's own scatter shows: 0.7"
    // rms, 3.1" at worst about ephem's and ours (README, "Accuracy and
    // limits"); its contacts part from ephem's by as much as from ours. So
    // 3" of the Moon: 6 s for greatest eclipse, up to 30 s for a contact
    // at 0.1"/s (16 s at worst here), 4" of arc, 0.0016 of a magnitude
    // (a magnitude is the distance over the Moon's diameter, 1870").
    EXPECT_LE(greatest.Median(), 2.0);
    EXPECT_LE(greatest.worst, 7.0);
    EXPECT_LE(steep.Median(), 2.0);
    EXPECT_LE(steep.worst, 20.0);
    EXPECT_LE(gap.worst, 4.0);
    EXPECT_LE(umbral.Median(), 0.0005);
    EXPECT_LE(umbral.worst, 0.0016);
    EXPECT_LE(penumbral.worst, 0.0016);
    // Its own magnitudes part from Danjon's radii on its own positions by
    // up to 0.00075 more.
    EXPECT_LE(itsUmbral.worst, 0.0024);
    EXPECT_LE(itsPenumbral.worst, 0.0024);
    // Its own searches stop within seconds (its greatest up to 8 s from its
    // least distance); a different shadow rule would show as a minute.
    EXPECT_LE(itsGreatest.worst, 12.0);
    EXPECT_LE(itsContact.Median(), 3.0);
}

TEST(SolarEclipseTest, EveryEclipseOfTheOracleAndNoOther) {
    const std::vector<std::vector<double>> rows = Rows("solar");
    const std::vector<std::vector<double>> ephemRows = EphemRows("solar");
    ASSERT_GE(rows.size(), 450U);
    ASSERT_EQ(ephemRows.size(), rows.size());
    const std::vector<SolarEclipse>& found = Search().solar;
    std::vector<bool> used(found.size(), false);
    Spread greatest("solar_greatest", "s"), magnitude("solar_magnitude", ""),
        itsGreatest("solar_greatest_its_search", "s"), ephemGreatest("solar_greatest_ephem", "s"),
        ephemMagnitude("solar_magnitude_ephem", "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<double>& row = rows[r];
        const SolarEclipse* e = Match(found, row.at(1), used);
        if (e == nullptr) {
            continue;
        }
        EXPECT_EQ(static_cast<int>(e->kind), static_cast<int>(row.at(0)))
            << row.at(1) << " gamma " << e->gamma;
        greatest.Add(Seconds(Tt(e->greatestUt) - row.at(1)), row.at(1));
        itsGreatest.Add(Seconds(Tt(e->greatestUt) - row.at(5)), row.at(1));
        magnitude.Add(e->magnitude - row.at(3), row.at(1));
        ephemGreatest.Add(Seconds(Tt(e->greatestUt) - ephemRows[r].at(0)), row.at(1));
        ephemMagnitude.Add(e->magnitude - ephemRows[r].at(1), row.at(1));
    }
    ExpectAllMatched(used);
    std::printf("solar eclipses 1900-2100: %zu\n", rows.size());
    std::printf(" against ephem's Moon and Sun:\n");
    ephemGreatest.Print();
    ephemMagnitude.Print();
    std::printf(" against Swiss Ephemeris:\n");
    greatest.Print();
    magnitude.Print();
    itsGreatest.Print();
    // As for the lunar eclipses: against ephem's Moon and Sun the targets,
    // greatest eclipse 5 s and the magnitude 0.001, and a median that
    // catches a second; against the Moshier Moon its 3", 6 s. Its
    // magnitudes part from ours by up to 0.0028 at 5 hybrid eclipses, whose
    // greatest point it finds just annular where ours and ephem's find it
    // just total: the Moons', since ours and ephem's magnitudes agree there.
    EXPECT_LE(ephemGreatest.Median(), 1.0);
    EXPECT_LE(ephemGreatest.worst, 5.0);
    EXPECT_LE(ephemMagnitude.worst, 0.001);
    EXPECT_LE(greatest.Median(), 2.0);
    EXPECT_LE(greatest.worst, 7.0);
    EXPECT_LE(magnitude.Median(), 0.0002);
    EXPECT_LE(magnitude.worst, 0.003);
    EXPECT_LE(itsGreatest.worst, 20.0);
}

TEST(LocalSolarEclipseTest, FivePlacesMeetTheOracle) {
    const std::vector<std::vector<double>> rows = Rows("local");
    const std::vector<std::vector<double>> ephemRows = EphemRows("local");
    ASSERT_GE(rows.size(), 150U);
    ASSERT_EQ(ephemRows.size(), rows.size());
    Spread steep("local_contact", "s"), grazing("local_contact_grazing", "s"),
        gap("local_contact_arc", "\""), maximum("local_maximum", "s"),
        magnitude("local_magnitude", ""), obscuration("local_obscuration", "");
    Spread ephemSteep("local_contact_ephem", "s"), ephemGrazing("local_contact_grazing_ephem", "s"),
        ephemGap("local_contact_arc_ephem", "\""), ephemMaximum("local_maximum_ephem", "s"),
        ephemMagnitude("local_magnitude_ephem", ""),
        ephemObscuration("local_obscuration_ephem", "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<double>& row = rows[r];
        const std::vector<double>& ephem = ephemRows[r];
        const Observer observer =
            ObserverAt(row.at(0) * RadiansPerDegree, row.at(1) * RadiansPerDegree);
        const NewMoon month = NearestNewMoon(row.at(3));
        ASSERT_TRUE(month.found);
        const SolarEclipse global = SolarEclipseNear(month.julianDayUt);
        ASSERT_NE(global.kind, SolarEclipseKind::None) << row.at(3);
        const LocalSolarEclipse local = LocalSolarEclipseNear(observer, global.greatestUt);
        ASSERT_TRUE(local.occurs && local.converged) << row.at(0) << " " << row.at(3);
        EXPECT_TRUE(local.seen) << row.at(0) << " " << row.at(3);
        const double contacts[][3] = {{local.firstContactUt, row.at(2), ephem.at(2)},
                                      {local.lastContactUt, row.at(4), ephem.at(4)}};
        for (const auto& [ours, oracle, fromEphem] : contacts) {
            const double rate =
                GapRate([&observer](double t) { return DiscsApart(observer, t); }, ours);
            const double error = Seconds(ours - oracle);
            (rate >= 0.1 ? steep : grazing).Add(error, row.at(3));
            gap.Add(error * rate, row.at(3));
            const double ephemError = Seconds(ours - fromEphem);
            (rate >= 0.1 ? ephemSteep : ephemGrazing).Add(ephemError, row.at(3));
            ephemGap.Add(ephemError * rate, row.at(3));
        }
        maximum.Add(Seconds(local.maximumUt - row.at(3)), row.at(3));
        ephemMaximum.Add(Seconds(local.maximumUt - ephem.at(3)), row.at(3));
        // Both at the least separation, seen or not.
        ephemMagnitude.Add(local.magnitude - ephem.at(5), row.at(3));
        ephemObscuration.Add(local.obscuration - ephem.at(6), row.at(3));
        // The oracle's magnitude is that of its visible maximum, at sunrise
        // or sunset when the Sun is down at the least separation.
        if (row.at(9) != 0.0) {
            magnitude.Add(local.magnitude - row.at(5), row.at(3));
            // Where the Moon covers the whole Sun the oracle writes the
            // discs' ratio of areas, over 1.
            obscuration.Add(local.obscuration - std::fmin(row.at(6), 1.0), row.at(3));
        }
        // Whether the Sun is up: the oracle's horizon is not ours (34' and
        // the upper limb), so they may differ only near it.
        const double at[] = {local.firstContactUt, local.maximumUt, local.lastContactUt};
        const bool ours[] = {local.sunUpAtFirst, local.sunUpAtMaximum, local.sunUpAtLast};
        for (std::size_t i = 0; i < 3; ++i) {
            if (ours[i] != (row.at(8 + i) != 0.0)) {
                EXPECT_LT(std::fabs(SunLimbHeight(observer, at[i])), 0.6 * RadiansPerDegree)
                    << row.at(3);
            }
        }
    }
    std::printf("local solar eclipses 1950-2050 at five places: %zu\n", rows.size());
    std::printf(" against ephem's Moon and Sun:\n");
    ephemSteep.Print();
    ephemGrazing.Print();
    ephemGap.Print();
    ephemMaximum.Print();
    ephemMagnitude.Print();
    ephemObscuration.Print();
    std::printf(" against Swiss Ephemeris:\n");
    steep.Print();
    grazing.Print();
    gap.Print();
    maximum.Print();
    magnitude.Print();
    obscuration.Print();
    // Against ephem's Moon and Sun on our Delta-T: the target, 10 s for the
    // contacts (a second for their median), and as the lunar ones, an arc
    // second for every contact and 0.001 for the magnitudes. Against the
    // Moshier Moon, its 3": 15 s where the gap closes at 0.2"/s and more.
    EXPECT_LE(ephemSteep.Median(), 1.0);
    EXPECT_LE(ephemSteep.worst, 10.0);
    EXPECT_LE(ephemGap.worst, 1.0);
    EXPECT_LE(ephemMagnitude.worst, 0.001);
    EXPECT_LE(ephemObscuration.worst, 0.001);
    EXPECT_LE(steep.Median(), 3.0);
    EXPECT_LE(steep.worst, 15.0);
    EXPECT_LE(gap.worst, 3.0);
    EXPECT_LE(magnitude.worst, 0.002);
    EXPECT_LE(obscuration.worst, 0.002);
}

TEST(LocalSolarEclipseTest, SeenWhereTheOracleSeesIt) {
    // Every eclipse of 1950-2050 from the monthly search, at each place:
    // seen by ours exactly when the oracle lists it, but where the Sun is
    // within half a degree of the horizon through the eclipse's visible
    // part (the horizons differ: ours is the upper limb with 34').
    const std::vector<std::vector<double>> rows = Rows("local");
    const double places[][2] = {{55.7558, 37.6173},
                                {55.0084, 82.9357},
                                {22.5726, 88.3639},
                                {-33.8688, 151.2093},
                                {-0.2200, -78.5125}};
    std::size_t seen = 0;
    for (const auto& [latitude, longitude] : places) {
        const Observer observer =
            ObserverAt(latitude * RadiansPerDegree, longitude * RadiansPerDegree);
        for (const SolarEclipse& global : Search().solar) {
            if (global.greatestUt < 2433282.5 || global.greatestUt >= 2469807.5) {
                continue;
            }
            const LocalSolarEclipse local = LocalSolarEclipseNear(observer, global.greatestUt);
            ASSERT_TRUE(local.converged) << latitude << " " << global.greatestUt;
            const bool listed =
                std::any_of(rows.begin(), rows.end(), [&](const std::vector<double>& row) {
                    return row.at(0) == latitude && std::fabs(row.at(3) - global.greatestUt) < 0.3;
                });
            seen += local.seen ? 1 : 0;
            if (local.seen != listed) {
                const double highest =
                    std::fmax(SunLimbHeight(observer, local.firstContactUt),
                              std::fmax(SunLimbHeight(observer, local.maximumUt),
                                        SunLimbHeight(observer, local.lastContactUt)));
                EXPECT_LT(std::fabs(highest), 0.5 * RadiansPerDegree)
                    << latitude << " " << global.greatestUt
                    << (listed ? " listed, not seen" : " seen, not listed");
            }
        }
    }
    std::printf("local solar eclipses seen at five places 1950-2050: %zu, the oracle lists %zu\n",
                seen, rows.size());
    EXPECT_GE(seen, rows.size());
}

// The eclipses' Moon between its nodes: the polynomial against the series
// at instants all over the centuries, and the same value whatever the track
// held before (a node left from another instant must not be taken for one
// of this instant's).
// A place far from the eclipse's path (1.65 N 174.4 W in 5846 BC): hours
// from the greatest the separation bends the other way, where Newton's
// steps went off by half a day and the whole events file stopped. The
// place's own least separation is found, and it is one.
TEST(LocalSolarEclipseTest, APlaceFarFromThePathFindsItsOwnLeast) {
    const Observer observer =
        ObserverAt((1.0 + 39.0 / 60.0) * RadiansPerDegree, -(174.0 + 26.0 / 60.0) * RadiansPerDegree);
    const SolarEclipse solar = SolarEclipseNear(-413774.62);
    ASSERT_TRUE(solar.converged);
    ASSERT_NE(solar.kind, SolarEclipseKind::None);
    const LocalSolarEclipse local = LocalSolarEclipseNear(observer, solar.greatestUt);
    ASSERT_TRUE(local.converged);
    EXPECT_LT(std::fabs(local.maximumUt - solar.greatestUt), 0.25);
    const double least = DiscsApart(observer, local.maximumUt);
    for (const double hours : {-1.0, -0.1, 0.1, 1.0}) {
        EXPECT_LE(least, DiscsApart(observer, local.maximumUt + hours / 24.0)) << hours;
    }
}

TEST(EclipseMoonTrackTest, PolynomialMeetsTheSeries) {
    constexpr sky::Nutation none{0.0, 0.0, 0.0};
    double worstAngle = 0.0;
    double worstKm = 0.0;
    double worstSunAngle = 0.0;
    double worstSunKm = 0.0;
    EclipseMoonTrack wandering;
    for (int i = 0; i < 600; ++i) {
        // Spread over 1900-2100 and over the node step's fractions.
        const double ut = JulianDay1900 + i * 122.3456789;
        EclipseMoonTrack fresh;
        const EclipseMoon moon = TrackedMoon(fresh, ut);
        const sky::EclipticPosition series =
            sky::ApparentMoonDe405WithNutation(sky::TerrestrialTime(ut), none);
        worstAngle = std::fmax(
            worstAngle,
            std::fmax(std::fabs(std::remainder(moon.longitude - series.longitude, sky::TwoPi)),
                      std::fabs(moon.latitude - series.latitude)));
        worstKm = std::fmax(worstKm, std::fabs(moon.distanceKm - series.distanceKm));
        const EclipseMoon sun = TrackedSun(fresh, ut);
        const sky::EclipticPosition sunSeries =
            sky::ApparentSunWithNutation(sky::TerrestrialTime(ut), none);
        worstSunAngle = std::fmax(
            worstSunAngle,
            std::fmax(std::fabs(std::remainder(sun.longitude - sunSeries.longitude, sky::TwoPi)),
                      std::fabs(sun.latitude - sunSeries.latitude)));
        worstSunKm = std::fmax(worstSunKm, std::fabs(sun.distanceKm - sunSeries.distanceKm));
        // The wandering track last served an instant a node step or two
        // away, or a month.
        TrackedMoon(wandering, ut - (i % 3 == 0 ? 29.5 : 0.3 * (i % 7)));
        const EclipseMoon again = TrackedMoon(wandering, ut);
        EXPECT_EQ(again.longitude, moon.longitude) << ut;
        EXPECT_EQ(again.latitude, moon.latitude) << ut;
        EXPECT_EQ(again.distanceKm, moon.distanceKm) << ut;
    }
    std::printf("eclipse track against the series: %.2g\", %.2g km\n",
                worstAngle * ArcSecondsPerRadian, worstKm);
    std::printf("the Sun on it: %.2g\", %.2g km\n", worstSunAngle * ArcSecondsPerRadian,
                worstSunKm);
    EXPECT_LT(worstAngle * ArcSecondsPerRadian, 1e-4);
    EXPECT_LT(worstKm, 1e-4);
    EXPECT_LT(worstSunAngle * ArcSecondsPerRadian, 1e-5);
    EXPECT_LT(worstSunKm, 1e-3);
}

// The producer over three years at two places: every instant of the
// oracle's that lies in the span is there once, as its kind, with its
// details; nothing else. The span ends hours into the lunar eclipse of 31
// December 2028, whose last contacts fall outside.
struct SpanCase {
    const char* place;
    double latitude;  // degrees
    double longitude;
    double fromUt;
    double untilUt;
};

std::string Detail(const SkyEvent& event, std::string_view key) {
    for (const EventDetail& d : event.details) {
        if (d.key == key) {
            return d.value;
        }
    }
    return "";
}

TEST(EclipseEventsTest, TheSpansEventsAreTheOracles) {
    const SpanCase cases[] = {
        {"Moscow", 55.7558, 37.6173, 2461041.5, 2462137.5},
        {"Sydney", -33.8688, 151.2093, 2461041.5, 2462137.5},
        {"Quito, from mid-January 2026", -0.2200, -78.5125, 2461041.5 + 17.7, 2461900.5},
    };
    const char* const lunarTypes[] = {"", "penumbral", "partial", "total"};
    const char* const solarTypes[] = {"", "partial", "annular", "total", "hybrid"};
    const char* const contactWords[] = {"P1", "U1", "U2", "U3", "U4", "P4"};
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.place);
        const EventSpan span{c.fromUt, c.untilUt, c.latitude * RadiansPerDegree,
                             c.longitude * RadiansPerDegree, 0};
        std::vector<SkyEvent> events;
        const EventsOutcome outcome = AddEclipseEvents(span, events);
        EXPECT_TRUE(outcome.converged);
        std::vector<bool> used(events.size(), false);
        // The event of a kind near an instant (JD UT), its details: 10 s,
        // and 90 s for a lunar contact, which can graze the circle (70 s
        // apart in July 2027; LunarEclipseTest holds those to the arc).
        const auto expect = [&](SkyEventKind kind, double ut, const char* key,
                                const std::string& value) {
            const double tolerance = kind == SkyEventKind::LunarEclipseContact ? 90.0 : 10.0;
            if (ut < c.fromUt || ut >= c.untilUt) {
                return;
            }
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (!used[i] && events[i].kind == kind &&
                    std::fabs(Seconds(events[i].julianDayUt - ut)) < tolerance &&
                    Detail(events[i], key) == value) {
                    used[i] = true;
                    return;
                }
            }
            ADD_FAILURE() << KindWord(kind) << " " << key << "=" << value << " at JD UT " << ut;
        };
        const auto ut = [](double tt) {
            return sky::UniversalTime(tt);
        };
        for (const std::vector<double>& row : Rows("lunar")) {
            expect(SkyEventKind::LunarEclipse, ut(row.at(1)), "type",
                   lunarTypes[static_cast<int>(row.at(0))]);
            for (std::size_t i = 0; i < LunarContactCount; ++i) {
                if (row.at(2 + i) != 0.0) {
                    expect(SkyEventKind::LunarEclipseContact, ut(row.at(2 + i)), "contact",
                           contactWords[i]);
                }
            }
        }
        for (const std::vector<double>& row : Rows("solar")) {
            expect(SkyEventKind::SolarEclipse, ut(row.at(1)), "type",
                   solarTypes[static_cast<int>(row.at(0))]);
        }
        for (const std::vector<double>& row : Rows("local")) {
            if (row.at(0) == c.latitude && row.at(1) == c.longitude) {
                expect(SkyEventKind::SolarEclipseContact, row.at(2), "contact", "C1");
                expect(SkyEventKind::SolarEclipseLocal, row.at(3), "sun_up",
                       row.at(9) != 0.0 ? "yes" : "no");
                expect(SkyEventKind::SolarEclipseContact, row.at(4), "contact", "C4");
            }
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_TRUE(used[i]) << "not the oracle's: " << KindWord(events[i].kind) << " at JD UT "
                                 << events[i].julianDayUt;
        }
    }
}

// The producer passes over the syzygies whose Moon is far from a node
// before any precise place: none that the monthly search finds an eclipse
// at may be among them, over the oracle's years and where the mean phases
// it guesses from drift by up to an hour from the true ones.
TEST(EclipseEventsTest, TheProducerFindsEveryEclipseOfTheMonthlySearch) {
    struct Years {
        const char* name;
        double fromUt;
        double untilUt;
    };
    const Years cases[] = {
        {"1900-2100", JulianDay1900, JulianDay2101},
        {"twenty years from 2523 BC", 800000.5, 800000.5 + 20 * 365.25},
        {"twenty years from 4480", 3357500.5, 3357500.5 + 20 * 365.25},
    };
    for (const Years& c : cases) {
        SCOPED_TRACE(c.name);
        const Found expected =
            c.fromUt == JulianDay1900 ? Search() : MonthlySearch(c.fromUt, c.untilUt);
        std::vector<SkyEvent> events;
        ASSERT_TRUE(AddEclipseEvents({c.fromUt, c.untilUt, 0.9, 0.6, 0}, events).converged);
        std::vector<double> lunar;
        std::vector<double> solar;
        for (const SkyEvent& e : events) {
            if (e.kind == SkyEventKind::LunarEclipse) {
                lunar.push_back(e.julianDayUt);
            } else if (e.kind == SkyEventKind::SolarEclipse) {
                solar.push_back(e.julianDayUt);
            }
        }
        ASSERT_EQ(lunar.size(), expected.lunar.size());
        ASSERT_EQ(solar.size(), expected.solar.size());
        EXPECT_GT(lunar.size() + solar.size(), 40U);
        // From nearer guesses the searches meet the same least values to
        // their tolerance.
        for (std::size_t i = 0; i < lunar.size(); ++i) {
            EXPECT_NEAR(Seconds(lunar[i] - expected.lunar[i].greatestUt), 0.0, 0.01) << lunar[i];
        }
        for (std::size_t i = 0; i < solar.size(); ++i) {
            EXPECT_NEAR(Seconds(solar[i] - expected.solar[i].greatestUt), 0.0, 0.01) << solar[i];
        }
    }
}

TEST(EclipseEventsTest, DetailsAreTheFilesWords) {
    // The total lunar eclipse of 3 March 2026 and the annular solar one of
    // 17 February, from Sydney: magnitudes to three decimals, the Moon and
    // the Sun up or not by the limb's height.
    const EventSpan span{2461080.5, 2461110.5, -33.8688 * RadiansPerDegree,
                         151.2093 * RadiansPerDegree, 600};
    std::vector<SkyEvent> events;
    ASSERT_TRUE(AddEclipseEvents(span, events).converged);
    const Observer observer = ObserverAt(span.latitude, span.longitude);
    std::size_t lunar = 0;
    for (const SkyEvent& e : events) {
        if (e.kind == SkyEventKind::LunarEclipse) {
            ++lunar;
            EXPECT_EQ(Detail(e, "type"), "total");
            const double umbral = std::stod(Detail(e, "umbral_magnitude"));
            EXPECT_GT(umbral, 1.0);
            EXPECT_EQ(Detail(e, "umbral_magnitude").size(), 5U);  // "1.151"
            EXPECT_GT(std::stod(Detail(e, "penumbral_magnitude")), umbral);
        }
        if (e.kind == SkyEventKind::LunarEclipse || e.kind == SkyEventKind::LunarEclipseContact) {
            const double height = VisibleLimbHeight(observer, PreciseMoon(e.julianDayUt));
            EXPECT_EQ(Detail(e, "moon_up"), height >= 0.0 ? "yes" : "no");
        }
        if (e.kind == SkyEventKind::SolarEclipse) {
            EXPECT_EQ(Detail(e, "type"), "annular");
            EXPECT_LT(std::stod(Detail(e, "magnitude")), 1.0);
        }
    }
    EXPECT_EQ(lunar, 1U);
    // Six contacts, in the order of time after their eclipse.
    std::vector<std::string> contacts;
    for (const SkyEvent& e : events) {
        if (e.kind == SkyEventKind::LunarEclipseContact) {
            contacts.push_back(Detail(e, "contact"));
        }
    }
    EXPECT_EQ(contacts, (std::vector<std::string>{"P1", "U1", "U2", "U3", "U4", "P4"}));
    // The penumbral eclipse of 20 February 2027: its umbral magnitude is
    // how far the Moon stays from the umbra, below 0, and no U contact.
    std::vector<SkyEvent> penumbral;
    ASSERT_TRUE(
        AddEclipseEvents({2461450.5, 2461465.5, span.latitude, span.longitude, 600}, penumbral)
            .converged);
    ASSERT_EQ(penumbral.size(), 3U);  // greatest, P1, P4
    EXPECT_EQ(Detail(penumbral[0], "type"), "penumbral");
    EXPECT_EQ(Detail(penumbral[0], "umbral_magnitude").front(), '-');
    EXPECT_LT(std::stod(Detail(penumbral[0], "umbral_magnitude")), 0.0);
    EXPECT_GT(std::stod(Detail(penumbral[0], "penumbral_magnitude")), 0.0);
    // An empty or reversed span has no events.
    std::vector<SkyEvent> none;
    EXPECT_TRUE(
        AddEclipseEvents({span.untilUt, span.fromUt, span.latitude, span.longitude, 600}, none)
            .converged);
    EXPECT_TRUE(none.empty());
}

TEST(EclipseEventsTest, ACapReachedIsReportedWhereItStopped) {
    // One Newton step cannot meet the greatest eclipse of 17 February 2026
    // from its new moon: the producer says so, and where.
    const EventSpan span{2461080.5, 2461110.5, 0.0, 0.0, 0};
    SearchCaps caps;
    caps.eclipseSteps = 1;
    std::vector<SkyEvent> events;
    const EventsOutcome outcome = AddEclipseEvents(span, events, caps);
    EXPECT_FALSE(outcome.converged);
    EXPECT_NEAR(outcome.stoppedUt, 2461088.5, 1.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(LunarEclipseNear(2461102.5, caps).converged);
}

// An eclipse belongs to the span of its greatest eclipse and comes whole: a
// span that ends between its first contact and its greatest has none of it,
// one that ends just after its greatest has its later contacts too.
TEST(EclipseEventsTest, AnEclipseComesWholeWithItsGreatest) {
    // The total lunar eclipse of 31 December 2028, from Moscow.
    const double latitude = 55.7558 * RadiansPerDegree;
    const double longitude = 37.6173 * RadiansPerDegree;
    std::vector<SkyEvent> all;
    ASSERT_TRUE(AddEclipseEvents({2462130.5, 2462145.5, latitude, longitude, 0}, all).converged);
    double greatest = 0.0;
    std::size_t contacts = 0;
    for (const SkyEvent& e : all) {
        greatest = e.kind == SkyEventKind::LunarEclipse ? e.julianDayUt : greatest;
        contacts += e.kind == SkyEventKind::LunarEclipseContact ? 1 : 0;
    }
    ASSERT_NE(greatest, 0.0);
    ASSERT_EQ(contacts, 6u);
    const double minute = 1.0 / 1440.0;
    std::vector<SkyEvent> before;
    ASSERT_TRUE(
        AddEclipseEvents({2462130.5, greatest - minute, latitude, longitude, 0}, before).converged);
    EXPECT_TRUE(before.empty());
    std::vector<SkyEvent> after;
    ASSERT_TRUE(
        AddEclipseEvents({2462130.5, greatest + minute, latitude, longitude, 0}, after).converged);
    EXPECT_EQ(after.size(), all.size());
}

}  // namespace

}  // namespace mirzel::events
