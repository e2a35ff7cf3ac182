// Editing platform scenes: the atoms and their guards, the door–portal sync after each kind of
// change, "Configurar escena", regeneration through the store, route worlds and new lookouts.
#include <gtest/gtest.h>

#include <set>

#include "generate/scenes/doorportalsync.h"
#include "generate/scenes/newplatformscene.h"
#include "generate/scenes/platformatoms.h"
#include "generate/scenes/platformcommit.h"
#include "generate/scenes/platformconfig.h"
#include "generate/scenes/platformlevel.h"
#include "generate/scenes/routeworld.h"
#include "world/projectstore.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// A hand-made level small enough to reason about: ground, one ledge, one ladder, two doors, a prop.
Scene smallScene() {
    PlatformLevel l;
    l.width = 1600;
    l.height = 900;
    l.theme = "cripta";
    l.groundY = 760;
    PlatformBody ground;
    ground.x = 0;
    // Top edge 760 plus height 140 reaches the level's bottom at 900. The doors, the spawn and the
    // ladder's foot below all rest on this 760 line.
    ground.y = 760;
    ground.w = 1600;
    ground.h = 140;
    ground.kind = "ground";
    PlatformBody ledge;
    ledge.x = 500;
    ledge.y = 600;
    ledge.w = 300;
    ledge.h = 24;
    ledge.style = "stone";
    l.platforms = {ground, ledge};
    // The ladder runs from the ledge's top at 600 down 160 px to the ground at 760, inside the
    // ledge's span of 500 to 800.
    l.ladders = {Ladder{520, 600, 48, 160, Json::object()}};
    l.doors = {PlatformDoor{200, 648, 72, 112, "Volver", std::nullopt, Json::object()},
               PlatformDoor{1300, 648, 72, 112, "Avanzar", std::nullopt, Json::object()}};
    // A prop's y is where its feet stand, here the ledge's top at 600, and not its upper edge.
    l.props = {Prop{"crate", 700, 600, 0.5, std::nullopt, Json::object()}};
    l.spawn = {800, 760};
    return platformLevelScene("plat-1", "Mirador", l);
}

// The small scene between a start map and a third scene, with one portal on each door.
WorldProject smallWorld() {
    WorldProject w = emptyWorld("Prueba");
    // The start scene and the third one reuse the small level, so their doors stand at the same
    // places as those of plat-1.
    Scene start("inicio", "Inicio", PlatformScene{*smallScene().platform(), std::nullopt, std::nullopt});
    start.start = true;
    w.scenes.push_back(start);
    w.scenes.push_back(smallScene());
    Scene third = start;
    third.id = "otra";
    third.start = false;
    w.scenes.push_back(third);
    // Held in a named variable so that the reference l stays valid while the portals are built
    // from its doors.
    const Scene scene = smallScene();
    const PlatformLevel& l = *scene.platform();
    w.portals = {platformDoorPortal("vuelta", "plat-1", "inicio", l.doors[0], {10, 10}),
                 platformDoorPortal("ida", "plat-1", "otra", l.doors[1], {20, 20}),
                 platformDoorPortal("de-inicio", "inicio", "plat-1", l.doors[0], {30, 30})};
    // Same scene, place and destination as "vuelta", but of another kind. It shows that the sync
    // picks portals by kind and not by position alone.
    Portal edge = w.portals[0];
    edge.id = "borde";
    edge.kind = "edge";
    w.portals.push_back(edge);
    return w;
}

// The count lives as long as the process and is shared by all tests, so the suffix a test receives
// depends on what ran before. Tests may check the prefix of a new id, not its full text.
std::string counter() {
    static int n = 0;
    return "t" + std::to_string(n++);
}

// The level before the edit comes from the world, the one after it from the edited scene; the sync
// needs both to tell which door is which. The result is the whole world's portal list, and w
// itself is not changed.
std::vector<Portal> sync(const WorldProject& w, const Scene& edited) {
    return syncDoorPortals(w, "plat-1", *w.findScene("plat-1")->platform(), *edited.platform(), counter);
}

// Null when the id is gone, which the deletion tests rely on. The pointer leads into the list, so
// a new list assigned to the same variable makes it stale.
const Portal* portal(const std::vector<Portal>& list, const std::string& id) {
    for (const Portal& p : list)
        if (p.id == id) return &p;
    return nullptr;
}

// Keeps the order of the list, so tests can find a portal made for a new door behind those that
// were there before. Edge portals are left out, even when they lie on a door.
std::vector<const Portal*> doorPortalsOf(const std::vector<Portal>& list, const std::string& scene) {
    std::vector<const Portal*> out;
    for (const Portal& p : list)
        if (p.fromSceneId == scene && p.kind == "door") out.push_back(&p);
    return out;
}

