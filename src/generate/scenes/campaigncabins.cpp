// Extra cabins for a zone whose theme built fewer buildings than the zone asks for: every place on
// a coarse grid is tested against the buildings, the reserved area and the ground, and the place
// nearest to 130 px from a road, on the driest and least trodden ground, wins.
#include <algorithm>
#include <cmath>
#include <limits>

#include "generate/scenes/campaignbuild.h"

namespace kalidora {

namespace {

constexpr double kRoadStep = 24;

struct Terrain {
    double meanWater = 0, peakWater = 0, meanDirt = 0;
};

Terrain sampleTerrain(const MapDocument& doc, const Rect& r) {
    const double step = std::fmax(12, roundHalfUp(std::fmin(r.w, r.h) / 8));
    Terrain t;
    int n = 0;
    for (double y = r.y + 8; y <= r.y + r.h - 8; y += step)
        for (double x = r.x + 8; x <= r.x + r.w - 8; x += step) {
            const double w = waterAt(doc, x, y);
            t.meanWater += w;
            t.peakWater = std::fmax(t.peakWater, w);
            t.meanDirt += dirtAt(doc, x, y);
            ++n;
        }
    if (n > 0) {
        t.meanWater /= n;
        t.meanDirt /= n;
    }
    return t;
}

Point doorPoint(const Rect& r, const std::string& side) {
    if (side == "north") return {r.x + r.w / 2, r.y};
    if (side == "west") return {r.x, r.y + r.h / 2};
    if (side == "east") return {r.x + r.w, r.y + r.h / 2};
    return {r.x + r.w / 2, r.y + r.h};
}

std::string opposite(const std::string& side) {
    if (side == "north") return "south";
    if (side == "south") return "north";
    if (side == "west") return "east";
    return "west";
}

// The first door side, starting with the one that faces the road, whose doorstep is open, dry and
// off the roads; empty when none is.
std::string chooseDoorSide(const MapBuild& b, const std::vector<CampaignBuilding>& buildings, const Rect& r,
                           const std::string& preferred) {
    const bool vertical = preferred == "north" || preferred == "south";
    const std::string order[] = {preferred, opposite(preferred), vertical ? "east" : "north",
                                 vertical ? "west" : "south"};
    const double W = b.doc.width, H = b.doc.height;
    for (const std::string& side : order) {
        const Point d = doorPoint(r, side);
        const Point o = outward(side);
        const Point out{d.x + o.x * 70, d.y + o.y * 70};
        if (out.x < 30 || out.x > W - 30 || out.y < 30 || out.y > H - 30) continue;
        if (insideBuilding(buildings, 8, out.x, out.y)) continue;
        if (waterAt(b.doc, out.x, out.y) > 0.22) continue;
        if (roadClearance(b.notes, d.x, d.y) < 24 || roadClearance(b.notes, out.x, out.y) < 26) continue;
        return side;
    }
    return {};
}

struct Place {
    Rect rect;
    std::string side;
    double score = std::numeric_limits<double>::infinity();
};

std::optional<Place> bestPlace(const MapBuild& b, const CabinContext& c, double w, double h) {
    const double W = b.doc.width, H = b.doc.height;
    const double step = W > 2400 ? 52 : 32;
    const Rect reserved = growRect(c.reserved, 20);
    std::vector<Rect> keepOut; // buildings and their doorsteps
    for (const CampaignBuilding& other : c.buildings) {
        keepOut.push_back(growRect(other.roof, 40));
        const Point o = outward(other.door.side);
        keepOut.push_back({other.door.x + o.x * 64 - 34, other.door.y + o.y * 64 - 34, 68, 68});
    }
    std::optional<Place> best;
    for (double y = 90; y <= H - h - 90; y += step)
        for (double x = 96; x <= W - w - 96; x += step) {
            const Rect r{x, y, w, h};
            if (rectsOverlap(r, reserved)) continue;
            if (std::any_of(keepOut.begin(), keepOut.end(),
                            [&](const Rect& k) { return rectsOverlap(r, k); }))
                continue;
            const Terrain t = sampleTerrain(b.doc, r);
            if (t.meanWater > 0.1 || t.peakWater > 0.72 || t.meanDirt > 0.24) continue;
            const Point centre{x + w / 2, y + h / 2};
            Point road{};
            double distance = 130; // no roads: no preference
            std::string preferred = "south";
            if (c.roads.nearest(centre.x, centre.y, &road, &distance)) {
                const double dx = road.x - centre.x, dy = road.y - centre.y;
                preferred =
                    std::fabs(dx) > std::fabs(dy) ? (dx > 0 ? "east" : "west") : (dy > 0 ? "south" : "north");
            }
            const std::string side = chooseDoorSide(b, c.buildings, r, preferred);
            if (side.empty()) continue;
            const double score = std::fabs(distance - 130) + 400 * t.meanWater + 90 * t.meanDirt;
            if (!best || score < best->score) best = Place{r, side, score};
        }
    return best;
}

void buildCabin(MapBuild& b, SeededRandom& rng, CabinContext& c, const Place& place) {
    const Rect& r = place.rect;
    std::erase_if(b.doc.objects, [&](const MapObject& o) { return insideRect(r, 26, o.x, o.y); });
    RoomOptions room;
    room.floor = pick(rng, Files{"wood", "stone"});
    room.wall = pick(rng, Files{"wood", "plaster", "stone"});
    room.roof = c.theme == "bosque" || c.theme == "pantano" ? pick(rng, Files{"thatch", "wood", "tiles"})
                                                            : pick(rng, Files{"tiles", "wood", "thatch"});
    room.doorSide = place.side;
    room.thickness = 18;
    room.withRoof = true;
    const AddedRoom added = addRoom(b.doc, r.x, r.y, r.w, r.h, room);
    const auto doorWall =
        std::find_if(added.walls.begin(), added.walls.end(), [](const Wall& w) { return w.isDoor(); });
    BuildingDoor door{(doorWall->x1 + doorWall->x2) / 2, (doorWall->y1 + doorWall->y2) / 2, place.side,
                      lengthOf(doorWall->x2 - doorWall->x1, doorWall->y2 - doorWall->y1)};
    if (connectDoorToRoad(b, door.x, door.y, 30)) {
        MapAnnotations laid;
        laid.roads.push_back(b.notes.roads.back());
        std::erase_if(b.doc.objects, [&](const MapObject& o) {
            if (insideRect(r, 0, o.x, o.y)) return false;
            return roadClearance(laid, o.x, o.y) < 24 || lengthOf(o.x - door.x, o.y - door.y) < 64;
        });
    }
    addDoorTorch(b, rng, added.walls, place.side);
    b.notes.doors.push_back({door.x, door.y});
    c.buildings.push_back({r, growRect(r, 20), room.floor, door, {}});
}

} // namespace

RoadPoints::RoadPoints(const MapDocument& doc) {
    cols_ = std::max(0, static_cast<int>(std::ceil(doc.width / kRoadStep)));
    rows_ = std::max(0, static_cast<int>(std::ceil(doc.height / kRoadStep)));
    on_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0);
    // Grid point (i, j) stands at (24 i, 24 j); the first row and column are at 24.
    for (int j = 1; j < rows_; ++j)
        for (int i = 1; i < cols_; ++i)
            if (dirtAt(doc, i * kRoadStep, j * kRoadStep) > 0.45) {
                on_[static_cast<std::size_t>(j) * cols_ + i] = 1;
                ++count_;
            }
}

