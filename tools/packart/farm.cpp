// Farm pieces ("p2_farm_") and library pieces ("p2_library_").
#include <cmath>
#include <functional>

#include "isokit.h"

namespace kalidora::packart {

namespace {

// Base tones shared by many of the pieces. Lighter and darker versions come from shade() at the
// point of use, so changing kWood shifts the fence, trough, pitchfork, shelves, desk and lectern
// together.
const Colour kWood = hex("#8a5a32");
const Colour kHay = hex("#d8b45a");
const Colour kGold = hex("#e0aa32");
const Colour kSoil = hex("#6e4a30");

// Puts the origin of the view on the horizontal centre and raises it by margin plus half, so the
// front half of a footprint has room below it. On a 160 by 144 canvas with half 40 and the default
// margin the origin lands at (80, 86).
Iso viewFor(const ArtCanvas& c, double half, double margin = 18) {
    return {c.width() / 2.0, c.height() - margin - half, 1.0};
}

// Anchors the shadow to the projected floor origin, so it follows whatever viewFor() chose, and
// nudges it right and slightly down. With half 40 the offset is 8 and 2 and the two sizes are 70
// and 36.8. Call it before drawing the piece, or the shadow lies over it.
void shadowUnder(ArtCanvas& c, const Iso& iso, double half, double strength = 0.38) {
    const Pt o = iso.p(0, 0, 0);
    groundShadow(c, o.x + half * 0.2, o.y + half * 0.05, half * 1.75, half * 0.92, strength);
}

// ---- farm
void fenceRun(ArtCanvas& c, const Iso& iso, double x0, double y0, double x1, double y1, int posts) {
    // The rails go down first so that the posts cover them where they cross. They span heights 18
    // to 24 and 36 to 42, below the post tops at 48.
    for (double z : {18.0, 36.0}) {
        const Poly rail{iso.p(x0, y0, z), iso.p(x1, y1, z), iso.p(x1, y1, z + 6), iso.p(x0, y0, z + 6)};
        polyPath(c, rail);
        // The gradient runs from the top edge to the bottom edge as measured at the (x0, y0) end
        // only.
        fillOutlined(c, vertical(rail[3].y, rail[0].y, kWood.shade(0.3), kWood.shade(-0.1)), 1.8);
    }
    for (int i = 0; i < posts; ++i) {
        // Spreads the posts evenly with one on each end: four posts from x -60 to 60 give t = 0,
        // 1/3, 2/3, 1 and x = -60, -20, 20, 60. The single-post case avoids dividing zero by zero
        // and puts the post at the start.
        const double t = posts == 1 ? 0 : double(i) / (posts - 1);
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        isoBox(c, iso, x - 4, y - 4, 0, x + 4, y + 4, 48, kWood.shade(-0.05), 1.8);
    }
}

// Draws a plain box, then scatters 16 short straws on each of its three visible faces, then lays
// two straps over them. The order matters, since nothing but paint order decides what hides what.
void hayBale(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 40);
    shadowUnder(c, iso, 40);
    isoBox(c, iso, -40, -26, 0, 40, 26, 40, kHay);
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 16; ++i) {
            // f picks the face: 0 is the side at y = 26, 1 the side at x = 40 and 2 the top. The
            // fixed coordinate sits half a unit outside the box, and the other two are random.
            Pt a, b;
            if (f == 0) {
                const double x = rnd(rng, -38, 38), z = rnd(rng, 4, 36);
                a = iso.p(x, 26.5, z), b = iso.p(x + rnd(rng, 4, 9), 26.5, z + rnd(rng, -2, 2));
            } else if (f == 1) {
                const double y = rnd(rng, -24, 24), z = rnd(rng, 4, 36);
                a = iso.p(40.5, y, z), b = iso.p(40.5, y + rnd(rng, 4, 8), z + rnd(rng, -2, 2));
            } else {
                const double x = rnd(rng, -36, 32), y = rnd(rng, -22, 22);
                a = iso.p(x, y, 40.5), b = iso.p(x + rnd(rng, 4, 9), y, 40.5);
            }
            // The x = 40 side gets darker straws than the other two faces, which makes it read as
            // the shaded side.
            line(c, a.x, a.y, b.x, b.y, kHay.shade(f == 1 ? -0.45 : -0.3).withAlpha(0.7), 1.2);
        }
    for (double x : {-18.0, 18.0}) {
        // One six-point outline that folds over the edge: up the front from the floor to 40.6,
        // then back across the top to y = -26. Listing the corners in another order would make the
        // shape cross itself.
        const Poly band{iso.p(x - 2, 26.6, 0),   iso.p(x + 2, 26.6, 0),   iso.p(x + 2, 26.6, 40.6),
                        iso.p(x + 2, -26, 40.6), iso.p(x - 2, -26, 40.6), iso.p(x - 2, 26.6, 40.6)};
        polyPath(c, band);
        c.setFill(hex("#7a4a22"));
        c.fill();
    }
}

