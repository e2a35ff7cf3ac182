#pragma once
// A world of one board scene: a track (goose, snakes and ladders, circuit) or a chess board.

#include <optional>
#include <string>

#include "world/worldproject.h"

namespace kalidora {

struct BoardWorldInput {
    std::string preset = "oca"; // "oca", "serpientes", "circuito" or "chess"
    std::string name;
    std::string seed;
    std::string theme;   // the world's theme (and a track's palette); "aldea" when empty
    std::string ambient; // "dia" when empty
    std::optional<double> width, height;
    double players = 2;
    // Chess only.
    std::string fen;
    std::optional<double> cell;
    std::string chessTheme = "wood";
};

inline constexpr const char* kBoardSceneId = "board-1";

// Throws WorldError for a chess position that does not pass the FEN check, and for the falling-blocks
// preset "caida", whose generator this build does not have.
WorldProject generateBoardWorld(const BoardWorldInput& input);

} // namespace kalidora