// Every door of the scene has exactly one portal on its centre, and ids are unique in the world.
void expectOnePortalPerDoor(const WorldProject& w, const std::vector<Portal>& portals, const Scene& s) {
    std::set<std::string> ids;
    // Checked over the whole list and not just this scene's portals, because a new id could also
    // clash with one from another scene.
    for (const Portal& p : portals)
        EXPECT_TRUE(ids.insert(p.id).second) << "duplicate id " << p.id;
    const auto mine = doorPortalsOf(portals, s.id);
    // Equal counts together with one match per door rule out both stray portals and doors without
    // one. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(mine.size(), s.platform()->doors.size());
    for (const PlatformDoor& d : s.platform()->doors) {
        int on = 0;
        // The comparison is exact, without rounding: a door at x 200 with width 72 needs its
        // portal at 236. Position and label must both match for the portal to count.
        for (const Portal* p : mine)
            on += p->x == d.x + d.w / 2 && p->y == d.y + d.h / 2 && p->label == d.label ? 1 : 0;
        EXPECT_EQ(on, 1) << d.label;
    }
    // The edited scene and its portals are put into a copy together, since validation has to see
    // both sides of the change at once.
    WorldProject after = w;
    *after.findScene(s.id) = s;
    after.portals = portals;
    EXPECT_EQ(validateWorld(after), std::vector<std::string>{});
}

} // namespace

TEST(PlatformAtoms, ListInOrderWithTheirRectangles) {
    const auto atoms = platformAtoms(smallScene());
    std::vector<std::string> keys;
    for (const SceneAtom& a : atoms)
        keys.push_back(a.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"spawn:0", "door:0", "door:1", "ladder:0", "prop:0",
                                              "platform:0", "platform:1"}));
    // The spawn is a point at the feet, shown as a 30 × 46 box standing on it: 800 − 15 = 785 and
    // 760 − 46 = 714.
    EXPECT_EQ(atoms[0].rect, (AtomRect{785, 714, 30, 46}));
    EXPECT_FALSE(atoms[0].resizable);
    EXPECT_EQ(atoms[0].label, "Inicio");
    EXPECT_EQ(atoms[1].label, "Volver");
    EXPECT_EQ(atoms[4].rect, (AtomRect{686, 558, 28, 42})); // 56 × 84 at scale 0.5, feet on the prop
    EXPECT_EQ(atoms[6].label, "platform");

    Scene arena = smallScene();
    // With an arena record the same level lists neither ladders nor platforms, and the keys of
    // those hidden figures stop working as well, as the refused ladder move shows.
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    const auto arenaAtoms = platformAtoms(arena);
    EXPECT_EQ(arenaAtoms.size(), 4u); // spawn, two doors, the prop
    EXPECT_EQ(arenaAtoms[0].label, "Jugador");
    EXPECT_FALSE(movePlatformAtom(arena, "ladder:0", {0, 0, 48, 100}));
}

TEST(PlatformAtoms, HitTestPrefersKindsThenTheSmallestBody) {
    const Scene s = smallScene();
    struct Case {
        Point at;
        double pad;
        const char* key;
    } cases[] = {
        {{800, 740}, 0, "spawn:0"},                                   // spawn over the ground
        {{236, 700}, 0, "door:0"},                                    // door over the ground
        {{540, 650}, 0, "ladder:0"},                                  // ladder over the ground
        {{700, 590}, 0, "prop:0"},                                    // prop over the ledge
        {{650, 610}, 0, "platform:1"},                                // the ledge is smaller than the ground
        {{650, 800}, 0, "platform:0"}, {{272 + 2, 700}, 2, "door:0"}, // the pad grows each rectangle
        {{-5, 700}, 2, nullptr},
    };
    // A null key stands for a miss. That case must leave the loop before the assertion, which
    // would otherwise demand a hit and then compare with a null key.
    for (const Case& c : cases) {
        const auto hit = hitTestPlatformAtom(s, c.at, c.pad);
        if (!c.key) {
            EXPECT_FALSE(hit) << c.at.x;
            continue;
        }
        ASSERT_TRUE(hit) << c.key;
        EXPECT_EQ(hit->key, c.key);
    }
}

