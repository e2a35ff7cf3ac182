#pragma once
// A world: scenes linked by portals, with a short story. Plain records; a scene owns its records
// outright and a portal names scenes only by id. Every record keeps the members of its JSON object
// that it does not name in `extra`, so reading then writing a world loses nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/jsonvalue.h"
#include "base/recordjson.h"
#include "document/mapdocument.h"
#include "document/mapfile.h"

namespace kalidora {

// ---- platform level --------------------------------------------------------------------------------

struct Sky {
    std::string top = "#6fb7e8";
    std::string bottom = "#d8eefa";
    bool stars = false;
    bool moon = false;
    Json extra = Json::object();
    bool operator==(const Sky&) const = default;
};

struct Motion {
    std::string axis = "x"; // "x" or "y"
    double range = 0;       // px
    double speed = 0;       // px/s
    Json extra = Json::object();
    bool operator==(const Motion&) const = default;
};

struct PlatformBody {
    double x = 0, y = 0, w = 0, h = 0;
    std::string kind = "platform"; // "ground", "platform", "moving", "oneway", "hazard", "water"
    std::string style = "grass";   // "grass", "stone", "wood", "metal", "lava"
    std::optional<Motion> motion;
    std::optional<bool> invisible; // true: collides but is not painted
    Json extra = Json::object();
    bool operator==(const PlatformBody&) const = default;
};

struct Ladder {
    double x = 0, y = 0, w = 0, h = 0; // y is the top, y + h the floor it stands on
    Json extra = Json::object();
    bool operator==(const Ladder&) const = default;
};

struct PlatformDoor {
    double x = 0, y = 0, w = 0, h = 0;
    std::string label;
    std::optional<std::string> targetSceneId;
    Json extra = Json::object();
    bool operator==(const PlatformDoor&) const = default;
};

struct Prop {
    std::string kind;
    double x = 0, y = 0; // y: the surface line it stands on
    double scale = 1;
    std::optional<bool> flip;
    Json extra = Json::object();
    bool operator==(const Prop&) const = default;
};

struct Enemy {
    double x = 0, y = 0;
    double patrol = 0; // half-width around x
    Json extra = Json::object();
    bool operator==(const Enemy&) const = default;
};

struct PlatformLevel {
    double width = 0, height = 0;
    std::string theme;
    std::string ambient;
    Sky sky;
    double groundY = 0;
    std::vector<PlatformBody> platforms;
    std::vector<Ladder> ladders;
    std::vector<PlatformDoor> doors;
    std::vector<Prop> props;
    Point spawn;
    std::vector<Point> coins;
    std::vector<Enemy> enemies;
    std::optional<ArtImage> art;
    Json extra = Json::object();
    bool operator==(const PlatformLevel&) const = default;
};

// ---- arena -----------------------------------------------------------------------------------------

struct RangePatrol {
    std::string axis = "x";
    double min = 0, max = 0, speed = 0;
    Json extra = Json::object();
    bool operator==(const RangePatrol&) const = default;
};

struct ArenaUnit {
    std::string ref;
    double count = 0, hp = 0, speed = 0;
    RangePatrol patrol;
    Json extra = Json::object();
    bool operator==(const ArenaUnit&) const = default;
};

struct ArenaGroup {
    double at = 0, duration = 0; // seconds
    std::string name;
    std::string formation = "line"; // "line", "vee", "column", "sine"
    double x = 0, y = 0, gapX = 0, gapY = 0;
    std::vector<ArenaUnit> units;
    Json extra = Json::object();
    bool operator==(const ArenaGroup&) const = default;
};

struct BossPatrol {
    std::string axis = "x";
    double range = 0, speed = 0;
    Json extra = Json::object();
    bool operator==(const BossPatrol&) const = default;
};

struct ArenaBoss {
    double at = 0;
    std::string ref, name;
    double x = 0, y = 0, w = 0, h = 0, hp = 0, speed = 0;
    BossPatrol patrol;
    Json clear; // as the generator wrote it
    Json extra = Json::object();
    bool operator==(const ArenaBoss&) const = default;
};

struct ArenaWaves {
    std::string goal = "boss";
    std::vector<ArenaGroup> groups;
    ArenaBoss boss;
    Json extra = Json::object();
    bool operator==(const ArenaWaves&) const = default;
};

struct Projectile {
    double w = 0, h = 0, lifetime = 0, gravity = 0;
    Json extra = Json::object();
    bool operator==(const Projectile&) const = default;
};

struct Attack {
    std::string kind = "melee";   // "melee" or "projectile"
    std::string trigger = "auto"; // "auto" or "button"
    double cooldownMs = 0, damage = 0, range = 0;
    std::vector<std::string> targetRoles; // "player" or "enemy"
    std::optional<double> speed;          // projectiles
    std::optional<Projectile> projectile; // projectiles
    Json extra = Json::object();
    bool operator==(const Attack&) const = default;
};

struct Blueprint {
    std::string ref, name;
    std::string kind = "grunt"; // "grunt", "brute", "archer"
    double x = 0, y = 0, w = 0, h = 0, hp = 0, damage = 0, points = 0, speed = 0;
    std::string role = "platform-enemy";
    std::string waveRef;
    bool useGravity = true, useLadders = false;
    RangePatrol patrol;
    std::optional<Attack> attack;
    std::string behavior;
    Json extra = Json::object();
    bool operator==(const Blueprint&) const = default;
};

struct ArenaPlayer {
    double hp = 0, speed = 0, jump = 0;
    Json attack; // as the generator wrote it
    Json extra = Json::object();
    bool operator==(const ArenaPlayer&) const = default;
};

struct ArenaExit {
    double doorIndex = 0;
    std::string label, goal;
    bool gatedByBoss = false;
    Json extra = Json::object();
    bool operator==(const ArenaExit&) const = default;
};

struct ArenaRecord {
    ArenaWaves waves;
    std::vector<Blueprint> blueprints;
    ArenaPlayer player;
    ArenaExit exit;
    std::string hint;
    Json extra = Json::object();
    bool operator==(const ArenaRecord&) const = default;
};

// ---- boards ----------------------------------------------------------------------------------------

struct TrackCell {
    std::string id;
    std::vector<double> poly; // the four corners x, y clockwise from the top-left
    std::string type = "neutral";
    std::string label;
    std::optional<std::string> message;
    std::optional<Json> effect; // list of operations {op, ...}
    std::optional<double> linkTo;
    std::optional<std::string> linkKind; // "up", "down" or "jump"
    Json extra = Json::object();
    bool operator==(const TrackCell&) const = default;
};

struct TrackRecord {
    double width = 0, height = 0;
    std::string theme;
    std::string mode = "linear"; // "linear" or "circuit"
    double dice = 1, diceFaces = 6, laps = 0, seed = 0;
    std::vector<TrackCell> cells;
    double players = 2;
    Json extra = Json::object();
    bool operator==(const TrackRecord&) const = default;
};

struct ChessRecord {
    double width = 0, height = 0;
    double squares = 8;
    double cell = 0;
    Point board{0, 0};
    std::string theme = "wood"; // "wood", "marble" or "neon"
    std::string fen;
    Json extra = Json::object();
    bool operator==(const ChessRecord&) const = default;
};

struct FallPiece {
    double col = 0, row = 0, w = 1, h = 1;
    std::string kind = "platform"; // "platform" or "hazard"
    Json extra = Json::object();
    bool operator==(const FallPiece&) const = default;
};

struct FallRecord {
    double width = 0, height = 0;
    double columns = 10, rows = 18, cell = 36;
    double dropMs = 0, minDropMs = 0, speedup = 0, seed = 0;
    std::string background, frame, line, text;
    std::optional<Point> board;
    std::optional<double> spawnCol, goalRow;
    std::vector<FallPiece> pieces;
    Json extra = Json::object();
    bool operator==(const FallRecord&) const = default;
};

struct Board {
    std::string kind; // "track", "chess" or "fall"
    std::optional<TrackRecord> track;
    std::optional<ChessRecord> chess;
    std::optional<FallRecord> fall;
    Json extra = Json::object();
    bool operator==(const Board&) const = default;
};

// ---- top-down game records -------------------------------------------------------------------------

struct HotspotUse {
    std::string item;
    bool consume = false, removeSelf = false;
    std::optional<std::string> gotoSceneId;
    Json extra = Json::object();
    bool operator==(const HotspotUse&) const = default;
};

// Pictures are SVG texts; an export may keep a rasterised copy in `artPng`, never written to a file.
struct Hotspot {
    std::string key, name;
    double x = 0, y = 0, w = 0, h = 0;
    std::string art;
    std::optional<std::string> examine;
    std::optional<HotspotUse> use;
    std::optional<std::string> tapGotoSceneId;
    std::optional<bool> hidden;
    std::vector<std::uint8_t> artPng;
    Json extra = Json::object();
    bool operator==(const Hotspot&) const = default;
};

struct AdventureItem {
    std::string ref, name;
    double x = 0, y = 0, w = 0, h = 0;
    std::string art;
    std::vector<std::uint8_t> artPng;
    Json extra = Json::object();
    bool operator==(const AdventureItem&) const = default;
};

struct AdventureRecord {
    std::string objective;
    std::vector<Hotspot> hotspots;
    std::vector<AdventureItem> items;
    Json extra = Json::object();
    bool operator==(const AdventureRecord&) const = default;
};

struct Ship {
    std::string ref, name, art;
    double w = 0, h = 0, hp = 0;
    std::vector<std::uint8_t> artPng;
    Json extra = Json::object();
    bool operator==(const Ship&) const = default;
};

struct ShooterUnit {
    std::string ref;
    double count = 0, hp = 0, speed = 0;
    bool flying = true;
    Json extra = Json::object();
    bool operator==(const ShooterUnit&) const = default;
};

struct ShooterGroup {
    double at = 0, duration = 0;
    std::string name, formation = "line";
    double x = 0, y = 0, gapX = 0, gapY = 0;
    std::vector<ShooterUnit> units;
    Json extra = Json::object();
    bool operator==(const ShooterGroup&) const = default;
};

struct ShooterBoss {
    double at = 0;
    std::string ref, name;
    double x = 0, y = 0, w = 0, h = 0, hp = 0, range = 0, speed = 0;
    Json extra = Json::object();
    bool operator==(const ShooterBoss&) const = default;
};

struct ShooterRecord {
    double width = 0, height = 0, stars = 0, seed = 0;
    std::string hint;
    std::vector<Ship> ships;
    std::vector<ShooterGroup> groups;
    ShooterBoss boss;
    Json extra = Json::object();
    bool operator==(const ShooterRecord&) const = default;
};

struct Brick {
    double x = 0, y = 0, w = 0, h = 0, row = 0, hp = 1;
    std::string art;
    std::vector<std::uint8_t> artPng;
    Json extra = Json::object();
    bool operator==(const Brick&) const = default;
};

struct Pickup {
    double x = 0, y = 0, w = 0, h = 0, seconds = 0;
    std::string art;
    std::vector<std::uint8_t> artPng;
    Json extra = Json::object();
    bool operator==(const Pickup&) const = default;
};

struct ArkanoidRecord {
    double width = 0, height = 0, seed = 0;
    std::string hint;
    std::vector<Brick> bricks;
    std::vector<Pickup> pickups;
    Json extra = Json::object();
    bool operator==(const ArkanoidRecord&) const = default;
};

// ---- scenes, portals, worlds -----------------------------------------------------------------------

// What a top-down scene carries beside its map: at most one game record.
using TopdownGame = std::variant<std::monostate, AdventureRecord, ShooterRecord, ArkanoidRecord>;

// "topdown": a map. Adventures are edited on the canvas; shooter and arkanoid sectors are not.
struct TopdownScene {
    // The document is shared, never changed in place: an edit stores a new one, so copies of a
    // world (undo snapshots, autosave) are cheap and a changed scene is a new pointer.
    std::shared_ptr<const MapDocument> doc;
    std::optional<Point> spawn;           // the player's centre, map px
    std::optional<std::string> sceneKind; // "exterior" or "interior"
    TopdownGame game;
    bool operator==(const TopdownScene& o) const;
};

// "platform": a side-view level; an arena when it has waves.
struct PlatformScene {
    std::optional<PlatformLevel> platform;
    std::optional<Point> spawn; // a copy of the level's spawn
    std::optional<ArenaRecord> crashers;
    bool operator==(const PlatformScene& o) const;
};

// The boards: a scene size, the board record and, for tracks, a painted background.
struct BoardScene {
    std::optional<double> width, height;
    std::optional<Board> board;
    std::optional<ArtImage> art;
    bool operator==(const BoardScene&) const = default;
};
struct TrackScene : BoardScene {
    bool operator==(const TrackScene&) const = default;
};
struct ChessScene : BoardScene {
    bool operator==(const ChessScene&) const = default;
};
struct FallScene : BoardScene {
    bool operator==(const FallScene&) const = default;
};

// A family this program does not know: its members stay in the scene's `extra` as they came.
struct OtherScene {
    std::string family;
    bool operator==(const OtherScene&) const = default;
};

// One alternative per family; the family's word is written only at the file boundary.
using SceneData = std::variant<TopdownScene, PlatformScene, TrackScene, ChessScene, FallScene, OtherScene>;

struct Scene {
    std::string id;
    std::string name;
    bool start = false;
    std::string storyRole;
    std::optional<bool> handEdited;
    SceneData data; // a default scene is an empty top-down one
    // Members this scene's family does not name, in the order they came (a game record beside the
    // one a top-down scene keeps, a board on a platform scene, everything of an unknown family).
    Json extra = Json::object();

