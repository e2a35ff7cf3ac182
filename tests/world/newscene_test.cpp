// One new scene as a one-scene world: sizes held to each kind's limits, blank maps with the
// chosen grid and projection, dungeons and caves from their own seed strings, and default names
// that skip the ones a world already uses.
#include <gtest/gtest.h>

#include "generate/dungeonmap.h"
#include "world/newscene.h"
#include "worldfixtures.h"

namespace kalidora::test {
namespace {

// Checks that generateNewScene turns a kind and a set of options into a world holding exactly one
// scene, or into an error with no world. Blank maps are compared with literal values, while
// dungeons and caves are compared with a direct call to generateDungeonMap using the seed the
// scene is expected to derive. The lookup here finds no asset, so the results do not depend on
// installed images. The last test covers the default names, which depend on the scenes of the
// world passed in.
const AssetLookup kNoAssets = [](const std::string&) -> std::optional<PlaceableAsset> {
    return std::nullopt;
};

// Returns a reference into r.world, so the caller has to keep the result in a local for as long as
// it uses the scene.
const Scene& onlyScene(const NewSceneResult& r) {
    EXPECT_TRUE(r.world);
    EXPECT_EQ(r.world->scenes.size(), 1u);
    return r.world->scenes.front();
}

TEST(NewScene, SizesAreHeldToTheKindsLimits) {
    struct Case {
        std::string kind;
        double width, height;
        int expectW, expectH;
    };
    // Out-of-range sizes are clamped and fractions rounded: 1000.5 by 700.4 becomes 1001 by 700.
    // Limits differ by kind: a height of 100 becomes 256 for an exterior but 900 for a cave, and a
    // dungeon's height stops at 2048. NaN, which compares false with any limit, has to end up at
    // the dungeon minimum of 1280 by 900.
    const std::vector<Case> cases = {
        {"exterior", 100, 9000, 256, 4096}, {"exterior", 1000.5, 700.4, 1001, 700},
        {"iso", 5000, 10, 4096, 256},       {"dungeon", 100, 4096, 1280, 2048},
        {"cave", 9999, 100, 4096, 900},     {"dungeon", NAN, NAN, 1280, 900},
    };
    for (const Case& c : cases) {
        NewSceneOptions o;
        o.seed = "s";
        o.width = c.width;
        o.height = c.height;
        const NewSceneResult r = generateNewScene(c.kind, o, nullptr, kNoAssets);
        ASSERT_TRUE(r.world) << c.kind;
        const Scene& s = onlyScene(r);
        EXPECT_EQ(s.doc()->width, c.expectW) << c.kind << " " << c.width;
        EXPECT_EQ(s.doc()->height, c.expectH) << c.kind << " " << c.height;
    }
}

TEST(NewScene, BlankMapsTakeTheirProjectionAndGridTile) {
    struct Case {
        std::string kind;
        double tile;
        std::string projection;
        double tileW, tileH;
    };
    // An isometric tile is half as high as it is wide, so 48 gives 48 by 24; a top-down tile is
    // square.
    const std::vector<Case> cases = {
        {"exterior", 64, "top", 64, 64},
        {"exterior", 96, "top", 96, 96},
        {"iso", 48, "iso", 48, 24},
        {"iso", 64, "iso", 64, 32},
    };
    for (const Case& c : cases) {
        NewSceneOptions o;
        o.name = "Prado";
        o.seed = "abc";
        o.tile = c.tile;
        // Odd sizes make the centre fall on a half: 1601 / 2 is 800.5 and 1099 / 2 is 549.5, so
        // the spawn shows that halves go up to 801 and 550.
        o.width = 1601;
        o.height = 1099;
        const NewSceneResult r = generateNewScene(c.kind, o, nullptr, kNoAssets);
        const Scene& s = onlyScene(r);
        EXPECT_EQ(s.id, kNewSceneId);
        EXPECT_EQ(s.name, "Prado");
        // Both kinds give a scene of the same family and the same scene kind; the projection and
        // the grid are what tell an isometric map from a top-down one.
        EXPECT_EQ(s.family(), "topdown");
        EXPECT_FALSE(s.start);
        EXPECT_EQ(s.storyRole, "nivel");
        EXPECT_EQ(s.sceneKind(), std::optional<std::string>("exterior"));
        EXPECT_EQ(s.doc()->projection, c.projection) << c.kind;
        EXPECT_EQ(s.doc()->grid.tileW, c.tileW) << c.kind << " " << c.tile;
        EXPECT_EQ(s.doc()->grid.tileH, c.tileH) << c.kind << " " << c.tile;
        ASSERT_TRUE(s.spawn());
        EXPECT_EQ(s.spawn()->x, 801); // round(1601 / 2)
        EXPECT_EQ(s.spawn()->y, 550);
        EXPECT_TRUE(s.doc()->objects.empty());
        EXPECT_TRUE(s.doc()->walls.empty());
        // The world around it carries the settings and a story named after the scene.
        EXPECT_EQ(r.world->family, "mixed");
        EXPECT_EQ(r.world->name, "Prado");
        EXPECT_EQ(r.world->seed, "abc");
        EXPECT_EQ(r.world->story.title, "Prado");
        EXPECT_TRUE(r.world->story.premise.empty());
        EXPECT_TRUE(r.world->portals.empty());
    }
}

TEST(NewScene, DungeonsAndCavesUseTheSeedFollowedByTheirKind) {
    for (const std::string kind : {"dungeon", "cave"}) {
        NewSceneOptions o;
        o.seed = "torre";
        o.ambient = "noche";
        // The theme is set in the options but not in the request built below. The documents still
        // have to match, so the theme reaches the world and leaves the map as it was.
        o.theme = kind == "dungeon" ? "mazmorra" : "cripta";
        o.width = 1400;
        o.height = 1000;
        const NewSceneResult r = generateNewScene(kind, o, nullptr, kNoAssets);
        const Scene& s = onlyScene(r);

        DungeonRequest request;
        request.style = kind;
        request.width = 1400;
        request.height = 1000;
        // The kind is joined to the seed with a colon, as in "torre:dungeon", so one seed gives
        // separate strings for a dungeon and a cave. Changing this form would give users another
        // map for the same seed.
        request.seed = "torre:" + kind;
        request.ambient = "noche";
        const DungeonResult expected = generateDungeonMap(request, kNoAssets);
        EXPECT_EQ(*s.doc(), expected.doc) << kind;
        EXPECT_EQ(s.spawn(), std::optional<Point>(expected.spawn)) << kind;
        EXPECT_EQ(s.sceneKind(), std::optional<std::string>("interior"));
        EXPECT_EQ(r.world->theme, o.theme);
        EXPECT_EQ(r.world->ambient, "noche");
        // A plain seed is not the one used.
        request.seed = "torre";
        // Proves that the comparison above depends on the suffix: with the bare seed the walls
        // come out different.
        EXPECT_NE(generateDungeonMap(request, kNoAssets).doc.walls, s.doc()->walls) << kind;
    }
}

TEST(NewScene, KindsWithoutAGeneratorAreNotOffered) {
    std::vector<std::string> available;
    for (const NewSceneKind& k : newSceneKinds())
        if (k.available) available.push_back(k.id);
    // The list names twelve kinds but marks four as available, in this order. Making another kind
    // available means changing this list and, if it is one of those refused below, that loop as
    // well.
    EXPECT_EQ(available, (std::vector<std::string>{"exterior", "iso", "dungeon", "cave"}));
    EXPECT_EQ(newSceneKinds().size(), 12u);
    for (const std::string kind : {"room", "platform", "chess", "crashers", "nada"}) {
        const NewSceneResult r = generateNewScene(kind, {}, nullptr, kNoAssets);
        EXPECT_FALSE(r.world) << kind;
        ASSERT_TRUE(r.error) << kind;
        EXPECT_EQ(r.error->key, "Este tipo de escena todavía no se puede crear");
    }
}

TEST(NewScene, DefaultNamesSkipTheOnesInUse) {
    WorldProject w = emptyWorld("Mundo");
    // The world may be null, in which case no name counts as taken.
    EXPECT_EQ(defaultSceneName("exterior", nullptr), "Mapa");
    EXPECT_EQ(defaultSceneName("exterior", &w), "Mapa");
    w.scenes.push_back(mapScene("a", "Mapa"));
    w.scenes.push_back(mapScene("b", "Mapa 2"));
    // The first number tried is 2, so "Mapa" and "Mapa 2" lead to "Mapa 3". Another kind starts
    // from its own base name and is not affected by these.
    EXPECT_EQ(defaultSceneName("exterior", &w), "Mapa 3");
    EXPECT_EQ(defaultSceneName("iso", &w), "Mapa isométrico");
    EXPECT_EQ(defaultSceneName("cave", &w), "Cueva");
    // An empty name takes the default.
    const NewSceneResult r = generateNewScene("exterior", {}, &w, kNoAssets);
    EXPECT_EQ(onlyScene(r).name, "Mapa 3");
    // With every number to 99 taken, the time decides.
    for (int n = 3; n <= 99; ++n)
        w.scenes.push_back(mapScene("x" + std::to_string(n), "Mapa " + std::to_string(n)));
    // The ending depends on the clock, so the test checks just the prefix and that the name is
    // longer than "Mapa 99", which no two-digit number could give.
    const std::string late = defaultSceneName("exterior", &w);
    EXPECT_EQ(late.rfind("Mapa ", 0), 0u);
    EXPECT_GT(late.size(), std::string("Mapa 99").size());
}

} // namespace
} // namespace kalidora::test
