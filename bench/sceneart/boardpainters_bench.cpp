// The board painters at their generators' largest size (4096 × 4096) next to one full-surface fill of
// the same size in the same run (surface made and filled once): the chess board in its richest theme,
// the track backdrop with its grain, and the track with its overlay. Target: each at most 10×.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <map>

#include "generate/scenes/boardworld.h"
#include "render/surface/surface.h"
#include "sceneart/boardpainter.h"

using namespace kalidora;

namespace {

constexpr double kSide = 4096;

Scene largest(const std::string& preset) {
    BoardWorldInput in;
    in.preset = preset;
    in.seed = "banco";
    in.width = kSide;
    in.height = kSide;
    Scene s = generateBoardWorld(in).scenes.front();
    if (s.board()->chess) s.board()->chess->theme = "neon";
    return s;
}

void BM_FullSurfaceFill(benchmark::State& state) {
    for (auto _ : state) {
        Surface s(static_cast<int>(kSide), static_cast<int>(kSide));
        s.setFillStyle("#241608");
        s.fillRect(0, 0, kSide, kSide);
        benchmark::DoNotOptimize(s.isNull());
    }
}

void BM_ChessPainter(benchmark::State& state) {
    const Scene scene = largest("chess");
    for (auto _ : state)
        benchmark::DoNotOptimize(renderBoardScene(scene).isNull());
}

void BM_TrackPainter(benchmark::State& state) {
    const Scene scene = largest("serpientes");
    for (auto _ : state)
        benchmark::DoNotOptimize(renderBoardScene(scene).isNull());
}

void BM_TrackPainterWithOverlay(benchmark::State& state) {
    const Scene scene = largest("serpientes");
    BoardPaintOptions options;
    options.overlay = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderBoardScene(scene, options).isNull());
}

BENCHMARK(BM_FullSurfaceFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChessPainter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TrackPainter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TrackPainterWithOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu, real;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const std::string name = r.benchmark_name().substr(0, r.benchmark_name().find('/'));
                cpu[name] = r.cpu_accumulated_time / double(r.iterations);
                real[name] = r.real_accumulated_time / double(r.iterations);
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts for the overlay's labels
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Qt's raster may use helper threads, so wall time is the figure that counts; CPU time beside it.
    const double fill = reporter.real["BM_FullSurfaceFill"], fillCpu = reporter.cpu["BM_FullSurfaceFill"];
    for (const char* name : {"BM_ChessPainter", "BM_TrackPainter", "BM_TrackPainterWithOverlay"})
        if (fill > 0 && fillCpu > 0 && reporter.real.count(name))
            std::printf("%s / one full-surface fill at 4096 × 4096 = %.2fx wall, %.2fx CPU (target <= 10x)\n",
                        name, reporter.real[name] / fill, reporter.cpu[name] / fillCpu);
    return 0;
}
