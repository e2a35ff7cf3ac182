/*
 * Paints one coastal map into the MapBuild: a random shoreline curve is fixed first, and the
 * coastal road, the pier and the shore scatter are measured from it. Houses are then fitted by
 * testing the water and the road clearance, so the sea and the roads have to be painted before
 * them. The ground taken by houses collects in avoid, which the groves, plants and goods receive
 * afterwards. The steps share one random stream, so moving a step changes what the later ones
 * draw.
 */
#include <cmath>

#include "base/stablemath.h"
#include "generate/themerecipes.h"

namespace kalidora {

namespace {

constexpr double kPi = 3.141592653589793;

// The x of a polyline at height y, on the first segment whose y-range holds y.
double polylineXAt(const std::vector<Point>& pts, double y) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Point a = pts[i], b = pts[i + 1];
        // Taking the smaller and larger y lets a segment run up or down. From (10, 0) to (30,
        // 100), y = 25 gives 10 + 20 * 25 / 100 = 15.
        if (y >= std::fmin(a.y, b.y) && y <= std::fmax(a.y, b.y)) {
            // A level segment would divide by zero below, so its start stands for it.
            if (b.y == a.y) return a.x;
            return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        }
    }
    // A y beyond either end gets the last point's x, not that of the nearer end, so callers keep y
    // within the line.
    return pts.empty() ? 0 : pts.back().x;
}

template <typename Fn> bool allGridPoints(double x, double y, double w, double h, Fn ok) {
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i)
            if (!ok(x + w * i / 4, y + h * j / 4)) return false;
    return true;
}

} // namespace

