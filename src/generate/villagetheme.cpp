/*
 * Lays out a village in dependent steps: roads first, then houses along the street, then the
 * square, and finally trees, flowers and goods. Each house adds a padded rectangle to a list that
 * the later scattering steps avoid, so houses must come before them. All steps draw from the one
 * random stream in a fixed order.
 */
#include <cmath>

#include "generate/themerecipes.h"

namespace kalidora {

// A village street with a cross street, houses on both sides, a square with a well, trees and goods.
void buildVillage(MapBuild& b, SeededRandom& rng, const ThemeInput& in) {
    const double W = in.W, H = in.H, d = in.d;
    b.notes.theme = "aldea";
    const double Y = 0.6 * H;

    paintRoad(b, {{8, Y + 20}, {0.3 * W, Y}, {0.6 * W, Y + 10}, {W - 8, Y - 10}}, 82, 1, "calle");
    paintRoad(b, {{0.62 * W, 8}, {0.62 * W, 0.35 * H}, {0.62 * W, Y}, {0.64 * W, H - 8}}, 52, 0.85,
              "travesia");

    // A request for zero buildings still gets one house, which also keeps the division below
    // valid.
    const int n = static_cast<int>(clampValue(in.b, 1, 6));
    const double m = (W - 160) / n;
    std::vector<Rect> avoid;
    for (int i = 0; i < n; ++i) {
        // Each house is centred in its plot with at least 25 free on both sides. With W = 1920 and
        // n = 4, m is 440, w is 390 and the first x is 105.
        const double w = std::fmin(430, m - 50);
        const bool north = i % 2 == 0;
        double h = 250 + randInt(rng, 0, 70);
        // On short maps a house south of the street would reach past the bottom edge: it gets
        // shorter instead, keeping its roof on the map.
        if (!north) h = std::fmin(h, H - 30 - (Y + 90));
        const double x = 80 + m * i + (m - w) / 2;
        const double y = north ? Y - h - 80 : Y + 90;
        HouseOptions house;
        // Even houses stand north of the street and odd ones south, each with this side towards
        // the street.
        house.side = north ? "south" : "north";
        house.wall = pick(rng, Files{"wood", "plaster", "stone"});
        house.floor = pick(rng, Files{"wood", "stone"});
        house.roof = pick(rng, Files{"tiles", "wood", "thatch"});
        const auto door = buildHouse(b, rng, x, y, w, h, house);
        avoid.push_back({x - 30, y - 30, w + 60, h + 60});
        // Joins the door to the street's base line with a straight vertical path; without a door
        // there is no path.
        if (door) paintRoad(b, {{door->x, door->y}, {door->x, Y}}, 32, 0.8, "portal");
    }

    const double sx = 0.5 * W, sy = Y + 120;
    b.notes.pois.push_back({sx, sy, "plaza"});
    NearOptions near;
    near.roads = near.doors = true;
    near.roadPad = 16;
    placeNear(b, rng, "pozo.svg", sx, sy, near);
    placeNear(b, rng, "estatua.svg", sx + 120, sy - 20, near);
    placeNear(b, rng, "mesa.svg", sx - 130, sy + 40, near, 0.95);
    placeNear(b, rng, "silla.svg", sx - 190, sy + 40, near, 0.9);
    placeNear(b, rng, "silla.svg", sx - 80, sy + 40, near, 0.9);
    placeNear(b, rng, "flores.svg", sx - 40, sy + 90, near);
    addLight(b.doc, 0.5 * W, Y + 170, 260, "#ffc478", 0.9);

    GroveOptions groves;
    groves.avoid = avoid;
    groves.avoidPad = 90;
    groves.avoidPadProp = 64;
    groves.roads = true;
    groves.roadPad = 46;
    groves.doors = true;
    groves.doorClear = 110;
    groves.margin = 50;
    groves.groveRadius = {70, 120};
    groves.perGrove = {3, 6};
    groves.minCenterGap = 230;
    groves.minDist = 42;
    groves.scale = {0.8, 1.2};
    // The count grows with density: 0.8 gives 5.6, rounded to 6 groves.
    plantGroves(b, rng, {"roble.svg", "pino-topdown.svg", "arbusto.svg"}, roundCount(4 + 2 * d), groves);

    ScatterOptions flowers;
    flowers.avoid = avoid;
    flowers.roads = flowers.doors = true;
    flowers.minDist = 30;
    flowers.margin = 40;
    flowers.scale = {0.8, 1.15};
    scatterProps(b, rng, {"flores.svg", "arbusto.svg"}, roundCount(8 + 8 * d), flowers);

    ScatterOptions goods;
    goods.avoid = avoid;
    goods.roads = goods.doors = true;
    goods.minDist = 46;
    scatterProps(b, rng, {"valla.svg", "carreta.svg", "barril.svg", "cajon.svg", "saco.svg"},
                 roundCount(8 + 8 * d), goods);
}

} // namespace kalidora
