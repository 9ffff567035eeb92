// The summation of ELP 2000-82B (Chapront-Touze & Chapront, 1983/1988) shared
// by the Moons built on it (moon_elp.cpp, moon_elp_de405.cpp; and the
// measurement helper moon_theory_comparison.cpp, which takes its constants).
// A Moon is the series under one set of mean arguments:
//  - MeanArguments: W1 (the Moon's mean longitude on a fixed equinox), W2
//    (its perigee), W3 (its node), T (the Earth-Moon barycentre) and the
//    perihelion, arc seconds as polynomials in t (Julian centuries since
//    J2000), and a correction of the general precession (arc seconds a
//    century) on the Moon's longitude;
//  - Terms: a type whose static members are one generated cut of the series
//    (the arrays and *Cheap prefixes of generated/elp_terms.h) and
//    ForEachPerturbation, which hands every perturbation array the Moon may
//    sum to a callable (the turn tables cover their multiples).
// Theory<Arguments, Terms>::Moon(jd TT, cheap, withLatitude) gives the
// geometric geocentric ecliptic longitude and latitude (radians, mean
// ecliptic and equinox of date) and the distance (km).
// The main problem's amplitudes take the corrections of the constants the
// series was fitted with (DE200/LE200), through its derivative columns
// B1..B5, for either set of arguments.
// Accuracy: the Moons' own (moon_elp.h, moon_elp_de405.h); the sums add
// nothing of theirs beyond the rounding of a few complex products a term.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "sky/coordinates.h"
#include "sky/generated/elp_terms.h"
#include "sky/precession.h"
#include "sky/turn.h"

namespace mirzel::sky::elp_series {

// A polynomial in t (Julian centuries since J2000), coefficients in arc
// seconds for t^0..t^4.
using Polynomial = std::array<double, 5>;

constexpr double Dms(double degrees, double minutes, double seconds) {
    return (degrees * 60.0 + minutes) * 60.0 + seconds;
}

struct MeanArguments {
    Polynomial w1, w2, w3, earth, perihelion;
    double precessionCorrection;  // arc seconds a century, on the Moon's longitude
};

// ELP 2000-82B's mean motion of the Moon with the DE200/LE200 constants, arc
// seconds a Julian century: the derivative columns' corrections and the
// light time's motion are reckoned with it.
inline constexpr double MoonMeanMotion = 1732559343.73604;

// The fitted constants' corrections the main problem's B1..B5 multiply.
inline constexpr double Am = 0.074801329518;
inline constexpr double Alpha = 0.002571881335;
inline constexpr double Dtasm = 2.0 * Alpha / (3.0 * Am);
inline constexpr double DeltaNu = 0.55604 / MoonMeanMotion;  // arc seconds over arc seconds
inline constexpr double DeltaE = 0.01789 / ArcSecondsPerRadian;
inline constexpr double DeltaG = -0.08066 / ArcSecondsPerRadian;
inline constexpr double DeltaNp = -0.06424 / MoonMeanMotion;
inline constexpr double DeltaEp = -0.12879 / ArcSecondsPerRadian;
// The distance series is in units of ATH; the theory's semi-major axis is A0.
inline constexpr double DistanceScale = 384747.9806448954 / 384747.9806743165;

// ELP 2000-82B's mean arguments with the DE200/LE200 constants and the IAU
// 1976 precession as it stands: the sky rule's Moon (moon_elp.cpp).
inline constexpr MeanArguments Elp82bArguments{
    {Dms(218, 18, 59.95571), MoonMeanMotion, -5.8883, 0.006604, -0.00003169},
    {Dms(83, 21, 11.67475), 14643420.2632, -38.2776, -0.045047, 0.00021301},
    {Dms(125, 2, 40.39816), -6967919.3622, 6.3622, 0.007625, -0.00003586},
    {Dms(100, 27, 59.22059), 129597742.2758, -0.0202, 0.000009, 0.00000015},
    {Dms(102, 56, 14.42753), 1161.2283, 0.5327, -0.000138, 0.0},
    0.0};

// ELP/MPP02's nominal W1, W2, W3, T and perihelion with the corrections of
// their fit to DE405 (Chapront & Francou, A&A 404, 735, 2003, Table 1: W1
// -0.07008", -0.35106"/cy, -0.03743"/cy^2; W2 +0.20794", +0.08017"/cy; W3
// -0.07215", -0.04317"/cy; T -0.00033", +0.00732"/cy; the perihelion
// -0.00749"), and the IAU 2000 correction of the precession,
// -0.29965"/cy: the events' Moon (moon_elp_de405.cpp). The higher powers
// are ELP 2000-82B's.
inline constexpr MeanArguments De405Arguments{
    {Dms(218, 18, 59.95571) - 0.07008, MoonMeanMotion - 0.35106, -6.8084 - 0.03743, 0.006604,
     -0.00003169},
    {Dms(83, 21, 11.67475) + 0.20794, 14643420.3171 + 0.08017, -38.2631, -0.045047, 0.00021301},
    {Dms(125, 2, 40.39816) - 0.07215, -6967919.5383 - 0.04317, 6.359, 0.007625, -0.00003586},
    {Dms(100, 27, 59.13885) - 0.00033, 129597742.293 + 0.00732, -0.0202, 0.000009, 0.00000015},
    {Dms(102, 56, 14.42753) - 0.00749, 1161.2283, 0.5327, -0.000138, 0.0},
    -0.29965};

// Mean longitudes of the planets (Me, V, T, Ma, J, S, U, N) in arc seconds,
// linear in t: the planetary arguments of ELP10-21.
inline constexpr std::array<std::array<double, 2>, 8> Planets{{
    {Dms(252, 15, 3.25986), 538101628.68898},
    {Dms(181, 58, 47.28305), 210664136.43355},
    {Dms(100, 27, 59.22059), 129597742.2758},
    {Dms(355, 25, 59.78866), 68905077.59284},
    {Dms(34, 21, 5.34212), 10925660.42861},
    {Dms(50, 4, 38.89694), 4399609.65932},
    {Dms(314, 3, 18.01841), 1542481.19393},
    {Dms(304, 20, 55.19575), 786550.32074},
}};

constexpr Polynomial Difference(const Polynomial& a, const Polynomial& b, double constant) {
    Polynomial r{};
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i] = a[i] - b[i];
    }
    r[0] += constant;
    return r;
}

