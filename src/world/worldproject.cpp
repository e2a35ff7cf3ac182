#include "world/worldproject.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/numeric.h"

namespace kalidora {

KALIDORA_RECORD_DEFINE(Sky, top, bottom, stars, moon)
KALIDORA_RECORD_DEFINE(Motion, axis, range, speed)
KALIDORA_RECORD_DEFINE(PlatformBody, x, y, w, h, kind, style, motion, invisible)
KALIDORA_RECORD_DEFINE(Ladder, x, y, w, h)
KALIDORA_RECORD_DEFINE(PlatformDoor, x, y, w, h, label, targetSceneId)
KALIDORA_RECORD_DEFINE(Prop, kind, x, y, scale, flip)
KALIDORA_RECORD_DEFINE(Enemy, x, y, patrol)
KALIDORA_RECORD_DEFINE(PlatformLevel, width, height, theme, ambient, sky, groundY, platforms, ladders, doors,
                       props, spawn, coins, enemies, art)
KALIDORA_RECORD_DEFINE(RangePatrol, axis, min, max, speed)
KALIDORA_RECORD_DEFINE(ArenaUnit, ref, count, hp, speed, patrol)
KALIDORA_RECORD_DEFINE(ArenaGroup, at, duration, name, formation, x, y, gapX, gapY, units)
KALIDORA_RECORD_DEFINE(BossPatrol, axis, range, speed)
KALIDORA_RECORD_DEFINE(ArenaBoss, at, ref, name, x, y, w, h, hp, speed, patrol, clear)
KALIDORA_RECORD_DEFINE(ArenaWaves, goal, groups, boss)
KALIDORA_RECORD_DEFINE(Projectile, w, h, lifetime, gravity)
KALIDORA_RECORD_DEFINE(Attack, kind, trigger, cooldownMs, damage, range, targetRoles, speed, projectile)
KALIDORA_RECORD_DEFINE(Blueprint, ref, name, kind, x, y, w, h, hp, damage, points, speed, role, waveRef,
                       useGravity, useLadders, patrol, attack, behavior)
KALIDORA_RECORD_DEFINE(ArenaPlayer, hp, speed, jump, attack)
KALIDORA_RECORD_DEFINE(ArenaExit, doorIndex, label, goal, gatedByBoss)
KALIDORA_RECORD_DEFINE(ArenaRecord, waves, blueprints, player, exit, hint)
KALIDORA_RECORD_DEFINE(TrackCell, id, poly, type, label, message, effect, linkTo, linkKind)
KALIDORA_RECORD_DEFINE(TrackRecord, width, height, theme, mode, dice, diceFaces, laps, seed, cells, players)
KALIDORA_RECORD_DEFINE(ChessRecord, width, height, squares, cell, board, theme, fen)
KALIDORA_RECORD_DEFINE(FallPiece, col, row, w, h, kind)
KALIDORA_RECORD_DEFINE(FallRecord, width, height, columns, rows, cell, dropMs, minDropMs, speedup, seed,
                       background, frame, line, text, board, spawnCol, goalRow, pieces)
KALIDORA_RECORD_DEFINE(Board, kind, track, chess, fall)
KALIDORA_RECORD_DEFINE(HotspotUse, item, consume, removeSelf, gotoSceneId)
KALIDORA_RECORD_DEFINE(Hotspot, key, name, x, y, w, h, art, examine, use, tapGotoSceneId, hidden)
KALIDORA_RECORD_DEFINE(AdventureItem, ref, name, x, y, w, h, art)
KALIDORA_RECORD_DEFINE(AdventureRecord, objective, hotspots, items)
KALIDORA_RECORD_DEFINE(Ship, ref, name, art, w, h, hp)
KALIDORA_RECORD_DEFINE(ShooterUnit, ref, count, hp, speed, flying)
KALIDORA_RECORD_DEFINE(ShooterGroup, at, duration, name, formation, x, y, gapX, gapY, units)
KALIDORA_RECORD_DEFINE(ShooterBoss, at, ref, name, x, y, w, h, hp, range, speed)
KALIDORA_RECORD_DEFINE(ShooterRecord, width, height, stars, seed, hint, ships, groups, boss)
KALIDORA_RECORD_DEFINE(Brick, x, y, w, h, row, hp, art)
KALIDORA_RECORD_DEFINE(Pickup, x, y, w, h, seconds, art)
KALIDORA_RECORD_DEFINE(ArkanoidRecord, width, height, seed, hint, bricks, pickups)
KALIDORA_RECORD_DEFINE(Portal, id, fromSceneId, toSceneId, kind, x, y, w, h, label, target)
KALIDORA_RECORD_DEFINE(StoryAct, title, goal, scenes)
KALIDORA_RECORD_DEFINE(StoryBoss, name, sceneId, hint)
KALIDORA_RECORD_DEFINE(Story, title, premise, acts, bosses)

namespace {

bool samePoint(const Point& a, const Point& b) {
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

// The scene members in the order they are written; `doc` comes last in the world file.
#define KALIDORA_SCENE_MEMBERS                                                                               \
    id, name, family, start, storyRole, handEdited, platform, spawn, sceneKind, adventure, shooter,          \
        arkanoid, crashers, width, height, board, art

struct SceneFields {
    std::string id, name, family;
    bool start = false;
    std::string storyRole;
    std::optional<bool> handEdited;
    std::optional<PlatformLevel> platform;
    std::optional<Point> spawn;
    std::optional<std::string> sceneKind;
    std::optional<AdventureRecord> adventure;
    std::optional<ShooterRecord> shooter;
    std::optional<ArkanoidRecord> arkanoid;
    std::optional<ArenaRecord> crashers;
    std::optional<double> width, height;
    std::optional<Board> board;
    std::optional<ArtImage> art;
    Json extra = Json::object();
};
KALIDORA_RECORD_DEFINE(SceneFields, KALIDORA_SCENE_MEMBERS)

#define KALIDORA_COPY_TO_(m) to.m = std::move(from.m);

template <typename From, typename To> void copyMembers(From& from, To& to) {
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_COPY_TO_, KALIDORA_SCENE_MEMBERS))
    to.extra = std::move(from.extra);
}

} // namespace

