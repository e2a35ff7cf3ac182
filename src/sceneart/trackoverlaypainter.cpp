#include "sceneart/trackoverlaypainter.h"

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
        s.beginPath();
        s.moveTo(l.end.x, l.end.y);
        s.lineTo(l.wingLeft.x, l.wingLeft.y);
        s.lineTo(l.wingRight.x, l.wingRight.y);
        s.closePath();
        s.fill();
    }
    // Labels last, over the arrows, with a soft dark halo so they read over bright art too.
    s.setShadowColor("rgba(0,0,0,0.65)");
    s.setShadowBlur(3);
    for (const TrackOverlayCell& c : overlay.cells) {
        if (c.label) {
            s.setFont(fontOf(*c.label));
            s.setTextAlign("center");
            s.setTextBaseline("middle");
            s.setFillStyle(c.label->colour);
            s.fillText(c.label->text, c.label->at.x, c.label->at.y,
                       c.label->maxWidth > 0 ? std::optional<double>(c.label->maxWidth) : std::nullopt);
        }
        if (c.number) {
            s.setFont(fontOf(*c.number));
            s.setTextAlign("left");
            s.setTextBaseline("top");
            s.setFillStyle(c.number->colour);
            s.fillText(c.number->text, c.number->at.x, c.number->at.y);
        }
    }
    s.restore();
}

} // namespace kalidora
