/*
 * Places the armed asset where the user presses and previews it under the pointer until then.
 * Press and preview read the same settings from the host at the moment they run.
 */
#include <QPainter>

#include <cmath>

#include "base/numeric.h"
#include "editor/objecttools.h"
#include "editor/tooloverlay.h"

namespace kalidora {

PlacementSettings PlaceTool::settings() const {
    return {host_.guidesOn(), host_.autoOrientOn(), host_.viewMapping().zoom};
}

bool PlaceTool::pointerDown(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    const auto asset = host_.armedAsset();
    if (!doc || !asset) return true;
    if (!asset->ready()) {
        // Placed once the image arrives; an image that fails to load is never placed.
        const ToolPointer at = p;
        // The pointer is copied because `p` is a reference that may be gone when the callback
        // runs. The armed asset is read again, since it may have changed meanwhile, and the press
        // is then replayed on the document of that moment.
        host_.whenArmedImageReady([this, at] {
            if (const auto ready = host_.armedAsset(); ready && ready->ready()) pointerDown(at);
        });
        return true;
    }
    // placeObject works on a copy of the selection; the host gets it back only when there is an
    // outcome.
    ToolSelection sel = host_.toolSelection();
    const EditOutcome outcome = placeObject(*doc, sel, *asset, p.map.x, p.map.y, settings());
    if (!outcome) return true;
    host_.setToolSelection(sel);
    deliver(outcome);
    return true;
}

void PlaceTool::hover(const ToolPointer& p) {
    pointer_ = Point{roundHalfUp(p.map.x), roundHalfUp(p.map.y)};
    host_.requestOverlay();
}

void PlaceTool::drawOverlay(QPainter& painter) {
    const MapDocument* doc = host_.document();
    const auto asset = host_.armedAsset();
    if (!doc || !pointer_ || !asset) return;
    const auto preview = previewPlacement(*doc, *asset, pointer_->x, pointer_->y, settings());
    if (!preview) return;
    const ViewMapping view = host_.viewMapping();
    drawAlignGuides(painter, view, preview->guides);
    MapObject unrotated = preview->object;
    unrotated.rot = 0;
    drawPlacementPreview(painter, view, unrotated, host_.armedImage());
}

} // namespace kalidora
