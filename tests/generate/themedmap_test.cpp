/*
 * Generates whole maps and checks the returned document, name and annotations. Most tests go
 * through one helper that fills a request and keeps a single lookup of the built-in images; the
 * tests for rounding and for missing images build their requests themselves. The grid tests cross
 * themes, sizes, densities, building counts, ambients and seeds. There each problem is added as
 * its own failure with the request's values, so one run lists the broken combinations instead of
 * stopping at the first.
 */
#include "generate/themedmap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "document/mapfile.h"
#include "mapchecks.h"
#include "testassets.h"

using namespace kalidora;
using namespace kalidora::testing;

namespace {

ThemedMapResult generate(const std::string& theme, const std::string& seed, double w = 1920, double h = 1280,
                         double density = 0.8, double buildings = 4, const std::string& ambient = "dia") {
    // Fetched in the first call rather than during static initialisation, because loading the
    // packs needs the Qt application. Later calls reuse it, which keeps the grid from paying for
    // the load again.
    static const AssetLookup assets = builtInPackAssets();
    ThemedMapRequest r;
    r.theme = theme;
    r.seed = seed;
    r.width = w;
    r.height = h;
    r.density = density;
    r.buildings = buildings;
    r.ambient = ambient;
    return generateThemedMap(r, assets);
}

int countDoors(const MapDocument& doc) {
    int n = 0;
    for (const Wall& w : doc.walls)
        n += w.isDoor();
    return n;
}

// Tells a bridge from other floors by its rotation alone, so any other turned floor would count as
// one too.
bool hasBridge(const MapDocument& doc) {
    for (const Floor& f : doc.floors)
        if (f.rot) return true;
    return false;
}

// Every room the generator closes, the houses (under their roofs) apart and the interiors' hall.
std::vector<std::string> closedRoomProblems(const ThemedMapResult& m, bool interior) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < m.doc.roofs.size(); ++i) {
        const Roof& r = m.doc.roofs[i];
        // The walls stand 20 px inside the roof on each side: a roof at (100, 100) of 300 x 200 is
        // checked as the rectangle (120, 120) of 260 x 160.
        if (!wallsClose(m.doc, {r.x + 20, r.y + 20, r.w - 40, r.h - 40}))
            problems.push_back("a house is open");
        // Comparing with earlier roofs only tests each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const Roof& o = m.doc.roofs[j];
            // Compares the wall rectangles, not the roofs, and strictly, so eaves may overlap by
            // 40 px. With roofs 200 wide at x 0 and x 160, one wall ends at 180 where the other
            // starts at 180, and that is no overlap.
            if (r.x + 20 < o.x + o.w - 20 && o.x + 20 < r.x + r.w - 20 && r.y + 20 < o.y + o.h - 20 &&
                o.y + 20 < r.y + r.h - 20)
                problems.push_back("two houses overlap");
        }
    }
    if (interior && !m.doc.floors.empty()) {
        // Relies on the generator adding the hall as the first floor of an interior.
        const Floor& hall = m.doc.floors[0];
        if (!wallsClose(m.doc, {hall.x, hall.y, hall.w, hall.h})) problems.push_back("the hall is open");
    }
    return problems;
}

