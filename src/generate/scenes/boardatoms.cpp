/*
 * Edits track and chess boards held in a scene, addressing the parts by string keys. The public
 * functions parse the key, then hand over to a helper for a cell, the board or a piece. A helper
 * copies the scene, changes the copy through track() or chess(), and returns it with the key the
 * atom has afterwards, or nothing when the edit is refused. Chess pieces live only in the FEN
 * text, so piece edits go through changePosition, while track edits must keep link indices in step
 * with the cell list. Listing, hit testing and grouping build on boardAtoms.
 */
#include "generate/scenes/boardatoms.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/numeric.h"
#include "generate/scenes/boardpresets.h"
#include "generate/scenes/chessrecord.h"
#include "generate/scenes/trackscene.h"
#include "world/tracklinks.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr const char* kCell = "cell";
constexpr const char* kChessBoard = "chessBoard";
constexpr const char* kChessPiece = "chessPiece";

// Edits test this before any arithmetic, since a NaN would fail the size comparisons and could end
// up stored in the scene.
bool finite(const AtomRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// The pointer leads into the scene passed in, so it is valid only while that scene lives and its
// board is not replaced. Helpers call it on their own copy, not on the caller's scene.
TrackRecord* track(Scene& s) {
    Board* b = s.board();
    return b && b->track ? &*b->track : nullptr;
}

// Unlike track(), this also needs the board's kind to be "chess"; a chess record under another
// kind is ignored.
ChessRecord* chess(Scene& s) {
    Board* b = s.board();
    return b && b->kind == "chess" && b->chess ? &*b->chess : nullptr;
}

std::string cellKey(std::size_t index) {
    return atomKey(kCell, index);
}

// The key holds the square, not an index, so it changes whenever the piece moves.
std::string pieceKey(ChessSquare square) {
    return std::string(kChessPiece) + ":" + squareName(square);
}

const char* boardKey() {
    return "chessBoard:0";
}

// ---- tracks -----------------------------------------------------------------------------------------

std::string cellLabel(const TrackCell& c, std::size_t index) {
    // The fallback is worked out from the position at each call, so unlabelled cells renumber
    // themselves after an insertion or removal. Index 0 shows as "Casilla 1".
    return c.label.empty() ? "Casilla " + std::to_string(index + 1) : c.label;
}

void translateCell(TrackCell& c, double dx, double dy) {
    // The polygon is a flat list of x, y pairs; testing k + 1 leaves an odd trailing number alone.
    for (std::size_t k = 0; k + 1 < c.poly.size(); k += 2) {
        c.poly[k] += dx;
        c.poly[k + 1] += dy;
    }
}

// Every link at or after `from` moves by `delta` (a cell was inserted or removed there).
void shiftLinks(std::vector<TrackCell>& cells, std::size_t from, int delta) {
    // Links are stored as cell indices, so each change in the list's length needs this pass. With
    // from 4 and delta 1, a link to 4 becomes 5 and a link to 3 stays.
    for (TrackCell& c : cells)
        if (c.linkTo && *c.linkTo >= static_cast<double>(from)) *c.linkTo += delta;
}

// Target and kind go together, so that no kind remains on a cell without a link.
void clearLink(TrackCell& c) {
    c.linkTo.reset();
    c.linkKind.reset();
}

// The "x", "y", "w", "h" numbers of a properties object over `r`; false when none is given.
bool readRectFields(const Json& v, AtomRect& r) {
    // Fields that are missing or not numbers keep what `r` already held. Callers fill `r` with the
    // current box first, so giving only "x" moves the atom without resizing it.
    bool given = false;
    for (auto [name, field] : {std::pair{"x", &r.x}, {"y", &r.y}, {"w", &r.w}, {"h", &r.h}})
        if (const auto it = v.find(name); it != v.end())
            if (const auto n = readStrictNumber(*it)) {
                *field = *n;
                given = true;
            }
    return given;
}

std::string freshCellId() {
    // The millisecond clock gives the main part of the id; the random tail separates cells made
    // within the same millisecond.
    return "c" + toBase(static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()), 36) +
           randomBase36(3);
}

