#pragma once
// The guide picture of an art schema: its canvas at full size with the ground band, the horizon,
// doors, ledges, coin arcs, enemy spots, rooms, reserved zones and the spawn point drawn as plain
// labelled shapes, so a person (or an image-to-image generator) sees where everything goes.

#include <QByteArray>
#include <QImage>

#include "prompts/artoptions.h"
#include "prompts/artschema.h"

namespace kalidora {

// KalidoraError "No se pudo generar el PNG guía" when the canvas cannot be made.
QImage drawArtGuide(const ArtSchema& schema, ArtLanguage lang);

// The guide as PNG, the schema's key in its "kalidora-art-key" text chunk.
QByteArray artGuidePng(const ArtSchema& schema, ArtLanguage lang);

} // namespace kalidora