inline double Evaluate(const Polynomial& p, double t) {
    return p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4])));
}

// Arc seconds, reduced to one turn so that sin() is given a small argument.
inline double Radians(double arcSeconds) {
    return std::remainder(arcSeconds, 1296000.0) / ArcSecondsPerRadian;
}

// The main problem's amplitude with the fitted constants' corrections.
constexpr double CorrectedAmplitude(const elp::MainTerm& term) {
    return term.a + (term.b[0] + Dtasm * term.b[4]) * (DeltaNp - Am * DeltaNu) +
           term.b[1] * DeltaG + term.b[2] * DeltaE + term.b[3] * DeltaEp;
}

template <std::size_t N>
constexpr std::array<double, N> CorrectedAmplitudes(const std::array<elp::MainTerm, N>& terms) {
    std::array<double, N> a{};
    for (std::size_t i = 0; i < N; ++i) {
        a[i] = CorrectedAmplitude(terms[i]);
    }
    return a;
}

// Every multiple of D, l', l, F the main problem uses, as a turn (turn.h): a
// term's sine is then the imaginary part of the product of four of them (its
// cosine the real part), which costs a dozen products in place of a sine.
// The multiples come from the angle-addition recurrence.
inline constexpr int MaxMultiple = 8;

template <std::size_t N>
constexpr bool MultiplesFit(const std::array<elp::MainTerm, N>& terms) {
    for (const elp::MainTerm& term : terms) {
        for (const int m : {term.d, term.lp, term.l, term.f}) {
            if (m < -MaxMultiple || m > MaxMultiple) {
                return false;
            }
        }
    }
    return true;
}

struct Multiples {
    // turn[k][MaxMultiple + m] = exp(i m x_k), |m| <= MaxMultiple
    std::array<std::array<Turn, 2 * MaxMultiple + 1>, 4> turn;
};

// The perturbations' arguments are linear in t and made of the 13
// arguments D, l', l, F, zeta (the Moon's mean longitude of date), Me, V, T,
// Ma, J, S, U, N, with multiples up to a largest for each. Each term
// becomes, at compile time, its amplitude turned by its phase and the
// places of its (at most six) non-zero multiples in a table of turns that
// each evaluation fills once: a sine then costs a few complex products.
inline constexpr std::size_t LinearArgumentCount = 13;
inline constexpr std::size_t MaxFactors = 6;

