#pragma once
// Geometry of placed objects: their scaled size, rotated corners, centre and depth key, the hit
// test that finds the topmost visible object under a point, and the box tests that keep copies
// off each other and off walls.

#include <array>
#include <optional>
#include <string>

#include "document/mapdocument.h"

namespace kalidora {

// The scaled size (w × scale, h × scale).
Point objectSize(const MapObject& o);
// The four corners (top-left, top-right, bottom-right, bottom-left in the object's own axes),
// mirrored when flipped, turned by `rot` about (x, y). Corners 0 and 1 are the top edge.
std::array<Point, 4> objectCorners(const MapObject& o);
// The mean of the four corners.
Point selectionCenter(const MapObject& o);
// The depth key of the 2.5D order: the bottom of the unrotated box.
double depthBase(const MapObject& o);

// Whether a map point lies on the object's rotated rectangle (transparent pixels included).
bool objectContains(const MapObject& o, Point p);
// The topmost visible object under a map point: its index, or -1.
int hitTestObject(const MapDocument& doc, Point p);

// Strict overlap of two boxes (touching edges do not overlap).
bool boxesOverlap(const Bounds& a, const Bounds& b);
// Whether the box lies inside the document rectangle.
bool boxInsideDocument(const Bounds& b, const MapDocument& doc);
// A wall's segment box grown by half its thickness on every side.
Bounds wallBox(const Wall& w);
// The union of the unrotated boxes of the given objects.
Bounds unionBounds(const std::vector<const MapObject*>& objects);

// Snaps used by placing and moving: the cell centre when the grid snaps, else the point itself.
Point cellSnapIf(const MapDocument& doc, Point p, bool snapping);

// The camera's mapping between view pixels and map pixels.
struct ViewMapping {
    double cameraX = 800, cameraY = 550, zoom = 0.8;
    double viewW = 1200, viewH = 800;
    Point toView(Point map) const;
    Point toMap(Point view) const;
};

} // namespace kalidora