TEST(PlatformAtoms, MoveAndResizeRoundAndKeepSizesInBounds) {
    const Scene s = smallScene();
    // The rectangle is turned back into a point at the feet: 100.4 + 30 / 2 = 115.4 rounds to 115,
    // and 300 + 46.6 = 346.6 rounds to 347. Rounding comes after the sum.
    auto spawn = movePlatformAtom(s, "spawn:0", {100.4, 300, 30, 46.6});
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->platform()->spawn, (Point{115, 347}));
    // The scene reports the same spawn as its level, so a move has to show up in both.
    EXPECT_EQ(spawn->spawn(), std::optional<Point>(Point{115, 347}));

    struct Case {
        AtomRect rect;
        double scale;
    } props[] = {{{0, 0, 112, 168}, 2}, {{0, 0, 5, 5}, 0.35}, {{0, 0, 1e6, 10}, 3}, {{0, 0, 56.7, 84}, 1.01}};
    // The scale follows from the width alone, over the 56 px base: 112 / 56 = 2, and 56.7 / 56 =
    // 1.0125 is kept as 1.01. Widths of 5 and 1e6 end at the limits 0.35 and 3.
    for (const Case& c : props) {
        const auto moved = movePlatformAtom(s, "prop:0", c.rect);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->platform()->props[0].scale, c.scale) << c.rect.w;
        // The feet are at the bottom of the given rectangle, whose top is 0 in these cases, so y
        // is the rounded height even where the scale was clamped.
        EXPECT_EQ(moved->platform()->props[0].y, std::floor(c.rect.h + 0.5));
    }

    struct Box {
        AtomRect in, out;
    } bodies[] = {
        {{10.5, 20.4, 200.5, 30.49}, {11, 20, 201, 30}},
        {{10, 20, -50, 3}, {10, 20, 12, 12}},      // never below the smallest figure
        {{10, 20, 1e7, 1e7}, {10, 20, 1600, 900}}, // never beyond the level
    };
    // Position and size are rounded each on their own: 10.5 becomes 11 and 30.49 becomes 30. Sizes
    // then stay between 12 and the level's own 1600 × 900.
    for (const Box& b : bodies) {
        const auto moved = movePlatformAtom(s, "platform:1", b.in);
        ASSERT_TRUE(moved);
        const PlatformBody& p = moved->platform()->platforms[1];
        EXPECT_EQ((AtomRect{p.x, p.y, p.w, p.h}), b.out);
    }
    // A number that is not finite refuses the whole move; the valid fields beside it are not
    // applied either.
    EXPECT_FALSE(movePlatformAtom(s, "platform:1", {NAN, 0, 10, 10}));
    EXPECT_EQ(smallScene(), s) << "the given scene stays as it was";
}

TEST(PlatformAtoms, KeysThatNameNothingChangeNothing) {
    const Scene s = smallScene();
    // Covers an index past the end, text that is not a plain whole number, an empty index, a
    // missing colon, an unknown kind and an empty kind. "platform:1e1" must not be read as
    // platform 1 by stopping at the first odd character.
    for (const char* key : {"door:2", "door:x", "door:-1", "door:", "door", "wave:0", "platform:1e1", ":0"}) {
        EXPECT_FALSE(movePlatformAtom(s, key, {0, 0, 50, 50})) << key;
        EXPECT_FALSE(setPlatformAtomProperties(s, key, Json{{"label", "x"}})) << key;
        EXPECT_FALSE(duplicatePlatformAtom(s, key)) << key;
        EXPECT_FALSE(deletePlatformAtom(s, key)) << key;
        EXPECT_FALSE(platformDeleteGuard(s, key)) << key;
    }
    // A top-down scene has no platform figures at all, so listing gives an empty list and adding
    // gives nothing, with no crash on the absent level.
    Scene map = s;
    map.data = TopdownScene{};
    EXPECT_TRUE(platformAtoms(map).empty());
    EXPECT_FALSE(addPlatformAtom(map, "platform", 10, 10));
}

