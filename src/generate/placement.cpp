/*
 * Places props on a map by trial: a candidate spot is drawn or stepped to, tested against the map
 * edge, the water mask and the annotated roads and doors, and dropped at the first failed test.
 * Survivors go through placeAsset, which looks the file up and appends an object to b.doc.objects.
 * The tests read the water mask, b.notes.roads and b.notes.doors, so water, roads and doors must
 * be in place before props are scattered. The tests draw no random numbers, so reordering them
 * keeps a seed's result, whereas adding, removing or moving a draw changes everything placed after
 * it.
 */
#include <cmath>

#include "base/stablemath.h"
#include "generate/mapbuilding.h"

namespace kalidora {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double distance(double ax, double ay, double bx, double by) {
    const double dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

// The comparison is strict: a point exactly d away is allowed, an empty list gives false, and a d
// of 0 turns the spacing off.
bool nearAny(const std::vector<Point>& pts, double x, double y, double d) {
    for (const Point& p : pts)
        if (distance(p.x, p.y, x, y) < d) return true;
    return false;
}

bool inAvoid(const std::vector<Rect>& avoid, double pad, double x, double y) {
    for (const Rect& r : avoid)
        if (insideRect(r, pad, x, y)) return true;
    return false;
}

// Projects p onto the line through a and b, then clamps t so the nearest point stays on the
// segment. With a (0,0) and b (10,0), p (5,3) gives t 0.5 and distance 3, while p (14,3) gives
// 1.4, clamped to 1, and distance 5 from b.
double pointSegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of almost no length would divide by a len2 near zero below, so it is treated as
    // the single point a.
    if (std::sqrt(len2) < 0.001) return distance(p.x, p.y, a.x, a.y);
    const double t = clampValue(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0, 1);
    return distance(p.x, p.y, a.x + dx * t, a.y + dy * t);
}

// Reads one mask cell as a share where 255 becomes 1. A mask that is empty or smaller than its
// stated size reads as 0, so a map without painted water counts as dry.
double channelAt(const MapDocument& doc, MaskChannel channel, double x, double y) {
    const auto& mask = doc.mask(channel);
    if (doc.maskW <= 0 || doc.maskH <= 0 ||
        mask.size() < static_cast<std::size_t>(doc.maskW) * static_cast<std::size_t>(doc.maskH))
        return 0;
    // A cell covers 2 map units each way: x 101 falls in column 50. Points outside the map read
    // the nearest edge cell.
    const double ci = clampValue(std::floor(x / 2), 0, doc.maskW - 1);
    const double cj = clampValue(std::floor(y / 2), 0, doc.maskH - 1);
    // Converting NaN to an integer is undefined, so a NaN coordinate reads column or row 0
    // instead.
    const auto i = static_cast<std::size_t>(std::isnan(ci) ? 0 : ci);
    const auto j = static_cast<std::size_t>(std::isnan(cj) ? 0 : cj);
    return mask[j * static_cast<std::size_t>(doc.maskW) + i] / 255.0;
}

} // namespace

double waterAt(const MapDocument& doc, double x, double y) {
    return channelAt(doc, MaskChannel::Water, x, y);
}

double dirtAt(const MapDocument& doc, double x, double y) {
    return channelAt(doc, MaskChannel::Earth, x, y);
}

// Gives the distance to the nearest road's edge, not to its centre line: 50 units from the middle
// of a road 40 wide is a clearance of 30, and a negative result lies on the road. Without roads
// the result is infinite, so every "clearance < pad" test lets the point through.
double roadClearance(const MapAnnotations& notes, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    const Point p{x, y};
    for (const AnnotatedRoad& road : notes.roads) {
        if (road.pts.empty()) continue;
        // Starting from the first point lets a road with a single point count, since the segment
        // loop then does nothing.
        double d = distance(x, y, road.pts[0].x, road.pts[0].y);
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i)
            d = std::fmin(d, pointSegmentDistance(p, road.pts[i], road.pts[i + 1]));
        best = std::fmin(best, d - road.width / 2);
    }
    return best;
}

