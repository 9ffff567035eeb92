/*
 * Binds the shared ELP summation to one set of mean arguments and one cut of the terms, then turns
 * its geometric place into the apparent one. Each entry point runs De405::Moon for the Julian day;
 * all but GeometricMoonDe405 pass the result through Apparent, which needs the distance as well as
 * the longitude. Nothing is stored here between calls, so they need no order.
 */
#include "sky/moon_elp_de405.h"

#include "sky/generated/elp_de405_terms.h"
#include "sky/moon_elp_series.h"
#include "sky/nutation.h"

namespace mirzel::sky {

namespace {

using elp_series::De405Arguments;

// Theory looks these members up by name, so a renamed one stops the build. The arrays are bound by
// reference, not copied.
struct De405Terms {
    static constexpr const auto& MainLongitude = elp_de405::MainLongitude;
    static constexpr const auto& MainLatitude = elp_de405::MainLatitude;
    static constexpr const auto& MainDistance = elp_de405::MainDistance;
    static constexpr const auto& PerturbationLongitude = elp_de405::PerturbationLongitude;
    static constexpr const auto& PerturbationLongitudeT = elp_de405::PerturbationLongitudeT;
    static constexpr const auto& PerturbationLongitudeT2 = elp_de405::PerturbationLongitudeT2;
    static constexpr const auto& PerturbationLatitude = elp_de405::PerturbationLatitude;
    static constexpr const auto& PerturbationLatitudeT = elp_de405::PerturbationLatitudeT;
    static constexpr const auto& PerturbationLatitudeT2 = elp_de405::PerturbationLatitudeT2;
    static constexpr const auto& PerturbationDistance = elp_de405::PerturbationDistance;
    static constexpr const auto& PerturbationDistanceT = elp_de405::PerturbationDistanceT;
    static constexpr const auto& PerturbationDistanceT2 = elp_de405::PerturbationDistanceT2;
    // A Cheap value counts the leading entries the cheap sum takes. It must not exceed its array's
    // size, as the loops index up to it unchecked.
    static constexpr std::size_t MainLongitudeCheap = elp_de405::MainLongitudeCheap;
    static constexpr std::size_t MainLatitudeCheap = elp_de405::MainLatitudeCheap;
    static constexpr std::size_t MainDistanceCheap = elp_de405::MainDistanceCheap;
    static constexpr std::size_t PerturbationLongitudeCheap = elp_de405::PerturbationLongitudeCheap;
    static constexpr std::size_t PerturbationLongitudeTCheap =
        elp_de405::PerturbationLongitudeTCheap;
    static constexpr std::size_t PerturbationLongitudeT2Cheap =
        elp_de405::PerturbationLongitudeT2Cheap;
    static constexpr std::size_t PerturbationLatitudeCheap = elp_de405::PerturbationLatitudeCheap;
    static constexpr std::size_t PerturbationLatitudeTCheap = elp_de405::PerturbationLatitudeTCheap;
    static constexpr std::size_t PerturbationLatitudeT2Cheap =
        elp_de405::PerturbationLatitudeT2Cheap;
    static constexpr std::size_t PerturbationDistanceCheap = elp_de405::PerturbationDistanceCheap;
    static constexpr std::size_t PerturbationDistanceTCheap = elp_de405::PerturbationDistanceTCheap;
    static constexpr std::size_t PerturbationDistanceT2Cheap =
        elp_de405::PerturbationDistanceT2Cheap;

    // Theory runs this at compile time to size its table of turns by each argument's largest
    // multiple. If the listed arrays reach 3 for an argument, an unlisted one using 4 fails to
    // compile. The callable must be generic, since the arrays' lengths are part of their types.
    template <typename F>
    static constexpr void ForEachPerturbation(F f) {
        f(elp_de405::PerturbationLongitude);
        f(elp_de405::PerturbationLongitudeT);
        f(elp_de405::PerturbationLongitudeT2);
        f(elp_de405::PerturbationLatitude);
        f(elp_de405::PerturbationLatitudeT);
        f(elp_de405::PerturbationLatitudeT2);
        f(elp_de405::PerturbationDistance);
        f(elp_de405::PerturbationDistanceT);
        f(elp_de405::PerturbationDistanceT2);
    }
};

using De405 = elp_series::Theory<De405Arguments, De405Terms>;

EclipticPosition Apparent(const EclipticPosition& p, const Nutation& nutation) {
    // Only the longitude changes. At 400,000 km the light time is 1.334 s, which takes off about
    // 0.73".
    return elp_series::ApparentFromGeometric(p, nutation.longitude);
}

}  // namespace

EclipticPosition GeometricMoonDe405(double julianDayTt) {
    return De405::Moon(julianDayTt, false, true);
}

EclipticPosition ApparentMoonDe405(double julianDayTt) {
    return Apparent(GeometricMoonDe405(julianDayTt), NutationAt(julianDayTt));
}

// The nutation must belong to the same instant; only its longitude is read.
EclipticPosition ApparentMoonDe405WithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(GeometricMoonDe405(julianDayTt), nutation);
}

EclipticPosition ApparentMoonDe405Cheap(double julianDayTt) {
    // The distance is cut too, but an error of 100 km there shifts the light-time correction by
    // only about 0.0002".
    return Apparent(De405::Moon(julianDayTt, true, true), NutationAt(julianDayTt));
}

EclipticPosition ApparentMoonDe405CheapWithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(De405::Moon(julianDayTt, true, true), nutation);
}

double ApparentMoonDe405Longitude(double julianDayTt, const Nutation& nutation) {
    // Without its series the latitude is left at 0, so only the longitude may leave this function.
    return Apparent(De405::Moon(julianDayTt, false, false), nutation).longitude;
}

}  // namespace mirzel::sky