// Each value is judged by itself: unusable ones are passed over, numbers out of range are clamped,
// and the call gives nothing only when no value could be applied. That is why an unknown prop kind
// with a scale of 0.1 still succeeds, keeping the crate and setting 0.35.
TEST(PlatformAtoms, PropertiesAcceptOnlyWhatTheFigureCanHold) {
    const Scene s = smallScene();
    struct Case {
        const char* key;
        Json values;
        bool applies;
        std::function<void(const PlatformLevel&)> check;
    } cases[] = {
        {"door:0",
         {{"label", "Salida"}},
         true,
         [](const PlatformLevel& l) { EXPECT_EQ(l.doors[0].label, "Salida"); }},
        {"door:0", {{"label", 7}}, false, nullptr},
        {"platform:1", {{"kind", "ground"}}, false, nullptr}, // a second ground
        {"platform:1", {{"kind", "lava"}}, false, nullptr},
        {"platform:1",
         {{"kind", "oneway"}, {"style", "metal"}},
         true,
         [](const PlatformLevel& l) {
             EXPECT_EQ(l.platforms[1].kind, "oneway");
             EXPECT_EQ(l.platforms[1].style, "metal");
         }},
        {"platform:1",
         {{"kind", "moving"}},
         true,
         [](const PlatformLevel& l) {
             // Turning a body into a moving one must also give it a travel, as the values given
             // here contain none.
             EXPECT_TRUE(l.platforms[1].motion && l.platforms[1].motion->range > 0);
         }},
        {"platform:1", {{"style", "marble"}}, false, nullptr},
        {"platform:1",
         {{"w", -40}, {"h", 1e9}},
         true,
         [](const PlatformLevel& l) {
             // Sizes go through the same limits as a resize: −40 becomes 12 and 1e9 becomes the
             // level height 900. The position is not part of the values and stays.
             EXPECT_EQ(l.platforms[1].w, 12);
             EXPECT_EQ(l.platforms[1].h, 900);
             EXPECT_EQ(l.platforms[1].x, 500);
         }},
        {"platform:1",
         {{"invisible", true}},
         true,
         [](const PlatformLevel& l) { EXPECT_EQ(l.platforms[1].invisible, std::optional<bool>(true)); }},
        {"platform:0",
         {{"kind", "ground"}},
         true,
         [](const PlatformLevel& l) { EXPECT_EQ(l.platforms[0].kind, "ground"); }},
        {"prop:0",
         {{"kind", "pine"}, {"scale", 9}},
         true,
         [](const PlatformLevel& l) {
             EXPECT_EQ(l.props[0].kind, "pine");
             EXPECT_EQ(l.props[0].scale, 3);
         }},
        {"prop:0",
         {{"scale", 0.1}, {"kind", "dragon"}},
         true,
         [](const PlatformLevel& l) {
             EXPECT_EQ(l.props[0].kind, "crate");
             EXPECT_EQ(l.props[0].scale, 0.35);
         }},
        {"prop:0", {{"scale", "NaN"}}, false, nullptr},
        {"spawn:0",
         {{"x", 985}},
         true,
         [](const PlatformLevel& l) {
             // The value x means the left edge of the spawn's 30 px box and not the point itself,
             // so 985 + 15 = 1000. The y that was not given stays at 760.
             EXPECT_EQ(l.spawn, (Point{1000, 760}));
         }},
        {"ladder:0", {{"label", "no tiene"}}, false, nullptr},
    };
    for (const Case& c : cases) {
        // Every case starts from the same untouched scene, so no case depends on the ones before
        // it.
        const auto out = setPlatformAtomProperties(s, c.key, c.values);
        EXPECT_EQ(out.has_value(), c.applies) << c.key << " " << c.values.dump();
        if (out && c.check) c.check(*out->platform());
    }
}

