// The map file's cost next to the zlib work it cannot avoid: serializeMap against a plain level-6
// deflate of the same 12.6 MB of masks, parseMap against a plain inflate. The summary line gives
// the ratios; the file format should add little on top of zlib (at most 1.3×).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

#include "base/base64.h"
#include "base/zlibstream.h"
#include "document/mapfile.h"

using namespace kalidora;

namespace {

// A 4096 × 4096 map painted with many brush dabs and strokes, so the masks compress the way a
// worked map does rather than like a constant.
const MapDocument& paintedMap() {
    static const MapDocument doc = [] {
        MapDocument d = newMapDocument(4096, 4096);
        std::mt19937 rng(20240607);
        std::uniform_real_distribution<double> pos(0, 4096), rad(12, 220), str(0.2, 1);
        for (int n = 0; n < 4000; ++n) {
            const int k = n % 3;
            paintEllipse(d, kMaskChannels[std::size_t(k)], pos(rng), pos(rng), rad(rng), rad(rng), str(rng), n % 2 ? 1 : 1.6);
        }
        for (int n = 0; n < 150; ++n) {
            std::vector<Point> path{{pos(rng), pos(rng)}};
            for (int s = 0; s < 6; ++s)
                path.push_back(
                    {path.back().x + (pos(rng) - 2048) / 8, path.back().y + (pos(rng) - 2048) / 8});
            paintStroke(d, kMaskChannels[std::size_t(1 + n % 2)], path, rad(rng) / 4, str(rng));
        }
        return d;
    }();
    return doc;
}

const std::string& joinedMasks() {
    static const std::string bytes = [] {
        const MapDocument& d = paintedMap();
        std::string b;
        for (const auto& m : d.masks)
            b.append(m.begin(), m.end());
        return b;
    }();
    return bytes;
}

const std::string& mapText() {
    static const std::string text = serializeMap(paintedMap(), "Banco de pruebas");
    return text;
}

const std::string& packedMasks() {
    static const std::string packed =
        zlibDeflate(reinterpret_cast<const std::uint8_t*>(joinedMasks().data()), joinedMasks().size(), 6);
    return packed;
}

void BM_SerializeMap(benchmark::State& state) {
    const MapDocument& d = paintedMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeMap(d, "Banco de pruebas"));
    state.SetBytesProcessed(state.iterations() * std::int64_t(joinedMasks().size()));
    state.counters["text_bytes"] = double(mapText().size());
}

void BM_ZlibDeflate(benchmark::State& state) {
    const std::string& bytes = joinedMasks();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            zlibDeflate(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 6));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    state.counters["zlib_bytes"] = double(packedMasks().size());
}

void BM_ParseMap(benchmark::State& state) {
    const std::string& text = mapText();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseMap(text));
    state.SetBytesProcessed(state.iterations() * std::int64_t(joinedMasks().size()));
}

void BM_ZlibInflate(benchmark::State& state) {
    const std::string& packed = packedMasks();
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibInflate(packed, nullptr, SIZE_MAX, joinedMasks().size()));
    state.SetBytesProcessed(state.iterations() * std::int64_t(joinedMasks().size()));
}

BENCHMARK(BM_SerializeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's CPU time per iteration (steadier than wall time on a busy machine) so the
// ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.cpu_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* label, const char* a, const char* b) {
        const auto x = reporter.seconds.find(a), y = reporter.seconds.find(b);
        if (x != reporter.seconds.end() && y != reporter.seconds.end())
            std::printf("%s = %.2fx (target <= 1.30x)\n", label, x->second / y->second);
    };
    ratio("serializeMap / zlib deflate", "BM_SerializeMap", "BM_ZlibDeflate");
    ratio("parseMap / zlib inflate", "BM_ParseMap", "BM_ZlibInflate");
    return 0;
}
