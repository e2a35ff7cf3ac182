// Painting a generated 3072 x 1080 platform level against one fill of a surface of the same size, in
// the same run: the painter should stay within 30 fills. Prints both, their ratio and the painting
// time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "generate/scenes/platformlevel.h"
#include "sceneart/platformpainter.h"

using namespace kalidora;

namespace {

// A generated 3072 x 1080 level at night, as the route world benchmark makes them.
PlatformLevel wideLevel() {
    PlatformSceneInput in;
    in.seed = "banco-0";
    in.theme = "bosque";
    in.ambient = "noche";
    in.width = 3072;
    in.height = 1080;
    in.doors = {"Volver", "Avanzar"};
    return generatePlatformScene(in);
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
