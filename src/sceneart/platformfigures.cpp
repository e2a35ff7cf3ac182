// Ladders, arched doors, enemies and coins.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/surface/csscolour.h"
#include "sceneart/platformcanvas.h"

namespace kalidora::platformart {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kFrame = 9; // the door frame's width
} // namespace

// Paints both rails with their caps first and the rungs after, so the rung ends lie over the
// rails. Everything is placed from the framed box, not from the ladder's own numbers, so a very
// tall ladder stays within reach of the picture.
void paintLadder(Canvas& c, const Ladder& ladder) {
    const auto found = c.frame(ladder.x, ladder.y, ladder.w, ladder.h);
    // The drawing overhangs the box: caps start 5 above the top and rails end 2 below the bottom.
    // The tested rectangle must grow with any part that reaches farther, or a ladder at the edge
    // of a strip would lose that part.
    if (!found || !c.touches(found->x - 2, found->y - 6, found->right() + 2, found->bottom() + 3)) return;
    const Box& b = *found;
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    const QColor outline = withAlpha(hexRgb("#14100c"), 0.4), cap = opaque(pal.metalDark);
    const QColor capShine = withAlpha(pal.metalLight, 0.7);
    // Each rail is 7 wide and stands 2 inside its side of the box, so the right one starts at
    // right - 9.
    for (const double rx : {b.x + 2, b.right() - 9}) {
        roundedRect(s, rx, b.y - 4, 7, b.h + 6, 3);
        s.setFillStyle(
            horizontal(rx, rx + 7,
                       {{0, opaque(pal.woodDark)}, {0.5, opaque(pal.woodLight)}, {1, opaque(pal.woodDark)}}));
        s.fill();
        // Inset by half a pixel, so the 1 px outline falls inside the 7 px fill instead of
        // straddling its edge.
        roundedRect(s, rx + 0.5, b.y - 3.5, 6, b.h + 5, 3);
        s.setStrokeStyle(outline);
        s.setLineWidth(1);
        s.stroke();
        roundedRect(s, rx - 1.5, b.y - 5, 10, 6, 2);
        s.setFillStyle(cap);
        s.fill();
        fillRect(s, rx + 1, b.y - 4, 5, 1.4, capShine);
    }
    const QColor shadow = withAlpha(hexRgb("#14100c"), 0.28);
    // Rungs start 8 below the top and repeat every 22 while they begin above bottom - 2: a ladder
    // 100 high has them at 8, 30, 52, 74 and 96. A rung is 5 tall, so the lower limit lies 6 above
    // the view to keep one that only its lower part shows.
    forSteps(b.y + 8, 22, b.bottom() - 2, c.view.top() - 6, c.view.bottom() + 1, [&](long long, double ry) {
        roundedRect(s, b.x + 4, ry, b.w - 8, 5, 2);
        s.setFillStyle(vertical(ry, ry + 5, {{0, opaque(pal.woodLight)}, {1, opaque(pal.woodDark)}}));
        s.fill();
        fillRect(s, b.x + 4, ry + 4, b.w - 8, 1, shadow);
    });
}

