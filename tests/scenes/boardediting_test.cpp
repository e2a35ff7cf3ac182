// Editing board scenes: the atoms of tracks and chess boards, their moves, properties, additions,
// copies and deletions with their guards, the track overlay, "Configurar tablero", regeneration
// through the store, and records read from hostile files.
#include <gtest/gtest.h>

#include <chrono>

#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardconfig.h"
#include "generate/scenes/boardsummary.h"
#include "generate/scenes/boardworld.h"
#include "generate/scenes/newboardscene.h"
#include "generate/scenes/trackoverlay.h"
#include "world/projectstore.h"
#include "world/worldfile.h"

using namespace kalidora;

namespace {

// A small track: start, three plain cells and the goal, 100 px squares 20 px apart; the second cell
// links up to the fourth and the fourth down to the first.
Scene smallTrack() {
    TrackRecord t;
    t.width = 1600;
    t.height = 1200;
    t.theme = "aldea";
    const char* types[] = {"start", "neutral", "neutral", "neutral", "goal"};
    for (int i = 0; i < 5; ++i) {
        TrackCell c;
        c.id = "c" + std::to_string(i + 1);
        // Corners run clockwise from the top left as x, y pairs. Cell i spans x from 100 + 120i to
        // 200 + 120i, so cell 2 covers 340 to 440, and many expected numbers below rest on that.
        c.poly = {100.0 + 120 * i, 100, 200.0 + 120 * i, 100, 200.0 + 120 * i, 200, 100.0 + 120 * i, 200};
        c.type = types[i];
        c.label = i == 0 ? "Salida" : i == 4 ? "Meta" : "";
        t.cells.push_back(c);
    }
    // Links hold zero-based indexes while the ids count from one, so the target 3 is the cell
    // "c4".
    t.cells[1].linkTo = 3;
    t.cells[1].linkKind = "up";
    t.cells[3].linkTo = 0;
    t.cells[3].linkKind = "down";
    Board b;
    b.kind = "track";
    b.track = t;
    TrackScene data;
    data.width = 1600;
    data.height = 1200;
    data.board = b;
    return Scene("board-1", "Pista", data);
}

// The board comes from the world generator with a fixed seed, so its origin and square size are
// the generator's own. Tests ask chessSquareRect for positions or use the numbers noted in
// MovingTheChessBoard.
Scene chessScene(const std::string& fen = kStartFen) {
    BoardWorldInput in;
    in.preset = "chess";
    in.seed = "s";
    in.fen = fen;
    return generateBoardWorld(in).scenes.front();
}

// Returns a reference into the scene and checks nothing: the scene must hold a track and outlive
// the use. With a temporary scene, read the value within the same expression.
const TrackRecord& trackOf(const Scene& s) {
    return *s.board()->track;
}

// Returns a copy, so unlike trackOf the result may outlive a temporary scene. The scene must hold
// a chess board.
std::string fenOf(const Scene& s) {
    return s.board()->chess->fen;
}

// The centre of a square of the chess scene, as the canvas would drop a piece there.
AtomRect onSquare(const Scene& s, const char* square) {
    const AtomRect r = chessSquareRect(*s.board()->chess, *parseSquare(square));
    // The 10 px offset right and up pushes the top edge out of the square while the centre stays
    // inside it. A drop judged by its corner would land on the wrong square and fail the move
    // tests.
    return {r.x + 10, r.y - 10, r.w, r.h};
}

// The cells as the file writes them, so a difference shows as text.
std::string cellsJson(const TrackRecord& t) {
    return dumpCompact(recordjson::write(t.cells));
}

// One entry per cell in play order, empty where there is no link, so one comparison shows both the
// targets and the places of the linking cells.
std::vector<std::optional<double>> links(const Scene& s) {
    std::vector<std::optional<double>> out;
    for (const TrackCell& c : trackOf(s).cells)
        out.push_back(c.linkTo);
    return out;
}

} // namespace

TEST(BoardAtoms, KeysListAndHitTest) {
    // Covers a missing colon, a missing, textual or negative index, a rank past 8, a square
    // without a file, an unknown kind and an empty kind.
    for (const char* bad :
         {"cell", "cell:", "cell:x", "cell:-1", "chessPiece:e9", "chessPiece:1", "door:0", ":3"})
        EXPECT_FALSE(parseBoardAtomKey(bad)) << bad;
    EXPECT_EQ(parseBoardAtomKey("cell:12")->index, 12u);
    // Squares are file then rank, both from zero: e is file 4 and the second rank is 1.
    EXPECT_EQ(parseBoardAtomKey("chessPiece:e2")->square, (ChessSquare{4, 1}));

    const Scene track = smallTrack();
    const auto atoms = boardAtoms(track);
    ASSERT_EQ(atoms.size(), 5u);
    EXPECT_EQ(atoms[1].key, "cell:1");
    EXPECT_EQ(atoms[1].label, "Casilla 2"); // no label of its own
    EXPECT_EQ(atoms[0].label, "Salida");
    EXPECT_EQ(atoms[2].rect, (AtomRect{340, 100, 100, 100}));
    EXPECT_TRUE(atoms[2].resizable);

    const Scene chess = chessScene();
    const auto pieces = boardAtoms(chess);
    // The 32 pieces of the starting position plus the board itself, which comes first in the list.
    ASSERT_EQ(pieces.size(), 33u);
    EXPECT_EQ(pieces[0].key, "chessBoard:0");
    EXPECT_EQ(pieces[0].label, "Tablero");
    EXPECT_EQ(pieces[1].key, "chessPiece:a8"); // FEN order
    EXPECT_EQ(pieces[1].label, "Torre negra");
    EXPECT_EQ(pieces[32].key, "chessPiece:h1");
    // Index 0 is the board and a8 is 1, so counting along the eighth rank puts e8, the king's
    // square, at 5.
    EXPECT_EQ(pieces[5].label, "Rey negro");
    EXPECT_FALSE(pieces[5].resizable);

    // Pieces before the board; an empty square hits the board.
    const AtomRect e2 = chessSquareRect(*chess.board()->chess, {4, 1});
    EXPECT_EQ(hitTestBoardAtom(chess, {e2.x + 5, e2.y + 5}, 0)->key, "chessPiece:e2");
    const AtomRect e4 = chessSquareRect(*chess.board()->chess, {4, 3});
    EXPECT_EQ(hitTestBoardAtom(chess, {e4.x + 5, e4.y + 5}, 0)->key, "chessBoard:0");
    // The board starts at (264, 136), so this point lies outside it and no atom answers.
    EXPECT_FALSE(hitTestBoardAtom(chess, {1, 1}, 0));

    // Among cells the smallest wins, the first of equals.
    Scene stacked = smallTrack();
    // Cell 2 becomes a 50 px square inside the 100 px cell 0. The point (120, 120) is in both, and
    // the smaller one must win although cell 0 comes earlier.
    stacked.board()->track->cells[2].poly = {100, 100, 150, 100, 150, 150, 100, 150};
    EXPECT_EQ(hitTestBoardAtom(stacked, {120, 120}, 0)->key, "cell:2");
    // The point lies in the gap between cell 0, ending at x 200, and cell 1, starting at 220. It
    // is 5 px from the first and 15 from the second, so a tolerance of 0 finds nothing and 6
    // reaches cell 0.
    EXPECT_EQ(hitTestBoardAtom(track, {205, 150}, 0), std::nullopt);
    EXPECT_EQ(hitTestBoardAtom(track, {205, 150}, 6)->key, "cell:0");
}

