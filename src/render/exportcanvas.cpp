// Offscreen export of a whole document, drawn in tiles no larger than the GPU allows.
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "document/mapfile.h"
#include "render/maprenderer.h"
#include "render/offscreengl.h"

namespace kalidora {

namespace {

// Tiles stay well below the GPU limits so that a multisampled tile never needs a huge buffer.
int tileLimit = 2048;
constexpr int kExportSamples = 4;

int exportSide(double v) {
    double r = roundHalfUp(v);
    if (!std::isfinite(r) || r < 1) return 1;
    return int(std::min(r, 1e9));
}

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

} // namespace

void setExportTileLimit(int pixels) { tileLimit = pixels > 0 ? std::max(16, pixels) : 2048; }

QImage renderDocumentImage(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                           const std::map<std::string, QImage>& textures, double scale, const std::string& layer,
                           bool withGrid, const SpriteImageSource& source, ExportTimings* timings) {
    QElapsedTimer clock;
    clock.start();
    auto lap = [&](double ExportTimings::*field) {
        if (!timings) return;
        timings->*field += clock.nsecsElapsed() / 1e6;
        clock.restart();
    };
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    const int outW = exportSide(doc.width * scale), outH = exportSide(doc.height * scale);
    const bool opaque = layer == kLayerFlat || layer == kLayerTerrain;

    OffscreenGl gl;
    QImage out(outW, outH, QImage::Format_RGBA8888);
    if (out.isNull())
        throw KalidoraError("No hay memoria para una imagen de " + std::to_string(outW) + " × " +
                            std::to_string(outH) + " px");
    {
        MapRenderer renderer(layer != kLayerFlat);
        if (source) renderer.setImageSource(source);
        renderer.initialize();
        for (const auto& [key, image] : textures) renderer.registerCanvasTexture(key, image);
        renderer.setDoc(&doc, terrainImages);
        auto* f = QOpenGLContext::currentContext()->extraFunctions();
        if (timings) f->glFinish();
        lap(&ExportTimings::setup);

        const int tile = std::min(tileLimit, gl.maxTarget());
        const int tw = std::min(tile, outW), th = std::min(tile, outH);
        OffscreenTarget target(tw, th, std::min(kExportSamples, gl.maxSamples()));
        const DrawOptions options = layerOptions(layer, withGrid);
        for (int ty = 0; ty < outH; ty += th) {
            for (int tx = 0; tx < outW; tx += tw) {
                int w = std::min(tw, outW - tx), h = std::min(th, outH - ty);
                target.bind();
                renderer.resize(w, h, 1);
                // This tile's pixels are the document's pixels (tx, ty) onwards at `scale`.
                Camera camera{(tx + w / 2.0) / scale, (ty + h / 2.0) / scale, scale};
                renderer.draw(doc, camera, ViewSize{double(w), double(h)}, options);
                if (timings) f->glFinish();
                lap(&ExportTimings::draw);
                target.readInto(out, tx, ty, w, h);
                lap(&ExportTimings::readBack);
            }
        }
        renderer.releaseGl();
    }
    if (opaque) {
        // Opaque by construction; forcing the alpha keeps soft document edges from reading as holes.
        if (layer == kLayerFlat)
            for (int y = 0; y < outH; ++y) {
                uchar* p = out.scanLine(y);
                for (int x = 0; x < outW; ++x) p[x * 4 + 3] = 255;
            }
        out.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    } else {
        straightenAlpha(out);
    }
    lap(&ExportTimings::finish);
    return out;
}

QImage MapRenderer::exportCanvas(const MapDocument& doc, const std::vector<QImage>& terrainImages, double scale,
                                 const std::string& layer, bool withGrid) const {
    return renderDocumentImage(doc, terrainImages, runtimeCanvases_, scale, layer, withGrid, imageSource_);
}

} // namespace kalidora
