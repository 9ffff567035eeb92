// The city search's costs: reading the compiled-in index once (on a thread of
// its own after the window is shown) and one search per key typed.
#include <benchmark/benchmark.h>

#include <QFile>

#include "model/place/place_index.h"

namespace vestrel {

namespace {

QByteArray IndexText() {
    PlaceIndex::Builtin();  // registers the compiled-in resource
    QFile file(QStringLiteral(":/vestrel/places.tsv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReadIndex(benchmark::State& state) {
    const QByteArray text = IndexText();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceIndex::FromText(text).Size());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadIndex)->Unit(benchmark::kMillisecond);

// One letter matches thousands of places; a longer prefix few; an exact
// name ("London") many prefixes and words beside it.
void Find(benchmark::State& state, const char16_t* typed) {
    const PlaceIndex& index = PlaceIndex::Builtin();
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Find(QStringView(typed), 12).size());
}
BENCHMARK_CAPTURE(Find, one_letter, u"М")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, prefix, u"Новосиб")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, exact, u"London")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Find, no_match, u"Жжжжж")->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace vestrel
