#pragma once
// Pictures of whole scenes for world exports, drawn by one shared offscreen renderer set.

#include <QByteArray>
#include <QImage>

#include <string>

#include "document/mapdocument.h"
#include "render/maprenderer.h"

namespace kalidora {

// The "flat" picture of a scene's map at scale 1 without grid; with lights, the lighting layer
// of a copy whose lights shine at 0.58 of their intensity is laid over it. Throws KalidoraError
// ("La escena {name} no tiene terreno" when the map has no masks).
QImage renderCampaignScene(const MapDocument& doc, const std::string& sceneName, const RenderSources& sources,
                           bool withLights = true);

// The same as PNG bytes, after the scene art is decoded.
QByteArray renderCampaignScenePng(const MapDocument& doc, const std::string& sceneName,
                                  const RenderSources& sources, bool withLights = true);

// PNG bytes of an image; throws KalidoraError("No se pudo codificar el PNG") when nothing comes out.
QByteArray canvasPngBytes(const QImage& image);

} // namespace kalidora
