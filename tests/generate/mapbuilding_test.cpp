/*
 * Tests the building blocks of the map generators one at a time: ground masks, roads and bridges,
 * houses with furniture, and the placing of props. Fixture ties a blank document, its annotations
 * and a fixed asset table into one MapBuild; a test paints masks or adds roads and doors, calls
 * one block through that build, then reads the document and annotations back. The blocks depend on
 * each other through this shared state, since placing reads the water mask, the roads and the
 * doors, so obstacles must be set up before the call.
 */
#include "generate/mapbuilding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testassets.h"

using namespace kalidora;
using kalidora::testing::packTableAssets;

namespace {

// Members are initialised in the order they are declared, so doc, notes and assets have to stand
// before b, which is built from them. Tests pass b to the code under test and then inspect doc and
// notes directly.
struct Fixture {
    MapDocument doc;
    MapAnnotations notes;
    AssetLookup assets = packTableAssets();
    MapBuild b{doc, notes, assets};
    explicit Fixture(double w = 1600, double h = 1200) : doc(newMapDocument(w, h)) {}
    // Writes a rectangle given in map pixels into mask 2, where one sample covers 2 x 2 px. For
    // (700, 0, 200, 1200) that is columns 350 to 449 and rows 0 to 599. Nothing is clipped, so the
    // rectangle must lie on the map.
    void water(double x, double y, double w, double h, std::uint8_t value) {
        for (int j = static_cast<int>(y / 2); j < static_cast<int>((y + h) / 2); ++j)
            for (int i = static_cast<int>(x / 2); i < static_cast<int>((x + w) / 2); ++i)
                doc.masks[2][static_cast<std::size_t>(j) * doc.maskW + i] = value;
    }
};

// Compares the end of the path, so the folder in front does not matter. The size test comes first
// because the subtraction is unsigned: for a path shorter than the name it would wrap round and
// compare() would throw.
int countKey(const MapDocument& doc, const std::string& file) {
    int n = 0;
    for (const MapObject& o : doc.objects)
        if (o.ref.path.size() >= file.size() &&
            o.ref.path.compare(o.ref.path.size() - file.size(), file.size(), file) == 0)
            ++n;
    return n;
}

} // namespace

TEST(MapBuilding, WaterSampleClampsIntoTheMask) {
    Fixture f(400, 300);
    f.doc.masks[2][0] = 255;
    f.doc.masks[2].back() = 51;
    struct Case {
        double x, y, water;
    } cases[] = {{0, 0, 1}, {-50, -50, 1}, {1.9, 1.9, 1}, {2, 0, 0}, {399, 299, 0.2}, {5000, 5000, 0.2}};
    // A 400 x 300 map has 200 x 150 samples. (1.9, 1.9) still falls in sample 0, x = 2 is already
    // the next one, and 51 / 255 gives the 0.2 of the last sample, which also answers for points
    // beyond the far corner.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(waterAt(f.doc, c.x, c.y), c.water) << c.x << "," << c.y;
}

TEST(MapBuilding, RoadClearanceMeasuresToTheRoadEdge) {
    MapAnnotations notes;
    // Without roads the distance is infinite, so a minimum clearance is met everywhere.
    EXPECT_TRUE(std::isinf(roadClearance(notes, 10, 10)));
    notes.roads.push_back({{{0, 0}, {100, 0}}, 20, "calle"});
    notes.roads.push_back({{{300, 300}, {300, 300.0001}}, 10, "corta"}); // shorter than 0.001 px
    struct Case {
        double x, y, clearance;
    } cases[] = {{50, 30, 20}, {-30, 40, 40}, {150, 0, 40}, {300, 320, 15}, {50, 5, -5}};
    // Clearance is the distance to the centre line less half the width. (-30, 40) lies past the
    // end of the first road, 50 px from its end point, so 50 - 10 = 40; (50, 5) is on the road and
    // gives 5 - 10 = -5.
    for (const Case& c : cases)
        EXPECT_NEAR(roadClearance(notes, c.x, c.y), c.clearance, 1e-3) << c.x << "," << c.y;
}

