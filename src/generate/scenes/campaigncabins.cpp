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

// The ground under a cabin on a grid of samples inside an 8 px margin; nothing when it is too wet or
// too trodden. Sums of non-negative samples only grow, so a partial sum past the limit already
// decides, and most places of a large map are refused after a few samples.
std::optional<Terrain> groundFor(const MapDocument& doc, const Rect& r) {
    const double step = std::fmax(12, roundHalfUp(std::fmin(r.w, r.h) / 8));
    int nx = 0, ny = 0;
    for (double x = r.x + 8; x <= r.x + r.w - 8; x += step)
        ++nx;
    for (double y = r.y + 8; y <= r.y + r.h - 8; y += step)
        ++ny;
    const double n = static_cast<double>(nx) * ny;
    if (n == 0) return Terrain{};
    const std::size_t mw = static_cast<std::size_t>(doc.maskW);
    const auto& water = doc.mask(MaskChannel::Water);
    const auto& dirt = doc.mask(MaskChannel::Earth);
    const bool direct = doc.maskW > 0 && doc.maskH > 0 &&
                        water.size() >= mw * static_cast<std::size_t>(doc.maskH) &&
                        dirt.size() == water.size() && r.x >= 0 && r.y >= 0 && r.x + r.w <= doc.width &&
                        r.y + r.h <= doc.height;
    double sumWater = 0, sumDirt = 0, peak = 0;
    for (double y = r.y + 8; y <= r.y + r.h - 8; y += step)
        for (double x = r.x + 8; x <= r.x + r.w - 8; x += step) {
            double w = 0, d = 0;
            if (direct) {
                const std::size_t cell =
                    static_cast<std::size_t>(y / 2) * mw + static_cast<std::size_t>(x / 2);
                w = water[cell] / 255.0;
                d = dirt[cell] / 255.0;
            } else {
                w = waterAt(doc, x, y);
                d = dirtAt(doc, x, y);
            }
            sumWater += w;
            sumDirt += d;
            peak = std::fmax(peak, w);
            if (peak > 0.72 || sumWater / n > 0.1 || sumDirt / n > 0.24) return std::nullopt;
        }
    return Terrain{sumWater / n, peak, sumDirt / n};
}

double pointRectDistance(const Point& p, const Rect& r) {
    const double dx = std::fmax(0, std::fmax(r.x - p.x, p.x - (r.x + r.w)));
    const double dy = std::fmax(0, std::fmax(r.y - p.y, p.y - (r.y + r.h)));
    return lengthOf(dx, dy);
}

double pointSegmentDistance(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? clampValue(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0, 1) : 0;
    return lengthOf(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Liang–Barsky: whether any part of the segment lies inside the rectangle.
bool segmentEntersRect(const Point& a, const Point& b, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - r.x, r.x + r.w - a.x, a.y - r.y, r.y + r.h - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::fmax(t0, t);
        else
            t1 = std::fmin(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

double segmentRectDistance(const Point& a, const Point& b, const Rect& r) {
    if (segmentEntersRect(a, b, r)) return 0;
    double d = std::fmin(pointRectDistance(a, r), pointRectDistance(b, r));
    for (const Point& c :
         {Point{r.x, r.y}, Point{r.x + r.w, r.y}, Point{r.x, r.y + r.h}, Point{r.x + r.w, r.y + r.h}})
        d = std::fmin(d, pointSegmentDistance(c, a, b));
    return d;
}

// The ground samples step over a narrow road, and the best distance from a road (130 px from the
// centre) is less than half a cabin's width: without this a cabin could be built across a street.
bool onRecordedRoad(const MapAnnotations& notes, const Rect& r) {
    for (const AnnotatedRoad& road : notes.roads) {
        const double half = road.width / 2;
        if (road.pts.size() == 1 && pointRectDistance(road.pts[0], r) < half) return true;
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i)
            if (segmentRectDistance(road.pts[i], road.pts[i + 1], r) < half) return true;
    }
    return false;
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
            const auto ground = groundFor(b.doc, r);
            if (!ground) continue;
            const Terrain& t = *ground;
            if (onRecordedRoad(b.notes, r)) continue;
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
    const int cols = std::max(0, static_cast<int>(std::ceil(doc.width / kRoadStep)));
    const int rows = std::max(0, static_cast<int>(std::ceil(doc.height / kRoadStep)));
    rows_.resize(static_cast<std::size_t>(std::max(0, rows)));
    // Grid point (i, j) stands at (24 i, 24 j); the first row and column are at 24.
    for (int j = 1; j < rows; ++j)
        for (int i = 1; i < cols; ++i)
            if (dirtAt(doc, i * kRoadStep, j * kRoadStep) > 0.45) {
                rows_[static_cast<std::size_t>(j)].push_back(i);
                ++count_;
            }
}

bool RoadPoints::nearest(double x, double y, Point* point, double* distance) const {
    if (count_ == 0) return false;
    const int rows = static_cast<int>(rows_.size());
    double best = std::numeric_limits<double>::infinity();
    int bestI = 0, bestJ = 0;
    // Rows in order of their distance from the query; a row farther than the best distance cannot
    // hold a nearer point, nor an equal one (an equal one would have to lie straight above or below).
    auto visit = [&](int j) {
        const std::vector<int>& cols = rows_[static_cast<std::size_t>(j)];
        if (cols.empty()) return;
        const auto right = std::lower_bound(cols.begin(), cols.end(), x / kRoadStep);
        for (auto it : {right == cols.begin() ? right : right - 1, right}) {
            if (it == cols.end()) continue;
            const double d = lengthOf(*it * kRoadStep - x, j * kRoadStep - y);
            if (d < best || (d == best && (j < bestJ || (j == bestJ && *it < bestI)))) {
                best = d;
                bestI = *it;
                bestJ = j;
            }
        }
    };
    const int centre = static_cast<int>(clampValue(roundHalfUp(y / kRoadStep), 0, std::max(0, rows - 1)));
    for (int k = 0;; ++k) {
        const int up = centre - k, down = centre + k;
        const bool upIn = up >= 0 && up < rows, downIn = down >= 0 && down < rows && k > 0;
        if (!upIn && !downIn && (up < 0 && down >= rows)) break;
        const double near = std::fmin(upIn ? std::fabs(up * kRoadStep - y) : INFINITY,
                                      downIn ? std::fabs(down * kRoadStep - y) : INFINITY);
        if (near > best) break;
        if (upIn) visit(up);
        if (downIn) visit(down);
    }
    *point = {bestI * kRoadStep, bestJ * kRoadStep};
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
