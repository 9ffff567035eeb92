#include "sky/planets.h"

#include <cmath>
#include <cstddef>

#include "sky/planets_vsop.h"
#include "sky/pluto.h"
#include "sky/precession.h"

namespace mirzel::sky {

namespace {

constexpr double LightDaysPerAu = KmPerAu / SpeedOfLightKmPerS / SecondsPerDay;

constexpr std::array<VsopBody, 7> VsopBodies{VsopBody::Mercury, VsopBody::Venus,  VsopBody::Mars,
                                             VsopBody::Jupiter, VsopBody::Saturn, VsopBody::Uranus,
                                             VsopBody::Neptune};

double Length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The planet back by `days`, from its velocity and the Sun's pull: over a
// light time (at most 0.3 days for Neptune) the terms after these are below
// a metre for the inner planets and a few for the outer.
Vector3 Earlier(const HeliocentricState& state, double days) {
    const Vector3& p = state.position;
    const double r = Length(p);
    const double pull = -SolarGm / (r * r * r) * 0.5 * days * days;
    return {p.x - days * state.velocity.x + pull * p.x, p.y - days * state.velocity.y + pull * p.y,
            p.z - days * state.velocity.z + pull * p.z};
}

}  // namespace

VsopBody VsopBodyOf(Planet planet) {
    return VsopBodies[static_cast<std::size_t>(planet)];
}

HeliocentricState PlanetState(Planet planet, double julianDayTt) {
    if (planet == Planet::Pluto) {
        return PlutoState(julianDayTt);
    }
    return VsopState(VsopBodyOf(planet), julianDayTt);
}

EclipticPosition ApparentPlanetWithNutation(Planet planet, double julianDayTt,
                                            const Nutation& nutation) {
    return ApparentPlanetFromStates(planet, julianDayTt, VsopState(VsopBody::Earth, julianDayTt),
                                    PlanetState(planet, julianDayTt), nutation);
}

EclipticPosition ApparentPlanetFromStates(Planet planet, double julianDayTt,
                                          const HeliocentricState& earth,
                                          const HeliocentricState& body, const Nutation& nutation) {
    // Two passes: the first light time errs by the distance's change over it
    // (under 2e-4 of it), the second by its square.
    double lightDays = 0.0;
    Vector3 seen{};
    for (int pass = 0; pass < 2; ++pass) {
        const Vector3 then = Earlier(body, lightDays);
        seen = {then.x - earth.position.x, then.y - earth.position.y, then.z - earth.position.z};
        lightDays = Length(seen) * LightDaysPerAu;
    }
    const Vector3 then = Earlier(body, lightDays);
    seen = {then.x - earth.position.x, then.y - earth.position.y, then.z - earth.position.z};
    const double distance = Length(seen);
    // Annual aberration: the direction moves by v/c, the Earth's velocity
    // times the light time over the distance.
    const Vector3 apparent{seen.x + lightDays * earth.velocity.x,
                           seen.y + lightDays * earth.velocity.y,
                           seen.z + lightDays * earth.velocity.z};
    const EclipticDirection j2000{std::atan2(apparent.y, apparent.x),
                                  std::atan2(apparent.z, std::hypot(apparent.x, apparent.y))};
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    // Meeus's Pluto is already referred to FK5's equinox; VSOP87's frame
    // takes the tie.
    const EclipticDirection precessed = PrecessFromJ2000(j2000, t);
    const EclipticDirection ofDate = planet == Planet::Pluto ? precessed : VsopToFk5(precessed, t);
    return {NormalizeRadians(ofDate.longitude + nutation.longitude), ofDate.latitude,
            distance * KmPerAu};
}

EclipticPosition ApparentPlanet(Planet planet, double julianDayTt) {
    return ApparentPlanetWithNutation(planet, julianDayTt, NutationAt(julianDayTt));
}

}  // namespace mirzel::sky