// Runs the shared checks over the grid. With fewer than 20 seeds the 4096 px maps are thinned out;
// with 20 or more nothing is skipped.
void checkGrid(int seeds) {
    int turn = 0;
    // Read through a lambda so that each use sees the current turn; the remainder is the index, 0
    // to 2, of the ambient whose large map is kept.
    auto ambientTurn = [&turn] { return turn % 3; };
    const double sizes[][2] = {{1200, 900}, {4096, 4096}};
    for (const MapTheme& theme : mapThemes())
        for (const auto& size : sizes)
            for (double density : {0.2, 1.4})
                for (double buildings : {0.0, 6.0}) {
                    // Advances once per combination, outside the ambient loop, so that the chosen
                    // index stays put while the ambients go by. For the first theme turns 5 to 8
                    // are the large maps and choose ambients 2, 0, 1 and 2, so four turns in a row
                    // cover all three indices.
                    ++turn;
                    for (const MapAmbient& ambient : mapAmbients())
                        for (int s = 0; s < seeds; ++s) {
                            // The large maps are the slow ones: the short grid gives them one seed
                            // and one ambient per combination, turning through the ambients.
                            const bool large = size[0] > 2000;
                            // The pointer difference is the ambient's index. It needs
                            // mapAmbients() to give the same contiguous storage on each call.
                            if (large && seeds < 20 &&
                                (s > 0 || ambientTurn() != &ambient - &mapAmbients()[0]))
                                continue;
                            const std::string seed = "grid" + std::to_string(s);
                            const ThemedMapResult m =
                                generate(theme.id, seed, size[0], size[1], density, buildings, ambient.id);
                            const std::string what =
                                m.name + " " + std::to_string(density) + " " + std::to_string(buildings);
                            for (const std::string& p : mapProblems(m.doc))
                                ADD_FAILURE() << what << ": " << p;
                            for (const std::string& p : closedRoomProblems(m, theme.interior))
                                ADD_FAILURE() << what << ": " << p;
                            // Writing and reading back a 4096 px map is slow; once per theme and size is
                            // enough.
                            if (!large || density > 1)
                                for (const std::string& p : fileProblems(serializeMap(m.doc, m.name)))
                                    ADD_FAILURE() << what << ": " << p;
                            EXPECT_FALSE(m.doc.objects.empty()) << what;
                            if (theme.interior) {
                                EXPECT_FALSE(hasBridge(m.doc)) << what;
                            }
                        }
                }
}

} // namespace

// Checks the normalising step alone, without generating a map. Besides the numbers, the seed must
// lose its surrounding spaces and tabs.
TEST(ThemedMap, RequestsAreRoundedAndClamped) {
    // Inputs come first, expected values second. Width is held to 1200 to 4096, height to 900 to
    // 4096, density to 0.2 to 1.4 and buildings to 0 to 6. Sizes and buildings become whole
    // numbers with halves going up, so 1500.5 gives 1501 and 2.5 gives 3, while density keeps
    // 0.77. NaN ends at the lower bound.
    struct Case {
        double w, h, d, b;
        double nw, nh, nd, nb;
    } cases[] = {
        {100, 100, 0, -3, 1200, 900, 0.2, 0},
        {5000, 9000, 3, 12, 4096, 4096, 1.4, 6},
        {1500.5, 1000.4, 0.77, 2.5, 1501, 1000, 0.77, 3},
        {NAN, NAN, NAN, NAN, 1200, 900, 0.2, 0},
    };
    for (const Case& c : cases) {
        ThemedMapRequest r;
        r.width = c.w;
        r.height = c.h;
        r.density = c.d;
        r.buildings = c.b;
        r.seed = "  abc \t";
        const ThemedMapRequest n = normalizeThemedRequest(r);
        EXPECT_EQ(n.width, c.nw);
        EXPECT_EQ(n.height, c.nh);
        EXPECT_EQ(n.density, c.nd);
        EXPECT_EQ(n.buildings, c.nb);
        EXPECT_EQ(n.seed, "abc");
    }
}

TEST(ThemedMap, NamesAndSeeds) {
    // The name joins a label for theme and ambient with the first eight characters of the trimmed
    // seed: " semilla larga " is cut to "semilla ", whose last space counts. The unknown ambient
    // "otro" gets the dusk label. Darkness depends on the theme as well as the ambient: night is
    // 0.62 in the village but 0.64 in the tavern.
    struct Case {
        const char* theme;
        const char* ambient;
        const char* seed;
        const char* name;
        double darkness;
    } cases[] = {
        {"aldea", "noche", "k3f9a0zq", "Aldea nocturna · k3f9a0zq", 0.62},
        {"bosque", "dia", " semilla larga ", "Bosque · semilla ", 0.12},
        {"cripta", "atardecer", "x", "Cripta al atardecer · x", 0.48},
        {"biblioteca", "otro", "x", "Biblioteca al atardecer · x", 0.36},
        {"taberna", "noche", "x", "Taberna nocturna · x", 0.64},
    };
    for (const Case& c : cases) {
        const ThemedMapResult m = generate(c.theme, c.seed, 1200, 900, 0.5, 2, c.ambient);
        EXPECT_EQ(m.name, c.name);
        EXPECT_DOUBLE_EQ(m.doc.ambient, c.darkness) << c.name;
        EXPECT_FALSE(m.doc.showRoofs);
    }
    // Spaces only: a fresh seed is used and reported, and the name shows its first characters.
    const ThemedMapResult fresh = generate("aldea", "   ");
    // Stops here if no seed was reported, since the expected name below is built from it.
    ASSERT_FALSE(fresh.seed.empty());
    EXPECT_EQ(fresh.name, "Aldea · " + fresh.seed.substr(0, 8));
}