    Scene() = default;
    Scene(std::string id, std::string name, SceneData data);

    // "topdown", "platform", "track", "chess", "fall" or the word of an unknown family.
    std::string family() const;
    template <typename Family> bool is() const { return std::holds_alternative<Family>(data); }
    template <typename Family> Family* as() { return std::get_if<Family>(&data); }
    template <typename Family> const Family* as() const { return std::get_if<Family>(&data); }

    // The family's records; empty or nullptr when the scene is of another family or has none.
    const std::shared_ptr<const MapDocument>& doc() const;
    std::optional<Point> spawn() const;
    std::optional<std::string> sceneKind() const;
    AdventureRecord* adventure();
    const AdventureRecord* adventure() const;
    ShooterRecord* shooter();
    const ShooterRecord* shooter() const;
    ArkanoidRecord* arkanoid();
    const ArkanoidRecord* arkanoid() const;
    PlatformLevel* platform();
    const PlatformLevel* platform() const;
    ArenaRecord* crashers();
    const ArenaRecord* crashers() const;
    BoardScene* boardScene();
    const BoardScene* boardScene() const;
    Board* board();
    const Board* board() const;

    bool operator==(const Scene&) const = default;
};

struct Portal {
    std::string id;
    std::string fromSceneId, toSceneId;
    std::string kind = "door"; // "door" or "edge"
    double x = 0, y = 0, w = 0, h = 0;
    std::string label;
    Point target{NAN, NAN}; // a coordinate that is not a finite number is kept as NaN
    Json extra = Json::object();
    bool operator==(const Portal& o) const;
};

struct StoryAct {
    std::string title, goal;
    std::vector<std::string> scenes;
    Json extra = Json::object();
    bool operator==(const StoryAct&) const = default;
};

struct StoryBoss {
    std::string name, sceneId, hint;
    Json extra = Json::object();
    bool operator==(const StoryBoss&) const = default;
};

struct Story {
    std::string title, premise;
    std::vector<StoryAct> acts;
    std::vector<StoryBoss> bosses;
    Json extra = Json::object();
    bool operator==(const Story&) const = default;
};

inline constexpr const char* kWorldAppId = "kalidora-maps-world";

struct WorldProject {
    std::string format = kWorldAppId;
    int version = 1;
    std::string name;
    std::string seed;
    std::string family = "mixed";
    std::string ambient = "dia";
    std::string theme = "aldea";
    std::vector<Scene> scenes;
    std::vector<Portal> portals;
    Story story;
    Json extra = Json::object(); // members of the file this record does not name
    bool operator==(const WorldProject&) const = default;

