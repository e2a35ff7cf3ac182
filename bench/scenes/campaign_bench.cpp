// The largest campaign (6 zones of 6 buildings, each zone 4096 × 4096, with its 36 interiors) timed
// in the same run as one `generate map` of that size (the village, the command's defaults). The
// ratio campaign / map is printed; it should stay at or below 10.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "generate/scenes/campaign.h"
#include "generate/themedmap.h"
#include "testassets.h"

using namespace kalidora;

namespace {

// Two benchmarks generate content with one shared asset lookup, and a reporter stores each one's
// wall seconds per iteration before passing the runs on to the console table. Afterwards main
// looks both times up by benchmark name and divides campaign by map. The benchmarks must run
// through this reporter, and both must have run, for the ratio to be printed.
const AssetLookup& assets() {
    static const AssetLookup lookup = testing::packTableAssets();
    return lookup;
}

void BM_ThemedMap4096(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        ThemedMapRequest r;
        // The seed cycles from banco-0 to banco-7, so the time covers several seeds rather than
        // one; the campaign benchmark walks through the same cycle.
        r.seed = "banco-" + std::to_string(n++ % 8);
        r.width = 4096;
        r.height = 4096;
        benchmark::DoNotOptimize(generateThemedMap(r, assets()).doc.objects.data());
    }
}

void BM_Campaign6x6At4096(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        CampaignInput in;
        in.mode = "campana";
        in.seed = "banco-" + std::to_string(n++ % 8);
        in.zones = 6;
        in.buildings = 6;
        in.width = 4096;
        in.height = 4096;
        const Campaign c = generateCampaign(in, assets());
        benchmark::DoNotOptimize(c.scenes.data());
        state.counters["scenes"] = static_cast<double>(c.scenes.size());
    }
}

BENCHMARK(BM_ThemedMap4096)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Campaign6x6At4096)->Unit(benchmark::kMillisecond)->MinTime(8);

class TimeReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregate rows, such as a mean over repetitions, are left out, and a run without
        // iterations would divide by zero.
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
    auto timeOf = [&](const std::string& name) {
        // MinTime adds a suffix to the run name, as in BM_ThemedMap4096/min_time:2.000, so the
        // prefix is compared; an exact key would find nothing.
        for (const auto& [run, s] : reporter.seconds)
            if (run.rfind(name, 0) == 0) return s;
        return 0.0;
    };
    const double map = timeOf("BM_ThemedMap4096"), campaign = timeOf("BM_Campaign6x6At4096");
    if (map > 0 && campaign > 0)
        std::printf("campaign 6 x 6 at 4096 x 4096: %.0f ms; one map at 4096 x 4096: %.0f ms; ratio %.2f "
                    "(target: at most 10)\n",
                    campaign * 1000, map * 1000, campaign / map);
    return 0;
}
