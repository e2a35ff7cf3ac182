#pragma once
// Alignment guides: a box being placed or moved is pulled onto the nearest edge or centre line of
// the map or of another visible object when it comes within 7 view pixels of it.

#include <array>
#include <optional>
#include <string>

#include "document/mapdocument.h"

namespace kalidora {

// The guide lines to draw: a vertical one at x, a horizontal one at y.
struct AlignGuides {
    std::optional<double> x, y;
    bool empty() const { return !x && !y; }
    bool operator==(const AlignGuides&) const = default;
};

struct AlignResult {
    double x = 0, y = 0; // the anchor point after alignment
    AlignGuides guides;
};

// Aligns the anchor point (x, y) of a w × h box with the given anchor fractions, leaving out the
// object `excludedId`; the threshold is 7 / max(0.2, zoom) map pixels.
AlignResult alignFor(const MapDocument& doc, double x, double y, double w, double h,
                     std::array<double, 2> anchor, const std::string& excludedId, double zoom);

} // namespace kalidora
