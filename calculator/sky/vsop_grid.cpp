/*
 * Keeps one cosine and one sine per series term in the caller's grid and carries them from node to
 * node. MakeVsopGrid sizes the vectors and fills in the rotation of each term over one step;
 * VsopGridState then either turns the stored pairs by that rotation or computes them afresh, and
 * sums the series from them. Each request changes the grid, so nodes asked for in rising order are
 * the cheap ones, and two threads must not share a grid unguarded.
 */
#include "sky/vsop_grid.h"

#include <cmath>
#include <cstddef>

#include "sky/coordinates.h"
#include "sky/generated/vsop_planet_terms.h"
#include "sky/sky_time.h"
#include "sky/vsop_sum.h"

namespace mirzel::sky {

namespace {

double Tau(double julianDayTt) {
    return (julianDayTt - JulianDayJ2000) / DaysPerMillennium;
}

std::size_t TermCount(const vsop::PlanetSeries& series) {
    std::size_t count = 0;
    for (const vsop::PowerSeries* coordinate : {&series.l, &series.b, &series.r}) {
        for (const std::span<const vsop::Term> terms : *coordinate) {
            count += terms.size();
        }
    }
    return count;
}

void Anchor(VsopGrid& grid, std::int64_t index, double julianDayTt) {
    const double tau = Tau(julianDayTt);
    const vsop::PlanetSeries& series = VsopSeries(grid.body);
    // k must run through the terms in the order VsopStateFrom counts them: l, b, r, then powers,
    // then terms. Another order would pair amplitudes with the wrong angles.
    std::size_t k = 0;
    for (const vsop::PowerSeries* coordinate : {&series.l, &series.b, &series.r}) {
        for (const std::span<const vsop::Term> terms : *coordinate) {
            for (const vsop::Term& term : terms) {
                const double angle = term.b + term.c * tau;
                grid.cosine[k] = std::cos(angle);
                grid.sine[k] = std::sin(angle);
                ++k;
            }
        }
    }
    grid.anchorTt = julianDayTt;
    grid.anchorIndex = index;
}

void Step(VsopGrid& grid) {
    for (std::size_t k = 0; k < grid.cosine.size(); ++k) {
        // Both old values are read first, since the new sine needs the cosine from before the
        // turn.
        const double c = grid.cosine[k];
        const double s = grid.sine[k];
        grid.cosine[k] = c * grid.stepCosine[k] - s * grid.stepSine[k];
        grid.sine[k] = s * grid.stepCosine[k] + c * grid.stepSine[k];
    }
}

}  // namespace

VsopGrid MakeVsopGrid(VsopBody body, double stepDays) {
    VsopGrid grid;
    grid.body = body;
    grid.stepDays = stepDays;
    const vsop::PlanetSeries& series = VsopSeries(body);
    const std::size_t count = TermCount(series);
    grid.cosine.assign(count, 0.0);
    grid.sine.assign(count, 0.0);
    grid.stepCosine.reserve(count);
    grid.stepSine.reserve(count);
    const double stepTau = stepDays / DaysPerMillennium;
    for (const vsop::PowerSeries* coordinate : {&series.l, &series.b, &series.r}) {
        for (const std::span<const vsop::Term> terms : *coordinate) {
            for (const vsop::Term& term : terms) {
                grid.stepCosine.push_back(std::cos(term.c * stepTau));
                grid.stepSine.push_back(std::sin(term.c * stepTau));
            }
        }
    }
    return grid;
}

HeliocentricState VsopGridState(VsopGrid& grid, std::int64_t index) {
    const double tt = TerrestrialTime(static_cast<double>(index) * grid.stepDays);
    double uniformTt = tt;
    bool stepped = false;
    // With the anchor at node 100, nodes 101 to 163 can be stepped and 164 anchors again; asking
    // for the same node twice also anchors. The valid flag covers a new grid, whose index 0 would
    // make node 1 look like the next one.
    if (grid.valid && index == grid.index + 1 && index - grid.anchorIndex < GridAnchorSteps) {
        uniformTt = grid.anchorTt + static_cast<double>(index - grid.anchorIndex) * grid.stepDays;
        if (std::fabs(tt - uniformTt) <= GridDriftDays) {
            Step(grid);
            stepped = true;
        }
    }
    if (!stepped) {
        uniformTt = tt;
        Anchor(grid, index, tt);
    }
    grid.index = index;
    grid.valid = true;

    // The stored angles belong to uniformTt, so the powers of tau must too.
    const double tau = Tau(uniformTt);
    HeliocentricState state =
        VsopStateFrom(VsopSeries(grid.body), tau, [&grid](const vsop::Term&, std::size_t k) {
            return VsopTurn{grid.cosine[k], grid.sine[k]};
        });
    // From the uniform grid's instant to the node's TT.
    const double shift = tt - uniformTt;
    if (shift != 0.0) {
        const Vector3 p = state.position;
        const double distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // The Sun's acceleration times the shift. The position leaves out the term in the shift
        // squared, at 1 au and a full second of drift about 2e-14 au.
        const double pull = -SolarGm / (distance * distance * distance) * shift;
        state.position = {p.x + shift * state.velocity.x, p.y + shift * state.velocity.y,
                          p.z + shift * state.velocity.z};
        state.velocity.x += pull * p.x;
        state.velocity.y += pull * p.y;
        state.velocity.z += pull * p.z;
    }
    return state;
}

}  // namespace mirzel::sky
