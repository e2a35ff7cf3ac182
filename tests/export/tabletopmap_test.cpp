/*
 * Builds maps in memory and checks the tabletop JSON made from them against exact text and
 * numbers. Map pixels are divided by the grid size, so a wall end at 320 on a 64 px grid comes out
 * as 5. Plain walls are chained into lines of sight, while doors become portals. The chaining and
 * the colour conversions are also called directly, which tests tolerances and odd colour text
 * without a whole map.
 */
#include <gtest/gtest.h>

#include "document/mapdocument.h"
#include "export/tabletopmap.h"

using namespace kalidora;

namespace {

// 1100 / 64 = 17.1875, so the height is deliberately no whole number of grid units.
MapDocument emptyMap() {
    return newMapDocument(1600, 1100, 64);
}

} // namespace

TEST(TabletopMap, EmptyMapKeysAndSizes) {
    const Json j = buildTabletopMap(emptyMap(), "QUJD");
    std::vector<std::string> keys;
    // Iteration order is part of the check: a Json type that sorted its keys would put environment
    // first.
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"format", "resolution", "line_of_sight", "objects_line_of_sight",
                                        "portals", "environment", "lights", "image"}));
    EXPECT_DOUBLE_EQ(j["format"].get<double>(), 0.3);
    EXPECT_EQ(j["resolution"].dump(),
              R"({"map_origin":{"x":0,"y":0},"map_size":{"x":25,"y":17.1875},"pixels_per_grid":64})");
    EXPECT_TRUE(j["line_of_sight"].empty());
    EXPECT_TRUE(j["objects_line_of_sight"].empty());
    EXPECT_TRUE(j["portals"].empty());
    EXPECT_TRUE(j["lights"].empty());
    EXPECT_EQ(j["environment"].dump(), R"({"baked_lighting":false,"ambient_light":"40000000"})");
    EXPECT_EQ(j["image"], "QUJD");
}

TEST(TabletopMap, ClosedSquareIsOnePolylineAndTheDoorAPortal) {
    MapDocument d = emptyMap();
    // The walls are not in walking order, and the bottom and left ones have to be walked
    // backwards. Four walls give five points, since the first is repeated to close the square.
    d.walls.push_back(makeWall(64, 64, 320, 64));
    d.walls.push_back(makeWall(64, 320, 320, 320));
    d.walls.push_back(makeWall(64, 64, 64, 320));
    d.walls.push_back(makeWall(320, 64, 320, 320));
    const Json j = buildTabletopMap(d, "");
    ASSERT_EQ(j["line_of_sight"].size(), 1u);
    EXPECT_EQ(j["line_of_sight"][0].dump(),
              R"([{"x":1,"y":1},{"x":5,"y":1},{"x":5,"y":5},{"x":1,"y":5},{"x":1,"y":1}])");

    MapDocument room = emptyMap();
    addRoom(room, 64, 64, 256, 256); // the south side holds the door
    const Json r = buildTabletopMap(room, "");
    ASSERT_EQ(r["portals"].size(), 1u);
    const Json& p = r["portals"][0];
    // Points into room.walls, so the room must not gain walls while it is in use.
    const Wall* door = nullptr;
    for (const auto& w : room.walls)
        if (w.isDoor()) door = &w;
    ASSERT_NE(door, nullptr);
    EXPECT_DOUBLE_EQ(p["position"]["x"].get<double>(), (door->x1 + door->x2) / 2 / 64);
    EXPECT_DOUBLE_EQ(p["position"]["y"].get<double>(), 5);
    EXPECT_DOUBLE_EQ(p["bounds"][0]["x"].get<double>(), door->x1 / 64);
    EXPECT_DOUBLE_EQ(p["bounds"][1]["x"].get<double>(), door->x2 / 64);
    EXPECT_EQ(p["rotation"], 0);
    EXPECT_EQ(p["closed"], true);
    EXPECT_EQ(p["freestanding"], false);
    // The door leaves a gap: one open chain from one side of the door round to the other.
    ASSERT_EQ(r["line_of_sight"].size(), 1u);
    // Two door sides and four corners make six points.
    EXPECT_EQ(r["line_of_sight"][0].size(), 6u);
}

TEST(TabletopMap, ChainingJoinsEndsCloserThan1Point6) {
    struct Case {
        std::vector<Wall> walls;
        std::vector<std::size_t> chainSizes;
    };
    // Two joined walls make three points, because the joint is stored once. A door makes no chain
    // at all.
    const Case cases[] = {
        {{makeWall(0, 0, 100, 0), makeWall(101.5, 0, 200, 0)}, {3}},    // 1.5 px apart: joined
        {{makeWall(0, 0, 100, 0), makeWall(101.7, 0, 200, 0)}, {2, 2}}, // 1.7 px apart: not
        {{makeWall(0, 0, 100, 0), makeWall(0, 0, 0, 100), makeWall(100, 0, 100, 100)}, {4}},
        {{makeWall(0, 0, 10, 0, "door")}, {}},
    };
    for (const auto& c : cases) {
        auto chains = chainWalls(c.walls);
        std::vector<std::size_t> sizes;
        for (const auto& ch : chains)
            sizes.push_back(ch.size());
        EXPECT_EQ(sizes, c.chainSizes);
    }
    // Joined ends stay separate points, in walk order: the last wall starts the chain.
    auto chains = chainWalls({makeWall(0, 0, 100, 0), makeWall(100.5, 0, 200, 0)});
    ASSERT_EQ(chains.size(), 1u);
    // The joint is 100.5, the end that belongs to the wall listed last; 100 does not appear.
    EXPECT_EQ(chains[0], (std::vector<Point>{{0, 0}, {100.5, 0}, {200, 0}}));
}

TEST(TabletopMap, Colours) {
    // Results are alpha first, then red, green and blue. Short text is filled up with f, so abc
    // becomes abcfff, not aabbcc. Reading stops at the first character that is no hex digit:
    // 12zz56 leaves 0x12, hence 000012. With no leading digit the fallback ffbe6e is used.
    const std::pair<const char*, const char*> lights[] = {
        {"#ffcc00", "ffffcc00"}, {"zz", "ffffbe6e"},      {"#abc", "ffabcfff"},
        {"ffb45e", "ffffb45e"},  {"#12zz56", "ff000012"}, {"", "ffffffff"},
    };
    for (const auto& [text, want] : lights)
        EXPECT_EQ(tabletopLightColour(text), want) << text;
    EXPECT_EQ(tabletopColour(0, 0, 0, 0.25), "40000000");
    // 0.92 × 255 = 234.6, rounded to 235, which is eb.
    EXPECT_EQ(tabletopColour(0, 0, 0, 0.92), "eb000000");
    EXPECT_EQ(tabletopColour(0, 0, 0, 0), "00000000");
}

TEST(TabletopMap, LightsInGridUnits) {
    // 75 / 50 = 1.5 is the expected y; dividing by the tile height would give 3.
    MapDocument d = newMapDocument(1600, 1100, 50, "iso"); // tile height 25; units stay tile widths
    addLight(d, 100, 75, 240, "#ffcc00", 0.7);
    d.lights.back().shadows = false;
    d.ambient = 0.92;
    const Json j = buildTabletopMap(d, "");
    EXPECT_EQ(
        j["lights"][0].dump(),
        R"({"position":{"x":2,"y":1.5},"range":4.8,"color":"ffffcc00","intensity":0.7,"shadows":false})");
    EXPECT_EQ(j["resolution"]["map_size"].dump(), R"({"x":32,"y":22})");
    EXPECT_EQ(j["environment"]["ambient_light"], "eb000000");
}
