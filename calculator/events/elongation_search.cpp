#include "events/elongation_search.h"

#include <cmath>

#include "sky/sky_positions.h"
#include "units/units.h"

namespace mirzel::events {

double ElongationFrom(double angle, double julianDayTt, MoonTheory moon) {
    // The nutation in longitude moves the Moon and the Sun alike, so the
    // elongation does not hold it: none is computed.
    constexpr sky::Nutation none{0.0, 0.0, 0.0};
    return sky::SignedAngle(ApparentMoonLongitude(moon, julianDayTt, none) -
                            sky::ApparentSunWithNutation(julianDayTt, none).longitude - angle);
}

ElongationEvent SearchElongation(double angle, double guessUt, const SearchCaps& caps,
                                 MoonTheory moon) {
    // The search runs in TT, where the positions are smooth; UT only at the end.
    double t = sky::TerrestrialTime(guessUt);
    double f = ElongationFrom(angle, t, moon);
    double rate = MeanElongationRate;
    for (std::uint8_t step = 0; step < caps.elongationSteps; ++step) {
        const double move = -f / rate;
        const double next = t + move;
        if (std::fabs(move) < ElongationToleranceDays) {
            return {SearchOutcome::Found, sky::UniversalTime(next)};
        }
        const double fNext = ElongationFrom(angle, next, moon);
        // The secant's rate, kept to the range the elongation's rate can
        // take so that a wrap or a tiny step cannot throw the next one away.
        const double secant = (fNext - f) / (next - t);
        rate = std::fmin(std::fmax(secant, 0.5 * MeanElongationRate), 1.5 * MeanElongationRate);
        t = next;
        f = fNext;
    }
    return {SearchOutcome::StepCapReached, sky::UniversalTime(t)};
}

namespace {

// Degrees a day of the mean elongation D, the Sun's and the Moon's mean
// anomalies M and M', the Moon's argument of latitude F (Meeus 47.2-47.5)
// and the Sun's mean longitude (25.2).
constexpr double RateD = 12.19074912;
constexpr double RateM = 0.98560028;
constexpr double RateMoonM = 13.06499295;
constexpr double RateF = 13.22935024;
constexpr double RateSunMean = 0.98564736;
constexpr double RateMoonMean = 13.17639648;

// A term of A degrees in an argument turning at `rate` degrees a day moves
// the longitude by A rate pi/180 degrees a day at most.
constexpr double TermRate(double amplitude, double rate) {
    return amplitude * rate * RadiansPerDegree;
}

// The Sun's apparent longitude's rate, radians a day: the mean motion, the
// equation of the centre's derivative (Meeus 25.4) and the Earth's monthly
// swing about the Earth-Moon barycentre (6.44" in D); the planets' pulls,
// left out, move it by 1.4e-4 of its value over 1600-2400.
double SunLongitudeRate(double julianDayTt) {
    const double d = julianDayTt - sky::JulianDayJ2000;
    const double c = d / 36525.0;
    const double m = (357.5291092 + RateM * d) * RadiansPerDegree;
    const double e = (297.8501921 + RateD * d) * RadiansPerDegree;
    return (RateSunMean +
            TermRate(1.914602 - 0.004817 * c - 0.000014 * c * c, RateM) * std::cos(m) +
            TermRate(0.019993 - 0.000101 * c, 2.0 * RateM) * std::cos(2.0 * m) +
            TermRate(0.000289, 3.0 * RateM) * std::cos(3.0 * m) +
            TermRate(6.44 / 3600.0, RateD) * std::cos(e)) *
           RadiansPerDegree;
}

// The elongation's rate, radians a day, from the Moon's seven largest
// longitude terms (Meeus 47.A), within 1 % of the true rate.
double ElongationRateNear(double julianDayTt) {
    const double d = julianDayTt - sky::JulianDayJ2000;
    const double e = (297.8501921 + RateD * d) * RadiansPerDegree;
    const double sunM = (357.5291092 + RateM * d) * RadiansPerDegree;
    const double moonM = (134.9633964 + RateMoonM * d) * RadiansPerDegree;
    const double f = (93.2720950 + RateF * d) * RadiansPerDegree;
    const double moon =
        RateMoonMean + TermRate(6.288774, RateMoonM) * std::cos(moonM) +
        TermRate(1.274027, 2.0 * RateD - RateMoonM) * std::cos(2.0 * e - moonM) +
        TermRate(0.658314, 2.0 * RateD) * std::cos(2.0 * e) +
        TermRate(0.213618, 2.0 * RateMoonM) * std::cos(2.0 * moonM) -
        TermRate(0.114332, 2.0 * RateF) * std::cos(2.0 * f) +
        TermRate(0.058793, 2.0 * RateD + RateMoonM) * std::cos(2.0 * e + moonM) +
        TermRate(0.057066, 2.0 * RateD - RateM - RateMoonM) * std::cos(2.0 * e - sunM - moonM);
    return moon * RadiansPerDegree - SunLongitudeRate(julianDayTt);
}

// The elongation with the Sun's place kept from the last precise one while
// the steps stay within SunReuseDays of it.
class ElongationWithSun {
public:
    ElongationWithSun(double angle, MoonTheory moon) : angle_(angle), moon_(moon) {}

    double At(double julianDayTt) {
        constexpr sky::Nutation none{0.0, 0.0, 0.0};
        double sun = 0.0;
        if (haveSun_ && std::fabs(julianDayTt - sunTt_) < SunReuseDays) {
            sun = sunLongitude_ + sunRate_ * (julianDayTt - sunTt_);
        } else {
            sun = sky::ApparentSunWithNutation(julianDayTt, none).longitude;
            sunTt_ = julianDayTt;
            sunLongitude_ = sun;
            sunRate_ = SunLongitudeRate(julianDayTt);
            haveSun_ = true;
        }
        return sky::SignedAngle(ApparentMoonLongitude(moon_, julianDayTt, none) - sun - angle_);
    }

private:
    double angle_;
    MoonTheory moon_;
    bool haveSun_ = false;
    double sunTt_ = 0.0;
    double sunLongitude_ = 0.0;
    double sunRate_ = 0.0;
};

}  // namespace

ElongationEvent RefineElongation(double angle, double guessUt, const SearchCaps& caps,
                                 MoonTheory moon) {
    ElongationWithSun elongation(angle, moon);
    double t = sky::TerrestrialTime(guessUt);
    double f = elongation.At(t);
    double rate = ElongationRateNear(t);
    for (std::uint8_t step = 0; step < caps.elongationSteps; ++step) {
        const double move = -f / rate;
        const double next = t + move;
        if (std::fabs(move) < ElongationToleranceDays) {
            return {SearchOutcome::Found, sky::UniversalTime(next)};
        }
        const double fNext = elongation.At(next);
        const double secant = (fNext - f) / (next - t);
        rate = std::fmin(std::fmax(secant, 0.5 * MeanElongationRate), 1.5 * MeanElongationRate);
        t = next;
        f = fNext;
    }
    return {SearchOutcome::StepCapReached, sky::UniversalTime(t)};
}

}  // namespace mirzel::events