TEST(PlatformAtoms, AddDuplicateAndTheDeleteGuards) {
    const Scene s = smallScene();
    // The given point becomes the middle of the new body: 400.4 − 110 = 290.4 rounds to 290, and
    // 300 − 14 = 286.
    const auto body = addPlatformAtom(s, "platform", 400.4, 300);
    ASSERT_TRUE(body);
    // New figures go to the end of their list, so the keys of existing ones stay valid. The
    // returned key lets the caller select the new figure.
    EXPECT_EQ(body->key, "platform:2");
    const PlatformBody& b = body->scene.platform()->platforms[2];
    EXPECT_EQ((AtomRect{b.x, b.y, b.w, b.h}), (AtomRect{290, 286, 220, 28}));
    EXPECT_EQ(b.style, "stone"); // a dark theme
    EXPECT_EQ(addPlatformAtom(s, "ladder", 100, 200)->key, "ladder:1");
    EXPECT_EQ(addPlatformAtom(s, "prop", 100, 200)->scene.platform()->props[1].kind, "crate");
    // Doors cannot be added this way; in this test a new door comes from duplicating one.
    EXPECT_FALSE(addPlatformAtom(s, "door", 100, 200));
    const auto solid = addInvisibleSolid(s);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->scene.platform()->platforms.back().invisible, std::optional<bool>(true));
    EXPECT_EQ(solid->scene.platform()->platforms.back().y, 540 - 14);
    EXPECT_EQ(addClimbableLadder(s)->scene.platform()->ladders.back().y, 495 - 120);

    // A copy is shifted by 40 px both ways, so it does not hide the original: (500, 600) becomes
    // (540, 640).
    const auto ledgeCopy = duplicatePlatformAtom(s, "platform:1");
    ASSERT_TRUE(ledgeCopy);
    EXPECT_EQ(ledgeCopy->key, "platform:2");
    EXPECT_EQ(ledgeCopy->scene.platform()->platforms[2].x, 540);
    EXPECT_EQ(ledgeCopy->scene.platform()->platforms[2].y, 640);
    // A level has one ground, so the ground's copy becomes an ordinary platform.
    EXPECT_EQ(duplicatePlatformAtom(s, "platform:0")->scene.platform()->platforms[2].kind, "platform");
    const auto doorCopy = duplicatePlatformAtom(s, "door:1");
    EXPECT_EQ(doorCopy->key, "door:2");
    EXPECT_EQ(doorCopy->scene.platform()->doors[2].x, 1340);
    // A door's copy moves sideways only. Shifted down as well, it would sink 40 px below the
    // ground line it stands on.
    EXPECT_EQ(doorCopy->scene.platform()->doors[2].y, 648);
    EXPECT_FALSE(duplicatePlatformAtom(s, "spawn:0"));

    EXPECT_EQ(platformDeleteGuard(s, "spawn:0"),
              std::optional<std::string>("El punto de inicio no se puede borrar"));
    EXPECT_FALSE(platformDeleteGuard(s, "door:0"));
    // After the first deletion "Avanzar" moves up to index 0, so the key "door:0" below means
    // another door than before. Each deletion must succeed here, as its result is read unchecked.
    Scene oneOfEach = *deletePlatformAtom(*deletePlatformAtom(s, "door:0"), "platform:1");
    EXPECT_EQ(platformDeleteGuard(oneOfEach, "door:0"),
              std::optional<std::string>("La escena necesita al menos una puerta Volver"));
    EXPECT_EQ(platformDeleteGuard(oneOfEach, "platform:0"),
              std::optional<std::string>("La escena necesita al menos una plataforma"));
    // Deleting applies the guard itself, so a caller that skips asking for the message still
    // cannot remove the last door, the last platform or the spawn.
    EXPECT_FALSE(deletePlatformAtom(oneOfEach, "door:0"));
    EXPECT_FALSE(deletePlatformAtom(oneOfEach, "platform:0"));
    EXPECT_FALSE(deletePlatformAtom(oneOfEach, "spawn:0"));
    // The guard goes by the number of doors and not by their label: the remaining door is
    // "Avanzar", and it is protected all the same.
    EXPECT_EQ(oneOfEach.platform()->doors[0].label, "Avanzar");
    // Props have no minimum, so the last one may go.
    const auto noProp = deletePlatformAtom(s, "prop:0");
    ASSERT_TRUE(noProp);
    EXPECT_TRUE(noProp->platform()->props.empty());
}

TEST(DoorPortalSync, PortalsFollowRenamesMovesDuplicatesAndDeletions) {
    const WorldProject w = smallWorld();
    const Scene s = smallScene();

    // Renaming: the portal takes the label and keeps its id and destination.
    Scene renamed = *setPlatformAtomProperties(s, "door:1", Json{{"label", "Seguir"}});
    auto portals = sync(w, renamed);
    EXPECT_EQ(portal(portals, "ida")->label, "Seguir");
    EXPECT_EQ(portal(portals, "ida")->toSceneId, "otra");
    expectOnePortalPerDoor(w, portals, renamed);

    // Moving: the portal follows the door.
    Scene moved = *movePlatformAtom(s, "door:0", {400, 600, 80, 120});
    portals = sync(w, moved);
    // The portal sits at the door's centre, 400 + 80 / 2 = 440 and 600 + 120 / 2 = 660, and takes
    // over the door's new size too.
    EXPECT_EQ(portal(portals, "vuelta")->x, 440);
    EXPECT_EQ(portal(portals, "vuelta")->y, 660);
    EXPECT_EQ(portal(portals, "vuelta")->w, 80);
    expectOnePortalPerDoor(w, portals, moved);

    // Duplicating: the copy gets a portal of its own to the start scene; the source keeps its portal.
    Scene copied = duplicatePlatformAtom(s, "door:1")->scene;
    portals = sync(w, copied);
    // 1300 + 36 is the source door's centre. The copy at 1340 has its own at 1376, so a swap of
    // the two portals would be seen here.
    EXPECT_EQ(portal(portals, "ida")->x, 1336);
    const auto mine = doorPortalsOf(portals, "plat-1");
    ASSERT_EQ(mine.size(), 3u);
    // The 2 is the index of the new door, followed by the suffix from counter, of which only the
    // presence of the prefix is checked.
    EXPECT_EQ(mine[2]->id.rfind("portal-plat-1-2-", 0), 0u);
    EXPECT_EQ(mine[2]->toSceneId, "inicio");
    // A door without a portal to inherit from gets this fixed arrival point in the start scene.
    EXPECT_EQ(mine[2]->target, (Point{100, 100}));
    expectOnePortalPerDoor(w, portals, copied);

    // Deleting the first door: its portal goes, the other door keeps its own.
    Scene first = *deletePlatformAtom(s, "door:0");
    portals = sync(w, first);
    // "Avanzar" now has index 0, the place "vuelta" was tied to. Matching old and new doors by
    // index alone would keep the wrong portal and send the player to the start instead of "otra".
    EXPECT_FALSE(portal(portals, "vuelta"));
    EXPECT_EQ(portal(portals, "ida")->label, "Avanzar");
    EXPECT_EQ(portal(portals, "ida")->toSceneId, "otra");
    expectOnePortalPerDoor(w, portals, first);

    // Deleting the last door drops its portal; the others' portals stay untouched.
    Scene last = *deletePlatformAtom(s, "door:1");
    portals = sync(w, last);
    EXPECT_FALSE(portal(portals, "ida"));
    // Compared as whole records: a portal that comes from another scene, or is not of the door
    // kind, must pass through the sync without the slightest change.
    EXPECT_EQ(*portal(portals, "de-inicio"), w.portals[2]);
    EXPECT_EQ(*portal(portals, "borde"), w.portals[3]);
    expectOnePortalPerDoor(w, portals, last);
}

