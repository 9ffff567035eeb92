// Nutation and the obliquity of the ecliptic.
// In: Julian day (TT). Out: nutation in longitude (dpsi), the true obliquity
// (mean + deps) and the mean obliquity, radians.
// Method: the IAU 1980 theory of nutation (Wahr; Seidelmann 1982, the
// 106-term series, amplitudes from generated/nutation_terms.h, truncated there by
// size) on Delaunay arguments of the IAU 1980 form, each term's sine and
// cosine the product of its arguments' turns (five sines and cosines a
// call), and the IAU 1976 mean obliquity (Lieske et al. 1977) polynomial.
// Accuracy: the terms left out add up to 0.0134" in dpsi and 0.0033" in
// deps; the apparent sidereal time, which takes dpsi cos(epsilon), lies
// within 0.01" of python3-ephem's over 1800-2100 (sky_positions_test).
#pragma once

namespace mirzel::sky {

struct Nutation {
    double longitude;      // dpsi
    double obliquity;      // true epsilon
    double meanObliquity;  // mean epsilon
};

Nutation NutationAt(double julianDayTt);

// The IAU 1976 mean obliquity alone, radians.
double MeanObliquity(double julianDayTt);

}  // namespace mirzel::sky
