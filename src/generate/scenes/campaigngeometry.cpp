/*
 * Supplies the rectangle, point and door-box arithmetic used when campaign scenes are built, and
 * gives a map document its final ids. The functions keep no state, and renumberMapIds is the one
 * that changes its argument. The ids it writes are list positions, so they hold until a list is
 * changed again.
 */
#include <cmath>

#include "base/stablesort.h"
#include "generate/scenes/campaignbuild.h"

namespace kalidora {

Rect growRect(const Rect& r, double pad) {
    return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: {0, 0, 10, 10}
// and {10, 0, 5, 5} give false.
bool rectsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool insideBuilding(const std::vector<CampaignBuilding>& buildings, double pad, double x, double y) {
    for (const CampaignBuilding& b : buildings)
        if (insideRect(b.roof, pad, x, y)) return true;
    return false;
}

// y grows downwards, hence north is {0, -1}. "south" and any unlisted text both end at {0, 1}.
Point outward(const std::string& side) {
    if (side == "north") return {0, -1};
    if (side == "west") return {-1, 0};
    if (side == "east") return {1, 0};
    return {0, 1};
}

double roundTenth(double v) {
    return roundHalfUp(v * 10) / 10;
}

Point roundPoint(const Point& p) {
    return {roundTenth(p.x), roundTenth(p.y)};
}

PortalBox doorPortalBox(const BuildingDoor& door) {
    const Point c = roundPoint({door.x, door.y});
    // The side along the wall is at least 64: a door of length 40 gives 52 and is raised to 64,
    // one of 90 gives 102.
    const double along = std::fmax(64, roundHalfUp(door.length + 12));
    const bool horizontal = door.side == "north" || door.side == "south";
    return {c.x, c.y, horizontal ? along : 76, horizontal ? 76 : along};
}

bool isRug(const MapObject& o) {
    const std::string& p = o.ref.path;
    const std::string rug = "alfombra.svg";
    // The size test comes first because the unsigned subtraction would wrap round for a path
    // shorter than the suffix.
    return p.size() >= rug.size() && p.compare(p.size() - rug.size(), rug.size(), rug) == 0;
}

// Old ids are overwritten, so a reference kept by id elsewhere no longer points at the same
// element.
void renumberMapIds(MapDocument& doc) {
    for (std::size_t i = 0; i < doc.walls.size(); ++i)
        doc.walls[i].id = "w" + std::to_string(i);
    for (std::size_t i = 0; i < doc.floors.size(); ++i)
        doc.floors[i].id = "f" + std::to_string(i);
    for (std::size_t i = 0; i < doc.roofs.size(); ++i)
        doc.roofs[i].id = "r" + std::to_string(i);
    for (std::size_t i = 0; i < doc.lights.size(); ++i)
        doc.lights[i].id = "l" + std::to_string(i);
    // Objects are drawn in list order, lower ones over higher ones; a rug lies on the floor, so it
    // comes first: by its centre alone it would cover the table standing on its upper half.
    stableSortByKey(doc.objects, [](const MapObject& o) { return std::pair(!isRug(o), o.y); });
    // Numbered after the sort, so that the ids follow the drawing order. In the sort key false
    // comes before true, which puts rugs first.
    for (std::size_t i = 0; i < doc.objects.size(); ++i)
        doc.objects[i].id = "o" + std::to_string(i);
}

} // namespace kalidora
