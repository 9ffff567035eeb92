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
    const auto at = [&](const MeanArgument& a) {
        return a.at1900 + a.perCentury * t + a.perCentury2 * t2;
    };
    series.meanLongitude = at(MoonMeanLongitude);
    series.d = at(MoonMeanElongation);
    series.m = at(SunMeanAnomaly);
    series.mp = at(MoonMeanAnomaly);
    series.f = at(MoonArgumentOfLatitude);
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
