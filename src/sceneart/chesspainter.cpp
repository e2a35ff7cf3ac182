/*
 * Paints a chess record from back to front onto one surface: backdrop, panel, squares, king mark,
 * labels, pieces and turn badge. The record's cell size and board corner become a Layout that the
 * panel, squares, labels and badge share, while pieces and the king mark take their rectangles
 * from chessSquareRect. Unusable geometry stops after the backdrop, and an unreadable position
 * leaves out just the steps that need it. Most helpers save and restore the surface's state, so
 * their styles don't leak into the next step.
 */
#include "sceneart/chesspainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardpresets.h"
#include "sceneart/boardcolour.h"
#include "sceneart/boardpicture.h"
#include "sceneart/chessglyphs.h"
#include "world/chessfen.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr const char* kNotChess = ktr("La escena no es un tablero de ajedrez");
constexpr const char* kNoCanvas = ktr("Canvas 2D no disponible para el tablero de ajedrez");
constexpr const char* kNoPng = ktr("No se pudo codificar el PNG del ajedrez");

constexpr double kPi = std::numbers::pi;

// Beyond these a board cannot be on any picture we paint; its numbers would only strain the raster.
constexpr double kFarAway = 1e6;
// Keeps the cell finite and bounded before any sizes are derived from it.
constexpr double kHugeCell = 1e5;

// Measures in picture pixels; bx and by are the top left corner of the squares, and side is eight
// cells.
struct Layout {
    double bx, by, cell, side;
    double band;   // the label band beside the squares
    double margin; // the panel beyond the squares
};

std::optional<Layout> layoutOf(const ChessRecord& c) {
    const double cell = c.cell, bx = c.board.x, by = c.board.y;
    if (!std::isfinite(cell) || !(cell > 0) || cell > kHugeCell || !std::isfinite(bx) || !std::isfinite(by) ||
        std::abs(bx) > kFarAway || std::abs(by) > kFarAway)
        return std::nullopt;
    // With a cell of 64 the band is 19 and the margin 19 + 10 = 29. The floor of 16 keeps room for
    // labels on tiny boards.
    const double band = std::max(16.0, roundHalfUp(0.3 * cell));
    return Layout{bx, by, cell, 8 * cell, band, band + roundHalfUp(0.16 * cell)};
}

// Strict comparisons: a rectangle that merely touches the picture's edge counts as outside.
bool onPicture(const Surface& s, double x, double y, double w, double h) {
    return x < s.width() && y < s.height() && x + w > 0 && y + h > 0;
}

// The shadow goes first because it also falls inside the panel's outline, where the fill then
// covers it. The dark plate under the squares repeats that order.
void paintPanel(Surface& s, const Layout& l, const ChessTheme& t) {
    const double x = l.bx - l.margin, y = l.by - l.margin, side = l.side + 2 * l.margin;
    const double radius = roundHalfUp(0.045 * side);
    paintSoftShadow(
        s, QRectF(x, y, side, side), [&](Surface& m) { m.roundRect(x, y, side, side, radius); },
        "rgba(0,0,0,0.5)", 26, 10);
    s.save();
    s.beginPath();
    s.roundRect(x, y, side, side, radius);
    s.setFillStyle(t.panel);
    s.fill();
    s.setStrokeStyle(t.frame);
    s.setLineWidth(4);
    s.stroke();

    Gradient gloss = Gradient::linear(0, y + 8, 0, y + side - 8);
    gloss.addColorStop(0, "rgba(255,255,255,0.08)");
    gloss.addColorStop(1, "rgba(0,0,0,0.24)");
    s.beginPath();
    s.roundRect(x + 8, y + 8, side - 16, side - 16, roundHalfUp(0.04 * side));
    s.setFillStyle(gloss);
    s.fill();

    // Reaches 6 px past the squares. The frame drawn later covers the inner 4 px of that rim,
    // leaving 2 px of the plate visible.
    const QRectF plate(l.bx - 6, l.by - 6, l.side + 12, l.side + 12);
    paintSoftShadow(
        s, plate, [&](Surface& m) { m.rect(plate.x(), plate.y(), plate.width(), plate.height()); },
        "rgba(0,0,0,0.55)", 18, 6);
    s.setFillStyle(darkenColour(t.ink, 0.1));
    s.fillRect(plate.x(), plate.y(), plate.width(), plate.height());
    s.restore();
}

