// PNG encoding of a large map picture: our banded writer against Qt's default PNG writer.
// Prints the time ratio (Qt / ours, higher is better) and the size ratio (ours / Qt).
// The side defaults to 4096; KALIDORA_BENCH_PNG_SIZE=8192 measures the largest export.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include "render/materialtextures.h"
#include "render/surface/pngwriter.h"
#include "render/surface/surface.h"
#include "render/texturenoise.h"

using namespace kalidora;

namespace {

// A map export: the three terrain materials tiled at their usual scales and blended by smooth
// weights, then walls, rooms, objects and labels on top.
QImage mapPicture(int side) {
    Surface s(side, side);
    const auto textures = makeTerrainTextures();
    // Tile sides in pixels. The three patterns line up again only after 29700 px, their least
    // common multiple, so the combined ground does not repeat even at a side of 8192.
    const int scales[3] = {300, 270, 330};
    QImage tiles[3];
    for (int m = 0; m < 3; ++m)
        tiles[m] =
            textures[m].image.scaled(scales[m], scales[m], Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageData ground = Surface::createImageData(side, side);
    // The step is per pixel and does not depend on side, so a larger picture shows more terrain
    // patches instead of stretched ones.
    const double k = 6.0 / 1024;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double w[3], sum = 0;
            for (int m = 0; m < 3; ++m) {
                const double n = valueNoise(x * k, y * k, 1 << 20, 11 + m) * 0.7 +
                                 valueNoise(x * k * 3, y * k * 3, 1 << 20, 21 + m) * 0.3;
                // The sixth power sharpens the borders between materials: noise values of 0.6 and
                // 0.5 differ by 1.2 to 1, but their weights by about 3 to 1.
                w[m] = std::pow(n, 6);
                sum += w[m];
            }
            double rgb[3] = {0, 0, 0};
            for (int m = 0; m < 3; ++m) {
                // The remainder repeats the tile: with a 300 px tile, x = 650 reads column 50.
                const QRgb c = tiles[m].pixel(x % scales[m], y % scales[m]);
                // Dividing by sum makes the three weights add up to one, so the blend stays within
                // the range of the tile colours.
                rgb[0] += qRed(c) * w[m] / sum, rgb[1] += qGreen(c) * w[m] / sum,
                    rgb[2] += qBlue(c) * w[m] / sum;
            }
            std::uint8_t* p = ground.pixel(x, y);
            // Adding 0.5 before the cast rounds to nearest, so 127.6 becomes 128; the clamp brings
            // 255.5 back to 255.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::clamp(rgb[c] + 0.5, 0.0, 255.0));
            p[3] = 255;
        }
    // The ground goes in first because putImageData replaces pixels, and would wipe out shapes
    // drawn earlier.
    s.putImageData(ground, 0, 0);
    // Shapes, lines and text are sized in this unit, 64 px at a side of 4096 and 128 px at 8192,
    // so the layout scales with the picture.
    const double u = side / 64.0;
    for (int i = 0; i < 40; ++i) {
        // Positions and sizes come from hashes of the index, with a different second argument for
        // each quantity, so every run draws the same picture.
        const double x = textureHash(i, 1, 3) * side, y = textureHash(i, 2, 3) * side;
        const double w = (4 + 8 * textureHash(i, 3, 3)) * u, h = (4 + 8 * textureHash(i, 4, 3)) * u;
        s.setFillStyle("rgba(120,96,70,0.9)");
        s.fillRect(x, y, w, h);
        s.setStrokeStyle("#4a4038");
        s.setLineWidth(u * 0.6);
        s.strokeRect(x, y, w, h);
    }
    for (int i = 0; i < 400; ++i) {
        const double x = textureHash(i, 5, 3) * side, y = textureHash(i, 6, 3) * side,
                     r = (0.4 + textureHash(i, 7, 3)) * u;
        s.setFillStyle(i % 2 ? "rgba(40,90,40,0.85)" : "rgba(90,90,96,0.9)");
        s.beginPath();
        s.arc(x, y, r, 0, 2 * std::numbers::pi);
        s.fill();
    }
    s.setFont("bold " + std::to_string(static_cast<int>(u)) + "px sans-serif");
    s.setFillStyle("#fff");
    for (int i = 0; i < 30; ++i)
        s.fillText("Sala " + std::to_string(i), textureHash(i, 8, 3) * side, textureHash(i, 9, 3) * side);
    return s.image();
}

const QImage& picture() {
    static const QImage image = [] {
        const QByteArray env = qgetenv("KALIDORA_BENCH_PNG_SIZE");
        // Text that is not a number converts to 0 and ends up as 64, the smallest side. That
        // minimum also keeps the font size at 1 px or more.
        const int side = env.isEmpty() ? 4096 : std::max(64, env.toInt());
        return mapPicture(side);
    }();
    return image;
}

struct Result {
    // Starting at infinity lets the first measured time replace it through std::min.
    double bestSeconds = std::numeric_limits<double>::infinity();
    qsizetype bytes = 0;
};
std::map<std::string, Result> results;

// Times encode alone: the picture is fetched before the loop, and the clock is read before the
// result is released. Results persist across calls under the same name, so bestSeconds is the
// minimum over all of them.
template <typename Encode> void measure(benchmark::State& state, const std::string& name, Encode encode) {
    const QImage& image = picture();
    Result& r = results[name];
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray png = encode(image);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(png.data());
        r.bestSeconds = std::min(r.bestSeconds, seconds);
        r.bytes = png.size();
    }
    state.counters["bytes"] = static_cast<double>(r.bytes);
    // Throughput counts the raw pixels, not the PNG size, so encoders that compress differently
    // remain comparable.
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes());
}

void QtPngWriter(benchmark::State& state) {
    measure(state, "qt", [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.write(image);
        return bytes;
    });
}

void KalidoraPng(benchmark::State& state) {
    measure(state, "ours", [](const QImage& image) { return encodePng(image); });
}

// With a single thread, the comparison with Qt shows what the encoder gains without parallel work.
void KalidoraPngOneThread(benchmark::State& state) {
    measure(state, "ours-1-thread", [](const QImage& image) {
        PngOptions options;
        options.threads = 1;
        return encodePng(image, options);
    });
}

BENCHMARK(QtPngWriter)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(KalidoraPng)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(KalidoraPngOneThread)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's font handling needs the application object, so it must exist before picture() draws its
    // labels.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    picture(); // built before timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto qt = results.find("qt");
    // Each ratio is relative to Qt, so if a filter skipped that run there is nothing to print.
    if (qt == results.end()) return 0;
    std::printf("picture %dx%d\n", picture().width(), picture().height());
    // Times divide Qt by ours and sizes ours by Qt: 3 s against 0.5 s prints 6.00x, and 90 bytes
    // against 100 prints 0.900.
    for (const auto& [name, r] : results) {
        if (name == "qt") continue;
        std::printf(
            "%-14s time ratio (Qt / ours) %.2fx   size ratio (ours / Qt) %.3f   (%lld vs %lld bytes)\n",
            name.c_str(), qt->second.bestSeconds / r.bestSeconds,
            static_cast<double>(r.bytes) / qt->second.bytes, static_cast<long long>(r.bytes),
            static_cast<long long>(qt->second.bytes));
    }
    return 0;
}
