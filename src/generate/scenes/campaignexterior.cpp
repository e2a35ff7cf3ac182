// The exterior of one zone: a themed map, its buildings found again from the roofs, floors and
// doors the theme built, extra cabins up to the zone's count, where the player leaves each building,
// the spawn and the exits at the left and right edges.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/stablemath.h"
#include "base/stablesort.h"
#include "generate/scenes/campaignbuild.h"
#include "generate/themedmap.h"

namespace kalidora {

namespace {

constexpr double kTwoPi = 6.283185307179586;

bool near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

// The door wall lying on a side of the room, if any.
std::optional<BuildingDoor> doorOnSide(const MapDocument& doc, const Rect& r) {
    // The first matching wall in document order wins, so a room with several doors is known by
    // one. For a room at (100, 100) of 200 × 150, a door from (170, 250) to (230, 250) has its
    // midpoint at (200, 250) and gives "south" with length 60.
    for (const Wall& w : doc.walls) {
        if (!w.isDoor()) continue;
        const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
        const double length = lengthOf(w.x2 - w.x1, w.y2 - w.y1);
        const bool horizontal = near(w.y1, w.y2, 0.5);
        const bool vertical = near(w.x1, w.x2, 0.5);
        const bool alongX = mx >= r.x - 2.5 && mx <= r.x + r.w + 2.5;
        const bool alongY = my >= r.y - 2.5 && my <= r.y + r.h + 2.5;
        if (horizontal && alongX && near(my, r.y, 2.5)) return BuildingDoor{mx, my, "north", length};
        if (horizontal && alongX && near(my, r.y + r.h, 2.5)) return BuildingDoor{mx, my, "south", length};
        if (vertical && alongY && near(mx, r.x, 2.5)) return BuildingDoor{mx, my, "west", length};
        if (vertical && alongY && near(mx, r.x + r.w, 2.5)) return BuildingDoor{mx, my, "east", length};
    }
    return std::nullopt;
}

// Finding a building and removing it both use this test, so they agree on which floor belongs to a
// room.
bool floorMatches(const Floor& f, const Rect& r) {
    return near(f.x, r.x, 1.5) && near(f.y, r.y, 1.5) && near(f.w, r.w, 1.5) && near(f.h, r.h, 1.5);
}

// Starts from the roofs, which reach 20 px past the room on each side: a roof at (80, 80) of 240 ×
// 190 means a room at (100, 100) of 200 × 150. A roof without a matching floor or a door on its
// outline is not counted as a building.
std::vector<CampaignBuilding> findBuildings(const MapDocument& doc) {
    std::vector<CampaignBuilding> found;
    for (const Roof& roof : doc.roofs) {
        const Rect inner{roof.x + 20, roof.y + 20, roof.w - 40, roof.h - 40};
        // Written as a negation so that a size that is not a number is refused as well.
        if (!(inner.w >= 80 && inner.h >= 60)) continue;
        const auto floor = std::find_if(doc.floors.begin(), doc.floors.end(),
                                        [&](const Floor& f) { return floorMatches(f, inner); });
        if (floor == doc.floors.end()) continue;
        const auto door = doorOnSide(doc, inner);
        if (!door) continue;
        // The outside point stays empty here; buildZoneExterior fills it once the list of
        // buildings is final.
        found.push_back({inner, {roof.x, roof.y, roof.w, roof.h}, floor->material, *door, {}});
    }
    stableSortByKey(found, [](const CampaignBuilding& b) { return std::pair(b.rect.x, b.rect.y); });
    return found;
}

// Tells whether a point lies on the room's outline, give or take 2.5 px, corners included.
bool onBorder(const Rect& r, double x, double y) {
    const bool inX = x >= r.x - 2.5 && x <= r.x + r.w + 2.5;
    const bool inY = y >= r.y - 2.5 && y <= r.y + r.h + 2.5;
    return (inX && (near(y, r.y, 2.5) || near(y, r.y + r.h, 2.5))) ||
           (inY && (near(x, r.x, 2.5) || near(x, r.x + r.w, 2.5)));
}

// Takes a building the zone does not need off the map, with what stands at it.
void removeBuilding(MapDocument& doc, MapAnnotations& notes, const CampaignBuilding& b) {
    const Rect& r = b.rect;
    // Exact comparison works because findBuildings copied this rectangle from the roof itself.
    std::erase_if(doc.roofs, [&](const Roof& f) {
        return f.x == b.roof.x && f.y == b.roof.y && f.w == b.roof.w && f.h == b.roof.h;
    });
    std::erase_if(doc.floors, [&](const Floor& f) { return floorMatches(f, r); });
    // Both ends must lie on the outline, so a wall that merely touches the room with one end
    // stays. A partition running from side to side goes too.
    std::erase_if(doc.walls,
                  [&](const Wall& w) { return onBorder(r, w.x1, w.y1) && onBorder(r, w.x2, w.y2); });
    std::erase_if(doc.lights, [&](const Light& l) { return insideRect(r, 80, l.x, l.y); });
    std::erase_if(doc.objects, [&](const MapObject& o) { return insideRect(r, 80, o.x, o.y); });
    std::erase_if(notes.doors, [&](const Point& d) { return insideRect(r, 80, d.x, d.y); });
}

bool insideMap(const MapDocument& doc, double margin, const Point& p) {
    return p.x >= margin && p.x <= doc.width - margin && p.y >= margin && p.y <= doc.height - margin;
}

// Searches in three stages: in front of the door, then in rings around it, then a fixed point 34
// px out. The last stage may paint the ground, which is why the document is not const.
Point outsidePoint(MapDocument& doc, const std::vector<CampaignBuilding>& buildings,
                   const BuildingDoor& door) {
    const Point out = outward(door.side);
    const Point along{std::fabs(out.y), std::fabs(out.x)};
    auto good = [&](const Point& p, double waterMax) {
        return insideMap(doc, 24, p) && !insideBuilding(buildings, 4, p.x, p.y) &&
               waterAt(doc, p.x, p.y) <= waterMax;
    };
    // Nearer rows come first and the middle of each row before its sides: a south door at (200,
    // 250) tries (200, 314), then (176, 314), then (224, 314).
    for (const double d : {64.0, 82.0, 100.0, 118.0})
        for (const double s : {0.0, -24.0, 24.0, -48.0, 48.0, -72.0, 72.0}) {
            const Point p{door.x + out.x * d + along.x * s, door.y + out.y * d + along.y * s};
            if (good(p, 0.2)) return roundPoint(p);
        }
    // Ten rings of 16 points, from 24 to 204 px, accept slightly wetter ground than the first
    // stage and may lead round to another side of the building.
    for (double r = 24; r <= 220; r += 20)
        for (int k = 0; k < 16; ++k) {
            const double a = 0.3 + k * kTwoPi / 16;
            const Point p{door.x + stableCos(a) * r, door.y + stableSin(a) * r};
            if (good(p, 0.25)) return roundPoint(p);
        }
    const Point p{clampValue(door.x + out.x * 34, 28, doc.width - 28),
                  clampValue(door.y + out.y * 34, 28, doc.height - 28)};
    if (waterAt(doc, p.x, p.y) > 0.05) paintEllipse(doc, MaskChannel::Earth, p.x, p.y, 30, 34, 1, 1);
    return roundPoint(p);
}

Point spawnTarget(const std::string& theme, double W, double H) {
    if (theme == "bosque") return {0.5 * W, 0.56 * H};
    if (theme == "costa") return {0.5 * W, 0.3 * H};
    if (theme == "pantano") return {0.5 * W, 0.5 * H};
    return {0.5 * W, 0.6 * H};
}

// Takes the theme's target if it is free, else the first free point on growing rings, else the
// free grid point nearest to the target.
Point findSpawn(const MapDocument& doc, const std::vector<CampaignBuilding>& buildings,
                const std::string& theme) {
    const double W = doc.width, H = doc.height;
    const Point target = spawnTarget(theme, W, H);
    auto good = [&](const Point& p) {
        return insideMap(doc, 40, p) && !insideBuilding(buildings, 6, p.x, p.y) &&
               waterAt(doc, p.x, p.y) < 0.25;
    };
    if (good(target)) return target;
    for (double r = 24; r <= 560; r += 24)
        for (int k = 0; k < 16; ++k) {
            const double a = 0.35 + k * kTwoPi / 16;
            const Point p{target.x + stableCos(a) * r, target.y + stableSin(a) * r};
            if (good(p)) return p;
        }
    std::optional<Point> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (double y = 60; y <= H - 60; y += 32)
        for (double x = 60; x <= W - 60; x += 32) {
            const double d = lengthOf(x - target.x, y - target.y);
            // The distance is compared first, so the building and water tests run only for points
            // that would improve the result. Among equals the first in row order stays.
            if (d < bestDistance && good({x, y})) {
                best = Point{x, y};
                bestDistance = d;
            }
        }
    if (best) return *best;
    // Reached when no tested point is free; the target is only kept 60 px from the edges.
    return {clampValue(target.x, 60, W - 60), clampValue(target.y, 60, H - 60)};
}

struct EdgeExit {
    Point portal, landing;
};

// Scans rows every 10 px and gives the portal and its landing the same y. With W = 1600 the right
// portal stands at x = 1556, the landing at 1504, and the strip from 1464 to 1592 must be clear of
// roofs.
EdgeExit findEdge(const MapDocument& doc, const std::vector<CampaignBuilding>& buildings, bool left) {
    const double W = doc.width, H = doc.height;
    const double portalX = left ? 44 : W - 44, landingX = left ? 96 : W - 96, bandX = left ? 8 : W - 136;
    // Half the height is the answer when every row is blocked or the map is under 180 px high.
    double bestY = 0.5 * H, bestScore = std::numeric_limits<double>::infinity();
    for (double y = 90; y <= H - 90; y += 10) {
        const Rect band{bandX, y - 72, 128, 144};
        const bool blocked = std::any_of(buildings.begin(), buildings.end(), [&](const CampaignBuilding& b) {
            return rectsOverlap(band, growRect(b.roof, 8));
        });
        if (blocked) continue;
        // Water at either point makes the row wet, while dirt at either point is enough for it not
        // to be bare.
        const bool wet = waterAt(doc, portalX, y) > 0.15 || waterAt(doc, landingX, y) > 0.15;
        const bool bare = dirtAt(doc, portalX, y) <= 0.2 && dirtAt(doc, landingX, y) <= 0.2;
        // Dryness counts first, then a road, then closeness to 0.55 H. With H = 1100, a dry road
        // row at y = 90 scores 10.3 and beats a dry bare one at y = 600 with 120.1.
        const double score = (wet ? 1000 : 0) + (bare ? 120 : 0) + 0.02 * std::fabs(y - 0.55 * H);
        if (score < bestScore) {
            bestScore = score;
            bestY = y;
        }
    }
    return {{portalX, bestY}, {landingX, bestY}};
}

// A wet exit gets dry ground and planks, so the player never arrives in the water.
void dryLanding(MapDocument& doc, const Point& p, double rx, double ry, double w, double h) {
    // This limit is below the 0.15 of findEdge, so a row that counted as dry there, say at 0.13,
    // still gets planks.
    if (waterAt(doc, p.x, p.y) <= 0.12) return;
    paintEllipse(doc, MaskChannel::Earth, p.x, p.y, rx, ry, 1, 1);
    Floor planks;
    planks.x = p.x - w / 2;
    planks.y = p.y - h / 2;
    planks.w = w;
    planks.h = h;
    planks.material = "wood";
    doc.floors.push_back(planks);
}

} // namespace

// Only "bosque" scales in size: at 1600 × 1100 its half side is 220 + 40, giving a 520 px square
// at (572, 312). The other areas have fixed sizes and only move with the map.
Rect reservedArea(const std::string& theme, double W, double H) {
    if (theme == "bosque") {
        const double s = 0.2 * std::fmin(W, H);
        return {0.52 * W - s - 40, 0.52 * H - s - 40, 2 * s + 80, 2 * s + 80};
    }
    if (theme == "costa") return {0.68 * W - 90, 0.55 * H - 70, 360, 250};
    if (theme == "pantano") return {0.6 * W - 90, 0.52 * H - 70, 330, 230};
    return {W / 2 - 260, 0.6 * H + 40, 520, 270};
}

ZoneExterior buildZoneExterior(const ZoneRequest& request, const AssetLookup& assets) {
    const std::string& theme = request.theme;
    const int b = request.buildings;
    ThemedMapRequest themed;
    themed.theme = theme;
    themed.ambient = request.ambient;
    themed.seed = request.seed;
    themed.width = request.width;
    themed.height = request.height;
    themed.density = request.density;
    // Only a request, since findBuildings counts what was really built. For b = 3 this asks for 3
    // in "aldea", 4 in "bosque" and 1 elsewhere; cabins fill the gap and any surplus is removed.
    themed.buildings = theme == "aldea" ? b : theme == "bosque" ? std::min(6, b + 1) : 1;
    ThemedMapResult map = generateThemedMap(themed, assets);

    ZoneExterior zone;
    zone.doc = std::move(map.doc);
    MapAnnotations notes = std::move(map.annotations);
    MapDocument& doc = zone.doc;
    doc.showRoofs = true;
    doc.grid.visible = false;
    doc.ambient = ambientDarkness(request.ambient, false);
    const double W = doc.width, H = doc.height;

    zone.buildings = findBuildings(doc);
    MapBuild build{doc, notes, assets};
    // Sampled once, before any cabin: roads laid to new cabins do not draw later ones towards
    // them, though the annotations still keep cabins off those roads.
    const RoadPoints roads(doc);
    CabinContext cabins{theme, reservedArea(theme, W, H), roads, zone.buildings};
    SeededRandom rng = makeSeededRandom(request.seed + ":cabins");
    // Each success appends to zone.buildings through the context, which moves the loop towards its
    // end. addCabin has already tried its smallest size when it fails, so the zone then keeps
    // fewer buildings.
    for (int attempts = 0; static_cast<int>(zone.buildings.size()) < b && attempts < b + 4; ++attempts)
        if (!addCabin(build, rng, cabins)) break;

    // Cabins were appended at the end, so the order by x, then y, has to be restored before the
    // surplus is cut and the list is handed out.
    stableSortByKey(zone.buildings, [](const CampaignBuilding& c) { return std::pair(c.rect.x, c.rect.y); });
    // Drops the rightmost buildings first. Cabins are added only below the count, so a surplus
    // consists of buildings the theme made.
    while (static_cast<int>(zone.buildings.size()) > b) {
        removeBuilding(doc, notes, zone.buildings.back());
        zone.buildings.pop_back();
    }

    // Runs after the last addition and removal, because each point is tested against all the
    // buildings that remain.
    for (CampaignBuilding& c : zone.buildings)
        c.outside = outsidePoint(doc, zone.buildings, c.door);
    zone.spawn = findSpawn(doc, zone.buildings, theme);
    const EdgeExit left = findEdge(doc, zone.buildings, true);
    const EdgeExit right = findEdge(doc, zone.buildings, false);
    zone.leftPortal = left.portal;
    zone.leftLanding = left.landing;
    zone.rightPortal = right.portal;
    zone.rightLanding = right.landing;
    if (request.linkLeft) {
        // Portal and landing are tested separately, as one may be dry. If both are wet, their
        // planks span x from 6 to 82 and from 54 to 138, overlapping into one walkway.
        dryLanding(doc, left.portal, 30, 42, 76, 124);
        dryLanding(doc, left.landing, 34, 44, 84, 128);
    }
    if (request.linkRight) {
        dryLanding(doc, right.portal, 30, 42, 76, 124);
        dryLanding(doc, right.landing, 34, 44, 84, 128);
    }
    // Comes last because the steps above add and remove walls, floors, roofs, lights and objects,
    // and the ids follow the final lists.
    renumberMapIds(doc);
    return zone;
}

} // namespace kalidora
