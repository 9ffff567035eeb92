/*
 * Turns the Earth's heliocentric place into the Sun's geocentric one. The place comes either from
 * the series summed here or from a state the caller already holds; both go through SunFromEarth,
 * which reverses it and brings it to the equinox of date. Apparent then adds nutation and
 * aberration, so it must be given a geometric position, and only once.
 */
#include "sky/sun_vsop.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "sky/generated/vsop_earth_terms.h"
#include "sky/nutation.h"
#include "sky/precession.h"

namespace mirzel::sky {

namespace {

template <std::size_t N>
double Sum(const std::array<vsop::Term, N>& terms, double tau) {
    double sum = 0.0;
    for (const vsop::Term& term : terms) {
        sum += term.a * std::cos(term.b + term.c * tau);
    }
    return sum;
}

template <std::size_t N0, std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4,
          std::size_t N5>
double Series(const std::array<vsop::Term, N0>& s0, const std::array<vsop::Term, N1>& s1,
              const std::array<vsop::Term, N2>& s2, const std::array<vsop::Term, N3>& s3,
              const std::array<vsop::Term, N4>& s4, const std::array<vsop::Term, N5>& s5,
              double tau) {
    // Horner's nesting: the sum for power n is multiplied by tau n times, with no explicit power.
    return Sum(s0, tau) +
           tau * (Sum(s1, tau) +
                  tau * (Sum(s2, tau) +
                         tau * (Sum(s3, tau) + tau * (Sum(s4, tau) + tau * Sum(s5, tau)))));
}

constexpr double AberrationArcSeconds = 20.4898;  // at 1 au

// The Earth seen from the Sun (l, b, r: J2000), turned round; then from
// J2000 to date.
EclipticPosition SunFromEarth(double l, double b, double r, double tau) {
    // Centuries, for the precession and the FK5 turn: tau 0.1 gives t 1.
    const double t = tau * 10.0;
    const EclipticDirection sun = PrecessFromJ2000({l + Pi, -b}, t);
    const EclipticDirection fk5 = VsopToFk5(sun, t);
    return {fk5.longitude, fk5.latitude, r * KmPerAu};
}

EclipticPosition Apparent(EclipticPosition p, const Nutation& nutation) {
    const double au = p.distanceKm / KmPerAu;
    // Only the longitude changes. Aberration grows as the Sun nears: 20.84 arc seconds at 0.983
    // au, 20.15 at 1.017 au.
    p.longitude = NormalizeRadians(p.longitude + nutation.longitude -
                                   AberrationArcSeconds / au * RadiansPerArcSecond);
    return p;
}

}  // namespace

EclipticPosition GeometricSun(double julianDayTt) {
    const double tau = (julianDayTt - JulianDayJ2000) / DaysPerMillennium;
    using namespace vsop;
    const double l = Series(L0, L1, L2, L3, L4, L5, tau);
    const double b = Series(B0, B1, B2, B3, B4, B5, tau);
    const double r = Series(R0, R1, R2, R3, R4, R5, tau);
    return SunFromEarth(l, b, r, tau);
}

EclipticPosition ApparentSunWithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(GeometricSun(julianDayTt), nutation);
}

EclipticPosition ApparentSunFromEarth(double julianDayTt, const HeliocentricState& earth,
                                      const Nutation& nutation) {
    const Vector3& p = earth.position;
    const double tau = (julianDayTt - JulianDayJ2000) / DaysPerMillennium;
    // The state must be the Earth's at this same TT, since tau here only sets the precession and
    // the frame turn. atan2 can give a negative longitude; the normalizing in Apparent brings it
    // to the same range as the series' path.
    return Apparent(SunFromEarth(std::atan2(p.y, p.x), std::atan2(p.z, std::hypot(p.x, p.y)),
                                 std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), tau),
                    nutation);
}

EclipticPosition ApparentSun(double julianDayTt) {
    return ApparentSunWithNutation(julianDayTt, NutationAt(julianDayTt));
}

}  // namespace mirzel::sky
