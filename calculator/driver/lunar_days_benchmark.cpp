// The heaviest job: a 120-month run (about 3,500 table lines) with its result
// file in a temporary folder, with and without progressions. Beside it, the
// floor: the same numbers of Moon, Sun and Ascendant computations on fresh
// chart moments and nothing else, so that Run / Floor is the run's overhead.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "driver/lunar_days.h"
#include "testing/sample_run.h"

namespace {

void Discard(std::string_view) {}

// The sample birth over 120 months.
RunParameters HeavyRun(bool progressions, const std::filesystem::path& resultFile) {
    RunParameters parameters = SampleRun();
    parameters.monthCount = 120;
    parameters.progressions = progressions;
    parameters.resultFileName = resultFile.string();
    return parameters;
}

std::filesystem::path ResultPath() {
    return std::filesystem::temp_directory_path() / "lunar_days_benchmark.out";
}

void SetCounters(benchmark::State& state, const ChartEvaluations& evaluations) {
    state.counters["moon"] = static_cast<double>(evaluations.moon);
    state.counters["sun"] = static_cast<double>(evaluations.sun);
    state.counters["ascendant"] = static_cast<double>(evaluations.ascendant);
}

void WholeRun(benchmark::State& state) {
    const RunParameters parameters = HeavyRun(state.range(0) != 0, ResultPath());
    ChartEvaluations evaluations;
    for (auto _ : state) {
        evaluations = RunLunarDays(parameters, Discard);
    }
    SetCounters(state, evaluations);
    std::filesystem::remove(ResultPath());
}
BENCHMARK(WholeRun)->ArgName("progressions")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Fresh moments 2 hours apart from the run's start, each asked for the Moon
// and, as often as the run asked, for the Ascendant and the Sun.
void Floor(benchmark::State& state) {
    const RunParameters parameters = HeavyRun(false, ResultPath());
    const ChartEvaluations counts = RunLunarDays(parameters, Discard);
    std::filesystem::remove(ResultPath());
    Chart chart;
    for (auto _ : state) {
        chart.Init();
        Moment moment = parameters.subject.birth;
        for (std::uint64_t i = 0; i < counts.moon; ++i) {
            moment.AddSeconds(7200);
            moment.CopySeconds();
            chart.SetMoment(moment);
            benchmark::DoNotOptimize(chart.Position(SlotMoon));
            if (i < counts.ascendant) {
                benchmark::DoNotOptimize(chart.Position(SlotAscendant));
            }
            if (i < counts.sun) {
                benchmark::DoNotOptimize(chart.Position(SlotSun));
            }
        }
    }
    SetCounters(state, counts);
}
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);

}  // namespace
