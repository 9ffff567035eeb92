// The precise bodies, one fresh moment a call: what a step of the moonrise
// and new-moon searches pays for the Moon and the Sun.
#include <benchmark/benchmark.h>

#include "sky/planets_vsop.h"
#include "sky/sky_positions.h"
#include "sky/sky_time.h"
#include "sky/vsop_grid.h"

namespace mirzel::sky {

namespace {

// Two hours on each call from 1996, back to the start after about two years.
template <EclipticPosition (*Body)(double)>
void BodyAt(benchmark::State& state) {
    const double start = 2450162.875;
    double jd = start;
    int steps = 0;
    for (auto _ : state) {
        if (++steps == 8192) {
            steps = 0;
            jd = start;
        }
        jd += 1.0 / 12.0;
        benchmark::DoNotOptimize(Body(jd));
    }
}
BENCHMARK(BodyAt<ApparentMoon>)->Name("ApparentMoon");
BENCHMARK(BodyAt<ApparentMoonCheap>)->Name("ApparentMoonCheap");
BENCHMARK(BodyAt<GeometricMoon>)->Name("GeometricMoon");
BENCHMARK(BodyAt<GeometricMoonCheap>)->Name("GeometricMoonCheap");
BENCHMARK(BodyAt<ApparentMoonDe405>)->Name("ApparentMoonDe405");
BENCHMARK(BodyAt<ApparentSun>)->Name("ApparentSun");
BENCHMARK(BodyAt<GeometricSun>)->Name("GeometricSun");

void NutationAlone(benchmark::State& state) {
    double jd = 2450162.875;
    for (auto _ : state) {
        jd += 1.0 / 12.0;
        benchmark::DoNotOptimize(NutationAt(jd));
    }
}
BENCHMARK(NutationAlone);

void SiderealTime(benchmark::State& state) {
    double jd = 2450162.875;
    for (auto _ : state) {
        jd += 1.0 / 12.0;
        benchmark::DoNotOptimize(ApparentSiderealTime(jd));
    }
}
BENCHMARK(SiderealTime);

// A VSOP87 body's state at the nodes of a 2-day grid from 1996, each summed
// anew, and the same along the grid (vsop_grid.h), as the sign searches'
// tracks take them; back to the start after about 45 years.
void VsopAnew(benchmark::State& state) {
    const auto body = static_cast<VsopBody>(state.range(0));
    const std::int64_t first = 1225081;  // 2450162 / 2
    std::int64_t index = first;
    for (auto _ : state) {
        if (++index == first + 8192) {
            index = first;
        }
        benchmark::DoNotOptimize(
            VsopState(body, TerrestrialTime(2.0 * static_cast<double>(index))));
    }
}
BENCHMARK(VsopAnew)->ArgName("body")->DenseRange(0, 7);

void VsopAlongGrid(benchmark::State& state) {
    VsopGrid grid = MakeVsopGrid(static_cast<VsopBody>(state.range(0)), 2.0);
    const std::int64_t first = 1225081;
    std::int64_t index = first;
    for (auto _ : state) {
        if (++index == first + 8192) {
            index = first;
        }
        benchmark::DoNotOptimize(VsopGridState(grid, index));
    }
}
BENCHMARK(VsopAlongGrid)->ArgName("body")->DenseRange(0, 7);

}  // namespace

}  // namespace mirzel::sky
