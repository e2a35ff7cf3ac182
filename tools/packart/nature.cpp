// Nature: trees, palms, reeds, water plants, bushes, flowers, grass and rocks ("p_" and "rocks_").
#include <array>
#include <cmath>
#include <functional>

#include "isokit.h"

namespace kalidora::packart {

namespace {

// Draws natural scenery as 2D miniatures and registers each one with its canvas size and a
// deferred drawing function. The registration at the end appends entries to a caller's list;
// pixels are produced when a stored function is later run with a canvas and a random generator.
// Each drawing reads its size from the canvas, lays down a ground shadow, then paints from back to
// front, so statement order decides what covers what. Y grows downwards, and baseY is the ground
// line near the bottom edge. The generator is passed by reference through the helpers, so adding
// or moving a draw changes the values that later steps receive.
const Colour kBark = hex("#6e4a2c");

// Traces one closed outline: up the left side from a flared foot, across the top, down the right
// and back under the foot. wBase and wTop act as half widths. The flare ends a fixed 18 pixels
// above baseY, so topY has to lie well above that. lean shifts the top by its full amount and the
// mid-height control points by half, which bends the trunk while the foot stays put.
void trunk(ArtCanvas& c, double cx, double baseY, double topY, double wBase, double wTop, const Colour& bark,
           double lean = 0) {
    c.beginPath();
    c.moveTo(cx - wBase * 1.5, baseY + 2);
    c.quadTo(cx - wBase * 0.8, baseY - 6, cx - wBase * 0.9, baseY - 18);
    c.quadTo(cx - wTop + lean * 0.5, (baseY + topY) / 2, cx - wTop + lean, topY);
    c.lineTo(cx + wTop + lean, topY);
    c.quadTo(cx + wTop + lean * 0.5, (baseY + topY) / 2, cx + wBase * 0.9, baseY - 18);
    c.quadTo(cx + wBase * 0.8, baseY - 6, cx + wBase * 1.5, baseY + 2);
    c.quadTo(cx, baseY + 7, cx - wBase * 1.5, baseY + 2);
    c.closePath();
    // The shading spans the foot's width and ignores lean, so a strongly leaning trunk would move
    // out of the gradient's range near its top.
    fillOutlined(c, sideways(cx - wBase, cx + wBase, bark));
}

// A broad leafy crown: a dark mass, then rows of puffs from the back to the front, the upper rows
// lit, the lower ones in the crown's own shade; a few sunlit tufts on the top left last.
void crown(ArtCanvas& c, SeededRandom& rng, double cx, double cy, double r, const Colour& leaves) {
    scallopPath(c, cx, cy, r, r * 0.86, 13, 0.2, rng, 0.25);
    fillOutlined(c, lit(cx, cy, r, leaves.shade(-0.25), 0.05, -0.35), 2.4);
    struct Row {
        double dy, spread, size, tone;
        int count;
    };
    // Rows are listed in paint order, from the top of the crown to the bottom, so each lower row
    // overlaps the one above it. dy, spread and size are fractions of r, while tone is a shade
    // offset.
    const Row rows[] = {{-0.46, 0.42, 0.36, 0.1, 3}, {-0.08, 0.6, 0.4, 0.02, 4}, {0.36, 0.5, 0.38, -0.14, 3}};
    for (const Row& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            // Maps the index to -1..1 across the row, so three puffs sit at -1, 0 and 1. The test
            // for a single puff avoids dividing by zero and centres it.
            const double t = row.count == 1 ? 0 : double(i) / (row.count - 1) * 2 - 1;
            const double px = cx + t * r * row.spread + rnd(rng, -r * 0.05, r * 0.05);
            // Outer puffs shift by up to 0.06 r: down in the two upper rows, where dy is negative,
            // and up in the lowest row. The rows therefore bend around the crown instead of lying
            // flat.
            const double py =
                cy + r * row.dy + std::abs(t) * r * 0.06 * (row.dy < 0 ? 1 : -1) + rnd(rng, -3, 3);
            // Puffs right of the centre are a further 0.06 darker, which keeps the light coming
            // from the upper left.
            puff(c, px, py, r * row.size * rnd(rng, 0.9, 1.08), leaves.shade(row.tone - (t > 0 ? 0.06 : 0)),
                 rng, 2.0);
        }
    }
    for (int i = 0; i < 3; ++i) {
        // The three tufts step from -0.36 r to -0.16 r and 0.04 r across, while the squared term
        // lowers them from 0.5 r to 0.46 r and 0.34 r above the centre, following the curve of the
        // crown.
        const double px = cx - r * (0.36 - 0.2 * i) + rnd(rng, -4, 4),
                     py = cy - r * (0.5 - 0.04 * i * i) + rnd(rng, -3, 3);
        puff(c, px, py, r * 0.17, leaves.shade(0.26), rng, 1.5);
    }
}

// Builds the tree upwards from baseY: trunk, limbs, optional bark marks, and the crown last so
// that it hides the upper ends of the wood. With H = 320, trunkH = 96 and r = 100, the ground is
// at 296, topY at 200 and the crown's centre at 145. The sum of trunkH and about 1.4 r has to stay
// below baseY, or the crown runs off the top.
void broadTree(ArtCanvas& c, SeededRandom& rng, const Colour& leaves, const Colour& bark, double trunkH,
               double r, bool birch = false) {
    const double W = c.width(), H = c.height();
    const double cx = W / 2, baseY = H - 24;
    groundShadow(c, cx + 10, baseY, r * 0.95, r * 0.36, 0.38);
    const double topY = baseY - trunkH;
    // The trunk continues 0.3 r above topY, well inside the crown, so no gap shows where the
    // scalloped lower edge is uneven.
    trunk(c, cx, baseY, topY - r * 0.3, birch ? 8 : 12, birch ? 5 : 7, bark);
    // two limbs disappearing into the crown
    for (int side = -1; side <= 1; side += 2) {
        c.beginPath();
        c.moveTo(cx + side * 2, topY + 10);
        c.quadTo(cx + side * 18, topY - 6, cx + side * r * 0.4, topY - r * 0.25);
        // The same path is stroked twice: a wide dark pass, then a narrower bark pass on top. The
        // difference in width leaves an outline of 1.75 pixels on each side, or 1.5 for a birch.
        c.setStroke(kInk.withAlpha(0.6));
        c.setLineWidth(birch ? 7 : 10);
        c.stroke();
        c.setStroke(bark.shade(0.05));
        c.setLineWidth(birch ? 4 : 6.5);
        c.stroke();
    }
    if (birch) {
        for (int i = 0; i < 6; ++i) {
            // Six dark marks climb the trunk from 14 pixels above the ground. For trunkH = 120
            // they are 110 / 6, about 18.3 pixels apart, so the last one is near 106 and stays
            // below topY.
            const double y = baseY - 14 - i * (trunkH - 10) / 6;
            line(c, cx - 6 + rnd(rng, 0, 3), y, cx + rnd(rng, -1, 4), y + rnd(rng, -1, 2), hex("#2a2a2a"),
                 2.2);
        }
    }
    crown(c, rng, cx, topY - r * 0.55, r, leaves);
}

// Stacks overlapping tiers upwards over a short trunk, each later tier covering the tip of the one
// below. tiers should be between 1 and 5, because the width factor 1 - 0.2 * i reaches zero at the
// sixth tier.
void pineTree(ArtCanvas& c, SeededRandom& rng, const Colour& needles, int tiers) {
    const double W = c.width(), H = c.height();
    const double cx = W / 2, baseY = H - 22;
    const double halfW = W * 0.4;
    groundShadow(c, cx + 10, baseY, halfW * 0.95, halfW * 0.4, 0.38);
    // The trunk ends 50 pixels above the ground and the lowest tier's hem starts at 26, so the
    // tier painted afterwards hides the trunk's cut top.
    trunk(c, cx, baseY, baseY - 50, 9, 6, kBark);
    const double top = 18, bottom = baseY - 26;
    // For H = 320 and four tiers, the span from 18 to 272 gives a step of 254 / 4.6, about 55.
    // Hems then rise by 0.82 of a step, about 45, while each tier is 1.9 steps tall, which
    // produces the overlap.
    const double step = (bottom - top) / (tiers + 0.6);
    for (int i = 0; i < tiers; ++i) {
        // lowest tier first: widest and darkest
        const double tierBottom = bottom - i * step * 0.82;
        const double tierTop = tierBottom - step * 1.9;
        const double w = halfW * (1 - 0.2 * i) * rnd(rng, 0.95, 1.03);
        // With one or two tiers the 1.9-step height would reach above the top margin, so the apex
        // is clamped there. With three or more the computed apex already lies below it.
        const double apexY = std::max(top, tierTop);
        const Colour col = needles.shade(-0.15 + 0.09 * i);
        c.beginPath();
        c.moveTo(cx, apexY);
        c.quadTo(cx - w * 0.45, tierBottom - step * 0.7, cx - w, tierBottom);
        const int bumps = 5;
        for (int k = 0; k < bumps; ++k) {
            const double x0 = cx - w + 2 * w * k / bumps, x1 = cx - w + 2 * w * (k + 1) / bumps;
            // The sine makes the hem hang lowest in the middle, 0.16 w at k = 2, and only about
            // 0.05 w at the two outer bumps, so the tier looks round.
            const double sag = std::sin(M_PI * (k + 0.5) / bumps) * w * 0.16;
            // The final factor is a bool used as 0 or 1. On the last bump it is 0, so the hem ends
            // exactly at tierBottom, level with the left corner where it began.
            c.quadTo((x0 + x1) / 2, tierBottom + sag + 8, x1, tierBottom + sag * 0.6 * (k + 1 < bumps));
        }
        c.quadTo(cx + w * 0.45, tierBottom - step * 0.7, cx, apexY);
        c.closePath();
        fillOutlined(c,
                     Paint::linear(cx - w, apexY, cx + w, tierBottom,
                                   {{0, col.shade(0.3)}, {0.45, col}, {1, col.shade(-0.4)}}),
                     2.2);
        // needle strokes on the lit side
        for (int k = 0; k < 4; ++k) {
            const double x = cx - w * rnd(rng, 0.15, 0.7), y = tierBottom - rnd(rng, 4, step * 0.9);
            line(c, x, y, x - 6, y + 7, col.shade(0.45).withAlpha(0.7), 1.6);
        }
    }
}

// Draws a curved trunk, then fronds around its tip in two passes. lean is the signed horizontal
// distance from foot to tip; negative values tilt left.
void palm(ArtCanvas& c, SeededRandom& rng, double lean, double height, int fronds) {
    const double W = c.width(), H = c.height();
    // The foot moves against the lean by 35 percent of it, to keep the whole palm nearer the
    // middle. With W = 256 and lean = 34 the foot is at 116.1 and the tip at 150.1.
    const double bx = W / 2 - lean * 0.35, baseY = H - 20;
    const double tx = bx + lean, ty = baseY - height;
    groundShadow(c, W / 2 + 14, baseY, W * 0.36, W * 0.14, 0.34);
    // trunk: a tapered curve with rings
    const double qx = bx + lean * 0.2, qy = (baseY + ty) / 2;
    c.beginPath();
    c.moveTo(bx - 11, baseY + 2);
    c.quadTo(qx - 9, qy, tx - 6, ty);
    c.lineTo(tx + 6, ty);
    c.quadTo(qx + 9, qy, bx + 11, baseY + 2);
    c.quadTo(bx, baseY + 6, bx - 11, baseY + 2);
    c.closePath();
    fillOutlined(c, sideways(bx - 12, bx + 12, hex("#9a7a52")));
    for (int i = 1; i < 14; ++i) {
        // The rings run from 1/14 to 13/14, leaving out both ends, where a ring would fall on the
        // outline itself.
        const double t = i / 14.0;
        // point on the quadratic centre line and its half width
        const double x = (1 - t) * (1 - t) * bx + 2 * (1 - t) * t * qx + t * t * tx;
        const double y = (1 - t) * (1 - t) * baseY + 2 * (1 - t) * t * qy + t * t * ty;
        // Approximates the half width of the outline above, which goes from 11 at the foot to 6 at
        // the tip. Change both together, or the rings will stick out or stop short.
        const double hw = 10.5 - 4.5 * t;
        c.beginPath();
        c.moveTo(x - hw, y - 1);
        c.quadTo(x, y + 3, x + hw, y - 1);
        c.setStroke(hex("#5a4428").withAlpha(0.7));
        c.setLineWidth(1.6);
        c.stroke();
    }
    // fronds: back ones first, darker
    std::vector<double> angles;
    // Spreads the fronds evenly over a full turn, symmetrically about straight up. Eight fronds
    // are 45 degrees apart with two at 22.5 degrees either side of vertical; an odd count puts one
    // exactly upright.
    for (int i = 0; i < fronds; ++i)
        angles.push_back(-M_PI / 2 + (i - (fronds - 1) / 2.0) * (2 * M_PI / fronds));
    // Each frond is a quadratic curve from the trunk's tip. The control point is raised by 0.18 of
    // the length and the end lowered by 0.38, so the frond arches first and then droops. For an
    // upright one the control point is 0.53 of the length above the tip, but the end is just 0.17
    // above it.
    auto frond = [&](double a, double shadeK) {
        const double len = W * rnd(rng, 0.36, 0.44);
        const double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.55 + len * 0.38;
        const double mx = tx + std::cos(a) * len * 0.55, my = ty + std::sin(a) * len * 0.35 - len * 0.18;
        leaf(c, tx, ty, mx, my, ex, ey, 17, hex("#3f8a3a").shade(shadeK), 1.6);
        // leaflet cuts along the frond
        for (int k = 1; k < 7; ++k) {
            const double t = k / 7.0;
            const double x = (1 - t) * (1 - t) * tx + 2 * (1 - t) * t * mx + t * t * ex;
            const double y = (1 - t) * (1 - t) * ty + 2 * (1 - t) * t * my + t * t * ey;
            // The curve's derivative gives its direction at t. Divided by its length and turned a
            // quarter, it yields the normal along which the cuts spread to both sides; the extra 5
            // pixels along the direction slant them towards the frond's end.
            const double dx = 2 * (1 - t) * (mx - tx) + 2 * t * (ex - mx),
                         dy = 2 * (1 - t) * (my - ty) + 2 * t * (ey - my);
            // The lower bound prevents a division by zero should the derivative vanish.
            const double l = std::max(1e-6, std::hypot(dx, dy));
            const double nx = -dy / l, ny = dx / l, w = 15 * (1 - t * 0.6);
            line(c, x + nx * w * 0.2, y + ny * w * 0.2, x + nx * w + dx / l * 5, y + ny * w + dy / l * 5,
                 hex("#1f4a22").withAlpha(0.55), 1.2);
            line(c, x - nx * w * 0.2, y - ny * w * 0.2, x - nx * w + dx / l * 5, y - ny * w + dy / l * 5,
                 hex("#1f4a22").withAlpha(0.55), 1.2);
        }
    };
    for (double a : angles)
        if (std::sin(a) < -0.2) frond(a, -0.2);
    for (int i = 0; i < 3; ++i)
        ball(c, tx - 8 + i * 8, ty + 6 + (i % 2) * 4, 6.5, hex("#7a5224"), 1.5);
    // This test is the exact complement of the one in the first pass, so no frond is missed or
    // drawn twice. The brown balls painted in between cover the roots of the rear fronds and are
    // partly covered by these.
    for (double a : angles)
        if (std::sin(a) >= -0.2) frond(a, 0.05);
}

// Paints three layers: tall blades, then the stems with brown heads, then shorter and lighter
// blades in front of the stems.
void reeds(ArtCanvas& c, SeededRandom& rng, int blades, int tails) {
    const double W = c.width(), H = c.height();
    const double cx = W / 2, baseY = H - 14;
    groundShadow(c, cx + 6, baseY, W * 0.34, W * 0.12, 0.32);
    for (int i = 0; i < blades; ++i) {
        // Runs from -0.5 to 0.5 across the clump, so blades must be at least 2 for the divisor to
        // be non-zero. The outermost blades lose a quarter of their height and lean outwards the
        // most.
        const double t = double(i) / (blades - 1) - 0.5;
        const double x0 = cx + t * W * 0.4 + rnd(rng, -3, 3);
        const double h = H * rnd(rng, 0.45, 0.8) * (1 - std::abs(t) * 0.5);
        const double tipX = x0 + t * W * 0.35 + rnd(rng, -8, 8);
        leaf(c, x0, baseY, (x0 + tipX) / 2 + rnd(rng, -4, 4), baseY - h * 0.55, tipX, baseY - h, 4.2,
             hex("#6b9a3c").shade(rnd(rng, -0.2, 0.15)), 1.2);
    }
    for (int i = 0; i < tails; ++i) {
        const double t = tails == 1 ? 0 : double(i) / (tails - 1) - 0.5;
        const double x0 = cx + t * W * 0.3, h = H * rnd(rng, 0.6, 0.85);
        const double tipX = x0 + t * 14;
        c.beginPath();
        c.moveTo(x0, baseY);
        c.quadTo(x0 + t * 4, baseY - h * 0.5, tipX, baseY - h);
        c.setStroke(kInk.withAlpha(0.5));
        c.setLineWidth(3.6);
        c.stroke();
        c.setStroke(hex("#7d9a48"));
        c.setLineWidth(2);
        c.stroke();
        // The head spans from 2 to 28 pixels below the stem's tip, leaving a short point of stem
        // above it.
        const double headY = baseY - h + 18;
        c.beginPath();
        c.roundRect(tipX - 5 + t * 2, headY - 16, 10, 26, 5);
        fillOutlined(c, sideways(tipX - 5, tipX + 5, hex("#7a4a26")), 1.6);
    }
    // Integer division: 9 blades give 4 in front. The lower bound on the divisor covers 2 or 3
    // blades, where a single front blade would otherwise divide by zero.
    for (int i = 0; i < blades / 2; ++i) {
        const double t = double(i) / std::max(1, blades / 2 - 1) - 0.5;
        const double x0 = cx + t * W * 0.3 + rnd(rng, -3, 3), h = H * rnd(rng, 0.3, 0.5);
        leaf(c, x0, baseY, x0 + t * 10, baseY - h * 0.5, x0 + t * 28, baseY - h, 4, hex("#7fae48"), 1.2);
    }
}

void lilyPad(ArtCanvas& c, double cx, double cy, double r, double notch, const Colour& col) {
    c.beginPath();
    c.moveTo(cx, cy);
    for (int i = 0; i <= 40; ++i) {
        // notch is the direction of the cut in radians. The rim starts 0.35 past it and sweeps a
        // full turn less 0.7, so closing the path through the centre leaves a wedge of 0.7
        // radians. Halving y flattens the pad as if seen at an angle.
        const double a = notch + 0.35 + (2 * M_PI - 0.7) * i / 40;
        c.lineTo(cx + std::cos(a) * r, cy + std::sin(a) * r * 0.5);
    }
    c.closePath();
    fillOutlined(c,
                 Paint::linear(cx - r, cy - r * 0.5, cx + r, cy + r * 0.5,
                               {{0, col.shade(0.25)}, {1, col.shade(-0.25)}}),
                 1.8);
    for (int k = 0; k < 5; ++k) {
        // The five veins lie between 0.9 and 5.1 radians from the notch, inside the rim's range of
        // 0.35 to about 5.93, so none crosses the open wedge.
        const double a = notch + 0.9 + k * 1.05;
        line(c, cx, cy, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.4,
             col.shade(-0.4).withAlpha(0.5), 1.2);
    }
}

void waterFlower(ArtCanvas& c, double cx, double cy, double r) {
    const Colour pink = hex("#f08ab4");
    for (int layer = 0; layer < 2; ++layer) {
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            // Angles from pi to 2 pi point upwards on this canvas, so the petals form a fan. The
            // second layer is turned by half a petal step, 15 degrees, to fill the gaps; it is
            // also shorter, paler and 4 pixels higher.
            const double a = M_PI + M_PI * (i + 0.5 * layer) / (n - 1);
            const double len = r * (layer ? 0.75 : 1.0);
            const double ex = cx + std::cos(a) * len, ey = cy + std::sin(a) * len * 0.85 - (layer ? 4 : 0);
            leaf(c, cx, cy + 2, (cx + ex) / 2, (cy + ey) / 2, ex, ey, r * 0.26,
                 layer ? pink.shade(0.35) : pink, 1.2);
        }
    }
    ball(c, cx, cy - 2, r * 0.22, hex("#f3c640"), 1.2);
}