// Drawn straight in canvas coordinates, without the isometric view. Most sizes are fractions of
// the width and height, so the mound grows with the canvas.
void haystack(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 20;
    groundShadow(c, cx + 10, baseY, W * 0.44, W * 0.17, 0.4);
    c.beginPath();
    c.moveTo(cx - W * 0.4, baseY);
    // Two mirrored curves meet at the peak. On a 192 by 176 canvas baseY is 156 and the peak is at
    // about 11.7.
    c.bezierTo(cx - W * 0.42, baseY - H * 0.55, cx - W * 0.12, baseY - H * 0.82, cx, baseY - H * 0.82);
    c.bezierTo(cx + W * 0.12, baseY - H * 0.82, cx + W * 0.42, baseY - H * 0.55, cx + W * 0.4, baseY);
    // The bottom edge bulges below baseY by half the control offset: 0.08 of the width, or about
    // 15 pixels at width 192. That has to stay under the 20 pixels left below baseY.
    c.quadTo(cx, baseY + W * 0.16, cx - W * 0.4, baseY);
    c.closePath();
    fillOutlined(c, lit(cx, baseY - H * 0.4, W * 0.45, kHay, 0.3, -0.4));
    for (int i = 0; i < 60; ++i) {
        const double t = rnd(rng, -0.9, 0.9), v = rnd(rng, 0.05, 0.9);
        // The spread shrinks as v rises so that straws follow the narrowing mound. At width 192
        // and t = 0.9 they sit about 64 pixels from the centre at v = 0.05, but only 30 at v =
        // 0.9.
        const double x = cx + t * W * 0.38 * (1 - v * 0.6), y = baseY - v * H * 0.75;
        // Each straw hangs down and leans outward with the sign of t. Those right of t = 0.2 are
        // dark and the rest light, which gives the mound a shaded side.
        line(c, x, y, x + t * 5, y + rnd(rng, 6, 11), kHay.shade(t > 0.2 ? -0.45 : 0.3).withAlpha(0.7), 1.3);
    }
    // a pitchfork leaning on it
    line(c, cx + W * 0.3, baseY + 4, cx + W * 0.08, baseY - H * 0.66, kInk.withAlpha(0.6), 5.5);
    // Same segment as the ink line before it but 3.2 wide against 5.5, so about 1.15 pixels of ink
    // show on either side as an outline. The two lines must keep identical end points.
    line(c, cx + W * 0.3, baseY + 4, cx + W * 0.08, baseY - H * 0.66, kWood.shade(0.2), 3.2);
    // Three tines that start 4 pixels apart and end 5 apart. Their shared shift to the left
    // carries on the lean of the handle.
    for (int k = -1; k <= 1; ++k)
        line(c, cx + W * 0.08 + k * 4, baseY - H * 0.66, cx + W * 0.05 + k * 5, baseY - H * 0.8,
             hex("#8a9098"), 2);
}

void wheat(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 44);
    shadowUnder(c, iso, 44, 0.28);
    polyPath(c, isoTop(iso, -44, -44, 44, 44, 0));
    fillOutlined(c, kSoil, 1.6, 0.4);
    // Rows advance towards +y, the front, so nearer stalks are painted over farther ones. Swapping
    // the direction would put the back rows on top.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Grid positions run from -38 to 37 and the jitter adds at most 2 either way, so
            // stalks stay between -40 and 39, inside the soil edge at 44.
            const Pt p = iso.p(-38 + col * 15 + rnd(rng, -2, 2), -38 + row * 15 + rnd(rng, -2, 2), 0);
            const double h = rnd(rng, 40, 52), lean = rnd(rng, -5, 5);
            line(c, p.x, p.y, p.x + lean, p.y - h, hex("#b89a3a"), 1.6);
            c.beginPath();
            // The ear is centred 6 pixels above the stalk tip with a half-height of 8, so it
            // overlaps the tip by about 2 and no gap shows. Its tilt follows the stalk: a lean of
            // 5 gives a rotation of 0.2.
            c.ellipse(p.x + lean, p.y - h - 6, 3.2, 8, lean * 0.04);
            fillOutlined(c, vertical(p.y - h - 14, p.y - h + 2, hex("#f3d478"), hex("#c89a2e")), 1, 0.45);
        }
}

// Six heads in two rows on a soil patch, the back row first. Each head is a ring of leaves with a
// ball painted over their inner ends and a small curved crease on top.
void cabbages(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 44);
    shadowUnder(c, iso, 44, 0.28);
    polyPath(c, isoTop(iso, -44, -30, 44, 30, 0));
    fillOutlined(c, kSoil, 1.6, 0.4);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const Pt p = iso.p(-28 + col * 28, -14 + row * 28, 0);
            for (int k = 0; k < 5; ++k) {
                // Five leaves spaced 72 degrees apart, each off by up to 0.3 radians so that the
                // heads differ. The vertical reach is about half the horizontal one, which lays
                // the ring flat on the ground.
                const double a = 2 * M_PI * k / 5 + rnd(rng, -0.3, 0.3);
                leaf(c, p.x, p.y - 8, p.x + std::cos(a) * 10, p.y - 10 + std::sin(a) * 5,
                     p.x + std::cos(a) * 17, p.y - 6 + std::sin(a) * 8, 6, hex("#5aa848"), 1.2);
            }
            ball(c, p.x, p.y - 12, 10, hex("#9ad06a"), 1.6);
            c.beginPath();
            c.moveTo(p.x - 6, p.y - 16);
            c.quadTo(p.x, p.y - 10, p.x + 6, p.y - 16);
            c.setStroke(hex("#4a8a3a"));
            c.setLineWidth(1.4);
            c.stroke();
        }
}

