/*
 * Turns a track record into plain figures to draw: coloured cells with text, and curved arrows for
 * links. trackOverlay makes two passes over the cells, first building cell figures through
 * overlayCell, then link figures through overlayLink, and drops what is too far out or outside the
 * visible box. Sizes divided by the zoom stay constant on screen, while the others grow with the
 * scene.
 */
#include "generate/scenes/trackoverlay.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/utf16.h"
#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardpresets.h"
#include "generate/stableids.h"
#include "world/tracklinks.h"

namespace kalidora {

namespace {

// "#rrggbb" at an alpha, as an rgba() text.
std::string withAlpha(const std::string& hex, double alpha) {
    // Expects "#" and six hex digits, since std::stoi throws on text that is not a number. The
    // offsets 1, 3 and 5 skip the "#": "#e8d9b5" gives 232, 217 and 181.
    auto channel = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return "rgba(" + std::to_string(channel(1)) + "," + std::to_string(channel(3)) + "," +
           std::to_string(channel(5)) + "," + shortestNumber(alpha) + ")";
}

// Farther than this from the origin a cell is on no scene (they are at most 4096 px a side) and
// no view; its numbers would only strain the raster.
constexpr double kFarAway = 1e6;

// Written as "within the limit" tests so that a NaN, which fails every comparison, also rejects
// the box.
bool reachable(const AtomRect& r) {
    return std::abs(r.x) <= kFarAway && std::abs(r.y) <= kFarAway && r.w <= kFarAway && r.h <= kFarAway;
}

// Touching edges count as overlapping, so a box of zero width or height, such as one around a
// straight vertical curve, can still be found.
bool overlaps(const AtomRect& a, const AtomRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

Point centreOf(const AtomRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

std::string linkColour(const std::optional<std::string>& kind) {
    // An empty optional equals neither text, so a link without a kind takes the last colour.
    if (kind == "up") return "rgba(143,191,106,0.85)";
    if (kind == "down") return "rgba(217,112,148,0.85)";
    return "rgba(216,181,122,0.85)";
}

// The label cut to `units` UTF-16 code units, with "…" when it was longer.
std::string cutLabel(const std::string& text, std::size_t units) {
    if (utf16Length(text) <= units) return text;
    return leadingUnits(text, units) + "…";
}

TrackOverlayCell overlayCell(const TrackRecord& t, std::size_t i, double z) {
    const TrackCell& c = t.cells[i];
    const std::string colour = cellTypeColour(c.type);
    TrackOverlayCell o;
    o.index = i;
    // Walks x, y pairs; an odd number left at the end is ignored, and a pair with a non-finite
    // half is dropped whole.
    for (std::size_t k = 0; k + 1 < c.poly.size(); k += 2)
        if (std::isfinite(c.poly[k]) && std::isfinite(c.poly[k + 1]))
            o.corners.push_back({c.poly[k], c.poly[k + 1]});
    o.box = cellBox(c);
    o.fill = withAlpha(colour, c.type == "neutral" ? 0.1 : 0.2);
    o.outline = withAlpha(colour, 0.75);
    o.lineWidth = 2 / z;
    // Text appears only when the cell covers at least 34 by 22 pixels on screen, so zooming out
    // removes the label and number together.
    if (o.box.w * z >= 34 && o.box.h * z >= 22) {
        const double size = clampValue(0.24 * o.box.h, 9, 26);
        // Takes 0.58 of the font size as a glyph's width. A cell 128 units square gets size 26
        // (30.72 clamped) and 128 / 15.08, so 8 units; the floor of 4 keeps some text in narrow
        // cells.
        const auto units = static_cast<std::size_t>(std::max(4.0, std::floor(o.box.w / (0.58 * size))));
        const std::string label = c.label.empty() ? "Casilla " + std::to_string(i + 1) : c.label;
        // The cut assumes an average glyph; wider ones are squeezed to stay inside the cell.
        o.label =
            OverlayText{cutLabel(label, units),        centreOf(o.box), size, 600, "rgba(255,250,240,0.92)",
                        std::max(1.0, o.box.w - 8 / z)};
        const double offset = 4 / z + 3;
        o.number = OverlayText{std::to_string(i + 1),
                               {o.box.x + offset, o.box.y + offset},
                               std::max(8.0, 0.7 * size),
                               700,
                               withAlpha(colour, 0.9)};
    }
    return o;
}

TrackOverlayLink overlayLink(const TrackRecord& t, std::size_t from, std::size_t to, double z) {
    TrackOverlayLink l;
    l.from = from;
    l.to = to;
    l.start = centreOf(cellBox(t.cells[from]));
    l.end = centreOf(cellBox(t.cells[to]));
    const double dx = l.end.x - l.start.x, dy = l.end.y - l.start.y;
    // Sideways by 0.18 of the distance, so a link and one back do not lie on each other.
    const Point mid{(l.start.x + l.end.x) / 2, (l.start.y + l.end.y) / 2};
    // A link from (0,0) to (100,0) bends through (50,18); the one back has dx = -100 and bends
    // through (50,-18).
    l.control = {mid.x - 0.18 * dy, mid.y + 0.18 * dx};
    l.colour = linkColour(t.cells[from].linkKind);
    l.lineWidth = 3 / z;
    const double head = std::max(7.0, 10 / z);
    // A quadratic curve arrives at its end along the line from its control point, so the head
    // follows that line and not the one between the centres. The wings open 0.45 radians to each
    // side.
    const double angle = std::atan2(l.end.y - l.control.y, l.end.x - l.control.x);
    l.wingLeft = {l.end.x - head * std::cos(angle - 0.45), l.end.y - head * std::sin(angle - 0.45)};
    l.wingRight = {l.end.x - head * std::cos(angle + 0.45), l.end.y - head * std::sin(angle + 0.45)};
    return l;
}

// A quadratic curve stays inside the triangle of its three points, so this box surely holds it. It
// can be larger than the curve, so a link just outside the view may still be listed.
AtomRect curveBox(const TrackOverlayLink& l) {
    const double left = std::min({l.start.x, l.control.x, l.end.x}),
                 right = std::max({l.start.x, l.control.x, l.end.x});
    const double top = std::min({l.start.y, l.control.y, l.end.y}),
                 bottom = std::max({l.start.y, l.control.y, l.end.y});
    return {left, top, right - left, bottom - top};
}

} // namespace

std::string cellTypeColour(const std::string& type) {
    const TrackCellType* t = findTrackCellType(type);
    // The fallback is dereferenced without a test, so the type table must keep its "neutral"
    // entry.
    return t ? t->colour : findTrackCellType("neutral")->colour;
}

TrackOverlay trackOverlay(const TrackRecord& track, double zoom, const std::optional<AtomRect>& visible) {
    const double z = std::isfinite(zoom) && zoom > 0 ? zoom : 1;
    TrackOverlay out;
    // The limit counts accepted figures, not scanned cells, so cells outside the view do not use
    // it up.
    for (std::size_t i = 0; i < track.cells.size() && out.cells.size() < kMaxOverlayFigures; ++i) {
        const AtomRect box = cellBox(track.cells[i]);
        if (reachable(box) && (!visible || overlaps(box, *visible)))
            out.cells.push_back(overlayCell(track, i, z));
    }
    // Goes over the record's cells again and not over out.cells, because a link can cross the view
    // while both of its cells lie outside it.
    for (std::size_t i = 0; i < track.cells.size() && out.links.size() < kMaxOverlayFigures; ++i) {
        const auto to = trackLinkTarget(track.cells, i);
        if (!to || !reachable(cellBox(track.cells[i])) || !reachable(cellBox(track.cells[*to]))) continue;
        TrackOverlayLink link = overlayLink(track, i, *to, z);
        if (!visible || overlaps(curveBox(link), *visible)) out.links.push_back(std::move(link));
    }
    return out;
}

} // namespace kalidora
