/*
 * Paints in three passes over the whole overlay, so that no cell can cover an arrow and no arrow a
 * text. The passes share one surface state and set the colours and widths they need, while the
 * outer save and restore give the caller its own state back.
 */
#include "sceneart/trackoverlaypainter.h"

#include <algorithm>

#include "base/numeric.h"

namespace kalidora {

namespace {

std::string fontOf(const OverlayText& t) {
    return std::to_string(t.weight) + " " + shortestNumber(t.size) + "px sans-serif";
}

} // namespace

void paintTrackOverlay(Surface& s, const TrackOverlay& overlay) {
    s.save();
    s.setLineJoin("round");
    for (const TrackOverlayCell& c : overlay.cells) {
        // One corner makes no outline. Such a cell is still visited by the last loop, so its texts
        // are written.
        if (c.corners.size() < 2) continue;
        s.beginPath();
        s.moveTo(c.corners.front().x, c.corners.front().y);
        for (std::size_t k = 1; k < c.corners.size(); ++k)
            s.lineTo(c.corners[k].x, c.corners[k].y);
        s.closePath();
        s.setFillStyle(c.fill);
        s.fill();
        s.setStrokeStyle(c.outline);
        s.setLineWidth(c.lineWidth);
        s.stroke();
    }
    s.setLineCap("round");
    for (const TrackOverlayLink& l : overlay.links) {
        s.setStrokeStyle(l.colour);
        s.setLineWidth(l.lineWidth);
        s.beginPath();
        s.moveTo(l.start.x, l.start.y);
        s.quadraticCurveTo(l.control.x, l.control.y, l.end.x, l.end.y);
        s.stroke();
        s.setFillStyle(l.colour);
        // The head is a filled triangle with its tip where the curve ends.
        s.beginPath();
        s.moveTo(l.end.x, l.end.y);
        s.lineTo(l.wingLeft.x, l.wingLeft.y);
        s.lineTo(l.wingRight.x, l.wingRight.y);
        s.closePath();
        s.fill();
    }
    // Labels last, over the arrows, each over a dark edge of its own so it reads over bright art too
    // (an edge costs far less than a blurred shadow when a file holds thousands of cells).
    s.setStrokeStyle("rgba(0,0,0,0.55)");
    // The edge goes first, so the fill covers its inner half and the letters keep their shape. A
    // size of 20 gives an edge of 3.2 pixels; below 6.25 it stays at 1.
    auto write = [&s](const OverlayText& t, const char* align, const char* baseline) {
        s.setFont(fontOf(t));
        s.setTextAlign(align);
        s.setTextBaseline(baseline);
        s.setLineWidth(std::max(1.0, 0.16 * t.size));
        // A width of zero or less means no limit.
        const std::optional<double> fit = t.maxWidth > 0 ? std::optional<double>(t.maxWidth) : std::nullopt;
        s.strokeText(t.text, t.at.x, t.at.y, fit);
        s.setFillStyle(t.colour);
        s.fillText(t.text, t.at.x, t.at.y, fit);
    };
    for (const TrackOverlayCell& c : overlay.cells) {
        if (c.label) write(*c.label, "center", "middle");
        if (c.number) write(*c.number, "left", "top");
    }
    s.restore();
}

} // namespace kalidora