bool Scene::operator==(const Scene& o) const {
    const bool sameDoc = doc == o.doc || (doc && o.doc && *doc == *o.doc);
    const bool sameSpawn =
        spawn.has_value() == o.spawn.has_value() && (!spawn || samePoint(*spawn, *o.spawn));
    return sameDoc && sameSpawn && id == o.id && name == o.name && family == o.family && start == o.start &&
           storyRole == o.storyRole && handEdited == o.handEdited && sceneKind == o.sceneKind &&
           adventure == o.adventure && shooter == o.shooter && arkanoid == o.arkanoid &&
           platform == o.platform && crashers == o.crashers && width == o.width && height == o.height &&
           board == o.board && art == o.art && extra == o.extra;
}

bool Portal::operator==(const Portal& o) const {
    return id == o.id && fromSceneId == o.fromSceneId && toSceneId == o.toSceneId && kind == o.kind &&
           x == o.x && y == o.y && w == o.w && h == o.h && label == o.label && samePoint(target, o.target) &&
           extra == o.extra;
}

Json sceneToJsonWithoutDoc(const Scene& scene) {
    SceneFields fields;
    Scene copy = scene;
    copy.doc.reset();
    copyMembers(copy, fields);
    return toJson(fields);
}

Scene sceneFromJsonWithoutDoc(const Json& value) {
    SceneFields fields;
    fromJson(value, fields);
    // A top-down scene's document is read by the caller; other families keep any `doc` as it came.
    if (fields.family == "topdown") fields.extra.erase("doc");
    Scene scene;
    copyMembers(fields, scene);
    return scene;
}

Scene* WorldProject::findScene(const std::string& id) {
    for (Scene& s : scenes)
        if (s.id == id) return &s;
    return nullptr;
}

const Scene* WorldProject::findScene(const std::string& id) const {
    for (const Scene& s : scenes)
        if (s.id == id) return &s;
    return nullptr;
}

WorldProject emptyWorld(const std::string& name) {
    WorldProject w;
    w.name = name;
    w.seed = "";
    w.family = "topdown";
    w.ambient = "dia";
    w.theme = "aldea";
    w.story.title = name;
    return w;
}

std::string sceneTypeKey(const Scene& scene) {
    if (scene.family == "platform") return scene.crashers ? "Arena Castle Crashers" : "Plataformas";
    if (scene.family == "track") return "Tablero";
    if (scene.family == "fall") return "Caída arcade";
    if (scene.family == "chess") return "Ajedrez";
    if (scene.family != "topdown") return "Tablero";
    if (scene.arkanoid) return "Arkanoid";
    if (scene.shooter) return "Naves";
    if (scene.adventure) return "Aventura";
    if (scene.sceneKind && *scene.sceneKind == "interior") return "Sala cenital";
    return "Exterior";
}

bool isEditableScene(const Scene& scene) {
    return scene.family == "topdown";
}

bool canBindScene(const Scene& scene) {
    return scene.family == "topdown" && !scene.shooter && !scene.arkanoid;
}

std::string randomBase36(int count) {
    static thread_local std::mt19937 rng{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> digit(0, 35);
    std::string out;
    for (int i = 0; i < count; ++i)
        out += kDigits[digit(rng)];
    return out;
}

std::string addedSceneId(std::size_t sceneCountAfter) {
    return "escena-" + std::to_string(sceneCountAfter) + "-" + randomBase36(4);
}

} // namespace kalidora
