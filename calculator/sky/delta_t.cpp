#include "sky/delta_t.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "sky/coordinates.h"
#include "sky/delta_t_measured.h"
#include "sky/delta_t_table.h"

namespace mirzel::sky {

namespace {

double Horner(double x, std::initializer_list<double> c) {
    double sum = 0.0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

double LongTerm(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// Espenak & Meeus, by the ranges of years they give.
double Polynomial(double y) {
    if (y < -500.0) {
        return LongTerm(y);
    }
    if (y < 500.0) {
        return Horner(y / 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                                  0.0090316521});
    }
    if (y < 1600.0) {
        return Horner((y - 1000.0) / 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                             -0.005050998, 0.0083572073});
    }
    if (y < 1700.0) {
        return Horner(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
    }
    if (y < 1800.0) {
        return Horner(y - 1700.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0});
    }
    if (y < 1860.0) {
        return Horner(y - 1800.0, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                   0.0000121272, -0.0000001699, 0.000000000875});
    }
    if (y < 1900.0) {
        return Horner(y - 1860.0,
                      {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0});
    }
    if (y < 1920.0) {
        return Horner(y - 1900.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    }
    if (y < 1941.0) {
        return Horner(y - 1920.0, {21.20, 0.84493, -0.076100, 0.0020936});
    }
    if (y < 1961.0) {
        return Horner(y - 1950.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0});
    }
    if (y < 1986.0) {
        return Horner(y - 1975.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0});
    }
    if (y < 2005.0) {
        return Horner(y - 2000.0,
                      {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    }
    if (y < 2050.0) {
        return Horner(y - 2000.0, {62.92, 0.32217, 0.005589});
    }
    if (y < 2150.0) {
        return LongTerm(y) - 0.5628 * (2150.0 - y);
    }
    return LongTerm(y);
}

// Cubic through the four table values around the year; the first and last
// intervals use the four at that end.
double Observed(double y) {
    const auto& v = delta_t::Observed;
    const double x = (y - delta_t::FirstYear) / delta_t::YearStep;
    std::size_t i = static_cast<std::size_t>(std::floor(x));
    i = i < 1 ? 1 : (i > v.size() - 3 ? v.size() - 3 : i);
    const double p = x - static_cast<double>(i);  // 0..1 inside [i, i+1]
    const double a = v[i - 1];
    const double b = v[i];
    const double c = v[i + 1];
    const double d = v[i + 2];
    // Lagrange's weights for the abscissae -1, 0, 1, 2.
    return -a * p * (p - 1.0) * (p - 2.0) / 6.0 + b * (p + 1.0) * (p - 1.0) * (p - 2.0) / 2.0 -
           c * (p + 1.0) * p * (p - 2.0) / 2.0 + d * (p + 1.0) * p * (p - 1.0) / 6.0;
}

// Linear between the monthly rows.
double Measured(double y) {
    const auto& v = delta_t::Measured;
    const double x = (y - delta_t::MeasuredFirstYear) * delta_t::MeasuredRowsPerYear;
    std::size_t i = static_cast<std::size_t>(std::floor(x));
    i = i > v.size() - 2 ? v.size() - 2 : i;
    const double p = x - static_cast<double>(i);
    return v[i] + (v[i + 1] - v[i]) * p;
}

// The polynomial from where the held value ends, its offset from that value
// fading out by a smoothstep so that neither Delta-T nor its rate jumps at
// the seam's start.
double Blended(double y) {
    const double held = delta_t::Measured.back();
    const double s = (y - delta_t::HeldUntilYear) / delta_t::BlendYears;
    const double fade = 1.0 - s * s * (3.0 - 2.0 * s);
    return Polynomial(y) + (held - Polynomial(delta_t::HeldUntilYear)) * fade;
}

}  // namespace

double DeltaTSeconds(double julianDayUt) {
    const double year = 2000.0 + (julianDayUt - JulianDayJ2000) / 365.25;
    const double measuredLast =
        delta_t::MeasuredFirstYear +
        static_cast<double>(delta_t::Measured.size() - 1) / delta_t::MeasuredRowsPerYear;
    if (year >= delta_t::FirstYear && year < delta_t::MeasuredFirstYear) {
        return Observed(year);
    }
    if (year >= delta_t::MeasuredFirstYear && year <= measuredLast) {
        return Measured(year);
    }
    if (year > measuredLast && year <= delta_t::HeldUntilYear) {
        return delta_t::Measured.back();
    }
    if (year > delta_t::HeldUntilYear && year < delta_t::HeldUntilYear + delta_t::BlendYears) {
        return Blended(year);
    }
    return Polynomial(year);
}

}  // namespace mirzel::sky
