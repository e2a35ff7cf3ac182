/*
 * Turns a board scene plus dialog values or a seed text into a new scene, working on a copy so
 * that the scene passed in stays as it was. Track edits take one of two routes: applying writes
 * the play settings onto the existing track, while regenerating first asks the track generator for
 * new cells and then puts settings on top. Chess boards have only the applying route, guarded by
 * the FEN check. An empty optional means that the scene holds no such board or that the position
 * was refused.
 */
#include "generate/scenes/boardconfig.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardpresets.h"
#include "generate/scenes/chessrecord.h"
#include "generate/scenes/trackscene.h"
#include "generate/themedmap.h"
#include "world/chessfen.h"
#include "world/projectstore.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// A non-finite value yields the fallback exactly as given, neither rounded nor clamped. With
// bounds 2 and 4, 7 becomes 4, while NaN keeps the old setting.
double clampRounded(double v, double lo, double hi, double fallback) {
    return std::isfinite(v) ? clampValue(roundHalfUp(v), lo, hi) : fallback;
}

// Compares exactly, so 10.5 or NaN is refused rather than moved to a nearby die.
bool isDiceFaces(double faces) {
    return faces == 4 || faces == 6 || faces == 8 || faces == 10 || faces == 12;
}

// The play settings of the dialog over a track; its cells and mode stay.
void applyPlay(TrackRecord& t, const TrackConfig& c) {
    if (findMapTheme(c.theme)) t.theme = c.theme;
    t.players = clampRounded(c.players, 2, 4, t.players);
    t.dice = clampRounded(c.dice, 1, 2, t.dice);
    if (isDiceFaces(c.diceFaces)) t.diceFaces = c.diceFaces;
    // Reads the track's own mode, which must therefore be final before this runs. On a circuit 12
    // laps become 9; in another mode the result is 0 whatever was asked.
    t.laps = t.mode == "circuit" ? clampRounded(c.laps, 0, 9, t.laps) : 0;
}

// The generator preset a track was made with.
std::string presetOf(const TrackRecord& t) {
    // The record is not asked for a preset name, so it is inferred from the mode and then from the
    // current cell count: 63 cells give "oca", 100 give "serpientes".
    if (t.mode == "circuit") return "circuito";
    return t.cells.size() >= 100 ? "serpientes" : "oca";
}

// Runs the generator at the old track's size. Only the mode is restored here; dice, faces and laps
// are left to the callers.
TrackRecord freshCells(const WorldProject& world, const Scene& scene, const TrackRecord& old,
                       const std::string& seed, const std::string& theme, double players) {
    TrackSceneInput in;
    in.preset = presetOf(old);
    in.name = scene.name;
    in.seed = seed;
    in.theme = theme;
    in.ambient = world.ambient.empty() ? "dia" : world.ambient;
    in.width = old.width;
    in.height = old.height;
    in.players = players;
    TrackRecord fresh = generateTrackScene(in);
    fresh.mode = old.mode;
    return fresh;
}

} // namespace

TrackConfig trackConfigOf(const Scene& scene) {
    TrackConfig c;
    c.name = scene.name;
    if (const TrackRecord* t = sceneTrack(scene)) {
        c.theme = t->theme;
        c.players = t->players;
        c.dice = t->dice;
        c.diceFaces = t->diceFaces;
        c.laps = t->laps;
    }
    return c;
}

// The check on the source scene is what makes dereferencing the copy's track valid.
std::optional<Scene> applyTrackConfig(const Scene& scene, const TrackConfig& config) {
    if (!sceneTrack(scene)) return std::nullopt;
    Scene out = scene;
    applyPlay(*out.board()->track, config);
    if (!config.name.empty()) out.name = config.name;
    return out;
}

std::optional<Scene> regenerateTrackConfig(const WorldProject& world, const Scene& scene,
                                           const TrackConfig& config, const std::string& seed) {
    // Points into the source scene, not the copy, so the old values stay readable until the copy's
    // track is replaced.
    const TrackRecord* old = sceneTrack(scene);
    if (!old) return std::nullopt;
    Scene out = scene;
    // Theme and players are settled before generation because they are inputs to it. Dice, faces
    // and laps can wait for applyPlay, which needs the mode that freshCells has restored.
    TrackRecord t =
        freshCells(world, scene, *old, seed, findMapTheme(config.theme) ? config.theme : old->theme,
                   clampRounded(config.players, 2, 4, old->players));
    applyPlay(t, config);
    out.board()->track = std::move(t);
    if (!config.name.empty()) out.name = config.name;
    return out;
}

// A typed text comes back untouched, so typing it again repeats the seed. The fallback changes
// with the clock in milliseconds.
std::string configSeedText(const WorldProject& world, const std::string& typed) {
    if (!typed.empty()) return typed;
    return (world.seed.empty() ? std::string("mundo") : world.seed) +
           ":config:" + toBase(static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()), 36);
}

ChessConfig chessConfigOf(const Scene& scene) {
    ChessConfig c;
    if (const ChessRecord* chess = sceneChess(scene)) {
        c.theme = chess->theme;
        c.fen = chess->fen;
    }
    return c;
}

std::optional<WorldMessage> chessConfigProblem(const ChessConfig& config) {
    if (const auto problem = checkFen(config.fen))
        return WorldMessage{ktr("La FEN no es válida: {msg}"), {{"msg", *problem}}};
    return std::nullopt;
}

// Refuses a bad position before copying, so normaliseFen below only receives text that passed the
// check.
std::optional<Scene> applyChessConfig(const Scene& scene, const ChessConfig& config) {
    if (!sceneChess(scene) || chessConfigProblem(config)) return std::nullopt;
    Scene out = scene;
    ChessRecord& c = *out.board()->chess;
    if (findChessTheme(config.theme)) c.theme = config.theme;
    c.fen = normaliseFen(config.fen);
    // The square size is settled first because the board's range depends on it. In a scene 800
    // wide with squares of 80, the side is 640 and x may run from 0 to 160.
    c.cell = clampValue(std::isfinite(c.cell) ? c.cell : 32, 32, largestChessCell(c.width, c.height));
    const double side = 8 * c.cell;
    // The inner maximum keeps the upper bound from going negative when the board is wider than the
    // scene; x then becomes 0.
    c.board.x = clampValue(std::isfinite(c.board.x) ? c.board.x : 0, 0, std::max(0.0, c.width - side));
    c.board.y = clampValue(std::isfinite(c.board.y) ? c.board.y : 0, 0, std::max(0.0, c.height - side));
    return out;
}

std::optional<Scene> regenerateBoardScene(const WorldProject& world, const Scene& scene,
                                          const std::string& seed) {
    const TrackRecord* old = sceneTrack(scene);
    if (!old) return std::nullopt;
    Scene out = scene;
    // Theme and players go in through the generator; the three settings after it are copied
    // straight from the old track.
    TrackRecord t = freshCells(world, scene, *old, seed, old->theme, old->players);
    t.dice = old->dice;
    t.diceFaces = old->diceFaces;
    t.laps = old->laps;
    out.board()->track = std::move(t);
    return out;
}

void installBoardRegenerator(ProjectStore& store) {
    // The lambda captures nothing, so it can outlive this call. An empty result for a scene
    // without a track is passed on to the store.
    store.setRegenerator("board", [](const WorldProject& world, const Scene& scene, const std::string& seed) {
        return regenerateBoardScene(world, scene, seed);
    });
}

} // namespace kalidora
