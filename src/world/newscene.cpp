/*
 * Builds a world that holds a single new scene from a kind id and a set of options, and finds
 * scene names that are free in an existing world. A static table drives both: a kind's row gives
 * its size limits, its default name and whether it can be made. generateNewScene looks up the row,
 * clamps the size, settles the name and then takes one of two routes, a new exterior map or a
 * generated interior. The caller's world is only read, to see which names are in use.
 */
#include "world/newscene.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "generate/dungeonmap.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// The table rows and newSceneGroups share these constants, so a row's group and the list of groups
// cannot drift apart.
constexpr const char* kEditable = ktr("Mapas editables");
constexpr const char* kUnderground = ktr("Subterráneo");
constexpr const char* kPlayable = ktr("Escenas jugables");
constexpr const char* kChallenges = ktr("Retos");

// Rounds before clamping, so the result is a whole number within lo and hi. For a cave's width,
// with limits 1280 and 4096, 1000 gives 1280 and 1500.4 gives 1500. NaN and infinity give lo.
double clampSize(double v, int lo, int hi) {
    if (!std::isfinite(v)) return lo;
    return clampValue(roundHalfUp(v), static_cast<double>(lo), static_cast<double>(hi));
}

// The comparison is exact, case included. With a null world no name counts as taken.
bool nameTaken(const WorldProject* world, const std::string& name) {
    if (!world) return false;
    return std::any_of(world->scenes.begin(), world->scenes.end(),
                       [&](const Scene& s) { return s.name == name; });
}

} // namespace

// Built on the first call and kept until the program ends, so the pointers findNewSceneKind
// returns stay valid. The last row's name is also what defaultSceneName falls back to for an
// unknown kind. Setting available on another row is not enough to support it: generateNewScene
// sends each available kind other than exterior and iso to the dungeon generator.
const std::vector<NewSceneKind>& newSceneKinds() {
    static const std::vector<NewSceneKind> kinds = {
        {"exterior", ktr("Mapa"), ktr("Exterior"), ktr("Cenital con césped, rejilla, muros y tejados"), 1600,
         1100, 256, 4096, 256, 4096, kEditable, true},
        {"room", ktr("Sala"), ktr("Sala cenital"), ktr("Interior editable generado, listo para amueblar"),
         1600, 1100, 1280, 4096, 900, 2048, kEditable, false},
        {"iso", ktr("Mapa isométrico"), ktr("Isométrico"), ktr("Mapa editable con el pack isométrico"), 1600,
         1100, 256, 4096, 256, 4096, kEditable, true},
        {"dungeon", ktr("Mazmorra"), ktr("Mazmorra"), ktr("Salas de piedra, pasillos, puertas y antorchas"),
         2048, 1536, 1280, 4096, 900, 2048, kUnderground, true},
        {"cave", ktr("Cueva"), ktr("Cueva"), ktr("Galerías orgánicas con charcos, setas y escombros"), 2048,
         1536, 1280, 4096, 900, 2048, kUnderground, true},
        {"platform", ktr("Mirador"), ktr("Plataformas (mirador)"),
         ktr("Plataformas con una puerta Volver al inicio"), 1920, 960, 1280, 3072, 720, 1080, kPlayable,
         false},
        {"adventure", ktr("Sala de aventura"), ktr("Aventura"),
         ktr("Sala con ventana y retrato para examinar"), 1600, 1100, 1280, 4096, 900, 2048, kPlayable,
         false},
        {"shooter", ktr("Arena de naves"), ktr("Naves"), ktr("Reto espacial con oleadas y jefe"), 1600, 900,
         960, 1920, 600, 900, kChallenges, false},
        {"arkanoid", ktr("Sala de ladrillos"), ktr("Arkanoid"), ktr("Reto de ladrillos con pala y bola"),
         1600, 900, 960, 1920, 600, 900, kChallenges, false},
        {"board", ktr("Tablero de la oca"), ktr("Tablero de la oca"),
         ktr("Tablero con dado, fichas y casillas"), 1600, 1200, 1536, 4096, 1024, 4096, kChallenges, false},
        {"chess", ktr("Tablero de ajedrez"), ktr("Tablero de ajedrez"),
         ktr("Tablero 8 × 8 con piezas y FEN inicial"), 1280, 1024, 1280, 1280, 1024, 1024, kChallenges,
         false},
        {"crashers", ktr("Arena Castle Crashers"), ktr("Arena Castle Crashers"),
         ktr("Oleadas, jefe y salida sellada"), 1920, 960, 1280, 3072, 720, 1080, kChallenges, false},
    };
    return kinds;
}

const NewSceneKind* findNewSceneKind(const std::string& id) {
    for (const NewSceneKind& k : newSceneKinds())
        if (id == k.id) return &k;
    return nullptr;
}

const std::vector<const char*>& newSceneGroups() {
    static const std::vector<const char*> groups = {kEditable, kUnderground, kPlayable, kChallenges};
    return groups;
}

std::string defaultSceneName(const std::string& kind, const WorldProject* world) {
    const NewSceneKind* k = findNewSceneKind(kind);
    return unusedSceneName(k ? k->name : newSceneKinds().back().name, world);
}

std::string unusedSceneName(const std::string& base, const WorldProject* world) {
    if (!nameTaken(world, base)) return base;
    for (int n = 2; n <= 99; ++n) {
        std::string candidate = base + " " + std::to_string(n);
        if (!nameTaken(world, candidate)) return candidate;
    }
    return base + " " + toBase(static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()), 36);
}

NewSceneResult generateNewScene(const std::string& kind, const NewSceneOptions& options,
                                const WorldProject* world, const AssetLookup& assets) {
    NewSceneResult out;
    const NewSceneKind* k = findNewSceneKind(kind);
    // Both cases share one message and leave world empty, so a caller can tell failure from either
    // field.
    if (!k || !k->available) {
        out.error = WorldMessage{ktr("Este tipo de escena todavía no se puede crear"), {}};
        return out;
    }
    const double width = clampSize(options.width, k->minW, k->maxW);
    const double height = clampSize(options.height, k->minH, k->maxH);
    // A name given in the options is used as it stands, even when a scene of the world already has
    // it; only an empty one is replaced by a free default.
    const std::string name = options.name.empty() ? defaultSceneName(kind, world) : options.name;

    Scene scene;
    if (kind == "exterior" || kind == "iso") {
        // NaN, infinity, zero and negative tile sizes become 64.
        double tile = std::isfinite(options.tile) && options.tile > 0 ? options.tile : 64;
        scene = exteriorMapScene(kNewSceneId, name,
                                 std::make_shared<const MapDocument>(
                                     newMapDocument(width, height, tile, kind == "iso" ? "iso" : "top")));
    } else {
        DungeonRequest request;
        request.style = kind;
        request.width = width;
        request.height = height;
        // The kind is part of the seed, so one text gives different seeds per kind: "abc" becomes
        // "abc:dungeon" or "abc:cave". The project below keeps the plain seed.
        request.seed = options.seed + ":" + kind;
        request.ambient = options.ambient;
        DungeonResult result = generateDungeonMap(request, assets);
        scene = Scene(
            kNewSceneId, name,
            TopdownScene{
                std::make_shared<const MapDocument>(std::move(result.doc)), result.spawn, "interior", {}});
        scene.storyRole = "nivel";
    }

    WorldProject project = emptyWorld(name);
    project.family = "mixed";
    project.seed = options.seed;
    project.ambient = options.ambient;
    project.theme = options.theme;
    project.scenes.push_back(std::move(scene));
    out.world = std::move(project);
    return out;
}

} // namespace kalidora
