/*
 * Generates dungeon and cave maps and holds them to general checks and to exact numbers.
 * generate() turns a style, seed, size and ambient into a request, and checkDungeon() takes the
 * result through the map, reach and file checks of mapchecks. checkGrid() drives both over a table
 * of sizes and ambients, while the other tests pin single promises such as door lengths or
 * repeatability.
 */
#include "generate/dungeonmap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "document/mapfile.h"
#include "mapchecks.h"
#include "testassets.h"

using namespace kalidora;
using namespace kalidora::testing;

namespace {

DungeonResult generate(const std::string& style, const std::string& seed, double w = 1920, double h = 1280,
                       const std::string& ambient = "dia") {
    // Built on the first call and reused by later ones, so a long grid prepares the lookup once.
    static const AssetLookup assets = builtInPackAssets();
    DungeonRequest r;
    r.style = style;
    r.seed = seed;
    r.width = w;
    r.height = h;
    r.ambient = ambient;
    return generateDungeonMap(r, assets);
}

// Failures are added without stopping, so one bad map lists its problems together and the grid
// carries on to the next.
void checkDungeon(const DungeonResult& m, const std::string& what) {
    for (const std::string& p : mapProblems(m.doc))
        ADD_FAILURE() << what << ": " << p;
    for (const std::string& p : dungeonReachProblems(m))
        ADD_FAILURE() << what << ": " << p;
    EXPECT_GE(m.rooms, 1) << what;
    // The reach check walks roomCentres, so a missing centre would be a room that nobody tested.
    EXPECT_EQ(m.roomCentres.size(), static_cast<std::size_t>(m.rooms)) << what;
    for (const std::string& p : fileProblems(serializeMap(m.doc, what)))
        ADD_FAILURE() << what << ": " << p;
}

void checkGrid(int seeds) {
    const double sizes[][2] = {{256, 256}, {300, 1400}, {1920, 1280}, {4096, 4096}};
    for (const char* style : {"dungeon", "cave"})
        for (const auto& size : sizes)
            for (const char* ambient : {"dia", "atardecer", "noche"})
                for (int s = 0; s < seeds; ++s) {
                    // Odd seeds skip the 4096 px size, which halves the largest maps. With 2 seeds
                    // the grid makes 42 maps: 2 styles x 3 ambients x (3 sizes x 2 seeds + 1).
                    if (size[0] > 2000 && s % 2 == 1 && seeds > 1) continue;
                    const std::string seed = "rejilla" + std::to_string(s);
                    checkDungeon(generate(style, seed, size[0], size[1], ambient),
                                 std::string(style) + " " + seed + " " + std::to_string(size[0]) + "x" +
                                     std::to_string(size[1]) + " " + ambient);
                }
}

} // namespace

TEST(DungeonMap, TinyMapsKeepEverythingOnTheDocument) {
    // An 8 x 8 grid is 384 px; on a 256 px map only the cells inside are carved.
    for (const char* style : {"dungeon", "cave"})
        for (const char* seed : {"a", "b", "c", "d"}) {
            const DungeonResult m = generate(style, seed, 100, 100);
            EXPECT_EQ(m.doc.width, 256);
            EXPECT_EQ(m.layout.cols, 8);
            EXPECT_EQ(m.layout.rows, 8);
            EXPECT_EQ(m.rooms, 1) << style;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    if (m.layout.isFloor(c, r)) {
                        // The cell to the right of a floor cell must fit too, as it may carry the
                        // wall. Column 3 ends at 240 and passes; column 4 gives 288 and fails.
                        EXPECT_LE((c + 2) * 48, 256) << style << " " << c << "," << r;
                    }
            checkDungeon(m, std::string(style) + " tiny " + seed);
        }
}

TEST(DungeonMap, RoomsStayWithinTheirLimits) {
    for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        const DungeonResult m = generate("dungeon", seed, 4096, 2048);
        // The first floors are the rooms.
        for (int k = 0; k < m.rooms; ++k) {
            // Limits are in 48 px cells: 13 x 10 cells is 624 x 480 px. Reading floors[k] relies
            // on one floor per room coming before any other floor.
            EXPECT_LE(m.doc.floors[k].w, 13 * 48) << seed;
            EXPECT_LE(m.doc.floors[k].h, 10 * 48) << seed;
        }
        // Doors close corridor mouths of one to three cells; wider mouths stay open.
        for (const Wall& w : m.doc.walls)
            if (w.isDoor()) {
                const double len = std::hypot(w.x2 - w.x1, w.y2 - w.y1);
                // Exact comparison works for a door along an axis: one difference is zero, and
                // hypot(96, 0) is exactly 96.
                EXPECT_TRUE(len == 48 || len == 96 || len == 144) << len;
                EXPECT_EQ(w.material, "wood");
                EXPECT_EQ(w.thickness, 34);
            }
        EXPECT_GT(m.doors, 0) << seed;
    }
}

TEST(DungeonMap, FinishAndStyleDetails) {
    const DungeonResult d = generate("dungeon", "fin", 1920, 1280, "noche");
    const DungeonResult c = generate("cave", "fin", 1920, 1280, "atardecer");
    EXPECT_DOUBLE_EQ(d.doc.ambient, 0.64);
    EXPECT_DOUBLE_EQ(c.doc.ambient, 0.48);
    EXPECT_EQ(d.doc.grid.tileH, 48);
    EXPECT_EQ(c.doc.grid.tileH, 24);
    EXPECT_TRUE(d.doc.showRoofs);
    for (const Wall& w : d.doc.walls) {
        if (w.isDoor()) continue;
        EXPECT_EQ(w.thickness, 48);
    }
    for (const Wall& w : c.doc.walls)
        if (!w.isDoor()) {
            EXPECT_GE(w.thickness, 41);
            EXPECT_LE(w.thickness, 54);
        }
    // Caves have at most five doors, each 72 px across a passage.
    EXPECT_LE(c.doors, 5);
    for (const Wall& w : c.doc.walls) {
        if (!w.isDoor()) continue;
        EXPECT_DOUBLE_EQ(std::hypot(w.x2 - w.x1, w.y2 - w.y1), 72);
    }
    // The ground is earth with a few tinted patches.
    EXPECT_EQ(d.doc.masks[1][0], 255);
    EXPECT_EQ(d.doc.masks[0][0], 0);
}

TEST(DungeonMap, SameRequestSameFile) {
    for (const char* style : {"dungeon", "cave"}) {
        const DungeonResult a = generate(style, "igual");
        const DungeonResult b = generate(style, "igual");
        const DungeonResult c = generate(style, "distinta");
        // Both maps are serialized under the same name, so any difference in the text comes from
        // the generated document.
        EXPECT_EQ(serializeMap(a.doc, "x"), serializeMap(b.doc, "x")) << style;
        EXPECT_EQ(a.spawn, b.spawn);
        EXPECT_FALSE(a.layout.floor == c.layout.floor) << style;
    }
}

TEST(DungeonMap, GridOfRequests) {
    checkGrid(2);
}

TEST(DungeonMap, FullGridOfRequests) {
    // Presence is what counts: getenv also answers non-null for the value 0. The full grid then
    // makes 420 maps.
    if (!std::getenv("KALIDORA_GENERATE_FULL_GRID")) GTEST_SKIP() << "set KALIDORA_GENERATE_FULL_GRID=1";
    checkGrid(20);
}
