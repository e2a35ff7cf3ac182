/*
 * Collects the points of a path from clicks and asks the editor to finish it. The editor holds the
 * points; this tool keeps no state of its own. The overlay joins them with straight segments.
 */
#include "editor/pathtool.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "base/numeric.h"
#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

void PathTool::pointerDown(const StagePointer& p) {
    // The press that ends the path adds no point.
    if (p.clicks >= 2) {
        editor_.finishPath();
        return;
    }
    editor_.addPathPoint(p.map);
}

bool PathTool::keyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        editor_.finishPath();
        return true;
    }
    return false;
}

void PathTool::drawOverlay(QPainter& painter) {
    const auto& points = editor_.pathPoints();
    if (points.empty()) return;
    QPainterPath line;
    const Point first = editor_.worldToScreen(points.front());
    line.moveTo(first.x, first.y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point v = editor_.worldToScreen(points[i]);
        line.lineTo(v.x, v.y);
    }
    // The last segment follows the pointer while it is over the stage, showing where the next
    // click would extend the path.
    if (editor_.pointerOver() && editor_.lastScreen())
        line.lineTo(editor_.lastScreen()->x, editor_.lastScreen()->y);

    QColor colour(QString::fromLatin1(groundMaterial(maskChannelAt(editor_.store().material())).color));
    colour.setAlphaF(0.35f);
    // The preview is as wide as the brush on screen, with a floor of 3 px: a brush of 40 at zoom
    // 0.5 gives 20.
    const double width = std::max(3.0, editor_.store().brushSize() * editor_.view().camera.zoom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    QPen dash(QColor(245, 176, 65, int(0.9 * 255 + 0.5)), 1.4);
    // Dash lengths count in pen widths, so 6 and 5 px are divided by 1.4.
    dash.setDashPattern({6 / 1.4, 5 / 1.4});
    painter.setPen(dash);
    painter.drawPath(line);
    painter.setPen(QPen(QColor(0xf5, 0xb0, 0x41), 1.5));
    painter.setBrush(QColor(0x0e, 0x14, 0x1b));
    for (const Point& p : points) {
        const Point v = editor_.worldToScreen(p);
        painter.drawEllipse(QPointF(v.x, v.y), 4.5, 4.5);
    }
    painter.restore();
}

} // namespace kalidora
