// The planets against two independent programs: planets_reference.txt is
// what reference_planets.py wrote from Debian's python3-ephem and libswe
// (Moshier mode). Each planet is held to the program that is the better one
// for it (the script says why); the medians and the worst differences from
// both are printed for the record.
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
// drift apart by about 1.5" a century after 2000, reaching 2.2" in the
// 2090s: 2.5" at worst, 0.7" for the median.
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
};

std::vector<Row> ReadRows() {
    std::vector<Row> rows;
    for (const std::vector<double>& r : ReadReferenceRows(PLANETS_REFERENCE, "planets")) {
        if (r.size() != 2 + 3 * 8) {
            ADD_FAILURE() << "a reference row of " << r.size() << " numbers";
            continue;
        }
        Row row{r[0], r[1], {}};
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
            const double year = 2000.0 + (tt - JulianDayJ2000) / 365.25;
            const Nutation nutation = NutationAt(tt);
            const double mine = ApparentPlanetWithNutation(c.planet, tt, nutation).longitude;
            const Place& place = row.planets[i];
            const double fromEphem = ArcSeconds(
                mine,
                EclipticLongitude(place.rightAscension, place.declination, nutation.obliquity));
            const double fromSwe = ArcSeconds(mine, place.sweLongitude);
            const bool inTheory = c.planet != Planet::Pluto ||
                                  (year >= PlutoTheoryFirstYear && year < PlutoTheoryLastYear + 1);
            if (!inTheory) {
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
