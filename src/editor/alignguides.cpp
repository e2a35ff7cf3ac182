/*
 * Compares the left, middle and right lines of a box with those of the map and of the visible
 * objects, does the same for its horizontal lines, then shifts the anchor by the closest match on
 * each axis. The two axes are settled separately, so a box can snap in one and stay free in the
 * other. Without a match the anchor comes back unchanged.
 */
#include "editor/alignguides.h"

#include <algorithm>
#include <cmath>

namespace kalidora {

namespace {

struct Snap {
    double shift = 0;
    double target = 0;
    double distance = 0;
    bool found = false;
};

void consider(Snap& best, const double (&lines)[3], double target, double threshold) {
    for (double line : lines) {
        const double d = std::abs(target - line);
        // Strictly nearer only: the first pair found wins ties.
        if (d <= threshold && (!best.found || d < best.distance)) best = {target - line, target, d, true};
    }
}

} // namespace

AlignResult alignFor(const MapDocument& doc, double x, double y, double w, double h,
                     std::array<double, 2> anchor, const std::string& excludedId, double zoom) {
    const double left = x - anchor[0] * w, top = y - anchor[1] * h;
    const double xs[3] = {left, left + w / 2, left + w};
    const double ys[3] = {top, top + h / 2, top + h};
    // At zoom 2 the reach is 3.5 map pixels; below zoom 0.2 it stops growing at 35.
    const double threshold = 7 / std::max(0.2, zoom);
    Snap bx, by;
    // The map's own lines go first, so they win ties against objects.
    for (double t : {0.0, doc.width / 2.0, double(doc.width)})
        consider(bx, xs, t, threshold);
    for (double t : {0.0, doc.height / 2.0, double(doc.height)})
        consider(by, ys, t, threshold);
    for (const MapObject& o : doc.objects) {
        if (!o.visible || o.id == excludedId) continue;
        const Bounds b = objectBounds(o);
        for (double t : {b.left, (b.left + b.right) / 2, b.right})
            consider(bx, xs, t, threshold);
        for (double t : {b.top, (b.top + b.bottom) / 2, b.bottom})
            consider(by, ys, t, threshold);
    }
    AlignResult r{x, y, {}};
    if (bx.found) {
        r.x += bx.shift;
        r.guides.x = bx.target;
    }
    if (by.found) {
        r.y += by.shift;
        r.guides.y = by.target;
    }
    return r;
}

} // namespace kalidora
