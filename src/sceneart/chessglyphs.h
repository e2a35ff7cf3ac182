#pragma once
// The figures of the chess picture, drawn by code inside a 100 × 100 design box: the six piece
// silhouettes on their common rounded base, seven-segment rank digits and line-and-arc file letters.
// Each adds to the surface's path in the current transform; the caller scales the box.

#include <functional>
#include <vector>

#include "render/surface/surface.h"

namespace kalidora {

// The parts of a piece (base first), each one closed shape to fill and outline in turn.
using GlyphPart = std::function<void(Surface&)>;
std::vector<GlyphPart> chessPieceParts(char piece);
// The inner lines of a piece in its edge colour (the knight's eye and mane, the bishop's slit);
// `strokes` adds the lines to stroke, `dots` the shapes to fill.
void chessPieceStrokes(Surface& surface, char piece);
void chessPieceDots(Surface& surface, char piece);

// A rank digit 1–8 or a file letter a–h as strokes; false (nothing added) for other characters.
bool coordinateGlyph(Surface& surface, char c);

} // namespace kalidora
