// Generating game scenes: one 3072 × 1080 platform level, and a route world of five such levels with
// its portals. The route's time per world is printed in milliseconds so it can be set against the
// time of painting one level (the painter's benchmark).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "generate/scenes/platformlevel.h"
#include "generate/scenes/routeworld.h"

using namespace kalidora;

namespace {

PlatformWorldInput routeInput(int n) {
    PlatformWorldInput in;
    in.name = "Banco";
    in.seed = "banco-" + std::to_string(n);
    in.theme = "bosque";
    in.ambient = "noche";
    in.scenes = 5;
    in.width = 3072;
    in.height = 1080;
    return in;
}

void BM_PlatformLevel(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        PlatformSceneInput in;
        in.seed = "banco-" + std::to_string(n++ % 64);
        in.theme = "bosque";
        in.width = 3072;
        in.height = 1080;
        in.doors = {"Volver", "Avanzar"};
        benchmark::DoNotOptimize(generatePlatformScene(in));
    }
}

// Seeds vary so the twelve grammars all take part.
void BM_RouteWorldOfFiveLevels(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(generatePlatformWorld(routeInput(n++ % 64)));
}

BENCHMARK(BM_PlatformLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteWorldOfFiveLevels)->Unit(benchmark::kMillisecond);

class TimeReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.seconds.count("BM_RouteWorldOfFiveLevels"))
        std::printf("route world of 5 levels (3072 x 1080): %.3f ms per world (target: at most the time of "
                    "painting one level)\n",
                    reporter.seconds["BM_RouteWorldOfFiveLevels"] * 1000);
    if (reporter.seconds.count("BM_PlatformLevel"))
        std::printf("one platform level (3072 x 1080): %.3f ms\n", reporter.seconds["BM_PlatformLevel"] * 1000);
    return 0;
}
