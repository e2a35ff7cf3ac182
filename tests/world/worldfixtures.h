/*
 * Builds scenes, portals and one linked world from fixed values, each returned as a fresh object
 * that a test may change freely. Scenes refer to each other by id strings alone, and nothing here
 * checks them; sampleWorld passes matching ids to the scene and portal builders. An adventure
 * scene is a map scene with a game record added, while the fall, chess and track builders wrap one
 * record in a Board.
 */
#pragma once
// Small worlds for the world tests: every family once, with links of every kind between them.

#include "document/mapdocument.h"
#include "world/worldproject.h"

namespace kalidora::test {

inline MapDocument smallMap(int size = 128, MaskChannel material = MaskChannel::Grass) {
    MapDocument d = newMapDocument(size, size, 32);
    paintEllipse(d, material, size / 2.0, size / 2.0, size / 4.0, size / 4.0);
    return d;
}

inline Scene mapScene(const std::string& id, const std::string& name,
                      MaskChannel material = MaskChannel::Grass) {
    // The point 64,64 is the middle of the 128 map, inside the painted circle of radius 32; change
    // both numbers together. The map is held through a pointer to const, so it cannot be painted
    // through the scene.
    Scene s(id, name,
            TopdownScene{
                std::make_shared<const MapDocument>(smallMap(128, material)), Point{64, 64}, "exterior", {}});
    s.storyRole = "nivel";
    return s;
}

inline Scene platformScene(const std::string& id, const std::string& targetId) {
    PlatformLevel level;
    level.width = 1920;
    level.height = 1080;
    level.theme = "bosque";
    level.ambient = "noche";
    level.groundY = 960;
    // The top at 960 equals groundY, and 960 + 120 = 1080 ends at the level height.
    PlatformBody ground;
    ground.x = 0;
    ground.y = 960;
    ground.w = 1920;
    ground.h = 120;
    ground.kind = "ground";
    PlatformBody moving;
    moving.x = 300;
    moving.y = 700;
    moving.w = 128;
    moving.h = 24;
    moving.kind = "moving";
    moving.motion = Motion{"y", 160, 40.5, Json::object()};
    level.platforms = {ground, moving};
    // 700 + 260 = 960, so the ladder meets the top of the ground.
    level.ladders = {Ladder{100, 700, 32, 260, Json::object()}};
    PlatformDoor out;
    out.x = 1800;
    out.y = 860;
    out.w = 64;
    out.h = 100;
    out.label = "Salida";
    out.targetSceneId = targetId;
    // Copied once out is complete, so it keeps the size, height and label. Clearing the target
    // gives the level one door with a link and one without.
    PlatformDoor plain = out;
    plain.x = 40;
    plain.targetSceneId.reset();
    level.doors = {out, plain};
    level.props = {Prop{"pine", 500, 960, 1.2, true, Json::object()}};
    level.spawn = {80, 960};
    level.coins = {{400, 600}, {420, 600}};
    level.enemies = {Enemy{900, 960, 120, Json::object()}};
    Scene s = platformLevelScene(id, "Cornisas", level);
    s.storyRole = "level";
    return s;
}

inline Scene adventureScene(const std::string& id, const std::string& tapTarget,
                            const std::string& useTarget) {
    Scene s = mapScene(id, "Taberna", MaskChannel::Earth);
    // The result of as is dereferenced unchecked, which holds because mapScene builds a
    // TopdownScene.
    s.as<TopdownScene>()->sceneKind = "interior";
    s.storyRole = "interior";
    AdventureRecord adv;
    adv.objective = "Encuentra la llave";
    Hotspot door;
    door.key = "puerta";
    door.name = "Puerta";
    door.x = 10;
    door.w = 40;
    door.h = 60;
    door.art = "<svg/>";
    door.tapGotoSceneId = tapTarget;
    // Keeps the place, size and art of door. With the tap target cleared, the chest leads on
    // through its use alone, so the two hotspots cover both kinds of link.
    Hotspot chest = door;
    chest.key = "cofre";
    chest.tapGotoSceneId.reset();
    chest.examine = "Un cofre viejo";
    chest.use = HotspotUse{"llave", true, false, useTarget, Json::object()};
    adv.hotspots = {door, chest};
    adv.items = {AdventureItem{"llave", "Llave", 5, 5, 16, 16, "<svg/>", {}, Json::object()}};
    s.as<TopdownScene>()->game = adv;
    return s;
}

inline Scene fallScene(const std::string& id) {
    FallRecord fall;
    fall.width = 1280;
    fall.height = 720;
    fall.board = Point{100, 40};
    fall.spawnCol = 5;
    fall.goalRow = 15;
    fall.pieces = {FallPiece{2, 10, 3, 1, "platform", Json::object()},
                   FallPiece{0, 12, 1, 1, "hazard", Json::object()}};
    fall.background = "#101020";
    Board b;
    // The kind must name the record that is filled in.
    b.kind = "fall";
    b.fall = fall;
    return Scene(id, "Caída", FallScene{{1280, 720, b, std::nullopt}});
}

inline Scene chessScene(const std::string& id) {
    ChessRecord c;
    c.width = 800;
    c.height = 800;
    // Eight cells of 80 make 640, and 80 free on each side gives the full 800.
    c.cell = 80;
    c.board = {80, 80};
    c.fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    Board b;
    b.kind = "chess";
    b.chess = c;
    return Scene(id, "Ajedrez", ChessScene{{800, 800, b, std::nullopt}});
}

inline Scene trackScene(const std::string& id) {
    TrackRecord t;
    t.width = 1600;
    t.height = 900;
    t.mode = "circuit";
    t.laps = 2;
    t.seed = 4294967295.0;
    TrackCell start;
    start.id = "c0";
    start.poly = {0, 0, 10, 0, 10, 10, 0, 10};
    start.type = "start";
    TrackCell jump = start;
    jump.id = "c1";
    jump.type = "custom";
    jump.effect = Json::array({Json{{"op", "move"}, {"steps", 3}}});
    // 0 is the index of start in t.cells, so keep start first.
    jump.linkTo = 0;
    jump.linkKind = "jump";
    t.cells = {start, jump};
    Board b;
    b.kind = "track";
    b.track = t;
    return Scene(id, "Oca", TrackScene{{1600, 900, b, std::nullopt}});
}

// Place, size and target point are the same for each portal; only the id, the two ends and the
// label follow the arguments.
inline Portal portal(const std::string& id, const std::string& from, const std::string& to) {
    Portal p;
    p.id = id;
    p.fromSceneId = from;
    p.toSceneId = to;
    p.x = 100;
    p.y = 50;
    p.w = 64;
    p.h = 32;
    p.label = "Ir a " + to;
    p.target = {200, 300};
    return p;
}

// Five scenes: a town "pueblo" (the start), a tavern "taberna" whose hotspots lead to the town, a
// platform level whose door leads to the tavern, a fall board and a chess board; two portals into
// the tavern, one act naming it, one boss in it.
inline WorldProject sampleWorld() {
    WorldProject w = emptyWorld("Reino");
    w.seed = "semilla";
    w.family = "mixed";
    Scene town = mapScene("pueblo", "Pueblo");
    // Must be set before town is copied into w.scenes.
    town.start = true;
    w.scenes = {town, adventureScene("taberna", "pueblo", "pueblo"), platformScene("plat-1", "taberna"),
                fallScene("caida-1"), chessScene("board-1")};
    // With the hotspots these close a loop between pueblo and taberna, and plat-1 reaches taberna
    // both by door and by portal. No link leads to caida-1 or board-1.
    w.portals = {portal("p1", "pueblo", "taberna"), portal("p2", "plat-1", "taberna"),
                 portal("p3", "pueblo", "plat-1")};
    w.story.premise = "Un reino pequeño";
    w.story.acts = {StoryAct{"Acto 1", "Llegar", {"pueblo", "taberna"}, Json::object()},
                    StoryAct{"Acto 2", "Subir", {"plat-1"}, Json::object()}};
    w.story.bosses = {StoryBoss{"Ogro", "taberna", "Esquiva", Json::object()}};
    return w;
}

} // namespace kalidora::test