// Builds the body from five overlapping upright ellipses, then adds stem and leaf. baseY is where
// the ribs touch the ground and r scales the body: it is 1.24 r tall and about 2.16 r wide.
void pumpkin(ArtCanvas& c, double cx, double baseY, double r, SeededRandom& rng) {
    const Colour orange = hex("#e0782a");
    for (int k = -2; k <= 2; ++k) {
        const double x = cx + k * r * 0.34;
        c.beginPath();
        // Ribs narrow away from the middle, from 0.52 r to 0.40 r. They are painted left to right,
        // so each one overlaps its left neighbour.
        c.ellipse(x, baseY - r * 0.62, r * (0.52 - std::abs(k) * 0.06), r * 0.62);
        fillOutlined(c,
                     lit(x, baseY - r * 0.62, r * 0.6, orange.shade(-0.06 * std::abs(k) - (k > 0 ? 0.1 : 0)),
                         0.3, -0.35),
                     1.6);
    }
    c.beginPath();
    c.moveTo(cx - 3, baseY - r * 1.18);
    c.quadTo(cx + 2, baseY - r * 1.55, cx + 8, baseY - r * 1.5);
    c.lineTo(cx + 5, baseY - r * 1.15);
    c.closePath();
    fillOutlined(c, hex("#5a7a2a"), 1.4);
    leaf(c, cx + 4, baseY - r * 1.2, cx + r * 0.5, baseY - r * 1.5, cx + r * 0.8, baseY - r * 1.2, 6,
         hex("#4f8d38"), 1.2);
    (void)rng;
}

void pumpkins(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), baseY = H - 18;
    groundShadow(c, W / 2 + 6, baseY, W * 0.42, W * 0.15, 0.38);
    // Painted back to front: the raised one, then the largest, then the small one, whose base is 4
    // pixels below baseY. Reordering these calls breaks the overlap.
    pumpkin(c, W * 0.62, baseY - 10, 24, rng);
    pumpkin(c, W * 0.38, baseY, 32, rng);
    pumpkin(c, W * 0.72, baseY + 4, 16, rng);
}

// Works upwards: two feet to height 12, the tub from 12 to 38, then the water just above the tub's
// top face. The feet reach 4 units beyond the tub in y, so their ends stay visible.
void trough(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 48);
    shadowUnder(c, iso, 48);
    for (double x : {-40.0, 40.0})
        isoBox(c, iso, x - 5, -22, 0, x + 5, 22, 12, kWood.shade(-0.2), 1.6);
    isoBox(c, iso, -50, -18, 12, 50, 18, 38, kWood);
    // The water is a flat patch inset 5 units from the tub's edges. The strip of wood left around
    // it reads as the rim, so no hollow needs to be modelled.
    polyPath(c, isoTop(iso, -45, -13, 45, 13, 38.5));
    fillOutlined(c,
                 Paint::linear(iso.p(-45, -13, 38).x, iso.p(-45, -13, 38).y, iso.p(45, 13, 38).x,
                               iso.p(45, 13, 38).y, {{0, hex("#6ab8d8")}, {1, hex("#2a6a9a")}}),
                 1.6);
    for (double z : {22.0, 30.0}) {
        const Pt a = iso.p(-50, 18, z), b = iso.p(50, 18, z);
        line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.5).withAlpha(0.6), 1.3);
    }
    const Pt h = iso.p(-20, 0, 39);
    c.beginPath();
    c.ellipse(h.x, h.y, 12, 3);
    c.setFill(hex("#ffffff").withAlpha(0.45));
    c.fill();
    (void)rng;
}

// Uses fixed pixel offsets from the bottom centre, so the bird does not scale with the canvas.
// Legs and tail come before the body so that it hides where they join; comb, beak, wattle and eye
// come after the head.
void chicken(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    groundShadow(c, cx + 4, baseY, 30, 10, 0.4);
    line(c, cx - 6, baseY - 20, cx - 8, baseY, hex("#e0a030"), 2.6);
    line(c, cx + 6, baseY - 20, cx + 5, baseY, hex("#e0a030"), 2.6);
    // body and tail
    c.beginPath();
    c.moveTo(cx - 26, baseY - 46);
    c.quadTo(cx - 34, baseY - 62, cx - 22, baseY - 66);
    c.quadTo(cx - 16, baseY - 50, cx - 10, baseY - 46);
    c.closePath();
    fillOutlined(c, hex("#f4ecd8"), 1.6);
    c.beginPath();
    c.ellipse(cx - 2, baseY - 32, 26, 18, -0.15);
    fillOutlined(c, lit(cx - 2, baseY - 32, 26, hex("#f8f2e4"), 0.3, -0.3), 2);
    c.beginPath();
    c.moveTo(cx - 14, baseY - 34);
    c.quadTo(cx, baseY - 24, cx + 10, baseY - 36);
    c.setStroke(hex("#c8bca0"));
    c.setLineWidth(2);
    c.stroke();
    ball(c, cx + 18, baseY - 54, 11, hex("#f8f2e4"), 2);
    c.beginPath();
    c.moveTo(cx + 12, baseY - 64);
    c.quadTo(cx + 16, baseY - 72, cx + 20, baseY - 66);
    c.quadTo(cx + 24, baseY - 72, cx + 26, baseY - 62);
    c.closePath();
    fillOutlined(c, hex("#e0342a"), 1.2);
    c.beginPath();
    // The beak starts at cx + 28, one pixel inside the head's right edge at cx + 29, so the two
    // stay joined.
    c.moveTo(cx + 28, baseY - 56);
    c.lineTo(cx + 36, baseY - 53);
    c.lineTo(cx + 28, baseY - 50);
    c.closePath();
    fillOutlined(c, hex("#f0a020"), 1.2);
    c.beginPath();
    c.ellipse(cx + 26, baseY - 46, 3, 4.5);
    c.setFill(hex("#e0342a"));
    c.fill();
    ball(c, cx + 21, baseY - 57, 2, hex("#1a1410"), 0);
    (void)rng;
}

