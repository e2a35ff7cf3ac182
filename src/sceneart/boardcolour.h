#pragma once
// The colour arithmetic of the board painters: palette texts of three or six hex digits after "#",
// darkened or given an alpha exactly as their rgb()/rgba() texts would paint.

#include <string_view>

#include <QColor>

namespace kalidora {

struct BoardRgb {
    int r = 200, g = 200, b = 200;
    bool operator==(const BoardRgb&) const = default;
};

// "#rgb" (each digit doubled) or "#rrggbb"; (200, 200, 200) for anything else.
BoardRgb readBoardColour(std::string_view text);
// rgb(r, g, b) with each channel multiplied by 1 − f and rounded.
QColor darkenColour(std::string_view text, double f);
// rgba(r, g, b, a) of the read colour.
QColor boardRgba(std::string_view text, double alpha);

} // namespace kalidora
