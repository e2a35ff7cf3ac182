/*
 * Converts between view and map pixels and computes cameras for fitting and zooming. The two
 * conversions undo each other about the view's centre, where the camera's point sits; the zoom
 * must not be zero.
 */
#include "editor/stageview.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace kalidora {

Point StageView::screenToWorld(Point v) const {
    return {(v.x - viewW / 2) / camera.zoom + camera.x, (v.y - viewH / 2) / camera.zoom + camera.y};
}

Point StageView::worldToScreen(Point m) const {
    return {(m.x - camera.x) * camera.zoom + viewW / 2, (m.y - camera.y) * camera.zoom + viewH / 2};
}

double clampZoom(double zoom) {
    // Positive infinity becomes the largest zoom; NaN and negative infinity fail the comparison
    // and become the smallest.
    if (!std::isfinite(zoom)) return zoom > 0 ? kMaxZoom : kMinZoom;
    return clampValue(zoom, kMinZoom, kMaxZoom);
}

Camera fitCamera(double viewW, double viewH, double docW, double docH) {
    double w = std::max(1.0, docW), h = std::max(1.0, docH);
    // The smaller ratio makes both sides fit: a 1600 × 1100 map in a 1200 × 800 view gives
    // min(0.681, 0.627) = 0.627. A view smaller than the margin gives a negative zoom, which the
    // clamp raises to kMinZoom.
    double zoom = std::min((viewW - kFitMargin) / w, (viewH - kFitMargin) / h);
    if (!std::isfinite(zoom)) zoom = kMinZoom;
    return {w / 2, h / 2, clampValue(zoom, kMinZoom, kMaxFitZoom)};
}

Camera wheelZoom(const StageView& view, Point pointer, double wheelDelta) {
    Camera c = view.camera;
    if (!std::isfinite(wheelDelta)) return c;
    const Point before = view.screenToWorld(pointer);
    // A delta of 100 multiplies the zoom by e^-0.12, about 0.887.
    c.zoom = clampZoom(c.zoom * std::exp(-kWheelRate * wheelDelta));
    // Shift the camera so that `before` maps to `pointer` again.
    c.x = before.x - (pointer.x - view.viewW / 2) / c.zoom;
    c.y = before.y - (pointer.y - view.viewH / 2) / c.zoom;
    return c;
}

double stageDpr(double platformRatio) {
    if (!std::isfinite(platformRatio) || platformRatio <= 0) return 1;
    return std::min(2.0, platformRatio);
}

} // namespace kalidora
