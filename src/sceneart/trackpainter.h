#pragma once
// The backdrop of a track scene: a framed board in its theme's palette, then either the scene's art
// stretched over the whole picture or a seeded wood grain under a warm glow. The cells are not part
// of the picture (they travel as separate elements; the editor draws them as its overlay). The work
// is the same for every record: 26 grain curves and a few fills.

#include <string>

#include <QByteArray>
#include <QImage>

#include "render/surface/surface.h"
#include "world/worldproject.h"

namespace kalidora {

struct TrackPalette {
    const char* base;
    const char* deep;
    const char* edge;
    const char* ink;
    const char* accent;
};
// The palette of a map theme; "aldea" for an unknown one.
const TrackPalette& trackPalette(const std::string& theme);

// Throws WorldError "La escena no es un tablero de casillas" for a scene without a track, or with
// the picture limit's message. `art` (when not null) replaces the grain.
Surface renderTrackScene(const Scene& scene, const QImage& art = {});

} // namespace kalidora
