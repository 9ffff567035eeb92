// The chart's hot path: every step of the lunar-day search sets a moment and
// asks for the Sun, the Moon and the Ascendant.
#include <benchmark/benchmark.h>

#include "ephemeris/chart.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"
#include "testing/moments.h"

namespace mirzel {

namespace {

// A new moment each time, two hours on as in the moonrise bracket; back to
// the start after about two years so that long runs stay inside the calendar.
void FreshMoment(benchmark::State& state) {
    Chart chart;
    chart.Init();
    const Moment start = Moscow1996();
    Moment m = start;
    int steps = 0;
    for (auto _ : state) {
        if (++steps == 8192) {
            steps = 0;
            m = start;
        }
        m.AddSeconds(7200);
        m.CopySeconds();
        chart.SetMoment(m);
        benchmark::DoNotOptimize(chart.Position(SlotSun));
        benchmark::DoNotOptimize(chart.Position(SlotMoon));
        benchmark::DoNotOptimize(chart.Position(SlotAscendant));
    }
}
BENCHMARK(FreshMoment);

// The same moment again: everything comes from the kept slots.
void SameMoment(benchmark::State& state) {
    Chart chart;
    chart.Init();
    const Moment m = Moscow1996();
    for (auto _ : state) {
        chart.SetMoment(m);
        benchmark::DoNotOptimize(chart.Position(SlotSun));
        benchmark::DoNotOptimize(chart.Position(SlotMoon));
        benchmark::DoNotOptimize(chart.Position(SlotAscendant));
    }
}
BENCHMARK(SameMoment);

// The bodies alone, to show where a fresh moment's time goes: the Moon is
// 38 sines of unreduced arguments, the Sun a dozen transcendental calls.
template <BodyPosition (*Body)(const ChartTime&)>
void BodyAlone(benchmark::State& state) {
    ChartTime time;
    time.level = 1;
    time.t = 0.9621595053;
    for (auto _ : state) {
        time.t += 1e-9;
        time.t2 = time.t * time.t;
        benchmark::DoNotOptimize(Body(time));
    }
}
BENCHMARK(BodyAlone<MoonPosition>)->Name("MoonAlone");
BENCHMARK(BodyAlone<SunPosition>)->Name("SunAlone");

}  // namespace

}  // namespace mirzel
