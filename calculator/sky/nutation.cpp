#include "sky/nutation.h"

#include <cmath>

#include "sky/coordinates.h"
#include "sky/generated/nutation_terms.h"

namespace mirzel::sky {

namespace {

double Degrees(double t, double c0, double c1, double c2, double c3) {
    return std::remainder(c0 + t * (c1 + t * (c2 + t * c3)), 360.0) * RadiansPerDegree;
}

}  // namespace

double MeanObliquity(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double arcSeconds = 84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813));
    return arcSeconds * RadiansPerArcSecond;
}

Nutation NutationAt(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    // The IAU 1980 fundamental arguments (Meeus, Astronomical Algorithms, 22).
    const double d = Degrees(t, 297.85036, 445267.111480, -0.0019142, 1.0 / 189474.0);
    const double m = Degrees(t, 357.52772, 35999.050340, -0.0001603, -1.0 / 300000.0);
    const double mp = Degrees(t, 134.96298, 477198.867398, 0.0086972, 1.0 / 56250.0);
    const double f = Degrees(t, 93.27191, 483202.017538, -0.0036825, 1.0 / 327270.0);
    const double omega = Degrees(t, 125.04452, -1934.136261, 0.0020708, 1.0 / 450000.0);
    double dpsi = 0.0;
    double deps = 0.0;
    for (const nutation::Term& term : nutation::Terms) {
        const double x = term.d * d + term.m * m + term.mp * mp + term.f * f + term.omega * omega;
        dpsi += (term.s + term.sT * t) * std::sin(x);
        deps += (term.c + term.cT * t) * std::cos(x);
    }
    const double mean = MeanObliquity(julianDayTt);
    constexpr double Unit = 0.0001 * RadiansPerArcSecond;
    return {dpsi * Unit, mean + deps * Unit, mean};
}

}  // namespace mirzel::sky