// Layers wool over legs, and head over wool. The puffs take the generator, so their order affects
// the random values later puffs receive as well as what covers what.
void sheep(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    groundShadow(c, cx + 6, baseY, 52, 16, 0.4);
    for (double x : {-24.0, -10.0, 14.0, 26.0})
        line(c, cx + x, baseY - 24, cx + x, baseY, hex("#2a2420"), 5);
    for (int i = 0; i < 9; ++i) {
        // Angles from pi to 2 pi trace the upper half of an ellipse, because a negative sine moves
        // up on the canvas. Nine puffs give steps of 22.5 degrees, from the left side over the
        // back to the right.
        const double a = M_PI + M_PI * i / 8;
        puff(c, cx - 4 + std::cos(a) * 30, baseY - 38 + std::sin(a) * 16, 15, hex("#f0ece2"), rng, 1.6);
    }
    // A slightly darker row fills the belly under the arch and covers the tops of the legs, which
    // start at baseY - 24.
    for (int i = 0; i < 5; ++i)
        puff(c, cx - 28 + i * 12, baseY - 30, 15, hex("#e6e0d2"), rng, 1.6);
    puff(c, cx - 10, baseY - 44, 14, hex("#fbf8f0"), rng, 1.4);
    c.beginPath();
    c.ellipse(cx + 34, baseY - 44, 11, 14, -0.3);
    fillOutlined(c, lit(cx + 34, baseY - 44, 14, hex("#3a322c"), 0.3, -0.3), 1.8);
    c.beginPath();
    c.ellipse(cx + 26, baseY - 54, 8, 4, 0.5);
    fillOutlined(c, hex("#3a322c"), 1.4);
    ball(c, cx + 38, baseY - 48, 2, hex("#f0e8d0"), 0);
    // Painted last so that the tuft of wool sits on top of the dark head.
    puff(c, cx + 30, baseY - 58, 8, hex("#fbf8f0"), rng, 1.2);
}

// Also laid out in fixed pixels from the bottom centre. The body covers the leg tops, then the
// head overlaps the body, and snout, nostrils, ear and eye go over the head.
void pig(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    const Colour pink = hex("#f0a8a8");
    groundShadow(c, cx + 6, baseY, 50, 15, 0.4);
    for (double x : {-22.0, -8.0, 14.0, 26.0}) {
        c.beginPath();
        c.roundRect(cx + x - 4, baseY - 22, 8, 22, 3);
        // The two legs on the left are darker than the two on the right.
        fillOutlined(c, pink.shade(x > 0 ? -0.1 : -0.2), 1.4);
    }
    c.beginPath();
    c.ellipse(cx, baseY - 30, 40, 22);
    fillOutlined(c, lit(cx, baseY - 30, 40, pink, 0.3, -0.3), 2);
    c.beginPath();
    c.moveTo(cx - 40, baseY - 34);
    c.quadTo(cx - 50, baseY - 40, cx - 46, baseY - 46);
    c.setStroke(pink.shade(-0.3));
    c.setLineWidth(2.4);
    c.stroke();
    ball(c, cx + 34, baseY - 36, 15, pink.shade(0.05), 1.8);
    c.beginPath();
    c.ellipse(cx + 46, baseY - 32, 7, 6);
    fillOutlined(c, pink.shade(-0.1), 1.4);
    ball(c, cx + 45, baseY - 32, 1.4, hex("#6a3a3a"), 0);
    ball(c, cx + 49, baseY - 32, 1.4, hex("#6a3a3a"), 0);
    c.beginPath();
    c.moveTo(cx + 24, baseY - 46);
    c.lineTo(cx + 26, baseY - 58);
    c.lineTo(cx + 34, baseY - 48);
    c.closePath();
    fillOutlined(c, pink.shade(-0.1), 1.4);
    ball(c, cx + 38, baseY - 42, 2, hex("#1a1410"), 0);
    (void)rng;
}

// Stacks the figure from the frame outwards: post and crossbar, shirt, straw, head, hat. Offsets
// are fixed pixels and the hat reaches baseY - 178, so the canvas must be taller than 196 to hold
// it.
void scarecrow(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 18;
    groundShadow(c, cx + 8, baseY, 40, 14, 0.38);
    line(c, cx, baseY, cx, baseY - 150, kInk.withAlpha(0.6), 8);
    line(c, cx, baseY, cx, baseY - 150, kWood, 5);
    line(c, cx - 52, baseY - 118, cx + 52, baseY - 118, kInk.withAlpha(0.6), 7);
    line(c, cx - 52, baseY - 118, cx + 52, baseY - 118, kWood.shade(0.1), 4.5);
    // shirt
    c.beginPath();
    // One T-shaped outline for sleeves and torso. The sleeves stop at 46 pixels from the centre
    // while the crossbar reaches 52, so its ends stick out.
    c.moveTo(cx - 46, baseY - 126);
    c.lineTo(cx + 46, baseY - 126);
    c.lineTo(cx + 44, baseY - 108);
    c.lineTo(cx + 22, baseY - 110);
    c.lineTo(cx + 20, baseY - 66);
    c.lineTo(cx - 20, baseY - 66);
    c.lineTo(cx - 22, baseY - 110);
    c.lineTo(cx - 44, baseY - 108);
    c.closePath();
    fillOutlined(c, vertical(baseY - 126, baseY - 66, hex("#4a78b0"), hex("#2a4a7a")));
    for (int k = 0; k < 3; ++k)
        line(c, cx - 20 + k * 20, baseY - 124, cx - 20 + k * 20, baseY - 68, hex("#c83a2e").withAlpha(0.6),
             2.4);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k)
            line(c, cx + side * 44, baseY - 116 + k * 3, cx + side * (52 + k * 2), baseY - 110 + k * 4, kHay,
                 1.8);
    ball(c, cx, baseY - 140, 16, hex("#e8d4a0"), 1.8);
    ball(c, cx - 6, baseY - 142, 2, hex("#2a1c14"), 0);
    ball(c, cx + 6, baseY - 142, 2, hex("#2a1c14"), 0);
    c.beginPath();
    c.moveTo(cx - 7, baseY - 133);
    c.quadTo(cx, baseY - 130, cx + 7, baseY - 133);
    c.setStroke(hex("#2a1c14"));
    c.setLineWidth(1.6);
    c.stroke();
    c.beginPath();
    c.ellipse(cx, baseY - 152, 28, 8);
    fillOutlined(c, hex("#8a6a3a"), 1.8);
    c.beginPath();
    // The crown starts at the brim's centre line and is painted over it, so it hides the back of
    // the brim and leaves the front showing.
    c.moveTo(cx - 15, baseY - 152);
    c.quadTo(cx - 14, baseY - 176, cx + 2, baseY - 178);
    c.quadTo(cx + 14, baseY - 174, cx + 15, baseY - 152);
    c.closePath();
    fillOutlined(c, sideways(cx - 15, cx + 15, hex("#a0804a")), 1.8);
    (void)rng;
}

