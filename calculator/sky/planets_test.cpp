// The planets against independent programs: planets_reference.txt is what
// reference_planets.py wrote from Debian's python3-ephem and libswe (Moshier
// mode), and for Pluto from npm's astronomy-engine too. Each planet is held
// to the program that is the better one for it (the script says why); the
// medians and the worst differences from each are printed for the record.
#include "sky/planets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "sky/pluto.h"
#include "sky/sky_positions.h"
#include "testing/error_spread.h"
#include "testing/reference_rows.h"

namespace mirzel::sky {

namespace {

enum class Oracle { Ephem, Swe };

struct Case {
    Planet planet;
    const char* name;
    Oracle oracle;
    double worst;   // arc seconds
    double median;  // arc seconds
};

// VSOP87 as kept here is within 0.3" of the full series (the terms left out,
// generate_tables.py); the rest is the oracles' own: ephem's and the Moshier
// Sun differ from ours by up to 0.45" through their nutation and frames.
// So Mercury to Neptune get 1" at any moment and 0.35" for the median, a
// term read wrongly or a light time left out (20" for Mercury, 1" for
// Neptune) shows far above that. Pluto's theory is good to 0.1" against its
// source (a fit to DE200), but it and the Moshier Pluto (a fit to DE404)
// drift apart by about 1.5" a century after 2000, reaching 1.9" in the
// 2090s on the J2000 ecliptic (PlutoTheoriesAgreeOnTheJ2000Ecliptic); of
// date our IAU 1976 precession, 0.3" a century slower than the oracle's
// Vondrak 2011, adds 0.3" by then: 2.5" at worst, 0.7" for the median.
constexpr std::array<Case, 8> Cases{{
    {Planet::Mercury, "Mercury", Oracle::Swe, 1.0, 0.35},
    {Planet::Venus, "Venus", Oracle::Swe, 1.0, 0.35},
    {Planet::Mars, "Mars", Oracle::Swe, 1.0, 0.35},
    {Planet::Jupiter, "Jupiter", Oracle::Ephem, 1.0, 0.35},
    {Planet::Saturn, "Saturn", Oracle::Ephem, 1.0, 0.35},
    {Planet::Uranus, "Uranus", Oracle::Ephem, 1.0, 0.35},
    {Planet::Neptune, "Neptune", Oracle::Ephem, 1.0, 0.35},
    {Planet::Pluto, "Pluto", Oracle::Swe, 2.5, 0.7},
}};

struct Place {
    double rightAscension;
    double declination;
    double sweLongitude;
};

struct Row {
    double jdUt;
    double deltaT;
    std::array<Place, 8> planets;
    double plutoSweJ2000;  // apparent, on the mean ecliptic and equinox of J2000
    double plutoEngine;    // astronomy-engine's, apparent of date
};

std::vector<Row> ReadRows() {
    std::vector<Row> rows;
    for (const std::vector<double>& r : ReadReferenceRows(PLANETS_REFERENCE, "planets")) {
        if (r.size() != 2 + 3 * 8 + 2) {
            ADD_FAILURE() << "a reference row of " << r.size() << " numbers";
            continue;
        }
        Row row{r[0], r[1], {}, r[2 + 3 * 8], r[3 + 3 * 8]};
        for (std::size_t i = 0; i < 8; ++i) {
            row.planets[i] = {r[2 + 3 * i], r[3 + 3 * i], r[4 + 3 * i]};
        }
        rows.push_back(row);
    }
    return rows;
}

// The equatorial place as ecliptic longitude of date through our true
// obliquity (whose own error, well under 0.01", does not show).
double EclipticLongitude(double rightAscension, double declination, double obliquity) {
    const double y = std::sin(rightAscension) * std::cos(declination) * std::cos(obliquity) +
                     std::sin(declination) * std::sin(obliquity);
    return std::atan2(y, std::cos(rightAscension) * std::cos(declination));
}

double ArcSeconds(double a, double b) {
    return std::remainder(a - b, TwoPi) * ArcSecondsPerRadian;
}

// PrecessFromJ2000 undone by fixed-point steps: it is a turn by some 1.4
// degrees a century and a tilt by 47" a century, so each step leaves a few
// 1e-4 of what was left.
EclipticDirection PrecessToJ2000(const EclipticDirection& ofDate, double t) {
    EclipticDirection j2000 = ofDate;
    for (int step = 0; step < 6; ++step) {
        const EclipticDirection back = PrecessFromJ2000(j2000, t);
        j2000.longitude += std::remainder(ofDate.longitude - back.longitude, TwoPi);
        j2000.latitude += ofDate.latitude - back.latitude;
    }
    return j2000;
}

bool InPlutoTheory(double tt) {
    const double year = 2000.0 + (tt - JulianDayJ2000) / 365.25;
    return year >= PlutoTheoryFirstYear && year < PlutoTheoryLastYear + 1;
}

}  // namespace

TEST(PlanetsTest, ReferenceFileCoversTheCenturies) {
    const std::vector<Row> rows = ReadRows();
    ASSERT_GE(rows.size(), 400U) << PLANETS_REFERENCE;
    EXPECT_LT(rows.front().jdUt, 2415020.5 + 365.0);  // 1900
    EXPECT_GT(rows.back().jdUt, 2488069.5 - 365.0);   // 2100
}

TEST(PlanetsTest, LongitudesMatchTheOracles) {
    const std::vector<Row> rows = ReadRows();
    for (std::size_t i = 0; i < Cases.size(); ++i) {
        const Case& c = Cases[i];
        ErrorSpread ephem, swe;
        for (const Row& row : rows) {
            const double tt = row.jdUt + row.deltaT / 86400.0;
            const Nutation nutation = NutationAt(tt);
            const double mine = ApparentPlanetWithNutation(c.planet, tt, nutation).longitude;
            const Place& place = row.planets[i];
            const double fromEphem = ArcSeconds(
                mine,
                EclipticLongitude(place.rightAscension, place.declination, nutation.obliquity));
            const double fromSwe = ArcSeconds(mine, place.sweLongitude);
            if (c.planet == Planet::Pluto && !InPlutoTheory(tt)) {
                continue;
            }
            ephem.Add(fromEphem);
            swe.Add(fromSwe);
            const double held = c.oracle == Oracle::Ephem ? fromEphem : fromSwe;
            EXPECT_LT(std::fabs(held), c.worst) << c.name << ", JD " << row.jdUt;
        }
        ErrorSpread& held = c.oracle == Oracle::Ephem ? ephem : swe;
        EXPECT_LT(held.Median(), c.median) << c.name;
        std::printf("%-8s ephem: median %.2f\" worst %.2f\"; Moshier: median %.2f\" worst %.2f\"\n",
                    c.name, ephem.Median(), ephem.Worst(), swe.Median(), swe.Worst());
    }
}

// Like with like for Pluto: on the J2000 ecliptic, light time and aberration
// as of date, neither precession model in it. What is left is the two
// theories' own difference (DE200 and DE404 behind them, 1.9" apart by the
// 2090s) and the Moshier's light deflection by the Sun, which ours leaves
// out (0.004" median, 0.09" at worst at these moments): 2" at worst, 0.5"
// for the median. astronomy-engine's
// Pluto (state vectors of a modern fit every 80 years, integrated between
// them with a step that alone moves it by up to 2.6") is printed beside
// them: it meets both fits within a few arc seconds over 1930-2030, where
// Pluto was observed, and leaves them by up to 10" outside.
TEST(PlanetsTest, PlutoTheoriesAgreeOnTheJ2000Ecliptic) {
    ErrorSpread j2000, engine, moshierFromEngine;
    for (const Row& row : ReadRows()) {
        const double tt = row.jdUt + row.deltaT / 86400.0;
        if (!InPlutoTheory(tt)) {
            continue;
        }
        const Nutation nutation = NutationAt(tt);
        const EclipticPosition apparent = ApparentPlanetWithNutation(Planet::Pluto, tt, nutation);
        const EclipticDirection mean =
            PrecessToJ2000({apparent.longitude - nutation.longitude, apparent.latitude},
                           JulianCenturiesSinceJ2000(tt));
        const double fromSwe = ArcSeconds(mean.longitude, row.plutoSweJ2000);
        j2000.Add(fromSwe);
        EXPECT_LT(std::fabs(fromSwe), 2.0) << "JD " << row.jdUt;
        engine.Add(ArcSeconds(apparent.longitude, row.plutoEngine));
        moshierFromEngine.Add(ArcSeconds(row.planets[7].sweLongitude, row.plutoEngine));
    }
    ASSERT_GT(j2000.values.size(), 390U);
    EXPECT_LT(j2000.Median(), 0.5);
    std::printf("%s\n%s\n%s\n", j2000.Text("Pluto - Moshier, J2000", "\"").c_str(),
                engine.Text("Pluto - astronomy-engine, of date", "\"").c_str(),
                moshierFromEngine.Text("Moshier - astronomy-engine, of date", "\"").c_str());
}

// Light time and aberration each move Mars by tens of arc seconds; the
// apparent place must sit between the geometric direction and its
// neighbours as they do. Checked through the longitude's rate: a place
// computed without the light time leads the apparent one by the rate times
// the light time.
TEST(PlanetsTest, ApparentPlaceLagsByTheLightTime) {
    const double tt = 2460000.5;
    const double dt = 1e-3;
    for (const Planet planet : {Planet::Mercury, Planet::Jupiter, Planet::Pluto}) {
        const EclipticPosition now = ApparentPlanet(planet, tt);
        const double rate = std::remainder(ApparentPlanet(planet, tt + dt).longitude -
                                               ApparentPlanet(planet, tt - dt).longitude,
                                           TwoPi) /
                            (2.0 * dt);
        const double lightDays = now.distanceKm / SpeedOfLightKmPerS / 86400.0;
        // The place one light time later, seen without the lag, is ahead of
        // this one by about rate * lightDays: never by a whole day's motion.
        const double ahead =
            std::remainder(ApparentPlanet(planet, tt + lightDays).longitude - now.longitude, TwoPi);
        EXPECT_NEAR(ahead, rate * lightDays, 1e-3 * std::fabs(rate) + 1e-9);
    }
}

}  // namespace mirzel::sky