void lilies(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    groundShadow(c, W / 2 + 4, H / 2 + 14, W * 0.44, H * 0.3, 0.16);
    // Positions and radii are fractions of the canvas, so the group scales with it. The pads are
    // painted before the flower and the bud that rest on them.
    lilyPad(c, W * 0.34, H * 0.46, W * 0.2, 0.3, hex("#4f9a42"));
    lilyPad(c, W * 0.68, H * 0.4, W * 0.15, 2.2, hex("#5aa648"));
    lilyPad(c, W * 0.58, H * 0.68, W * 0.22, 4.4, hex("#3f8a3a"));
    lilyPad(c, W * 0.22, H * 0.72, W * 0.1, 1.2, hex("#5aa648"));
    waterFlower(c, W * 0.36, H * 0.42, W * 0.1);
    // a closed bud
    leaf(c, W * 0.7, H * 0.42, W * 0.7, H * 0.34, W * 0.72, H * 0.24, 5, hex("#f08ab4"), 1.2);
    (void)rng;
}

// A dark scalloped mass forms the silhouette, two rows of puffs give it volume and one light tuft
// on the upper left finishes it. The back row has three puffs, and the front row has four, wider
// apart and darker. With berries at 0 the last loop does nothing.
void bush(ArtCanvas& c, SeededRandom& rng, const Colour& leaves, int berries) {
    const double W = c.width(), H = c.height();
    const double cx = W / 2, baseY = H - 16, r = W * 0.36;
    groundShadow(c, cx + 8, baseY, r * 1.15, r * 0.42, 0.38);
    const double cy = baseY - r * 0.62;
    scallopPath(c, cx, cy, r * 1.05, r * 0.72, 11, 0.22, rng, 0.25);
    fillOutlined(c, lit(cx, cy, r, leaves.shade(-0.25), 0.05, -0.35), 2.2);
    for (int row = 0; row < 2; ++row) {
        const int n = row == 0 ? 3 : 4;
        for (int i = 0; i < n; ++i) {
            const double u = double(i) / (n - 1) * 2 - 1;
            const double px = cx + u * r * (row == 0 ? 0.5 : 0.72) + rnd(rng, -3, 3);
            const double py = cy + (row == 0 ? -r * 0.2 : r * 0.16) + rnd(rng, -2, 2);
            puff(c, px, py, r * (row == 0 ? 0.4 : 0.36) * rnd(rng, 0.92, 1.06),
                 leaves.shade(row == 0 ? 0.06 : -0.1 - (u > 0 ? 0.05 : 0)), rng, 1.8);
        }
    }
    puff(c, cx - r * 0.25, cy - r * 0.4, r * 0.28, leaves.shade(0.2), rng, 1.6);
    for (int i = 0; i < berries; ++i) {
        // Polar placement with the distance capped at 0.85 keeps berries within 0.85 r across and
        // about 0.47 r up or down, inside the silhouette's nominal 1.05 r by 0.72 r.
        const double a = rnd(rng, 0, 2 * M_PI), d = rnd(rng, 0.2, 0.85);
        ball(c, cx + std::cos(a) * r * d, cy + std::sin(a) * r * 0.55 * d, 4.2, hex("#c8283e"), 1.2);
    }
}