TEST(MapBuilding, PlaceAssetFillsTheObjectFromTheEntry) {
    Fixture f;
    SeededRandom rng(7);
    ASSERT_TRUE(placeAsset(f.b, rng, "mesa.svg", 100, 120, 2));
    const MapObject& o = f.doc.objects.back();
    EXPECT_EQ(o.key, "demo:topdown/mesa.svg");
    EXPECT_EQ(o.name, "Mesa");
    EXPECT_DOUBLE_EQ(o.scale, 0.9);
    EXPECT_LE(std::fabs(o.rot), 0.11);
    EXPECT_EQ(o.w, 200);

    // A file the packs lack places nothing and draws nothing.
    const std::uint32_t before = rng.state();
    EXPECT_FALSE(placeAsset(f.b, rng, "no-existe.svg", 1, 1));
    // If a missing file used up a random number, each later draw would shift and the same seed
    // would give another map.
    EXPECT_EQ(rng.state(), before);
    EXPECT_EQ(f.doc.objects.size(), 1u);
}

TEST(MapBuilding, PlaceNearTakesTheFirstFreeOffsetOrNothing) {
    Fixture f;
    NearOptions near;
    near.doors = true;
    near.doorClear = 84;
    SeededRandom rng(3);
    // A door just right of the point blocks the first two offsets.
    f.notes.doors.push_back({560, 500});
    ASSERT_TRUE(placeNear(f.b, rng, "barril.svg", 500, 500, near));
    // 458 is 42 px left of the point and 102 px from the door, clear of the 84 px limit.
    EXPECT_DOUBLE_EQ(f.doc.objects.back().x, 458);
    EXPECT_DOUBLE_EQ(f.doc.objects.back().y, 500);

    // Doors block the near offsets and water the far ones: nothing is placed, nothing drawn.
    near.water = true;
    f.water(300, 300, 400, 400, 255);
    // This second door is 42 px from the spot that was free before, so that one is now blocked
    // too.
    f.notes.doors.push_back({500, 500});
    const std::uint32_t before = rng.state();
    EXPECT_FALSE(placeNear(f.b, rng, "barril.svg", 500, 500, near));
    EXPECT_EQ(rng.state(), before);

    // Near the map's edge only offsets 24 px inside count.
    Fixture g;
    ASSERT_TRUE(placeNear(g.b, rng, "barril.svg", 10, 10, {}));
    // A purely sideways shift would leave y at 10, under the 24 px margin; the accepted offset
    // moves both ways, by 72 and 46.
    EXPECT_DOUBLE_EQ(g.doc.objects.back().x, 82);
    EXPECT_DOUBLE_EQ(g.doc.objects.back().y, 56);
}

TEST(MapBuilding, PondIsWaterInsideAndSandAround) {
    Fixture f;
    paintPond(f.doc, 800, 600, 200, 120, 28, 12);
    // Reads one mask at a map position; halving and truncating picks the 2 px sample that holds
    // the point. Coordinates must not be negative.
    auto at = [&](int k, double x, double y) {
        return f.doc
            .masks[k][static_cast<std::size_t>(y / 2) * f.doc.maskW + static_cast<std::size_t>(x / 2)];
    };
    EXPECT_EQ(at(2, 801, 601), 255);
    EXPECT_EQ(at(0, 801, 601), 0);
    EXPECT_EQ(at(1, 801, 601), 0);         // far from the rim: no mud
    // 601 - 125 is y = 476, which is 124 px above the centre and so just past the 120 px vertical
    // radius.
    EXPECT_EQ(at(1, 801, 601 - 125), 255); // the sand ring just outside
    EXPECT_EQ(at(2, 801, 601 - 125), 0);
    EXPECT_EQ(at(0, 801, 400), 255); // beyond the sand: untouched grass
}

