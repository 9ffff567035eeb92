#include "sky/planets_vsop.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "sky/coordinates.h"
#include "sky/generated/vsop_earth_terms.h"
#include "sky/generated/vsop_planet_terms.h"

namespace mirzel::sky {

namespace {

constexpr vsop::PlanetSeries Earth{{vsop::L0, vsop::L1, vsop::L2, vsop::L3, vsop::L4, vsop::L5},
                                   {vsop::B0, vsop::B1, vsop::B2, vsop::B3, vsop::B4, vsop::B5},
                                   {vsop::R0, vsop::R1, vsop::R2, vsop::R3, vsop::R4, vsop::R5}};

// Indexed by VsopBody.
constexpr std::array<const vsop::PlanetSeries*, 8> Bodies{
    &vsop::Mercury, &vsop::Venus,  &Earth,        &vsop::Mars,
    &vsop::Jupiter, &vsop::Saturn, &vsop::Uranus, &vsop::Neptune};

struct ValueAndRate {
    double value;
    double rate;  // a millennium
};

ValueAndRate Sum(const vsop::PowerSeries& series, double tau) {
    double value = 0.0;
    double rate = 0.0;
    double power = 1.0;       // tau^n
    double powerBelow = 0.0;  // n tau^(n-1)
    for (std::size_t n = 0; n < series.size(); ++n) {
        double sum = 0.0;
        double derivative = 0.0;
        for (const vsop::Term& term : series[n]) {
            const double angle = term.b + term.c * tau;
            sum += term.a * std::cos(angle);
            derivative -= term.a * term.c * std::sin(angle);
        }
        value += power * sum;
        rate += powerBelow * sum + power * derivative;
        powerBelow = static_cast<double>(n + 1) * power;
        power *= tau;
    }
    return {value, rate};
}

}  // namespace

HeliocentricState StateFromSpherical(double longitude, double latitude, double distance,
                                     double longitudeRate, double latitudeRate,
                                     double distanceRate) {
    const double cosL = std::cos(longitude);
    const double sinL = std::sin(longitude);
    const double cosB = std::cos(latitude);
    const double sinB = std::sin(latitude);
    const Vector3 position{distance * cosB * cosL, distance * cosB * sinL, distance * sinB};
    // d/dt of each component: the distance's, the latitude's and the
    // longitude's share.
    const double radial = distanceRate;
    const double up = distance * latitudeRate;
    const double along = distance * cosB * longitudeRate;
    const Vector3 velocity{radial * cosB * cosL - up * sinB * cosL - along * sinL,
                           radial * cosB * sinL - up * sinB * sinL + along * cosL,
                           radial * sinB + up * cosB};
    return {position, velocity};
}

const vsop::PlanetSeries& VsopSeries(VsopBody body) {
    return *Bodies[static_cast<std::size_t>(body)];
}

HeliocentricState VsopState(VsopBody body, double julianDayTt) {
    const double tau = (julianDayTt - JulianDayJ2000) / DaysPerMillennium;
    const vsop::PlanetSeries& series = VsopSeries(body);
    const ValueAndRate l = Sum(series.l, tau);
    const ValueAndRate b = Sum(series.b, tau);
    const ValueAndRate r = Sum(series.r, tau);
    return StateFromSpherical(l.value, b.value, r.value, l.rate / DaysPerMillennium,
                              b.rate / DaysPerMillennium, r.rate / DaysPerMillennium);
}

}  // namespace mirzel::sky