// Builds the door from back to front: ground shadow, stone frame, leaf, sill, keystone, grass
// tufts. The frame's joints and the leaf's details are each drawn inside their own clip, closed by
// a restore before the next layer.
void paintDoor(Canvas& c, const PlatformDoor& door, SeededRandom& random) {
    // The two grass tufts' draws, taken whether or not the door shows.
    double tuft[kDoorDraws];
    // Must stay ahead of both early returns below, since the generator is shared by the doors
    // painted after this one.
    for (double& draw : tuft)
        draw = random();
    const auto found = c.frame(door.x, door.y, door.w, door.h);
    if (!found) return;
    const Box& d = *found;
    // The shadow's half width of 0.62 w passes each side by 0.12 w, and the sill passes it by 7.
    // For w = 60 the margin is 15.2. The absolute value keeps the margin positive when the width
    // is negative.
    const double reach = 0.12 * std::abs(d.w) + 8;
    if (!c.touches(d.x - reach, d.y - 2, d.right() + reach, d.bottom() + 11)) return;
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    const double x = d.x, y = d.y, w = d.w, h = d.h, m = kFrame, bottom = d.bottom();
    const Rgb ink = hexRgb("#0a0a0e");

    fillEllipse(s, x + w / 2, bottom + 4, 0.62 * w, 6, 0, cssRgba(8, 10, 16, 0.28));

    arch(s, x, y, w, h);
    Gradient frame = Gradient::linear(x, y, x + w, bottom);
    frame.addColorStop(0, opaque(shade(pal.doorFrame, 0.12)));
    frame.addColorStop(1, opaque(pal.doorFrameDark));
    s.setFillStyle(frame);
    s.fill();
    s.setStrokeStyle(withAlpha(ink, 0.5));
    s.setLineWidth(2);
    s.stroke();
    s.save();
    // The outline is laid again as the clip, so joints and the arc line cannot spill past the
    // rounded top.
    arch(s, x, y, w, h);
    s.clip();
    const QColor joint = withAlpha(pal.doorFrameDark, 0.75);
    for (int k = 0; k < 5; ++k) {
        // Joints sit in the middle of five equal courses: for h = 100 at 10, 30, 50, 70 and 90
        // below the top.
        const double jy = y + (k + 0.5) * h / 5;
        strokeLine(s, x, jy, x + m - 1, jy, joint, 1.4);
        strokeLine(s, x + w - m + 1, jy, x + w, jy, joint, 1.4);
    }
    s.beginPath();
    // Follows the middle of the frame's curved band: for w = 60 the radius is 25.5, between the
    // outer 30 and the leaf's 21. A door narrower than the frame would give a negative radius,
    // hence the floor at 0.
    s.arc(x + w / 2, y + w / 2, std::max(0.0, std::abs(w) / 2 - m / 2), kPi, 2 * kPi);
    s.setStrokeStyle(withAlpha(pal.doorFrameDark, 0.6));
    s.setLineWidth(1.4);
    s.stroke();
    s.restore();

    const double leafRight = x + w - m;
    // Inset by the frame width at the left, top and right only; the height h - m brings the leaf
    // down to the door's bottom.
    arch(s, x + m, y + m, w - 2 * m, h - m);
    Gradient leaf = Gradient::linear(x, y, x + w, bottom);
    leaf.addColorStop(0, opaque(shade(pal.doorLeaf, 0.14)));
    leaf.addColorStop(0.6, opaque(pal.doorLeaf));
    leaf.addColorStop(1, opaque(pal.doorLeafDark));
    s.setFillStyle(leaf);
    s.fill();
    s.setStrokeStyle(withAlpha(pal.doorLeafDark, 0.9));
    s.setLineWidth(1.5);
    s.stroke();
    s.save();
    arch(s, x + m, y + m, w - 2 * m, h - m);
    s.clip();
    const QColor plank = withAlpha(pal.doorLeafDark, 0.55), plankLight = withAlpha(hexRgb("#ffffff"), 0.12);
    for (int k = 1; k <= 3; ++k) {
        const double lx = x + m + (w - 2 * m) * k / 4;
        strokeLine(s, lx, y + m, lx, bottom, plank, 1.4);
        strokeLine(s, lx + 1.2, y + m, lx + 1.2, bottom, plankLight, 1);
    }
    const QColor band = withAlpha(pal.metalDark, 0.9), bandEdge = withAlpha(pal.metalLight, 0.55);
    const QColor rivet = withAlpha(hexRgb("#10131a"), 0.7);
    for (const double f : {0.32, 0.66}) {
        const double by = y + f * h;
        fillRect(s, x + m, by, w - 2 * m, 6, band);
        fillRect(s, x + m, by, w - 2 * m, 1.2, bandEdge);
        // Only the rivets are tested against the view, as their number grows with the door's
        // width. For w = 58 they sit at 15, 28 and 41 from the door's left.
        if (c.touches(x, by, x + w, by + 6))
            forSteps(x + m + 6, 13, leafRight, c.view.left() - 2, c.view.right() + 2,
                     [&](long long, double rx) { fillCircle(s, rx, by + 3, 1.5, rivet); });
    }
    s.beginPath();
    s.arc(leafRight - 14, bottom - 32, 5, 0, 2 * kPi);
    s.setStrokeStyle(withAlpha(pal.accent, 0.95));
    s.setLineWidth(2.4);
    s.stroke();
    fillCircle(s, leafRight - 14, bottom - 38, 2, withAlpha(pal.accent, 0.9));
    // Ends the leaf's clip; the sill, which is wider than the door, would otherwise be cut off.
    s.restore();

    roundedRect(s, x - 7, bottom - 4, w + 14, 10, 3);
    s.setFillStyle(opaque(pal.stoneDark));
    s.fill();
    fillRect(s, x - 5, bottom - 3.6, w + 10, 2, withAlpha(pal.stoneLight, 0.7));
    // The same path as the fill, stroked last so the highlight does not cover the outline.
    roundedRect(s, x - 7, bottom - 4, w + 14, 10, 3);
    s.setStrokeStyle(withAlpha(ink, 0.4));
    s.setLineWidth(1);
    s.stroke();

    const double mid = x + w / 2;
    // A keystone 16 wide at the top and 10 at the foot. It ends at y + 11, 2 past the 9 px frame,
    // so it overlaps the leaf's top edge.
    polygon(s, {{mid - 8, y - 1}, {mid + 8, y - 1}, {mid + 5, y + m + 2}, {mid - 5, y + m + 2}});
    s.setFillStyle(opaque(shade(pal.doorFrame, 0.18)));
    s.fill();
    s.setStrokeStyle(withAlpha(ink, 0.45));
    s.setLineWidth(1);
    s.stroke();
    arch(s, x + 1, y + 1, w - 2, h - 2);
    s.setStrokeStyle(withAlpha(pal.doorFrameDark, 0.35));
    s.setLineWidth(2);
    s.stroke();

    for (int t = 0; t < 2; ++t) {
        // Each tuft takes two draws, place then height. Draws of 0.5 and 0.25 put it at mid door,
        // 7.5 high.
        const double tx = x + w * (0.2 + 0.6 * tuft[2 * t]);
        strokeLine(s, tx, bottom, tx + 2, bottom - 6 - 6 * tuft[2 * t + 1], withAlpha(ink, 0.2), 1);
    }
}