void paintSquares(Surface& s, const Layout& l, const ChessTheme& t) {
    s.save();
    s.setLineWidth(1);
    s.setStrokeStyle("rgba(0,0,0,0.10)");
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const double x = l.bx + c * l.cell, y = l.by + r * l.cell;
            if (!onPicture(s, x, y, l.cell, l.cell)) continue;
            // Row 0 is rank 8, so a8 (0 + 0) is light and a1 (7 + 0) is dark.
            const bool light = (r + c) % 2 == 0;
            s.setFillStyle(light ? t.light : t.dark);
            s.fillRect(x, y, l.cell, l.cell);
            if (light) {
                Gradient gloss = Gradient::linear(0, y, 0, y + l.cell);
                gloss.addColorStop(0, "rgba(255,255,255,0.18)");
                gloss.addColorStop(1, "rgba(255,255,255,0)");
                s.setFillStyle(gloss);
                s.fillRect(x, y, l.cell, l.cell);
            }
            // The half-pixel inset puts the 1 px line inside the cell, and on whole pixels when
            // the cell's corner and size are whole.
            s.strokeRect(x + 0.5, y + 0.5, l.cell - 1, l.cell - 1);
        }
    s.setStrokeStyle(t.frame);
    s.setLineWidth(4);
    // A 4 px line centred 2 px outside the squares ends right at their edge and covers none of
    // them.
    s.strokeRect(l.bx - 2, l.by - 2, l.side + 4, l.side + 4);
    s.restore();
}

// A turn other than "b" counts as white's. Every matching king is marked, and a position without
// one gets no mark.
void paintKingMark(Surface& s, const ChessRecord& c, const ChessTheme& t, const FenPosition& p) {
    const char king = p.turn == "b" ? 'k' : 'K';
    for (const FenPiece& piece : p.pieces) {
        if (piece.piece != king) continue;
        const AtomRect r = chessSquareRect(c, *parseSquare(piece.square));
        s.save();
        s.setFillStyle(boardRgba(t.accent, 0.2));
        s.fillRect(r.x, r.y, r.w, r.h);
        s.setStrokeStyle(t.accent);
        s.setLineWidth(4);
        s.strokeRect(r.x + 4, r.y + 4, r.w - 8, r.h - 8);
        s.setFillStyle(t.accent);
        s.beginPath();
        s.arc(r.x + r.w - 12, r.y + 12, 5, 0, 2 * kPi);
        s.fill();
        s.restore();
    }
}

// Centres the 100-unit design box on (cx, cy). The line width set by the caller scales with the
// box: 10 units at g = 15 stroke as 1.5 px.
void paintGlyph(Surface& s, char c, double cx, double cy, double g) {
    s.save();
    s.translate(cx - g / 2, cy - g / 2);
    s.scale(g / 100, g / 100);
    s.beginPath();
    coordinateGlyph(s, c);
    s.stroke();
    s.restore();
}

void paintCoordinates(Surface& s, const Layout& l, const ChessTheme& t) {
    const double g = std::max(12.0, roundHalfUp(0.24 * l.cell));
    s.save();
    s.setStrokeStyle(t.text);
    s.setLineWidth(10);
    s.setLineCap("round");
    s.setLineJoin("round");
    // Rows run downwards, so the top row gets '8'. Labels are centred one band away from the
    // squares, within the panel's margin.
    for (int r = 0; r < 8; ++r)
        paintGlyph(s, static_cast<char>('8' - r), l.bx - l.band, l.by + (r + 0.5) * l.cell, g);
    for (int c = 0; c < 8; ++c)
        paintGlyph(s, static_cast<char>('a' + c), l.bx + (c + 0.5) * l.cell, l.by + l.side + l.band, g);
    s.restore();
}