// Five petals start from the top and overlap their neighbours; the heart is painted last to cover
// the place where they meet. The smaller vertical factor tilts the flower slightly.
void flowerHead(ArtCanvas& c, double x, double y, double r, const Colour& petal, const Colour& heart) {
    for (int k = 0; k < 5; ++k) {
        const double a = 2 * M_PI * k / 5 - M_PI / 2;
        ball(c, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.6, r * 0.62, petal, 1.1);
    }
    ball(c, x, y, r * 0.42, heart, 1.0);
}

void flowers(ArtCanvas& c, SeededRandom& rng, const Colour& petal, const Colour& heart) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 12;
    groundShadow(c, cx + 4, baseY, W * 0.4, W * 0.14, 0.3);
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0 - 0.5;
        leaf(c, cx + t * 20, baseY, cx + t * 40, baseY - 18, cx + t * W * 0.8, baseY - rnd(rng, 14, 30), 6,
             hex("#4f8d38").shade(rnd(rng, -0.15, 0.1)), 1.2);
    }
    const int heads = 7;
    // Head positions are fixed first because both later loops need them: all stems are drawn
    // before any head, so no stem crosses a blossom.
    std::vector<Pt> at;
    for (int i = 0; i < heads; ++i) {
        const double t = double(i) / (heads - 1) - 0.5;
        at.push_back({cx + t * W * 0.62 + rnd(rng, -4, 4),
                      baseY - H * rnd(rng, 0.45, 0.75) * (1 - std::abs(t) * 0.6)});
    }
    for (const Pt& p : at) {
        c.beginPath();
        // Stems start at 30 percent of their head's horizontal offset, which gathers them into one
        // clump at the ground.
        c.moveTo(cx + (p.x - cx) * 0.3, baseY - 2);
        c.quadTo(p.x, (p.y + baseY) / 2 + 4, p.x, p.y);
        c.setStroke(hex("#3f7a2f"));
        c.setLineWidth(2.4);
        c.stroke();
    }
    for (std::size_t i = 0; i < at.size(); ++i)
        flowerHead(c, at[i].x, at[i].y, 9 + (i % 3), petal.shade(i % 2 ? 0.12 : 0), heart);
}

