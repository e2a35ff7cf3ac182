// Generation time of every theme and style, and that time as a number of whole-map paintEllipse
// passes (the "passes" counter): a 4096 x 4096 map should stay below 40 of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "generate/dungeonmap.h"
#include "generate/themedmap.h"
#include "testassets.h"

using namespace kalidora;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of one paintEllipse whose bounding box is the whole mask of a map of this size.
double paintPassSeconds(int w, int h) {
    // The reference pass is measured once per map size, then reused by every theme and style of
    // that size.
    static std::map<std::pair<int, int>, double> cache;
    if (auto it = cache.find({w, h}); it != cache.end()) return it->second;
    MapDocument doc = newMapDocument(w, h);
    double best = 1e9;
    // Seven passes cycle through the three mask channels, and the fastest is kept, which drops the
    // ones slowed by page faults or other load.
    for (int k = 0; k < 7; ++k) {
        const auto t0 = Clock::now();
        // Centre and radii are both half the size: for 4096, 2048 ± 2048 spans the mask from edge
        // to edge.
        paintEllipse(doc, kMaskChannels[std::size_t(k % 3)], w / 2.0, h / 2.0, w / 2.0, h / 2.0, 0.5, 1);
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    cache[{w, h}] = best;
    return best;
}

const AssetLookup& assets() {
    static const AssetLookup lookup = testing::packTableAssets();
    return lookup;
}

// Turns the summed seconds into passes per map: 8 s over 10 iterations is 0.8 s each, and with a
// 0.02 s pass that gives 40. The callers run it after their loops, so measuring the pass adds
// nothing to their timings.
void report(benchmark::State& state, double seconds, int w, int h) {
    state.counters["passes"] = seconds / static_cast<double>(state.iterations()) / paintPassSeconds(w, h);
}

// Here size is a switch, not a length: 0 selects 1920 x 1280, anything else 4096 x 4096. The
// constant seed makes each iteration request the same map.
void themed(benchmark::State& state, const std::string& theme, int size) {
    const int w = size ? 4096 : 1920, h = size ? 4096 : 1280;
    ThemedMapRequest r;
    r.theme = theme;
    r.seed = "banco";
    r.width = w;
    r.height = h;
    r.density = 1.4;
    r.buildings = 6;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ThemedMapResult m = generateThemedMap(r, assets());
        benchmark::DoNotOptimize(m.doc.objects.data());
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    report(state, seconds, w, h);
}

void dungeon(benchmark::State& state, const std::string& style, int size) {
    const int w = size ? 4096 : 1920, h = size ? 4096 : 1280;
    DungeonRequest r;
    r.style = style;
    r.seed = "banco";
    r.width = w;
    r.height = h;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        DungeonResult m = generateDungeonMap(r, assets());
        benchmark::DoNotOptimize(m.doc.objects.data());
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    report(state, seconds, w, h);
}

// The variable exists for the side effect of its initialiser, which registers the benchmarks
// before main runs them. Themes come from mapThemes(), so a new one is picked up without an edit
// here.
const bool registered = [] {
    for (int size : {0, 1}) {
        const std::string suffix = size ? "/4096x4096" : "/1920x1280";
        // The lambda holds its own copies of the id and size, since it runs long after this loop
        // has ended.
        for (const MapTheme& t : mapThemes())
            benchmark::RegisterBenchmark(
                ("themed/" + std::string(t.id) + suffix).c_str(),
                [id = std::string(t.id), size](benchmark::State& s) { themed(s, id, size); })
                ->Unit(benchmark::kMillisecond);
        for (const char* style : {"dungeon", "cave"})
            benchmark::RegisterBenchmark(
                ("dungeon/" + std::string(style) + suffix).c_str(),
                [st = std::string(style), size](benchmark::State& s) { dungeon(s, st, size); })
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
