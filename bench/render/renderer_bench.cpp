// The costs of drawing and exporting a large map: (a) a 2x export split into draw, read-back and
// encode, with our PNG writer next to Qt's default writer; (b) one editor frame against a frame of
// terrain alone; (c) the lighting layer of 40 lights among 600 walls against that frame.
// Needs a GL context: run under xvfb-run with QT_QPA_PLATFORM=xcb.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QPainter>

#include <cmath>
#include <ctime>
#include <memory>

#include "document/mapdocument.h"
#include "document/mapfile.h"
#include "render/lightinglayer.h"
#include "render/maprenderer.h"
#include "render/offscreengl.h"
#include "render/rendertextures.h"
#include "render/surface/pngwriter.h"
#include "render/surface/surface.h"

using namespace kalidora;

namespace {

struct Lcg {
    unsigned s = 20261220;
    double next() { return (s = s * 1664525u + 1013904223u) / 4294967296.0; }
};

// 4096 x 4096 with painted paths and ponds, 3 000 objects of 16 images, 600 walls, 40 lights.
const MapDocument& bigMap() {
    static const MapDocument doc = [] {
        MapDocument d = newMapDocument(4096, 4096, 64);
        Lcg r;
        for (int i = 0; i < 40; ++i)
            paintEllipse(d, kMaskChannels[std::size_t(1 + i % 2)], r.next() * 4096, r.next() * 4096, 60 + r.next() * 200,
                         60 + r.next() * 200);
        for (int i = 0; i < 3000; ++i) {
            MapObject o;
            o.key = "bench:" + std::to_string(i % 16);
            o.x = r.next() * 4096;
            o.y = r.next() * 4096;
            o.w = o.h = 96 + r.next() * 96;
            o.rot = r.next() * 6.28;
            o.flipX = r.next() > 0.5;
            if (i % 7 == 0) o.tint = "#ff8800";
            d.objects.push_back(o);
        }
        for (int i = 0; i < 600; ++i) {
            double x = r.next() * 4000, y = r.next() * 4000, a = r.next() * 6.28, len = 60 + r.next() * 200;
            d.walls.push_back(
                makeWall(x, y, x + std::cos(a) * len, y + std::sin(a) * len, i % 9 == 0 ? "door" : "wall"));
        }
        for (int i = 0; i < 40; ++i)
            addLight(d, r.next() * 4096, r.next() * 4096, 160 + r.next() * 200);
        d.ambient = 0.5;
        return d;
    }();
    return doc;
}

QImage spriteImage(int i) {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv(i * 22, 160, 200));
    p.setPen(QPen(Qt::black, 6));
    p.drawEllipse(QRectF(12, 12, 232, 232));
    return img;
}

SpriteImageSource benchImages() {
    auto images = std::make_shared<std::vector<QImage>>();
    for (int i = 0; i < 16; ++i)
        images->push_back(spriteImage(i));
    return [images](const std::string& key) { return (*images)[std::stoi(key.substr(6)) % 16]; };
}

const QImage& exportedPicture() {
    static QImage picture;
    return picture;
}

void BM_Export2xDrawAndReadBack(benchmark::State& state) {
    const auto& t = standardRenderTextures();
    ExportTimings timings;
    QImage picture;
    try {
        for (auto _ : state) {
            timings = {};
            picture = renderDocumentImage(bigMap(), t.terrain, t.structures, 2, "flat", true, {benchImages()},
                                          &timings);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what()); // no GL here: run under xvfb-run
        return;
    }
    state.counters["setup_ms"] = timings.setup;
    state.counters["draw_ms"] = timings.draw;
    state.counters["readback_ms"] = timings.readBack;
    state.counters["finish_ms"] = timings.finish;
    const_cast<QImage&>(exportedPicture()) = picture;
}