void grass(ArtCanvas& c, SeededRandom& rng, int tufts) {
    const double W = c.width(), H = c.height(), baseY = H - 12;
    groundShadow(c, W / 2 + 4, baseY, W * 0.42, W * 0.13, 0.26);
    for (int i = 0; i < tufts; ++i) {
        // A single tuft gets t = 0.5 and lands in the middle at 0.5 W, which also avoids a zero
        // divisor. Three tufts stand at 0.25, 0.5 and 0.75 W before the random shift.
        const double t = tufts == 1 ? 0.5 : double(i) / (tufts - 1);
        const double x = W * (0.25 + 0.5 * t) + rnd(rng, -6, 6);
        grassTuft(c, x, baseY - (i % 2) * 6, H * rnd(rng, 0.45, 0.7),
                  hex("#5f9a3a").shade(rnd(rng, -0.15, 0.12)), rng, 7);
    }
}

void fern(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 14;
    groundShadow(c, cx + 6, baseY, W * 0.42, W * 0.15, 0.32);
    const int fronds = 9;
    for (int i = 0; i < fronds; ++i) {
        const double t = double(i) / (fronds - 1) - 0.5;
        // Odd fronds are lighter and end 18 pixels lower, which makes them read as nearer. They
        // are still painted in order from left to right, not in a separate pass.
        const bool front = i % 2 == 1;
        const double ex = cx + t * W * 0.95,
                     ey = baseY - H * (0.25 + 0.5 * (1 - std::abs(t) * 1.2)) + (front ? 18 : 0);
        const double mx = cx + t * W * 0.45, my = baseY - H * 0.75 * (1 - std::abs(t)) - 6;
        const Colour col = hex("#3f8a3a").shade(front ? 0.08 : -0.15);
        // the rib
        c.beginPath();
        c.moveTo(cx, baseY);
        c.quadTo(mx, my, ex, ey);
        c.setStroke(col.shade(-0.4));
        c.setLineWidth(2);
        c.stroke();
        // leaflets on both sides, shrinking to the tip
        for (int k = 1; k <= 8; ++k) {
            // Eight leaflet pairs sit at 1/9 to 8/9 of the rib, leaving its root and tip bare.
            // Their length falls from about 13.8 to 5.7 pixels.
            const double s = k / 9.0;
            const double x = (1 - s) * (1 - s) * cx + 2 * (1 - s) * s * mx + s * s * ex;
            const double y = (1 - s) * (1 - s) * baseY + 2 * (1 - s) * s * my + s * s * ey;
            // As with the palm's fronds, the normalised derivative of the curve supplies the
            // direction and its perpendicular. side mirrors the leaflet across the rib, and the
            // forward shift sweeps it towards the tip.
            const double dx = 2 * (1 - s) * (mx - cx) + 2 * s * (ex - mx),
                         dy = 2 * (1 - s) * (my - baseY) + 2 * s * (ey - my);
            const double l = std::max(1e-6, std::hypot(dx, dy)), nx = -dy / l, ny = dx / l;
            const double len = 15 * (1 - s * 0.7);
            for (int side = -1; side <= 1; side += 2)
                leaf(c, x, y, x + side * nx * len * 0.5 + dx / l * 3, y + side * ny * len * 0.5 + dy / l * 3,
                     x + side * nx * len + dx / l * 6, y + side * ny * len + dy / l * 6, 3.2, col, 0.9);
        }
    }
    (void)rng;
}