TEST(MapBuilding, SeaShoreFloodsTheEastAndAnswersItsPoints) {
    Fixture f(1200, 900);
    // The callback gives the shore's x for a y; a constant 600 makes a straight coast, with sea at
    // 900 and beach at 580.
    const auto points = paintSeaShore(
        f.doc, [](double) { return 600.0; }, 54, 20);
    auto at = [&](int k, double x, double y) {
        return f.doc
            .masks[k][static_cast<std::size_t>(y / 2) * f.doc.maskW + static_cast<std::size_t>(x / 2)];
    };
    EXPECT_EQ(at(2, 900, 450), 255);
    EXPECT_EQ(at(0, 900, 450), 0);
    EXPECT_EQ(at(1, 580, 450), 255); // beach
    EXPECT_EQ(at(0, 200, 450), 255); // inland grass untouched
    ASSERT_EQ(points.size(), 34u);   // y = 14, 40, ... below 886
    EXPECT_DOUBLE_EQ(points.front().y, 14);
    // Points are 26 px apart, so the 34th lies at 14 + 33 * 26 = 872; the next would be 898, past
    // the limit of 886.
    EXPECT_DOUBLE_EQ(points.back().y, 872);
}

TEST(MapBuilding, RoadsOverWaterGetOneBridge) {
    Fixture f;
    f.water(700, 0, 200, 1200, 255);
    paintRoad(f.b, {{100, 600}, {1500, 600}}, 40, 1, "calle");
    // The road strokes paint earth over the water; put the river back to test the bridge alone.
    f.water(700, 0, 200, 1200, 255);
    EXPECT_EQ(bridgeRoads(f.b), 1);
    ASSERT_EQ(f.doc.floors.size(), 1u);
    const Floor& bridge = f.doc.floors[0];
    EXPECT_EQ(bridge.material, "wood");
    ASSERT_TRUE(bridge.rot.has_value());
    // The river runs from x = 700 to 900, so the bridge is centred near 800 and must be longer
    // than 200 px to rest on both banks. Its 56 px width is the 40 px road plus 16.
    EXPECT_NEAR(bridge.x + bridge.w / 2, 800, 30);
    EXPECT_DOUBLE_EQ(bridge.h, 56);
    EXPECT_GT(bridge.w, 200);
    EXPECT_EQ(countKey(f.doc, "tocon.svg"), 2);
    // A second pass finds the bridge already standing.
    EXPECT_EQ(bridgeRoads(f.b), 0);
    // Without roads nothing happens.
    Fixture g;
    EXPECT_EQ(bridgeRoads(g.b), 0);
}

TEST(MapBuilding, DoorLinksPreferDryGroundThenTheShortestCrossing) {
    struct Case {
        const char* what;
        std::uint8_t water;
        bool linked;
        std::size_t floors;
    } cases[] = {
        {"dry", 0, true, 0},
        {"wet everywhere but below the bridge threshold", 60, false, 0},
        {"a river to cross", 255, true, 1},
    };
    // The water band spans the full map width between the door at y = 400 and the road at y = 900,
    // so no path can go round it. A value of 60 is about 0.24 of full water: too wet for a dry
    // link, too little for a bridge, and the door stays unlinked with nothing added.
    for (const Case& c : cases) {
        Fixture f;
        f.notes.roads.push_back({{{100, 900}, {1500, 900}}, 40, "calle"});
        f.water(0, 600, 1600, 200, c.water);
        EXPECT_EQ(connectDoorToRoad(f.b, 800, 400, 30), c.linked) << c.what;
        EXPECT_EQ(f.doc.floors.size(), c.floors) << c.what;
        EXPECT_EQ(f.notes.roads.size(), c.linked ? 2u : 1u) << c.what;
        if (c.linked) {
            EXPECT_EQ(f.notes.roads.back().tag, "door");
            EXPECT_DOUBLE_EQ(f.notes.roads.back().pts[0].x, 800);
        }
    }
    Fixture none;
    EXPECT_FALSE(connectDoorToRoad(none.b, 10, 10));
}

TEST(MapBuilding, HouseFurnitureIsOneWholeLayout) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Fixture f;
        SeededRandom rng(seed);
        furnishRoom(f.b, rng, 100, 100, 300, 240, "house");
        // Rugs are counted apart because a layout may come without one. Sixty seeds exercise the
        // random choice, and each result must hold 5 or 6 other pieces; a different count would
        // mean a layout was cut short or two were mixed.
        const int rugs = countKey(f.doc, "alfombra.svg");
        const int pieces = static_cast<int>(f.doc.objects.size()) - rugs;
        EXPECT_LE(rugs, 1);
        EXPECT_TRUE(pieces == 5 || pieces == 6) << pieces;
    }
}

