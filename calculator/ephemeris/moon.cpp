#include "ephemeris/moon.h"

#include "ephemeris/moon_terms.h"
#include "ephemeris/time_arguments.h"

namespace mirzel {

MoonSeries StartMoonSeries(const ChartTime& time) {
    const double t = time.t;
    const double t2 = time.t2;

    // Mean arguments in degrees, left unreduced: the sines reduce them, and
    // only the final sum is normalised.
    MoonSeries series;
    series.meanLongitude =
        270.43416388888886 + 481267.88314166665 * t + -0.0011333333333333334 * t2;
    series.d = 350.73748611111114 + 445267.11421666667 * t + -0.001436111111111111 * t2;
    series.m = 358.47583333333336 + 35999.04975 * t + -0.00015 * t2;
    series.mp = 296.1046083333333 + 477198.84910833335 * t + 0.009191666666666667 * t2;
    series.f = 11.25088888888889 + 483202.02515 * t + -0.003211111111111111 * t2;
    return series;
}

void SumMoonSeries(MoonSeries& series, std::size_t until) {
    // Each argument is formed left to right as Brown writes it (M', M, F,
    // D); the multiples are small integers, so every product is the exact
    // sum of copies.
    for (; series.terms < until; ++series.terms) {
        const MoonTerm& term = MoonTerms[series.terms];
        const double argument =
            term.mp * series.mp + term.m * series.m + term.f * series.f + term.d * series.d;
        series.sum += term.arcSeconds * SinDeg(argument);
    }
}

double MoonSeriesLongitude(const MoonSeries& series) {
    return NormalizeDegrees(series.meanLongitude + series.sum / 3600.0);
}

BodyPosition MoonPosition(const ChartTime& time) {
    MoonSeries series = StartMoonSeries(time);
    SumMoonSeries(series, MoonTermCount);
    return {MoonSeriesLongitude(series), MoonDailyMotion};
}

}  // namespace mirzel