constexpr double ConstexprFloor(double x) {
    const auto i = static_cast<long long>(x);
    return static_cast<double>(x < static_cast<double>(i) ? i - 1 : i);
}

// sin and cos of a phase, at compile time: the Taylor series on [-pi, pi].
constexpr Turn ConstexprTurn(double x) {
    x -= TwoPi * ConstexprFloor(x / TwoPi + 0.5);
    double term = x;
    double s = 0.0;
    for (int n = 1; n < 40; n += 2) {
        s += term;
        term *= -x * x / ((n + 1) * (n + 2));
    }
    term = 1.0;
    double c = 0.0;
    for (int n = 0; n < 40; n += 2) {
        c += term;
        term *= -x * x / ((n + 1) * (n + 2));
    }
    return {c, s};
}

template <std::size_t N>
constexpr int LargestMultiple(const std::array<elp::PerturbationTerm, N>& terms, std::size_t k) {
    int largest = 0;
    for (const elp::PerturbationTerm& term : terms) {
        const int m = term.multiple[k] < 0 ? -term.multiple[k] : term.multiple[k];
        largest = m > largest ? m : largest;
    }
    return largest;
}

struct ProductTerm {
    Turn amplitude;  // amplitude * exp(i phase)
    std::size_t factors;
    std::array<std::uint16_t, MaxFactors> turn;  // places in the table of turns
};

// One coordinate's series: the main problem and the perturbations times
// t^0, t^1, t^2, each with the prefix the cheap sum stops after.
struct Series {
    std::span<const elp::MainTerm> main;
    std::span<const double> mainAmplitude;
    std::size_t mainCheap;
    bool cosine;  // the distance's main problem is a cosine series
    std::array<std::span<const ProductTerm>, 3> perturbation;
    std::array<std::size_t, 3> perturbationCheap;
};

template <const MeanArguments& Arguments, typename Terms>
struct Theory {
    static_assert(MultiplesFit(Terms::MainLongitude) && MultiplesFit(Terms::MainLatitude) &&
                      MultiplesFit(Terms::MainDistance),
                  "a main-problem term's multiple is beyond the table of turns");

    // Delaunay's arguments D, l', l, F.
    static constexpr std::array<Polynomial, 4> Delaunay{
        Difference(Arguments.w1, Arguments.earth, 648000.0),
        Difference(Arguments.earth, Arguments.perihelion, 0.0),
        Difference(Arguments.w1, Arguments.w2, 0.0),
        Difference(Arguments.w1, Arguments.w3, 0.0),
    };

    static Multiples MultiplesAt(double t) {
        Multiples r{};
        for (std::size_t k = 0; k < Delaunay.size(); ++k) {
            const double x = Radians(Evaluate(Delaunay[k], t));
            const Turn one{std::cos(x), std::sin(x)};
            auto& row = r.turn[k];
            row[MaxMultiple] = {1.0, 0.0};
            for (int m = 1; m <= MaxMultiple; ++m) {
                row[MaxMultiple + m] = Times(row[MaxMultiple + m - 1], one);
                row[MaxMultiple - m] = Conjugate(row[MaxMultiple + m]);
            }
        }
        return r;
    }

    // Arc seconds of each linear argument at J2000 and a century on.
    static constexpr std::array<std::array<double, 2>, LinearArgumentCount> LinearArguments() {
        std::array<std::array<double, 2>, LinearArgumentCount> a{};
        for (std::size_t i = 0; i < 4; ++i) {
            a[i] = {Delaunay[i][0], Delaunay[i][1]};
        }
        a[4] = {Arguments.w1[0],
                Arguments.w1[1] + GeneralPrecessionRate + Arguments.precessionCorrection};
        for (std::size_t i = 0; i < Planets.size(); ++i) {
            a[5 + i] = Planets[i];
        }
        return a;
    }

    static constexpr std::array<int, LinearArgumentCount> MaxPerturbationMultiple() {
        std::array<int, LinearArgumentCount> r{};
        Terms::ForEachPerturbation([&r](const auto& terms) {
            for (std::size_t k = 0; k < r.size(); ++k) {
                const int m = LargestMultiple(terms, k);
                r[k] = m > r[k] ? m : r[k];
            }
        });
        return r;
    }

