#pragma once
// The data side of "Configurar tablero" and of regenerating a board scene: pure functions from the
// dialog's values (or a seed text) to the new scene, which the caller commits with commitSceneEdit.
// Applying keeps the cells the user edited by hand; regenerating replaces them and keeps the mode.

#include <optional>
#include <string>

#include "world/worldmessage.h"
#include "world/worldproject.h"

namespace kalidora {

class ProjectStore;

struct TrackConfig {
    std::string name;     // empty keeps the scene's name
    std::string theme;    // a map theme; an unknown one keeps the track's
    double players = 2;   // 2–4
    double dice = 1;      // 1–2
    double diceFaces = 6; // 4, 6, 8, 10 or 12; another value keeps the track's
    double laps = 0;      // 0–9; a linear track keeps 0
};

// The dialog's starting values for a track scene.
TrackConfig trackConfigOf(const Scene& scene);
// "Aplicar": the track with the new theme, players, dice, faces and laps, its cells untouched, and
// the new name. None for a scene without a track.
std::optional<Scene> applyTrackConfig(const Scene& scene, const TrackConfig& config);
// "Regenerar con otra semilla": new cells from the seed text (see configSeedText) for the chosen
// theme and players, the old mode kept and the chosen dice, faces and laps applied.
std::optional<Scene> regenerateTrackConfig(const WorldProject& world, const Scene& scene,
                                           const TrackConfig& config, const std::string& seed);
// The typed seed text, or the world's seed (or "mundo") + ":config:" + the current time in base 36.
std::string configSeedText(const WorldProject& world, const std::string& typed);

struct ChessConfig {
    std::string theme = "wood"; // "wood", "marble" or "neon"
    std::string fen;
};

ChessConfig chessConfigOf(const Scene& scene);
// "La FEN no es válida: {msg}" while the position does not pass the FEN check ("Aplicar" is off).
std::optional<WorldMessage> chessConfigProblem(const ChessConfig& config);
// The theme and the position stored, the square size and the board kept inside the scene. None for
// a scene without a chess board or an invalid position.
std::optional<Scene> applyChessConfig(const Scene& scene, const ChessConfig& config);

// The regeneration of a track scene with a fresh seed: new cells from the track generator, the old
// mode, dice, faces and laps put back. None for scenes without a track.
std::optional<Scene> regenerateBoardScene(const WorldProject& world, const Scene& scene,
                                          const std::string& seed);
// Lets the store regenerate board scenes. The application calls it once where it makes its store.
void installBoardRegenerator(ProjectStore& store);

} // namespace kalidora