void paintPiece(Surface& s, char piece, double cx, double cy, double size, const ChessTheme& t) {
    const bool white = isWhitePiece(piece);
    const char* fill = white ? t.white : t.black;
    const char* edge = white ? t.whiteEdge : t.blackEdge;
    const std::vector<GlyphPart> parts = chessPieceParts(piece);
    // Shared by the shadow mask and the real figure so that the two line up. It adds to the
    // current transform, which keeps the mask's own scaling in force.
    auto inBox = [&](Surface& m) {
        m.translate(cx - size / 2, cy - size / 2);
        m.scale(size / 100, size / 100);
    };
    // One shadow for the whole figure, then each part filled and outlined over the one before.
    paintSoftShadow(
        s, QRectF(cx - size / 2, cy - size / 2, size, size),
        [&](Surface& m) {
            // Collects all parts in one path, so the shadow isn't cast by one part onto another.
            // The restore leaves the path as it is, since points are transformed when they are
            // added.
            m.save();
            inBox(m);
            for (const GlyphPart& part : parts)
                part(m);
            m.restore();
        },
        "rgba(0,0,0,0.45)", 8, 3);
    s.save();
    inBox(s);
    s.setFillStyle(fill);
    s.setStrokeStyle(edge);
    // In design units: for a piece 54 px wide this outline is about 1.6 px.
    s.setLineWidth(3);
    s.setLineJoin("round");
    s.setLineCap("round");
    for (const GlyphPart& part : parts) {
        s.beginPath();
        part(s);
        s.fill();
        s.stroke();
    }
    // The inner lines go over the finished parts, which would otherwise hide them. For pieces
    // without any, the path stays empty and nothing is drawn.
    s.beginPath();
    chessPieceStrokes(s, piece);
    s.stroke();
    s.setFillStyle(edge);
    s.beginPath();
    chessPieceDots(s, piece);
    s.fill();
    s.restore();
}

void paintPieces(Surface& s, const ChessRecord& c, const ChessTheme& t, const FenPosition& p) {
    // Leaves 8% of the cell free on each side of the piece.
    const double size = 0.84 * c.cell;
    for (const FenPiece& piece : p.pieces) {
        const AtomRect r = chessSquareRect(c, *parseSquare(piece.square));
        if (!onPicture(s, r.x, r.y, r.w, r.h)) continue;
        paintPiece(s, piece.piece, r.x + r.w / 2, r.y + r.h / 2, size, t);
    }
}

// Sits in the middle of the panel's top right corner, half a margin out both ways. The accent disc
// is 3 px larger and shows as a ring; a cell of 64 gives an inner radius of 8.96.
void paintTurnBadge(Surface& s, const Layout& l, const ChessTheme& t, const FenPosition& p) {
    const double x = l.bx + l.side + 0.5 * l.margin, y = l.by - 0.5 * l.margin;
    const double r = std::max(8.0, 0.14 * l.cell);
    s.save();
    s.setFillStyle(boardRgba(t.accent, 0.85));
    s.beginPath();
    s.arc(x, y, r + 3, 0, 2 * kPi);
    s.fill();
    s.setFillStyle(p.turn == "b" ? t.black : t.white);
    s.setStrokeStyle(t.frame);
    s.setLineWidth(2);
    s.beginPath();
    s.arc(x, y, r, 0, 2 * kPi);
    s.fill();
    s.stroke();
    s.restore();
}

} // namespace

Surface renderChessScene(const Scene& scene) {
    const ChessRecord* chess = sceneChess(scene);
    if (scene.family() != "chess" || !chess) throw WorldError({kNotChess, {}});
    // The scene's own width and height win, each falling back to the record's when absent.
    Surface s = makeBoardSurface(scene.boardScene()->width.value_or(chess->width),
                                 scene.boardScene()->height.value_or(chess->height), kNoCanvas);
    const ChessTheme& t = chessThemeOrWood(chess->theme);
    // On a picture whose shorter side is 640, the frame is inset by 19 px and the corner dots have
    // a radius of 0.4 × 17 = 6.8 px.
    paintBoardBackdrop(s, {t.background, t.deep, 0.4, 0.08, 0.03, t.frame, 0.28, t.accent, 0.026, 0.4});
    const auto layout = layoutOf(*chess);
    if (!layout) return s;
    paintPanel(s, *layout, t);
    paintSquares(s, *layout, t);
    // A position that does not read shows the empty board.
    const auto position = readFen(chess->fen);
    // Painted before the pieces so that the king stands on top of the tint.
    if (position) paintKingMark(s, *chess, t, *position);
    paintCoordinates(s, *layout, t);
    if (position) {
        paintPieces(s, *chess, t, *position);
        paintTurnBadge(s, *layout, t, *position);
    }
    return s;
}

QByteArray renderChessScenePng(const Scene& scene) {
    return boardPng(renderChessScene(scene), kNoPng);
}

} // namespace kalidora