    static constexpr auto MaxMultipleOf = MaxPerturbationMultiple();

    // Where argument k's multiple 0 sits in the table of turns: the multiples
    // -M..M of each argument one after another.
    static constexpr std::array<std::size_t, LinearArgumentCount + 1> TurnOffsets() {
        std::array<std::size_t, LinearArgumentCount + 1> r{};
        std::size_t next = 0;
        for (std::size_t k = 0; k < LinearArgumentCount; ++k) {
            r[k] = next + static_cast<std::size_t>(MaxMultipleOf[k]);
            next += 2 * static_cast<std::size_t>(MaxMultipleOf[k]) + 1;
        }
        r[LinearArgumentCount] = next;  // the table's size
        return r;
    }

    static constexpr auto TurnZero = TurnOffsets();
    using Turns = std::array<Turn, TurnZero[LinearArgumentCount]>;

    template <std::size_t N>
    static constexpr std::array<ProductTerm, N> Products(
        const std::array<elp::PerturbationTerm, N>& terms) {
        std::array<ProductTerm, N> r{};
        for (std::size_t i = 0; i < N; ++i) {
            const elp::PerturbationTerm& term = terms[i];
            const Turn phase = ConstexprTurn(term.phase * RadiansPerDegree);
            r[i].amplitude = {term.amplitude * phase.c, term.amplitude * phase.s};
            for (std::size_t k = 0; k < LinearArgumentCount; ++k) {
                if (term.multiple[k] == 0) {
                    continue;
                }
                if (r[i].factors == MaxFactors) {
                    throw "a perturbation term with more non-zero multiples than MaxFactors";
                }
                if (term.multiple[k] > MaxMultipleOf[k] || -term.multiple[k] > MaxMultipleOf[k]) {
                    throw "a perturbation array that Terms::ForEachPerturbation does not list";
                }
                r[i].turn[r[i].factors++] =
                    static_cast<std::uint16_t>(static_cast<long>(TurnZero[k]) + term.multiple[k]);
            }
            if (r[i].factors == 0) {
                r[i].turn[r[i].factors++] = static_cast<std::uint16_t>(TurnZero[0]);  // exp(0 i)
            }
        }
        return r;
    }

    // The turns of every multiple the perturbations use, at one time.
    static Turns TurnsAt(double t) {
        constexpr auto arguments = LinearArguments();
        Turns r{};
        for (std::size_t k = 0; k < LinearArgumentCount; ++k) {
            const std::size_t zero = TurnZero[k];
            r[zero] = {1.0, 0.0};
            if (MaxMultipleOf[k] == 0) {
                continue;
            }
            const double x = Radians(arguments[k][0] + arguments[k][1] * t);
            const Turn one{std::cos(x), std::sin(x)};
            for (std::size_t m = 1; m <= static_cast<std::size_t>(MaxMultipleOf[k]); ++m) {
                r[zero + m] = Times(r[zero + m - 1], one);
                r[zero - m] = Conjugate(r[zero + m]);
            }
        }
        return r;
    }

    static constexpr auto MainLongitudeAmplitude = CorrectedAmplitudes(Terms::MainLongitude);
    static constexpr auto MainLatitudeAmplitude = CorrectedAmplitudes(Terms::MainLatitude);
    static constexpr auto MainDistanceAmplitude = CorrectedAmplitudes(Terms::MainDistance);
    static constexpr auto LongitudeT0 = Products(Terms::PerturbationLongitude);
    static constexpr auto LongitudeT1 = Products(Terms::PerturbationLongitudeT);
    static constexpr auto LongitudeT2 = Products(Terms::PerturbationLongitudeT2);
    static constexpr auto LatitudeT0 = Products(Terms::PerturbationLatitude);
    static constexpr auto LatitudeT1 = Products(Terms::PerturbationLatitudeT);
    static constexpr auto LatitudeT2 = Products(Terms::PerturbationLatitudeT2);
    static constexpr auto DistanceT0 = Products(Terms::PerturbationDistance);
    static constexpr auto DistanceT1 = Products(Terms::PerturbationDistanceT);
    static constexpr auto DistanceT2 = Products(Terms::PerturbationDistanceT2);