// All proportions derive from r, with x and baseY at the foot of the stem. The stem reaches 1.0 r
// and the cap's corners sit at 0.9 r, so the cap has to be painted second to hide the joint. The
// curve's control points at 1.9 r put the top of the cap at 1.65 r.
void mushroomSide(ArtCanvas& c, double x, double baseY, double r, const Colour& cap, bool spots) {
    c.beginPath();
    c.moveTo(x - r * 0.3, baseY);
    c.quadTo(x - r * 0.36, baseY - r * 0.6, x - r * 0.24, baseY - r * 1.0);
    c.lineTo(x + r * 0.24, baseY - r * 1.0);
    c.quadTo(x + r * 0.36, baseY - r * 0.6, x + r * 0.3, baseY);
    c.quadTo(x, baseY + r * 0.12, x - r * 0.3, baseY);
    c.closePath();
    fillOutlined(c, sideways(x - r * 0.4, x + r * 0.4, hex("#efe4cc")), 1.6);
    c.beginPath();
    c.moveTo(x - r, baseY - r * 0.9);
    c.bezierTo(x - r, baseY - r * 1.9, x + r, baseY - r * 1.9, x + r, baseY - r * 0.9);
    c.quadTo(x, baseY - r * 0.7, x - r, baseY - r * 0.9);
    c.closePath();
    fillOutlined(c, lit(x, baseY - r * 1.25, r, cap, 0.35, -0.35), 1.8);
    if (spots) {
        ball(c, x - r * 0.4, baseY - r * 1.3, r * 0.14, hex("#fbf3e4"), 0);
        ball(c, x + r * 0.2, baseY - r * 1.5, r * 0.12, hex("#fbf3e4"), 0);
        ball(c, x + r * 0.55, baseY - r * 1.1, r * 0.1, hex("#fbf3e4"), 0);
        ball(c, x - r * 0.05, baseY - r * 1.12, r * 0.09, hex("#fbf3e4"), 0);
    }
}

void mushrooms(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), baseY = H - 16;
    groundShadow(c, W / 2 + 6, baseY, W * 0.4, W * 0.13, 0.34);
    grassTuft(c, W * 0.2, baseY, 20, hex("#5f9a3a"), rng, 5);
    // The two large mushrooms go first, so the small one at 0.52 W can stand in front of the place
    // where their caps meet.
    mushroomSide(c, W * 0.38, baseY - 4, 26, hex("#c8342e"), true);
    mushroomSide(c, W * 0.66, baseY, 18, hex("#c8342e"), true);
    mushroomSide(c, W * 0.52, baseY + 4, 11, hex("#a8743e"), false);
    mushroomSide(c, W * 0.8, baseY + 2, 8, hex("#a8743e"), false);
}

