// The precise bodies, one fresh moment a call: what a step of the moonrise
// and new-moon searches pays for the Moon and the Sun.
#include <benchmark/benchmark.h>

#include "sky/sky_positions.h"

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

}  // namespace

}  // namespace mirzel::sky