std::optional<AtomEdit> moveCell(const Scene& scene, std::size_t index, const AtomRect& r) {
    Scene out = scene;
    TrackRecord* t = track(out);
    if (!t || index >= t->cells.size() || !finite(r)) return std::nullopt;
    TrackCell& c = t->cells[index];
    const AtomRect box = cellBox(c);
    // A translation keeps the polygon's own shape, while a resize replaces it with a plain
    // rectangle. The half-pixel tolerance stops rounding noise in a drag from flattening a cell
    // that was only moved.
    if (std::abs(r.w - box.w) <= 0.5 && std::abs(r.h - box.h) <= 0.5) {
        const double dx = roundHalfUp(r.x - box.x), dy = roundHalfUp(r.y - box.y);
        // Shifts that round to zero count as no edit: from x 100 to 100.4 gives dx 0.
        if (dx == 0 && dy == 0) return std::nullopt;
        translateCell(c, dx, dy);
    } else {
        c.poly = rectPoly(r.x, r.y, std::max(kMinBoardAtomSide, r.w), std::max(kMinBoardAtomSide, r.h));
    }
    return AtomEdit{std::move(out), cellKey(index)};
}

std::optional<AtomEdit> addCell(const Scene& scene, double x, double y) {
    Scene out = scene;
    TrackRecord* t = track(out);
    if (!t || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    double w = 128, h = 128;
    // The default of 128 serves only an empty track. Otherwise the first cell sets the size, each
    // side raised to the minimum on its own, so a 30 by 90 cell gives 48 by 90.
    if (!t->cells.empty()) {
        const AtomRect first = cellBox(t->cells.front());
        w = std::max(kMinAddedCellSide, first.w);
        h = std::max(kMinAddedCellSide, first.h);
    }
    // The new cell goes before a closing goal so that the goal stays last in play order. With ten
    // cells ending in a goal, m is 9: the new cell takes index 9 and the goal moves to 10.
    const std::size_t m =
        !t->cells.empty() && t->cells.back().type == "goal" ? t->cells.size() - 1 : t->cells.size();
    // Shifting before the insertion is enough because the new cell has no link of its own.
    shiftLinks(t->cells, m, 1);
    TrackCell c;
    c.id = freshCellId();
    c.poly = rectPoly(x - w / 2, y - h / 2, w, h);
    c.type = "neutral";
    c.label = "Casilla " + std::to_string(m + 1);
    t->cells.insert(t->cells.begin() + static_cast<std::ptrdiff_t>(m), std::move(c));
    return AtomEdit{std::move(out), cellKey(m)};
}

bool setCellLink(TrackCell& c, std::size_t index, std::size_t count, const Json& linkTo) {
    const auto to = linkTo.is_number() ? readStrictNumber(linkTo) : std::nullopt;
    // Rounding comes before the range test, so with 10 cells a value of 9.5 becomes 10 and is out
    // of range. The -1 stands for a value that is no number.
    const double target = to ? roundHalfUp(*to) : -1;
    // A link to the cell itself is treated like an index outside the list: the existing link is
    // cleared rather than kept.
    if (!to || target < 0 || target >= static_cast<double>(count) || target == static_cast<double>(index)) {
        clearLink(c);
        return true;
    }
    c.linkTo = target;
    return true;
}

// Applies the fields one after another to a single copy; an unsuitable label, message or type is
// skipped without stopping the others. The rectangle comes last because moveCell works on a
// further copy that replaces `out`.
std::optional<AtomEdit> setCellProperties(const Scene& scene, std::size_t index, const Json& v) {
    Scene out = scene;
    TrackRecord* t = track(out);
    if (!t || index >= t->cells.size() || !v.is_object()) return std::nullopt;
    TrackCell& c = t->cells[index];
    if (const auto it = v.find("label"); it != v.end() && it->is_string()) c.label = it->get<std::string>();
    if (const auto it = v.find("message"); it != v.end() && it->is_string()) {
        if (it->get_ref<const std::string&>().empty())
            c.message.reset();
        else
            c.message = it->get<std::string>();
    }
    if (const auto it = v.find("type");
        it != v.end() && it->is_string() && findTrackCellType(it->get<std::string>()))
        c.type = it->get<std::string>();
    // This runs before "linkKind", so a request with both sets the target first and the kind then
    // finds it.
    if (const auto it = v.find("linkTo"); it != v.end()) setCellLink(c, index, t->cells.size(), *it);
    if (const auto it = v.find("linkKind"); it != v.end()) {
        const std::string kind = it->is_string() ? it->get<std::string>() : std::string();
        if (kind == "up" || kind == "down" || kind == "jump") {
            // Choosing a kind on a cell without a link links it to the next cell in play order.
            if (!trackLinkTarget(t->cells, index)) {
                // A lone cell has no other cell to link to, so the whole edit is refused,
                // including fields already applied to the copy.
                if (t->cells.size() < 2) return std::nullopt;
                // The modulo wraps the last cell round to the first: with 8 cells, index 7 links
                // to 0.
                c.linkTo = static_cast<double>((index + 1) % t->cells.size());
            }
            c.linkKind = kind;
        } else if (it->is_null() || kind.empty()) {
            clearLink(c);
        }
    }
    AtomRect r = cellBox(c);
    // After the assignment `t` and `c` must not be used again, since the scene they pointed into
    // has been replaced.
    if (readRectFields(v, r))
        if (auto moved = moveCell(out, index, r)) out = std::move(moved->scene);
    // Comparing whole scenes catches values equal to the old ones, so no undo step is made for
    // them.
    if (out == scene) return std::nullopt;
    return AtomEdit{std::move(out), cellKey(index)};
}

// The copy keeps the type, label, message and link of its source and gets a new id.
std::optional<AtomEdit> duplicateCell(const Scene& scene, std::size_t index) {
    Scene out = scene;
    TrackRecord* t = track(out);
    if (!t || index >= t->cells.size()) return std::nullopt;
    TrackCell copy = t->cells[index];
    copy.id = freshCellId();
    const AtomRect box = cellBox(copy);
    translateCell(copy, roundHalfUp(0.35 * box.w), roundHalfUp(0.35 * box.h));
    const std::size_t at = index + 1;
    t->cells.insert(t->cells.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
    // The shift follows the insertion so that the copy's own link is corrected too. Links to the
    // source keep pointing at the source, because only indices from `at` on move.
    shiftLinks(t->cells, at, 1);
    return AtomEdit{std::move(out), cellKey(at)};
}

// An index out of range gives no reason, so an empty answer does not prove that the cell exists;
// deleteCell tests the range itself.
std::optional<std::string> cellDeleteGuard(const TrackRecord& t, std::size_t index) {
    if (index >= t.cells.size()) return std::nullopt;
    const TrackCell& c = t.cells[index];
    if (c.type == "start") return ktr("La casilla de salida no se puede borrar");
    // Only the last remaining goal is protected; with two goals on the track either may go.
    if (c.type == "goal" && std::count_if(t.cells.begin(), t.cells.end(),
                                          [](const TrackCell& o) { return o.type == "goal"; }) == 1)
        return ktr("El recorrido necesita su casilla de meta");
    if (t.cells.size() <= 2) return ktr("El recorrido necesita al menos dos casillas");
    return std::nullopt;
}

std::optional<Scene> deleteCell(const Scene& scene, std::size_t index) {
    Scene out = scene;
    TrackRecord* t = track(out);
    if (!t || index >= t->cells.size() || cellDeleteGuard(*t, index)) return std::nullopt;
    t->cells.erase(t->cells.begin() + static_cast<std::ptrdiff_t>(index));
    // Links to the removed cell must be cleared before the shift. Afterwards a link to index + 1
    // has become index, and clearing then would also drop links to the cell that followed.
    for (TrackCell& c : t->cells)
        if (c.linkTo && *c.linkTo == static_cast<double>(index)) clearLink(c);
    shiftLinks(t->cells, index + 1, -1);
    return out;
}

// ---- chess ------------------------------------------------------------------------------------------

AtomRect boardRect(const ChessRecord& c) {
    return {c.board.x, c.board.y, 8 * c.cell, 8 * c.cell};
}

Point centreOf(const AtomRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The position with `change` applied, stored when it still passes the FEN check.
template <typename Change> bool changePosition(ChessRecord& c, Change&& change) {
    // The change works on a parsed copy, and `c` is written only at the end, so a refusal at any
    // step leaves the record as it was.
    auto position = readFen(c.fen);
    if (!position || !change(*position)) return false;
    const std::string fen = writeFen(*position);
    // checkFen answers with a problem when there is one, so a true result means refusal.
    if (checkFen(fen)) return false;
    c.fen = fen;
    return true;
}

std::optional<AtomEdit> movePiece(const Scene& scene, ChessSquare from, std::optional<ChessSquare> to) {
    // An empty target comes from a point off the board. Dropping a piece on its own square is no
    // edit.
    if (!to || *to == from) return std::nullopt;
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c) return std::nullopt;
    const bool moved = changePosition(*c, [&](FenPosition& p) {
        const char piece = p.at(from);
        const char target = p.at(*to);
        if (!piece) return false;
        // Only captures of the other colour pass, and a king can't be captured. How a piece may
        // move in chess is not tested: this is a position editor, not a game.
        if (target && (isWhitePiece(target) == isWhitePiece(piece) || target == 'K' || target == 'k'))
            return false;
        p.at(*to) = piece;
        p.at(from) = 0;
        return true;
    });
    if (!moved) return std::nullopt;
    return AtomEdit{std::move(out), pieceKey(*to)};
}

std::optional<AtomEdit> moveBoard(const Scene& scene, const AtomRect& r) {
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c || !finite(r)) return std::nullopt;
    const double side = 8 * c->cell;
    // The board stays square, so the shorter side decides: 400 by 420 gives 400 / 8 = 50 per
    // square, held between 32 and the largest that suits the scene. Within half a pixel the square
    // size is left alone.
    if (std::abs(r.w - side) > 0.5 || std::abs(r.h - side) > 0.5)
        c->cell = clampValue(roundHalfUp(std::min(r.w, r.h) / 8), 32, largestChessCell(c->width, c->height));
    // The side is computed again because the size may just have changed; the position limits
    // depend on the new one.
    const double s = 8 * c->cell;
    // The inner maximum keeps the upper limit from falling below 0 when the board is wider than
    // the scene.
    c->board.x = clampValue(roundHalfUp(r.x), 0, std::max(0.0, c->width - s));
    c->board.y = clampValue(roundHalfUp(r.y), 0, std::max(0.0, c->height - s));
    if (out == scene) return std::nullopt;
    return AtomEdit{std::move(out), boardKey()};
}

std::optional<AtomEdit> setPieceProperties(const Scene& scene, ChessSquare square, const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c) return std::nullopt;
    if (const auto it = v.find("piece"); it != v.end() && it->is_string()) {
        const std::string letter = it->get<std::string>();
        // The result is ignored on purpose of the flow: a refused letter leaves the FEN alone, and
        // a "square" in the same request is still tried.
        if (letter.size() == 1 && isChessPiece(letter[0]))
            changePosition(*c, [&](FenPosition& p) {
                if (!p.at(square)) return false;
                p.at(square) = letter[0];
                return true;
            });
    }
    ChessSquare at = square;
    if (const auto it = v.find("square"); it != v.end() && it->is_string())
        if (const auto target = parseSquare(it->get<std::string>()))
            if (auto moved = movePiece(out, square, target)) {
                out = std::move(moved->scene);
                at = *target;
            }
    if (out == scene) return std::nullopt;
    return AtomEdit{std::move(out), pieceKey(at)};
}

