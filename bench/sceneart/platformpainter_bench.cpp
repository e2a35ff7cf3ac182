// Painting a 3072 x 1080 platform level against one fill of a surface of the same size, in the same
// run: the painter should stay within 30 fills. Prints both, their ratio and the painting time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "sceneart/platformpainter.h"

using namespace kalidora;

namespace {

// A level laid out the way generated levels are: ground, seven ledges, walkways, ladders, four
// doors, hazards, six coins, two enemies and a few dozen props.
PlatformLevel wideLevel() {
    PlatformLevel l;
    l.width = 3072;
    l.height = 1080;
    l.theme = "bosque";
    l.ambient = "atardecer";
    l.sky = {"#5c3f74", "#f0a058", false, false, {}};
    l.groundY = 880;
    const double G = l.groundY;
    l.platforms.push_back({0, G, 3072, 200, "ground", "grass", {}, {}, {}});
    const double ledges[7][3] = {{160, G - 130, 300},  {560, G - 240, 240},  {900, G - 350, 220},
                                 {1260, G - 230, 380}, {1700, G - 130, 260}, {2100, G - 250, 300},
                                 {2560, G - 360, 240}};
    const char* styles[] = {"wood", "stone", "wood", "metal", "grass", "wood", "stone"};
    for (int i = 0; i < 7; ++i)
        l.platforms.push_back(
            {ledges[i][0], ledges[i][1], ledges[i][2], 26, "platform", styles[i], {}, {}, {}});
    l.platforms.push_back({1980, G - 420, 160, 22, "moving", "wood", Motion{"x", 40, 50, {}}, {}, {}});
    l.platforms.push_back({1100, G - 150, 132, 12, "oneway", "wood", {}, {}, {}});
    l.platforms.push_back({2400, G - 160, 132, 12, "oneway", "wood", {}, {}, {}});
    l.platforms.push_back({60, G - 16, 80, 16, "hazard", "metal", {}, {}, {}});
    l.platforms.push_back({2900, G - 6, 110, 30, "hazard", "lava", {}, {}, {}});
    l.platforms.push_back({1400, G - 4, 160, 40, "water", "grass", {}, {}, {}});
    l.ladders = {{200, G - 130, 48, 130, {}}, {1300, G - 230, 48, 230, {}}, {2600, G - 360, 48, 360, {}}};
    for (int i = 0; i < 4; ++i)
        l.doors.push_back({360 + 720.0 * i, G - 112, 72, 112, "Puerta", {}, {}});
    const char* kinds[] = {"pine",  "tree",   "rock", "bush", "torch",
                           "crate", "barrel", "sign", "lamp", "mushroom"};
    for (int i = 0; i < 28; ++i)
        l.props.push_back({kinds[i % 10], 40 + 108.0 * i, G, 0.9 + 0.02 * (i % 10), i % 2 == 1, {}});
    for (int i = 0; i < 7; ++i)
        l.props.push_back({kinds[(i * 3) % 10], ledges[i][0] + 40, ledges[i][1], 0.85, false, {}});
    for (int i = 0; i < 6; ++i)
        l.coins.push_back({ledges[i][0] + 60, ledges[i][1] - 40});
    l.enemies = {{1450, G - 230, 100, {}}, {2220, G - 250, 80, {}}};
    l.spawn = {1536, G};
    return l;
}

double paintMs = 0, fillMs = 0, paintCpuMs = 0;

// CPU time of the whole process (every thread), in ms.
double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double bestOf(benchmark::State& state, double best, double ms) {
    return best == 0 ? ms : std::min(best, ms);
}

void PaintLevel(benchmark::State& state) {
    const PlatformLevel level = wideLevel();
    for (auto _ : state) {
        const double cpu0 = processCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        Surface s = renderPlatformScene(level);
        benchmark::DoNotOptimize(s.image().constBits());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        paintCpuMs = bestOf(state, paintCpuMs, processCpuMs() - cpu0);
        paintMs = bestOf(state, paintMs, ms);
    }
    state.counters["paint_ms"] = paintMs;
    state.counters["paint_cpu_ms"] = paintCpuMs;
}

void FillSurface(benchmark::State& state) {
    Surface s(3072, 1080);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.setFillStyle("#3f7f2c");
        s.fillRect(0, 0, 3072, 1080);
        benchmark::DoNotOptimize(s.image().constBits());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        fillMs = bestOf(state, fillMs, ms);
    }
    state.counters["fill_ms"] = fillMs;
}

BENCHMARK(FillSurface)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PaintLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (paintMs > 0 && fillMs > 0)
        std::printf(
            "3072 x 1080 level: painting %.2f ms (%.1f ms of CPU over its strips), one full-surface fill "
            "%.3f ms, ratio %.1fx (at most 30x)\n",
            paintMs, paintCpuMs, fillMs, paintMs / fillMs);
    return 0;
}