// The point (x, y) is the middle of the feet, and all sizes are fixed around it. The tested
// rectangle holds the arms at 19 to each side, the head's top at y - 49 and the shadow's foot near
// y + 6.
void paintEnemy(Canvas& c, double x, double y, bool shadow) {
    if (!c.touches(x - 20, y - 50, x + 20, y + 7)) return;
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    const Rgb dark = shade(pal.doorLeafDark, -0.12), body = pal.doorLeaf;
    if (shadow) fillEllipse(s, x, y + 1.5, 18, 4.6, 0, cssRgba(8, 10, 16, 0.28));
    for (const double lx : {x - 12, x + 4}) {
        roundedRect(s, lx, y - 13, 8, 13, 3);
        s.setFillStyle(opaque(dark));
        s.fill();
    }
    // Reaches down to y - 11, 2 below the tops of the legs, and is painted after them to hide the
    // join.
    roundedRect(s, x - 14, y - 36, 28, 25, 8);
    s.setFillStyle(opaque(body));
    s.fill();
    s.setStrokeStyle(cssRgba(16, 12, 9, 0.7));
    s.setLineWidth(1.6);
    s.stroke();
    fillRect(s, x - 11, y - 26, 22, 3, cssRgba(0, 0, 0, 0.16));
    for (const double ax : {x - 19, x + 13}) {
        roundedRect(s, ax, y - 33, 6, 17, 3);
        s.setFillStyle(opaque(shade(body, -0.12)));
        s.fill();
    }
    fillCircle(s, x, y - 40, 9, opaque(dark));
    fillCircle(s, x - 3.2, y - 41, 1.6, opaque(pal.accent));
    fillCircle(s, x + 3.2, y - 41, 1.6, opaque(pal.accent));
}

void paintCoin(Canvas& c, double x, double y) {
    // One pixel more than the halo's radius of 21, the widest part of the coin.
    if (!c.touches(x - 22, y - 22, x + 22, y + 22)) return;
    Surface& s = c.s;
    Gradient halo = Gradient::radial(x, y, 2, x, y, 21);
    halo.addColorStop(0, cssRgba(255, 214, 90, 0.45));
    halo.addColorStop(0.6, cssRgba(255, 196, 66, 0.16));
    halo.addColorStop(1, cssRgba(255, 196, 66, 0));
    s.beginPath();
    s.arc(x, y, 21, 0, 2 * kPi);
    s.setFillStyle(halo);
    s.fill();

    // The inner circle is shifted up and left, which puts the bright spot there. The outer radius
    // equals the face's taller half axis, so the darkest gold is met only at the very top and
    // bottom, not at the narrower sides.
    Gradient face = Gradient::radial(x - 3.4, y - 4, 1.5, x, y, 11);
    face.addColorStop(0, opaque(hexRgb("#fff6c4")));
    face.addColorStop(0.45, opaque(hexRgb("#ffd75e")));
    face.addColorStop(0.8, opaque(hexRgb("#e8a427")));
    face.addColorStop(1, opaque(hexRgb("#b9771a")));
    s.beginPath();
    s.ellipse(x, y, 8.4, 11, 0, 0, 2 * kPi);
    s.setFillStyle(face);
    s.fill();
    s.setStrokeStyle(cssRgba(122, 74, 12, 0.85));
    s.setLineWidth(1.4);
    s.stroke();
    s.beginPath();
    s.ellipse(x, y, 5.2, 7.4, 0, 0, 2 * kPi);
    s.setStrokeStyle(cssRgba(255, 246, 196, 0.72));
    s.setLineWidth(1.2);
    s.stroke();
    fillEllipse(s, x - 2.9, y - 4.2, 2.1, 3.2, -0.5, cssRgba(255, 255, 255, 0.85));
}

} // namespace kalidora::platformart
