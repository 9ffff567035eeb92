/*
 * Evaluates a body's series at a moment, and separately converts spherical coordinates with their
 * rates into rectangular position and velocity. VsopState picks the body's table, turns the date
 * into millennia from J2000 and hands both to the shared summation, with a callback for each
 * term's cosine and sine.
 */
#include "sky/planets_vsop.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "sky/coordinates.h"
#include "sky/generated/vsop_earth_terms.h"
#include "sky/generated/vsop_planet_terms.h"
#include "sky/vsop_sum.h"

namespace mirzel::sky {

namespace {

constexpr vsop::PlanetSeries Earth{{vsop::L0, vsop::L1, vsop::L2, vsop::L3, vsop::L4, vsop::L5},
                                   {vsop::B0, vsop::B1, vsop::B2, vsop::B3, vsop::B4, vsop::B5},
                                   {vsop::R0, vsop::R1, vsop::R2, vsop::R3, vsop::R4, vsop::R5}};

// Indexed by VsopBody.
constexpr std::array<const vsop::PlanetSeries*, 8> Bodies{
    &vsop::Mercury, &vsop::Venus,  &Earth,        &vsop::Mars,
    &vsop::Jupiter, &vsop::Saturn, &vsop::Uranus, &vsop::Neptune};

}  // namespace

// Differentiates the position by the product rule, so the velocity is in distance units per time
// unit of the rates. At longitude and latitude 0 it reduces to (distanceRate, distance *
// longitudeRate, distance * latitudeRate).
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
    // The circle of latitude shrinks with cosB, so the same longitude rate moves the body less
    // away from the ecliptic.
    const double along = distance * cosB * longitudeRate;
    const Vector3 velocity{radial * cosB * cosL - up * sinB * cosL - along * sinL,
                           radial * cosB * sinL - up * sinB * sinL + along * cosL,
                           radial * sinB + up * cosB};
    return {position, velocity};
}

// The index is unchecked: Bodies must keep the order of VsopBody's values.
const vsop::PlanetSeries& VsopSeries(VsopBody body) {
    return *Bodies[static_cast<std::size_t>(body)];
}

HeliocentricState VsopState(VsopBody body, double julianDayTt) {
    const double tau = (julianDayTt - JulianDayJ2000) / DaysPerMillennium;
    return VsopStateFrom(VsopSeries(body), tau, [tau](const vsop::Term& term, std::size_t) {
        const double angle = term.b + term.c * tau;
        return VsopTurn{std::cos(angle), std::sin(angle)};
    });
}

}  // namespace mirzel::sky
