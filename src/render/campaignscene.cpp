/*
 * Turns a map document into a scene picture or its PNG bytes: the masks are checked first, the
 * shared renderer draws the map, the lighting is blended into that same image, and encoding comes
 * last.
 */
#include "render/campaignscene.h"

#include "assets/sceneartstore.h"
#include "base/error.h"
#include "render/lightinglayer.h"
#include "render/rendertextures.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

namespace {

std::string withName(std::string text, const std::string& name) {
    const std::string slot = "{name}";
    if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), name);
    return text;
}

bool hasMasks(const MapDocument& doc) {
    // A single empty mask is enough for the scene to be refused.
    for (const auto& m : doc.masks)
        if (m.empty()) return false;
    return true;
}

} // namespace

QImage renderCampaignScene(const MapDocument& doc, const std::string& sceneName, const RenderSources& sources,
                           bool withLights) {
    if (!hasMasks(doc)) throw KalidoraError(withName("La escena {name} no tiene terreno", sceneName));
    QImage picture = renderSceneImage(doc, sources);
    if (withLights) {
        // The dimming needs a copy because the caller's document is const; an intensity of 1
        // becomes 0.58.
        MapDocument dimmed = doc;
        for (auto& l : dimmed.lights)
            l.intensity *= 0.58;
        bakeLighting(picture, dimmed, 1);
    }
    return picture;
}

QByteArray renderCampaignScenePng(const MapDocument& doc, const std::string& sceneName,
                                  const RenderSources& sources, bool withLights) {
    // Must come before the drawing: the renderer skips art that is not decoded yet, and this
    // picture is drawn just once.
    if (doc.art && sources.art) sources.art->awaitArt(*doc.art);
    return canvasPngBytes(renderCampaignScene(doc, sceneName, sources, withLights));
}

QByteArray canvasPngBytes(const QImage& image) {
    QByteArray bytes = encodePng(image);
    if (bytes.isEmpty()) throw KalidoraError("No se pudo codificar el PNG");
    return bytes;
}

} // namespace kalidora
