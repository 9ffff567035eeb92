#include "ephemeris/moon.h"

#include "ephemeris/time_arguments.h"

BodyPosition MoonPosition(const ChartTime& time) {
    const double t = time.t;
    const double t2 = time.t2;

    // Mean arguments in degrees, left unreduced: the sines reduce them, and
    // only the final sum is normalised.
    const double l = 270.43416388888886 + 481267.88314166665 * t + -0.0011333333333333334 * t2;
    const double d = 350.73748611111114 + 445267.11421666667 * t + -0.001436111111111111 * t2;
    const double m = 358.47583333333336 + 35999.04975 * t + -0.00015 * t2;
    const double mp = 296.1046083333333 + 477198.84910833335 * t + 0.009191666666666667 * t2;
    const double f = 11.25088888888889 + 483202.02515 * t + -0.003211111111111111 * t2;

    const double d2 = d + d;
    const double d4 = d2 + d2;
    const double mp2 = mp + mp;
    const double f2 = f + f;
    const double m2 = m + m;
    const double mp3 = mp2 + mp;

    // Terms in Brown's order; each argument is formed left to right as the
    // term is written, and the three odd coefficients are kept as tabulated.
    double s = 0.0;
    s += 22639.6 * SinDeg(mp);
    s += -4586.5 * SinDeg(mp - d2);
    s += 2369.9 * SinDeg(d2);
    s += 769.0 * SinDeg(mp2);
    s += -668.1 * SinDeg(m);
    s += -411.6 * SinDeg(f2);
    s += -211.7 * SinDeg(mp2 - d2);
    s += -206.0 * SinDeg(mp + m - d2);
    s += 192.0 * SinDeg(mp + d2);
    s += -165.1 * SinDeg(m - d2);
    s += 147.7 * SinDeg(mp - m);
    s += -125.0 * SinDeg(d);
    s += -109.7 * SinDeg(mp + m);
    s += -55.2 * SinDeg(f2 - d2);
    s += -45.1 * SinDeg(mp + f2);
    s += 39.5 * SinDeg(mp - f2);
    s += -4.0 * SinDeg(mp2 + f2);
    s += -6.4 * SinDeg(mp - f2 + d2);
    s += -7.5 * SinDeg(m2);
    s += -8.100001 * SinDeg(m2 - d2);
    s += -7.6 * SinDeg(mp2 + m);
    s += -38.4 * SinDeg(mp - d4);
    s += 36.1 * SinDeg(mp3);
    s += -30.8 * SinDeg(mp2 - d4);
    s += 28.5 * SinDeg(mp - m - d2);
    s += -24.4 * SinDeg(m + d2);
    s += 18.6 * SinDeg(m - d);
    s += 18.0 * SinDeg(m + d);
    s += 14.6 * SinDeg(mp - m + d2);
    s += 14.4 * SinDeg(mp2 + d2);
    s += 14.0 * SinDeg(d4);
    s += -13.2 * SinDeg(mp3 - d2);
    s += 9.7 * SinDeg(mp2 - m);
    s += 9.399999 * SinDeg(mp - f2 - d2);
    s += -8.600001 * SinDeg(mp2 + m - d2);
    s += -8.5 * SinDeg(mp + d);
    s += -7.4 * SinDeg(mp + m2);
    s += -4.4 * SinDeg(mp + m - d4);

    return {NormalizeDegrees(l + s / 3600.0), MoonDailyMotion};
}
