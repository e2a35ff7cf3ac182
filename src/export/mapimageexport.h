#pragma once
// The map picture exports: "PNG" (the picture), "+ Capas" (the picture and one picture per layer)
// and "VTT" (the tabletop map and its picture). Rendering needs a GUI application with GL and runs
// on the calling (interface) thread; encoding runs in parallel bands.

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "render/maprenderer.h"
#include "render/rendertextures.h"

namespace kalidora {

// Where export files go. The default writes through the bridge ("binary_save" / "file_save");
// each call throws KalidoraError with the host's message when a write fails.
struct ExportWriter {
    std::function<void(const std::string& folder, const std::string& fileName, const QByteArray& png)>
        savePng;
    std::function<void(const std::string& folder, const std::string& fileName, const std::string& text)>
        saveText;
};
ExportWriter bridgeExportWriter();
void setExportWriter(ExportWriter writer); // an empty writer restores the bridge
const ExportWriter& exportWriter();

// What the pictures are drawn with; the defaults are the generated textures and the catalogue.
struct ExportSources {
    const RenderTextures* textures = nullptr; // null: standardRenderTextures()
    SpriteImageSource images;                 // empty: preparedImageSource()
};

// Writes base + ".png" ("flat" at `scale`, grid when visible, lighting baked when `lightsOn`)
// and, with `layers`, base + "_terreno.png", "_construccion.png", "_objetos.png", "_rejilla.png"
// (grid visible) and "_luces.png" (lights on), in that order. Answers the file names written.
// Throws KalidoraError ("PNG vacío" when the encoder gives nothing, or the writer's message);
// files written before a failure stay.
std::vector<std::string> exportPng(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, int scale, bool layers, bool lightsOn,
                                   const ExportSources& sources = {});

// Writes base + ".png" (flat, scale 1, no grid, no lighting) and base + ".dd2vtt" (the tabletop map
// with that picture, compact JSON). Answers the file names written. Throws KalidoraError.
std::vector<std::string> exportVtt(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, const ExportSources& sources = {});

// The tabletop map text for a picture given as base64.
std::string vttJson(const MapDocument& doc, const std::string& imageBase64);

// PNG bytes for an export picture; throws KalidoraError("PNG vacío") when the encoder gives nothing.
QByteArray exportPngBytes(const QImage& picture);

} // namespace kalidora
