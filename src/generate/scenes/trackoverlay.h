#pragma once
// What the scene editor draws over a track board's picture: each cell filled and outlined in its
// type's colour with its label and number, and each link as a curved arrow. Plain data in scene
// units for a view zoom, so the editor's canvas and the painters draw the same figures. Colours are
// CSS texts ("rgba(r,g,b,a)").

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "generate/scenes/sceneatoms.h"
#include "world/worldproject.h"

namespace kalidora {

struct OverlayText {
    std::string text;
    Point at;         // centred on it (labels) or its top-left (numbers)
    double size = 10; // font size, scene units
    int weight = 400;
    std::string colour;
    double maxWidth = 0; // squeezed to fit it when wider (labels), 0 for no limit
};

struct TrackOverlayCell {
    std::size_t index = 0;
    std::vector<Point> corners; // the polygon's finite corners
    AtomRect box;
    std::string fill, outline;
    double lineWidth = 2;
    std::optional<OverlayText> label;  // when the cell is large enough on screen
    std::optional<OverlayText> number; // index + 1
};

struct TrackOverlayLink {
    std::size_t from = 0, to = 0;
    Point start, control, end; // a quadratic curve between the two cells' centres
    std::string colour;
    double lineWidth = 3;
    Point wingLeft, wingRight; // the arrow head's back corners; its tip is `end`
};

struct TrackOverlay {
    std::vector<TrackOverlayCell> cells;
    std::vector<TrackOverlayLink> links;
};

// However many cells a record holds, the overlay keeps at most this many cells and links: beyond
// it nothing is readable, and a hostile file must not make every frame draw a million figures.
inline constexpr std::size_t kMaxOverlayFigures = 2048;

// The overlay at zoom z (a zoom that is not a positive number counts as 1). Only cells and links that
// reach `visible` (scene units; everything when none) are listed, in play order; cells more than a
// million pixels out are on no scene and left out.
TrackOverlay trackOverlay(const TrackRecord& track, double zoom,
                          const std::optional<AtomRect>& visible = std::nullopt);

// The editor colour of a cell type ("#e8d9b5", the neutral one, for an unknown type).
std::string cellTypeColour(const std::string& type);

} // namespace kalidora
