#pragma once
// Draws the track overlay (cells, labels, numbers and link arrows) onto a surface whose transform
// maps scene units to the view.

#include "generate/scenes/trackoverlay.h"
#include "render/surface/surface.h"

namespace kalidora {

void paintTrackOverlay(Surface& surface, const TrackOverlay& overlay);

} // namespace kalidora