TEST(BoardAtoms, GroupsForThePanel) {
    const auto track = groupBoardAtoms(smallTrack());
    ASSERT_EQ(track.size(), 2u); // only groups with cells
    EXPECT_STREQ(track[0].label, "Salida y meta");
    EXPECT_EQ(track[0].atoms.size(), 2u);
    EXPECT_STREQ(track[1].label, "Casillas");
    const auto chess = groupBoardAtoms(chessScene("8/8/8/8/8/8/8/K6k w - - 0 1"));
    ASSERT_EQ(chess.size(), 3u);
    // The white king on a1 heads the second group and the black king on h1 the third.
    EXPECT_EQ(chess[1].atoms.front().key, "chessPiece:a1");
    EXPECT_EQ(chess[2].atoms.front().key, "chessPiece:h1");
}

TEST(BoardAtoms, MovingAndResizingCells) {
    const Scene s = smallTrack();
    // The same size (within half a pixel) translates by whole pixels.
    const auto moved = moveBoardAtom(s, "cell:2", {350.4, 90.6, 100.3, 99.8});
    ASSERT_TRUE(moved);
    EXPECT_EQ(trackOf(moved->scene).cells[2].poly,
              (std::vector<double>{350, 91, 450, 91, 450, 191, 350, 191}));
    EXPECT_EQ(moved->key, "cell:2");
    // Another size becomes the rectangle, rounded, at least 12 a side.
    const auto resized = moveBoardAtom(s, "cell:2", {300.2, 80, 180.6, 4});
    ASSERT_TRUE(resized);
    EXPECT_EQ(trackOf(resized->scene).cells[2].poly,
              (std::vector<double>{300, 80, 481, 80, 481, 92, 300, 92}));
    // The shift of 0.2 px rounds to zero. An empty result stands for "no change" as well as for a
    // refusal, so callers cannot tell the two apart by it.
    EXPECT_FALSE(moveBoardAtom(s, "cell:2", {340.2, 100, 100, 100})) << "nothing changes";
    EXPECT_FALSE(moveBoardAtom(s, "cell:9", {0, 0, 10, 10}));
    EXPECT_FALSE(moveBoardAtom(s, "cell:2", {NAN, 0, 100, 100}));
    EXPECT_EQ(trackOf(s).cells[2].poly[0], 340) << "the given scene is untouched";
}

TEST(BoardAtoms, MovingTheChessBoard) {
    const Scene s = chessScene(); // 1280 × 1024, cell 94 at (264, 136)
    const auto moved = moveBoardAtom(s, "chessBoard:0", {2000, -50.4, 752, 752});
    ASSERT_TRUE(moved);
    // The size asked for equals the present 8 × 94 = 752, so this is a plain move. The origin is
    // held inside the scene: x stops at 528 and the negative y at 0.
    EXPECT_EQ(moved->scene.board()->chess->board.x, 1280 - 752);
    EXPECT_EQ(moved->scene.board()->chess->board.y, 0);
    EXPECT_EQ(moved->scene.board()->chess->cell, 94);
    // The board stays square, so the shorter side decides: 900 / 8 = 112.5 rounds up to 113.
    const auto resized = moveBoardAtom(s, "chessBoard:0", {10, 10, 2000, 900});
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->scene.board()->chess->cell, 113); // round(900 / 8)
    EXPECT_EQ(resized->scene.board()->chess->board.x, 10);
    // 2000 / 8 would give 250, but the scene height limits the cell to 116. The board then takes
    // 928 px and still fits below y = 10, so the origin stays as asked.
    const auto largest = moveBoardAtom(s, "chessBoard:0", {10, 10, 2000, 2000});
    EXPECT_EQ(largest->scene.board()->chess->cell, 116); // (1024 − 96) / 8
    EXPECT_EQ(largest->scene.board()->chess->board.y, 10);
    // 40 / 8 would give cells of 5 px; the lower limit of 32 applies instead.
    const auto tiny = moveBoardAtom(s, "chessBoard:0", {10, 10, 40, 40});
    EXPECT_EQ(tiny->scene.board()->chess->cell, 32);
}