TEST(DoorPortalSync, DoorsWithoutPortalsAndWorldsWithoutDestinations) {
    WorldProject w = smallWorld();
    w.portals.clear();
    Scene s = smallScene();
    // Set only in the edited scene and not in the world, so the sync must read the destination
    // from the new level.
    s.platform()->doors[1].targetSceneId = "otra";
    auto portals = sync(w, s);
    const auto mine = doorPortalsOf(portals, "plat-1");
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]->toSceneId, "inicio"); // the start scene
    EXPECT_EQ(mine[1]->toSceneId, "otra");   // the door's own destination
    expectOnePortalPerDoor(w, portals, s);

    WorldProject alone = emptyWorld("Sola");
    alone.scenes.push_back(smallScene());
    // With no other scene to lead to, the doors stay without portals; none is made that leads back
    // into its own scene.
    EXPECT_TRUE(syncDoorPortals(alone, "plat-1", *s.platform(), *s.platform()).empty());
    EXPECT_EQ(doorPortalFallback(alone, "plat-1"), std::nullopt);
    // Moving the start flag shows that the fallback follows the flag and not the order of the
    // scenes. When the start scene itself asks, another scene is taken.
    w.scenes[0].start = false;
    w.scenes[2].start = true;
    EXPECT_EQ(doorPortalFallback(w, "plat-1"), std::optional<std::string>("otra"));
    EXPECT_EQ(doorPortalFallback(w, "otra"), std::optional<std::string>("inicio")); // not itself

    // A suffix that repeats still gives unique ids.
    Scene three = duplicatePlatformAtom(duplicatePlatformAtom(s, "door:0")->scene, "door:2")->scene;
    // The list holds four doors: the first two keep the portals of the small world, and both
    // copies need a new id. As the suffix is the same for both, the rest of the id has to set them
    // apart.
    portals = syncDoorPortals(smallWorld(), "plat-1", *s.platform(), *three.platform(),
                              [] { return std::string("aaaa"); });
    expectOnePortalPerDoor(smallWorld(), portals, three);
}

