/*
 * Binds the generated lunar tables to the templates of elp_series and offers their sums as the
 * Moon's place or as its distance alone. A Julian day becomes centuries t; from t come the main
 * problem's multiples and, where perturbations are summed, the table of turns. The fine distance
 * functions compute both once and use them for the coarse and the fine series. The place functions
 * go through Moon, and the apparent ones then through Apparent, with a nutation computed here or
 * handed in by the caller.
 */
#include "sky/moon_elp.h"

#include "sky/generated/elp_distance_fine_terms.h"
#include "sky/generated/elp_terms.h"
#include "sky/moon_elp_series.h"
#include "sky/nutation.h"

namespace mirzel::sky {

namespace {

using elp_series::Elp82bArguments;

// elp_terms.h, and the finer distance terms whose multiples the turn tables
// must cover too.
struct Elp82bTerms {
    static constexpr const auto& MainLongitude = elp::MainLongitude;
    static constexpr const auto& MainLatitude = elp::MainLatitude;
    static constexpr const auto& MainDistance = elp::MainDistance;
    static constexpr const auto& PerturbationLongitude = elp::PerturbationLongitude;
    static constexpr const auto& PerturbationLongitudeT = elp::PerturbationLongitudeT;
    static constexpr const auto& PerturbationLongitudeT2 = elp::PerturbationLongitudeT2;
    static constexpr const auto& PerturbationLatitude = elp::PerturbationLatitude;
    static constexpr const auto& PerturbationLatitudeT = elp::PerturbationLatitudeT;
    static constexpr const auto& PerturbationLatitudeT2 = elp::PerturbationLatitudeT2;
    static constexpr const auto& PerturbationDistance = elp::PerturbationDistance;
    static constexpr const auto& PerturbationDistanceT = elp::PerturbationDistanceT;
    static constexpr const auto& PerturbationDistanceT2 = elp::PerturbationDistanceT2;
    // The cheap sums take this many terms from the front of each table, so a table's order and its
    // count belong together: reordering one changes what the cheap forms leave out.
    static constexpr std::size_t MainLongitudeCheap = elp::MainLongitudeCheap;
    static constexpr std::size_t MainLatitudeCheap = elp::MainLatitudeCheap;
    static constexpr std::size_t MainDistanceCheap = elp::MainDistanceCheap;
    static constexpr std::size_t PerturbationLongitudeCheap = elp::PerturbationLongitudeCheap;
    static constexpr std::size_t PerturbationLongitudeTCheap = elp::PerturbationLongitudeTCheap;
    static constexpr std::size_t PerturbationLongitudeT2Cheap = elp::PerturbationLongitudeT2Cheap;
    static constexpr std::size_t PerturbationLatitudeCheap = elp::PerturbationLatitudeCheap;
    static constexpr std::size_t PerturbationLatitudeTCheap = elp::PerturbationLatitudeTCheap;
    static constexpr std::size_t PerturbationLatitudeT2Cheap = elp::PerturbationLatitudeT2Cheap;
    static constexpr std::size_t PerturbationDistanceCheap = elp::PerturbationDistanceCheap;
    static constexpr std::size_t PerturbationDistanceTCheap = elp::PerturbationDistanceTCheap;
    static constexpr std::size_t PerturbationDistanceT2Cheap = elp::PerturbationDistanceT2Cheap;

