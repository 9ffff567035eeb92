/*
 * Sums the nutation series over a table of integer combinations of five angles, then adds the
 * obliquity part to a polynomial mean. Each angle is first expanded into the turns of its small
 * multiples, so a term costs four turn products and no trigonometry. A compile-time check over the
 * same table keeps the lookups inside those arrays.
 */
#include "sky/nutation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sky/coordinates.h"
#include "sky/generated/nutation_terms.h"
#include "sky/turn.h"

namespace mirzel::sky {

namespace {

// Horner's rule, then a fold into -180 to 180 degrees before converting: 297.85036 at t = 0
// becomes -62.14964. Whole turns drop out of the sines and cosines taken later.
double Degrees(double t, double c0, double c1, double c2, double c3) {
    return std::remainder(c0 + t * (c1 + t * (c2 + t * c3)), 360.0) * RadiansPerDegree;
}

// The largest multiple of an argument in the table.
constexpr int MaxNutationMultiple = 2;

// Runs at compile time, so a regenerated table with a multiple of 3 stops the build instead of
// reading past the arrays.
constexpr bool MultiplesFit() {
    for (const nutation::Term& term : nutation::Terms) {
        for (const int m : {term.d, term.m, term.mp, term.f, term.omega}) {
            if (m < -MaxNutationMultiple || m > MaxNutationMultiple) {
                return false;
            }
        }
    }
    return true;
}
static_assert(MultiplesFit(), "a nutation term's multiple is beyond the table of turns");

// turns[MaxNutationMultiple + m] = exp(i m x) for |m| <= MaxNutationMultiple.
using Multiples = std::array<Turn, 2 * MaxNutationMultiple + 1>;

Multiples MultiplesOf(double x) {
    Multiples r{};
    const Turn one{std::cos(x), std::sin(x)};
    r[MaxNutationMultiple] = {1.0, 0.0};
    for (int m = 1; m <= MaxNutationMultiple; ++m) {
        // Builds on the entry for m - 1, so m must rise from the 1.0, 0.0 set at the centre.
        r[MaxNutationMultiple + m] = Times(r[MaxNutationMultiple + m - 1], one);
        r[MaxNutationMultiple - m] = Conjugate(r[MaxNutationMultiple + m]);
    }
    return r;
}

// Multiples -2 to 2 land on indices 0 to 4. The reference points into turns, which must outlive
// it.
const Turn& Multiple(const Multiples& turns, std::int8_t m) {
    return turns[static_cast<std::size_t>(MaxNutationMultiple + m)];
}

}  // namespace

double MeanObliquity(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double arcSeconds = 84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813));
    return arcSeconds * RadiansPerArcSecond;
}

Nutation NutationAt(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    // The IAU 1980 fundamental arguments (Meeus, Astronomical Algorithms, 22),
    // each as the turns of its multiples: five sines and cosines for the
    // whole series instead of one for each term.
    const Multiples d =
        MultiplesOf(Degrees(t, 297.85036, 445267.111480, -0.0019142, 1.0 / 189474.0));
    const Multiples m =
        MultiplesOf(Degrees(t, 357.52772, 35999.050340, -0.0001603, -1.0 / 300000.0));
    const Multiples mp =
        MultiplesOf(Degrees(t, 134.96298, 477198.867398, 0.0086972, 1.0 / 56250.0));
    const Multiples f =
        MultiplesOf(Degrees(t, 93.27191, 483202.017538, -0.0036825, 1.0 / 327270.0));
    const Multiples omega =
        MultiplesOf(Degrees(t, 125.04452, -1934.136261, 0.0020708, 1.0 / 450000.0));
    double dpsi = 0.0;
    double deps = 0.0;
    for (const nutation::Term& term : nutation::Terms) {
        const Turn x = Times(Times(Times(Multiple(d, term.d), Multiple(m, term.m)),
                                   Times(Multiple(mp, term.mp), Multiple(f, term.f))),
                             Multiple(omega, term.omega));
        // Amplitudes drift linearly with t; longitude takes the sine, obliquity the cosine.
        dpsi += (term.s + term.sT * t) * x.s;
        deps += (term.c + term.cT * t) * x.c;
    }
    const double mean = MeanObliquity(julianDayTt);
    // Table amplitudes count in 0.0001 arc seconds, so one scaling after the sum suffices.
    constexpr double Unit = 0.0001 * RadiansPerArcSecond;
    return {dpsi * Unit, mean + deps * Unit, mean};
}

}  // namespace mirzel::sky
