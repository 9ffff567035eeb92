// The helper of moon_theory_comparison.py, built by it (never by the
// project's build): the whole ELP 2000-82B series, read from the terms file
// the script writes from libnova's data, beside our truncated Moon
// (moon_elp.cpp) and the Swiss Ephemeris's Moshier Moon (libswe).
//
//   moon_theory_comparison TERMS positions < julian-days-tt
//     one line a date: jd, then degrees: our geometric and apparent
//     longitude, the full series' geometric and apparent longitude, the
//     Moshier Moon's apparent, geometric (mean equinox of date, its default
//     precession), geometric on the ecliptic of J2000 brought to the date by
//     our IAU 1976 precession; then the nutation
//     in longitude and the true obliquity (degrees), our latitude and the full
//     series' (degrees), our distance and the full series' (km); the full
//     series under the updated constants (below): geometric, apparent.
//   moon_theory_comparison TERMS truncation THRESHOLD < julian-days-tt
//     the series cut as generate_tables.py cuts it (|A| 2^n >= THRESHOLD,
//     n the power of t), against the whole: the terms kept and, per date,
//     the longitude's difference (arc seconds); with a last argument
//     "updated", both under the updated constants.
//   moon_theory_comparison TERMS timing THRESHOLD
//     microseconds a position: our ApparentMoon, and the series cut at
//     THRESHOLD summed plainly (one sine a term).
#include <swephexp.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "sky/moon_elp.h"
#include "sky/moon_elp_series.h"
#include "sky/nutation.h"
#include "sky/precession.h"

namespace {

using namespace mirzel;
using namespace mirzel::sky;

constexpr double ArcSecondsPerTurn = 1296000.0;

// The constants and the amplitudes' corrections are the calculator's own
// (moon_elp_series.h): ELP 2000-82B's (Elp82b, the sky rule's Moon), and the
// same series under the constants fitted to DE405 (Updated, the events'
// Moon: ELP/MPP02's nominal W1, W2, W3, T with the corrections of Chapront
// & Francou, A&A 404, 735, 2003, Table 1, and the IAU 2000 precession).
using elp_series::Polynomial;
using Constants = elp_series::MeanArguments;
using elp_series::Am;
using elp_series::DeltaE;
using elp_series::DeltaEp;
using elp_series::DeltaG;
using elp_series::DeltaNp;
using elp_series::DeltaNu;
using elp_series::DistanceScale;
using elp_series::Dtasm;
using elp_series::MoonMeanMotion;
using elp_series::Planets;
const Constants& Elp82b = elp_series::Elp82bArguments;
const Constants& Updated = elp_series::De405Arguments;

using elp_series::Difference;
using elp_series::Evaluate;

std::array<Polynomial, 4> DelaunayOf(const Constants& k) {
    return {Difference(k.w1, k.earth, 648000.0), Difference(k.earth, k.perihelion, 0.0),
            Difference(k.w1, k.w2, 0.0), Difference(k.w1, k.w3, 0.0)};
}

// One term: the main problem's (kind 'M', amplitude corrected, multiples of
// D, l', l, F with the arguments' whole polynomials) or a perturbation's
// (kind 'P', linear arguments, times t^power).
struct Term {
    int coordinate;  // 0 longitude, 1 latitude, 2 distance
    bool main;
    int power;
    std::array<int, 13> multiple;
    double phase;  // arc seconds
    double amplitude;
};

std::vector<Term> ReadTerms(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    std::vector<Term> terms;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        char kind = 0;
        Term term{};
        fields >> kind >> term.coordinate;
        if (kind == 'M') {
            term.main = true;
            double a = 0.0;
            std::array<double, 5> b{};
            fields >> term.multiple[0] >> term.multiple[1] >> term.multiple[2] >>
                term.multiple[3] >> a >> b[0] >> b[1] >> b[2] >> b[3] >> b[4];
            term.amplitude = a + (b[0] + Dtasm * b[4]) * (DeltaNp - Am * DeltaNu) + b[1] * DeltaG +
                             b[2] * DeltaE + b[3] * DeltaEp;
            // The distance's main problem is a cosine series.
            term.phase = term.coordinate == 2 ? 324000.0 : 0.0;
        } else {
            fields >> term.power;
            for (int& m : term.multiple) {
                fields >> m;
            }
            double degrees = 0.0;
            fields >> degrees >> term.amplitude;
            term.phase = degrees * 3600.0;
        }
        if (!fields) {
            std::fprintf(stderr, "a bad line in %s: %s\n", path, line.c_str());
            std::exit(2);
        }
        terms.push_back(term);
    }
    return terms;
}