    static constexpr Series LongitudeSeries{
        Terms::MainLongitude,
        MainLongitudeAmplitude,
        Terms::MainLongitudeCheap,
        false,
        {LongitudeT0, LongitudeT1, LongitudeT2},
        {Terms::PerturbationLongitudeCheap, Terms::PerturbationLongitudeTCheap,
         Terms::PerturbationLongitudeT2Cheap}};
    static constexpr Series LatitudeSeries{
        Terms::MainLatitude,
        MainLatitudeAmplitude,
        Terms::MainLatitudeCheap,
        false,
        {LatitudeT0, LatitudeT1, LatitudeT2},
        {Terms::PerturbationLatitudeCheap, Terms::PerturbationLatitudeTCheap,
         Terms::PerturbationLatitudeT2Cheap}};
    static constexpr Series DistanceSeries{
        Terms::MainDistance,
        MainDistanceAmplitude,
        Terms::MainDistanceCheap,
        true,
        {DistanceT0, DistanceT1, DistanceT2},
        {Terms::PerturbationDistanceCheap, Terms::PerturbationDistanceTCheap,
         Terms::PerturbationDistanceT2Cheap}};

    // The main problem's part of Sum, which needs no table of turns.
    static double MainSum(const Series& series, bool cheap, const Multiples& a) {
        const std::size_t mainCount = cheap ? series.mainCheap : series.main.size();
        double main = 0.0;
        for (std::size_t i = 0; i < mainCount; ++i) {
            const elp::MainTerm& term = series.main[i];
            const Turn x =
                Times(Times(a.turn[0][MaxMultiple + term.d], a.turn[1][MaxMultiple + term.lp]),
                      Times(a.turn[2][MaxMultiple + term.l], a.turn[3][MaxMultiple + term.f]));
            main += series.mainAmplitude[i] * (series.cosine ? x.c : x.s);
        }
        return main;
    }

    static double Sum(const Series& series, bool cheap, double t, const Multiples& a,
                      const Turns& turns) {
        const double main = MainSum(series, cheap, a);
        double perturbation = 0.0;
        for (std::size_t power = 3; power-- > 0;) {
            const std::span<const ProductTerm> terms = series.perturbation[power];
            const std::size_t count = cheap ? series.perturbationCheap[power] : terms.size();
            double sum = 0.0;
            for (std::size_t i = 0; i < count; ++i) {
                const ProductTerm& term = terms[i];
                Turn x = turns[term.turn[0]];
                for (std::size_t f = 1; f < term.factors; ++f) {
                    x = Times(x, turns[term.turn[f]]);
                }
                sum += term.amplitude.c * x.s + term.amplitude.s * x.c;  // Im(amplitude x)
            }
            perturbation = perturbation * t + sum;
        }
        return main + perturbation;
    }

    // Each perturbation turn's argument rate, radians a century: a term's
    // rate is the sum of its factors'.
    static constexpr std::array<double, TurnZero[LinearArgumentCount]> TurnRates() {
        constexpr auto arguments = LinearArguments();
        std::array<double, TurnZero[LinearArgumentCount]> r{};
        for (std::size_t k = 0; k < LinearArgumentCount; ++k) {
            for (int m = -MaxMultipleOf[k]; m <= MaxMultipleOf[k]; ++m) {
                r[static_cast<std::size_t>(static_cast<long>(TurnZero[k]) + m)] =
                    m * arguments[k][1] / ArcSecondsPerRadian;
            }
        }
        return r;
    }

    static constexpr auto TurnRate = TurnRates();