void stump(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 22;
    groundShadow(c, cx + 8, baseY + 2, W * 0.42, W * 0.16, 0.36);
    // roots
    for (int i = 0; i < 4; ++i) {
        // Gives each side one short root reaching 0.3 W and one long root reaching 0.42 W. The
        // short ones end lower on the canvas and so appear to point more towards the viewer. The
        // cylinder drawn afterwards covers their inner ends.
        const double side = i < 2 ? -1 : 1, far = (i % 2) ? 0.42 : 0.3;
        c.beginPath();
        c.moveTo(cx + side * 14, baseY - 22);
        c.quadTo(cx + side * W * far * 0.7, baseY - 12, cx + side * W * far, baseY + (i % 2 ? 4 : 10));
        c.quadTo(cx + side * W * far * 0.6, baseY + 6, cx + side * 10, baseY + 6);
        c.closePath();
        fillOutlined(c, sideways(cx - W * 0.4, cx + W * 0.4, kBark), 1.8);
    }
    cylinder(c, cx, baseY, W * 0.22, H * 0.34, kBark, hex("#d8a870"), 2.2);
    // Repeats the height passed to the cylinder, because the rings and bark lines are placed from
    // it. Change the two together.
    const double topY = baseY - H * 0.34;
    for (int k = 1; k <= 3; ++k) {
        c.beginPath();
        // Dividing by 4.2 keeps the largest ring at 3 / 4.2, about 71 percent of the stump's
        // radius, well clear of the rim.
        c.ellipse(cx + 1, topY + 1, W * 0.22 * k / 4.2, W * 0.11 * k / 4.2);
        c.setStroke(hex("#8a5a32").withAlpha(0.7));
        c.setLineWidth(1.3);
        c.stroke();
    }
    for (int i = 0; i < 5; ++i) {
        const double x = cx - W * 0.18 + i * W * 0.09;
        line(c, x, topY + 10 + rnd(rng, 0, 6), x + rnd(rng, -2, 2), baseY - 4, hex("#3a2414").withAlpha(0.45),
             1.4);
    }
}

void fallenLog(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    groundShadow(c, W / 2 + 6, H - 24, W * 0.44, H * 0.2, 0.36);
    // the log lies along the iso x axis: from upper left to lower right
    c.save();
    c.translate(W / 2, H / 2 + 6);
    // A slope of 1 in 2, about 26.6 degrees, is the usual 2:1 isometric direction. Inside the save
    // and restore pair the log is a plain horizontal shape centred on the origin, and the
    // transform tilts it.
    c.rotate(std::atan2(1, 2));
    const double len = W * 0.72, r = H * 0.2;
    c.beginPath();
    c.roundRect(-len / 2, -r, len, 2 * r, r * 0.5);
    fillOutlined(c, vertical(-r, r, kBark.shade(0.2), kBark.shade(-0.45)), 2.2);
    for (int i = 0; i < 7; ++i) {
        const double x = -len / 2 + 16 + i * (len - 30) / 7 + rnd(rng, -4, 4);
        line(c, x, -r + 4, x + 14, -r + 8 + rnd(rng, 4, 12), hex("#3a2414").withAlpha(0.45), 1.5);
    }
    line(c, -len / 2 + 10, -r * 0.45, len / 2 - 14, -r * 0.45, kBark.shade(0.35).withAlpha(0.6), 2);
    c.restore();
    // cut end, facing the viewer on the left
    const double ex = W / 2 - std::cos(std::atan2(1, 2)) * W * 0.36,
                 ey = H / 2 + 6 - std::sin(std::atan2(1, 2)) * W * 0.36;
    c.beginPath();
    c.ellipse(ex, ey, H * 0.13, H * 0.2, 0.2);
    fillOutlined(
        c, Paint::radial(ex - 3, ey - 3, 1, ex, ey, H * 0.2, {{0, hex("#e6bb82")}, {1, hex("#b98454")}}), 2);
    for (double k : {0.35, 0.65}) {
        c.beginPath();
        c.ellipse(ex, ey, H * 0.13 * k, H * 0.2 * k, 0.2);
        c.setStroke(hex("#8a5a32").withAlpha(0.7));
        c.setLineWidth(1.2);
        c.stroke();
    }
    grassTuft(c, W * 0.66, H - 18, 18, hex("#5f9a3a"), rng, 5);
}

// The body's height is a fraction of H while the arms are in fixed pixels. At H = 192 the body
// rises about 154 pixels and the left arm 122, so a much shorter canvas would let the arm overtop
// the body.
void cactus(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    groundShadow(c, cx + 8, baseY, W * 0.34, W * 0.12, 0.36);
    const Colour green = hex("#4f8d4a");
    // Draws an upright stem from (x0, y0) at the bottom to (x1, y1) at the rounded top, with w as
    // half width. The sides stop w below the top to leave room for the dome, and three ribs follow
    // the same slant.
    auto column = [&](double x0, double y0, double x1, double y1, double w) {
        c.beginPath();
        c.moveTo(x0 - w, y0);
        c.lineTo(x1 - w, y1 + w);
        c.quadTo(x1 - w, y1 - w * 0.2, x1, y1 - w * 0.2);
        c.quadTo(x1 + w, y1 - w * 0.2, x1 + w, y1 + w);
        c.lineTo(x0 + w, y0);
        c.closePath();
        fillOutlined(c, sideways(std::min(x0, x1) - w, std::max(x0, x1) + w, green), 2);
        for (double k : {-0.45, 0.1, 0.55})
            line(c, x0 + w * k, y0 - 4, x1 + w * k, y1 + w, green.shade(-0.4).withAlpha(0.6), 1.4);
    };
    // arms
    c.beginPath();
    c.moveTo(cx - 12, baseY - 70);
    c.quadTo(cx - 40, baseY - 70, cx - 38, baseY - 96);
    c.setStroke(kInk.withAlpha(0.6));
    // The green pass is 18 wide, twice the half width of 9 given to the column above it, so elbow
    // and arm join at equal thickness. The column starts 4 pixels below the elbow's end to hide
    // the seam. The right arm repeats this with 16 and 8.
    c.setLineWidth(22);
    c.stroke();
    c.setStroke(green.shade(-0.05));
    c.setLineWidth(18);
    c.stroke();
    column(cx - 38, baseY - 92, cx - 38, baseY - 122, 9);
    c.beginPath();
    c.moveTo(cx + 12, baseY - 52);
    c.quadTo(cx + 40, baseY - 52, cx + 38, baseY - 74);
    c.setStroke(kInk.withAlpha(0.6));
    c.setLineWidth(20);
    c.stroke();
    c.setStroke(green.shade(-0.15));
    c.setLineWidth(16);
    c.stroke();
    column(cx + 38, baseY - 70, cx + 38, baseY - 100, 8);
    // The body comes after both arms because the elbows begin at 12 pixels from the centre, inside
    // its half width of 15, where it covers their ends.
    column(cx, baseY + 2, cx, baseY - H * 0.8, 15);
    for (int i = 0; i < 12; ++i) {
        const double x = cx + rnd(rng, -12, 12), y = baseY - rnd(rng, 10, H * 0.75);
        line(c, x, y, x + 3, y - 2, hex("#f3ead0"), 1.1);
    }
    ball(c, cx - 2, baseY - H * 0.8 - 4, 5, hex("#f08ab4"), 1.2);
}

