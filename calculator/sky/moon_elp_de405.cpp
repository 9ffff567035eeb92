#include "sky/moon_elp_de405.h"

#include "sky/generated/elp_de405_terms.h"
#include "sky/moon_elp_series.h"
#include "sky/nutation.h"

namespace mirzel::sky {

namespace {

using elp_series::Dms;
using elp_series::MeanArguments;
using elp_series::MoonMeanMotion;

// ELP/MPP02's nominal W1, W2, W3, T and perihelion with the corrections of
// their fit to DE405 (Chapront & Francou 2003, Table 1: W1 -0.07008",
// -0.35106"/cy, -0.03743"/cy^2; W2 +0.20794", +0.08017"/cy; W3 -0.07215",
// -0.04317"/cy; T -0.00033", +0.00732"/cy; the perihelion -0.00749"), and
// the IAU 2000 correction of the precession, -0.29965"/cy. The higher
// powers are ELP 2000-82B's.
constexpr MeanArguments De405Arguments{
    {Dms(218, 18, 59.95571) - 0.07008, MoonMeanMotion - 0.35106, -6.8084 - 0.03743, 0.006604,
     -0.00003169},
    {Dms(83, 21, 11.67475) + 0.20794, 14643420.3171 + 0.08017, -38.2631, -0.045047, 0.00021301},
    {Dms(125, 2, 40.39816) - 0.07215, -6967919.5383 - 0.04317, 6.359, 0.007625, -0.00003586},
    {Dms(100, 27, 59.13885) - 0.00033, 129597742.293 + 0.00732, -0.0202, 0.000009, 0.00000015},
    {Dms(102, 56, 14.42753) - 0.00749, 1161.2283, 0.5327, -0.000138, 0.0},
    -0.29965};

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
    return elp_series::ApparentFromGeometric(p, nutation.longitude);
}

}  // namespace

EclipticPosition GeometricMoonDe405(double julianDayTt) {
    return De405::Moon(julianDayTt, false, true);
}

EclipticPosition ApparentMoonDe405(double julianDayTt) {
    return Apparent(GeometricMoonDe405(julianDayTt), NutationAt(julianDayTt));
}

EclipticPosition ApparentMoonDe405WithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(GeometricMoonDe405(julianDayTt), nutation);
}

EclipticPosition ApparentMoonDe405Cheap(double julianDayTt) {
    return Apparent(De405::Moon(julianDayTt, true, true), NutationAt(julianDayTt));
}

EclipticPosition ApparentMoonDe405CheapWithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(De405::Moon(julianDayTt, true, true), nutation);
}

double ApparentMoonDe405Longitude(double julianDayTt, const Nutation& nutation) {
    return Apparent(De405::Moon(julianDayTt, false, false), nutation).longitude;
}

}  // namespace mirzel::sky
