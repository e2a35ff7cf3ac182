/*
 * Converts scenes to JSON and back without their map documents, and gives typed access to the
 * variant that holds the data of each scene's family. Reading picks the alternative from the
 * family text and puts in `extra` what that alternative would not write itself; writing merges the
 * common members, the family's own and `extra` in one fixed order, so data the program does not
 * know survives a round trip. The const accessors do the lookups in the variant and the writable
 * ones reuse them. The remaining functions build new scenes and worlds, name scene types and make
 * scene ids.
 */
#include "world/worldproject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>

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

// Two NaN coordinates count as equal here. With plain == a point holding NaN would differ from its
// own copy, and an unchanged scene would compare as changed.
bool samePoint(const Point& a, const Point& b) {
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

// Two missing spawns are equal. The points are read only after the first test has shown that both
// sides agree on having one.
bool sameSpawn(const std::optional<Point>& a, const std::optional<Point>& b) {
    return a.has_value() == b.has_value() && (!a || samePoint(*a, *b));
}

// Joins several lambdas into one callable so that std::visit picks the branch by type. An
// alternative that no lambda accepts is a compile error, which points to the visits to extend when
// a family is added.
template <typename... F> struct Overloaded : F... { using F::operator()...; };

// The scene members in the order they are written, whatever the family; a top-down scene's `doc`
// follows them in the world file.
constexpr std::array<std::string_view, 17> kSceneOrder{
    "id",       "name",  "family",    "start",     "storyRole", "handEdited",
    "platform", "spawn", "sceneKind", "adventure", "shooter",   "arkanoid",
    "crashers", "width", "height",    "board",     "art"};
// The members that Scene handles itself. They never go to `extra` when a scene is read, even when
// their value is null.
constexpr std::array<std::string_view, 6> kCommonMembers{"id",    "name",      "family",
                                                         "start", "storyRole", "handEdited"};

bool listed(const auto& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// One definition on the base serves track, chess and fall scenes: familyToJson takes all three as
// a BoardScene, and boardFromJson reads them through it.
KALIDORA_RECORD_DEFINE(PlatformScene, platform, spawn, crashers)
KALIDORA_RECORD_DEFINE(BoardScene, width, height, board, art)

Json familyToJson(const SceneData& data) {
    // Besides writing, this tells sceneFromJsonWithoutDoc which members the family took. An
    // OtherScene gives an empty object, so everything beyond the common members stays in `extra`.
    // The top-down branch leaves the document out.
    return std::visit(
        Overloaded{[](const TopdownScene& t) {
                       Json out = Json::object();
                       recordjson::writeMember(out, "spawn", t.spawn);
                       recordjson::writeMember(out, "sceneKind", t.sceneKind);
                       // The variant holds one alternative at a time, so at most one of the three
                       // game members is written, and none for monostate.
                       std::visit(Overloaded{[](std::monostate) {},
                                             [&](const AdventureRecord& a) { out["adventure"] = toJson(a); },
                                             [&](const ShooterRecord& r) { out["shooter"] = toJson(r); },
                                             [&](const ArkanoidRecord& r) { out["arkanoid"] = toJson(r); }},
                                  t.game);
                       return out;
                   },
                   [](const PlatformScene& p) { return toJson(p); },
                   [](const BoardScene& b) { return toJson(b); },
                   [](const OtherScene&) { return Json::object(); }},
        data);
}

// The cast selects the reader of the base, while the return type keeps the exact family, which is
// what the variant records and Scene::family later reports.
template <typename Family> Family boardFromJson(const Json& in) {
    Family f;
    fromJson(in, static_cast<BoardScene&>(f));
    return f;
}

// A family text that matches none of the names, the empty one included, is stored in an OtherScene
// so that it can be written back unchanged.
SceneData familyFromJson(const std::string& family, const Json& in) {
    if (family == "topdown") {
        TopdownScene t;
        recordjson::readMember(in, "spawn", t.spawn);
        recordjson::readMember(in, "sceneKind", t.sceneKind);
        // At most one game record; a file with more keeps the others as they came, and the one
        // kept is the one the scene's type label names first.
        std::optional<AdventureRecord> adventure;
        std::optional<ShooterRecord> shooter;
        std::optional<ArkanoidRecord> arkanoid;
        // The order of these reads is the order of the tests in sceneTypeKey; change both
        // together. With "arkanoid" and "shooter" both readable, only the first is taken,
        // familyToJson then omits "shooter", and the caller therefore keeps that one in `extra`.
        recordjson::readMember(in, "arkanoid", arkanoid);
        if (!arkanoid) recordjson::readMember(in, "shooter", shooter);
        if (!arkanoid && !shooter) recordjson::readMember(in, "adventure", adventure);
        if (arkanoid)
            t.game = std::move(*arkanoid);
        else if (shooter)
            t.game = std::move(*shooter);
        else if (adventure)
            t.game = std::move(*adventure);
        return t;
    }
    if (family == "platform") {
        PlatformScene p;
        fromJson(in, p);
        return p;
    }
    if (family == "track") return boardFromJson<TrackScene>(in);
    if (family == "chess") return boardFromJson<ChessScene>(in);
    if (family == "fall") return boardFromJson<FallScene>(in);
    return OtherScene{family};
}

// Scene::doc returns a reference, so its null answer needs an object that outlives the call.
const std::shared_ptr<const MapDocument> kNoDoc;

} // namespace

// The same pointer settles the document at once; the contents are compared only when two different
// documents exist. One missing document against a present one is a difference.
bool TopdownScene::operator==(const TopdownScene& o) const {
    const bool sameDoc = doc == o.doc || (doc && o.doc && *doc == *o.doc);
    return sameDoc && sameSpawn(spawn, o.spawn) && sceneKind == o.sceneKind && game == o.game;
}

bool PlatformScene::operator==(const PlatformScene& o) const {
    return platform == o.platform && sameSpawn(spawn, o.spawn) && crashers == o.crashers;
}

Scene::Scene(std::string id, std::string name, SceneData data)
    : id(std::move(id)), name(std::move(name)), data(std::move(data)) {}

// The text is derived from the alternative held, so it cannot disagree with `data`. Only
// OtherScene stores its own.
std::string Scene::family() const {
    return std::visit(Overloaded{[](const TopdownScene&) { return std::string("topdown"); },
                                 [](const PlatformScene&) { return std::string("platform"); },
                                 [](const TrackScene&) { return std::string("track"); },
                                 [](const ChessScene&) { return std::string("chess"); },
                                 [](const FallScene&) { return std::string("fall"); },
                                 [](const OtherScene& o) { return o.family; }},
                      data);
}

// The reference points into the scene's data: copy the shared pointer if it must outlive a change
// of the scene.
const std::shared_ptr<const MapDocument>& Scene::doc() const {
    const TopdownScene* t = as<TopdownScene>();
    return t ? t->doc : kNoDoc;
}

// Only top-down and platform scenes can have a spawn here; for a platform scene it is the scene's
// own value, not the one inside its level.
std::optional<Point> Scene::spawn() const {
    if (const TopdownScene* t = as<TopdownScene>()) return t->spawn;
    if (const PlatformScene* p = as<PlatformScene>()) return p->spawn;
    return std::nullopt;
}

std::optional<std::string> Scene::sceneKind() const {
    const TopdownScene* t = as<TopdownScene>();
    return t ? t->sceneKind : std::nullopt;
}

namespace {

// Gives null both for a scene that is not top-down and for a top-down scene whose game is another
// record or none.
template <typename Record> const Record* gameRecord(const Scene& scene) {
    const TopdownScene* t = scene.as<TopdownScene>();
    return t ? std::get_if<Record>(&t->game) : nullptr;
}

// The writable form of a const accessor's answer: the scene itself is not const.
template <typename T> T* writable(const T* p) {
    // The cast is sound only because the callers are non-const members of Scene. Used on a scene
    // declared const, writing through the result would be undefined behaviour.
    return const_cast<T*>(p);
}

} // namespace

// This and the lookups below return pointers into `data`, so a pointer must not be used after
// `data` is given another alternative. Null means that the scene has no such record.
const AdventureRecord* Scene::adventure() const {
    return gameRecord<AdventureRecord>(*this);
}
const ShooterRecord* Scene::shooter() const {
    return gameRecord<ShooterRecord>(*this);
}
const ArkanoidRecord* Scene::arkanoid() const {
    return gameRecord<ArkanoidRecord>(*this);
}
// Null does not prove that the scene belongs to another family: a platform scene may lack its
// level, and likewise its arena.
const PlatformLevel* Scene::platform() const {
    const PlatformScene* p = as<PlatformScene>();
    return p && p->platform ? &*p->platform : nullptr;
}
const ArenaRecord* Scene::crashers() const {
    const PlatformScene* p = as<PlatformScene>();
    return p && p->crashers ? &*p->crashers : nullptr;
}
const BoardScene* Scene::boardScene() const {
    return std::visit(
        [](const auto& family) -> const BoardScene* {
            // The base class is tested at compile time, so a new alternative derived from
            // BoardScene is found without a change here.
            if constexpr (std::is_base_of_v<BoardScene, std::decay_t<decltype(family)>>)
                return &family;
            else
                return nullptr;
        },
        data);
}
const Board* Scene::board() const {
    const BoardScene* b = boardScene();
    return b && b->board ? &*b->board : nullptr;
}

AdventureRecord* Scene::adventure() {
    // std::as_const selects the const overload. Without it this method would call itself without
    // end. The writable accessors below rely on the same step.
    return writable(std::as_const(*this).adventure());
}
ShooterRecord* Scene::shooter() {
    return writable(std::as_const(*this).shooter());
}
ArkanoidRecord* Scene::arkanoid() {
    return writable(std::as_const(*this).arkanoid());
}
PlatformLevel* Scene::platform() {
    return writable(std::as_const(*this).platform());
}
ArenaRecord* Scene::crashers() {
    return writable(std::as_const(*this).crashers());
}
BoardScene* Scene::boardScene() {
    return writable(std::as_const(*this).boardScene());
}
Board* Scene::board() {
    return writable(std::as_const(*this).board());
}

// The target goes through samePoint, so a NaN target equals its copy, while the portal's own
// position and size use plain ==. Kept unknown members count too.
bool Portal::operator==(const Portal& o) const {
    return id == o.id && fromSceneId == o.fromSceneId && toSceneId == o.toSceneId && kind == o.kind &&
           x == o.x && y == o.y && w == o.w && h == o.h && label == o.label && samePoint(target, o.target) &&
           extra == o.extra;
}

Json sceneToJsonWithoutDoc(const Scene& scene) {
    Json named = Json::object();
    recordjson::writeMember(named, "id", scene.id);
    recordjson::writeMember(named, "name", scene.name);
    // Assigned directly, so the member is present even for an empty family: a scene read without
    // one is written with "family" as an empty string.
    named["family"] = scene.family();
    recordjson::writeMember(named, "start", scene.start);
    recordjson::writeMember(named, "storyRole", scene.storyRole);
    recordjson::writeMember(named, "handEdited", scene.handEdited);
    Json own = familyToJson(scene.data);
    // Every member in the one scene order, whether the family names it or `extra` kept it; the
    // family's own value wins over a kept one of the same name.
    Json out = Json::object();
    // For each name the common members are tried first, then the family's, then `extra`. A "width"
    // that a top-down scene kept in `extra` is thus still written after "crashers" and before
    // "height".
    for (std::string_view key : kSceneOrder) {
        if (auto it = named.find(key); it != named.end())
            out[std::string(key)] = std::move(*it);
        else if (auto mine = own.find(key); mine != own.end())
            out[std::string(key)] = std::move(*mine);
        else if (const Json* kept = recordjson::member(scene.extra, key))
            out[std::string(key)] = *kept;
    }
    // Members outside the scene order come last. A kept "doc" is skipped for a top-down scene,
    // where that name belongs to the map document; in another family it is an ordinary kept
    // member.
    const bool topdown = scene.is<TopdownScene>();
    for (auto it = scene.extra.begin(); it != scene.extra.end(); ++it)
        if (!listed(kSceneOrder, it.key()) && !(topdown && it.key() == "doc")) out[it.key()] = it.value();
    return out;
}

Scene sceneFromJsonWithoutDoc(const Json& value) {
    Scene scene;
    recordjson::readMember(value, "id", scene.id);
    recordjson::readMember(value, "name", scene.name);
    recordjson::readMember(value, "start", scene.start);
    recordjson::readMember(value, "storyRole", scene.storyRole);
    recordjson::readMember(value, "handEdited", scene.handEdited);
    scene.data = familyFromJson(recordjson::textOr(value, "family", ""), value);
    // What the family did not take is kept as it came, except members of the scene order without a
    // value; a top-down scene's document is read by the caller.
    const Json taken = familyToJson(scene.data);
    const bool topdown = scene.is<TopdownScene>();
    // Only an object has keys to walk; any other JSON value leaves `extra` empty.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            if (listed(kCommonMembers, key) || taken.contains(key) || (topdown && key == "doc")) continue;
            // For example, "width" with null in a top-down scene is dropped, while a name outside
            // the scene order is kept even with null.
            if (listed(kSceneOrder, key) && it.value().is_null()) continue;
            scene.extra[key] = it.value();
        }
    }
    return scene;
}

