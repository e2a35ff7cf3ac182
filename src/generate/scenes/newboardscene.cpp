/*
 * Runs the full board generator, takes its first scene and puts it into a fresh one-scene world.
 * The scene gets the shared new-scene id and loses its start mark, so it can be appended without
 * claiming the start. Names and size limits come from the new-scene kind.
 */
#include "generate/scenes/newboardscene.h"

#include <cmath>

#include "base/numeric.h"
#include "generate/scenes/boardpresets.h"
#include "generate/scenes/boardworld.h"

namespace kalidora {

namespace {

// Only a non-finite number takes the fallback; a finite 0 is raised to the lower limit.
double within(double v, double fallback, int lo, int hi) {
    return std::isfinite(v) ? clampValue(roundHalfUp(v), lo, hi) : fallback;
}

// "Tablero de la oca" for the goose board and the chess board's kind name; the preset's label for
// the other tracks; numbered when the world has it.
std::string defaultBoardName(const std::string& kind, const std::string& preset, const WorldProject* world) {
    if (kind == "chess" || preset == "oca") return defaultSceneName(kind, world);
    const BoardPreset* p = findBoardPreset(preset);
    return unusedSceneName(p ? p->label : "Tablero", world);
}

} // namespace

WorldProject newBoardSceneWorld(const std::string& kind, const NewSceneOptions& options,
                                const NewBoardOptions& board, const WorldProject* world) {
    const bool chess = kind == "chess";
    // Any kind other than "chess" is treated as a board. Both ids must be registered, as the
    // result is dereferenced at once.
    const NewSceneKind& k = *findNewSceneKind(chess ? "chess" : "board");
    const std::string preset = chess ? "chess" : board.preset;
    const std::string name = options.name.empty() ? defaultBoardName(k.id, preset, world) : options.name;

    BoardWorldInput in;
    in.preset = preset;
    in.name = name;
    // The suffix gives each preset its own sequence from one seed, such as "abc:oca" and
    // "abc:ajedrez".
    in.seed = options.seed + ":" + (chess ? std::string("ajedrez") : preset);
    in.theme = options.theme;
    in.ambient = options.ambient;
    in.width = within(options.width, k.width, k.minW, k.maxW);
    in.height = within(options.height, k.height, k.minH, k.maxH);
    in.players = board.players;
    in.fen = board.fen;
    in.chessTheme = options.chessTheme;
    Scene scene = std::move(generateBoardWorld(in).scenes.front());
    scene.id = kNewSceneId;
    scene.start = false;
    scene.storyRole = "nivel";

    WorldProject out = emptyWorld(name);
    out.family = "mixed";
    out.seed = options.seed;
    out.ambient = options.ambient;
    out.theme = options.theme;
    out.scenes.push_back(std::move(scene));
    return out;
}

} // namespace kalidora
