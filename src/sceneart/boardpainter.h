#pragma once
// The picture of a board scene: chess boards through the chess painter, track boards through the
// track painter; falling-blocks boards have no painter in this build.

#include <QByteArray>
#include <QImage>

#include "render/surface/surface.h"
#include "world/worldproject.h"

namespace kalidora {

struct BoardPaintOptions {
    // The scene's decoded art (tracks); when null the PNG function decodes the scene's own.
    QImage art;
    // Draw the track's cells and links over the picture as the scene editor shows them at zoom 1.
    bool overlay = false;
};

// Throws WorldError "La escena no es un tablero" for other families and the painters' messages.
Surface renderBoardScene(const Scene& scene, const BoardPaintOptions& options = {});
// After decoding the scene's art (art that does not decode leaves the backdrop painted); "No se pudo
// codificar el PNG" when encoding fails.
QByteArray renderBoardScenePng(const Scene& scene, BoardPaintOptions options = {});

} // namespace kalidora
