#pragma once
// Font texts in the CSS shorthand form painters use: "[style] [variant] [weight] [stretch]
// size[/line-height] family, family, ...", e.g. "600 10px ui-sans-serif, system-ui, sans-serif".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>

namespace kalidora {

struct CssFont {
    bool italic = false; // italic or oblique
    bool smallCaps = false;
    int weight = 400;                  // 1..1000
    double pixelSize = 10;             // CSS pixels, >= 0
    std::vector<std::string> families; // as written, quotes removed, generic names lower-cased
};

// The font of a text, or nothing when it is not a valid shorthand (a size and a family are required).
std::optional<CssFont> parseCssFont(std::string_view text);

// The Qt font for a surface of 96 dots per inch; generic families ("sans-serif", "serif",
// "monospace", "system-ui", "ui-*", "cursive", "fantasy") become installed families.
QFont toQFont(const CssFont& font);

} // namespace kalidora
