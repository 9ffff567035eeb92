/*
 * Works out the Ascendant in stages, each storing its results in chart.time and raising time.level
 * so that later calls skip what is done. ComputeAscendant asks for the latitude stage, which pulls
 * in the sidereal stage, which in turn calls PrepareTime. A stage whose inputs the moment lacks
 * leaves the level where it is, and the slot is then not written. The two rate functions work from
 * the same finished terms and bound how fast the result moves.
 */
#include "ephemeris/ascendant.h"

#include <cmath>

#include "calendar/arc_position.h"
#include "calendar/calendar.h"
#include "ephemeris/time_arguments.h"

namespace mirzel {

void PrepareSidereal(Chart& chart) {
    PrepareTime(chart);
    ChartTime& time = chart.time;
    if (time.level < 2 && time.completeness >= 1) {
        // For t = 1, s is 8664110.378, which rounds to 8664110 and wraps to 24110.
        const double s = SiderealAtEpoch + SiderealPerCentury * time.t;
        // nearbyint in the default rounding mode: halves go to the even second.
        time.siderealBase = WrapDaySeconds(static_cast<std::int32_t>(std::nearbyint(s)));
        time.obliquity = DegToRad(Obliquity1900 + Obliquity1900PerCentury * time.t);
        time.cosObliquity = std::cos(time.obliquity);
        time.tanObliquity = std::sin(time.obliquity) / time.cosObliquity;
        time.level = 2;
    }
    if (time.level < 3 && time.completeness >= 3) {
        // Fifteen arc seconds of longitude make one second of time. Base 42762 at 12:00, zone +3,
        // longitude 135420 gives 42762 + 43200 - 10800 + 9028 = 84190.
        const Moment& m = chart.moment;
        // The clock seconds come from secondsCopy; the division truncates
        // toward zero for west longitudes too.
        time.localSidereal = WrapDaySeconds(time.siderealBase + m.secondsCopy - m.zone * 3600 -
                                            m.zoneMinutes * 60 + m.place.longitude / 15);
        time.ramc = time.localSidereal * RadiansPerTimeSecond;
        time.level = 3;
    }
}

void PrepareLatitude(Chart& chart) {
    if (chart.time.level < 3) {
        PrepareSidereal(chart);
    }
    ChartTime& time = chart.time;
    if (time.level != 3 || time.completeness < 4) {
        return;
    }
    time.latitudeRadians = chart.moment.place.latitude * RadiansPerArcSecond;
    // The same sine and cosine as computed anew, so the term keeps its bits.
    LatitudeSines& sines = chart.latitude;
    // SetMoment resets chart.time but not these sines, so they survive a change of moment and are
    // keyed by latitude alone.
    if (!sines.known || sines.latitude != chart.moment.place.latitude) {
        sines.sine = std::sin(time.latitudeRadians);
        sines.cosine = std::cos(time.latitudeRadians);
        sines.latitude = chart.moment.place.latitude;
        sines.known = true;
    }
    // At the poles the cosine is tiny but not zero, so the term stays finite.
    time.latitudeTerm = sines.sine * time.tanObliquity / sines.cosine;
    time.level = 4;
}

void ComputeAscendant(Chart& chart, std::uint8_t slot) {
    PrepareLatitude(chart);
    const ChartTime& time = chart.time;
    // Tests completeness rather than a level change, because level 4 may already stand from an
    // earlier call.
    if (time.completeness < 4) {
        return;
    }
    chart.slots[slot - 1].Set(static_cast<std::int32_t>(AscendantDegrees(time) * 3600.0),
                              AscendantSpeed);
}

double AscendantDegrees(const ChartTime& time) {
    const double y = std::cos(time.ramc);
    const double x = -time.cosObliquity * (std::sin(time.ramc) + time.latitudeTerm);
    return NormalizeDegrees(RadToDeg(QuadrantAngle(y, x)));
}

AscendantRates AscendantRateBounds(const ChartTime& time) {
    AscendantRates rates;
    // k / c is the latitude term tan(phi) tan(eps).
    if (time.level < 4 || !(std::fabs(time.latitudeTerm) <= 0.9)) {
        return rates;
    }
    const double c = time.cosObliquity;
    const double k = c * time.latitudeTerm;
    rates.known = true;
    rates.cosObliquity = c;
    rates.k = k;
    rates.slowest = (c - std::fabs(k)) / ((c + std::fabs(k)) * (c + std::fabs(k)) + 1.0);
    return rates;
}

// Needs rates with known set: then |k| <= 0.9 c keeps the numerator positive, and the denominator,
// (c + k)^2 at s = 1 and (c - k)^2 at s = -1, stays above zero.
double FastestAscendantRate(const AscendantRates& rates, double low, double high) {
    const double c = rates.cosObliquity;
    const double k = rates.k;
    const double sin2 = 1.0 - c * c;
    const auto denominator = [&](double s) {
        return -sin2 * s * s + 2.0 * c * k * s + k * k + 1.0;
    };
    const double numerator = c + k * (k >= 0.0 ? high : low);
    return numerator / std::fmin(denominator(low), denominator(high));
}

double QuadrantAngle(double y, double x) {
    if (x == 0.0) {
        x = 1e-06;
    }
    double r = std::atan(y / x);
    if (r < 0.0) {
        r += Pi;
    }
    // The arctangent repeats every half turn, so the sign of y picks the half: (y, x) = (-1, 1)
    // goes from -pi/4 to 3pi/4 above, then to 7pi/4 here.
    if (y < 0.0) {
        r += Pi;
    }
    if (r < 0.0) {
        r += TwoPi;
    }
    if (r > TwoPi) {
        r -= TwoPi;
    }
    return r;
}

}  // namespace mirzel