TEST(ThemedMap, SameRequestSameFileOtherSeedOtherMap) {
    for (const MapTheme& theme : mapThemes()) {
        const ThemedMapResult a = generate(theme.id, "repite", 1600, 1100, 0.9, 3);
        const ThemedMapResult b = generate(theme.id, "repite", 1600, 1100, 0.9, 3);
        const ThemedMapResult c = generate(theme.id, "otra", 1600, 1100, 0.9, 3);
        // The saved text is compared as well as the document, so an unstable order or number
        // format in the file would show up too.
        EXPECT_EQ(serializeMap(a.doc, a.name), serializeMap(b.doc, b.name)) << theme.id;
        EXPECT_TRUE(a.doc == b.doc) << theme.id;
        // A difference in either objects or masks is enough; walls, lights and other parts may
        // coincide between seeds.
        EXPECT_FALSE(a.doc.objects == c.doc.objects && a.doc.masks == c.doc.masks) << theme.id;
    }
}

TEST(ThemedMap, BuildingCounts) {
    auto roofs = [](const ThemedMapResult& m) { return static_cast<int>(m.doc.roofs.size()); };
    // Equal bounds pin the count, as for the forest, which gives 0 houses for a request of 1 and 2
    // for a request of 3 or 6. The village has a house even when 0 are asked for. The swamp and
    // the coast get a range for their larger requests, which three seeds must stay within.
    struct Case {
        const char* theme;
        double buildings;
        int min, max;
    } cases[] = {
        {"bosque", 0, 0, 0}, {"bosque", 1, 0, 0}, {"bosque", 3, 2, 2},  {"bosque", 6, 2, 2},
        {"aldea", 0, 1, 1},  {"aldea", 6, 6, 6},  {"pantano", 0, 0, 0}, {"pantano", 6, 0, 1},
        {"costa", 0, 0, 1},  {"costa", 6, 0, 4},
    };
    for (const Case& c : cases)
        for (const char* seed : {"a", "b", "c"}) {
            const ThemedMapResult m = generate(c.theme, seed, 1920, 1280, 0.8, c.buildings);
            EXPECT_GE(roofs(m), c.min) << c.theme << " " << c.buildings << " " << seed;
            EXPECT_LE(roofs(m), c.max) << c.theme << " " << c.buildings << " " << seed;
        }
    // The village alternates north and south of its street.
    const ThemedMapResult village = generate("aldea", "calle", 1920, 1280, 0.8, 6);
    // The street lies at 0.6 of the height, here 0.6 * 1280 = 768.
    const double street = 0.6 * 1280;
    // Adding 20 goes from the roof's edge to the north wall. Houses with an even index must start
    // above y 768 and those with an odd index at or below it.
    for (std::size_t i = 0; i < village.doc.roofs.size(); ++i)
        EXPECT_EQ(village.doc.roofs[i].y + 20 < street, i % 2 == 0) << i;
    for (const Point& door : village.annotations.doors)
        EXPECT_GT(door.x, 0);
    // One door is recorded per house, for the six requested.
    EXPECT_EQ(village.annotations.doors.size(), 6u);
}

