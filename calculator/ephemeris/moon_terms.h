// The 38 principal periodic terms of Brown's lunar longitude: the multiples
// of M', M, F and D in each argument and the coefficient in arc seconds.
// reference_positions.py reads this table from this file, one term a line.
#pragma once

#include <array>
#include <cstddef>

#include "units/units.h"

namespace mirzel {

// The multiples are whole numbers held as doubles: converting them at every
// term took 6 % more instructions per series.
struct MoonTerm {
    double mp = 0.0;  // multiples of the Moon's mean anomaly
    double m = 0.0;   // of the Sun's mean anomaly
    double f = 0.0;   // of the argument of latitude
    double d = 0.0;   // of the mean elongation
    double arcSeconds = 0.0;
};

// Brown's order, which puts the 13 largest first; the three odd coefficients
// are kept as tabulated.
// One term a line, as reference_positions.py reads them.
// clang-format off
inline constexpr std::array<MoonTerm, 38> MoonTerms{{
    {1, 0, 0, 0, 22639.6},
    {1, 0, 0, -2, -4586.5},
    {0, 0, 0, 2, 2369.9},
    {2, 0, 0, 0, 769.0},
    {0, 1, 0, 0, -668.1},
    {0, 0, 2, 0, -411.6},
    {2, 0, 0, -2, -211.7},
    {1, 1, 0, -2, -206.0},
    {1, 0, 0, 2, 192.0},
    {0, 1, 0, -2, -165.1},
    {1, -1, 0, 0, 147.7},
    {0, 0, 0, 1, -125.0},
    {1, 1, 0, 0, -109.7},
    {0, 0, 2, -2, -55.2},
    {1, 0, 2, 0, -45.1},
    {1, 0, -2, 0, 39.5},
    {2, 0, 2, 0, -4.0},
    {1, 0, -2, 2, -6.4},
    {0, 2, 0, 0, -7.5},
    {0, 2, 0, -2, -8.100001},
    {2, 1, 0, 0, -7.6},
    {1, 0, 0, -4, -38.4},
    {3, 0, 0, 0, 36.1},
    {2, 0, 0, -4, -30.8},
    {1, -1, 0, -2, 28.5},
    {0, 1, 0, 2, -24.4},
    {0, 1, 0, -1, 18.6},
    {0, 1, 0, 1, 18.0},
    {1, -1, 0, 2, 14.6},
    {2, 0, 0, 2, 14.4},
    {0, 0, 0, 4, 14.0},
    {3, 0, 0, -2, -13.2},
    {2, -1, 0, 0, 9.7},
    {1, 0, -2, -2, 9.399999},
    {2, 1, 0, -2, -8.600001},
    {1, 0, 0, 1, -8.5},
    {1, 2, 0, 0, -7.4},
    {1, 1, 0, -4, -4.4},
}};
// clang-format on

inline constexpr std::size_t MoonTermCount = MoonTerms.size();

// Brown's mean arguments for 1900 in degrees: a + b t + c t^2, t in Julian
// centuries from JD 2415020.0 (t^2 from the uncorrected t, as ChartTime has it).
struct MeanArgument {
    double at1900 = 0.0;
    double perCentury = 0.0;
    double perCentury2 = 0.0;
};
inline constexpr MeanArgument MoonMeanLongitude{270.43416388888886, 481267.88314166665,
                                                -0.0011333333333333334};
inline constexpr MeanArgument MoonMeanElongation{350.73748611111114, 445267.11421666667,
                                                 -0.001436111111111111};
inline constexpr MeanArgument SunMeanAnomaly{358.47583333333336, 35999.04975, -0.00015};
inline constexpr MeanArgument MoonMeanAnomaly{296.1046083333333, 477198.84910833335,
                                              0.009191666666666667};
inline constexpr MeanArgument MoonArgumentOfLatitude{11.25088888888889, 483202.02515,
                                                     -0.003211111111111111};

constexpr double Magnitude(double x) {
    return x < 0.0 ? -x : x;
}

// The most the terms from `from` on can add: the sum of their coefficients'
// magnitudes, since no sine exceeds 1.
constexpr double MoonTermsLeft(std::size_t from) {
    double left = 0.0;
    for (std::size_t i = from; i < MoonTermCount; ++i) {
        left += Magnitude(MoonTerms[i].arcSeconds);
    }
    return left;
}

// How fast the terms from `from` on can change, in arc seconds per unit of t
// (part `perT`) and of t^2 (part `perT2`): each term's coefficient times the
// rate of its argument in radians, since a sine moves no faster than its
// argument. Between two times the terms left out then move by at most
// perT |dt| + perT2 |dt^2|.
struct MoonTermsRate {
    double perT = 0.0;
    double perT2 = 0.0;
};

constexpr MoonTermsRate MoonTermsLeftRate(std::size_t from) {
    MoonTermsRate rate;
    for (std::size_t i = from; i < MoonTermCount; ++i) {
        const MoonTerm& term = MoonTerms[i];
        const double perT =
            term.mp * MoonMeanAnomaly.perCentury + term.m * SunMeanAnomaly.perCentury +
            term.f * MoonArgumentOfLatitude.perCentury + term.d * MoonMeanElongation.perCentury;
        const double perT2 =
            term.mp * MoonMeanAnomaly.perCentury2 + term.m * SunMeanAnomaly.perCentury2 +
            term.f * MoonArgumentOfLatitude.perCentury2 + term.d * MoonMeanElongation.perCentury2;
        rate.perT += Magnitude(term.arcSeconds) * Magnitude(perT) * RadiansPerDegree;
        rate.perT2 += Magnitude(term.arcSeconds) * Magnitude(perT2) * RadiansPerDegree;
    }
    return rate;
}

}  // namespace mirzel