// The distance's threshold is ten times the others' in km (0.3 km beside
// 0.03"), as generate_tables.py keeps it.
bool Kept(const Term& term, double threshold) {
    const double scale = term.coordinate == 2 ? 10.0 : 1.0;
    return std::fabs(term.amplitude) * std::pow(2.0, term.power) >= scale * threshold;
}

struct Position {
    double longitude;  // radians, mean equinox of date, geometric
    double latitude;
    double distanceKm;
};

Position Sum(const std::vector<Term>& terms, double julianDayTt, const Constants& k = Elp82b) {
    const double t = (julianDayTt - 2451545.0) / 36525.0;
    const std::array<Polynomial, 4> Delaunay = DelaunayOf(k);
    std::array<double, 13> linear{};
    std::array<double, 4> delaunay{};
    for (std::size_t k = 0; k < 4; ++k) {
        delaunay[k] = Evaluate(Delaunay[k], t);
        linear[k] = Delaunay[k][0] + Delaunay[k][1] * t;
    }
    linear[4] = k.w1[0] + (k.w1[1] + GeneralPrecessionRate + k.precessionCorrection) * t;
    for (std::size_t i = 0; i < Planets.size(); ++i) {
        linear[5 + i] = Planets[i][0] + Planets[i][1] * t;
    }
    std::array<std::array<double, 3>, 3> sum{};  // [coordinate][power]
    for (const Term& term : terms) {
        double x = term.phase;
        if (term.main) {
            for (std::size_t k = 0; k < 4; ++k) {
                x += term.multiple[k] * delaunay[k];
            }
        } else {
            for (std::size_t k = 0; k < 13; ++k) {
                x += term.multiple[k] * linear[k];
            }
        }
        sum[term.coordinate][term.power] +=
            term.amplitude * std::sin(std::remainder(x, ArcSecondsPerTurn) / ArcSecondsPerRadian);
    }
    std::array<double, 3> c{};
    for (std::size_t i = 0; i < 3; ++i) {
        c[i] = sum[i][0] + t * (sum[i][1] + t * sum[i][2]);
    }
    const double v =
        std::remainder(Evaluate(k.w1, t) + k.precessionCorrection * t + c[0], ArcSecondsPerTurn) /
            ArcSecondsPerRadian +
        GeneralPrecessionInLongitude(t);
    return {v, c[1] / ArcSecondsPerRadian, c[2] * DistanceScale};
}

// As moon_elp.cpp makes the apparent place: the light time's mean motion
// off, the nutation on.
double ApparentLongitude(const Position& p, const Nutation& nutation) {
    const double perSecond = MoonMeanMotion / ArcSecondsPerRadian / (36525.0 * 86400.0);
    return p.longitude - perSecond * p.distanceKm / SpeedOfLightKmPerS + nutation.longitude;
}

