// Loading the built-in packs with one worker and with six, and preparing one 2048 x 2048 photo
// against decoding it alone.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <map>

#include "assets/assetcatalog.h"
#include "assets/assetpreparation.h"
#include "assets/imagecodec.h"

namespace {

using Clock = std::chrono::steady_clock;

// Mean wall time per iteration of each run, for the ratios printed at the end.
std::map<std::string, double> g_meanMs;

// Google Benchmark may call a benchmark function several times while it settles on an iteration
// count. Each call overwrites the entry under its name, so the mean of the last run is the one
// printed.
void record(const std::string& name, double totalMs, benchmark::IterationCount n) {
    g_meanMs[name] = totalMs / double(n);
}

// Gradients, shapes and sensor noise: decodes and compresses like a photograph.
QByteArray photoJpeg() {
    // Built on the first call and then shared, so the decode and prepare runs work on identical
    // bytes. The fixed seed below keeps the picture the same from one run of the program to the
    // next.
    static const QByteArray bytes = [] {
        QImage image(2048, 2048, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 2048);
        sky.setColorAt(0, QColor(90, 140, 200));
        sky.setColorAt(0.6, QColor(200, 190, 160));
        sky.setColorAt(1, QColor(70, 90, 40));
        p.fillRect(image.rect(), sky);
        QRandomGenerator rng(7);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 400; ++i) {
            p.setBrush(QColor(rng.bounded(256), rng.bounded(256), rng.bounded(256), 120));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(rng.bounded(2048), rng.bounded(2048)), rng.bounded(10, 160),
                          rng.bounded(10, 160));
        }
        // Painting has to be finished before the loop below reads and rewrites the pixels directly
        // through scanLine.
        p.end();
        for (int y = 0; y < 2048; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 2048; ++x) {
                // bounded(21) gives 0 to 20, so n runs from -10 to 10. One n serves all three
                // channels, which shifts brightness rather than hue; the clamp stops 250 + 10 from
                // wrapping past 255.
                const int n = int(rng.bounded(21)) - 10;
                const QRgb c = row[x];
                row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                              std::clamp(qBlue(c) + n, 0, 255));
            }
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpeg", 90);
        return out;
    }();
    return bytes;
}

void BM_LoadDemo(benchmark::State& state) {
    // The argument also forms the key passed to record: 1 and 6 become "load1" and "load6", the
    // names main looks up. Changing the Arg values means changing main too.
    const int workers = int(state.range(0));
    double total = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A new catalogue per iteration keeps one load from reusing the state of the last.
        // Construction is inside the timed span, while destruction comes after total is updated
        // and stays out of the mean.
        kalidora::AssetCatalog catalog;
        entries = catalog.loadDemoBlocking({}, workers).size();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["entries"] = double(entries);
    record("load" + std::to_string(workers), total, state.iterations());
}
// Real time is needed because the library's default CPU time covers the main thread alone and
// would miss work done on other threads.
BENCHMARK(BM_LoadDemo)->Arg(1)->Arg(6)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePhoto(benchmark::State& state) {
    // Fetched before the loop so that painting and encoding the JPEG are not timed.
    const QByteArray bytes = photoJpeg();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QImage image = kalidora::decodePicture(bytes, "jpeg", kalidora::kPreparedMaxSide);
        benchmark::DoNotOptimize(image);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record("decode", total, state.iterations());
}
BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PreparePhoto(benchmark::State& state) {
    const QByteArray bytes = photoJpeg();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto outcome = kalidora::prepareImageBytes(bytes, "jpeg", false);
        benchmark::DoNotOptimize(outcome);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record("prepare", total, state.iterations());
}
BENCHMARK(BM_PreparePhoto)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so the variable must be set
    // first. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("cores: %d\n", QThread::idealThreadCount());
    // A benchmark filter can leave out either run. Checking first also keeps operator[] from
    // inserting a zero that would then be divided by.
    if (g_meanMs.count("load1") && g_meanMs.count("load6"))
        std::printf("loadDemo: 1 worker %.1f ms, 6 workers %.1f ms, speed-up %.2fx\n", g_meanMs["load1"],
                    g_meanMs["load6"], g_meanMs["load1"] / g_meanMs["load6"]);
    if (g_meanMs.count("decode") && g_meanMs.count("prepare"))
        std::printf("2048 px photo: decode %.1f ms, prepare %.1f ms, ratio %.2f (target <= 1.5)\n",
                    g_meanMs["decode"], g_meanMs["prepare"], g_meanMs["prepare"] / g_meanMs["decode"]);
    return 0;
}
