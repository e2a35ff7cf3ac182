#pragma once
// The editing operations of track and chess boards, as pure functions on the scene record: each
// answers a new scene (the given one stays untouched), or none when the key names nothing or the
// operation is refused. The scene editor wraps each as one undo command and commits the result with
// commitSceneEdit.
//
// Atoms: track cells "cell:{index}", the chess board "chessBoard:0" and each chess piece
// "chessPiece:{square}" (such as "chessPiece:e2").

#include <optional>
#include <string>
#include <vector>

#include "base/jsonvalue.h"
#include "generate/scenes/sceneatoms.h"
#include "world/chessfen.h"
#include "world/worldproject.h"

namespace kalidora {

// Smallest side of a cell the canvas keeps.
inline constexpr double kMinBoardAtomSide = 12;
// Smallest side of a cell made by the add operation, taken from the first cell.
inline constexpr double kMinAddedCellSide = 48;

struct BoardAtomKey {
    std::string kind; // "cell", "chessBoard" or "chessPiece"
    std::size_t index = 0;
    std::optional<ChessSquare> square; // chess pieces
};
// "cell" or "chessBoard" with a numeric index, or "chessPiece" with a square a1–h8; else none.
std::optional<BoardAtomKey> parseBoardAtomKey(const std::string& key);

// A track's cells in play order; a chess scene's board, then its pieces in FEN order.
std::vector<SceneAtom> boardAtoms(const Scene& scene);
// The atom under a point (rectangles grown by pad): pieces before the board before cells; among
// cells the smallest (the first of equals).
std::optional<SceneAtom> hitTestBoardAtom(const Scene& scene, Point point, double pad);

// Moves or resizes the atom to the rectangle. A cell of the same size (within 0.5 px) is translated
// by whole pixels, otherwise it becomes the rectangle rounded (sides at least 12). The chess board
// moves inside the scene, or takes a new square size from a new size. A piece moves to the square
// under the rectangle's centre, refused onto a piece of its colour or any king; its key follows it.
std::optional<AtomEdit> moveBoardAtom(const Scene& scene, const std::string& key, const AtomRect& rect);

// Sets the fields of `values` (an object) that the atom has. A cell: "label", "message" (empty
// removes it), "type" (one of the cell types), "linkTo" (another cell's index; any other value
// clears the link), "linkKind" ("up", "down", "jump"; null or "" clears the link; a cell without a
// link is linked to the next cell in play order), and "x", "y", "w", "h" as moveBoardAtom. A piece:
// "piece" (kept only while the position stays valid) and "square". The board: "theme" ("wood",
// "marble", "neon") and "x", "y", "w", "h". None when nothing changed.
std::optional<AtomEdit> setBoardAtomProperties(const Scene& scene, const std::string& key,
                                               const Json& values);

// A double-click at (x, y): on a track a neutral cell the size of the first one (each side at least
// 48; 128 × 128 without cells), centred on the point and inserted before a final goal; on a chess
// board a pawn of the side to move on the empty square under the point.
std::optional<AtomEdit> addBoardAtom(const Scene& scene, double x, double y);
// The panel's add button: a cell at the scene's centre, a pawn at the board's centre.
std::optional<AtomEdit> addBoardAtomAtCentre(const Scene& scene);

// A copy of a cell right after it, moved by 35 % of its size. Pieces and the board have no copy.
std::optional<AtomEdit> duplicateBoardAtom(const Scene& scene, const std::string& key);

// Why the atom cannot be deleted (a translation key), or none.
std::optional<std::string> boardDeleteGuard(const Scene& scene, const std::string& key);
// Removes a cell (links to it are cleared, links past it follow) or empties a piece's square. None
// when the guard refuses or the key names nothing.
std::optional<Scene> deleteBoardAtom(const Scene& scene, const std::string& key);

struct BoardAtomGroup {
    const char* label; // translation key
    std::vector<SceneAtom> atoms;
};
// The scene panel's groups, only those with atoms: by cell type for tracks; "Tablero", "Piezas
// blancas", "Piezas negras" for chess.
std::vector<BoardAtomGroup> groupBoardAtoms(const Scene& scene);

// The track or chess record of a board scene, or none.
const TrackRecord* sceneTrack(const Scene& scene);
const ChessRecord* sceneChess(const Scene& scene);
// The bounding box of a cell's polygon (its finite corners; empty at the origin when none).
AtomRect cellBox(const TrackCell& cell);
// The square under a point of the scene, or none off the board.
std::optional<ChessSquare> chessSquareAt(const ChessRecord& chess, double x, double y);
AtomRect chessSquareRect(const ChessRecord& chess, ChessSquare square);

} // namespace kalidora
