/*
 * Answers geometric questions about a document's walls and roofs without changing it. wallDistance
 * measures from a point to a wall segment, and structureAt and autoRotationAt scan the walls with
 * it, keeping the nearest. A hit carries a kind and an id instead of a pointer, so structureLabel
 * has to look the id up again and may find it gone.
 */
#include "editor/structuregeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "editor/tooledit.h"

namespace kalidora {

WallDistance wallDistance(double x, double y, const Wall& wall) {
    const double dx = wall.x2 - wall.x1, dy = wall.y2 - wall.y1;
    const double len2 = dx * dx + dy * dy;
    // A wall shorter than 0.001 counts as a point, which keeps the next step from dividing by
    // zero.
    if (len2 < 0.000001) return {std::hypot(x - wall.x1, y - wall.y1), 0, std::sqrt(len2)};
    // Projects the point onto the wall and clamps to its ends. For a wall from (0, 0) to (10, 0)
    // and the point (13, 4), 130 / 100 = 1.3 becomes 1 and the distance is 5.
    const double t = clampValue(((x - wall.x1) * dx + (y - wall.y1) * dy) / len2, 0, 1);
    return {std::hypot(x - (wall.x1 + t * dx), y - (wall.y1 + t * dy)), t, std::sqrt(len2)};
}

std::optional<StructureHit> structureAt(const MapDocument& doc, Point p, double tolerance, double zoom) {
    if (doc.showRoofs) {
        for (auto it = doc.roofs.rbegin(); it != doc.roofs.rend(); ++it)
            if (it->visible && p.x >= it->x && p.x <= it->x + it->w && p.y >= it->y && p.y <= it->y + it->h)
                return StructureHit{"roof", it->id};
    }
    // Dividing by the zoom keeps the reach steady on screen: a tolerance of 8 gives 16 at zoom
    // 0.5, but 2 at zoom 4, raised to 5.
    const double s = std::max(5.0, tolerance / std::max(0.06, zoom));
    const Wall* best = nullptr;
    double bestDistance = 0;
    for (const Wall& w : doc.walls) {
        const double d = wallDistance(p.x, p.y, w).distance;
        if (d > w.thickness / 2 + s + (w.isDoor() ? 5 : 0)) continue;
        if (!best || d < bestDistance) {
            best = &w;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    return StructureHit{best->isDoor() ? "door" : "wall", best->id};
}

double autoRotationAt(const MapDocument& doc, double x, double y) {
    const Wall* best = nullptr;
    double bestDistance = 0;
    for (const Wall& w : doc.walls) {
        // A wall this short has no usable direction.
        if (std::hypot(w.x2 - w.x1, w.y2 - w.y1) < 0.001) continue;
        const double d = wallDistance(x, y, w).distance;
        if (!best || d < bestDistance) {
            best = &w;
            bestDistance = d;
        }
    }
    if (!best || bestDistance > 96) return 0;
    const double angle = std::atan2(best->y2 - best->y1, best->x2 - best->x1);
    const double quarter = std::numbers::pi / 2;
    // An angle of 0.3 rounds to 0 and is straightened to it; 0.6 also rounds to 0 but lies too far
    // off, so it stays 0.6.
    const double nearest = roundHalfUp(angle / quarter) * quarter;
    return std::abs(angle - nearest) <= 0.35 ? nearest : angle;
}

std::string wallLabel(const Wall& wall) {
    if (wall.isDoor()) return "Puerta";
    if (wall.material == "wood") return "Muro de madera";
    if (wall.material == "plaster") return "Muro de yeso";
    return "Muro de piedra";
}

std::string roofLabel(const Roof& roof) {
    if (roof.style == "wood") return "Tejado de tablones";
    if (roof.style == "thatch") return "Tejado de paja";
    return "Tejado de tejas";
}

std::string structureLabel(const MapDocument& doc, const StructureHit& s) {
    if (s.kind == "roof") {
        const int i = indexOfId(doc.roofs, s.id);
        return i < 0 ? std::string() : roofLabel(doc.roofs[std::size_t(i)]);
    }
    const int i = indexOfId(doc.walls, s.id);
    return i < 0 ? std::string() : wallLabel(doc.walls[std::size_t(i)]);
}

} // namespace kalidora
