/*
 * Builds the woodland by painting terrain first and dropping assets around it afterwards. The path
 * goes down before the cabins because connectDoorToRoad looks for a recorded road, and the lake
 * before the rings and bank plants that sample its water. Cabins and camp share one avoid list,
 * which both the groves and the loose props respect. Random choices all draw on one generator, so
 * adding, removing or moving a draw changes the later choices for the same seed.
 */
#include <cmath>

#include "generate/themerecipes.h"

namespace kalidora {

// A forest with a path, a lake fed by a stream, a few cabins, groves and a camp.
void buildForest(MapBuild& b, SeededRandom& rng, const ThemeInput& in) {
    const double W = in.W, H = in.H, d = in.d;
    b.notes.theme = "bosque";
    const Circle camp{0.3 * W, 0.55 * H, 0.2 * std::fmin(W, H)};

    paintRoad(b,
              {{8, 0.78 * H},
               {0.22 * W, 0.68 * H},
               {0.4 * W, 0.62 * H},
               {0.58 * W, 0.56 * H},
               {0.78 * W, 0.46 * H},
               {W - 8, 0.4 * H}},
              74, 0.92, "sendero");

    const double lx = W * randRange(rng, 0.68, 0.76);
    const double ly = H * randRange(rng, 0.2, 0.26);
    const double lrx = W * randRange(rng, 0.12, 0.15);
    const double lry = H * randRange(rng, 0.1, 0.13);
    paintPond(b.doc, lx, ly, lrx, lry, 26, 14);
    b.notes.pois.push_back({lx, ly, "lago"});

    // The first point lies 24 px above the map so the stream enters across the edge. The last one
    // sits at about half the lake's radii (0.2 and 0.45 of them), so the water runs into the pond
    // instead of stopping at its shore.
    const double streamTop = W * randRange(rng, 0.58, 0.64);
    const std::vector<Point> stream{
        {streamTop, -24}, {lx - 0.55 * lrx, ly - 0.9 * lry}, {lx - 0.2 * lrx, ly - 0.45 * lry}};
    paintStream(b.doc, stream, 64);

    // One less than the requested buildings, at most two: 1 gives no cabin, 2 gives one, 3 or more
    // give two.
    const int cabins = static_cast<int>(clampValue(in.b - 1, 0, 2));
    std::vector<Rect> avoid{{camp.x - 220, camp.y - 160, 440, 320}};
    for (int j = 0; j < cabins; ++j) {
        const double x = 0.1 * W + 300 * j, y = 0.24 * H;
        const auto door = buildHouse(b, rng, x, y, 280, 220, {"wood", "wood", "thatch", "south"});
        if (door) connectDoorToRoad(b, door->x, door->y, 30);
        // The 280 by 220 house grown by 30 px on each side, kept clear even when buildHouse
        // returns no door.
        avoid.push_back({x - 30, y - 30, 340, 280});
    }

    GroveOptions groves;
    groves.avoid = avoid;
    groves.avoidPad = 110;
    groves.avoidPadProp = 90;
    groves.roads = true;
    groves.roadPad = 92;
    groves.doors = true;
    groves.doorClear = 130;
    groves.avoidWater = true;
    groves.area = Rect{60, 60, W - 120, H - 120};
    groves.groveRadius = {70, 130};
    groves.perGrove = {4, 7};
    groves.minCenterGap = 190;
    groves.minDist = 44;
    groves.scale = {0.85, 1.3};
    plantGroves(b, rng, {"roble.svg", "pino-topdown.svg", "pino-topdown.svg", "roble.svg", "arbusto.svg"},
                roundCount(6 + 3 * d), groves);

    RingOptions stones;
    stones.ring = {1, 1.14};
    stones.waterMax = 0.3;
    stones.roads = stones.doors = true;
    ringAround(b, rng, lx, ly, lrx, lry, {"roca-grande.svg", "roca-pequena.svg", "tocon.svg", "arbusto.svg"},
               roundCount(7 + 6 * d), stones);
    RingOptions reeds;
    reeds.ring = {1.01, 1.12};
    reeds.waterMax = 0.35;
    reeds.roads = reeds.doors = true;
    ringAround(b, rng, lx, ly, lrx, lry, {"p_reed_1.png", "p_reed_2.png"}, roundCount(5 + 5 * d), reeds);
    // Lilies float inside the lake, so they ask for a minimum of water; waterMax stays unset,
    // which lets the ring accept weights up to 1.
    RingOptions lilies;
    lilies.ring = {0.25, 0.8};
    lilies.waterMin = 0.75;
    lilies.scale = {0.7, 0.9};
    ringAround(b, rng, lx, ly, lrx, lry, {"p_waterlilies.png"}, 3 + roundCount(3 * d), lilies);

    // Reeds and bushes on both banks of each stretch of the stream.
    const Files bank{"p_reed_1.png", "p_reed_2.png", "arbusto.svg"};
    for (std::size_t i = 0; i + 1 < stream.size(); ++i) {
        const Point A = stream[i], B = stream[i + 1];
        const double len = std::sqrt((B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y));
        // A zero-length stretch has no direction, and the normal below would divide by zero.
        if (len == 0) continue;
        const Point n{-(B.y - A.y) / len, (B.x - A.x) / len};
        const Point mid{(A.x + B.x) / 2, (A.y + B.y) / 2};
        for (double s : {-1.0, 1.0}) {
            // 32 is half the stream's width, so each axis is pushed 8 to 24 px past the bank,
            // scaled by the normal. The two draws happen before the checks, so a rejected spot
            // still uses them up.
            const double px = mid.x + n.x * s * (32 + randRange(rng, 8, 24));
            const double py = mid.y + n.y * s * (32 + randRange(rng, 8, 24));
            if (px < 30 || px > W - 30 || py < 30 || py > H - 30) continue;
            if (waterAt(b.doc, px, py) > 0.24) continue;
            if (roadClearance(b.notes, px, py) < 18) continue;
            // File and scale are drawn in separate statements because C++ leaves the order of
            // evaluating call arguments open, and the seed must give the same map everywhere.
            const std::string& file = pick(rng, bank);
            const double scale = randRange(rng, 0.7, 1);
            placeAsset(b, rng, file, px, py, scale);
        }
    }

    ScatterOptions props;
    props.avoid = avoid;
    props.avoidWater = true;
    props.roads = props.doors = true;
    props.minDist = 28;
    props.centerClear = camp;
    props.scale = {0.8, 1.2};
    scatterProps(b, rng, {"setas.svg", "flores.svg", "roca-pequena.svg"}, roundCount(10 + 12 * d), props);

    // The explicit 0.0 keeps the fire upright and saves the rotation draw; the mirror flip is
    // still drawn.
    placeAsset(b, rng, "hoguera.svg", camp.x, camp.y, 1.15, 0.0);
    addLight(b.doc, camp.x, camp.y, 340, "#ff9d4d", 1);

    NearOptions near;
    near.roads = near.doors = true;
    near.roadPad = 18;
    // The results are ignored: when no offset around a spot is free, the camp simply goes without
    // that item.
    placeNear(b, rng, "barril.svg", camp.x - 100, camp.y + 60, near);
    placeNear(b, rng, "cajon.svg", camp.x + 90, camp.y + 70, near);
    placeNear(b, rng, "saco.svg", camp.x + 40, camp.y + 40, near);
    placeNear(b, rng, "tocon.svg", camp.x - 100, camp.y - 50, near);
}

} // namespace kalidora