TEST(PlatformConfig, RegeneratesKeepingDoorsLinksAndOneUndoStepRestoresTheHandEdit) {
    WorldProject w = generatePlatformWorld({"Ruta", "semilla", "bosque", "dia", 3, 2048, 960});
    // The portal already leads there, but the door's own field is separate data. Setting it shows
    // later that regeneration carries it over to the new door.
    w.scenes[1].platform()->doors[0].targetSceneId = "plat-1";
    ProjectStore store(nullptr);
    store.openWorld(w, std::string("plat-2"), {});

    // A hand edit first: the middle lookout's first door moves.
    Scene edited = *movePlatformAtom(*store.project()->findScene("plat-2"), "door:0", {300, 700, 72, 112});
    ASSERT_TRUE(commitPlatformSceneEdit(store, "plat-2", edited));
    // The commit syncs the portals along with the scene: the door now at 300 puts its portal at
    // 300 + 36 = 336.
    EXPECT_EQ(portal(store.project()->portals, "plat-2-back")->x, 336);

    // The dialog starts from the current scene, so confirming it without changes asks for the same
    // name and size. The seed must not be empty.
    PlatformConfig config = platformConfigDefaults(*store.project()->findScene("plat-2"));
    EXPECT_EQ(config.name, "Mirador 2");
    EXPECT_EQ(config.width, 2048);
    EXPECT_FALSE(config.seed.empty());
    config.name = "  Cima  ";
    config.seed = "otra";
    config.theme = "cripta";
    config.width = 9000;
    const PlatformConfigResult result = configurePlatformScene(*store.project(), "plat-2", config);
    // A result holds either a commit or an error; the error text is printed if the commit is
    // missing.
    ASSERT_TRUE(result.commit) << result.error.value_or("");
    EXPECT_EQ(result.seed, "otra");
    const Scene& fresh = result.commit->scene;
    // Outer spaces are cut from the name, and a width of 9000 ends at the upper limit 3072 without
    // an error.
    EXPECT_EQ(fresh.name, "Cima");
    EXPECT_EQ(fresh.platform()->width, 3072);
    EXPECT_EQ(fresh.platform()->theme, "cripta");
    EXPECT_EQ(fresh.spawn(), std::optional<Point>(fresh.platform()->spawn));
    ASSERT_EQ(fresh.platform()->doors.size(), 2u);
    EXPECT_EQ(fresh.platform()->doors[0].label, "Volver");
    EXPECT_EQ(fresh.platform()->doors[0].targetSceneId, std::optional<std::string>("plat-1"));
    // Nothing is stored yet: configuring only proposes a scene and its portals, while the store
    // still holds the hand edit. The helper joins the two in a copy of the project.
    expectOnePortalPerDoor(*store.project(), result.commit->portals, fresh);
    EXPECT_EQ(portal(result.commit->portals, "plat-2-back")->toSceneId, "plat-1");
    EXPECT_EQ(portal(result.commit->portals, "plat-2-next")->toSceneId, "plat-3");

    // Copies and not references, because the commit below replaces what the store holds and the
    // undo has to be compared with the state before it.
    const Scene handEdit = *store.project()->findScene("plat-2");
    const std::vector<Portal> handPortals = store.project()->portals;
    // Scene and portals go in with one call, so one undo brings both back. Two separate steps
    // would leave new portals on old doors in between.
    ASSERT_TRUE(store.commitSceneEdit("plat-2", result.commit->scene, result.commit->portals));
    EXPECT_EQ(store.project()->findScene("plat-2")->name, "Cima");
    ASSERT_TRUE(store.undoSceneEdit("plat-2"));
    EXPECT_EQ(*store.project()->findScene("plat-2"), handEdit);
    EXPECT_EQ(store.project()->portals, handPortals);
    // Undo stops at the hand edit, with the door at 300, and does not go back to the generated
    // world.
    EXPECT_EQ(handEdit.platform()->doors[0].x, 300);

    Scene arena = *store.project()->findScene("plat-2");
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    WorldProject withArena = *store.project();
    *withArena.findScene("plat-2") = arena;
    // An arena scene is still of the platform family, so the refusal must look at the arena
    // record. An unknown scene id is reported as an error as well.
    EXPECT_EQ(configurePlatformScene(withArena, "plat-2", config).error,
              std::optional<std::string>("Esta escena no se puede configurar como plataformas"));
    EXPECT_TRUE(configurePlatformScene(withArena, "nada", config).error);
}

TEST(PlatformRegeneration, TheStoreRegeneratesAndPortalsFollowTheNewDoors) {
    ProjectStore store(nullptr);
    // The store asks the installed generator for the new level, so this must come before the
    // regeneration below.
    installPlatformRegenerator(store);
    store.openWorld(generatePlatformWorld({"Ruta", "semilla", "aldea", "noche", 3, 1600, 900}),
                    std::string("plat-1"), {});
    // A copy, as the scene in the store is about to change. The reference taken after regenerating
    // must in turn not be read once the undo has run.
    const Scene before = *store.project()->findScene("plat-2");
    ASSERT_TRUE(store.regeneratePlatformScene("plat-2"));
    const Scene& after = *store.project()->findScene("plat-2");
    EXPECT_NE(*after.platform(), *before.platform());
    // The layout now comes from the generator, so the mark for hand edits is set to false and not
    // merely left out.
    EXPECT_EQ(after.handEdited, std::optional<bool>(false));
    EXPECT_EQ(after.spawn(), std::optional<Point>(after.platform()->spawn));
    expectOnePortalPerDoor(*store.project(), store.project()->portals, after);
    EXPECT_EQ(portal(store.project()->portals, "plat-2-next")->toSceneId, "plat-3");
    ASSERT_TRUE(store.undoSceneEdit("plat-2"));
    EXPECT_EQ(*store.project()->findScene("plat-2"), before);
}

