// Offscreen export of a whole document, drawn in tiles no larger than the GPU allows.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/error.h"
#include "base/numeric.h"
#include "render/exportrender.h"
#include "render/maprenderer.h"
#include "render/offscreengl.h"
#include "render/rendertextures.h"

namespace kalidora {

namespace {

// Tiles stay well below the GPU limits so that a multisampled tile never needs a huge buffer.
// Read by exports on worker threads.
std::atomic<int> tileLimit{2048};
// An upper bound: the target gets fewer samples when the context offers fewer.
constexpr int kExportSamples = 4;

// A zero, negative or non-finite size gives 1, so the image has at least one pixel; the cap at 1e9
// keeps the conversion to int in range.
int exportSide(double v) {
    double r = roundHalfUp(v);
    if (!std::isfinite(r) || r < 1) return 1;
    return int(std::min(r, 1e9));
}

// Starts with the four parts off and turns on those of the named layer. The flat layer alone heeds
// withGrid, and a name that matches none of the tests gives the grid by itself.
DrawOptions layerOptions(const std::string& layer, bool withGrid) {
    DrawOptions o;
    o.clear = {0, 0, 0, 0};
    o.time = 0;
    o.terrain = o.structures = o.objects = o.grid = false;
    if (layer == kLayerFlat) {
        o.terrain = o.structures = o.objects = true;
        o.grid = withGrid;
    } else if (layer == kLayerTerrain) {
        o.terrain = true;
    } else if (layer == kLayerStructures) {
        o.structures = true;
    } else if (layer == kLayerObjects) {
        o.objects = true;
    } else {
        o.grid = true;
    }
    return o;
}

// Adds the milliseconds since the previous lap to one field of the timings. With a null pointer
// both lap methods return at once, so an untimed render is not slowed by glFinish.
class Laps {
public:
    explicit Laps(ExportTimings* t) : t_(t) { clock_.start(); }
    // GL calls may merely queue work, so this waits for the GPU; otherwise the cost would show up
    // in a later lap. Needs a current context.
    void lap(double ExportTimings::*field) {
        if (!t_) return;
        QOpenGLContext::currentContext()->extraFunctions()->glFinish();
        t_->*field += double(clock_.nsecsElapsed()) / 1e6;
        clock_.restart();
    }
    // Has no GPU wait and needs no context, so it also serves after the renderer is gone.
    void lapCpu(double ExportTimings::*field) {
        if (!t_) return;
        t_->*field += double(clock_.nsecsElapsed()) / 1e6;
        clock_.restart();
    }

private:
    ExportTimings* t_;
    QElapsedTimer clock_;
};

// Draws the document tile by tile with a renderer whose context is current and reads it back.
QImage drawTiles(MapRenderer& renderer, int maxTarget, int maxSamples, const MapDocument& doc, double scale,
                 const std::string& layer, bool withGrid, Laps& laps,
                 const ExportRenderControl& control = {}) {
    const int outW = exportSide(doc.width * scale), outH = exportSide(doc.height * scale);
    QImage out(outW, outH, QImage::Format_RGBA8888);
    // QImage reports a failed allocation as a null image instead of throwing, so it has to be
    // checked before any tile is read into it.
    if (out.isNull())
        throw KalidoraError("No hay memoria para una imagen de " + std::to_string(outW) + " × " +
                            std::to_string(outH) + " px");
    const int tile = std::min(tileLimit.load(), maxTarget);
    const int tw = std::min(tile, outW), th = std::min(tile, outH);
    OffscreenTarget target(tw, th, std::min(kExportSamples, maxSamples));
    const DrawOptions options = layerOptions(layer, withGrid);
    // Both divisions round up: 5000 × 3000 pixels in tiles of 2048 give 3 × 2 = 6 tiles.
    const int tiles = ((outW + tw - 1) / tw) * ((outH + th - 1) / th);
    int done = 0;
    auto report = [&](ExportStep step) {
        if (control.progress) control.progress(step, double(done) / tiles);
    };
    for (int ty = 0; ty < outH; ty += th) {
        for (int tx = 0; tx < outW; tx += tw) {
            if (control.cancelled && control.cancelled()) throw ExportCancelled();
            report(ExportStep::Draw);
            // Tiles at the right and bottom edges are cut to what is left: at 5000 pixels the
            // third column is 5000 - 4096 = 904 wide. The target keeps its full size and just the
            // viewport shrinks.
            const int w = std::min(tw, outW - tx), h = std::min(th, outH - ty);
            target.bind();
            renderer.resize(w, h, 1);
            // This tile's pixels are the document's pixels (tx, ty) onwards at `scale`.
            const Camera camera{(tx + w / 2.0) / scale, (ty + h / 2.0) / scale, scale};
            renderer.draw(doc, camera, ViewSize{double(w), double(h)}, options);
            laps.lap(&ExportTimings::draw);
            if (control.progress) {
                // The drawing really happens when it is waited for: wait here so that the read
                // step shows only the read.
                QOpenGLContext::currentContext()->extraFunctions()->glFinish();
                // The count has not moved yet, so the read step reports the same fraction as the
                // draw step of this tile.
                report(ExportStep::Read);
            }
            target.readInto(out, tx, ty, w, h);
            laps.lapCpu(&ExportTimings::readBack);
            ++done;
        }
    }
    // By now the count equals the number of tiles, so this reports a fraction of 1.
    report(ExportStep::Read);
    return out;
}

// The read-back colours are already multiplied by their coverage. Flat and terrain pictures
// therefore keep their colour bytes and are just relabelled as premultiplied, while the other
// layers are divided back to straight alpha.
void finishPicture(QImage& out, const std::string& layer) {
    if (layer == kLayerFlat || layer == kLayerTerrain) {
        // Opaque by construction; forcing the alpha keeps soft document edges from reading as holes.
        if (layer == kLayerFlat)
            for (int y = 0; y < out.height(); ++y) {
                uchar* p = out.scanLine(y);
                for (int x = 0; x < out.width(); ++x)
                    p[x * 4 + 3] = 255;
            }
        out.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    } else {
        straightenAlpha(out);
    }
}

// The renderer of scene pictures for world exports: made once, on a context of its own, with the
// structure textures registered; released when the application quits.
struct SharedSceneRenderer {
    // Declared before the renderer, so it is destroyed after it.
    std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<MapRenderer> renderer;
};

// Hands out a reference to the pointer itself, so callers can fill and clear it. Static teardown
// does not delete what it points to; releaseSharedRenderer does.
SharedSceneRenderer*& sharedRenderer() {
    static SharedSceneRenderer* shared = nullptr;
    return shared;
}

// Registered for two moments of shutdown; the second call finds a null pointer and returns.
void releaseSharedRenderer() {
    SharedSceneRenderer*& shared = sharedRenderer();
    if (!shared) return;
    {
        // GL objects can be deleted only while their context is current, and the scope has to end
        // before the context itself is deleted below.
        ContextScope scope(*shared->gl);
        shared->renderer->releaseGl();
    }
    delete shared;
    shared = nullptr;
}

// The shared renderer outlives each scene it draws: it keeps no pointer to the scene or its sources.
void forgetScene(MapRenderer& renderer) {
    // Setting a null document also empties the sprite cache, so a key used by two scenes cannot
    // show the first one's image in the second. Call it while the shared context is current.
    renderer.setDoc(nullptr, {});
    renderer.setImageSource({});
    renderer.setSceneArt(nullptr);
}

} // namespace

void setExportTileLimit(int pixels) {
    // Zero or less restores 2048; limits from 1 to 15 are raised to 16.
    tileLimit = pixels > 0 ? std::max(16, pixels) : 2048;
}

QImage renderDocumentImage(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                           const std::map<std::string, QImage>& textures, double scale,
                           const std::string& layer, bool withGrid, const RenderSources& sources,
                           ExportTimings* timings) {
    return renderDocumentImage(doc, terrainImages, textures, scale, layer, withGrid, sources, {}, timings);
}

// Makes a context and a renderer for this one picture and drops both at the end. The inner block
// makes the renderer go before the context it draws with.
QImage renderDocumentImage(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                           const std::map<std::string, QImage>& textures, double scale,
                           const std::string& layer, bool withGrid, const RenderSources& sources,
                           const ExportRenderControl& control, ExportTimings* timings) {
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    QElapsedTimer setup;
    setup.start();
    OffscreenGl gl(control.surface);
    QImage out;
    {
        MapRenderer renderer(sources, layer != kLayerFlat);
        renderer.initialize();
        for (const auto& [key, image] : textures)
            renderer.registerCanvasTexture(key, image);
        renderer.setDoc(&doc, terrainImages);
        Laps laps(timings);
        laps.lap(&ExportTimings::setup);
        if (timings) timings->setup += double(setup.nsecsElapsed()) / 1e6;
        try {
            out = drawTiles(renderer, gl.maxTarget(), gl.maxSamples(), doc, scale, layer, withGrid, laps,
                            control);
        } catch (...) {
            // Also reached when a tile is cancelled; the GL objects must go while this context is
            // still current.
            renderer.releaseGl();
            throw;
        }
        renderer.releaseGl();
    }
    Laps finish(timings);
    finishPicture(out, layer);
    finish.lapCpu(&ExportTimings::finish);
    return out;
}

// Builds the shared renderer on the first call and reuses it, so shaders and structure textures
// are prepared once. The pointer is set after the whole setup has succeeded; if a step throws it
// stays null and the next call starts over.
QImage renderSceneImage(const MapDocument& doc, const RenderSources& sources) {
    SharedSceneRenderer*& shared = sharedRenderer();
    if (!shared) {
        auto made = std::make_unique<SharedSceneRenderer>();
        made->gl = std::make_unique<OffscreenGl>();
        made->gl->restorePrevious(); // it lives on; whoever was drawing keeps their context
        {
            ContextScope scope(*made->gl);
            made->renderer = std::make_unique<MapRenderer>(RenderSources{});
            made->renderer->initialize();
            for (const auto& [key, image] : standardRenderTextures().structures)
                made->renderer->registerCanvasTexture(key, image);
        }
        shared = made.release();
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, releaseSharedRenderer);
        qAddPostRoutine(releaseSharedRenderer);
    }
    ContextScope scope(*shared->gl);
    MapRenderer& renderer = *shared->renderer;
    renderer.setImageSource(sources.images);
    renderer.setSceneArt(sources.art);
    renderer.setDoc(&doc, standardRenderTextures().terrain);
    Laps none(nullptr);
    QImage out;
    try {
        out = drawTiles(renderer, shared->gl->maxTarget(), shared->gl->maxSamples(), doc, 1, kLayerFlat,
                        false, none);
    } catch (...) {
        // Needed on failure too: the document and sources belong to the caller and may be gone
        // before the next scene.
        forgetScene(renderer);
        throw;
    }
    forgetScene(renderer);
    finishPicture(out, kLayerFlat);
    return out;
}

// Draws with a separate renderer that borrows this one's registered textures, image source and
// art, so the document, size and GL objects held here stay as they are.
QImage MapRenderer::exportCanvas(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                                 double scale, const std::string& layer, bool withGrid) const {
    return renderDocumentImage(doc, terrainImages, runtimeCanvases_, scale, layer, withGrid,
                               {imageSource_, art_});
}

} // namespace kalidora
