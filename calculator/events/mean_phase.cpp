/*
 * Turns a phase number into an instant in closed form, a mean-lunation polynomial plus a sum of
 * sines in days. NearestMeanNewMoon goes the other way on the linear part alone; its whole result
 * plus 0, 0.25, 0.5 or 0.75 is a k for MeanPhaseTt.
 */
#include "events/mean_phase.h"

#include <cmath>

#include "events/elongation_search.h"
#include "units/units.h"

namespace mirzel::events {

double MeanPhaseTt(double k) {
    // Subtracting the floor keeps the fraction positive for negative k: -0.25 gives 0.75, phase 3.
    // The % 4 brings a fraction just under 1, which rounds to 4, back to new moon.
    const auto phase = static_cast<int>(std::round(4.0 * (k - std::floor(k)))) % 4;
    constexpr double Rad = RadiansPerDegree;
    const double c = k / 1236.85;
    const double mean = MeanNewMoon2000Tt + SynodicMonthDays * k + 0.00015437 * c * c;
    // Multiplies a term once for each multiple of m in its argument, so sin(2m) takes e * e.
    const double e = 1.0 - 0.002516 * c;
    const double m = (2.5534 + 29.10535670 * k) * Rad;
    const double mm = (201.5643 + 385.81693528 * k + 0.0107582 * c * c) * Rad;
    const double f = (160.7108 + 390.67050284 * k - 0.0016118 * c * c) * Rad;
    const double node = (124.7746 - 1.56375588 * k) * Rad;
    double terms = 0.0;
    if (phase % 2 == 0) {
        const bool full = phase == 2;
        terms = (full ? -0.40614 : -0.40720) * std::sin(mm) +
                (full ? 0.17302 : 0.17241) * e * std::sin(m) +
                (full ? 0.01614 : 0.01608) * std::sin(2.0 * mm) +
                (full ? 0.01043 : 0.01039) * std::sin(2.0 * f) +
                (full ? 0.00734 : 0.00739) * e * std::sin(mm - m) -
                (full ? 0.00515 : 0.00514) * e * std::sin(mm + m) +
                (full ? 0.00209 : 0.00208) * e * e * std::sin(2.0 * m) -
                0.00111 * std::sin(mm - 2.0 * f) - 0.00057 * std::sin(mm + 2.0 * f) +
                0.00056 * e * std::sin(2.0 * mm + m) - 0.00042 * std::sin(3.0 * mm) +
                0.00042 * e * std::sin(m + 2.0 * f) + 0.00038 * e * std::sin(m - 2.0 * f) -
                0.00024 * e * std::sin(2.0 * mm - m) - 0.00017 * std::sin(node);
    } else {
        // In days, added at first quarter and subtracted at last; the other quarter terms are
        // common to both.
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mm);
        terms = -0.62801 * std::sin(mm) + 0.17172 * e * std::sin(m) -
                0.01183 * e * std::sin(mm + m) + 0.00862 * std::sin(2.0 * mm) +
                0.00804 * std::sin(2.0 * f) + 0.00454 * e * std::sin(mm - m) +
                0.00204 * e * e * std::sin(2.0 * m) - 0.00180 * std::sin(mm - 2.0 * f) -
                0.00070 * std::sin(mm + 2.0 * f) - 0.00040 * std::sin(3.0 * mm) -
                0.00034 * e * std::sin(2.0 * mm - m) + 0.00032 * e * std::sin(m + 2.0 * f) +
                0.00032 * e * std::sin(m - 2.0 * f) - 0.00028 * e * e * std::sin(mm + 2.0 * m) +
                0.00027 * e * std::sin(2.0 * mm + m) - 0.00017 * std::sin(node) +
                (phase == 1 ? w : -w);
    }
    return mean + terms;
}

double NearestMeanNewMoon(double julianDayTt) {
    // Day 2451565.0 is 14.90 days on, 0.505 of a month, and gives 1.
    return std::round((julianDayTt - MeanNewMoon2000Tt) / SynodicMonthDays);
}

}  // namespace mirzel::events