TEST(BoardAtoms, MovingPieces) {
    struct Case {
        const char* what;
        const char* fen;
        const char* from;
        const char* to;
        const char* after; // placement after the move, nullptr when refused
    };
    // These edits place pieces and do not follow the rules of movement: the last case takes a king
    // from h1 to d5. What they do keep is one king on each side, so a king can be moved but not
    // captured.
    const Case cases[] = {
        {"a plain move", kStartFen, "e2", "e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"},
        {"onto a black rook captures it", "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8",
         "R3k3/8/8/8/8/8/8/4K3"},
        {"onto the black king is refused", "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "e1", "e8", nullptr},
        {"onto the own king is refused", kStartFen, "d1", "e1", nullptr},
        {"onto a piece of the same colour is refused", kStartFen, "a1", "a2", nullptr},
        {"from an empty square is refused", kStartFen, "e4", "e5", nullptr},
        {"the same square changes nothing", kStartFen, "e2", "e2", nullptr},
        {"a king may move anywhere empty", "8/8/8/8/8/8/8/K6k b - - 0 1", "h1", "d5", "8/8/8/3k4/8/8/8/K7"},
    };
    for (const Case& c : cases) {
        const Scene s = chessScene(c.fen);
        const auto moved = moveBoardAtom(s, std::string("chessPiece:") + c.from, onSquare(s, c.to));
        // A refused move returns nothing, so there is no scene to compare and the rest of the loop
        // body must be skipped.
        if (!c.after) {
            EXPECT_FALSE(moved) << c.what;
            continue;
        }
        ASSERT_TRUE(moved) << c.what;
        const std::string fen = fenOf(moved->scene);
        EXPECT_EQ(fen.substr(0, fen.find(' ')), c.after) << c.what;
        // Everything after the placement must stay as it was. The rook capture, for example, still
        // ends in "w - - 0 1": an edit does not pass the turn or advance the counters.
        EXPECT_EQ(fen.substr(fen.find(' ')), std::string(c.fen).substr(std::string(c.fen).find(' ')))
            << c.what;
        // A piece's key is its square, so the key changes with the move and the caller must go on
        // with the returned one.
        EXPECT_EQ(moved->key, std::string("chessPiece:") + c.to) << c.what;
    }
    // Off the board nothing happens.
    const Scene s = chessScene();
    // The centre of this rectangle is (47, 47), above and to the left of the board's origin.
    EXPECT_FALSE(moveBoardAtom(s, "chessPiece:e2", {0, 0, 94, 94}));
}

TEST(BoardAtoms, CellProperties) {
    const Scene s = smallTrack();
    // Several properties go in with one call and come back as one new scene.
    const auto set = setBoardAtomProperties(
        s, "cell:2", Json{{"label", "Puente"}, {"message", "¡Cruza!"}, {"type", "reward"}});
    ASSERT_TRUE(set);
    const TrackCell& c = trackOf(set->scene).cells[2];
    EXPECT_EQ(c.label, "Puente");
    EXPECT_EQ(c.message, "¡Cruza!");
    EXPECT_EQ(c.type, "reward");
    EXPECT_FALSE(setBoardAtomProperties(s, "cell:2", Json{{"type", "trampa"}})) << "not a cell type";

    struct LinkCase {
        const char* what;
        Json values;
        std::optional<double> linkTo;
        std::optional<std::string> linkKind;
    };
    // Each case starts afresh from cell 1, which links to index 3 with the kind "up". Target and
    // kind stand or fall together: whatever clears one clears the other.
    const LinkCase cases[] = {
        {"another cell's index, rounded", Json{{"linkTo", 3.6}}, 4.0, "up"},
        {"its own index clears the link", Json{{"linkTo", 1}}, std::nullopt, std::nullopt},
        {"out of range clears it", Json{{"linkTo", 5}}, std::nullopt, std::nullopt},
        {"a negative index clears it", Json{{"linkTo", -1}}, std::nullopt, std::nullopt},
        {"a text clears it", Json{{"linkTo", "3"}}, std::nullopt, std::nullopt},
        {"null clears it", Json{{"linkTo", nullptr}}, std::nullopt, std::nullopt},
        {"a kind keeps the target", Json{{"linkKind", "jump"}}, 3.0, "jump"},
        {"an empty kind is no link", Json{{"linkKind", ""}}, std::nullopt, std::nullopt},
        {"an unknown kind is ignored", Json{{"linkKind", "sideways"}}, 3.0, "up"},
    };
    for (const LinkCase& lc : cases) {
        const auto r = setBoardAtomProperties(s, "cell:1", lc.values);
        // No result means nothing changed, so the untouched cell of the given scene is the outcome
        // to check. The unknown kind is such a case and must still show 3 and "up".
        const TrackCell& cell = r ? trackOf(r->scene).cells[1] : trackOf(s).cells[1];
        EXPECT_EQ(cell.linkTo, lc.linkTo) << lc.what;
        EXPECT_EQ(cell.linkKind, lc.linkKind) << lc.what;
    }
    // Choosing a kind on a cell without a link links it to the next cell in play order, the last to
    // the first.
    EXPECT_EQ(trackOf(setBoardAtomProperties(s, "cell:2", Json{{"linkKind", "down"}})->scene).cells[2].linkTo,
              3);
    // Cell 4 is the last of five, so its next cell wraps round to index 0.
    EXPECT_EQ(trackOf(setBoardAtomProperties(s, "cell:4", Json{{"linkKind", "jump"}})->scene).cells[4].linkTo,
              0);
    // Position fields go through the move.
    const auto placed = setBoardAtomProperties(s, "cell:2", Json{{"x", 500}, {"w", 150}});
    EXPECT_EQ(cellBox(trackOf(placed->scene).cells[2]), (AtomRect{500, 100, 150, 100}));
}

TEST(BoardAtoms, PieceAndBoardProperties) {
    const Scene s = chessScene();
    const auto queen = setBoardAtomProperties(s, "chessPiece:e2", Json{{"piece", "Q"}});
    ASSERT_TRUE(queen);
    // The 44 characters cover the whole placement and the space after it, so the comparison also
    // proves that nothing follows the last rank.
    EXPECT_EQ(fenOf(queen->scene).substr(0, 44), "rnbqkbnr/pppppppp/8/8/8/8/PPPPQPPP/RNBQKBNR ");
    // Turning a king into another piece would leave White without one, just as a second K would
    // give it two. Both are refused to keep one king a side.
    EXPECT_FALSE(setBoardAtomProperties(s, "chessPiece:e1", Json{{"piece", "Q"}})) << "the king stays";
    EXPECT_FALSE(setBoardAtomProperties(s, "chessPiece:e2", Json{{"piece", "K"}})) << "a second king";
    EXPECT_FALSE(setBoardAtomProperties(s, "chessPiece:e2", Json{{"piece", "x"}}));
    EXPECT_FALSE(setBoardAtomProperties(s, "chessPiece:e4", Json{{"piece", "Q"}})) << "an empty square";
    // Setting the square is a move, so the result carries the new key f3 and the old key g1 no
    // longer names the knight.
    const auto square = setBoardAtomProperties(s, "chessPiece:g1", Json{{"square", "f3"}});
    EXPECT_EQ(square->key, "chessPiece:f3");
    const auto theme = setBoardAtomProperties(s, "chessBoard:0", Json{{"theme", "neon"}});
    EXPECT_EQ(theme->scene.board()->chess->theme, "neon");
    EXPECT_FALSE(setBoardAtomProperties(s, "chessBoard:0", Json{{"theme", "plastic"}}));
}

TEST(BoardAtoms, AddingCellsAndPawns) {
    const Scene s = smallTrack();
    const auto added = addBoardAtom(s, 800, 600);
    ASSERT_TRUE(added);
    const TrackRecord& t = trackOf(added->scene);
    ASSERT_EQ(t.cells.size(), 6u);
    // Before the goal, the first cell's size centred on the point; links at or after it follow.
    EXPECT_EQ(added->key, "cell:4");
    EXPECT_EQ(t.cells[4].label, "Casilla 5");
    EXPECT_EQ(t.cells[4].type, "neutral");
    // The 100 px size of the first cell, centred on (800, 600), puts the corner at (750, 550).
    EXPECT_EQ(cellBox(t.cells[4]), (AtomRect{750, 550, 100, 100}));
    EXPECT_EQ(t.cells[5].type, "goal");
    EXPECT_EQ(t.cells[4].id.substr(0, 1), "c");
    // The goal already owns "c5". The label counts places and may say 5, but the id has to be one
    // that no cell in the track uses.
    EXPECT_NE(t.cells[4].id, "c5");
    // The targets 3 and 0 both lie before the new place 4, so they keep their numbers.
    // DuplicatingCells has the case where a target shifts.
    EXPECT_EQ(links(added->scene), (std::vector<std::optional<double>>{std::nullopt, 3, std::nullopt, 0,
                                                                       std::nullopt, std::nullopt}));

    Scene open = smallTrack();
    open.board()->track->cells.back().type = "neutral";
    // The first cell now measures 20 × 30, below the 48 px minimum for both sides. Half of 48
    // taken from 10 gives -14: a new cell is not pushed back into the scene.
    open.board()->track->cells[0].poly = {0, 0, 20, 0, 20, 30, 0, 30};
    const auto last = addBoardAtom(open, 10, 10);
    EXPECT_EQ(last->key, "cell:5") << "without a goal the cell goes last";
    EXPECT_EQ(cellBox(trackOf(last->scene).cells[5]), (AtomRect{-14, -14, 48, 48})) << "at least 48 a side";
    Scene none = smallTrack();
    none.board()->track->cells.clear();
    // With no first cell to take a size from, a 128 px square is used. Centred on (800, 600), it
    // starts at (736, 536).
    EXPECT_EQ(cellBox(trackOf(addBoardAtomAtCentre(none)->scene).cells[0]), (AtomRect{736, 536, 128, 128}));

    const Scene chess = chessScene("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    const AtomRect d5 = chessSquareRect(*chess.board()->chess, {3, 4});
    // Any point inside the square will do; this one is 3 px in from the corner of d5.
    const auto pawn = addBoardAtom(chess, d5.x + 3, d5.y + 3);
    ASSERT_TRUE(pawn);
    EXPECT_EQ(pawn->key, "chessPiece:d5");
    EXPECT_EQ(fenOf(pawn->scene), "4k3/8/8/3p4/8/8/8/4K3 b - - 0 1") << "black to move adds a black pawn";
    const AtomRect e8 = chessSquareRect(*chess.board()->chess, {4, 7});
    EXPECT_FALSE(addBoardAtom(chess, e8.x + 3, e8.y + 3)) << "an occupied square";
    EXPECT_FALSE(addBoardAtom(chess, 2, 2)) << "off the board";
    // The scene's centre (640, 512) is 376 px, exactly four squares, from the board's origin both
    // ways. It is the corner where four squares meet, and it counts as the fifth column and fifth
    // row from the top: e4.
    EXPECT_EQ(addBoardAtomAtCentre(chessScene())->key, "chessPiece:e4");
}

TEST(BoardAtoms, DuplicatingCells) {
    const Scene s = smallTrack();
    const auto copy = duplicateBoardAtom(s, "cell:1");
    ASSERT_TRUE(copy);
    const TrackRecord& t = trackOf(copy->scene);
    EXPECT_EQ(copy->key, "cell:2");
    // The copy is set 35 px right and down of cell 1 at (220, 100), so it does not hide the
    // original.
    EXPECT_EQ(cellBox(t.cells[2]), (AtomRect{255, 135, 100, 100}));
    EXPECT_NE(t.cells[2].id, t.cells[1].id);
    // Links at or after the copy's place follow, the copy's own too.
    EXPECT_EQ(links(copy->scene),
              (std::vector<std::optional<double>>{std::nullopt, 4, 4, std::nullopt, 0, std::nullopt}));
    EXPECT_FALSE(duplicateBoardAtom(chessScene(), "chessPiece:e2"));
    EXPECT_FALSE(duplicateBoardAtom(chessScene(), "chessBoard:0"));
}

TEST(BoardAtoms, DeleteGuardsAndDeleting) {
    // The guard is the exact text shown to the user, or null where deleting is allowed.
    struct Case {
        const char* what;
        Scene scene;
        const char* key;
        const char* guard;
    };
    // Removes the three middle cells and turns the goal into a plain cell. With a goal left at
    // index 1 its own guard could answer first, and the minimum of two cells would go untested.
    Scene twoCells = smallTrack();
    twoCells.board()->track->cells.erase(twoCells.board()->track->cells.begin() + 1,
                                         twoCells.board()->track->cells.begin() + 4);
    twoCells.board()->track->cells[1].type = "neutral";
    // With goals at 2 and 4, one may go because the other still ends the track.
    Scene twoGoals = smallTrack();
    twoGoals.board()->track->cells[2].type = "goal";
    const Case cases[] = {
        {"the start", smallTrack(), "cell:0", "La casilla de salida no se puede borrar"},
        {"the only goal", smallTrack(), "cell:4", "El recorrido necesita su casilla de meta"},
        {"one of two goals", twoGoals, "cell:4", nullptr},
        {"one of the last two cells", twoCells, "cell:1", "El recorrido necesita al menos dos casillas"},
        {"a plain cell", smallTrack(), "cell:2", nullptr},
        {"the chess board", chessScene(), "chessBoard:0", "El tablero no se puede borrar"},
        {"a king", chessScene(), "chessPiece:e8", "El rey no se puede borrar"},
        {"a pawn", chessScene(), "chessPiece:e7", nullptr},
    };
    for (const Case& c : cases) {
        const auto guard = boardDeleteGuard(c.scene, c.key);
        EXPECT_EQ(guard, c.guard ? std::optional<std::string>(c.guard) : std::nullopt) << c.what;
        // The guard and the deletion must agree: a cell or piece with a message cannot be deleted,
        // and one without can.
        EXPECT_EQ(deleteBoardAtom(c.scene, c.key).has_value(), c.guard == nullptr) << c.what;
    }
    // A cell others link to: their links go, links past it shrink.
    const auto removed = deleteBoardAtom(smallTrack(), "cell:3");
    ASSERT_TRUE(removed);
    EXPECT_EQ(links(*removed),
              (std::vector<std::optional<double>>{std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(trackOf(*removed).cells[1].linkKind);
    const auto before = deleteBoardAtom(smallTrack(), "cell:2");
    // Without cell 2 the old index 3 becomes 2, and cell 1's link follows it. The link to 0 lies
    // before the gap and stays.
    EXPECT_EQ(links(*before), (std::vector<std::optional<double>>{std::nullopt, 2, 0, std::nullopt}));
    EXPECT_EQ(fenOf(*deleteBoardAtom(chessScene(), "chessPiece:e7")).substr(0, 19), "rnbqkbnr/pppp1ppp/8");
    EXPECT_FALSE(deleteBoardAtom(chessScene(), "chessPiece:e4")) << "an empty square";
}

TEST(TrackOverlay, CellsLinksAndLabels) {
    Scene s = smallTrack();
    s.board()->track->cells[2].label = "Calle del Puerto Viejo";
    const TrackOverlay o = trackOverlay(trackOf(s), 2);
    ASSERT_EQ(o.cells.size(), 5u);
    EXPECT_EQ(o.cells[0].fill, "rgba(110,231,183,0.2)");
    EXPECT_EQ(o.cells[1].fill, "rgba(232,217,181,0.1)"); // neutral cells are fainter
    EXPECT_EQ(o.cells[0].outline, "rgba(110,231,183,0.75)");
    EXPECT_EQ(o.cells[0].lineWidth, 1);
    // Size clamp(0.24 × 100, 9, 26) = 24, cut to floor(100 / (0.58 × 24)) = 7 characters.
    ASSERT_TRUE(o.cells[2].label);
    // The seven characters are "Calle d"; the ellipsis comes on top of them and is not counted in
    // the limit.
    EXPECT_EQ(o.cells[2].label->text, "Calle d…");
    EXPECT_EQ(o.cells[2].label->size, 24);
    EXPECT_EQ(o.cells[2].label->weight, 600);
    EXPECT_EQ(o.cells[2].label->at, (Point{390, 150}));
    // The fallback label "Casilla 2" has nine characters and is cut by the same rule.
    EXPECT_EQ(o.cells[1].label->text, "Casilla…");
    EXPECT_EQ(o.cells[2].number->text, "3");
    // The number counts from one, so index 2 shows "3". It sits 5 px in from the cell's corner at
    // (340, 100), at 0.7 of the label size: 0.7 × 24 = 16.8.
    EXPECT_EQ(o.cells[2].number->at, (Point{345, 105}));
    EXPECT_DOUBLE_EQ(o.cells[2].number->size, 16.8);

    ASSERT_EQ(o.links.size(), 2u);
    const TrackOverlayLink& up = o.links[0];
    EXPECT_EQ(up.from, 1u);
    EXPECT_EQ(up.to, 3u);
    // Links run from centre to centre: cell 1 starts at x 220 and cell 3 at 460, which gives 270
    // and 510.
    EXPECT_EQ(up.start, (Point{270, 150}));
    EXPECT_EQ(up.end, (Point{510, 150}));
    // The control point is the middle of the line, moved sideways by 0.18 of its length: 0.18 ×
    // 240 = 43.2 px. The bend keeps the curve from running straight through the cells between.
    EXPECT_EQ(up.control, (Point{390, 150 + 0.18 * 240}));
    EXPECT_EQ(up.colour, "rgba(143,191,106,0.85)");
    EXPECT_EQ(o.links[1].colour, "rgba(217,112,148,0.85)");
    EXPECT_EQ(up.lineWidth, 1.5);

    // Small on screen: no labels. Outside the visible rectangle: left out.
    EXPECT_FALSE(trackOverlay(trackOf(s), 0.3).cells[0].label);
    // The view ends at x 250, so it holds cell 0 and part of cell 1, which starts at 220. Cell 2
    // starts at 340 and is left out.
    const TrackOverlay part = trackOverlay(trackOf(s), 1, AtomRect{0, 0, 250, 300});
    EXPECT_EQ(part.cells.size(), 2u);
    // A NaN scale must not reach the line width. It comes out as a finite 2, against 1 at scale 2.
    EXPECT_EQ(trackOverlay(trackOf(s), NAN).cells[0].lineWidth, 2);
}

TEST(BoardConfig, ApplyingKeepsTheCells) {
    BoardWorldInput in;
    in.preset = "oca";
    in.seed = "cfg";
    WorldProject world = generateBoardWorld(in);
    // A cell moved by hand marks this track, so the test can tell cells that were kept from cells
    // that were made again.
    const Scene edited = moveBoardAtom(world.scenes.front(), "cell:5", {10, 10, 200, 200})->scene;
    TrackConfig c = trackConfigOf(edited);
    EXPECT_EQ(c.players, 2);
    // An empty name means "keep the present one", as the check on applied.name shows.
    c.name = "";
    c.theme = "cripta";
    c.players = 7;
    c.dice = 2;
    c.diceFaces = 7; // not a die: kept
    c.laps = 5;      // a linear track keeps no laps
    const Scene applied = *applyTrackConfig(edited, c);
    const TrackRecord& t = *applied.board()->track;
    EXPECT_EQ(cellsJson(t), cellsJson(*edited.board()->track));
    EXPECT_EQ(t.theme, "cripta");
    // Seven players are brought down to the limit of four, whereas the impossible die is ignored
    // and the old 6 faces stay.
    EXPECT_EQ(t.players, 4);
    EXPECT_EQ(t.dice, 2);
    EXPECT_EQ(t.diceFaces, 6);
    EXPECT_EQ(t.laps, 0);
    EXPECT_EQ(applied.name, edited.name);

    c.name = "Nueva";
    c.diceFaces = 12;
    // Unlike applying, regenerating builds new cells from the seed text, so the hand-moved cell is
    // lost, while the settings from the dialog carry over.
    const Scene again = *regenerateTrackConfig(world, edited, c, "otra semilla");
    EXPECT_EQ(again.name, "Nueva");
    EXPECT_NE(cellsJson(*again.board()->track), cellsJson(*edited.board()->track));
    EXPECT_EQ(again.board()->track->cells.size(), 63u);
    EXPECT_EQ(again.board()->track->theme, "cripta");
    EXPECT_EQ(again.board()->track->diceFaces, 12);
    EXPECT_EQ(again.board()->track->mode, "linear");
    EXPECT_EQ(configSeedText(world, "typed"), "typed");
    // Text typed by the user wins. With none, the seed starts with the world's own seed, or with
    // "mundo" if that is empty too. Finding the prefix at position 0 is a starts-with test; the
    // rest is left unchecked.
    EXPECT_EQ(configSeedText(world, "").rfind("cfg:config:", 0), 0u);
    world.seed = "";
    EXPECT_EQ(configSeedText(world, "").rfind("mundo:config:", 0), 0u);
}

TEST(BoardConfig, ChessPositionAndTheme) {
    const Scene s = chessScene();
    ChessConfig c = chessConfigOf(s);
    EXPECT_EQ(c.fen, kStartFen);
    c.fen = "8/8/8/8/8/8/8/K7 w - - 0 1";
    // The problem text and applyChessConfig must agree: a position with just one king gives a
    // message here and no scene below.
    EXPECT_EQ(chessConfigProblem(c)->text(), "La FEN no es válida: La FEN debe tener un rey por bando");
    EXPECT_FALSE(applyChessConfig(s, c));
    // The extra spaces between and around the fields must disappear from the stored position.
    c.fen = "  8/8/8/8/8/8/8/K6k   b - - 3 40 ";
    c.theme = "marble";
    const Scene applied = *applyChessConfig(s, c);
    EXPECT_EQ(fenOf(applied), "8/8/8/8/8/8/8/K6k b - - 3 40");
    EXPECT_EQ(applied.board()->chess->theme, "marble");
    Scene offside = s;
    // The oversized cell is cut to 116, making the board 928 px wide. The limit for x follows from
    // that new width: 1280 - 928 = 352, so 900 is pulled back to 352 and -20 to 0.
    offside.board()->chess->cell = 500;
    offside.board()->chess->board = {900, -20};
    const Scene clamped = *applyChessConfig(offside, c);
    EXPECT_EQ(clamped.board()->chess->cell, 116);
    EXPECT_EQ(clamped.board()->chess->board.x, 1280 - 928);
    EXPECT_EQ(clamped.board()->chess->board.y, 0);
}

TEST(BoardRegeneration, ThroughTheStoreKeepsTheModeDiceAndLaps) {
    BoardWorldInput in;
    in.preset = "circuito";
    in.seed = "vuelta";
    WorldProject world = generateBoardWorld(in);
    Scene& scene = world.scenes.front();
    // These values differ from one another and are set by hand, so finding them again after
    // regeneration shows that they came from the scene and not from the preset.
    scene.board()->track->dice = 1; // as the dialog left them
    scene.board()->track->players = 3;
    scene.board()->track->diceFaces = 10;
    scene.board()->track->laps = 7;
    ProjectStore store(nullptr);
    store.openWorld(world, std::nullopt, {});
    // Until a regenerator is installed the store refuses and returns false, so
    // installBoardRegenerator has to run before boards can be regenerated.
    EXPECT_FALSE(store.regenerateBoardScene("board-1")) << "no regenerator yet";
    installBoardRegenerator(store);
    ASSERT_TRUE(store.regenerateBoardScene("board-1"));
    const Scene& fresh = store.project()->scenes.front();
    const TrackRecord& t = *fresh.board()->track;
    EXPECT_EQ(t.cells.size(), 28u);
    EXPECT_EQ(t.mode, "circuit");
    EXPECT_EQ(t.players, 3);
    EXPECT_EQ(t.dice, 1);
    EXPECT_EQ(t.diceFaces, 10);
    EXPECT_EQ(t.laps, 7);
    EXPECT_NE(cellsJson(t), cellsJson(*scene.board()->track));
    EXPECT_EQ(fresh.handEdited, false);
    EXPECT_EQ(fresh.name, scene.name);
    // Regeneration is a single undo step. The local scene was not passed to the regeneration, so
    // it still holds the earlier state and serves as the reference for the undo.
    EXPECT_TRUE(store.undoSceneEdit("board-1"));
    EXPECT_EQ(dumpCompact(sceneToJsonWithoutDoc(store.project()->scenes.front())),
              dumpCompact(sceneToJsonWithoutDoc(scene)));
    // A track of 100 cells comes back as snakes and ladders, one of fewer as a goose track; chess
    // boards are not regenerated.
    in.preset = "serpientes";
    const Scene snakes = generateBoardWorld(in).scenes.front();
    const Scene again = *regenerateBoardScene(world, snakes, "x");
    EXPECT_EQ(again.board()->track->cells.size(), 100u);
    // The cell count alone would not show which preset was used, so the message of the first cell
    // is checked too.
    EXPECT_EQ(again.board()->track->cells.front().message, "Tira el dado.");
    // One cell fewer leaves 99, which no longer counts as snakes and ladders, and the result is
    // the 63-cell goose track.
    Scene shorter = snakes;
    shorter.board()->track->cells.pop_back();
    EXPECT_EQ(regenerateBoardScene(world, shorter, "x")->board()->track->cells.size(), 63u);
    EXPECT_FALSE(regenerateBoardScene(world, chessScene(), "x"));
}

TEST(NewBoardScene, GooseAndChessForTheWorld) {
    NewSceneOptions options;
    options.seed = "nueva";
    // Far too wide on purpose: the goose scene comes out at the limit of 4096.
    options.width = 99999;
    WorldProject world = emptyWorld("Mundo");
    const WorldProject goose = newBoardSceneWorld("board", options, {}, &world);
    const Scene& g = goose.scenes.front();
    EXPECT_EQ(goose.family, "mixed");
    EXPECT_EQ(g.id, "nueva");
    EXPECT_FALSE(g.start);
    EXPECT_EQ(g.storyRole, "nivel");
    EXPECT_EQ(g.name, "Tablero de la oca");
    EXPECT_EQ(g.boardScene()->width, 4096);
    EXPECT_EQ(g.board()->track->players, 3);
    // Spells out the inputs the new scene should have used: the seed joined with ":oca", the
    // limited width, a height of 1100 and three players. Equal cells prove that these inputs, and
    // no hidden ones, decide the track.
    BoardWorldInput same;
    same.seed = "nueva:oca";
    same.width = 4096;
    same.height = 1100;
    same.players = 3;
    EXPECT_EQ(cellsJson(*g.board()->track),
              cellsJson(*generateBoardWorld(same).scenes.front().board()->track));
    // With the first goose board in the world its name is taken, so the next gets " 2". The snakes
    // board has another name and needs no number.
    world.scenes.push_back(g);
    EXPECT_EQ(newBoardSceneWorld("board", options, {}, &world).scenes.front().name, "Tablero de la oca 2");
    EXPECT_EQ(newBoardSceneWorld("board", options, {"serpientes", 2, ""}, &world).scenes.front().name,
              "Serpientes y escaleras");

    options.chessTheme = "marble";
    // The world may be null; then there are no scene names to avoid.
    const Scene chess = newBoardSceneWorld("chess", options, {}, nullptr).scenes.front();
    EXPECT_EQ(chess.name, "Tablero de ajedrez");
    // The options still carry the width 99999, yet the chess scene keeps its own 1280 × 1024.
    EXPECT_EQ(chess.boardScene()->width, 1280);
    EXPECT_EQ(chess.boardScene()->height, 1024);
    EXPECT_EQ(chess.board()->chess->theme, "marble");
    EXPECT_THROW(newBoardSceneWorld("chess", options, {"oca", 2, "nope"}, nullptr), WorldError);
}

TEST(HostileBoards, LinksFromAFileAreNoLinksUnlessTheyNameAnotherCell) {
    Scene s = smallTrack();
    std::vector<TrackCell>& cells = s.board()->track->cells;
    // A negative index, one far past the end, a fraction and, at index 3, a link to itself.
    const double bad[] = {-1, 1e9, 0.5, 3}; // the last one points at its own cell
    for (int i = 0; i < 4; ++i) {
        cells[static_cast<std::size_t>(i)].linkTo = bad[i];
        cells[static_cast<std::size_t>(i)].linkKind = "jump";
    }
    // One sound link among the bad ones, to show that cleaning does not drop them all.
    cells[4].linkTo = 1;
    cells[4].linkKind = "down";
    WorldProject w = emptyWorld("Hostil");
    s.start = true;
    w.scenes.push_back(s);
    const std::string text = serializeWorld(w, std::nullopt, {});
    const WorldProject read = parseWorld(text).project;
    const TrackRecord& t = *read.scenes.front().board()->track;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(t.cells[static_cast<std::size_t>(i)].linkTo) << i;
        EXPECT_FALSE(t.cells[static_cast<std::size_t>(i)].linkKind) << i;
    }
    EXPECT_EQ(t.cells[4].linkTo, 1);
    // In memory too the overlay and the counts see only the sound link.
    EXPECT_EQ(trackOverlay(*s.board()->track, 1).links.size(), 1u);
    EXPECT_EQ(boardSceneSummary(s)["links"], 1);
    // A link read as text is no number at all.
    std::string textual = text;
    // The searched text has eleven characters and ten are replaced, so the comma stays and the
    // JSON remains well formed. Including the comma in the search also rules out longer numbers
    // that begin with 1.
    textual.replace(textual.find("\"linkTo\":1,"), 10, "\"linkTo\":\"1e400\"");
    EXPECT_FALSE(parseWorld(textual).project.scenes.front().board()->track->cells[4].linkTo);
}

TEST(HostileBoards, AMillionCellsStayBounded) {
    Scene s = smallTrack();
    std::vector<TrackCell>& cells = s.board()->track->cells;
    // Copies of cell 2 fill the vector, so nearly all the cells lie on the same spot and no view
    // can thin them out.
    cells.resize(1000000, cells[2]);
    // Each cell links to the next and the last to the first. All the links are sound, so the cap
    // on figures is what limits the overlay, not the link filter.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].linkTo = static_cast<double>((i + 1) % cells.size());
    const auto start = std::chrono::steady_clock::now();
    const TrackOverlay all = trackOverlay(*s.board()->track, 1);
    EXPECT_EQ(all.cells.size(), kMaxOverlayFigures);
    EXPECT_EQ(all.links.size(), kMaxOverlayFigures);
    const TrackOverlay none = trackOverlay(*s.board()->track, 1, AtomRect{5000, 5000, 10, 10});
    EXPECT_TRUE(none.cells.empty());
    EXPECT_EQ(boardSceneSummary(s)["cells"], 1000000);
    // Almost a million cells of equal size lie under this point; the first of them in play order,
    // index 2, must win.
    EXPECT_EQ(hitTestBoardAtom(s, {390, 150}, 0)->key, "cell:2");
    EXPECT_TRUE(addBoardAtom(s, 10, 10));
    // The time is printed for the reader and not checked, so a slow machine does not fail the
    // test.
    std::printf("a million cells: overlay, counts, hit test and an added cell in %.0f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

TEST(HostileBoards, BrokenCellsAndPositions) {
    Scene s = smallTrack();
    // An odd count of numbers with a NaN among them. The pair holding the NaN and the lone 7 are
    // dropped, which leaves a single point and so a box of no size at (1e308, -1e308).
    s.board()->track->cells[1].poly = {NAN, 5, 1e308, -1e308, 7};
    s.board()->track->cells[2].poly = {};
    s.board()->track->cells[3].type = "trampa";
    EXPECT_EQ(boardAtoms(s)[2].rect, (AtomRect{}));
    EXPECT_EQ(boardAtoms(s)[1].rect, (AtomRect{1e308, -1e308, 0, 0}));
    const TrackOverlay o = trackOverlay(*s.board()->track, 1);
    ASSERT_EQ(o.cells.size(), 4u) << "the cell far out is on no view";
    // With cell 1 left out, positions in the overlay no longer match those in the track. The index
    // kept in each figure is what leads back to the cell.
    EXPECT_EQ(o.cells[1].index, 2u);
    EXPECT_EQ(o.cells[2].fill, "rgba(232,217,181,0.2)") << "an unknown type paints as a plain cell";
    // A cell without corners can still be repaired by giving it a rectangle.
    EXPECT_TRUE(moveBoardAtom(s, "cell:2", {0, 0, 50, 50}));
    const auto groups = groupBoardAtoms(s);
    // Cells 1 and 2 are plain, and the unknown type of cell 3 joins them, so no cell drops out of
    // the panel.
    EXPECT_EQ(groups.back().atoms.size(), 3u);

    Scene chess = chessScene();
    chess.board()->chess->fen = std::string(100000, 'p');
    EXPECT_EQ(boardAtoms(chess).size(), 1u) << "only the board";
    // The target is taken from a healthy scene, so the unreadable position of this one is what
    // makes the move fail.
    EXPECT_FALSE(moveBoardAtom(chess, "chessPiece:e2", onSquare(chessScene(), "e4")));
    EXPECT_FALSE(addBoardAtom(chess, 600, 500));
    EXPECT_FALSE(boardSceneSummary(chess)["turn"].is_string());
    // The point (500, 500) lies on a healthy board. A square is found by dividing by the cell
    // size, so NaN and zero both have to be caught before that result becomes an index.
    chess.board()->chess->cell = NAN;
    EXPECT_FALSE(chessSquareAt(*chess.board()->chess, 500, 500));
    chess.board()->chess->cell = 0;
    EXPECT_FALSE(chessSquareAt(*chess.board()->chess, 500, 500));
}
