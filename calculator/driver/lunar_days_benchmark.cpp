// The heaviest job: a 120-month run (about 3,500 table lines) with its result
// file in a temporary folder, with and without progressions, the Moon's
// series summed whole at every step and staged, side by side (same table).
// Beside it the same run under the sky rule (true new moon, visible
// moonrise), in the same process so that the two times compare.
// Beside it the events of the Moon's month over the sky run's span (phases,
// the Moon's and the Sun's rises and sets with twilight, perigee and apogee,
// the eclipses), against the sky rule's table time of the same run.
// Beside it the Moon's ingresses and periods without course over the same
// span under each rule, so that they compare with SkyRun.
// Beside it, the floor: the same numbers of Moon, Sun and Ascendant
// computations on fresh chart moments and nothing else, so that Run / Floor
// is the run's overhead.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/julian_day.h"
#include "driver/lunar_days.h"
#include "events/apsides.h"
#include "events/eclipse_events.h"
#include "events/moon_phases.h"
#include "events/new_moon.h"
#include "events/rise_set_events.h"
#include "events/sun_events.h"
#include "events/void_of_course.h"
#include "testing/sample_run.h"

namespace mirzel {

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

// Per stage, the rising distances it settled; the Moon's sines per line.
void SetStageCounters(benchmark::State& state, const ChartEvaluations& evaluations) {
    for (std::size_t stage = 0; stage < MoonStageCount; ++stage) {
        const std::size_t terms =
            stage < std::size(MoonStages) ? MoonStages[stage].terms : MoonTermCount;
        state.counters["by" + std::to_string(terms)] =
            static_cast<double>(evaluations.settledBy[stage]);
    }
    state.counters["sines/line"] =
        static_cast<double>(evaluations.moonTerms) / static_cast<double>(evaluations.lines);
}

void WholeRun(benchmark::State& state) {
    const RunParameters parameters = HeavyRun(state.range(0) != 0, ResultPath());
    const MoonSumming summing = state.range(1) != 0 ? MoonSumming::Staged : MoonSumming::Whole;
    ChartEvaluations evaluations;
    for (auto _ : state) {
        evaluations = RunLunarDays(parameters, Discard, summing);
    }
    SetCounters(state, evaluations);
    SetStageCounters(state, evaluations);
    std::filesystem::remove(ResultPath());
}
BENCHMARK(WholeRun)
    ->ArgNames({"progressions", "staged"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void SkyRun(benchmark::State& state) {
    RunParameters parameters = HeavyRun(state.range(0) != 0, ResultPath());
    parameters.rule = DayRule::Sky;
    ChartEvaluations evaluations;
    for (auto _ : state) {
        evaluations = RunLunarDays(parameters, Discard);
    }
    state.counters["preciseMoons"] = static_cast<double>(evaluations.preciseMoons);
    state.counters["interpolated"] = static_cast<double>(evaluations.interpolatedMoons);
    state.counters["walks"] = static_cast<double>(evaluations.walkedRises);
    state.counters["lines"] = static_cast<double>(evaluations.lines);
    std::filesystem::remove(ResultPath());
}
BENCHMARK(SkyRun)->ArgNames({"progressions"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sky run's span: from the new moon at or before the birth, 120 months.
events::EventSpan SkySpan(const RunParameters& parameters) {
    const Moment& birth = parameters.subject.birth;
    constexpr double RadiansPerArcSecond = 3.14159265358979323846 / 648000.0;
    events::EventSpan span;
    span.fromUt = events::NewMoonAtOrBefore(JulianDayUt(birth)).julianDayUt;
    span.untilUt = span.fromUt;
    for (std::uint16_t month = 0; month < parameters.monthCount; ++month) {
        span.untilUt = events::NextNewMoon(span.untilUt).julianDayUt;
    }
    span.latitude = birth.place.latitude * RadiansPerArcSecond;
    span.longitude = birth.place.longitude * RadiansPerArcSecond;
    span.zoneMinutes = 180;
    return span;
}

void MonthEvents(benchmark::State& state) {
    const events::EventSpan span = SkySpan(HeavyRun(false, ResultPath()));
    std::vector<events::SkyEvent> found;
    for (auto _ : state) {
        found.clear();
        bool converged = events::AddMoonPhaseEvents(span, found).converged;
        converged = events::AddMoonRiseSetEvents(span, found).converged && converged;
        converged = events::AddSunEvents(span, found).converged && converged;
        converged = events::AddApsisEvents(span, found).converged && converged;
        converged = events::AddEclipseEvents(span, found).converged && converged;
        if (!converged) {
            state.SkipWithError("a search reached its cap");
        }
    }
    state.counters["events"] = static_cast<double>(found.size());
}
BENCHMARK(MonthEvents)->Unit(benchmark::kMillisecond);

// Each producer alone, to see where the time goes.
template <events::EventsOutcome (*Producer)(
    const events::EventSpan&, std::vector<events::SkyEvent>&, const events::SearchCaps&)>
void OneProducer(benchmark::State& state) {
    const events::EventSpan span = SkySpan(HeavyRun(false, ResultPath()));
    std::vector<events::SkyEvent> found;
    for (auto _ : state) {
        found.clear();
        benchmark::DoNotOptimize(Producer(span, found, {}));
    }
    state.counters["events"] = static_cast<double>(found.size());
}
BENCHMARK(OneProducer<events::AddMoonPhaseEvents>)->Unit(benchmark::kMillisecond);
BENCHMARK(OneProducer<events::AddMoonRiseSetEvents>)->Unit(benchmark::kMillisecond);
BENCHMARK(OneProducer<events::AddSunEvents>)->Unit(benchmark::kMillisecond);
BENCHMARK(OneProducer<events::AddApsisEvents>)->Unit(benchmark::kMillisecond);
BENCHMARK(OneProducer<events::AddEclipseEvents>)->Unit(benchmark::kMillisecond);

// The Moon's ingresses and periods without course over the same span, under
// each rule.
void SignEvents(benchmark::State& state) {
    const events::EventSpan span = SkySpan(HeavyRun(false, ResultPath()));
    const events::VoidRule rule =
        state.range(0) != 0 ? events::VoidRule::Modern : events::VoidRule::Traditional;
    std::vector<events::SkyEvent> found;
    for (auto _ : state) {
        found.clear();
        if (!events::AddSignEvents(span, rule, found).converged) {
            state.SkipWithError("a search reached its cap");
        }
    }
    state.counters["events"] = static_cast<double>(found.size());
}
BENCHMARK(SignEvents)->ArgNames({"modern"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Fresh moments 2 hours apart from the run's start, each asked for the Moon
// and, as often as the run asked, for the Ascendant and the Sun.
void Floor(benchmark::State& state) {
    const RunParameters parameters = HeavyRun(false, ResultPath());
    const ChartEvaluations counts = RunLunarDays(parameters, Discard, MoonSumming::Whole);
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

}  // namespace mirzel
