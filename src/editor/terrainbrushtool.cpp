/*
 * Forwards pointer events to the editor's stroke and draws the brush ring. The tool adds no state
 * of its own: moves and releases are acted on only while the editor's mode is "paint".
 */
#include "editor/terrainbrushtool.h"

#include <QPainter>

#include <algorithm>

#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

void TerrainBrushTool::pointerDown(const StagePointer& p) {
    editor_.startStroke(p.map);
}

void TerrainBrushTool::pointerMove(const StagePointer& p) {
    if (editor_.mode() == QLatin1String("paint")) editor_.strokeTo(p.map);
}

void TerrainBrushTool::pointerUp(const StagePointer&) {
    if (editor_.mode() == QLatin1String("paint")) editor_.endStroke();
}

void TerrainBrushTool::drawOverlay(QPainter& painter) {
    if (!editor_.pointerOver() || !editor_.lastScreen()) return;
    const Point c = *editor_.lastScreen();
    // Half the brush size times the zoom gives screen pixels: size 40 at zoom 0.5 draws a radius
    // of 10. The minimum of 2 keeps the ring visible when zoomed far out.
    const double radius = std::max(2.0, editor_.store().brushSize() / 2 * editor_.view().camera.zoom);
    const QColor colour(45, 212, 191, int(0.9 * 255 + 0.5));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(c.x, c.y), radius, radius);
    const double dot = std::max(1.0, 0.12 * radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(c.x, c.y), dot, dot);
    painter.restore();
}

} // namespace kalidora