TEST(ThemedMap, InteriorPlans) {
    // Chambers of the vaults are separated by walls with one door each, after the hall's own door.
    struct Case {
        // Requests of 0 and 1 both give just the hall's door. Three chambers have two walls
        // between them, so two doors plus the hall's own make 3. Requests of 5 and 6 both give 4.
        const char* theme;
        double buildings;
        int doors;
    } cases[] = {
        {"mazmorra", 0, 1}, {"mazmorra", 1, 1}, {"cripta", 3, 3}, {"cripta", 5, 4}, {"mazmorra", 6, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(countDoors(generate(c.theme, "plan", 1920, 1280, 0.8, c.buildings).doc), c.doors);

    // Lamps hang along the north wall: four in the tavern, five in the library, whatever the count.
    for (double buildings : {0.0, 6.0}) {
        auto lamps = [](const MapDocument& doc) {
            int n = 0;
            // Lamps are told from the other lights by their exact y of 170, so moving the row or
            // placing another light at that height changes the count.
            for (const Light& l : doc.lights)
                n += l.y == 170;
            return n;
        };
        EXPECT_EQ(lamps(generate("taberna", "luz", 1920, 1280, 0.8, buildings).doc), 4);
        EXPECT_EQ(lamps(generate("biblioteca", "luz", 1920, 1280, 0.8, buildings).doc), 5);
    }
}

TEST(ThemedMap, ExteriorsRecordTheirRoadsAndPlaces) {
    // The two lists are held to different standards. Each tag must occur on at least one road, and
    // further roads are allowed. The places must match exactly, in order and with repeats: the
    // swamp has three "charca" followed by one "embarcadero".
    struct Case {
        const char* theme;
        std::vector<std::string> tags;
        std::vector<std::string> pois;
    } cases[] = {
        {"bosque", {"sendero"}, {"lago"}},
        {"aldea", {"calle", "travesia", "portal"}, {"plaza"}},
        {"costa", {"costa", "rama", "muelle"}, {"muelle"}},
        {"pantano", {"paso"}, {"charca", "charca", "charca", "embarcadero"}},
    };
    for (const Case& c : cases) {
        const ThemedMapResult m = generate(c.theme, "notas", 1920, 1280, 0.8, 4);
        EXPECT_EQ(m.annotations.theme, c.theme);
        for (const std::string& tag : c.tags) {
            bool found = false;
            for (const AnnotatedRoad& r : m.annotations.roads)
                found |= r.tag == tag;
            EXPECT_TRUE(found) << c.theme << " " << tag;
        }
        std::vector<std::string> kinds;
        for (const PointOfInterest& p : m.annotations.pois)
            kinds.push_back(p.kind);
        EXPECT_EQ(kinds, c.pois) << c.theme;
        // Wrapped in std::string because comparing two C strings with == would compare their
        // addresses.
        EXPECT_EQ(m.annotations.shore.has_value(), std::string(c.theme) == "costa");
    }
}

// Pieces whose image is not found must be left out without failing the map: objects stay empty,
// while walls, which need no image, are still built and the document passes the general checks.
TEST(ThemedMap, WithoutPackImagesMapsStillGenerate) {
    ThemedMapRequest r;
    r.theme = "aldea";
    r.seed = "vacio";
    const ThemedMapResult m = generateThemedMap(r, noAssets());
    EXPECT_TRUE(m.doc.objects.empty());
    EXPECT_FALSE(m.doc.walls.empty());
    EXPECT_TRUE(mapProblems(m.doc).empty());
}

TEST(ThemedMap, GridOfRequests) {
    // Two seeds stay under the threshold of 20 in checkGrid, so the large maps are thinned out.
    checkGrid(2);
}

// KALIDORA_GENERATE_FULL_GRID=1 runs 20 seeds per combination (minutes).
TEST(ThemedMap, FullGridOfRequests) {
    // Only the variable's presence is tested, not its value.
    if (!std::getenv("KALIDORA_GENERATE_FULL_GRID")) GTEST_SKIP() << "set KALIDORA_GENERATE_FULL_GRID=1";
    // Twenty is the count at which checkGrid stops skipping large maps.
    checkGrid(20);
}