bool doorWithin(const MapAnnotations& notes, double x, double y, double d) {
    return nearAny(notes.doors, x, y, d);
}

// Edges count as inside, and pad widens the rectangle on all four sides.
bool insideRect(const Rect& r, double pad, double x, double y) {
    return x >= r.x - pad && x <= r.x + r.w + pad && y >= r.y - pad && y <= r.y + r.h + pad;
}

// Does no position checks; callers make them first. When there is no lookup or the file is unknown
// it returns false before drawing from rng, so a failed placement leaves both the map and the
// random sequence as they were.
bool placeAsset(MapBuild& b, SeededRandom& rng, const std::string& file, double x, double y,
                double scaleFactor, std::optional<double> rot) {
    const std::optional<PlaceableAsset> asset = b.assets ? b.assets(file) : std::nullopt;
    if (!asset) return false;
    MapObject o;
    o.id = newId();
    o.name = asset->name;
    o.ref = asset->ref;
    o.key = asset->key;
    o.x = x;
    o.y = y;
    o.scale = asset->scale * scaleFactor;
    // A given angle skips this draw, while the flip below is drawn either way. Without one, a draw
    // of 0.75 gives a slight tilt of 0.055.
    o.rot = rot ? *rot : (rng.next() - 0.5) * 0.22;
    o.flipX = chance(rng, 0.5);
    o.opacity = 1;
    o.visible = true;
    o.w = asset->w;
    o.h = asset->h;
    o.anchor = asset->anchor;
    b.doc.objects.push_back(std::move(o));
    return true;
}

// Returns how many props were placed, which can be below count on a crowded map because the
// attempts are capped: a count of 5 allows 150. Spacing is kept only among props of this call, not
// against objects already on the map.
int scatterProps(MapBuild& b, SeededRandom& rng, const Files& files, int count, const ScatterOptions& o) {
    if (files.empty() || count <= 0) return 0;
    const double W = b.doc.width, H = b.doc.height;
    const int attempts = std::max(20, 30 * count);
    std::vector<Point> placed;
    for (int a = 0; a < attempts && static_cast<int>(placed.size()) < count; ++a) {
        const double x = randRange(rng, o.margin, W - o.margin);
        const double y = randRange(rng, o.margin, H - o.margin);
        if (o.centerClear && distance(x, y, o.centerClear->x, o.centerClear->y) < o.centerClear->r) continue;
        if (inAvoid(o.avoid, 22, x, y)) continue;
        // The small allowance tolerates a trace of water: a mask value of 20 reads 0.078 and
        // passes, 21 reads 0.082 and is rejected.
        if (o.avoidWater && waterAt(b.doc, x, y) > 0.08) continue;
        if (o.roads && roadClearance(b.notes, x, y) < o.roadPad) continue;
        if (o.doors && doorWithin(b.notes, x, y, o.doorClear)) continue;
        if (nearAny(placed, x, y, o.minDist)) continue;
        const double scale = randRange(rng, o.scale[0], o.scale[1]);
        const std::string& file = pick(rng, files);
        // The spot is recorded only once the asset exists, so an unknown file uses up an attempt
        // but neither counts nor blocks the place.
        if (placeAsset(b, rng, file, x, y, scale)) placed.push_back({x, y});
    }
    return static_cast<int>(placed.size());
}