void deadTree(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 20;
    groundShadow(c, cx + 10, baseY, W * 0.36, W * 0.12, 0.36);
    const Colour wood = hex("#7a6a5a");
    // A lambda cannot name itself through auto, so std::function lets it recurse. It captures the
    // variable by reference, which is valid here because the calls finish before this function
    // returns.
    std::function<void(double, double, double, double, double, int)> branch =
        [&](double x, double y, double a, double len, double w, int depth) {
            const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
            const double qx = (x + ex) / 2 + rnd(rng, -6, 6), qy = (y + ey) / 2 + rnd(rng, -4, 4);
            c.beginPath();
            c.moveTo(x, y);
            c.quadTo(qx, qy, ex, ey);
            c.setStroke(kInk.withAlpha(0.6));
            c.setLineWidth(w + 3);
            c.stroke();
            c.setStroke(wood.shade(0.05 * depth));
            c.setLineWidth(w);
            c.stroke();
            // The test follows the strokes, so the final twigs are still drawn. From a width of
            // 13, multiplied by 0.62 per level, depth 4 has about 1.9, so both limits are met
            // there. One limb splits into 3, then 6, 12 and 24, giving 46 strokes in total.
            if (depth >= 4 || w < 2) return;
            const int n = depth == 0 ? 3 : 2;
            for (int i = 0; i < n; ++i) {
                // Offsets are centred on the parent's angle: with three children the middle one
                // goes straight on, and with two they turn 0.25 to 0.4 radians to either side.
                const double na = a + (i - (n - 1) / 2.0) * rnd(rng, 0.5, 0.8);
                branch(ex, ey, na, len * rnd(rng, 0.55, 0.75), w * 0.62, depth + 1);
            }
        };
    trunk(c, cx, baseY, baseY - 70, 12, 8, wood);
    // Starts 4 pixels below the trunk's top and is painted over it, so the first limb grows out of
    // the trunk without a gap.
    branch(cx, baseY - 66, -M_PI / 2 + rnd(rng, -0.1, 0.1), H * 0.28, 13, 0);
}

// Each stone is four numbers: centre x, height and half width, all as fractions of the canvas
// width, then a lift in pixels above the ground line. A negative lift moves the stone down, nearer
// the viewer. The list is also the paint order, so put rear stones first.
void rocksGroup(ArtCanvas& c, SeededRandom& rng, const std::vector<std::array<double, 4>>& stones,
                const Colour& base, bool moss = false) {
    const double W = c.width(), H = c.height(), baseY = H - 18;
    // The extremes start inverted so that the first stone replaces both; the list must therefore
    // not be empty. For rocks_1 the stones span 0.16 W to 0.82 W, and one shared shadow is sized
    // from that span.
    double minX = W, maxX = 0;
    for (const auto& s : stones) {
        minX = std::min(minX, W * s[0] - W * s[2]);
        maxX = std::max(maxX, W * s[0] + W * s[2]);
    }
    groundShadow(c, (minX + maxX) / 2 + 8, baseY, (maxX - minX) * 0.58, (maxX - minX) * 0.2, 0.38);
    for (const auto& s : stones) {
        // Height also scales with W, not H. The tall stone at W = 160 and 0.82 is about 131 pixels
        // high, so the canvas height has to be chosen to leave room for it.
        const double x = W * s[0], y = baseY - s[3], rx = W * s[2], h = W * s[1];
        rock(c, x, y, rx, h, base.shade(rnd(rng, -0.06, 0.06)), rng, 8 + int(rnd(rng, 0, 3)), 2.2);
        if (moss) {
            c.save();
            // The moss patch is centred at 85 percent of the stone's height and slightly to the
            // left. It is painted along with its stone, so stones later in the list can cover it.
            scallopPath(c, x - rx * 0.15, y - h * 0.85, rx * 0.55, h * 0.22, 9, 0.3, rng, 0.3);
            fillOutlined(c, lit(x - rx * 0.15, y - h * 0.85, rx * 0.55, hex("#5e8f3a"), 0.3, -0.2), 1.4, 0.4);
            c.restore();
        }
    }
}

} // namespace

