#pragma once
// A single new board scene, as a one-scene world for appending: a goose track (or another track
// preset) or a chess board.

#include <string>

#include "world/newscene.h"
#include "world/worldproject.h"

namespace kalidora {

struct NewBoardOptions {
    std::string preset = "oca"; // tracks: "oca", "serpientes" or "circuito"
    double players = 3;
    std::string fen; // chess: the start position when blank
};

// `kind` "board" or "chess". The scene (id "nueva", named by the options or the preset's default name
// in `world`): a track of 1536–4096 × 1024–4096 from the seed + ":" + preset, or a chess board of
// 1280 × 1024 from the seed + ":ajedrez" in the options' chess theme. Throws WorldError for a position
// that does not pass the FEN check.
WorldProject newBoardSceneWorld(const std::string& kind, const NewSceneOptions& options,
                                const NewBoardOptions& board, const WorldProject* world);

} // namespace kalidora
