#pragma once
// The map picture exports: "PNG" (the picture), "+ Capas" (the picture and one picture per layer)
// and "VTT" (the tabletop map and its picture). Rendering needs a GUI application with GL; it runs
// on the calling thread, which is the GUI thread unless the hooks lend a surface (MapExportJob runs
// it on a worker). Encoding runs in parallel bands.

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "render/exportrender.h"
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

// What the pictures are drawn with: the object images and the scene art (the catalogue's
// preparedImageSource and the art store on the interface thread, which own them; an export
// elsewhere brings copies), and the generated textures unless others are given.
struct ExportSources : RenderSources {
    const RenderTextures* textures = nullptr; // null: standardRenderTextures()
};

// How far an export got: the step of the picture being made and the share of the whole export done.
struct ExportProgress {
    ExportStep step = ExportStep::Draw;
    int picture = 1;  // from 1
    int pictures = 1; // pictures this export writes
    double done = 0;  // 0..1 of the whole export
};

// What an export run off the interface thread needs besides its inputs.
struct ExportHooks {
    const ExportWriter* writer = nullptr; // null: exportWriter()
    QOffscreenSurface* surface = nullptr; // lent for the renders (see ExportRenderControl)
    std::function<void(const ExportProgress&)> progress;
    std::function<bool()> cancelled; // true stops the export with ExportCancelled
};

// Writes base + ".png" ("flat" at `scale`, grid when visible, lighting baked when `lightsOn`)
// and, with `layers`, base + "_terreno.png", "_construccion.png", "_objetos.png", "_rejilla.png"
// (grid visible) and "_luces.png" (lights on), in that order. Answers the file names written.
// Throws KalidoraError ("PNG vacío" when the encoder gives nothing, or the writer's message);
// files written before a failure stay.
std::vector<std::string> exportPng(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, int scale, bool layers, bool lightsOn,
                                   const ExportSources& sources, const ExportHooks& hooks = {});
// The number of pictures exportPng writes for these settings.
int exportPictureCount(const MapDocument& doc, bool layers, bool lightsOn);

// Writes base + ".png" (flat, scale 1, no grid, no lighting) and base + ".dd2vtt" (the tabletop map
// with that picture, compact JSON). Answers the file names written. Throws KalidoraError.
std::vector<std::string> exportVtt(const MapDocument& doc, const std::string& folder,
                                   const std::string& baseName, const ExportSources& sources,
                                   const ExportHooks& hooks = {});

// The tabletop map text for a picture given as base64.
std::string vttJson(const MapDocument& doc, const std::string& imageBase64);

// PNG bytes for an export picture; throws KalidoraError("PNG vacío") when the encoder gives nothing.
QByteArray exportPngBytes(const QImage& picture);

} // namespace kalidora