// Tries the wanted point, then twelve fixed offsets around it, and uses the first that passes. The
// search itself is not random; rng is only handed to placeAsset.
bool placeNear(MapBuild& b, SeededRandom& rng, const std::string& file, double x, double y,
               const NearOptions& o, double scaleFactor) {
    static constexpr double kOffsets[13][2] = {{0, 0},    {42, 0},   {-42, 0},  {0, 42},    {0, -42},
                                               {72, 46},  {-72, 46}, {66, -50}, {-66, -50}, {120, 0},
                                               {-120, 0}, {0, 92},   {0, -92}};
    const double W = b.doc.width, H = b.doc.height;
    for (const auto& off : kOffsets) {
        const double px = x + off[0], py = y + off[1];
        if (px < 24 || px > W - 24 || py < 24 || py > H - 24) continue;
        // Setting o.water turns on the rejection of wet spots.
        if (o.water && waterAt(b.doc, px, py) > 0.08) continue;
        if (o.roads && roadClearance(b.notes, px, py) < o.roadPad) continue;
        if (o.doors && doorWithin(b.notes, px, py, o.doorClear)) continue;
        // A failed lookup ends the search too, since the other offsets would ask for the same
        // file.
        return placeAsset(b, rng, file, px, py, scaleFactor);
    }
    return false;
}

// Works in two passes: the grove centres are all chosen first, then each grove is filled. Returns
// the number of trees, not of groves.
int plantGroves(MapBuild& b, SeededRandom& rng, const Files& files, int groves, const GroveOptions& o) {
    if (files.empty() || groves <= 0) return 0;
    const double W = b.doc.width, H = b.doc.height;
    const Rect area = o.area.value_or(Rect{o.margin, o.margin, W - 2 * o.margin, H - 2 * o.margin});
    // One option overrides both distances. By default centres keep 70 from roads and 140 from
    // doors, while single trees may come as close as 18 and 90, so a grove can spread towards a
    // road without being centred on it.
    const double centreRoadPad = o.roadPad.value_or(70), treeRoadPad = o.roadPad.value_or(18);
    const double centreDoorClear = o.doorClear.value_or(140), treeDoorClear = o.doorClear.value_or(90);

    struct Grove {
        Point c;
        double r;
    };
    std::vector<Grove> centres;
    const int attempts = std::max(40, 70 * groves);
    for (int a = 0; a < attempts && static_cast<int>(centres.size()) < groves; ++a) {
        const double x = randRange(rng, area.x + 30, area.x + area.w - 30);
        const double y = randRange(rng, area.y + 30, area.y + area.h - 30);
        if (inAvoid(o.avoid, o.avoidPad, x, y)) continue;
        if (o.roads && roadClearance(b.notes, x, y) < centreRoadPad) continue;
        if (o.doors && doorWithin(b.notes, x, y, centreDoorClear)) continue;
        if (o.avoidWater && waterAt(b.doc, x, y) > 0.05) continue;
        bool crowded = false;
        for (const Grove& g : centres)
            if (distance(g.c.x, g.c.y, x, y) < o.minCenterGap) crowded = true;
        if (crowded) continue;
        const double r = randRange(rng, o.groveRadius[0], o.groveRadius[1]);
        centres.push_back({{x, y}, r});
    }

    int total = 0;
    for (const Grove& g : centres) {
        const int n = randInt(rng, o.perGrove[0], o.perGrove[1]);
        std::vector<Point> trees;
        // Each tree gets four tries on average, so 6 trees allow 24, and a grove in a tight spot
        // ends up thinner.
        for (int a = 0; a < 4 * n && static_cast<int>(trees.size()) < n; ++a) {
            const double angle = randRange(rng, 0, kTwoPi);
            // The square root spreads trees evenly over the disc; a plain draw would bunch them in
            // the middle. A draw of 0.25 lands at half the radius, which encloses a quarter of the
            // area.
            const double dist = std::sqrt(rng.next()) * g.r;
            const double x = g.c.x + stableCos(angle) * dist;
            const double y = g.c.y + stableSin(angle) * dist;
            if (x < 30 || x > W - 30 || y < 30 || y > H - 30) continue;
            if (inAvoid(o.avoid, o.avoidPadProp, x, y)) continue;
            if (o.avoidWater && waterAt(b.doc, x, y) > 0.06) continue;
            if (o.roads && roadClearance(b.notes, x, y) < treeRoadPad) continue;
            if (o.doors && doorWithin(b.notes, x, y, treeDoorClear)) continue;
            // Only trees of this grove are compared, so trees of two overlapping groves may stand
            // closer than minDist.
            if (nearAny(trees, x, y, o.minDist)) continue;
            const double scale = randRange(rng, o.scale[0], o.scale[1]);
            const std::string& file = pick(rng, files);
            if (placeAsset(b, rng, file, x, y, scale)) trees.push_back({x, y});
        }
        total += static_cast<int>(trees.size());
    }
    return total;
}

