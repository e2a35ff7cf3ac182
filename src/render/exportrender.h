#pragma once
// The long offscreen export render as a job sees it: where its context draws when it runs off the
// interface thread, how far it got, and a way to stop it between tiles.

#include <QImage>

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "render/maprenderer.h"

class QOffscreenSurface;

namespace kalidora {

// The steps of one export picture, in the order they happen.
enum class ExportStep { Draw, Read, Light, Encode, Write };

struct ExportRenderControl {
    // Lent by the GUI thread (LentSurface) when the render runs on a worker; null on the GUI thread.
    QOffscreenSurface* surface = nullptr;
    // `fraction` (0..1) of this picture's tiles drawn and read back so far.
    std::function<void(ExportStep step, double fraction)> progress;
    // Asked before each tile; true stops the render with ExportCancelled.
    std::function<bool()> cancelled;
};

// Thrown when a render or an export is stopped before its end (the window closing).
struct ExportCancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

// renderDocumentImage (maprenderer.h) with a control.
QImage renderDocumentImage(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                           const std::map<std::string, QImage>& textures, double scale,
                           const std::string& layer, bool withGrid, const RenderSources& sources,
                           const ExportRenderControl& control, ExportTimings* timings = nullptr);

} // namespace kalidora
