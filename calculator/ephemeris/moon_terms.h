// The 38 principal periodic terms of Brown's lunar longitude: the multiples
// of M', M, F and D in each argument and the coefficient in arc seconds.
// reference_positions.py reads this table from this file, one term a line.
#pragma once

#include <array>
#include <cstddef>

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

// The most the terms from `from` on can add: the sum of their coefficients'
// magnitudes, since no sine exceeds 1.
constexpr double MoonTermsLeft(std::size_t from) {
    double left = 0.0;
    for (std::size_t i = from; i < MoonTermCount; ++i) {
        left += MoonTerms[i].arcSeconds < 0.0 ? -MoonTerms[i].arcSeconds : MoonTerms[i].arcSeconds;
    }
    return left;
}

}  // namespace mirzel