std::optional<AtomEdit> setBoardProperties(const Scene& scene, const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c) return std::nullopt;
    if (const auto it = v.find("theme");
        it != v.end() && it->is_string() && findChessTheme(it->get<std::string>()))
        c->theme = it->get<std::string>();
    // Starting from the current rectangle lets a request name just some of the four numbers.
    AtomRect r = boardRect(*c);
    if (readRectFields(v, r))
        if (auto moved = moveBoard(out, r)) out = std::move(moved->scene);
    if (out == scene) return std::nullopt;
    return AtomEdit{std::move(out), boardKey()};
}

std::optional<AtomEdit> addPawn(const Scene& scene, double x, double y) {
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c) return std::nullopt;
    const auto square = chessSquareAt(*c, x, y);
    if (!square) return std::nullopt;
    const bool added = changePosition(*c, [&](FenPosition& p) {
        // An occupied square is refused, so adding never replaces a piece.
        if (p.at(*square)) return false;
        p.at(*square) = p.turn == "w" ? 'P' : 'p';
        return true;
    });
    if (!added) return std::nullopt;
    return AtomEdit{std::move(out), pieceKey(*square)};
}

std::optional<Scene> deletePiece(const Scene& scene, ChessSquare square) {
    Scene out = scene;
    ChessRecord* c = chess(out);
    if (!c) return std::nullopt;
    const bool removed = changePosition(*c, [&](FenPosition& p) {
        const char piece = p.at(square);
        // Kings are refused here as well as in boardDeleteGuard, so deletion does not rely on the
        // caller asking the guard first.
        if (!piece || piece == 'K' || piece == 'k') return false;
        p.at(square) = 0;
        return true;
    });
    if (!removed) return std::nullopt;
    return out;
}

