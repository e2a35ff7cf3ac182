/*
 * Turns a map document into PNG files, or into one PNG and a tabletop map that embeds it, and
 * passes the results to an export writer. Both exports first wait for the scene art and settle the
 * textures, then drive a Run that counts pictures, looks for a stop request and reports progress
 * before each step. A picture is drawn, lit when asked, encoded and written before the next one
 * starts. Failures and stops leave as exceptions, so files already written stay.
 */
#include "export/mapimageexport.h"

#include <algorithm>

#include "assets/sceneartstore.h"
#include "base/base64.h"
#include "base/error.h"
#include "document/bridge.h"
#include "export/tabletopmap.h"
#include "render/lightinglayer.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

namespace {

// Starts as the bridge writer on first use. No lock guards it and a Run keeps a reference to it,
// so replace it only while no export is using it.
ExportWriter& currentWriter() {
    static ExportWriter writer = bridgeExportWriter();
    return writer;
}

// Holds references only: the sources and the textures must outlive it.
struct Drawing {
    const RenderTextures& textures;
    const RenderSources& sources;
};

Drawing drawingFor(const MapDocument& doc, const ExportSources& s) {
    // The art is decoded before the first picture, so every picture shows it.
    if (doc.art && s.art) s.art->awaitArt(*doc.art);
    return {s.textures ? *s.textures : standardRenderTextures(), s};
}

// Where one export is: which picture, and the progress and stop hooks around each step.
class Run {
public:
    // Hooks and writer are kept by reference and must live as long as the run. The default hooks
    // argument of the exports lasts until the call returns, which is enough.
    Run(const ExportHooks& hooks, int pictures)
        : hooks_(hooks), writer_(hooks.writer ? *hooks.writer : exportWriter()), pictures_(pictures) {}

    const ExportWriter& writer() const { return writer_; }
    void nextPicture() { ++picture_; }

    // Shares of one picture's time: drawing and reading the tiles, then lighting, encoding, writing.
    void step(ExportStep s, double fraction = 0) {
        // Tested before the progress hook, so a stop works without one, and before the step's
        // work, so a stop at Write leaves that file unwritten.
        if (hooks_.cancelled && hooks_.cancelled()) throw ExportCancelled();
        if (!hooks_.progress) return;
        double within = 0;
        switch (s) {
        case ExportStep::Draw:
        case ExportStep::Read:
            // Draw and Read share one span: a fraction of 0.5 gives 0.325 in either.
            within = 0.65 * std::clamp(fraction, 0.0, 1.0);
            break;
        case ExportStep::Light:
            within = 0.65;
            break;
        case ExportStep::Encode:
            within = 0.72;
            break;
        case ExportStep::Write:
            within = 0.95;
            break;
        }
        const int index = std::clamp(picture_, 1, pictures_);
        // Encoding the second of four pictures reports (1 + 0.72) / 4 = 0.43.
        hooks_.progress({s, index, pictures_, (index - 1 + within) / pictures_});
    }

    ExportRenderControl control() {
        ExportRenderControl c;
        c.surface = hooks_.surface;
        c.cancelled = hooks_.cancelled;
        // The callback captures this run, so the control must not be used after it. It goes
        // through step, so it can throw ExportCancelled into the renderer.
        if (hooks_.progress) c.progress = [this](ExportStep s, double f) { step(s, f); };
        return c;
    }

    void finished() {
        // Write reports at most 0.95 of the last picture, so the full 1 has to be sent here.
        if (hooks_.progress) hooks_.progress({ExportStep::Write, pictures_, pictures_, 1});
    }

private:
    const ExportHooks& hooks_;
    const ExportWriter& writer_;
    int pictures_;
    int picture_ = 0;
};

QImage renderLayer(const MapDocument& doc, const Drawing& d, int scale, const std::string& layer, bool grid,
                   Run& run) {
    run.nextPicture();
    run.step(ExportStep::Draw, 0);
    return renderDocumentImage(doc, d.textures.terrain, d.textures.structures, scale, layer, grid, d.sources,
                               run.control());
}

} // namespace

ExportWriter bridgeExportWriter() {
    ExportWriter w;
    w.savePng = [](const std::string& folder, const std::string& name, const QByteArray& png) {
        bridge::savePng(folder, name, png).result();
    };
    w.saveText = [](const std::string& folder, const std::string& name, const std::string& text) {
        bridge::saveTextFile(folder, name, text).result();
    };
    return w;
}

