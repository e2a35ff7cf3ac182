#pragma once
// The chess record of a board scene: an 8 × 8 board centred in the scene with a start position.

#include <optional>
#include <string>

#include "world/worldproject.h"

namespace kalidora {

struct ChessRecordInput {
    std::optional<double> width, height; // 1280 × 1024 when absent; clamped to 960–4096 × 800–4096
    std::string fen;                     // the start position when blank
    std::optional<double> cell;          // a square's side; 0.74 of the board's room when absent
    std::string chessTheme = "wood";
};

// Throws WorldError "FEN de ajedrez inválida: {msg}" when the position does not pass the FEN check.
ChessRecord makeChessRecord(const ChessRecordInput& input);

// The largest square that leaves 48 px around the board: max(32, floor((min(w, h) − 96) / 8)).
double largestChessCell(double width, double height);

} // namespace kalidora