// Answers 0 alike for an empty square, a scene without chess and a FEN that can't be read.
char pieceOn(const Scene& scene, ChessSquare square) {
    const ChessRecord* c = sceneChess(scene);
    if (!c) return 0;
    const auto p = readFen(c->fen);
    return p ? p->at(square) : 0;
}

} // namespace

const TrackRecord* sceneTrack(const Scene& s) {
    const Board* b = s.board();
    return b && b->track ? &*b->track : nullptr;
}

const ChessRecord* sceneChess(const Scene& s) {
    const Board* b = s.board();
    return b && b->kind == "chess" && b->chess ? &*b->chess : nullptr;
}

AtomRect cellBox(const TrackCell& c) {
    // The inverted infinities let the first finite corner set all four sides. If no corner is
    // finite, left stays above right and the empty rectangle is returned.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (std::size_t k = 0; k + 1 < c.poly.size(); k += 2) {
        const double x = c.poly[k], y = c.poly[k + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (!(left <= right)) return {};
    return {left, top, right - left, bottom - top};
}

std::optional<ChessSquare> chessSquareAt(const ChessRecord& c, double x, double y) {
    if (!(c.cell > 0) || !std::isfinite(c.cell)) return std::nullopt;
    // Flooring, unlike a cast, sends a point just left of the board to -1 instead of file 0.
    const double file = std::floor((x - c.board.x) / c.cell), row = std::floor((y - c.board.y) / c.cell);
    // Written as a negated range so that NaN fails too, and tested before the casts to int. The
    // right and bottom edges belong to no square.
    if (!(file >= 0 && file < 8 && row >= 0 && row < 8)) return std::nullopt;
    // Rows count downwards and ranks upwards. With the board at (100, 100) and squares of 50, the
    // point (260, 390) gives file 3 and row 5, so rank 2: d3.
    return ChessSquare{static_cast<int>(file), 7 - static_cast<int>(row)};
}

AtomRect chessSquareRect(const ChessRecord& c, ChessSquare s) {
    return {c.board.x + s.file * c.cell, c.board.y + (7 - s.rank) * c.cell, c.cell, c.cell};
}

std::optional<BoardAtomKey> parseBoardAtomKey(const std::string& key) {
    const auto colon = key.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string kind = key.substr(0, colon), rest = key.substr(colon + 1);
    // `square` is set exactly for piece keys, which is why callers may dereference it once the
    // other two kinds are ruled out.
    if (kind == kChessPiece) {
        const auto square = parseSquare(rest);
        if (!square) return std::nullopt;
        return BoardAtomKey{kind, 0, square};
    }
    if (kind != kCell && kind != kChessBoard) return std::nullopt;
    const auto parsed = parseAtomKey(key);
    if (!parsed) return std::nullopt;
    return BoardAtomKey{kind, parsed->index, std::nullopt};
}

// The order matters to callers: a cell's index is its place in the track, and the board comes
// before the pieces.
std::vector<SceneAtom> boardAtoms(const Scene& scene) {
    std::vector<SceneAtom> atoms;
    if (const TrackRecord* t = sceneTrack(scene)) {
        atoms.reserve(t->cells.size());
        for (std::size_t i = 0; i < t->cells.size(); ++i)
            atoms.push_back({cellKey(i), kCell, static_cast<int>(i), cellLabel(t->cells[i], i),
                             cellBox(t->cells[i]), true});
    } else if (const ChessRecord* c = sceneChess(scene)) {
        atoms.push_back({boardKey(), kChessBoard, 0, ktr("Tablero"), boardRect(*c), true});
        if (const auto p = readFen(c->fen))
            for (const FenPiece& piece : p->pieces) {
                const ChessSquare square = *parseSquare(piece.square);
                // With the board already at the front, size() - 1 is the piece's place in the
                // FEN's piece list, 0 for the first. groupBoardAtoms uses it to look the piece up
                // again.
                atoms.push_back({pieceKey(square), kChessPiece, static_cast<int>(atoms.size() - 1),
                                 chessPieceName(piece.piece), chessSquareRect(*c, square), false});
            }
    }
    return atoms;
}

std::optional<SceneAtom> hitTestBoardAtom(const Scene& scene, Point p, double pad) {
    const std::vector<SceneAtom> atoms = boardAtoms(scene);
    auto contains = [&](const AtomRect& r) {
        return p.x >= r.x - pad && p.x <= r.x + r.w + pad && p.y >= r.y - pad && p.y <= r.y + r.h + pad;
    };
    // The kinds are tried in order of precedence, so a piece wins over the board beneath it
    // whatever their areas. Within a kind the strict comparison keeps the earlier of two equal
    // atoms.
    for (const char* kind : {kChessPiece, kChessBoard, kCell}) {
        const SceneAtom* best = nullptr;
        for (const SceneAtom& a : atoms)
            if (a.kind == kind && contains(a.rect) &&
                (!best || a.rect.w * a.rect.h < best->rect.w * best->rect.h))
                best = &a;
        if (best) return *best;
    }
    return std::nullopt;
}

std::optional<AtomEdit> moveBoardAtom(const Scene& scene, const std::string& key, const AtomRect& rect) {
    const auto k = parseBoardAtomKey(key);
    if (!k) return std::nullopt;
    if (k->kind == kCell) return moveCell(scene, k->index, rect);
    const ChessRecord* c = sceneChess(scene);
    if (!c) return std::nullopt;
    // There is a single board, so "chessBoard:1" parses but names nothing.
    if (k->kind == kChessBoard) return k->index == 0 ? moveBoard(scene, rect) : std::nullopt;
    if (!finite(rect)) return std::nullopt;
    const Point centre = centreOf(rect);
    // A centre off the board yields no square, which movePiece refuses; the piece then stays where
    // it was.
    return movePiece(scene, *k->square, chessSquareAt(*c, centre.x, centre.y));
}

std::optional<AtomEdit> setBoardAtomProperties(const Scene& scene, const std::string& key,
                                               const Json& values) {
    const auto k = parseBoardAtomKey(key);
    if (!k) return std::nullopt;
    if (k->kind == kCell) return setCellProperties(scene, k->index, values);
    if (k->kind == kChessBoard) return k->index == 0 ? setBoardProperties(scene, values) : std::nullopt;
    return setPieceProperties(scene, *k->square, values);
}

std::optional<AtomEdit> addBoardAtom(const Scene& scene, double x, double y) {
    if (sceneTrack(scene)) return addCell(scene, x, y);
    if (sceneChess(scene)) return addPawn(scene, x, y);
    return std::nullopt;
}

std::optional<AtomEdit> addBoardAtomAtCentre(const Scene& scene) {
    // The board scene's own size, where set, takes precedence over the track record's.
    if (const TrackRecord* t = sceneTrack(scene))
        return addCell(scene, scene.boardScene()->width.value_or(t->width) / 2,
                       scene.boardScene()->height.value_or(t->height) / 2);
    if (const ChessRecord* c = sceneChess(scene)) {
        // The centre is the corner shared by four squares. With whole-number sizes it falls in
        // file 4, row 4, which is e4, so a second press is refused while e4 is occupied.
        const Point centre = centreOf(boardRect(*c));
        return addPawn(scene, centre.x, centre.y);
    }
    return std::nullopt;
}

std::optional<AtomEdit> duplicateBoardAtom(const Scene& scene, const std::string& key) {
    const auto k = parseBoardAtomKey(key);
    if (!k || k->kind != kCell) return std::nullopt;
    return duplicateCell(scene, k->index);
}

// No reason does not mean that the key can be deleted: a malformed key or an empty square also
// answers none, and deleteBoardAtom then returns no scene.
std::optional<std::string> boardDeleteGuard(const Scene& scene, const std::string& key) {
    const auto k = parseBoardAtomKey(key);
    if (!k) return std::nullopt;
    if (k->kind == kCell) {
        const TrackRecord* t = sceneTrack(scene);
        return t ? cellDeleteGuard(*t, k->index) : std::nullopt;
    }
    if (!sceneChess(scene)) return std::nullopt;
    if (k->kind == kChessBoard) return ktr("El tablero no se puede borrar");
    const char piece = pieceOn(scene, *k->square);
    if (piece == 'K' || piece == 'k') return ktr("El rey no se puede borrar");
    return std::nullopt;
}

std::optional<Scene> deleteBoardAtom(const Scene& scene, const std::string& key) {
    const auto k = parseBoardAtomKey(key);
    if (!k) return std::nullopt;
    if (k->kind == kCell) return deleteCell(scene, k->index);
    if (k->kind == kChessPiece) return deletePiece(scene, *k->square);
    return std::nullopt;
}

std::vector<BoardAtomGroup> groupBoardAtoms(const Scene& scene) {
    std::vector<BoardAtomGroup> groups;
    const std::vector<SceneAtom> atoms = boardAtoms(scene);
    if (const TrackRecord* t = sceneTrack(scene)) {
        for (const TrackCellGroup& g : trackCellGroups()) {
            BoardAtomGroup group{g.label, {}};
            for (const SceneAtom& a : atoms) {
                const std::string& type = t->cells[static_cast<std::size_t>(a.index)].type;
                // Types no group names are plain cells.
                const bool known = findTrackCellType(type) != nullptr;
                // The fallback to "neutral" keeps a cell of unknown type visible in the panel.
                const bool member =
                    std::find(g.types.begin(), g.types.end(), known ? type : "neutral") != g.types.end();
                if (member) group.atoms.push_back(a);
            }
            if (!group.atoms.empty()) groups.push_back(std::move(group));
        }
    } else if (const ChessRecord* c = sceneChess(scene)) {
        BoardAtomGroup board{ktr("Tablero"), {}}, white{ktr("Piezas blancas"), {}},
            black{ktr("Piezas negras"), {}};
        const auto position = readFen(c->fen);
        for (const SceneAtom& a : atoms) {
            if (a.kind == kChessBoard) {
                board.atoms.push_back(a);
                continue;
            }
            // Dereferencing is sound here because piece atoms exist only if this same FEN was read
            // in boardAtoms, and their index follows that list.
            const char piece = position->pieces[static_cast<std::size_t>(a.index)].piece;
            (isWhitePiece(piece) ? white : black).atoms.push_back(a);
        }
        // Pointers are used so that the filled groups can be moved out.
        for (BoardAtomGroup* g : {&board, &white, &black})
            if (!g->atoms.empty()) groups.push_back(std::move(*g));
    }
    return groups;
}

} // namespace kalidora