// Scatters props in a band around an ellipse. Both radii are scaled by the same k, so with rx 100,
// ry 50 and k 1.1 a prop at angle 0 stands 110 from the centre.
int ringAround(MapBuild& b, SeededRandom& rng, double cx, double cy, double rx, double ry, const Files& files,
               int count, const RingOptions& o) {
    if (files.empty() || count <= 0) return 0;
    const double W = b.doc.width, H = b.doc.height;
    // The default ceiling follows the floor: a waterMin of 0.5 admits open water up to 1, while a
    // waterMin of 0 keeps props to spots of at most 0.3.
    const double waterMax = o.waterMax.value_or(o.waterMin > 0.3 ? 1.0 : 0.3);
    std::vector<Point> placed;
    for (int a = 0; a < 4 * count && static_cast<int>(placed.size()) < count; ++a) {
        const double angle = randRange(rng, 0, kTwoPi);
        const double k = randRange(rng, o.ring[0], o.ring[1]);
        const double x = cx + stableCos(angle) * rx * k;
        const double y = cy + stableSin(angle) * ry * k;
        if (x < 20 || x > W - 20 || y < 20 || y > H - 20) continue;
        const double water = waterAt(b.doc, x, y);
        if (water < o.waterMin || water > waterMax) continue;
        if (o.roads && roadClearance(b.notes, x, y) < o.roadPad) continue;
        if (o.doors && doorWithin(b.notes, x, y, o.doorClear)) continue;
        if (nearAny(placed, x, y, 26)) continue;
        const double scale = randRange(rng, o.scale[0], o.scale[1]);
        const std::string& file = pick(rng, files);
        if (placeAsset(b, rng, file, x, y, scale)) placed.push_back({x, y});
    }
    return static_cast<int>(placed.size());
}

// Drops loose clusters beside a shore given as x for each y. A positive offset moves the cluster
// towards smaller x. Rejected props are not retried and no spacing is kept, so clusters vary in
// size and their props may overlap.
int scatterShore(MapBuild& b, SeededRandom& rng, const ShoreCurve& shoreX, const Files& files, int clusters,
                 const ShoreOptions& o) {
    if (files.empty() || clusters <= 0) return 0;
    const double W = b.doc.width, H = b.doc.height;
    const Range yRange = o.yRange.value_or(Range{50, H - 50});
    int total = 0;
    for (int c = 0; c < clusters; ++c) {
        const double cy = randRange(rng, yRange[0], yRange[1]);
        const double offset = randRange(rng, o.shoreOffset[0], o.shoreOffset[1]);
        const double cx = shoreX(cy) - offset;
        const int m = randInt(rng, o.cluster[0], o.cluster[1]);
        for (int i = 0; i < m; ++i) {
            const double x = cx + randRange(rng, -o.spread, o.spread);
            const double y = cy + randRange(rng, -o.spread, o.spread);
            if (x < 24 || x > W - 24 || y < 24 || y > H - 24) continue;
            if (waterAt(b.doc, x, y) > 0.1) continue;
            if (o.roads && roadClearance(b.notes, x, y) < o.roadPad) continue;
            if (o.doors && doorWithin(b.notes, x, y, o.doorClear)) continue;
            const double scale = randRange(rng, o.scale[0], o.scale[1]);
            const std::string& file = pick(rng, files);
            if (placeAsset(b, rng, file, x, y, scale)) ++total;
        }
    }
    return total;
}

} // namespace kalidora