    Scene* findScene(const std::string& id);
    const Scene* findScene(const std::string& id) const;
};

KALIDORA_RECORD_DECLARE(Sky)
KALIDORA_RECORD_DECLARE(Motion)
KALIDORA_RECORD_DECLARE(PlatformBody)
KALIDORA_RECORD_DECLARE(Ladder)
KALIDORA_RECORD_DECLARE(PlatformDoor)
KALIDORA_RECORD_DECLARE(Prop)
KALIDORA_RECORD_DECLARE(Enemy)
KALIDORA_RECORD_DECLARE(PlatformLevel)
KALIDORA_RECORD_DECLARE(RangePatrol)
KALIDORA_RECORD_DECLARE(ArenaUnit)
KALIDORA_RECORD_DECLARE(ArenaGroup)
KALIDORA_RECORD_DECLARE(BossPatrol)
KALIDORA_RECORD_DECLARE(ArenaBoss)
KALIDORA_RECORD_DECLARE(ArenaWaves)
KALIDORA_RECORD_DECLARE(Projectile)
KALIDORA_RECORD_DECLARE(Attack)
KALIDORA_RECORD_DECLARE(Blueprint)
KALIDORA_RECORD_DECLARE(ArenaPlayer)
KALIDORA_RECORD_DECLARE(ArenaExit)
KALIDORA_RECORD_DECLARE(ArenaRecord)
KALIDORA_RECORD_DECLARE(TrackCell)
KALIDORA_RECORD_DECLARE(TrackRecord)
KALIDORA_RECORD_DECLARE(ChessRecord)
KALIDORA_RECORD_DECLARE(FallPiece)
KALIDORA_RECORD_DECLARE(FallRecord)
KALIDORA_RECORD_DECLARE(Board)
KALIDORA_RECORD_DECLARE(HotspotUse)
KALIDORA_RECORD_DECLARE(Hotspot)
KALIDORA_RECORD_DECLARE(AdventureItem)
KALIDORA_RECORD_DECLARE(AdventureRecord)
KALIDORA_RECORD_DECLARE(Ship)
KALIDORA_RECORD_DECLARE(ShooterUnit)
KALIDORA_RECORD_DECLARE(ShooterGroup)
KALIDORA_RECORD_DECLARE(ShooterBoss)
KALIDORA_RECORD_DECLARE(ShooterRecord)
KALIDORA_RECORD_DECLARE(Brick)
KALIDORA_RECORD_DECLARE(Pickup)
KALIDORA_RECORD_DECLARE(ArkanoidRecord)
KALIDORA_RECORD_DECLARE(Portal)
KALIDORA_RECORD_DECLARE(StoryAct)
KALIDORA_RECORD_DECLARE(StoryBoss)
KALIDORA_RECORD_DECLARE(Story)

// A scene without its `doc` (the world file writes the document as map text after the rest).
Json sceneToJsonWithoutDoc(const Scene& scene);
// A scene's members except `doc`; the caller reads the document. The family's word picks the
// alternative; members the family does not name stay in `extra`.
Scene sceneFromJsonWithoutDoc(const Json& value);

// An exterior top-down scene of a map as a world first holds it: the player at the map's centre,
// story role "nivel".
Scene exteriorMapScene(std::string id, std::string name, std::shared_ptr<const MapDocument> doc);
// A platform scene of a level, an arena when `arena` is given; the scene's spawn is the level's.
Scene platformLevelScene(std::string id, std::string name, PlatformLevel level,
                         std::optional<ArenaRecord> arena = std::nullopt);

// The empty world for a name.
WorldProject emptyWorld(const std::string& name);

// "Arena Castle Crashers", "Plataformas", "Tablero", "Caída arcade", "Ajedrez", "Arkanoid", "Naves",
// "Aventura", "Sala cenital" or "Exterior" (translation keys).
std::string sceneTypeKey(const Scene& scene);
// Edited through the map editor: the "topdown" family. Shooter and arkanoid sectors are still
// never loaded into it (see canBindScene).
bool isEditableScene(const Scene& scene);
// A scene the map editor can hold: "topdown" without a shooter or arkanoid record.
bool canBindScene(const Scene& scene);

// Identifier forms. escena-{n}-{r}: n the scene count after adding, r four random base-36 characters.
inline constexpr const char* kFirstSceneId = "escena-1";
std::string addedSceneId(std::size_t sceneCountAfter);
// Four random base-36 characters.
std::string randomBase36(int count = 4);

} // namespace kalidora