TEST(RouteWorld, ChainsLookoutsWithPortalsBothWays) {
    struct Case {
        double scenes;
        std::size_t wantScenes;
    } cases[] = {{2, 2}, {1, 2}, {3.6, 4}, {9, 5}, {NAN, 3}};
    // The number of scenes is rounded and kept from 2 to 5: 3.6 gives 4 and 9 gives 5. A value
    // that is not a number gives 3.
    for (const Case& c : cases) {
        PlatformWorldInput in;
        in.seed = "ruta";
        in.scenes = c.scenes;
        const WorldProject w = generatePlatformWorld(in);
        ASSERT_EQ(w.scenes.size(), c.wantScenes) << c.scenes;
        // Each neighbouring pair is joined in both directions, so five scenes have 2 × 4 = 8
        // portals.
        EXPECT_EQ(w.portals.size(), 2 * (c.wantScenes - 1));
        EXPECT_EQ(validateWorld(w), std::vector<std::string>{});
        EXPECT_TRUE(w.scenes.front().start);
        EXPECT_EQ(w.scenes.back().storyRole, "final");
        EXPECT_EQ(w.scenes.front().storyRole, "level");
        // The last lookout has nowhere further to lead, so its single door is the way back.
        EXPECT_EQ(w.scenes.back().platform()->doors.size(), 1u);
        EXPECT_EQ(w.scenes.back().platform()->doors[0].label, "Volver");
        ASSERT_EQ(w.story.acts.size(), 1u);
        EXPECT_EQ(w.story.acts[0].scenes.size(), c.wantScenes);
    }
    PlatformWorldInput in;
    in.seed = "dos";
    in.scenes = 2;
    const WorldProject w = generatePlatformWorld(in);
    EXPECT_EQ(w.family, "platform");
    EXPECT_EQ(w.scenes[1].name, "Mirador 2");
    const Portal& next = w.portals[0];
    const Portal& back = w.portals[1];
    EXPECT_EQ(next.id, "plat-1-next");
    EXPECT_EQ(back.id, "plat-2-back");
    const PlatformDoor& out = w.scenes[0].platform()->doors[0];
    const PlatformDoor& in2 = w.scenes[1].platform()->doors[0];
    EXPECT_EQ(out.label, "Avanzar");
    // The centre of a door 72 px wide and 112 px high.
    EXPECT_EQ((Point{next.x, next.y}), (Point{out.x + 36, out.y + 56}));
    EXPECT_EQ(next.label, "Avanzar");
    // Arrival is 24 px left of the door's centre line and 72 px above its foot, which comes to (x
    // + 12, y + 40), the same offset as in the check for the way back.
    EXPECT_EQ(next.target, (Point{in2.x + 36 - 24, in2.y + 112 - 72}));
    EXPECT_EQ(back.toSceneId, "plat-1");
    EXPECT_EQ(back.target, (Point{out.x + 12, out.y + 40}));
    // The same input twice: the same world, to the byte.
    EXPECT_EQ(toJson(w.story).dump(), toJson(generatePlatformWorld(in).story).dump());
    EXPECT_EQ(w, generatePlatformWorld(in));
}

TEST(NewPlatformScene, ALookoutWithAWayBackToTheStart) {
    WorldProject w = emptyWorld("Mundo");
    Scene room("sala", "Mirador",
               TopdownScene{std::make_shared<const MapDocument>(newMapDocument(1280, 900, 64)),
                            Point{20, 800},
                            "interior",
                            {}});
    room.start = true;
    w.scenes.push_back(room);

    NewSceneOptions o;
    o.seed = "nueva";
    // Sizes far outside the range on both sides, to see them clamped to 3072 and 720.
    o.width = 99999;
    o.height = 10;
    // The given world is only consulted for taken names and a destination. The result is a small
    // world with just the new scene and its portals, for the caller to merge.
    const WorldProject one = newPlatformSceneWorld(o, &w);
    ASSERT_EQ(one.scenes.size(), 1u);
    const Scene& s = one.scenes[0];
    EXPECT_EQ(s.id, "nueva");
    EXPECT_EQ(s.name, "Mirador 2"); // "Mirador" is taken
    EXPECT_FALSE(s.start);
    EXPECT_EQ(s.platform()->width, 3072);
    EXPECT_EQ(s.platform()->height, 720);
    ASSERT_EQ(s.platform()->doors.size(), 1u);
    EXPECT_EQ(s.platform()->doors[0].label, "Volver");
    ASSERT_EQ(one.portals.size(), 1u);
    EXPECT_EQ(one.portals[0].id, "nueva-volver");
    EXPECT_EQ(one.portals[0].toSceneId, "sala");
    // The spawn at (20, 800) would give (−4, 768); the negative x is raised to 0, since the
    // arrival must not lie outside the map.
    EXPECT_EQ(one.portals[0].target, (Point{0, 768})); // around the spawn, inside the room
    // Without a world there is no scene to return to, so the door exists but has no portal.
    EXPECT_TRUE(newPlatformSceneWorld(o, nullptr).portals.empty());
}
