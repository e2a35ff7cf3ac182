// Saving a 64 MB PNG picture through the bridge (queued on the storage thread, checked, written
// with the safe-write procedure) against writing the same bytes with QSaveFile, in the same run.
// Both force the data to the disk and rename a temporary file, so the bridge's own share is what
// the ratio shows: it should stay at or under 1.2x. Wall time, since the bridge writes on another
// thread; the median of several repetitions, since the disk is shared.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <random>

#include "document/bridge.h"
#include "render/surface/pngwriter.h"

using namespace kalidora;

namespace {

// Noise does not compress: a 4096 x 4096 picture of it encodes to just over 64 MiB.
const QByteArray& bigPng() {
    static const QByteArray png = [] {
        QImage image(4096, 4096, QImage::Format_RGBA8888);
        std::mt19937 rng(64);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = rng();
        }
        return encodePng(image);
    }();
    return png;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

void BM_BridgeSavePng(benchmark::State& state) {
    const QByteArray& png = bigPng();
    const std::string target = folder().path().toStdString();
    for (auto _ : state) {
        const auto saved = bridge::savePng(target, "puente.png", png).result();
        if (!saved) state.SkipWithError("not saved");
    }
    state.SetBytesProcessed(state.iterations() * png.size());
    state.counters["png_bytes"] = double(png.size());
}

void BM_QSaveFile(benchmark::State& state) {
    const QByteArray& png = bigPng();
    const QString target = folder().filePath(QStringLiteral("qsavefile.png"));
    for (auto _ : state) {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
            state.SkipWithError("not saved");
    }
    state.SetBytesProcessed(state.iterations() * png.size());
}

BENCHMARK(BM_BridgeSavePng)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
BENCHMARK(BM_QSaveFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

// Keeps the median wall time per iteration of each benchmark for the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                seconds[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bigPng();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto bridge = reporter.seconds.find("BM_BridgeSavePng");
    const auto plain = reporter.seconds.find("BM_QSaveFile");
    if (bridge != reporter.seconds.end() && plain != reporter.seconds.end())
        std::printf("save of a %.1f MB PNG: bridge %.1f ms, QSaveFile %.1f ms, bridge / QSaveFile = %.2fx "
                    "(target <= 1.20x)\n",
                    double(bigPng().size()) / 1e6, bridge->second * 1e3, plain->second * 1e3,
                    bridge->second / plain->second);
    return 0;
}
