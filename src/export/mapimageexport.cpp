#include "export/mapimageexport.h"

#include "assets/sceneartstore.h"
#include "base/base64.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "export/tabletopmap.h"
#include "render/lightinglayer.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

namespace {

ExportWriter& currentWriter() {
    static ExportWriter writer = bridgeExportWriter();
    return writer;
}

struct Drawing {
    const RenderTextures& textures;
    SpriteImageSource images;
};

Drawing drawingFor(const MapDocument& doc, const ExportSources& s) {
    if (doc.art) SceneArtStore::instance().awaitArt(*doc.art);
    return {s.textures ? *s.textures : standardRenderTextures(), s.images ? s.images : preparedImageSource()};
}

QImage renderLayer(const MapDocument& doc, const Drawing& d, int scale, const std::string& layer, bool grid) {
    return renderDocumentImage(doc, d.textures.terrain, d.textures.structures, scale, layer, grid, d.images);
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

std::vector<std::string> exportPng(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, int scale, bool layers, bool lightsOn,
                                   const ExportSources& sources) {
    scale = scale == 2 ? 2 : 1;
    const Drawing d = drawingFor(doc, sources);
    const ExportWriter& writer = exportWriter();
    std::vector<std::string> written;
    // One picture at a time: render, encode, write, so the largest maps hold one picture in memory.
    auto save = [&](const QImage& picture, const std::string& suffix) {
        const std::string name = baseName + suffix;
        writer.savePng(folder, name, exportPngBytes(picture));
        written.push_back(name);
    };
    {
        QImage flat = renderLayer(doc, d, scale, kLayerFlat, doc.grid.visible);
        if (lightsOn) bakeLighting(flat, doc, scale);
        save(flat, ".png");
    }
    if (!layers) return written;
    save(renderLayer(doc, d, scale, kLayerTerrain, false), "_terreno.png");
    save(renderLayer(doc, d, scale, kLayerStructures, false), "_construccion.png");
    save(renderLayer(doc, d, scale, kLayerObjects, false), "_objetos.png");
    if (doc.grid.visible) save(renderLayer(doc, d, scale, kLayerGrid, false), "_rejilla.png");
    if (lightsOn) {
        QImage lights = lightingLayer(doc, scale);
        if (lights.isNull()) throw KalidoraError("PNG vacío");
        save(lights, "_luces.png");
    }
    return written;
}

std::string vttJson(const MapDocument& doc, const std::string& imageBase64) {
    return dumpCompact(buildTabletopMap(doc, imageBase64));
}

std::vector<std::string> exportVtt(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, const ExportSources& sources) {
    const Drawing d = drawingFor(doc, sources);
    const QByteArray png = exportPngBytes(renderLayer(doc, d, 1, kLayerFlat, false));
    const std::string b64 = base64Encode(std::string_view(png.constData(), std::size_t(png.size())));
    const std::string text = vttJson(doc, b64);
    const ExportWriter& writer = exportWriter();
    writer.savePng(folder, baseName + ".png", png);
    writer.saveText(folder, baseName + ".dd2vtt", text);
    return {baseName + ".png", baseName + ".dd2vtt"};
}

} // namespace kalidora