// ---- library
const Colour kBookColours[] = {hex("#8e2f36"), hex("#2f5f8e"), hex("#3f7a3a"), hex("#c99a3c"),
                               hex("#6a3f8a"), hex("#a8743e"), hex("#2f6f6a")};

// Draws a solid case, paints a dark recess on its front face, then fills each shelf with books of
// random size from left to right. The recess is only paint; depth comes from the order and from
// small steps in y: 0.3 for the recess, 0.6 for spines, 0.7 for bands and 0.8 for boards.
void bookshelf(ArtCanvas& c, SeededRandom& rng, double height, int shelves) {
    const Iso iso = viewFor(c, 44, 16);
    shadowUnder(c, iso, 44);
    const double x0 = -48, x1 = 48, y0 = -10, y1 = 12;
    isoBox(c, iso, x0, y0, 0, x1, y1, height, kWood.shade(-0.1));
    // the open front (the face towards +y) with shelves and books
    const double inset = 5, step = (height - 2 * inset) / shelves;
    polyPath(c, isoLeft(iso, x0 + inset, x1 - inset, y1 + 0.3, inset, height - inset));
    c.setFill(hex("#3a2414"));
    c.fill();
    for (int s = 0; s < shelves; ++s) {
        const double zb = inset + s * step;
        double x = x0 + inset + 1;
        while (x < x1 - inset - 4) {
            // Books stand 3 units up, on top of the board, and take at most 0.86 of the step. They
            // clear the shelf above as long as the step is at least about 21.5: at 31.6 the
            // tallest ends near 30.2.
            const double w = rnd(rng, 4.5, 8), h = step * rnd(rng, 0.62, 0.86);
            // Stops the row at the first book that would cross the right frame edge, which leaves
            // a small gap at the end instead of a clipped spine.
            if (x + w > x1 - inset) break;
            // The upper bound stays below 7 so that truncation yields an index from 0 to 6. A
            // bound of 8 could read past the array.
            const Colour col = kBookColours[int(rnd(rng, 0, 6.99))];
            const Poly spine =
                onLeft(iso, y1 + 0.6, {{x, zb + 3}, {x + w, zb + 3}, {x + w, zb + 3 + h}, {x, zb + 3 + h}});
            polyPath(c, spine);
            fillOutlined(c, vertical(spine[3].y, spine[0].y, col.shade(0.15), col.shade(-0.25)), 0.8, 0.5);
            const Pt band0 = iso.p(x, y1 + 0.7, zb + 3 + h * 0.75),
                     band1 = iso.p(x + w, y1 + 0.7, zb + 3 + h * 0.75);
            line(c, band0.x, band0.y, band1.x, band1.y, kGold.withAlpha(0.8), 1);
            // Roughly one book in seven is followed by a wide gap of 4 units; the others are
            // almost touching.
            x += w + (rnd(rng, 0, 1) < 0.15 ? 4 : 0.4);
        }
        // The board is painted after the books on it, so its top edge gives them a clean line to
        // stand on.
        const Poly board = onLeft(
            iso, y1 + 0.8, {{x0 + inset, zb}, {x1 - inset, zb}, {x1 - inset, zb + 3}, {x0 + inset, zb + 3}});
        polyPath(c, board);
        fillOutlined(c, kWood.shade(0.1), 0.8, 0.5);
    }
    // Outlines the whole front again, because the recess, books and boards were painted over that
    // face.
    polyPath(c, isoLeft(iso, x0, x1, y1, 0, height));
    outline(c, 2.2);
}

