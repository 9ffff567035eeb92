// The precise bodies against an independent program: reference_sky.txt is
// what reference_sky.py wrote from Debian's python3-ephem (see its notes on
// ephem's conventions). Each check's tolerance says why it is that size;
// the medians and the worst errors are printed for the record.
#include "sky/sky_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "sky/generated/delta_t_measured.h"
#include "sky/generated/nutation_terms.h"
#include "testing/error_spread.h"
#include "testing/reference_rows.h"

namespace mirzel::sky {

namespace {

constexpr double ArcSecondsPerRadian = 648000.0 / Pi;

struct Row {
    double jdUt;
    double deltaT;
    EquatorialPosition moon;
    EquatorialPosition sun;  // distance in au
    double siderealTime;
};

std::vector<Row> ReadRows() {
    std::vector<Row> rows;
    for (const std::vector<double>& r : ReadReferenceRows(REFERENCE_SKY, "sky")) {
        if (r.size() != 9) {
            ADD_FAILURE() << "a reference row of " << r.size() << " numbers";
            continue;
        }
        rows.push_back({r[0], r[1], {r[2], r[3], r[4]}, {r[5], r[6], r[7]}, r[8]});
    }
    return rows;
}

double Year(double jd) {
    return 2000.0 + (jd - JulianDayJ2000) / 365.25;
}

// The oracle's equatorial place as ecliptic of date, through our true
// obliquity (whose own error, well under 0.01", does not show).
EclipticPosition ToEcliptic(const EquatorialPosition& q, double obliquity) {
    const double y = std::sin(q.rightAscension) * std::cos(q.declination) * std::cos(obliquity) +
                     std::sin(q.declination) * std::sin(obliquity);
    const double x = std::cos(q.rightAscension) * std::cos(q.declination);
    const double z = std::sin(q.declination) * std::cos(obliquity) -
                     std::cos(q.declination) * std::sin(obliquity) * std::sin(q.rightAscension);
    return {NormalizeRadians(std::atan2(y, x)), std::asin(z), q.distanceKm};
}

double AngleDifference(double a, double b) {
    return std::remainder(a - b, TwoPi);
}

// Which tolerance a moment falls under: the modern years the searches run
// over, and the centuries far outside them where both programs extrapolate.
bool Modern(double jd) {
    const double year = Year(jd);
    return year >= 1800.0 && year <= 2100.0;
}

TEST(SkyPositionsTest, ReferenceFileCoversTheRange) {
    const std::vector<Row> rows = ReadRows();
    ASSERT_GE(rows.size(), 400U) << REFERENCE_SKY;
    EXPECT_LT(Year(rows.front().jdUt), 0.0);
    EXPECT_GT(Year(rows.back().jdUt), 2500.0);
}

// The Moon at ephem's own TT, so that Delta-T stays out of it. ELP 2000-82B
// as kept here is good to about 1" against the full theory, and ephem's Moon
// differs from it by up to 2.9" in longitude, 0.65" in latitude and 4.7 km
// (medians 0.5", 0.13", 0.6 km), so 1800-2100 allows 3.5", 1" and 7 km at
// any moment and medians of 0.7", 0.2" and 1 km: a coefficient 1" off in
// one of the larger terms moves the medians past that. A moonrise moves
// about 0.05 s for each arc second. Far from J2000 the theories' secular
// terms part: the Moon's acceleration in longitude (ELP 2000-82B's t^2 term
// against later fits) differs by about 1" t^2, t in centuries, so there
// 60" + 1" t^2 only proves the formulae hold.
TEST(SkyPositionsTest, MoonMatchesTheOracle) {
    ErrorSpread lon, lat, dist, farLon;
    for (const Row& row : ReadRows()) {
        const double tt = row.jdUt + row.deltaT / 86400.0;
        const EclipticPosition mine = ApparentMoon(tt);
        const EclipticPosition oracle = ToEcliptic(row.moon, NutationAt(tt).obliquity);
        const double dLon = AngleDifference(mine.longitude, oracle.longitude) *
                            std::cos(oracle.latitude) * ArcSecondsPerRadian;
        const double dLat = (mine.latitude - oracle.latitude) * ArcSecondsPerRadian;
        const double dKm = mine.distanceKm - oracle.distanceKm;
        // The same place on the true equator: the turn to right ascension and
        // declination, straight against the oracle's own numbers.
        const EquatorialPosition q = EclipticToEquatorial(mine, NutationAt(tt).obliquity);
        const double dRa = AngleDifference(q.rightAscension, row.moon.rightAscension) *
                           std::cos(row.moon.declination) * ArcSecondsPerRadian;
        const double dDec = (q.declination - row.moon.declination) * ArcSecondsPerRadian;
        const double separation = std::hypot(dRa, dDec);
        if (Modern(row.jdUt)) {
            lon.Add(dLon);
            lat.Add(dLat);
            dist.Add(dKm);
            EXPECT_LT(std::fabs(dLon), 3.5) << "longitude, JD " << row.jdUt;
            EXPECT_LT(std::fabs(dLat), 1.0) << "latitude, JD " << row.jdUt;
            EXPECT_LT(std::fabs(dKm), 7.0) << "distance, JD " << row.jdUt;
            EXPECT_LT(separation, 3.5) << "right ascension and declination, JD " << row.jdUt;
        } else {
            farLon.Add(dLon);
            const double t = JulianCenturiesSinceJ2000(tt);
            EXPECT_LT(std::fabs(dLon), 60.0 + t * t) << "longitude, JD " << row.jdUt;
            EXPECT_LT(std::fabs(dLat), 60.0) << "latitude, JD " << row.jdUt;
            EXPECT_LT(std::fabs(dKm), 250.0) << "distance, JD " << row.jdUt;
        }
    }
    EXPECT_LT(lon.Median(), 0.7);
    EXPECT_LT(lat.Median(), 0.2);
    EXPECT_LT(dist.Median(), 1.0);
    std::printf("%s\n%s\n%s\n%s\n", lon.Text("Moon longitude 1800-2100", "\"").c_str(),
                lat.Text("Moon latitude 1800-2100", "\"").c_str(),
                dist.Text("Moon distance 1800-2100", "km").c_str(),
                farLon.Text("Moon longitude far", "\"").c_str());
}

// The series summed through the turns of its arguments' multiples is the
// series of one sine a term, to far below a millionth of an arc second, from
// antiquity to 4000 (the arguments are taken from their own polynomials here).
TEST(SkyPositionsTest, NutationFromMultiplesIsTheTermByTermSeries) {
    const auto reduced = [](double t, double c0, double c1, double c2, double c3) {
        return std::remainder(c0 + t * (c1 + t * (c2 + t * c3)), 360.0) * RadiansPerDegree;
    };
    for (double tt = 2451545.0 - 3000 * 365.25; tt < 2451545.0 + 2000 * 365.25; tt += 9876.5) {
        const double t = JulianCenturiesSinceJ2000(tt);
        const double d = reduced(t, 297.85036, 445267.111480, -0.0019142, 1.0 / 189474.0);
        const double m = reduced(t, 357.52772, 35999.050340, -0.0001603, -1.0 / 300000.0);
        const double mp = reduced(t, 134.96298, 477198.867398, 0.0086972, 1.0 / 56250.0);
        const double f = reduced(t, 93.27191, 483202.017538, -0.0036825, 1.0 / 327270.0);
        const double omega = reduced(t, 125.04452, -1934.136261, 0.0020708, 1.0 / 450000.0);
        double dpsi = 0.0;
        double deps = 0.0;
        for (const nutation::Term& term : nutation::Terms) {
            const double x =
                term.d * d + term.m * m + term.mp * mp + term.f * f + term.omega * omega;
            dpsi += (term.s + term.sT * t) * std::sin(x);
            deps += (term.c + term.cT * t) * std::cos(x);
        }
        constexpr double Unit = 0.0001 / ArcSecondsPerRadian;
        const Nutation nutation = NutationAt(tt);
        EXPECT_NEAR(nutation.longitude * ArcSecondsPerRadian, dpsi * Unit * ArcSecondsPerRadian,
                    1e-9)
            << "JD " << tt;
        EXPECT_NEAR((nutation.obliquity - nutation.meanObliquity) * ArcSecondsPerRadian,
                    deps * Unit * ArcSecondsPerRadian, 1e-9)
            << "JD " << tt;
    }
}

// The events' Moon, the same series under the constants fitted to DE405,
// cut at 0.01": its secular drift from ephem is gone, and the events ask
// its longitude to hold to a second of a phase or an ingress, about 0.5".
// Measured 0.08" median and 0.45" worst over 1800-2100 (0.40" from 1900),
// so 0.5" at any moment and a median of 0.12" (the old constants' drift,
// 0.66" t + 0.86" t^2, breaks both); latitude and distance to what the cut
// leaves them, 0.34" and 1.07 km measured. The far centuries only prove the
// formulae hold, as above.
TEST(SkyPositionsTest, De405MoonMatchesTheOracle) {
    ErrorSpread lon, lat, dist;
    for (const Row& row : ReadRows()) {
        const double tt = row.jdUt + row.deltaT / 86400.0;
        const EclipticPosition mine = ApparentMoonDe405(tt);
        const EclipticPosition oracle = ToEcliptic(row.moon, NutationAt(tt).obliquity);
        const double dLon = AngleDifference(mine.longitude, oracle.longitude) *
                            std::cos(oracle.latitude) * ArcSecondsPerRadian;
        const double dLat = (mine.latitude - oracle.latitude) * ArcSecondsPerRadian;
        const double dKm = mine.distanceKm - oracle.distanceKm;
        if (!Modern(row.jdUt)) {
            const double t = JulianCenturiesSinceJ2000(tt);
            EXPECT_LT(std::fabs(dLon), 60.0 + t * t) << "longitude, JD " << row.jdUt;
            continue;
        }
        lon.Add(dLon);
        lat.Add(dLat);
        dist.Add(dKm);
        EXPECT_LT(std::fabs(dLon), 0.5) << "longitude, JD " << row.jdUt;
        EXPECT_LT(std::fabs(dLat), 0.4) << "latitude, JD " << row.jdUt;
        EXPECT_LT(std::fabs(dKm), 1.5) << "distance, JD " << row.jdUt;
    }
    EXPECT_LT(lon.Median(), 0.12);
    std::printf("%s\n%s\n%s\n", lon.Text("DE405 Moon longitude 1800-2100", "\"").c_str(),
                lat.Text("DE405 Moon latitude 1800-2100", "\"").c_str(),
                dist.Text("DE405 Moon distance 1800-2100", "km").c_str());
}

// A nutation kept for a day, as a search may keep one, moves the Moon, the
// Sun and the sidereal time less than 0.25" (the half-monthly terms move
// dpsi up to 0.2" a day): a hundredth of a second of a moonrise.
TEST(SkyPositionsTest, NutationKeptForADay) {
    for (const Row& row : ReadRows()) {
        if (!Modern(row.jdUt)) {
            continue;
        }
        const double tt = row.jdUt + row.deltaT / 86400.0;
        const Nutation kept = NutationAt(tt - 1.0);
        const double moon = AngleDifference(ApparentMoonWithNutation(tt, kept).longitude,
                                            ApparentMoon(tt).longitude);
        const double sun =
            AngleDifference(ApparentSunWithNutation(tt, kept).longitude, ApparentSun(tt).longitude);
        const double st = AngleDifference(ApparentSiderealTimeWithNutation(row.jdUt, kept),
                                          ApparentSiderealTime(row.jdUt));
        EXPECT_LT(std::fabs(moon) * ArcSecondsPerRadian, 0.25) << "JD " << row.jdUt;
        EXPECT_LT(std::fabs(sun) * ArcSecondsPerRadian, 0.25) << "JD " << row.jdUt;
        EXPECT_LT(std::fabs(st) * ArcSecondsPerRadian, 0.25) << "JD " << row.jdUt;
        EXPECT_EQ(ApparentMoonWithNutation(tt, NutationAt(tt)).longitude,
                  ApparentMoon(tt).longitude);
        EXPECT_EQ(ApparentMoonDe405Longitude(tt, NutationAt(tt)), ApparentMoonDe405(tt).longitude);
        EXPECT_EQ(ApparentMoonDe405WithNutation(tt, NutationAt(tt)).longitude,
                  ApparentMoonDe405(tt).longitude);
    }
}

// The cheap Moon keeps within a few arc seconds of the full one: it is meant
// for brackets the full series then refines.
TEST(SkyPositionsTest, CheapMoonStaysNearTheFullSeries) {
    using Moon = EclipticPosition (*)(double);
    const struct {
        const char* name;
        Moon full;
        Moon cheap;
    } moons[] = {{"", ApparentMoon, ApparentMoonCheap},
                 {"DE405 ", ApparentMoonDe405, ApparentMoonDe405Cheap}};
    for (const auto& moon : moons) {
        ErrorSpread lon, lat;
        for (const Row& row : ReadRows()) {
            if (!Modern(row.jdUt)) {
                continue;
            }
            const double tt = row.jdUt + row.deltaT / 86400.0;
            const EclipticPosition full = moon.full(tt);
            const EclipticPosition cheap = moon.cheap(tt);
            const double dLon =
                AngleDifference(cheap.longitude, full.longitude) * ArcSecondsPerRadian;
            const double dLat = (cheap.latitude - full.latitude) * ArcSecondsPerRadian;
            lon.Add(dLon);
            lat.Add(dLat);
            EXPECT_LT(std::fabs(dLon), 6.0) << moon.name << "JD " << row.jdUt;
            EXPECT_LT(std::fabs(dLat), 6.0) << moon.name << "JD " << row.jdUt;
            EXPECT_LT(std::fabs(cheap.distanceKm - full.distanceKm), 25.0)
                << moon.name << "JD " << row.jdUt;
        }
        std::printf("%s\n%s\n",
                    lon.Text((std::string(moon.name) + "cheap - full Moon longitude").c_str(), "\"")
                        .c_str(),
                    lat.Text((std::string(moon.name) + "cheap - full Moon latitude").c_str(), "\"")
                        .c_str());
    }
}

// The distance's rates summed term by term against five-point differences
// 0.01 day wide of the distance itself, whose truncation errors (f^(5) h^4
// / 30, f^(6) h^4 / 90) and rounding (2e-7 km thousands of years back, over
// h and h^2) stay far under the tolerances; a lost factor, sign or scale
// moves the rate by hundreds of km a day. Dates from 6000 BC to 5000 AD,
// near a perigee, an apogee and between.
TEST(SkyPositionsTest, FineDistanceRatesAreItsDerivatives) {
    constexpr double H = 0.01;
    const auto d = [](double t) {
        return FineMoonDistanceKm(t);
    };
    for (const double tt : {-470000.5, 1000000.25, 2415020.0, 2451545.0, 2460680.7, 2460687.3,
                            2460694.1, 2488070.0, 3547000.75}) {
        const DistanceRates r = FineMoonDistanceRates(tt);
        const double rate =
            (d(tt - 2.0 * H) - 8.0 * d(tt - H) + 8.0 * d(tt + H) - d(tt + 2.0 * H)) / (12.0 * H);
        const double bend = (-d(tt - 2.0 * H) + 16.0 * d(tt - H) - 30.0 * d(tt) + 16.0 * d(tt + H) -
                             d(tt + 2.0 * H)) /
                            (12.0 * H * H);
        EXPECT_NEAR(r.km, d(tt), 1e-8) << "JD " << tt;
        EXPECT_NEAR(r.kmPerDay, rate, 1e-3) << "JD " << tt;
        EXPECT_NEAR(r.kmPerDaySquared, bend, 0.05) << "JD " << tt;
    }
}

// VSOP87 as kept is good to about 0.1"; ephem's Sun differs by 0.22"
// (median) to 0.47", mostly a yearly wave as from an aberration taken
// without the 1/R, so 0.6" in 1800-2100 and a median of 0.3" (a new moon
// moves 2 s for each arc second of the Sun). Far away, where VSOP87's
// truncation and the precession polynomials grow apart, 60".
TEST(SkyPositionsTest, SunMatchesTheOracle) {
    ErrorSpread lon, lat;
    for (const Row& row : ReadRows()) {
        const double tt = row.jdUt + row.deltaT / 86400.0;
        const EclipticPosition mine = ApparentSun(tt);
        const EclipticPosition oracle = ToEcliptic(row.sun, NutationAt(tt).obliquity);
        const double dLon = AngleDifference(mine.longitude, oracle.longitude) * ArcSecondsPerRadian;
        const double dLat = (mine.latitude - oracle.latitude) * ArcSecondsPerRadian;
        const double tolerance = Modern(row.jdUt) ? 0.6 : 60.0;
        if (Modern(row.jdUt)) {
            lon.Add(dLon);
            lat.Add(dLat);
        }
        EXPECT_LT(std::fabs(dLon), tolerance) << "longitude, JD " << row.jdUt;
        EXPECT_LT(std::fabs(dLat), tolerance) << "latitude, JD " << row.jdUt;
        // 1e-6 au is 150 km, 0.2" of the Moon's parallax against the Sun.
        EXPECT_NEAR(mine.distanceKm / KmPerAu, row.sun.distanceKm, Modern(row.jdUt) ? 1e-6 : 2e-5)
            << "JD " << row.jdUt;
    }
    EXPECT_LT(lon.Median(), 0.3);
    EXPECT_LT(lat.Median(), 0.1);
    std::printf("%s\n%s\n", lon.Text("Sun longitude 1800-2100", "\"").c_str(),
                lat.Text("Sun latitude 1800-2100", "\"").c_str());
}

// Delta-T: both programs rest on observed values to 2018: ours is the IERS's
// own measurement from 1972, monthly, ephem's a table of whole years to
// 0.01 s, so there they agree to hundredths, apart from the Earth's seasonal
// swing of some 0.03 s that only monthly values hold; a mistyped row or a
// wrong interpolation shows. From 2019
// ephem extrapolates while ours is measured to late 2022 and held to the
// leap-second list's expiry (mid 2026): ephem runs 1.6 s above the
// measurements by 2022 and 3.8 s above the held value in 2025. After that
// both extrapolate (here the Espenak-Meeus polynomial, ephem its own), and by
// 2100 they part by tens of seconds, which moves a new moon by as much and a
// moonrise by 1/27 of it.
TEST(SkyPositionsTest, DeltaTMatchesTheOracle) {
    ErrorSpread observed, measured, recent, future;
    for (const Row& row : ReadRows()) {
        const double year = Year(row.jdUt);
        const double d = DeltaTSeconds(row.jdUt) - row.deltaT;
        if (year >= 1900.0 && year < 2019.0) {
            observed.Add(d);
        } else if (year >= 2019.0 && year < 2025.0) {
            recent.Add(d);
        } else if (year >= 2025.0 && year < 2100.0) {
            future.Add(d);
        }
        if (year >= 1972.0 && year < 2019.0) {
            measured.Add(d);
            EXPECT_LT(std::fabs(d), 0.1) << "year " << year;
        } else if (year >= 1700.0 && year < 1972.0) {
            EXPECT_LT(std::fabs(d), 1.0) << "year " << year;
        } else if (year >= 2019.0 && year < 2025.0) {
            EXPECT_LT(std::fabs(d), 5.0) << "year " << year;
        } else if (year >= 2025.0 && year < 2100.0) {
            EXPECT_LT(std::fabs(d), 60.0) << "year " << year;
        }
    }
    EXPECT_GE(measured.values.size(), 10U);
    std::printf("%s\n%s\n%s\n%s\n", observed.Text("Delta-T 1900-2018", "s").c_str(),
                measured.Text("Delta-T 1972-2018", "s").c_str(),
                recent.Text("Delta-T 2019-2024", "s").c_str(),
                future.Text("Delta-T 2025-2100", "s").c_str());
}

// Where one source of Delta-T hands over to the next (the polynomials'
// ranges, the tables' ends, the held value's ends) the value runs on
// without a step: in steps of 0.01 day across each seam it changes by no
// more than its rate there allows, where the sources once jumped by 0.25 s
// (1600), 0.09 s (500), 0.03 s (1972), 0.02 s (-500), 0.008 s (1700) and
// 0.001 s (2050). And from the measurements
// on to the polynomial's last range it changes by no more than the observed
// record's 1.5 s a year, with a margin.
TEST(SkyPositionsTest, DeltaTIsContinuousAtItsSeams) {
    const double measuredLast =
        delta_t::MeasuredFirstYear +
        static_cast<double>(delta_t::Measured.size() - 1) / delta_t::MeasuredRowsPerYear;
    constexpr double Step = 0.01;  // days
    for (const double year :
         {-500.0, 500.0, 1600.0, 1700.0, delta_t::MeasuredFirstYear, measuredLast,
          delta_t::HeldUntilYear, delta_t::HeldUntilYear + delta_t::BlendYears, 2050.0, 2150.0}) {
        const double seam = JulianDayJ2000 + (year - 2000.0) * 365.25;
        // The steps well away from the seam give its rate.
        const auto stepAt = [](double jd) {
            return std::fabs(DeltaTSeconds(jd + Step) - DeltaTSeconds(jd));
        };
        const double rate = std::max(stepAt(seam - 10.0), stepAt(seam + 10.0));
        double largest = 0.0;
        for (int i = -200; i < 200; ++i) {
            const double jd = seam + i * Step;
            largest = std::max(largest, stepAt(jd));
        }
        EXPECT_LT(largest, rate * 1.5 + 1e-5) << "year " << year;
    }
    for (double year = measuredLast; year < 2050.0; year += 0.1) {
        const double jd = JulianDayJ2000 + (year - 2000.0) * 365.25;
        EXPECT_LT(std::fabs(DeltaTSeconds(jd + 36.525) - DeltaTSeconds(jd)) * 10.0, 1.7)
            << "year " << year;
    }
    // TT is UT + Delta-T.
    EXPECT_DOUBLE_EQ(TerrestrialTime(JulianDayJ2000),
                     JulianDayJ2000 + DeltaTSeconds(JulianDayJ2000) / 86400.0);
}

TEST(SkyPositionsTest, NormalizeRadiansStaysInOneTurn) {
    struct Case {
        double x;
        double expected;
    };
    const Case cases[] = {
        {0.0, 0.0}, {-1e-18, 0.0},  {TwoPi, 0.0},
        {-Pi, Pi},  {7.0 * Pi, Pi}, {-5.0 * TwoPi - 1.0, TwoPi - 1.0},
    };
    for (const Case& c : cases) {
        const double r = NormalizeRadians(c.x);
        EXPECT_NEAR(r, c.expected, 1e-12) << "x = " << c.x;
        EXPECT_GE(r, 0.0) << "x = " << c.x;
        EXPECT_LT(r, TwoPi) << "x = " << c.x;
    }
}

// Within a turn of the range the value comes without fmod: to the bit
// what fmod gives, at the edges of each turn and across them.
TEST(SkyPositionsTest, NormalizeRadiansKeepsTheBitsOfFmod) {
    const auto byFmod = [](double x) {
        double r = std::fmod(x, TwoPi);
        r = r < 0.0 ? r + TwoPi : r;
        return r >= TwoPi ? 0.0 : r;
    };
    std::vector<double> xs = {0.0, -0.0, 1e-300, -1e-300, 2.0 * TwoPi, -TwoPi, 1e5, -1e5};
    for (const double edge : {0.0, TwoPi, 2.0 * TwoPi, -TwoPi}) {
        double below = edge;
        double above = edge;
        for (int k = 0; k < 4; ++k) {
            below = std::nextafter(below, -1e9);
            above = std::nextafter(above, 1e9);
            xs.push_back(below);
            xs.push_back(above);
        }
    }
    for (int k = 0; k < 2000; ++k) {
        xs.push_back(-TwoPi + 4.0 * TwoPi * k / 1999.0 + 1e-7 * k);
    }
    for (const double x : xs) {
        const double r = NormalizeRadians(x);
        const double expected = byFmod(x);
        EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << std::hexfloat << x << " " << r;
    }
}

// The apparent sidereal time: both use the IAU 1982 GMST and the equation
// of the equinoxes, and agree to 0.006" in 1800-2100, so 0.02" there: a
// nutation term 0.03" off shows.
TEST(SkyPositionsTest, SiderealTimeMatchesTheOracle) {
    ErrorSpread modern;
    for (const Row& row : ReadRows()) {
        const double d =
            AngleDifference(ApparentSiderealTime(row.jdUt), row.siderealTime) * ArcSecondsPerRadian;
        if (Modern(row.jdUt)) {
            modern.Add(d);
            EXPECT_LT(std::fabs(d), 0.02) << "JD " << row.jdUt;
        } else {
            EXPECT_LT(std::fabs(d), 15.0) << "JD " << row.jdUt;
        }
        const double st = ApparentSiderealTime(row.jdUt);
        EXPECT_GE(st, 0.0);
        EXPECT_LT(st, TwoPi);
    }
    std::printf("%s\n", modern.Text("sidereal time 1800-2100", "\"").c_str());
}

}  // namespace

}  // namespace mirzel::sky
