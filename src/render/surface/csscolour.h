#pragma once
// Colour texts as painters write them: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb()/rgba()",
// "hsl()/hsla()", "transparent" and the named colours.

#include <optional>
#include <string_view>

#include <QColor>

namespace kalidora {

// The colour of a text, or nothing when it is not a colour (callers then keep their previous one).
std::optional<QColor> parseCssColour(std::string_view text);

// rgba(r, g, b, a) with the alpha rounded to 8 bits exactly as a parsed text would be, so a colour
// built in code and the same colour written as text paint identical pixels.
QColor cssRgba(double r, double g, double b, double a = 1.0);

} // namespace kalidora
