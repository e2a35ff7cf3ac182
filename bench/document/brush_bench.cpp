// The terrain brush's hot path: one dab of paintEllipse per pointer event, many per stroke.

#include <benchmark/benchmark.h>

#include "document/mapdocument.h"

using namespace kalidora;

namespace {

// Dabs of the given radius (map pixels) and hardness walking across a 2048 × 2048 map.
void BM_PaintEllipse(benchmark::State& state) {
    MapDocument doc = newMapDocument(2048, 2048);
    const double radius = double(state.range(0));
    const double hardness = double(state.range(1)) / 10;
    double x = 200;
    std::int64_t cells = 0;
    for (auto _ : state) {
        const CellRect r = paintEllipse(doc, MaskChannel::Earth, x, 1024, radius, radius, 0.5, hardness);
        cells += std::int64_t(r.w) * r.h;
        x = x > 1800 ? 200 : x + 7;
    }
    state.counters["cells/s"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate);
}

void BM_PaintStroke(benchmark::State& state) {
    MapDocument doc = newMapDocument(2048, 2048);
    const std::vector<Point> path{{100, 100}, {900, 400}, {1500, 1400}, {400, 1900}};
    for (auto _ : state)
        benchmark::DoNotOptimize(paintStroke(doc, MaskChannel::Water, path, 40, 0.4));
}

BENCHMARK(BM_PaintEllipse)->Args({30, 10})->Args({30, 16})->Args({120, 10})->Args({120, 16});
BENCHMARK(BM_PaintStroke)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