// Appends entries and leaves whatever is already in the list untouched.
void addNature(std::vector<Miniature>& out) {
    const Colour oak = hex("#4a8a36");
    // Takes strings, tags and function by value and moves them into the entry. The brace list is
    // positional, so its order has to follow the fields of Miniature.
    auto add = [&](std::string file, std::string name, double scale, std::vector<std::string> tags, int w,
                   int h, std::function<void(ArtCanvas&, SeededRandom&)> draw) {
        out.push_back({std::move(file), std::move(name), scale, std::move(tags), w, h, std::move(draw)});
    };
    const std::vector<std::string> tree{"naturaleza", "árbol"};
    add("p_palm_tree_1.png", "Palmera", 0.55, {"naturaleza", "árbol", "palmera", "costa"}, 256, 320,
        [](ArtCanvas& c, SeededRandom& r) { palm(c, r, 34, 230, 8); });
    add("p_palm_tree_2.png", "Palmera inclinada", 0.55, {"naturaleza", "árbol", "palmera", "costa"}, 256, 320,
        [](ArtCanvas& c, SeededRandom& r) { palm(c, r, -52, 210, 7); });
    add("p_palm_tree_3.png", "Palmera alta", 0.6, {"naturaleza", "árbol", "palmera", "costa"}, 256, 352,
        [](ArtCanvas& c, SeededRandom& r) { palm(c, r, 12, 262, 9); });
    add("p_reed_1.png", "Juncos", 0.4, {"naturaleza", "agua", "planta", "orilla"}, 128, 176,
        [](ArtCanvas& c, SeededRandom& r) { reeds(c, r, 9, 3); });
    add("p_reed_2.png", "Juncos altos", 0.4, {"naturaleza", "agua", "planta", "orilla"}, 144, 192,
        [](ArtCanvas& c, SeededRandom& r) { reeds(c, r, 12, 4); });
    add("p_waterlilies.png", "Nenúfares", 0.5, {"naturaleza", "agua", "planta", "flor"}, 224, 144,
        [](ArtCanvas& c, SeededRandom& r) { lilies(c, r); });
    // The stored function outlives this call, so oak is captured by value; a reference to the
    // local would dangle by the time the drawing runs. The same holds for stone below.
    add("p_tree_oak_1.png", "Roble", 0.6, {"naturaleza", "árbol", "bosque"}, 256, 320,
        [oak](ArtCanvas& c, SeededRandom& r) { broadTree(c, r, oak, kBark, 96, 100); });
    add("p_tree_oak_2.png", "Roble frondoso", 0.6, {"naturaleza", "árbol", "bosque"}, 288, 320,
        [oak](ArtCanvas& c, SeededRandom& r) { broadTree(c, r, oak.shade(-0.08), kBark, 84, 118); });
    add("p_tree_pine_1.png", "Pino", 0.6, {"naturaleza", "árbol", "bosque", "conífera"}, 192, 320,
        [](ArtCanvas& c, SeededRandom& r) { pineTree(c, r, hex("#2f6a44"), 4); });
    // Five tiers is the most that the narrowing supports: the top one has about a fifth of the
    // lowest tier's width.
    add("p_tree_pine_2.png", "Abeto", 0.6, {"naturaleza", "árbol", "bosque", "conífera"}, 176, 352,
        [](ArtCanvas& c, SeededRandom& r) { pineTree(c, r, hex("#28604a"), 5); });
    add("p_tree_birch.png", "Abedul", 0.55, {"naturaleza", "árbol", "bosque"}, 224, 320,
        [](ArtCanvas& c, SeededRandom& r) {
            // The last argument selects the slimmer trunk and limbs and adds the dark bark marks.
            // The trunk is longer and the crown smaller than for the oaks, so more of the pale
            // bark shows.
            broadTree(c, r, hex("#7fae48"), hex("#e8e4da"), 120, 80, true);
        });
    add("p_tree_autumn.png", "Árbol otoñal", 0.6, {"naturaleza", "árbol", "otoño"}, 256, 320,
        [](ArtCanvas& c, SeededRandom& r) { broadTree(c, r, hex("#d8832e"), kBark, 96, 100); });
    add("p_tree_dead.png", "Árbol seco", 0.55, {"naturaleza", "árbol", "pantano", "muerto"}, 224, 288,
        [](ArtCanvas& c, SeededRandom& r) { deadTree(c, r); });
    add("p_bush_1.png", "Arbusto", 0.4, {"naturaleza", "planta", "matorral"}, 160, 128,
        [oak](ArtCanvas& c, SeededRandom& r) { bush(c, r, oak, 0); });
    add("p_bush_2.png", "Arbusto grande", 0.45, {"naturaleza", "planta", "matorral"}, 192, 152,
        [](ArtCanvas& c, SeededRandom& r) { bush(c, r, hex("#3f7d3a"), 0); });
    add("p_bush_berries.png", "Arbusto con bayas", 0.4, {"naturaleza", "planta", "bayas"}, 160, 128,
        [](ArtCanvas& c, SeededRandom& r) { bush(c, r, hex("#3f8038"), 11); });
    add("p_flowers_red.png", "Flores rojas", 0.35, {"naturaleza", "flor", "jardín"}, 128, 112,
        [](ArtCanvas& c, SeededRandom& r) { flowers(c, r, hex("#d8344a"), hex("#f3c640")); });
    add("p_flowers_yellow.png", "Flores amarillas", 0.35, {"naturaleza", "flor", "jardín"}, 128, 112,
        [](ArtCanvas& c, SeededRandom& r) { flowers(c, r, hex("#f3cd3a"), hex("#b45f10")); });
    add("p_grass_1.png", "Hierba", 0.3, {"naturaleza", "hierba", "pradera"}, 112, 80,
        [](ArtCanvas& c, SeededRandom& r) { grass(c, r, 3); });
    add("p_grass_2.png", "Hierba alta", 0.35, {"naturaleza", "hierba", "pradera"}, 144, 104,
        [](ArtCanvas& c, SeededRandom& r) { grass(c, r, 4); });
    add("p_fern.png", "Helecho", 0.4, {"naturaleza", "planta", "bosque"}, 176, 128,
        [](ArtCanvas& c, SeededRandom& r) { fern(c, r); });
    add("p_mushrooms.png", "Setas", 0.3, {"naturaleza", "setas", "bosque"}, 128, 112,
        [](ArtCanvas& c, SeededRandom& r) { mushrooms(c, r); });
    add("p_stump.png", "Tocón", 0.35, {"naturaleza", "madera", "bosque"}, 144, 128,
        [](ArtCanvas& c, SeededRandom& r) { stump(c, r); });
    add("p_log.png", "Tronco caído", 0.45, {"naturaleza", "madera", "bosque"}, 224, 144,
        [](ArtCanvas& c, SeededRandom& r) { fallenLog(c, r); });
    add("p_cactus.png", "Cactus", 0.45, {"naturaleza", "desierto", "planta"}, 128, 192,
        [](ArtCanvas& c, SeededRandom& r) { cactus(c, r); });
    const Colour stone = hex("#8e9196");
    add("rocks_1.png", "Rocas", 0.45, {"naturaleza", "roca", "piedra"}, 208, 144,
        [stone](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.38, 0.34, 0.22, 6}, {0.66, 0.22, 0.16, 0}, {0.28, 0.14, 0.1, -6}}, stone);
        });
    add("rocks_2.png", "Pareja de rocas", 0.45, {"naturaleza", "roca", "piedra"}, 192, 144,
        [stone](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.4, 0.4, 0.25, 4}, {0.7, 0.2, 0.14, -4}}, stone);
        });
    add("rocks_3.png", "Roca alta", 0.45, {"naturaleza", "roca", "piedra"}, 160, 192,
        [](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.5, 0.82, 0.3, 0}}, hex("#8a8a86"));
        });
    add("rocks_boulder.png", "Peñasco", 0.6, {"naturaleza", "roca", "piedra", "montaña"}, 256, 208,
        [stone](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.46, 0.48, 0.36, 0}, {0.78, 0.14, 0.1, -8}}, stone);
        });
    add("rocks_moss.png", "Rocas con musgo", 0.45, {"naturaleza", "roca", "musgo", "bosque"}, 208, 160,
        [](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.4, 0.38, 0.25, 4}, {0.7, 0.24, 0.16, -2}}, hex("#84888a"), true);
        });
    add("rocks_pebbles.png", "Guijarros", 0.35, {"naturaleza", "roca", "piedra", "orilla"}, 176, 112,
        [](ArtCanvas& c, SeededRandom& r) {
            // The first three pebbles are lifted and the last three lowered, so the front ones are
            // painted over the back ones.
            rocksGroup(c, r,
                       {{0.24, 0.12, 0.1, 8},
                        {0.48, 0.14, 0.12, 12},
                        {0.7, 0.1, 0.09, 6},
                        {0.36, 0.09, 0.07, -4},
                        {0.6, 0.1, 0.08, -6},
                        {0.82, 0.07, 0.06, -2}},
                       hex("#9a958c"));
        });
    add("rocks_flat.png", "Losa de piedra", 0.45, {"naturaleza", "roca", "piedra"}, 208, 128,
        [](ArtCanvas& c, SeededRandom& r) {
            rocksGroup(c, r, {{0.5, 0.14, 0.38, 0}}, hex("#8c8a84"));
        });
}

} // namespace kalidora::packart