void setExportWriter(ExportWriter writer) {
    // A writer with just one of its two functions counts as empty, so a half-filled one is never
    // installed.
    currentWriter() = writer.savePng && writer.saveText ? std::move(writer) : bridgeExportWriter();
}

const ExportWriter& exportWriter() {
    return currentWriter();
}

QByteArray exportPngBytes(const QImage& picture) {
    QByteArray bytes = encodePng(picture);
    if (bytes.isEmpty()) throw KalidoraError("PNG vacío");
    return bytes;
}

int exportPictureCount(const MapDocument& doc, bool layers, bool lightsOn) {
    // Must agree with the pictures exportPng saves, or the progress shares go wrong. With layers,
    // a visible grid and lights it is 1 + 3 + 1 + 1 = 6; without layers the lights are baked into
    // the single picture and add nothing.
    return 1 + (layers ? 3 + (doc.grid.visible ? 1 : 0) + (lightsOn ? 1 : 0) : 0);
}

std::vector<std::string> exportPng(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, int scale, bool layers, bool lightsOn,
                                   const ExportSources& sources, const ExportHooks& hooks) {
    scale = scale == 2 ? 2 : 1;
    const Drawing d = drawingFor(doc, sources);
    Run run(hooks, exportPictureCount(doc, layers, lightsOn));
    std::vector<std::string> written;
    // One picture at a time: render, encode, write, so the largest maps hold one picture in memory.
    auto save = [&](const QImage& picture, const std::string& suffix) {
        const std::string name = baseName + suffix;
        run.step(ExportStep::Encode);
        const QByteArray bytes = exportPngBytes(picture);
        run.step(ExportStep::Write);
        run.writer().savePng(folder, name, bytes);
        // Reached only when the writer did not throw, so the list names completed writes.
        written.push_back(name);
    };
    {
        // The enclosing block frees this picture before the layers are rendered.
        QImage flat = renderLayer(doc, d, scale, kLayerFlat, doc.grid.visible, run);
        if (lightsOn) {
            run.step(ExportStep::Light);
            bakeLighting(flat, doc, scale);
        }
        save(flat, ".png");
    }
    if (layers) {
        save(renderLayer(doc, d, scale, kLayerTerrain, false, run), "_terreno.png");
        save(renderLayer(doc, d, scale, kLayerStructures, false, run), "_construccion.png");
        save(renderLayer(doc, d, scale, kLayerObjects, false, run), "_objetos.png");
        if (doc.grid.visible) save(renderLayer(doc, d, scale, kLayerGrid, false, run), "_rejilla.png");
        if (lightsOn) {
            // The lights picture bypasses renderLayer, which otherwise advances the count.
            run.nextPicture();
            run.step(ExportStep::Light);
            QImage lights = lightingLayer(doc, scale);
            if (lights.isNull()) throw KalidoraError("PNG vacío");
            save(lights, "_luces.png");
        }
    }
    run.finished();
    return written;
}

std::string vttJson(const MapDocument& doc, const std::string& imageBase64) {
    return dumpCompact(buildTabletopMap(doc, imageBase64));
}

std::vector<std::string> exportVtt(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, const ExportSources& sources,
                                   const ExportHooks& hooks) {
    const Drawing d = drawingFor(doc, sources);
    // Two files are written but only one picture is drawn, so the total is 1.
    Run run(hooks, 1);
    const QImage picture = renderLayer(doc, d, 1, kLayerFlat, false, run);
    run.step(ExportStep::Encode);
    const QByteArray png = exportPngBytes(picture);
    const std::string b64 = base64Encode(std::string_view(png.constData(), std::size_t(png.size())));
    // Built before the first write, so a failure here leaves no file behind.
    const std::string text = vttJson(doc, b64);
    run.step(ExportStep::Write);
    run.writer().savePng(folder, baseName + ".png", png);
    // A second chance to stop; stopping here leaves the PNG without its tabletop map.
    run.step(ExportStep::Write);
    run.writer().saveText(folder, baseName + ".dd2vtt", text);
    run.finished();
    return {baseName + ".png", baseName + ".dd2vtt"};
}

} // namespace kalidora
