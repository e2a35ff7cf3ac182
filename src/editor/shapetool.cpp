/*
 * Runs the drag that draws a shape: the press fixes one corner, moves update the other and the
 * release commits the result. Until the release the document is untouched and the shape lives in
 * shape_.
 */
#include <QPainter>

#include "editor/structuretools.h"
#include "editor/tooloverlay.h"

namespace kalidora {

bool ShapeTool::pointerDown(const ToolPointer& p) {
    const MapDocument* doc = host_.document();
    if (!doc) return true;
    shape_ = beginShape(*doc, kind_, p.map);
    host_.requestOverlay();
    return true;
}

void ShapeTool::pointerMove(const ToolPointer& p) {
    const MapDocument* doc = host_.document();
    if (!doc || !shape_) return;
    updateShape(*doc, *shape_, p.map);
    host_.requestOverlay();
}

void ShapeTool::pointerUp(const ToolPointer&) {
    MapDocument* doc = host_.document();
    if (!doc || !shape_) return;
    // Copied out and cleared first, so the preview goes away even when the shape is refused.
    const ShapeDrag shape = *shape_;
    shape_.reset();
    if (deliver(commitShape(*doc, shape))) host_.structuresChanged();
    host_.requestOverlay();
}

void ShapeTool::drawOverlay(QPainter& p) {
    if (shape_) drawShapePreview(p, host_.viewMapping(), *shape_);
}

} // namespace kalidora