// Builds the furniture upwards and then sets objects on it. The pedestal and legs end at 46, where
// the top begins, and the top ends at 52, so that height is the base for everything lying on the
// desk.
void desk(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 52, 16);
    shadowUnder(c, iso, 52);
    isoBox(c, iso, -50, -26, 0, -18, 26, 46, kWood.shade(-0.05));
    // Each drawer spans z - 4 to z + 6, giving 4 to 14, 18 to 28 and 32 to 42, with 4 units of
    // pedestal between them.
    for (double z : {8.0, 22.0, 36.0}) {
        const Poly drawer = onLeft(iso, 26.5, {{-46, z - 4}, {-22, z - 4}, {-22, z + 6}, {-46, z + 6}});
        polyPath(c, drawer);
        fillOutlined(c, kWood.shade(0.05), 1.2);
        const Pt k = iso.p(-34, 26.8, z + 1);
        ball(c, k.x, k.y, 1.8, kGold, 0);
    }
    // Here Pt holds floor coordinates, not canvas points. The far leg comes first so the near one
    // covers it.
    for (const Pt& leg : std::vector<Pt>{{44, -22}, {44, 22}})
        isoBox(c, iso, leg.x - 4, leg.y - 4, 0, leg.x + 4, leg.y + 4, 46, kWood.shade(-0.15), 1.6);
    isoBox(c, iso, -54, -30, 46, 54, 30, 52, kWood.shade(0.05));
    // papers, an open book, ink and quill
    const Poly paper = isoTop(iso, -6, -18, 22, 4, 52.5);
    polyPath(c, paper);
    fillOutlined(c, hex("#f4ecd8"), 1.2);
    for (int k = 0; k < 4; ++k) {
        const Pt a = iso.p(-2, -14 + k * 4, 52.6), b = iso.p(18, -14 + k * 4, 52.6);
        line(c, a.x, a.y, b.x, b.y, hex("#8a7a60").withAlpha(0.7), 1);
    }
    // Only the foot of the inkwell is projected. From here on offsets are canvas pixels, with up
    // as negative y, and the quill starts at ink.y - 9, the rim of the 9-pixel well.
    const Pt ink = iso.p(34, 10, 52);
    cylinder(c, ink.x, ink.y, 6, 9, hex("#2a3040"), hex("#101418"), 1.2);
    line(c, ink.x, ink.y - 9, ink.x + 12, ink.y - 34, hex("#f4ecd8"), 3.4);
    line(c, ink.x + 4, ink.y - 16, ink.x + 12, ink.y - 34, hex("#d8ccb4"), 1.4);
    const Pt cnd = iso.p(-40, -14, 52);
    cylinder(c, cnd.x, cnd.y, 6, 3, hex("#b08a3a"), kGold, 1.2);
    cylinder(c, cnd.x, cnd.y - 3, 3.5, 18, hex("#efe4cc"), hex("#fbf6ea"), 1.2);
    // The dish is 3 high and the candle 18, so the flame sits at cnd.y - 21. The glow goes in
    // between, over the candle but behind the flame.
    glow(c, cnd.x, cnd.y - 28, 30, hex("#ffcf70"), 0.45);
    flame(c, cnd.x, cnd.y - 21, 7, 14, rng);
}

void candelabrum(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 18;
    // Painted before everything else so that the light lies behind the metal and candles.
    glow(c, cx, baseY - 118, W * 0.5, hex("#ffcf70"), 0.5);
    groundShadow(c, cx + 4, baseY, 28, 10, 0.4);
    const Colour brass = hex("#c89a3a");
    cylinder(c, cx, baseY, 20, 8, brass.shade(-0.1), brass.shade(0.2), 1.6);
    cylinder(c, cx, baseY - 8, 4, 70, brass, brass.shade(0.2), 1.4);
    c.beginPath();
    c.moveTo(cx - 30, baseY - 92);
    c.quadTo(cx - 28, baseY - 74, cx, baseY - 76);
    c.quadTo(cx + 28, baseY - 74, cx + 30, baseY - 92);
    c.setStroke(kInk.withAlpha(0.6));
    c.setLineWidth(6);
    c.stroke();
    // stroke() is called twice on one path: wide ink first, then narrower brass, which leaves an
    // outline. A beginPath() between them would drop the arms from the second pass.
    c.setStroke(brass.shade(0.1));
    c.setLineWidth(3.6);
    c.stroke();
    for (int k = -1; k <= 1; ++k) {
        // The middle cup sits on the stem's top at baseY - 78 and the side cups on the arm tips at
        // baseY - 92. With candles of 34 and 26 the flames start at baseY - 118 and baseY - 124,
        // so the side ones burn slightly higher.
        const double x = cx + k * 30, y = k == 0 ? baseY - 78 : baseY - 92;
        cylinder(c, x, y, 7, 4, brass, brass.shade(0.2), 1.2);
        const double h = k == 0 ? 34 : 26;
        cylinder(c, x, y - 4, 4, h, hex("#efe4cc"), hex("#fbf6ea"), 1.2);
        flame(c, x, y - 4 - h - 2, 8, 16, rng);
    }
}

void globe(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 18;
    groundShadow(c, cx + 6, baseY, 40, 14, 0.4);
    // tripod stand
    for (int k = -1; k <= 1; ++k)
        line(c, cx, baseY - 50, cx + k * 30, baseY + (k == 0 ? 6 : 0), kWood.shade(-0.1), 5);
    cylinder(c, cx, baseY - 46, 6, 16, kWood, kWood.shade(0.2), 1.4);
    const double gy = baseY - 104, r = 40;
    ball(c, cx, gy, r, hex("#3a78c0"), 2.2);
    // continents
    c.save();
    c.beginPath();
    c.arc(cx, gy, r - 1, 0, 2 * M_PI);
    c.clip();
    for (const Pt& p : std::vector<Pt>{{-14, -14}, {12, 4}, {-6, 20}, {22, -20}}) {
        blobPath(c, cx + p.x, gy + p.y, rnd(rng, 9, 15), rnd(rng, 7, 12), 7, 0.35, rng);
        fillOutlined(c, lit(cx + p.x, gy + p.y, 14, hex("#6aa84a"), 0.3, -0.3), 1, 0.35);
    }
    c.restore();
    c.beginPath();
    c.arc(cx, gy, r, 0, 2 * M_PI);
    // A see-through layer over sea and land alike: a white highlight at the upper left fades out
    // halfway and turns into a dark rim. It has to follow the continents to shade them.
    c.setFill(Paint::radial(cx - 14, gy - 16, 2, cx, gy, r,
                            {{0, hex("#ffffff").withAlpha(0.45)},
                             {0.5, hex("#ffffff").withAlpha(0)},
                             {1, hex("#000000").withAlpha(0.3)}}));
    c.fill();
    // the meridian ring
    c.beginPath();
    c.ellipse(cx, gy, r + 7, r + 7, 0);
    c.setStroke(kInk.withAlpha(0.6));
    c.setLineWidth(6);
    c.stroke();
    c.setStroke(hex("#c89a3a"));
    c.setLineWidth(3.6);
    c.stroke();
}

