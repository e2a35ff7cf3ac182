#pragma once
// The area a point light reaches past the walls around it: rays cast at fixed angles and just
// beside every nearby wall end, each stopped by the nearest wall centre line.

#include <vector>

#include "document/mapdocument.h"

namespace kalidora {

// Walls closer than radius + 40 to the light take part; none leaves the polygon empty.
// Points are in angle order, each at the nearest hit or at `radius`.
std::vector<Point> visibilityPolygon(const Light& light, const std::vector<const Wall*>& occluders,
                                     double radius);

// Distance from a point to a segment (its first end point when shorter than 0.001 px).
double distanceToSegment(double px, double py, double x1, double y1, double x2, double y2);

} // namespace kalidora
