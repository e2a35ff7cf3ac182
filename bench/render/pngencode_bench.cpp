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

#include "render/surface/pngwriter.h"
#include "render/surface/surface.h"

using namespace kalidora;

namespace {

double hash(int x, int y, std::uint32_t seed) {
    std::uint32_t a = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 1442695041u;
    a ^= a >> 13;
    a *= 1274126177u;
    a ^= a >> 16;
    return a / 4294967296.0;
}

double valueNoise(double x, double y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash(x0, y0, seed), b = hash(x0 + 1, y0, seed);
    const double c = hash(x0, y0 + 1, seed), d = hash(x0 + 1, y0 + 1, seed);
    const double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

// Terrain-like ground (grass, earth and water by a smooth height, with fine grain as the material
// textures have), then walls, rooms, objects and labels on top, as a map export looks.
QImage mapPicture(int side) {
    Surface s(side, side);
    ImageData ground = Surface::createImageData(side, side);
    const double k = 24.0 / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double h = 0, amp = 1, f = 1, sum = 0;
            for (int o = 0; o < 4; ++o, amp /= 2, f *= 2) {
                h += valueNoise(x * k * f, y * k * f, 11 + o) * amp;
                sum += amp;
            }
            h /= sum;
            const double grain = (hash(x, y, 5) - 0.5) * 10;
            double r, g, b;
            if (h < 0.38) r = 31, g = 110, b = 150;
            else if (h < 0.55) r = 82, g = 137, b = 66;
            else r = 144, g = 103, b = 65;
            const double shade = (h - 0.5) * 60;
            std::uint8_t* p = ground.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(std::clamp(r + shade + grain, 0.0, 255.0));
            p[1] = static_cast<std::uint8_t>(std::clamp(g + shade + grain, 0.0, 255.0));
            p[2] = static_cast<std::uint8_t>(std::clamp(b + shade + grain, 0.0, 255.0));
            p[3] = 255;
        }
    s.putImageData(ground, 0, 0);
    const double u = side / 64.0;
    for (int i = 0; i < 40; ++i) {
        const double x = hash(i, 1, 3) * side, y = hash(i, 2, 3) * side;
        const double w = (4 + 8 * hash(i, 3, 3)) * u, h = (4 + 8 * hash(i, 4, 3)) * u;
        s.setFillStyle("rgba(120,96,70,0.9)");
        s.fillRect(x, y, w, h);
        s.setStrokeStyle("#4a4038");
        s.setLineWidth(u * 0.6);
        s.strokeRect(x, y, w, h);
    }
    for (int i = 0; i < 400; ++i) {
        const double x = hash(i, 5, 3) * side, y = hash(i, 6, 3) * side, r = (0.4 + hash(i, 7, 3)) * u;
        s.setFillStyle(i % 2 ? "rgba(40,90,40,0.85)" : "rgba(90,90,96,0.9)");
        s.beginPath();
        s.arc(x, y, r, 0, 2 * std::numbers::pi);
        s.fill();
    }
    s.setFont("bold " + std::to_string(static_cast<int>(u)) + "px sans-serif");
    s.setFillStyle("#fff");
    for (int i = 0; i < 30; ++i) s.fillText("Sala " + std::to_string(i), hash(i, 8, 3) * side, hash(i, 9, 3) * side);
    return s.image();
}

const QImage& picture() {
    static const QImage image = [] {
        const QByteArray env = qgetenv("KALIDORA_BENCH_PNG_SIZE");
        const int side = env.isEmpty() ? 4096 : std::max(64, env.toInt());
        return mapPicture(side);
    }();
    return image;
}

struct Result {
    double bestSeconds = std::numeric_limits<double>::infinity();
    qsizetype bytes = 0;
};
std::map<std::string, Result> results;

template <typename Encode>
void measure(benchmark::State& state, const std::string& name, Encode encode) {
    const QImage& image = picture();
    Result& r = results[name];
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray png = encode(image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(png.data());
        r.bestSeconds = std::min(r.bestSeconds, seconds);
        r.bytes = png.size();
    }
    state.counters["bytes"] = static_cast<double>(r.bytes);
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
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    picture(); // built before timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto qt = results.find("qt");
    if (qt == results.end()) return 0;
    std::printf("picture %dx%d\n", picture().width(), picture().height());
    for (const auto& [name, r] : results) {
        if (name == "qt") continue;
        std::printf("%-14s time ratio (Qt / ours) %.2fx   size ratio (ours / Qt) %.3f   (%lld vs %lld bytes)\n",
                    name.c_str(), qt->second.bestSeconds / r.bestSeconds,
                    static_cast<double>(r.bytes) / qt->second.bytes, static_cast<long long>(r.bytes),
                    static_cast<long long>(qt->second.bytes));
    }
    return 0;
}