// Stacks five books from the bottom up, with z carrying the top of one to the foot of the next.
// Each is smaller than the one below, from 30 by 22 down to 22 by 18 in half-sizes, and is shifted
// a little at random.
void bookPile(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 34, 16);
    shadowUnder(c, iso, 36);
    double z = 0;
    for (int i = 0; i < 5; ++i) {
        const double h = rnd(rng, 7, 10), w = 30 - i * 2, d = 22 - i;
        const double ox = rnd(rng, -5, 5), oy = rnd(rng, -4, 4);
        // Stepping by 3 modulo 7 picks entries 0, 3, 6, 2 and 5, so no colour repeats within the
        // pile.
        const Colour col = kBookColours[(i * 3) % 7];
        // pages on the open sides, cover on top and spine on the left
        isoBox(c, iso, ox - w, oy - d, z, ox + w, oy + d, z + h, hex("#efe4c8"), 1.4);
        // The cover reaches one unit beyond the page block on each side, so it overhangs the
        // pages.
        polyPath(c, isoTop(iso, ox - w - 1, oy - d - 1, ox + w + 1, oy + d + 1, z + h));
        fillOutlined(c,
                     Paint::linear(iso.p(ox - w, oy - d, z + h).x, 0, iso.p(ox + w, oy + d, z + h).x, 0,
                                   {{0, col.shade(0.2)}, {1, col.shade(-0.15)}}),
                     1.4);
        polyPath(c, isoLeft(iso, ox - w - 1, ox + w + 1, oy + d + 1, z, z + h));
        fillOutlined(c, col.shade(-0.2), 1.4);
        z += h;
    }
}

// Places a foot and a post, then a tilted slab made of three hand-built faces, since isoBox() is
// only given upright boxes here. The book and its ribbon are painted last.
void lectern(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 34, 16);
    shadowUnder(c, iso, 34);
    isoBox(c, iso, -30, -24, 0, 30, 24, 8, kWood.shade(-0.15), 1.8);
    isoBox(c, iso, -7, -7, 8, 7, 7, 88, kWood, 1.8);
    // the sloped top, rising to the back
    const Poly top{iso.p(-34, 26, 88), iso.p(34, 26, 88), iso.p(34, -22, 116), iso.p(-34, -22, 116)};
    const Poly front{iso.p(-34, 26, 82), iso.p(34, 26, 82), iso.p(34, 26, 88), iso.p(-34, 26, 88)};
    const Poly side{iso.p(34, 26, 82), iso.p(34, -22, 110), iso.p(34, -22, 116), iso.p(34, 26, 88)};
    polyPath(c, side);
    fillOutlined(c, kWood.shade(-0.4), 1.6);
    polyPath(c, front);
    fillOutlined(c, kWood.shade(-0.1), 1.6);
    polyPath(c, top);
    fillOutlined(c, vertical(top[3].y, top[0].y, kWood.shade(0.3), kWood.shade(0.05)), 1.8);
    // an open book on it
    for (int side2 = -1; side2 <= 1; side2 += 2) {
        const double u0 = side2 < 0 ? -28 : 1, u1 = side2 < 0 ? -1 : 28;
        // Maps a place on the open book to the canvas: u runs across, t from front (0) to back (1)
        // along the slope. The last term bulges the page by up to 2 units at its middle. For u
        // from 1 to 28 the centre is 14.5, so the edges rise only 0.07 and the text ends, 4 units
        // in, about 0.64.
        auto at = [&](double u, double t) {
            return iso.p(u, 22 - 40 * t, 89 + 25 * t + (1 - std::abs((u0 + u1) / 2 - u) / 14) * 2);
        };
        const Poly page{at(u0, 0.05), at(u1, 0.05), at(u1, 0.95), at(u0, 0.95)};
        polyPath(c, page);
        fillOutlined(c, hex("#f6eed8"), 1.4);
        for (int k = 1; k < 6; ++k) {
            // Dividing by 6.5 puts the five lines at t from 0.15 to 0.77, leaving a blank strip at
            // the back of the page.
            const Pt a = at(u0 + 4, k / 6.5), b = at(u1 - 4, k / 6.5);
            line(c, a.x, a.y, b.x, b.y, hex("#8a7a60").withAlpha(0.6), 1);
        }
    }
    const Pt rib0 = iso.p(8, 20, 90), rib1 = iso.p(8, 14, 60);
    line(c, rib0.x, rib0.y, rib1.x, rib1.y, hex("#c83a2e"), 2.4);
    (void)rng;
}

} // namespace

