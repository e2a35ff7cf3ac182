/*
 * Fills a chess record from optional inputs in an order that matters: the scene size first, then
 * the position, then the cell, whose limits come from the clamped size, and last the board's
 * corner, which needs the cell. A position that fails the check throws before the cell is worked
 * out.
 */
#include "generate/scenes/chessrecord.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "world/chessfen.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// NaN and infinity count as absent. The fallback is rounded and clamped like a given value.
double clampRounded(std::optional<double> v, double fallback, double lo, double hi) {
    const double x = v && std::isfinite(*v) ? *v : fallback;
    return clampValue(roundHalfUp(x), lo, hi);
}

} // namespace

double largestChessCell(double width, double height) {
    // A scene of 960 × 800 gives floor(704 / 8) = 88.
    return std::max(32.0, std::floor((std::min(width, height) - 96) / 8));
}

ChessRecord makeChessRecord(const ChessRecordInput& input) {
    ChessRecord c;
    c.width = clampRounded(input.width, 1280, 960, 4096);
    c.height = clampRounded(input.height, 1024, 800, 4096);
    const std::string fen = normaliseFen(input.fen);
    c.fen = fen.empty() ? kStartFen : fen;
    if (const auto problem = checkFen(c.fen))
        throw WorldError({ktr("FEN de ajedrez inválida: {msg}"), {{"msg", *problem}}});
    const double room = std::min(c.width, c.height);
    // At the default 1280 × 1024 the fallback is floor(94.72) = 94, within the limits 32 and 116.
    c.cell = clampRounded(input.cell, std::floor(0.74 * room / 8), 32, largestChessCell(c.width, c.height));
    c.squares = 8;
    // The top left corner: with a cell of 94 the board is 752 wide, which puts it at (264, 136).
    c.board = {roundHalfUp((c.width - 8 * c.cell) / 2), roundHalfUp((c.height - 8 * c.cell) / 2)};
    c.theme = input.chessTheme.empty() ? "wood" : input.chessTheme;
    return c;
}

} // namespace kalidora