bool RoadPoints::nearest(double x, double y, Point* point, double* distance) const {
    if (count_ == 0) return false;
    const int ci = static_cast<int>(clampValue(roundHalfUp(x / kRoadStep), 0, cols_ - 1));
    const int cj = static_cast<int>(clampValue(roundHalfUp(y / kRoadStep), 0, rows_ - 1));
    double best = std::numeric_limits<double>::infinity();
    long bestIndex = -1;
    const int maxRing = std::max(cols_, rows_);
    // Every point of ring r lies at least 24 r - max(ex, ey) px from the query, (ex, ey) being how
    // far the query lies from the ring's centre point; past the best distance no ring can do better.
    const double slack = std::fmax(std::fabs(ci * kRoadStep - x), std::fabs(cj * kRoadStep - y));
    for (int r = 0; r <= maxRing; ++r) {
        if (r * kRoadStep - slack > best) break;
        for (int j = cj - r; j <= cj + r; ++j) {
            if (j < 0 || j >= rows_) continue;
            const bool edgeRow = j == cj - r || j == cj + r;
            for (int i = ci - r; i <= ci + r; i += (edgeRow ? 1 : 2 * r)) {
                if (i >= 0 && i < cols_ && on_[static_cast<std::size_t>(j) * cols_ + i]) {
                    const double d = lengthOf(i * kRoadStep - x, j * kRoadStep - y);
                    const long index = static_cast<long>(j) * cols_ + i;
                    if (d < best || (d == best && index < bestIndex)) {
                        best = d;
                        bestIndex = index;
                    }
                }
                if (r == 0) break;
            }
        }
    }
    *point = {static_cast<double>(bestIndex % cols_) * kRoadStep,
              static_cast<double>(bestIndex / cols_) * kRoadStep};
    *distance = best;
    return true;
}

bool addCabin(MapBuild& b, SeededRandom& rng, CabinContext& context) {
    const double w0 = randInt(rng, 270, 320);
    const double h0 = randInt(rng, 210, 255);
    const double sizes[][2] = {{w0, h0}, {255, 205}, {235, 190}, {210, 175}, {190, 160}};
    for (const auto& size : sizes)
        if (const auto place = bestPlace(b, context, size[0], size[1])) {
            buildCabin(b, rng, context, *place);
            return true;
        }
    return false;
}

} // namespace kalidora