// Appends the farm pieces to out and leaves existing entries alone. Nothing is drawn here: each
// entry stores a callable that paints when invoked with a canvas and a generator. Those callables
// capture nothing, so they stay valid after this function returns.
void addFarm(std::vector<Miniature>& out) {
    // Takes its arguments by value and moves them into the new entry, which spares a second copy
    // of the strings and tags. It captures out by reference and is used only during this call.
    auto add = [&](std::string file, std::string name, double scale, std::vector<std::string> tags, int w,
                   int h, std::function<void(ArtCanvas&, SeededRandom&)> draw) {
        out.push_back({std::move(file), std::move(name), scale, std::move(tags), w, h, std::move(draw)});
    };
    add("p2_farm_fence.png", "Valla de granja", 0.5, {"granja", "valla", "madera"}, 224, 160,
        [](ArtCanvas& c, SeededRandom&) {
            const Iso iso = viewFor(c, 44, 16);
            shadowUnder(c, iso, 44, 0.28);
            // Both fences draw directly from here because fenceRun() needs a view and end points,
            // and they use no random values.
            fenceRun(c, iso, -60, 0, 60, 0, 4);
        });
    add("p2_farm_fence_corner.png", "Esquina de valla", 0.5, {"granja", "valla", "madera"}, 192, 160,
        [](ArtCanvas& c, SeededRandom&) {
            const Iso iso = viewFor(c, 44, 16);
            shadowUnder(c, iso, 44, 0.28);
            // Both runs start at (-40, -40), so the corner post is painted twice in the same
            // place. The run along x is at the back and goes first; the one coming forward then
            // overlaps it.
            fenceRun(c, iso, -40, -40, 40, -40, 3);
            fenceRun(c, iso, -40, -40, -40, 40, 3);
        });
    add("p2_farm_hay.png", "Paca de paja", 0.4, {"granja", "paja", "heno"}, 160, 144,
        [](ArtCanvas& c, SeededRandom& r) { hayBale(c, r); });
    add("p2_farm_haystack.png", "Almiar", 0.55, {"granja", "paja", "heno"}, 192, 176,
        [](ArtCanvas& c, SeededRandom& r) { haystack(c, r); });
    add("p2_farm_wheat.png", "Trigo", 0.5, {"granja", "cultivo", "cereal"}, 192, 176,
        [](ArtCanvas& c, SeededRandom& r) { wheat(c, r); });
    add("p2_farm_cabbage.png", "Coles", 0.45, {"granja", "cultivo", "huerto"}, 192, 128,
        [](ArtCanvas& c, SeededRandom& r) { cabbages(c, r); });
    add("p2_farm_pumpkin.png", "Calabazas", 0.4, {"granja", "cultivo", "huerto"}, 160, 128,
        [](ArtCanvas& c, SeededRandom& r) { pumpkins(c, r); });
    add("p2_farm_trough.png", "Abrevadero", 0.45, {"granja", "agua", "madera"}, 192, 144,
        [](ArtCanvas& c, SeededRandom& r) { trough(c, r); });
    add("p2_farm_chicken.png", "Gallina", 0.3, {"granja", "animal", "ave"}, 112, 112,
        [](ArtCanvas& c, SeededRandom& r) { chicken(c, r); });
    add("p2_farm_sheep.png", "Oveja", 0.4, {"granja", "animal"}, 144, 112,
        [](ArtCanvas& c, SeededRandom& r) { sheep(c, r); });
    add("p2_farm_pig.png", "Cerdo", 0.4, {"granja", "animal"}, 144, 112,
        [](ArtCanvas& c, SeededRandom& r) { pig(c, r); });
    add("p2_farm_scarecrow.png", "Espantapájaros", 0.5, {"granja", "cultivo", "figura"}, 144, 224,
        [](ArtCanvas& c, SeededRandom& r) { scarecrow(c, r); });
}

// Works like addFarm() for the library set, appending to the same kind of list. The two can be
// called in either order, which only changes the order of the entries.
void addLibrary(std::vector<Miniature>& out) {
    auto add = [&](std::string file, std::string name, double scale, std::vector<std::string> tags, int w,
                   int h, std::function<void(ArtCanvas&, SeededRandom&)> draw) {
        out.push_back({std::move(file), std::move(name), scale, std::move(tags), w, h, std::move(draw)});
    };
    add("p2_library_bookshelf.png", "Librería", 0.6, {"biblioteca", "libros", "mueble"}, 160, 256,
        [](ArtCanvas& c, SeededRandom& r) { bookshelf(c, r, 168, 5); });
    add("p2_library_bookshelf_small.png", "Librería baja", 0.5, {"biblioteca", "libros", "mueble"}, 160, 176,
        [](ArtCanvas& c, SeededRandom& r) { bookshelf(c, r, 86, 2); });
    add("p2_library_desk.png", "Escritorio", 0.5, {"biblioteca", "mueble", "escritura"}, 192, 176,
        [](ArtCanvas& c, SeededRandom& r) { desk(c, r); });
    add("p2_library_candle.png", "Candelabro", 0.35, {"biblioteca", "luz", "vela"}, 112, 176,
        [](ArtCanvas& c, SeededRandom& r) { candelabrum(c, r); });
    add("p2_library_globe.png", "Globo terráqueo", 0.4, {"biblioteca", "mapa", "estudio"}, 128, 192,
        [](ArtCanvas& c, SeededRandom& r) { globe(c, r); });
    add("p2_library_books.png", "Pila de libros", 0.3, {"biblioteca", "libros"}, 128, 128,
        [](ArtCanvas& c, SeededRandom& r) { bookPile(c, r); });
    add("p2_library_lectern.png", "Atril", 0.45, {"biblioteca", "libros", "mueble"}, 128, 192,
        [](ArtCanvas& c, SeededRandom& r) { lectern(c, r); });
}

} // namespace kalidora::packart
