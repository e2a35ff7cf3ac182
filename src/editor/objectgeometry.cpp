/*
 * Computes where an object's rectangle lies on the map, tests points and boxes, and converts
 * between map and view points. Objects are scaled, mirrored, then rotated about their anchor,
 * which sits at x, y; objectContains undoes these steps in reverse, so it and objectCorners must
 * change together.
 */
#include "editor/objectgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalidora {

Point objectSize(const MapObject& o) {
    return {o.w * o.scale, o.h * o.scale};
}

// An unrotated 100 × 50 object at (200, 300) with anchor (0.5, 1) gets corners (150, 250), (250,
// 250), (250, 300), (150, 300). Mirroring swaps left and right but keeps the index order.
std::array<Point, 4> objectCorners(const MapObject& o) {
    const Point size = objectSize(o);
    const double c = std::cos(o.rot), s = std::sin(o.rot);
    const double mirror = o.flipX ? -1 : 1;
    static constexpr int kUnit[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Point, 4> corners;
    for (int k = 0; k < 4; ++k) {
        const double cx = (kUnit[k][0] - o.anchor[0]) * size.x * mirror;
        const double cy = (kUnit[k][1] - o.anchor[1]) * size.y;
        corners[std::size_t(k)] = {o.x + cx * c - cy * s, o.y + cx * s + cy * c};
    }
    return corners;
}

// The rectangle's middle, which differs from x, y unless the anchor is central.
Point selectionCenter(const MapObject& o) {
    const auto corners = objectCorners(o);
    Point sum;
    for (const Point& p : corners) {
        sum.x += p.x;
        sum.y += p.y;
    }
    return {sum.x / 4, sum.y / 4};
}

double depthBase(const MapObject& o) {
    return objectBounds(o).bottom;
}

bool objectContains(const MapObject& o, Point p) {
    const Point size = objectSize(o);
    const double c = std::cos(o.rot), s = std::sin(o.rot);
    const double dx = p.x - o.x, dy = p.y - o.y;
    // Turned back by -rot into the object's own axes.
    double lx = dx * c + dy * s;
    const double ly = -dx * s + dy * c;
    if (o.flipX) lx = -lx;
    // The 0.001 floor prevents division by zero for an object without size.
    const double u = lx / std::max(0.001, size.x) + o.anchor[0];
    const double v = ly / std::max(0.001, size.y) + o.anchor[1];
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

int hitTestObject(const MapDocument& doc, Point p) {
    // Backwards, so the frontmost visible object wins.
    for (std::size_t i = doc.objects.size(); i-- > 0;) {
        const MapObject& o = doc.objects[i];
        if (o.visible && objectContains(o, p)) return int(i);
    }
    return -1;
}

bool boxesOverlap(const Bounds& a, const Bounds& b) {
    // Strict comparisons: boxes that only share an edge don't overlap.
    return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

bool boxInsideDocument(const Bounds& b, const MapDocument& doc) {
    return b.left >= 0 && b.top >= 0 && b.right <= doc.width && b.bottom <= doc.height;
}

Bounds wallBox(const Wall& w) {
    const double t = w.thickness / 2;
    return {std::min(w.x1, w.x2) - t, std::min(w.y1, w.y2) - t, std::max(w.x1, w.x2) + t,
            std::max(w.y1, w.y2) + t};
}

Bounds unionBounds(const std::vector<const MapObject*>& objects) {
    if (objects.empty()) return {};
    // Inverted infinities let the first box set every side; an empty list has already returned.
    Bounds u{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const MapObject* o : objects) {
        const Bounds b = objectBounds(*o);
        u.left = std::min(u.left, b.left);
        u.top = std::min(u.top, b.top);
        u.right = std::max(u.right, b.right);
        u.bottom = std::max(u.bottom, b.bottom);
    }
    return u;
}

Point cellSnapIf(const MapDocument& doc, Point p, bool snapping) {
    return snapping ? snapToCellCentre(doc.grid, p.x, p.y, doc.projection) : p;
}

Point ViewMapping::toView(Point map) const {
    // With cameraX 100, zoom 2 and viewW 800, map x 150 lands at 500.
    return {(map.x - cameraX) * zoom + viewW / 2, (map.y - cameraY) * zoom + viewH / 2};
}

Point ViewMapping::toMap(Point view) const {
    // Exact inverse of toView, so zoom must not be zero.
    return {(view.x - viewW / 2) / zoom + cameraX, (view.y - viewH / 2) / zoom + cameraY};
}

} // namespace kalidora
