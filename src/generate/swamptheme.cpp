/*
 * Fills a map build with a swamp, from the ground up: ponds and road first, then the hut, whose
 * search reads both, then the jetty, and plants and props last. Positions are mostly fractions of
 * the map size, while the hut, jetty and spacings have fixed sizes. The random steps share one
 * generator, so changing their order changes the map for a given seed.
 */
#include <cmath>

#include "generate/themerecipes.h"

namespace kalidora {

// Three ponds crossed by a causeway, one hut on dry ground, a jetty, reeds, lilies and trees.
void buildSwamp(MapBuild& b, SeededRandom& rng, const ThemeInput& in) {
    const double W = in.W, H = in.H, d = in.d;
    b.notes.theme = "pantano";
    struct Pond {
        double x, y, rx, ry;
    };
    const Pond ponds[] = {{0.22 * W, 0.28 * H, 0.16 * W, 0.13 * H},
                          {0.6 * W, 0.74 * H, 0.24 * W, 0.17 * H},
                          {0.86 * W, 0.3 * H, 0.12 * W, 0.1 * H}};
    for (const Pond& p : ponds) {
        paintPond(b.doc, p.x, p.y, p.rx, p.ry, 26, 16);
        b.notes.pois.push_back({p.x, p.y, "charca"});
    }

    paintRoad(b,
              {{8, 0.55 * H},
               {0.2 * W, 0.5 * H},
               {0.4 * W, 0.54 * H},
               {0.55 * W, 0.47 * H},
               {0.72 * W, 0.5 * H},
               {W - 8, 0.56 * H}},
              56, 0.9, "paso");

    std::vector<Rect> avoid;
    if (in.b > 0) {
        // Tries a grid of 4 columns by 6 rows and takes the first spot that fits: k = 5 is x =
        // 0.39 W, y = 0.20 H. If none fits there is no hut, and avoid stays empty.
        for (int k = 0; k < 24; ++k) {
            const double x = W * (0.36 + (k % 4) * 0.03), y = H * (0.14 + (k / 4) * 0.06);
            const double w = 320, h = 230;
            bool ok = true;
            // Samples 25 points, 80 apart across and 57.5 down, edges included. One wet point, or
            // one closer than 24 to the road, rejects the spot.
            for (int j = 0; j <= 4 && ok; ++j)
                for (int i = 0; i <= 4 && ok; ++i) {
                    const double px = x + w * i / 4, py = y + h * j / 4;
                    ok = waterAt(b.doc, px, py) <= 0.02 && roadClearance(b.notes, px, py) >= 24;
                }
            if (!ok) continue;
            if (const auto door = buildHouse(b, rng, x, y, w, h, {"wood", "stone", "thatch", "south"}))
                connectDoorToRoad(b, door->x, door->y, 30);
            // The hut's rectangle with 20 added on each side, 320 + 40 by 230 + 40. It is
            // recorded, and the search ends, even when buildHouse returned no door.
            avoid.push_back({x - 20, y - 20, 360, 270});
            break;
        }
    }

    const double xj = 0.57 * W, yj = 0.55 * H;
    // The two decks form an L: the second ends flush with the first at xj + 230 and starts 10
    // inside its lower edge, so no gap shows between them.
    for (const Rect& r : {Rect{xj, yj, 230, 54}, Rect{xj + 168, yj + 44, 62, 62}}) {
        Floor f;
        f.id = newId();
        f.x = r.x;
        f.y = r.y;
        f.w = r.w;
        f.h = r.h;
        f.material = "wood";
        b.doc.floors.push_back(f);
    }
    placeAsset(b, rng, "barril.svg", xj + 96, yj + 22);
    placeAsset(b, rng, "cajon.svg", xj + 150, yj + 24, 1, 0.2);
    addLight(b.doc, xj + 110, yj + 18, 240, "#8fe6b0", 0.65);
    // The jetty has no door; a point near its left end stands in for one to tie it to the road.
    connectDoorToRoad(b, xj + 20, yj + 8, 34);
    b.notes.pois.push_back({xj + 115, yj + 27, "embarcadero"});

    // Each pond gets three rings around its own radii. Reeds and shore props start at or just
    // beyond 1 and cap the water allowed, while lilies stay within 0.85 and require water. With d
    // = 1 the counts are 8, 4 and 7 per pond.
    for (const Pond& p : ponds) {
        RingOptions reeds;
        reeds.ring = {1.01, 1.13};
        reeds.waterMax = 0.4;
        reeds.roads = reeds.doors = true;
        ringAround(b, rng, p.x, p.y, p.rx, p.ry, {"p_reed_1.png", "p_reed_2.png"}, roundCount(4 + 4 * d),
                   reeds);
        RingOptions lilies;
        lilies.ring = {0.2, 0.85};
        lilies.waterMin = 0.8;
        lilies.scale = {0.7, 0.9};
        ringAround(b, rng, p.x, p.y, p.rx, p.ry, {"p_waterlilies.png"}, 2 + roundCount(2 * d), lilies);
        RingOptions shore;
        shore.ring = {1, 1.16};
        shore.waterMax = 0.3;
        shore.roads = shore.doors = true;
        ringAround(b, rng, p.x, p.y, p.rx, p.ry, {"setas.svg", "roca-pequena.svg", "tocon.svg"},
                   roundCount(4 + 3 * d), shore);
    }

    GroveOptions groves;
    // Trees keep a wider distance from the hut than its recorded margin, through the two pads. The
    // small props below use the same list without setting a pad.
    groves.avoid = avoid;
    groves.avoidPad = 100;
    groves.avoidPadProp = 80;
    groves.roads = true;
    groves.roadPad = 70;
    groves.doors = true;
    groves.doorClear = 120;
    groves.avoidWater = true;
    // Leaves a border of 60 on every side, hence the 120 taken off each dimension.
    groves.area = Rect{60, 60, W - 120, H - 120};
    groves.groveRadius = {60, 110};
    groves.perGrove = {3, 6};
    groves.minCenterGap = 190;
    groves.minDist = 40;
    groves.scale = {0.75, 1.15};
    plantGroves(b, rng, {"pino-topdown.svg", "roble.svg", "arbusto.svg", "tocon.svg"}, roundCount(5 + 2 * d),
                groves);

    ScatterOptions props;
    props.avoid = avoid;
    props.avoidWater = true;
    props.roads = props.doors = true;
    props.minDist = 28;
    props.scale = {0.75, 1.05};
    // The count grows with d but never starts from nothing: 10 at d = 0 and 22 at d = 1.
    scatterProps(b, rng, {"setas.svg", "flores.svg", "roca-pequena.svg"}, roundCount(10 + 12 * d), props);
}

} // namespace kalidora