    // A table that is summed with Theory's turns but not listed here could need a multiple the
    // turn tables do not hold, so a new perturbation table must be added here as well.
    template <typename F>
    static constexpr void ForEachPerturbation(F f) {
        f(elp::PerturbationLongitude);
        f(elp::PerturbationLongitudeT);
        f(elp::PerturbationLongitudeT2);
        f(elp::PerturbationLatitude);
        f(elp::PerturbationLatitudeT);
        f(elp::PerturbationLatitudeT2);
        f(elp::PerturbationDistance);
        f(elp::PerturbationDistanceT);
        f(elp::PerturbationDistanceT2);
        f(elp::PerturbationDistanceFine);
        f(elp::PerturbationDistanceTFine);
        f(elp::PerturbationDistanceT2Fine);
    }
};

using Elp82b = elp_series::Theory<Elp82bArguments, Elp82bTerms>;

// ForEachPerturbation does not pass the fine main-problem terms, so their multiples are checked on
// their own.
static_assert(elp_series::MultiplesFit(elp::MainDistanceFine),
              "a main-problem term's multiple is beyond the table of turns");

// These arrays are worked out at compile time, so that a call only has to sum.
constexpr auto MainDistanceFineAmplitude = elp_series::CorrectedAmplitudes(elp::MainDistanceFine);
constexpr auto DistanceT0Fine = Elp82b::Products(elp::PerturbationDistanceFine);
constexpr auto DistanceT1Fine = Elp82b::Products(elp::PerturbationDistanceTFine);
constexpr auto DistanceT2Fine = Elp82b::Products(elp::PerturbationDistanceT2Fine);

// The terms DistanceSeries leaves out, for the apsides alone (summed whole).
constexpr elp_series::Series DistanceFineSeries{
    elp::MainDistanceFine,
    MainDistanceFineAmplitude,
    elp::MainDistanceFine.size(),
    true,
    {DistanceT0Fine, DistanceT1Fine, DistanceT2Fine},
    {DistanceT0Fine.size(), DistanceT1Fine.size(), DistanceT2Fine.size()}};

// With withLatitude false the latitude's series is not summed, so the caller must not use the
// result's latitude.
EclipticPosition Moon(double julianDayTt, bool cheap, bool withLatitude = true) {
    return Elp82b::Moon(julianDayTt, cheap, withLatitude);
}

// Only the nutation in longitude enters: nutation turns the equator, not the ecliptic, and so
// leaves the ecliptic latitude as it is.
EclipticPosition Apparent(const EclipticPosition& p, const Nutation& nutation) {
    return elp_series::ApparentFromGeometric(p, nutation.longitude);
}

}  // namespace

// The cheap distance keeps no perturbation: the main problem alone, without
// the table of turns (13 sines and cosines and their multiples) that the
// perturbations need, which cost half its time; the same sum.
static_assert(elp::PerturbationDistanceCheap == 0 && elp::PerturbationDistanceTCheap == 0 &&
                  elp::PerturbationDistanceT2Cheap == 0,
              "the cheap distance sums perturbations again: CheapMoonDistanceKm needs its turns");

// MainSum needs only the multiples, so no turns are built; the scale brings the sum to km, as in
// the fine forms.
double CheapMoonDistanceKm(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    return Elp82b::MainSum(Elp82b::DistanceSeries, true, Elp82b::MultiplesAt(t)) *
           elp_series::DistanceScale;
}

double FineMoonDistanceKm(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const elp_series::Multiples a = Elp82b::MultiplesAt(t);
    const Elp82b::Turns turns = Elp82b::TurnsAt(t);
    // The fine series holds just the terms the coarse one lacks, so adding the two counts no term
    // twice.
    const double r = Elp82b::Sum(Elp82b::DistanceSeries, false, t, a, turns) +
                     Elp82b::Sum(DistanceFineSeries, false, t, a, turns);
    return r * elp_series::DistanceScale;
}

// Each sum returns the value, its rate and its rate's rate by index; the rates add across the two
// series just as the values do.
DistanceRates FineMoonDistanceRates(double julianDayTt) {
    const double t = JulianCenturiesSinceJ2000(julianDayTt);
    const elp_series::Multiples a = Elp82b::MultiplesAt(t);
    const Elp82b::Turns turns = Elp82b::TurnsAt(t);
    const auto coarse = Elp82b::SumWithRates(Elp82b::DistanceSeries, false, t, a, turns);
    const auto fine = Elp82b::SumWithRates(DistanceFineSeries, false, t, a, turns);
    // The sums differentiate by t, in centuries, so a rate is divided by 36525 once and the rate's
    // rate twice: 36525 km a century is 1 km a day.
    constexpr double PerDay = elp_series::DistanceScale / DaysPerJulianCentury;
    return {(coarse[0] + fine[0]) * elp_series::DistanceScale, (coarse[1] + fine[1]) * PerDay,
            (coarse[2] + fine[2]) * PerDay / DaysPerJulianCentury};
}

EclipticPosition GeometricMoon(double julianDayTt) {
    return Moon(julianDayTt, false);
}

EclipticPosition GeometricMoonCheap(double julianDayTt) {
    return Moon(julianDayTt, true);
}

EclipticPosition ApparentMoon(double julianDayTt) {
    return Apparent(GeometricMoon(julianDayTt), NutationAt(julianDayTt));
}

// Only the Moon's series is shortened; the nutation is the one ApparentMoon uses.
EclipticPosition ApparentMoonCheap(double julianDayTt) {
    return Apparent(GeometricMoonCheap(julianDayTt), NutationAt(julianDayTt));
}

// Nothing checks that the nutation belongs to this day: its age goes straight into the longitude.
EclipticPosition ApparentMoonWithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(GeometricMoon(julianDayTt), nutation);
}

// The second false skips the latitude, which is why only the longitude leaves this function.
double ApparentMoonLongitude(double julianDayTt, const Nutation& nutation) {
    return Apparent(Moon(julianDayTt, false, false), nutation).longitude;
}

EclipticPosition ApparentMoonCheapWithNutation(double julianDayTt, const Nutation& nutation) {
    return Apparent(GeometricMoonCheap(julianDayTt), nutation);
}

}  // namespace mirzel::sky