TEST(MapBuilding, HouseRecordsItsDoorAndLightsIt) {
    struct Case {
        const char* side;
        double doorX, doorY, torchX, torchY;
    } cases[] = {
        // A 300 px side has a 60 px door, a 200 px side one of 44 px; the torch stands 14 px past it.
        {"south", 300, 400, 300 + 30 + 14, 408},
        {"north", 300, 200, 300 + 30 + 14, 192},
        {"east", 450, 300, 458, 300 + 22 + 14},
        {"west", 150, 300, 142, 300 + 22 + 14},
    };
    for (const Case& c : cases) {
        Fixture f;
        SeededRandom rng(11);
        const auto door = buildHouse(f.b, rng, 150, 200, 300, 200, {"wood", "wood", "thatch", c.side});
        // ASSERT leaves the test here when no door is returned, since the lines below dereference
        // it. The torch expectations also put it 8 px outside the wall, as in 408 for a south wall
        // at 400.
        ASSERT_TRUE(door) << c.side;
        EXPECT_DOUBLE_EQ(door->x, c.doorX) << c.side;
        EXPECT_DOUBLE_EQ(door->y, c.doorY) << c.side;
        ASSERT_EQ(f.notes.doors.size(), 1u);
        ASSERT_EQ(f.doc.roofs.size(), 1u);
        // The centre light, then the torch light beside the door.
        ASSERT_EQ(f.doc.lights.size(), 2u);
        EXPECT_DOUBLE_EQ(f.doc.lights[1].x, c.torchX) << c.side;
        EXPECT_DOUBLE_EQ(f.doc.lights[1].y, c.torchY) << c.side;
        EXPECT_EQ(countKey(f.doc, "antorcha.svg"), 1);
    }
}

TEST(MapBuilding, RingsAskedToStandInWaterFindIt) {
    Fixture f;
    // The pond has to be painted before the ring is asked for, as the ring decides by the water
    // already in the mask.
    paintPond(f.doc, 800, 600, 260, 180, 26, 14);
    RingOptions lilies;
    lilies.ring = {0.25, 0.8};
    lilies.waterMin = 0.75;
    SeededRandom rng(5);
    EXPECT_GT(ringAround(f.b, rng, 800, 600, 260, 180, {"p_waterlilies.png"}, 6, lilies), 0);
    for (const MapObject& o : f.doc.objects)
        EXPECT_GE(waterAt(f.doc, o.x, o.y), 0.75);
}

TEST(MapBuilding, ScattersKeepTheirDistancesAndClearances) {
    Fixture f;
    f.notes.roads.push_back({{{0, 600}, {1600, 600}}, 80, "calle"});
    f.notes.doors.push_back({400, 300});
    ScatterOptions o;
    o.roads = o.doors = true;
    o.minDist = 60;
    o.avoid.push_back({1000, 100, 300, 300});
    SeededRandom rng(9);
    const int placed = scatterProps(f.b, rng, {"flores.svg", "setas.svg"}, 40, o);
    // The loop below would pass on an empty map, so a fair number of props must really have been
    // placed.
    EXPECT_GT(placed, 10);
    for (std::size_t i = 0; i < f.doc.objects.size(); ++i) {
        const MapObject& a = f.doc.objects[i];
        // The limits 14, 70 and 22 are not set above, so they pin the defaults of ScatterOptions.
        // With an 80 px road, 14 px of clearance means at least 54 px from its centre line.
        EXPECT_GE(roadClearance(f.notes, a.x, a.y), 14);
        EXPECT_FALSE(doorWithin(f.notes, a.x, a.y, 70));
        EXPECT_FALSE(insideRect(o.avoid[0], 22, a.x, a.y));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(a.x - f.doc.objects[j].x, a.y - f.doc.objects[j].y), 60);
    }
}