Scene exteriorMapScene(std::string id, std::string name, std::shared_ptr<const MapDocument> doc) {
    // `doc` must not be null. The centre is taken before the next statement moves `doc` away.
    // Dividing by 2.0 hands 12.5, not 12, to the rounding for a width of 25.
    const Point centre{roundHalfUp(doc->width / 2.0), roundHalfUp(doc->height / 2.0)};
    Scene s(std::move(id), std::move(name), TopdownScene{std::move(doc), centre, "exterior", {}});
    s.storyRole = "nivel";
    return s;
}

Scene platformLevelScene(std::string id, std::string name, PlatformLevel level,
                         std::optional<ArenaRecord> arena) {
    // Copied before `level` is moved from below. The scene's spawn and the level's start equal but
    // are separate values, so changing one leaves the other as it was.
    const Point spawn = level.spawn;
    return Scene(std::move(id), std::move(name), PlatformScene{std::move(level), spawn, std::move(arena)});
}

// A linear search that gives the first scene with the id, or null. The pointer refers into
// `scenes`, so look it up again after adding or removing scenes.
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
    // The story title starts as the world's name but is a separate copy; renaming the world later
    // does not change it.
    w.story.title = name;
    return w;
}

std::string sceneTypeKey(const Scene& scene) {
    return std::visit(Overloaded{[](const TopdownScene& t) -> std::string {
                                     // The game record is tested before the scene kind, so an
                                     // "interior" scene with a shooter record is "Naves", not
                                     // "Sala cenital".
                                     if (std::holds_alternative<ArkanoidRecord>(t.game)) return "Arkanoid";
                                     if (std::holds_alternative<ShooterRecord>(t.game)) return "Naves";
                                     if (std::holds_alternative<AdventureRecord>(t.game)) return "Aventura";
                                     if (t.sceneKind && *t.sceneKind == "interior") return "Sala cenital";
                                     return "Exterior";
                                 },
                                 [](const PlatformScene& p) -> std::string {
                                     // The arena record alone decides, whether or not the scene
                                     // has a level.
                                     return p.crashers ? "Arena Castle Crashers" : "Plataformas";
                                 },
                                 [](const FallScene&) -> std::string { return "Caída arcade"; },
                                 [](const ChessScene&) -> std::string { return "Ajedrez"; },
                                 [](const auto&) -> std::string { return "Tablero"; }},
                      scene.data);
}

bool isEditableScene(const Scene& scene) {
    return scene.is<TopdownScene>();
}

// An adventure scene can still be bound; among top-down scenes only the shooter and arkanoid games
// rule it out.
bool canBindScene(const Scene& scene) {
    return scene.is<TopdownScene>() && !scene.shooter() && !scene.arkanoid();
}

std::string randomBase36(int count) {
    // Each thread seeds and keeps its own generator, so concurrent calls share no state and need
    // no lock.
    static thread_local std::mt19937 rng{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Both bounds are included: 0 to 35 covers the 36 digits and never reaches the terminating
    // null of the array. A count of zero or less gives an empty string.
    std::uniform_int_distribution<int> digit(0, 35);
    std::string out;
    for (int i = 0; i < count; ++i)
        out += kDigits[digit(rng)];
    return out;
}

// With 3 scenes after the addition, the id is "escena-3-" and four random characters. The count
// alone would repeat after a scene is removed and another added; the suffix has 36^4 = 1,679,616
// forms, which makes a clash unlikely but not impossible.
std::string addedSceneId(std::size_t sceneCountAfter) {
    return "escena-" + std::to_string(sceneCountAfter) + "-" + randomBase36(4);
}

} // namespace kalidora
