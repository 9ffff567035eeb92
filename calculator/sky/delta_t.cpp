#include "sky/delta_t.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "sky/coordinates.h"
#include "sky/generated/delta_t_measured.h"
#include "sky/generated/delta_t_table.h"

namespace mirzel::sky {

namespace {

// How long after a seam between two sources the earlier one's value there
// takes to fade into the later one.
constexpr double SeamBlendYears = 1.0;

// Coefficients run from the constant term upwards, so the walk starts at the last: {a, b, c} gives
// (c * x + b) * x + a.
double Horner(double x, std::initializer_list<double> c) {
    double sum = 0.0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

// For 2020, u is 2 and the result is -20 + 32 * 4 = 108 s.
double LongTerm(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

// Espenak & Meeus, by the ranges of years they give; only those this
// file's sources use (before 1700, after the measurements).
double Before500(double y) {
    return Horner(y / 100.0,
                  {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
}

double Before1600(double y) {
    return Horner((y - 1000.0) / 100.0,
                  {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
}

double Before1700(double y) {
    return Horner(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
}

double Before2050(double y) {
    return Horner(y - 2000.0, {62.92, 0.32217, 0.005589});
}

double Before2150(double y) {
    return LongTerm(y) - 0.5628 * (2150.0 - y);
}

// Cubic through the four table values around the year; the first and last
// intervals use the four at that end.
double Observed(double y) {
    const auto& v = delta_t::Observed;
    const double x = (y - delta_t::FirstYear) / delta_t::YearStep;
    std::size_t i = static_cast<std::size_t>(std::floor(x));
    // Keeps i - 1 and i + 2 inside the table. At the ends p leaves 0..1: x = 0.5 gives i = 1 and p
    // = -0.5.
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

double MeasuredLastYear() {
    return delta_t::MeasuredFirstYear +
           static_cast<double>(delta_t::Measured.size() - 1) / delta_t::MeasuredRowsPerYear;
}

double Held(double) {
    return delta_t::Measured.back();
}

// 1 at s = 0 down to 0 at s = 1, with no slope at either end.
double Fade(double s) {
    return 1.0 - s * s * (3.0 - 2.0 * s);
}

// The polynomial from where the held value ends, its offset from that value
// fading out over BlendYears so that the rate of change stays within the
// observed record's.
double AfterHeld(double y) {
    const double held = delta_t::Measured.back();
    const double s = (y - delta_t::HeldUntilYear) / delta_t::BlendYears;
    return Before2050(y) + (held - Before2050(delta_t::HeldUntilYear)) * Fade(s);
}

// The sources in the order of years; each holds from its year to the next
// one's.
struct Source {
    double fromYear;
    double (*value)(double year);
};

const std::array<Source, 11>& Sources() {
    static const std::array<Source, 11> sources{{
        {-std::numeric_limits<double>::infinity(), LongTerm},
        {-500.0, Before500},
        {500.0, Before1600},
        {1600.0, Before1700},
        {static_cast<double>(delta_t::FirstYear), Observed},
        {delta_t::MeasuredFirstYear, Measured},
        {MeasuredLastYear(), Held},
        {delta_t::HeldUntilYear, AfterHeld},
        {delta_t::HeldUntilYear + delta_t::BlendYears, Before2050},
        {2050.0, Before2150},
        {2150.0, LongTerm},
    }};
    return sources;
}

}  // namespace

double DeltaTSeconds(double julianDayUt) {
    const double year = 2000.0 + (julianDayUt - JulianDayJ2000) / 365.25;
    const std::array<Source, 11>& sources = Sources();
    std::size_t k = sources.size() - 1;
    while (k > 0 && year < sources[k].fromYear) {
        --k;
    }
    const Source& source = sources[k];
    const double value = source.value(year);
    const double s = (year - source.fromYear) / SeamBlendYears;
    if (k == 0 || s >= 1.0) {
        return value;
    }
    // Where two sources disagree at their seam (by up to a quarter of a
    // second), the earlier one's value there fades into the later one, as
    // the held value does into the polynomial.
    const Source& before = sources[k - 1];
    return value + (before.value(source.fromYear) - source.value(source.fromYear)) * Fade(s);
}

}  // namespace mirzel::sky
