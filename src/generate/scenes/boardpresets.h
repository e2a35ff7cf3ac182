#pragma once
// The tables of the board scenes: the board presets, the track cell types with their editor colours
// and panel groups, the chess themes with their palettes, and the names of chess pieces. Labels are
// Spanish translation keys.

#include <string>
#include <vector>

namespace kalidora {

struct BoardPreset {
    const char* id;
    const char* label;
    const char* hint;
    bool tokens; // uses player tokens
    const char* dice;
};
// "oca", "serpientes", "circuito", "caida", "chess", in this order.
const std::vector<BoardPreset>& boardPresets();
const BoardPreset* findBoardPreset(const std::string& id);

struct TrackCellType {
    const char* id;
    const char* label;
    const char* colour; // "#rrggbb"
};
// "start", "goal", "reward", "penalty", "chance", "property", "jail", "neutral", "custom".
const std::vector<TrackCellType>& trackCellTypes();
const TrackCellType* findTrackCellType(const std::string& id);

struct TrackCellGroup {
    const char* label;
    std::vector<std::string> types;
};
// "Salida y meta", "Premios", "Obstáculos", "Azar", "Propiedades", "Casillas".
const std::vector<TrackCellGroup>& trackCellGroups();

struct ChessTheme {
    const char* id;
    const char* label;
    const char* background;
    const char* deep;
    const char* panel;
    const char* frame;
    const char* light;
    const char* dark;
    const char* ink;
    const char* accent;
    const char* text;
    const char* white;
    const char* whiteEdge;
    const char* black;
    const char* blackEdge;
};
// "wood", "marble", "neon".
const std::vector<ChessTheme>& chessThemes();
const ChessTheme* findChessTheme(const std::string& id);
// The theme, or wood for an unknown one.
const ChessTheme& chessThemeOrWood(const std::string& id);

// "Peón blanco", "Torre negra", …; "Pieza" for a letter that names no piece.
std::string chessPieceName(char piece);
// "PNBRQKpnbrqk": the order pieces are offered in.
inline constexpr const char* kChessPieceOrder = "PNBRQKpnbrqk";
bool isChessPiece(char piece);

} // namespace kalidora