// A coast with the sea to the east: beach, a coastal road with a branch, a pier, houses, palms.
void buildCoast(MapBuild& b, SeededRandom& rng, const ThemeInput& in) {
    const double W = in.W, H = in.H, d = in.d;
    b.notes.theme = "costa";
    const double p0 = W * randRange(rng, 0.6, 0.68);
    const double p1 = W * randRange(rng, 0.27, 0.36);
    const double p2 = W * randRange(rng, 0.64, 0.74);
    const double amp = W * randRange(rng, 0.004, 0.012);
    const double phase = randRange(rng, 0, 2 * kPi);
    // A quadratic Bezier over t = y / H with a small wave added. p1 pulls the curve without lying
    // on it: with 0.64, 0.3 and 0.7 of W the middle falls at 0.485 W before the wave. Clamping t
    // gives a y outside the map the value at the nearer end.
    const ShoreCurve shoreX = [=](double y) {
        const double t = clampValue(y / H, 0, 1);
        return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2 +
               amp * stableSin(2.3 * kPi * t + phase);
    };

    b.notes.shore = ShoreLine{paintSeaShore(b.doc, shoreX, 54, 20), "east"};

    const double bow = randRange(rng, 12, 30);
    std::vector<Point> coastRoad;
    for (int k = 0; k <= 10; ++k) {
        const double y = k == 0 ? 6 : k == 10 ? H - 6 : H * k / 10;
        // The sine is 0 at both ends and 1 at k = 5, so the road runs 128 west of the shoreline at
        // its ends and 140 to 158 midway.
        coastRoad.push_back({shoreX(y) - 128 - stableSin(kPi * k / 10) * bow, y});
    }
    paintRoad(b, coastRoad, 64, 1, "costa");
    auto roadX = [&](double y) { return polylineXAt(coastRoad, y); };

    const Point R{roadX(0.5 * H), 0.5 * H};
    // The last point is R itself, on the coastal road, so the branch meets it.
    paintRoad(b, {{6, 0.66 * H}, {0.1 * W, 0.62 * H}, {0.18 * W, 0.53 * H}, {R.x - 30, R.y + 20}, R}, 46,
              0.95, "rama");

    const double yp = clampValue(0.47 * H, 0.3 * H, 0.8 * H);
    const double xp = shoreX(yp) + 14;
    const Point S{roadX(yp - 40), yp - 40};
    paintRoad(b, {S, {S.x + 60, yp - 10}, {xp, yp}}, 34, 0.9, "muelle");
    b.notes.pois.push_back({xp, yp, "muelle"});
    const double pierLength = clampValue(0.14 * W, 190, 260);
    // The second deck ends flush with the first and overlaps it by 8, from yp + 24 to yp + 32, so
    // the two join as an L. W = 1600 makes the pier 224 long.
    for (const Rect& r : {Rect{xp, yp - 32, pierLength, 64}, Rect{xp + pierLength - 72, yp + 24, 72, 46}}) {
        Floor f;
        f.id = newId();
        f.x = r.x;
        f.y = r.y;
        f.w = r.w;
        f.h = r.h;
        f.material = "wood";
        b.doc.floors.push_back(f);
    }
    placeAsset(b, rng, "barril.svg", xp + 38, yp - 10);
    placeAsset(b, rng, "cajon.svg", xp + 100, yp - 8, 1, 0.2);
    placeAsset(b, rng, "saco.svg", xp + 158, yp - 10);
    addLight(b.doc, xp + 110, yp - 14, 220, "#9fd8ff", 0.7);

    // Houses stand west of the coastal road, on dry ground clear of it.
    const int n = static_cast<int>(clampValue(in.b - 1, 1, 4));
    std::vector<Rect> avoid;
    for (int i = 0; i < n; ++i) {
        const double w = 250 + randInt(rng, 0, 70);
        const double h = 200 + randInt(rng, 0, 60);
        // Three houses aim at 0.26, 0.53 and 0.8 of the height. One house has its own value
        // because n - 1 would be a zero divisor.
        const double f = n == 1 ? 0.4 : 0.26 + 0.54 * i / (n - 1);
        bool built = false;
        // Each try slides the same house 0.05 of the height further down; if all five fail, it is
        // left out.
        for (int v = 0; v <= 4 && !built; ++v) {
            const double L = clampValue(f + 0.05 * v, 0.08, 0.9);
            const double y = clampValue(H * L - h / 2, 26, H - h - 26);
            // The road curves, so its westernmost sampled x beside the house is used; the middle
            // alone could leave a corner too close.
            double roadMin = std::numeric_limits<double>::infinity();
            for (double yy = y; yy <= y + h; yy += 16)
                roadMin = std::fmin(roadMin, roadX(clampValue(yy, 8, H - 8)));
            for (int step = 0; step < 4; ++step) {
                const double x = roadMin - w - 46 - 46 * step;
                const bool dry = allGridPoints(
                    x, y, w, h, [&](double px, double py) { return waterAt(b.doc, px, py) <= 0.03; });
                if (!dry) continue;
                const bool clear = allGridPoints(
                    x, y, w, h, [&](double px, double py) { return roadClearance(b.notes, px, py) >= 6; });
                // A house pushed along the coast by its tries must not land on one built before.
                bool free = true;
                for (const Rect& r : avoid)
                    if (x < r.x + r.w && x + w > r.x && y < r.y + r.h && y + h > r.y) free = false;
                if (clear && free) {
                    HouseOptions house;
                    house.wall = pick(rng, Files{"wood", "plaster"});
                    house.floor = "wood";
                    house.roof = pick(rng, Files{"wood", "thatch"});
                    house.side = "east";
                    if (const auto door = buildHouse(b, rng, x, y, w, h, house))
                        connectDoorToRoad(b, door->x, door->y, 28);
                    // The margin of 30 keeps later houses apart, since they are tested with their
                    // bare rectangle.
                    avoid.push_back({x - 30, y - 30, w + 60, h + 60});
                    built = true;
                }
                // The first dry position ends the westward steps even if a road or house blocks
                // it, and the next try moves down instead.
                break;
            }
        }
    }

    NearOptions near;
    near.roads = near.doors = near.water = true;
    near.roadPad = 16;
    placeNear(b, rng, "valla.svg", xp - 56, yp + 76, near);
    placeNear(b, rng, "barril.svg", xp - 40, yp + 100, near);
    placeNear(b, rng, "saco.svg", xp - 80, yp + 110, near);
    placeNear(b, rng, "cajon.svg", xp - 86, yp + 78, near);

    GroveOptions groves;
    groves.avoid = avoid;
    groves.avoidPad = 100;
    groves.avoidPadProp = 80;
    groves.roads = true;
    groves.roadPad = 80;
    groves.doors = true;
    groves.doorClear = 120;
    groves.avoidWater = true;
    groves.area = Rect{50, 50, 0.42 * W, H - 100};
    groves.groveRadius = {70, 120};
    groves.perGrove = {3, 6};
    groves.minCenterGap = 200;
    groves.minDist = 46;
    groves.scale = {0.7, 1.1};
    plantGroves(b, rng,
                {"p_palm_tree_1.png", "p_palm_tree_2.png", "p_palm_tree_3.png", "roble.svg", "arbusto.svg"},
                roundCount(4 + 2 * d), groves);

    ShoreOptions shore;
    shore.yRange = Range{50, H - 50};
    shore.shoreOffset = {8, 42};
    shore.spread = 20;
    shore.cluster = {2, 4};
    shore.roads = shore.doors = true;
    shore.roadPad = 18;
    // Passing the same shoreX that painted the sea keeps this scatter aligned with the visible
    // shoreline.
    scatterShore(b, rng, shoreX, {"roca-pequena.svg", "roca-grande.svg", "flores.svg", "tocon.svg"},
                 roundCount(7 + 6 * d), shore);

    ScatterOptions plants;
    plants.avoid = avoid;
    plants.avoidWater = true;
    plants.roads = plants.doors = true;
    plants.minDist = 36;
    plants.margin = 40;
    plants.doorClear = 84;
    scatterProps(b, rng, {"arbusto.svg", "flores.svg", "roca-pequena.svg"}, roundCount(10 + 10 * d), plants);

    ScatterOptions goods;
    goods.avoid = avoid;
    goods.avoidWater = true;
    goods.roads = goods.doors = true;
    goods.minDist = 42;
    goods.doorClear = 84;
    scatterProps(b, rng, {"barril.svg", "cajon.svg", "valla.svg", "carreta.svg"}, roundCount(4 + 4 * d),
                 goods);
}

} // namespace kalidora
