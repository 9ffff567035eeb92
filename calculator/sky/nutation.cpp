// Provisional: the four largest IAU 1980 terms; the full table follows.
#include "sky/nutation.h"

#include <cmath>

#include "sky/coordinates.h"

namespace mirzel::sky {

double MeanObliquity(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double arcSeconds = 84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813));
    return arcSeconds * RadiansPerArcSecond;
}

Nutation NutationAt(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const double omega = (125.04452 - 1934.136261 * t) * RadiansPerDegree;
    const double l = (280.4665 + 36000.7698 * t) * RadiansPerDegree;
    const double lp = (218.3165 + 481267.8813 * t) * RadiansPerDegree;
    const double dpsi = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) -
                        0.23 * std::sin(2 * lp) + 0.21 * std::sin(2 * omega);
    const double deps = 9.20 * std::cos(omega) + 0.57 * std::cos(2 * l) + 0.10 * std::cos(2 * lp) -
                        0.09 * std::cos(2 * omega);
    const double mean = MeanObliquity(julianDayTt);
    return {dpsi * RadiansPerArcSecond, mean + deps * RadiansPerArcSecond, mean};
}

}  // namespace mirzel::sky
