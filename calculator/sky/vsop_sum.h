// A body's VSOP87 sums with their rates, once for both ways of finding each
// term's cosine and sine: from its angle at the instant (planets_vsop.cpp),
// or carried along a grid of instants (vsop_grid.cpp).
// In: the body's series, tau (Julian millennia TT since J2000), and
// turnOf(term, k) giving the cosine and sine of term's angle B + C tau, k
// counting the body's terms in l, b, r order. Out: the heliocentric state
// (au, au a day), the velocity from the series' own derivative.
#pragma once

#include <cstddef>
#include <span>

#include "sky/generated/vsop_planet_terms.h"
#include "sky/planets_vsop.h"

namespace mirzel::sky {

struct VsopTurn {
    double cosine;
    double sine;
};

template <class TurnOf>
HeliocentricState VsopStateFrom(const vsop::PlanetSeries& series, double tau,
                                const TurnOf& turnOf) {
    struct ValueAndRate {
        double value;
        double rate;  // a millennium
    };
    std::size_t k = 0;
    const auto sum = [&](const vsop::PowerSeries& coordinate) {
        double value = 0.0;
        double rate = 0.0;
        double power = 1.0;       // tau^n
        double powerBelow = 0.0;  // n tau^(n-1)
        for (std::size_t n = 0; n < coordinate.size(); ++n) {
            double terms = 0.0;
            double derivative = 0.0;
            for (const vsop::Term& term : coordinate[n]) {
                const VsopTurn turn = turnOf(term, k++);
                terms += term.a * turn.cosine;
                derivative -= term.a * term.c * turn.sine;
            }
            value += power * terms;
            rate += powerBelow * terms + power * derivative;
            powerBelow = static_cast<double>(n + 1) * power;
            power *= tau;
        }
        return ValueAndRate{value, rate};
    };
    const ValueAndRate l = sum(series.l);
    const ValueAndRate b = sum(series.b);
    const ValueAndRate r = sum(series.r);
    return StateFromSpherical(l.value, b.value, r.value, l.rate / DaysPerMillennium,
                              b.rate / DaysPerMillennium, r.rate / DaysPerMillennium);
}

}  // namespace mirzel::sky
