#pragma once
// The feedback the object, structure and building tools draw on the stage's overlay, in view
// pixels: alignment guides, a single selection with its handles and angle, the wall or room being
// dragged, the placement preview and the building preview.

#include <QImage>
#include <QString>

#include "assets/buildings.h"
#include "editor/alignguides.h"
#include "editor/objectgeometry.h"
#include "editor/structureedits.h"

class QPainter;

namespace kalidora {

// Dashed lines across the whole view at the guides' positions.
void drawAlignGuides(QPainter& p, const ViewMapping& view, const AlignGuides& guides);
// The rotated outline of one selected object and, when it is large enough, its corner squares,
// rotation knob and angle label.
void drawSingleSelection(QPainter& p, const ViewMapping& view, const MapObject& o);
// The wall band or the room rectangle with its size, while the shape is dragged.
void drawShapePreview(QPainter& p, const ViewMapping& view, const ShapeDrag& shape);
// The armed image at 70 % opacity where a click would place it (unrotated).
void drawPlacementPreview(QPainter& p, const ViewMapping& view, const MapObject& o, const QImage& image);
// The building's turned footprint, its door side and the label with the angle; `hint` is the
// translated "R/L giran · clic coloca · Esc cancela".
void drawBuildingGhost(QPainter& p, const ViewMapping& view, const Building& building, Point anchor,
                       int steps, const QString& hint);

} // namespace kalidora