    // Sum's value with its first and second derivatives in t (per century and
    // century squared), from the same sines and cosines: a term A sin(x)
    // moves at A x' cos(x) and bends at A x'' cos(x) - A x'^2 sin(x); the
    // t^p factors are differentiated too.
    static std::array<double, 3> SumWithRates(const Series& series, bool cheap, double t,
                                              const Multiples& a, const Turns& turns) {
        std::array<double, 4> rate{};
        std::array<double, 4> bend{};
        for (std::size_t k = 0; k < Delaunay.size(); ++k) {
            const Polynomial& p = Delaunay[k];
            rate[k] =
                (p[1] + t * (2.0 * p[2] + t * (3.0 * p[3] + t * 4.0 * p[4]))) / ArcSecondsPerRadian;
            bend[k] = (2.0 * p[2] + t * (6.0 * p[3] + t * 12.0 * p[4])) / ArcSecondsPerRadian;
        }
        const std::size_t mainCount = cheap ? series.mainCheap : series.main.size();
        std::array<double, 3> main{};
        for (std::size_t i = 0; i < mainCount; ++i) {
            const elp::MainTerm& term = series.main[i];
            const Turn x =
                Times(Times(a.turn[0][MaxMultiple + term.d], a.turn[1][MaxMultiple + term.lp]),
                      Times(a.turn[2][MaxMultiple + term.l], a.turn[3][MaxMultiple + term.f]));
            const double w =
                term.d * rate[0] + term.lp * rate[1] + term.l * rate[2] + term.f * rate[3];
            const double wDot =
                term.d * bend[0] + term.lp * bend[1] + term.l * bend[2] + term.f * bend[3];
            // cos' = -sin, sin' = cos
            const double value = series.cosine ? x.c : x.s;
            const double slope = series.cosine ? -x.s : x.c;
            const double amplitude = series.mainAmplitude[i];
            main[0] += amplitude * value;
            main[1] += amplitude * w * slope;
            main[2] += amplitude * (wDot * slope - w * w * value);
        }
        std::array<double, 3> perturbation{};
        for (std::size_t power = 3; power-- > 0;) {
            const std::span<const ProductTerm> terms = series.perturbation[power];
            const std::size_t count = cheap ? series.perturbationCheap[power] : terms.size();
            std::array<double, 3> sum{};
            for (std::size_t i = 0; i < count; ++i) {
                const ProductTerm& term = terms[i];
                Turn x = turns[term.turn[0]];
                double w = TurnRate[term.turn[0]];
                for (std::size_t f = 1; f < term.factors; ++f) {
                    x = Times(x, turns[term.turn[f]]);
                    w += TurnRate[term.turn[f]];
                }
                const double im = term.amplitude.c * x.s + term.amplitude.s * x.c;
                const double re = term.amplitude.c * x.c - term.amplitude.s * x.s;
                sum[0] += im;
                sum[1] += w * re;
                sum[2] -= w * w * im;
            }
            // (P t + S)' = P' t + P + S', (P t + S)'' = P'' t + 2 P' + S''
            perturbation[2] = perturbation[2] * t + 2.0 * perturbation[1] + sum[2];
            perturbation[1] = perturbation[1] * t + perturbation[0] + sum[1];
            perturbation[0] = perturbation[0] * t + sum[0];
        }
        return {main[0] + perturbation[0], main[1] + perturbation[1], main[2] + perturbation[2]};
    }

    static EclipticPosition Moon(double julianDayTt, bool cheap, bool withLatitude) {
        const double t = JulianCenturiesSinceJ2000(julianDayTt);
        const Multiples a = MultiplesAt(t);
        const Turns turns = TurnsAt(t);
        const double lon = Sum(LongitudeSeries, cheap, t, a, turns);
        const double lat = withLatitude ? Sum(LatitudeSeries, cheap, t, a, turns) : 0.0;
        const double r = Sum(DistanceSeries, cheap, t, a, turns);
        // V is counted from a fixed departure point on the ecliptic of date:
        // the general precession in longitude (with the arguments' correction
        // of it) brings it to the equinox of date.
        const double v =
            Radians(Evaluate(Arguments.w1, t) + Arguments.precessionCorrection * t + lon) +
            GeneralPrecessionInLongitude(t);
        return {NormalizeRadians(v), lat / ArcSecondsPerRadian, r * DistanceScale};
    }
};

// The Moon's place is seen where it was a light time ago (about 1.28 s,
// during which it moves 0.7" on the sky): the mean sidereal motion over
// that time is taken off, within 0.1" of the true motion; then the
// nutation in longitude is added.
inline EclipticPosition ApparentFromGeometric(EclipticPosition p, double nutationInLongitude) {
    constexpr double MoonRadiansPerSecond =
        MoonMeanMotion / ArcSecondsPerRadian / SecondsPerJulianCentury;
    const double lightSeconds = p.distanceKm / SpeedOfLightKmPerS;
    p.longitude =
        NormalizeRadians(p.longitude - MoonRadiansPerSecond * lightSeconds + nutationInLongitude);
    return p;
}

}  // namespace mirzel::sky::elp_series