void BM_Export2xEncode(benchmark::State& state) {
    const QImage& picture = exportedPicture();
    if (picture.isNull()) {
        state.SkipWithError("the export benchmark did not run");
        return;
    }
    QByteArray ours;
    double oursMs = 0;
    for (auto _ : state) {
        QElapsedTimer c;
        c.start();
        ours = encodePng(picture);
        oursMs = c.nsecsElapsed() / 1e6;
    }
    // Qt's default writer: zlib level 6 with every filter, on the same picture, once.
    QElapsedTimer c;
    c.start();
    QByteArray qt;
    QBuffer buffer(&qt);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(picture);
    const double qtMs = c.nsecsElapsed() / 1e6;
    state.counters["ours_ms"] = oursMs;
    state.counters["qt_ms"] = qtMs;
    state.counters["speedup"] = qtMs / std::max(oursMs, 1e-3);
    state.counters["ours_MB"] = ours.size() / 1e6;
    state.counters["qt_MB"] = qt.size() / 1e6;
    state.counters["size_ratio"] = double(ours.size()) / std::max<qsizetype>(qt.size(), 1);
}

struct Frame {
    std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<MapRenderer> renderer;
    std::unique_ptr<OffscreenTarget> target;
    Frame() {
        gl = std::make_unique<OffscreenGl>();
        renderer = std::make_unique<MapRenderer>(RenderSources{benchImages()});
        renderer->initialize();
        const auto& t = standardRenderTextures();
        for (const auto& [k, img] : t.structures)
            renderer->registerCanvasTexture(k, img);
        renderer->setDoc(&bigMap(), t.terrain);
        target = std::make_unique<OffscreenTarget>(1920, 1080, std::min(4, gl->maxSamples()));
        target->bind();
        renderer->resize(1920, 1080, 1);
    }
    ~Frame() {
        renderer->releaseGl();
        target.reset();
    }
    double submitMs = 0; // summed wall time of the draw calls before waiting for the GPU
    void draw(const Camera& c, const DrawOptions& o) {
        QElapsedTimer t;
        t.start();
        renderer->draw(bigMap(), c, ViewSize{1920, 1080}, o);
        submitMs += t.nsecsElapsed() / 1e6;
        gl->context()->extraFunctions()->glFinish();
    }
};

Camera cameraFor(int which) {
    // 0: the whole map fitted into the view, 1: map pixels at 1:1 around the centre.
    return which == 0 ? Camera{2048, 2048, 1080.0 / 4096} : Camera{2048, 2048, 1};
}

void BM_EditorFrame(benchmark::State& state) {
    std::unique_ptr<Frame> frame;
    try {
        frame = std::make_unique<Frame>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what()); // no GL here: run under xvfb-run
        return;
    }
    Frame& f = *frame;
    DrawOptions o;
    o.terrain = true;
    const int64_t layers = state.range(1); // 0 terrain only, 1 everything; 2 +grid, 3 +objects, 4 +structures
    o.structures = layers == 1 || layers == 4;
    o.objects = layers == 1 || layers == 3;
    o.grid = layers == 1 || layers == 2;
    const Camera c = cameraFor(int(state.range(0)));
    f.draw(c, o); // sprite textures uploaded once per document
    // Processor time of every thread (the GL rasteriser's too): the work of a frame, which other
    // programs loading the machine do not change the way they change the wall time.
    const std::clock_t start = std::clock();
    f.submitMs = 0;
    for (auto _ : state)
        f.draw(c, o);
    state.counters["submit_ms"] =
        f.submitMs / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["work_ms"] =
        benchmark::Counter(double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC /
                           double(std::max<benchmark::IterationCount>(state.iterations(), 1)));
    static const char* names[] = {" terrain only", " full", " terrain+grid", " terrain+objects",
                                  " terrain+structures"};
    state.SetLabel(std::string(state.range(0) == 0 ? "fitted" : "1:1") + names[layers]);
}

void BM_LightingLayerFrame(benchmark::State& state) {
    Surface layer(1920, 1080);
    const Camera c = cameraFor(int(state.range(0)));
    for (auto _ : state) {
        // The editor clears its layer and draws through scale = zoom, offset = view / 2 - camera * zoom.
        layer.resetTransform();
        layer.clearRect(0, 0, 1920, 1080);
        layer.setTransform(c.zoom, 0, 0, c.zoom, 960 - c.x * c.zoom, 540 - c.y * c.zoom);
        drawLightingLayer(layer, bigMap());
    }
    state.SetLabel(state.range(0) == 0 ? "fitted" : "1:1");
}

} // namespace

BENCHMARK(BM_Export2xDrawAndReadBack)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Export2xEncode)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EditorFrame)
    ->Unit(benchmark::kMillisecond)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Args({0, 4});
BENCHMARK(BM_LightingLayerFrame)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
