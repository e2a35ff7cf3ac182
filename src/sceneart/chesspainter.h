#pragma once
// The picture of a chess scene: a framed backdrop, the panel with the board's squares, the rank
// digits and file letters, the pieces of its position drawn by code, the side to move's king marked
// and a badge in the side's colour. Procedural and deterministic: the same record always gives the
// same pixels. The work is bounded whatever the record says: 64 squares, at most 64 pieces, a picture
// of at most kBoardPictureMaxSide a side.

#include <QByteArray>

#include "render/surface/surface.h"
#include "world/worldproject.h"

namespace kalidora {

// Throws WorldError "La escena no es un tablero de ajedrez" for another scene, or with the picture
// limit's message.
Surface renderChessScene(const Scene& scene);
// The PNG bytes; "No se pudo codificar el PNG del ajedrez" when encoding fails.
QByteArray renderChessScenePng(const Scene& scene);

} // namespace kalidora
