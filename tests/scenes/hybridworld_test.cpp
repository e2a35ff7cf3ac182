// The hybrid world: a platform hub whose doors lead into a town's rooms and back, and the boss in
// the last room.
#include "generate/scenes/hybridworld.h"

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "generate/scenes/routeworld.h"
#include "testassets.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// Every world here uses the same packed asset table, so two calls with equal arguments can differ
// only if generation itself does not repeat. The room count goes in as an unclamped double.
WorldProject hybrid(double rooms, double hubWidth = 0, const std::string& seed = "umbral") {
    HybridWorldInput in;
    in.seed = seed;
    in.buildings = rooms;
    in.hubWidth = hubWidth;
    return generateHybridWorld(in, kalidora::testing::packTableAssets());
}

// The pointer leads into w.portals, so it holds only while that world lives unchanged. A missing
// id gives null, which is why callers assert before reading it.
const Portal* portal(const WorldProject& w, const std::string& id) {
    for (const Portal& p : w.portals)
        if (p.id == id) return &p;
    return nullptr;
}

} // namespace

TEST(HybridWorld, EachDoorOfTheHubLeadsIntoARoomAndBack) {
    const WorldProject w = hybrid(3);
    EXPECT_EQ(w.family, "hybrid");
    ASSERT_EQ(w.scenes.size(), 4u);
    const Scene& hub = w.scenes[0];
    EXPECT_EQ(hub.id, "hib-hub");
    EXPECT_EQ(hub.name, "Puerta del mundo");
    EXPECT_EQ(hub.family(), "platform");
    EXPECT_TRUE(hub.start);
    EXPECT_EQ(hub.storyRole, "hub");
    ASSERT_TRUE(hub.platform());
    const PlatformLevel& level = *hub.platform();
    ASSERT_EQ(level.doors.size(), 3u);
    ASSERT_EQ(w.portals.size(), 6u);
    // Scene 0 is the hub, so door k belongs to scene k + 1, and k == 2 is the last room.
    for (std::size_t k = 0; k < 3; ++k) {
        const Scene& room = w.scenes[k + 1];
        const PlatformDoor& door = level.doors[k];
        EXPECT_EQ(room.family(), "topdown");
        EXPECT_EQ(room.sceneKind(), "interior");
        EXPECT_FALSE(room.start);
        EXPECT_EQ(room.storyRole, k == 2 ? "final" : "interior");
        EXPECT_EQ(door.label, room.name);

        const Portal* in = portal(w, "hib-" + std::to_string(k) + "-en");
        ASSERT_TRUE(in) << k;
        EXPECT_EQ(in->fromSceneId, "hib-hub");
        EXPECT_EQ(in->toSceneId, room.id);
        EXPECT_EQ(in->label, room.name);
        EXPECT_EQ(in->x, roundHalfUp(door.x + door.w / 2));
        EXPECT_EQ(in->w, door.w);
        // The arrival point lies 24 px left of the room's spawn and 32 px above it: a spawn at
        // (100, 200) gives (76, 168).
        EXPECT_EQ(in->target, (Point{roundHalfUp(room.spawn()->x - 24), roundHalfUp(room.spawn()->y - 32)}));

        const Portal* back = portal(w, "hib-" + std::to_string(k) + "-back");
        ASSERT_TRUE(back) << k;
        EXPECT_EQ(back->fromSceneId, room.id);
        EXPECT_EQ(back->toSceneId, "hib-hub");
        EXPECT_EQ(back->label, "Salir a la aldea");
        EXPECT_EQ(back->h, 76) << "on the room's own exit";
        // The way back must land at the door that was used, not at the hub's general spawn.
        EXPECT_EQ(back->target, platformDoorArrival(level, door));
    }
    ASSERT_EQ(w.story.bosses.size(), 1u);
    EXPECT_EQ(w.story.bosses[0].name, "El guardián del umbral");
    EXPECT_EQ(w.story.bosses[0].sceneId, w.scenes.back().id);
    ASSERT_EQ(w.story.acts.size(), 1u);
    EXPECT_EQ(w.story.acts[0].scenes.size(), 4u);
    EXPECT_EQ(validateWorld(w), std::vector<std::string>{});
    // A trip through the text format must keep the links and the hub's level exactly.
    const ParsedWorld back = parseWorld(serializeWorld(w, "hib-hub", {}));
    EXPECT_EQ(back.project.portals, w.portals);
    ASSERT_TRUE(back.project.scenes[0].platform());
    EXPECT_EQ(*back.project.scenes[0].platform(), *w.scenes[0].platform());
}

TEST(HybridWorld, RoomsClampToTwoToFourAndTheSameSeedRepeats) {
    EXPECT_EQ(hybrid(1).scenes.size(), 3u);
    // Nine rooms clamp to four: with the hub that makes five scenes, and two portals per room make
    // eight. One room clamps up to two, hence three scenes above.
    const WorldProject four = hybrid(9, 1280);
    ASSERT_EQ(four.scenes.size(), 5u);
    EXPECT_EQ(four.portals.size(), 8u) << "even the narrowest hub has a door for each room";
    const WorldProject a = hybrid(2, 0, "dos"), b = hybrid(2, 0, "dos");
    EXPECT_EQ(serializeWorld(a, std::nullopt, {}), serializeWorld(b, std::nullopt, {}));
}