double Degrees(double radians) {
    const double d = std::fmod(radians / RadiansPerDegree, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

std::array<double, 6> Moshier(double julianDayTt, int flags) {
    std::array<double, 6> x{};
    std::array<char, 256> error{};
    if (swe_calc(julianDayTt, SE_MOON, SEFLG_MOSEPH | flags, x.data(), error.data()) < 0) {
        std::fprintf(stderr, "swe_calc: %s\n", error.data());
        std::exit(3);
    }
    return x;
}

double MoshierLongitude(double julianDayTt, int flags) {
    return Moshier(julianDayTt, flags)[0];
}

// The Moshier Moon's geometric place on the ecliptic of J2000, brought to
// the mean equinox of date by our precession (IAU 1976, as ELP's constant).
double MoshierLongitudeIau1976(double julianDayTt) {
    const std::array<double, 6> x = Moshier(julianDayTt, SEFLG_TRUEPOS | SEFLG_J2000);
    const EclipticDirection ofDate = PrecessFromJ2000(
        {x[0] * RadiansPerDegree, x[1] * RadiansPerDegree}, JulianCenturiesSinceJ2000(julianDayTt));
    return Degrees(ofDate.longitude);
}

void Positions(const std::vector<Term>& terms) {
    double jd = 0.0;
    while (std::cin >> jd) {
        const EclipticPosition ours = GeometricMoon(jd);
        const EclipticPosition oursApparent = ApparentMoon(jd);
        const Nutation nutation = NutationAt(jd);
        const Position full = Sum(terms, jd);
        const Position updated = Sum(terms, jd, Updated);
        const double moshierApparent = MoshierLongitude(jd, 0);
        const double moshierGeometric = MoshierLongitude(jd, SEFLG_TRUEPOS | SEFLG_NONUT);
        const double moshier1976 = MoshierLongitudeIau1976(jd);
        std::printf(
            "%.6f %.10f %.10f %.10f %.10f %.10f %.10f %.10f %.10f %.10f %.10f %.10f %.4f %.4f "
            "%.10f %.10f\n",
            jd, Degrees(ours.longitude), Degrees(oursApparent.longitude), Degrees(full.longitude),
            Degrees(ApparentLongitude(full, nutation)), moshierApparent, moshierGeometric,
            moshier1976, nutation.longitude / RadiansPerDegree,
            nutation.obliquity / RadiansPerDegree, ours.latitude / RadiansPerDegree,
            full.latitude / RadiansPerDegree, ours.distanceKm, full.distanceKm,
            Degrees(updated.longitude), Degrees(ApparentLongitude(updated, nutation)));
    }
}

void Truncation(const std::vector<Term>& terms, double threshold, const Constants& k) {
    std::vector<Term> kept;
    std::array<std::size_t, 3> count{};
    for (const Term& term : terms) {
        if (Kept(term, threshold)) {
            kept.push_back(term);
            ++count[term.coordinate];
        }
    }
    std::printf("terms %zu %zu %zu of %zu\n", count[0], count[1], count[2], terms.size());
    double jd = 0.0;
    while (std::cin >> jd) {
        const Position a = Sum(kept, jd, k);
        const Position b = Sum(terms, jd, k);
        std::printf("%.6f %.6f %.6f %.6f\n", jd,
                    std::remainder(a.longitude - b.longitude, TwoPi) * ArcSecondsPerRadian,
                    (a.latitude - b.latitude) * ArcSecondsPerRadian, a.distanceKm - b.distanceKm);
    }
}

template <typename F>
double MicrosecondsEach(F f) {
    const int n = 20000;
    double sink = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        sink += f(2450162.875 + i / 12.0);
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    if (sink == 42.0) {
        std::printf("\n");  // keeps the sums from being optimised away
    }
    return took.count() / n;
}

void Timing(const std::vector<Term>& terms, double threshold) {
    std::vector<Term> kept;
    for (const Term& term : terms) {
        if (Kept(term, threshold)) {
            kept.push_back(term);
        }
    }
    const double ours = MicrosecondsEach([](double jd) { return ApparentMoon(jd).longitude; });
    const double plain = MicrosecondsEach([&](double jd) {
        const Position p = Sum(kept, jd);
        return ApparentLongitude(p, NutationAt(jd));
    });
    std::printf("threshold %g terms %zu ours_us %.2f plain_us %.2f\n", threshold, kept.size(), ours,
                plain);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TERMS positions|truncation T [updated]|timing T\n",
                     argv[0]);
        return 2;
    }
    const std::vector<Term> terms = ReadTerms(argv[1]);
    const std::string mode = argv[2];
    const double threshold = argc > 3 ? std::atof(argv[3]) : 0.0;
    swe_set_ephe_path(nullptr);
    if (mode == "positions") {
        Positions(terms);
    } else if (mode == "truncation") {
        const bool updated = argc > 4 && std::string(argv[4]) == "updated";
        Truncation(terms, threshold, updated ? Updated : Elp82b);
    } else if (mode == "timing") {
        Timing(terms, threshold);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    swe_close();
    return 0;
}
