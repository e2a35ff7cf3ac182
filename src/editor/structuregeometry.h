#pragma once
// Geometry of walls, doors and roofs for the tools: the distance from a point to a wall, the
// structure under the pointer, the orientation an object takes beside a wall, and the names the
// selection bar and the history show.

#include <optional>
#include <string>

#include "document/mapdocument.h"

namespace kalidora {

struct WallDistance {
    double distance = 0;
    double t = 0;      // where the nearest point lies along the wall, 0..1
    double length = 0; // |AB|
};
WallDistance wallDistance(double x, double y, const Wall& wall);

struct StructureHit {
    std::string kind; // "wall", "door" or "roof"
    std::string id;
    bool operator==(const StructureHit&) const = default;
};
// Shown, visible roofs first (the last drawn wins), then the nearest wall or door within
// thickness / 2 + max(5, tolerance / max(0.06, zoom)) map pixels (5 more for a door).
std::optional<StructureHit> structureAt(const MapDocument& doc, Point p, double tolerance, double zoom);

// The rotation a new object takes beside the nearest wall or door within 96 map pixels: the wall's
// direction, or the multiple of 90° within 0.35 radians of it; 0 with no wall near.
double autoRotationAt(const MapDocument& doc, double x, double y);

// "Puerta", "Muro de madera", "Muro de yeso", "Muro de piedra".
std::string wallLabel(const Wall& wall);
// "Tejado de tablones", "Tejado de paja", "Tejado de tejas".
std::string roofLabel(const Roof& roof);
// The name of a selected structure; empty when it is gone.
std::string structureLabel(const MapDocument& doc, const StructureHit& s);

} // namespace kalidora
