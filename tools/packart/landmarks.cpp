// Magic pieces, small houses, coins, crystals, map pins and rope bridges ("magic_", "house_",
// "coin_", "crystal", "pin", "suspension_").
#include <cmath>
#include <functional>

#include "isokit.h"

namespace kalidora::packart {

namespace {

// Base colours shared across the pieces, varied with shade() where they are used. Changing kStone
// alters the altar, the rune circle's stones, the portal ring, the orb's pedestal and the flag's
// foot together. The totem spells out two of these values as its own literals (#8a5a32 and
// #e0aa32), so it does not follow a change here.
const Colour kStone = hex("#8e8a84");
const Colour kWood = hex("#8a5a32");
const Colour kGold = hex("#e0aa32");
const Colour kIron = hex("#5a616a");

// Puts the projection's origin on the canvas centre line, margin + half pixels above the bottom
// edge, which leaves room below it for a footprint reaching about half that way. For the altar,
// 176 by 176 with half = 50, the origin is (88, 108).
Iso viewFor(const ArtCanvas& c, double half, double margin = 18) {
    return {c.width() / 2.0, c.height() - margin - half, 1.0};
}

// Call this before drawing the body, since later shapes paint over it. The centre shifts slightly
// right and down in proportion to half: for half = 50 it moves by (10, 2.5) and the shadow's
// extents are 87.5 and 46.
void shadowUnder(ArtCanvas& c, const Iso& iso, double half, double strength = 0.38) {
    const Pt o = iso.p(0, 0, 0);
    groundShadow(c, o.x + half * 0.2, o.y + half * 0.05, half * 1.75, half * 0.92, strength);
}

// The blend mode is canvas state that outlives the call, so it has to be switched off again or
// later fills would be blended as well. It is set to false rather than put back to its previous
// value, so a caller already in lighter mode comes out with it off.
void magicGlow(ArtCanvas& c, double x, double y, double r, const Colour& colour, double strength = 0.55) {
    c.setLighter(true);
    glow(c, x, y, r, colour, strength);
    c.setLighter(false);
}

// ---- magic
void altar(ArtCanvas& c, SeededRandom& rng) {
    // The altar is painted from back to front and bottom to top: plinth, block, front cloth, top
    // cloth, rune, candles. The block's top at z = 56 is the height that the cloth, the rune and
    // the candles are all placed against, so they must move with it.
    const Iso iso = viewFor(c, 50);
    shadowUnder(c, iso, 50);
    isoBox(c, iso, -50, -30, 0, 50, 30, 14, kStone.shade(-0.08));
    isoBox(c, iso, -42, -24, 14, 42, 24, 56, kStone);
    // a cloth over the front, with a gold hem
    const Poly cloth = onLeft(iso, 24.5, {{-22, 20}, {22, 20}, {22, 56}, {-22, 56}});
    polyPath(c, cloth);
    // The corner order of the cloth matters here: points 0 and 1 are the lower edge at z = 20,
    // points 2 and 3 the upper edge at z = 56. Taking y from points 3 and 0 runs the gradient from
    // top to hem.
    fillOutlined(c, vertical(cloth[3].y, cloth[0].y, hex("#7a3aa8"), hex("#4a1f6e")), 1.6);
    const Pt h0 = iso.p(-22, 24.8, 23), h1 = iso.p(22, 24.8, 23);
    line(c, h0.x, h0.y, h1.x, h1.y, kGold, 3);
    // The top cloth lies at z = 56.5, half a unit above the block, and reaches y = 24.5 so that it
    // meets the plane of the front cloth without a gap.
    polyPath(c, isoTop(iso, -22, -24, 22, 24.5, 56.5));
    fillOutlined(c, hex("#8a4ab8"), 1.2);
    const Pt rune = iso.p(0, 0, 57);
    magicGlow(c, rune.x, rune.y, 46, hex("#c07aff"), 0.6);
    c.beginPath();
    c.ellipse(rune.x, rune.y, 14, 7);
    c.setStroke(hex("#f0d8ff"));
    c.setLineWidth(2);
    c.stroke();
    line(c, rune.x - 9, rune.y, rune.x + 9, rune.y, hex("#f0d8ff"), 1.6);
    for (int side = -1; side <= 1; side += 2) {
        // The candles stand at opposite corners, (-34, -14) and (34, 14). The flame starts 22 px
        // above the base, just over the 20 px candle.
        const Pt p = iso.p(side * 34, side * 14, 56);
        cylinder(c, p.x, p.y, 4.5, 20, hex("#efe4cc"), hex("#fbf6ea"), 1.2);
        glow(c, p.x, p.y - 28, 20, hex("#ffcf70"), 0.5);
        flame(c, p.x, p.y - 22, 7, 14, rng);
    }
}

void runeCircle(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, cy = H * 0.58;
    // The vertical radius is half the horizontal one, which makes the circle look flat on the
    // ground. On the 240 px wide canvas rx = 96 and ry = 48, and the rings, glyphs, star and
    // stones all derive from these two.
    const double rx = W * 0.4, ry = rx * 0.5;
    c.beginPath();
    c.ellipse(cx, cy, rx + 8, ry + 5);
    c.setFill(hex("#3a3f48").withAlpha(0.55));
    c.fill();
    magicGlow(c, cx, cy, rx * 1.05, hex("#46d8ff"), 0.35);
    // Each ring strokes one path twice, first 6 px dark and then 2.4 px bright, leaving a dark
    // border of 1.8 px on both sides. Reversing the strokes would bury the bright line.
    for (double k : {1.0, 0.78, 0.4}) {
        c.beginPath();
        c.ellipse(cx, cy, rx * k, ry * k);
        c.setStroke(hex("#1a6a8a").withAlpha(0.8));
        c.setLineWidth(6);
        c.stroke();
        c.setStroke(hex("#b8f4ff"));
        c.setLineWidth(2.4);
        c.stroke();
    }
    // glyphs between the two outer rings
    for (int i = 0; i < 12; ++i) {
        // Twelve positions 30 degrees apart, with i % 4 repeating four shapes three times. The
        // factor 0.89 is the middle of the outer ring factors 1.0 and 0.78, so it has to change if
        // they do.
        const double a = 2 * M_PI * i / 12;
        const double x = cx + std::cos(a) * rx * 0.89, y = cy + std::sin(a) * ry * 0.89;
        const double s = 5;
        c.beginPath();
        switch (i % 4) {
        case 0:
            c.moveTo(x - s, y - s * 0.5);
            c.lineTo(x, y + s * 0.5);
            c.lineTo(x + s, y - s * 0.5);
            break;
        case 1:
            c.moveTo(x, y - s * 0.6);
            c.lineTo(x, y + s * 0.6);
            c.moveTo(x - s * 0.7, y);
            c.lineTo(x + s * 0.7, y);
            break;
        case 2:
            c.moveTo(x - s, y + s * 0.5);
            c.lineTo(x, y - s * 0.5);
            c.lineTo(x + s, y + s * 0.5);
            break;
        default:
            c.moveTo(x - s * 0.7, y - s * 0.4);
            c.lineTo(x + s * 0.7, y + s * 0.4);
            break;
        }
        c.setStroke(hex("#e6fbff"));
        c.setLineWidth(2);
        c.stroke();
    }
    // a star in the middle
    c.beginPath();
    for (int i = 0; i <= 5; ++i) {
        // Each step turns 4π/5, or 144 degrees, so the line skips a point each time and crosses
        // itself into a five-pointed star. The loop runs to i = 5 because that sixth point falls
        // back on the first and closes the figure.
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        const double x = cx + std::cos(a) * rx * 0.36, y = cy + std::sin(a) * ry * 0.36;
        if (i == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    c.setStroke(hex("#e6fbff"));
    c.setLineWidth(2);
    c.stroke();
    // standing stones on the rim, back ones first
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + 2 * M_PI * i / 5;
            // The first pass takes stones with sin(a) <= 0, which lie higher on the canvas and so
            // further back; the second takes the rest. With five stones, i = 0, 1 and 4 come
            // first, then 2 and 3. Both the overlap and the order in which stones draw from rng
            // depend on this.
            if ((std::sin(a) > 0) != (pass == 1)) continue;
            const double x = cx + std::cos(a) * (rx + 2), y = cy + std::sin(a) * (ry + 1);
            rock(c, x, y + 4, 9, 30, kStone, rng, 6, 1.6);
        }
}

void portal(ArtCanvas& c, SeededRandom& rng) {
    // The ring stands upright: angles turn in the x-z plane, with cos giving x and sin giving
    // height around cz. The glow and the swirl go down first, so the stone blocks painted later
    // cover the swirl's outer edge.
    const Iso iso = viewFor(c, 56, 14);
    shadowUnder(c, iso, 56, 0.34);
    isoBox(c, iso, -56, -16, 0, 56, 16, 12, kStone.shade(-0.1));
    // the swirl inside the ring, in the plane y = 0
    const double cz = 96, r0 = 50, r1 = 70;
    std::vector<Pt> inner, outer;
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * M_PI * i / 48;
        inner.push_back(iso.p(std::cos(a) * r0, 0, cz + std::sin(a) * r0));
        outer.push_back(iso.p(std::cos(a) * r1, 0, cz + std::sin(a) * r1));
    }
    const Pt centre = iso.p(0, 0, cz);
    magicGlow(c, centre.x, centre.y, 110, hex("#a05aff"), 0.45);
    polyPath(c, inner);
    c.setFill(Paint::radial(
        centre.x, centre.y, 2, centre.x, centre.y, r0 * 1.2,
        {{0, hex("#ffffff")}, {0.25, hex("#d0a0ff")}, {0.7, hex("#6a2ac8")}, {1, hex("#2a0a5a")}}));
    c.fill();
    for (int k = 0; k < 3; ++k) {
        c.beginPath();
        for (int i = 0; i <= 30; ++i) {
            // Three spiral arms start 2.1 radians apart. Along each one t goes from 0 to 1, the
            // angle advances 4.2 radians and the radius shrinks from 0.9 to 0.1 of r0, that is
            // from 45 to 5.
            const double t = i / 30.0, a = k * 2.1 + t * 4.2, r = r0 * (0.9 - 0.8 * t);
            const Pt p = iso.p(std::cos(a) * r, 0, cz + std::sin(a) * r);
            if (i == 0)
                c.moveTo(p.x, p.y);
            else
                c.lineTo(p.x, p.y);
        }
        c.setStroke(hex("#f4e6ff").withAlpha(0.7));
        c.setLineWidth(2.4);
        c.stroke();
    }
    // the stone ring as blocks
    const int blocks = 14;
    for (int i = 0; i < blocks; ++i) {
        const double a0 = 2 * M_PI * i / blocks, a1 = 2 * M_PI * (i + 1) / blocks;
        // Turns an angle, a radius and a depth into a canvas point. The front faces use y = 12,
        // and the outer faces run from there back to y = -12, so the ring is 24 units thick.
        auto at = [&](double a, double r, double y) {
            return iso.p(std::cos(a) * r, y, cz + std::sin(a) * r);
        };
        polyPath(c, {at(a0, r0, 12), at(a1, r0, 12), at(a1, r1, 12), at(a0, r1, 12)});
        fillOutlined(c, kStone.shade(0.05 - 0.06 * (i % 2)));
        const double am = (a0 + a1) / 2;
        // The outer face is painted just for blocks whose middle angle points upward, because the
        // others would show it from below. With 14 blocks that means i = 0 to 6: the flattest of
        // them sit at about 12.9 degrees from horizontal, where sin is 0.22.
        if (std::sin(am) > 0.1) {
            polyPath(c, {at(a0, r1, 12), at(a1, r1, 12), at(a1, r1, -12), at(a0, r1, -12)});
            fillOutlined(c, kStone.shade(0.28), 1.4);
        }
        // Gems go on blocks 0, 3, 6, 9 and 12, halfway between the radii at 60, and at y = 12.5 so
        // that they sit just in front of the stone face.
        if (i % 3 == 0) {
            const Pt g = at(am, (r0 + r1) / 2, 12.5);
            ball(c, g.x, g.y, 3, hex("#d0a0ff"), 0);
        }
    }
    (void)rng;
}

void orb(ArtCanvas& c, SeededRandom& rng) {
    // The pedestal is stacked by hand, each cylinder starting where the one below ends: 14, then
    // 14 + 90 = 104, then a cap of 12 up to 116. The ball's centre is at 140 with radius 28, so
    // its lowest point is at 112 and it sinks 4 px into the cap.
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 22;
    groundShadow(c, cx + 6, baseY, 46, 20, 0.38);
    cylinder(c, cx, baseY, 34, 14, kStone.shade(-0.1), kStone);
    cylinder(c, cx, baseY - 14, 16, 90, kStone, kStone.shade(0.1));
    cylinder(c, cx, baseY - 104, 28, 12, kStone.shade(0.05), kStone.shade(0.2));
    const double oy = baseY - 140;
    magicGlow(c, cx, oy, 70, hex("#46c8ff"), 0.6);
    ball(c, cx, oy, 28, hex("#3a9ae0"), 2);
    c.beginPath();
    c.arc(cx, oy, 28, 0, 2 * M_PI);
    // A second fill over the same disc adds the gloss. Its inner circle is moved up and left for
    // an off-centre highlight, and the last stop has zero alpha so the ball's own shading still
    // shows near the rim.
    c.setFill(Paint::radial(cx - 8, oy - 10, 2, cx, oy, 30,
                            {{0, hex("#ffffff").withAlpha(0.95)},
                             {0.3, hex("#a8e8ff").withAlpha(0.5)},
                             {1, hex("#1a4a9a").withAlpha(0)}}));
    c.fill();
    for (int i = 0; i < 3; ++i) {
        c.beginPath();
        // The three halos grow by 6 and 2 px per step and tilt by -0.3, 0 and 0.3 radians, while
        // their alpha falls from 0.5 through 0.38 to 0.26.
        c.ellipse(cx, oy, 28 + 6 * i, 8 + 2 * i, -0.3 + i * 0.3);
        c.setStroke(hex("#bff0ff").withAlpha(0.5 - i * 0.12));
        c.setLineWidth(1.4);
        c.stroke();
    }
    (void)rng;
}

void totem(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 20;
    groundShadow(c, cx + 6, baseY, 40, 17, 0.38);
    const Colour paint[] = {hex("#a8743e"), hex("#8a5a32"), hex("#b07a48")};
    const Colour accent[] = {hex("#c83a2e"), hex("#2e8ac8"), hex("#e0aa32")};
    // y is the foot of the segment being drawn and climbs by h after each one. Going upward lets a
    // segment cover the top of the one beneath it. After three segments on the 256 px canvas y has
    // gone from 236 to 80, and the wings and cap are placed from that value.
    double y = baseY;
    for (int i = 0; i < 3; ++i) {
        const double h = 52;
        cylinder(c, cx, y, 26, h, paint[i], paint[i].shade(0.2));
        // a face: eyes, brow and a mouth or beak
        for (int e = -1; e <= 1; e += 2) {
            c.beginPath();
            c.ellipse(cx + e * 10 - 2, y - h * 0.62, 6.5, 5);
            fillOutlined(c, hex("#f4ecd8"), 1.2);
            ball(c, cx + e * 10 - 2, y - h * 0.62, 2.6, hex("#1a1410"), 0);
        }
        // The facial features are centred on cx - 2 rather than cx: the brow spans cx - 19 to cx +
        // 15, and the eyes, beak and mouth share the same offset. Keep it when moving any of them.
        line(c, cx - 19, y - h * 0.78, cx + 15, y - h * 0.78, accent[i], 3.5);
        // The middle segment gets a beak, while the bottom and top ones get a mouth with three
        // teeth.
        if (i == 1) {
            c.beginPath();
            c.moveTo(cx - 9, y - h * 0.42);
            c.lineTo(cx - 2, y - h * 0.08);
            c.lineTo(cx + 5, y - h * 0.42);
            c.closePath();
            fillOutlined(c, accent[2], 1.4);
        } else {
            c.beginPath();
            c.roundRect(cx - 12, y - h * 0.38, 20, 9, 3);
            fillOutlined(c, hex("#2a1c14"), 1.2);
            for (int k = 0; k < 3; ++k)
                line(c, cx - 8 + k * 6, y - h * 0.38, cx - 8 + k * 6, y - h * 0.3, hex("#f4ecd8"), 2);
        }
        y -= h;
    }
    // wings on top
    for (int side = -1; side <= 1; side += 2) {
        // One outline serves both wings because each x offset is multiplied by side. The gradient
        // takes the same factor, so it runs from the body outward on either side.
        c.beginPath();
        c.moveTo(cx + side * 20, y + 18);
        c.quadTo(cx + side * 50, y + 6, cx + side * 58, y - 20);
        c.quadTo(cx + side * 40, y - 8, cx + side * 22, y - 2);
        c.closePath();
        fillOutlined(c, horizontal(cx, cx + side * 58, accent[1], accent[1].shade(-0.3)), 1.8);
    }
    cylinder(c, cx, y, 22, 10, paint[0], paint[0].shade(0.2));
    (void)rng;
}

void cauldron(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 22;
    groundShadow(c, cx + 8, baseY, 62, 24, 0.4);
    // fire and logs underneath
    line(c, cx - 34, baseY + 2, cx + 30, baseY - 10, kInk.withAlpha(0.6), 12);
    // Each log is a 12 px ink line under a 9 px wood line, which leaves 1.5 px of outline along
    // both edges. The second log is drawn entirely after the first, so it lies on top where they
    // cross.
    line(c, cx - 34, baseY + 2, cx + 30, baseY - 10, kWood, 9);
    line(c, cx + 34, baseY + 2, cx - 30, baseY - 10, kInk.withAlpha(0.6), 12);
    line(c, cx + 34, baseY + 2, cx - 30, baseY - 10, kWood.shade(-0.1), 9);
    glow(c, cx, baseY - 20, 60, hex("#ff9a3a"), 0.5);
    flame(c, cx - 14, baseY - 4, 20, 34, rng);
    flame(c, cx + 14, baseY - 4, 20, 30, rng);
    // by is the reference height of the pot, 56 px above the ground line. The fire and the legs
    // are painted before the body so that the pot hides their upper ends.
    const double by = baseY - 56;
    for (int side = -1; side <= 1; side += 2)
        line(c, cx + side * 30, by + 10, cx + side * 38, baseY - 4, kIron.shade(-0.3), 6);
    c.beginPath();
    c.moveTo(cx - 48, by - 22);
    c.bezierTo(cx - 62, by + 30, cx + 62, by + 30, cx + 48, by - 22);
    c.closePath();
    fillOutlined(c, Paint::radial(cx - 18, by - 10, 2, cx, by, 62,
                                  {{0, hex("#5a5f66")}, {0.5, hex("#2a2d32")}, {1, hex("#121316")}}));
    c.beginPath();
    c.ellipse(cx, by - 22, 50, 15);
    fillOutlined(c, hex("#1c1e22"));
    c.beginPath();
    // The liquid is smaller than the rim ellipse, 42 by 11 against 50 by 15, and 2 px lower. The
    // dark band left around it reads as the thickness of the rim.
    c.ellipse(cx, by - 20, 42, 11);
    c.setFill(Paint::radial(cx - 8, by - 22, 1, cx, by - 20, 42,
                            {{0, hex("#d8ff7a")}, {0.6, hex("#6ad83a")}, {1, hex("#2a7a1a")}}));
    c.fill();
    magicGlow(c, cx, by - 30, 54, hex("#8aff5a"), 0.35);
    for (int i = 0; i < 6; ++i) {
        const double x = cx + rnd(rng, -30, 30), y = by - 20 + rnd(rng, -6, 4);
        c.beginPath();
        c.arc(x, y, rnd(rng, 2.5, 5), 0, 2 * M_PI);
        c.setStroke(hex("#eaffc0"));
        c.setLineWidth(1.4);
        c.stroke();
    }
    // Three drops of rising vapour, each 10 px higher, 12 px further right and 1 px larger than
    // the one before.
    for (int i = 0; i < 3; ++i)
        ball(c, cx - 10 + i * 12, by - 46 - i * 10, 3 + i, hex("#bfff8a"), 0);
}

// ---- houses
struct HouseStyle {
    // The styles are filled in by position with braces in addLandmarks, so the order of the
    // colours and of the flags is part of the contract. Swapping two flags would still compile and
    // would give the houses the wrong details.
    Colour wall, roof, trim;
    bool timber = false, stone = false, thatch = false, chimney = false;
};

// Draws a lit window on one of the two visible walls. On the left face the wall is at y = plane
// and at runs along x; on the right face the wall is at x = plane and at runs along y. z is the
// sill height, and at is the window's middle.
void window(ArtCanvas& c, const Iso& iso, bool leftFace, double at, double plane, double z, double w,
            double h, const Colour& frame) {
    const std::vector<Pt> shape{{at - w / 2, z}, {at + w / 2, z}, {at + w / 2, z + h}, {at - w / 2, z + h}};
    // The half unit added to plane lifts the window off the wall, and the bar further down uses
    // 0.6 to lie in front of the pane in turn.
    const Poly p = leftFace ? onLeft(iso, plane + 0.5, shape) : onRight(iso, plane + 0.5, shape);
    polyPath(c, p);
    fillOutlined(c, vertical(p[3].y, p[0].y, hex("#ffe6a0"), hex("#e8a040")), 3.6, 0.75);
    // The same shape is traced again for the frame. Its 2.2 px stroke is narrower than the 3.6 px
    // outline beneath, so a thin dark edge stays visible around it.
    polyPath(c, p);
    c.setStroke(frame);
    c.setLineWidth(2.2);
    c.stroke();
    const Pt m0 = leftFace ? iso.p(at, plane + 0.6, z) : iso.p(plane + 0.6, at, z);
    const Pt m1 = leftFace ? iso.p(at, plane + 0.6, z + h) : iso.p(plane + 0.6, at, z + h);
    line(c, m0.x, m0.y, m1.x, m1.y, frame, 2);
}

// Doors go on the left face only, so at runs along x and plane is a y value. The arch is given h -
// w / 2 as its upper limit for the straight sides, leaving half the width for the curve. The
// gradient reads p[8], so archShape must yield at least nine points.
void door(ArtCanvas& c, const Iso& iso, double at, double plane, double w, double h, const Colour& wood) {
    const Poly p = onLeft(iso, plane + 0.5, archShape(at - w / 2, at + w / 2, 0, h - w / 2));
    polyPath(c, p);
    fillOutlined(c, vertical(p[8].y, p[0].y, wood.shade(0.1), wood.shade(-0.3)), 2.2, 0.75);
    const Pt k = iso.p(at + w * 0.3, plane + 0.6, h * 0.42);
    ball(c, k.x, k.y, 2, kGold, 0);
}

// A house standing on [x0, x1] × [y0, y1], walls up to zw, a gable roof with its ridge along x at zr.
void house(ArtCanvas& c, SeededRandom& rng, const Iso& iso, double x0, double y0, double x1, double y1,
           double zw, double zr, const HouseStyle& s) {
    // Everything below is painted in the order it must overlap: walls, wall details, openings,
    // chimney, near roof slope, roof edge. o is how far the roof sticks out beyond the walls, and
    // ym is the y of the ridge.
    const double o = 8, ym = (y0 + y1) / 2;
    // walls
    isoBox(c, iso, x0, y0, 0, x1, y1, zw, s.wall);
    // The box stops at zw, so this triangle fills the wall between it and the ridge. One is
    // enough: the gable at x0 faces away from the viewer.
    const Poly gable{iso.p(x1, y0, zw), iso.p(x1, y1, zw), iso.p(x1, ym, zr)};
    polyPath(c, gable);
    fillOutlined(c, s.wall.shade(-0.3));
    if (s.stone) {
        // The number of courses is the wall height divided by 12 and cut to a whole number, so
        // that courses stay near 12 units high. The stone house with zw = 74 gets int(6.17) = 6,
        // and both walls use the same count so their joints meet at the corner.
        bricksLeft(c, iso, x0, x1, y1, 0, zw, int(zw / 12), 22, s.wall.shade(-0.5).withAlpha(0.45));
        bricksRight(c, iso, x1, y0, y1, 0, zw, int(zw / 12), 22, s.wall.shade(-0.55).withAlpha(0.45));
    }
    if (s.timber) {
        // The left wall gets posts at both ends and the middle, plus a beam at 55 % of its height.
        // The right wall repeats the beam at the same height, so the two meet at the corner, and
        // has one post under the ridge.
        for (double x : {x0, (x0 + x1) / 2, x1}) {
            const Pt a = iso.p(x, y1, 0), b = iso.p(x, y1, zw);
            line(c, a.x, a.y, b.x, b.y, s.trim, 4);
        }
        const Pt a = iso.p(x0, y1, zw * 0.55), b = iso.p(x1, y1, zw * 0.55);
        line(c, a.x, a.y, b.x, b.y, s.trim, 3.5);
        const Pt d0 = iso.p(x1, y0, zw * 0.55), d1 = iso.p(x1, y1, zw * 0.55);
        line(c, d0.x, d0.y, d1.x, d1.y, s.trim, 3.5);
        const Pt e0 = iso.p(x1, ym, 0), e1 = iso.p(x1, ym, zw);
        line(c, e0.x, e0.y, e1.x, e1.y, s.trim, 3.5);
    }
    if (s.thatch) {
        // Upright strokes suggest the wall's material. They stop 2 units short of the ground and
        // of the wall top so they do not run over the outlines.
        for (double y = y0 + 6; y < y1; y += 8) {
            const Pt a = iso.p(x1, y, 2), b = iso.p(x1, y, zw - 2);
            line(c, a.x, a.y, b.x, b.y, s.wall.shade(-0.55).withAlpha(0.5), 1.3);
        }
        for (double x = x0 + 8; x < x1; x += 9) {
            const Pt a = iso.p(x, y1, 2), b = iso.p(x, y1, zw - 2);
            line(c, a.x, a.y, b.x, b.y, s.wall.shade(-0.5).withAlpha(0.5), 1.3);
        }
    }
    const double span = x1 - x0;
    // The limits keep doors in proportion on small houses. The cottage has span 128 and zw = 70,
    // so it gets 24 by 44; the hut has span 96 and zw = 52, so it gets about 21 by 39. The door is
    // centred at 30 % of the front and the window at 72 %, which keeps them apart.
    door(c, iso, x0 + span * 0.3, y1, std::min(24.0, span * 0.22), std::min(44.0, zw * 0.75),
         kWood.shade(-0.1));
    window(c, iso, true, x0 + span * 0.72, y1, zw * 0.3, 16, 18, s.trim);
    window(c, iso, false, ym, x1, zw * 0.3, 14, 18, s.trim);
    if (s.chimney) {
        const double cxh = x0 + span * 0.25;
        // The chimney stands behind the ridge, from ym - 16 to ym - 4, and must be drawn before
        // the near slope so that the roof hides its foot. Its top is 18 units above the ridge.
        isoBox(c, iso, cxh - 7, ym - 16, zw, cxh + 7, ym - 4, zr + 18, hex("#9a6a5a"));
    }
    // the roof: near slope and the eave's end
    const Poly nearSlope{iso.p(x0 - o, y1 + o, zw - 4), iso.p(x1 + o, y1 + o, zw - 4), iso.p(x1 + o, ym, zr),
                         iso.p(x0 - o, ym, zr)};
    polyPath(c, nearSlope);
    // Points 0 and 1 are the eave and points 2 and 3 the ridge, so the gradient runs from ridge to
    // eave. The far slope is not drawn, since it faces away.
    fillOutlined(c, vertical(nearSlope[3].y, nearSlope[0].y, s.roof.shade(0.12), s.roof.shade(-0.22)));
    const int rows = 5;
    for (int k = 1; k < rows; ++k) {
        // t walks up the slope, 0 at the eave and 1 at the ridge, moving y and z together so the
        // lines lie on the roof plane. On the cottage the eave is at y = 52, z = 66 and the ridge
        // at y = 0, z = 128; t = 0.2 gives y = 41.6, z = 78.4.
        const double t = double(k) / rows;
        const Pt a = iso.p(x0 - o, y1 + o - (y1 + o - ym) * t, zw - 4 + (zr - zw + 4) * t);
        const Pt b = iso.p(x1 + o, y1 + o - (y1 + o - ym) * t, zw - 4 + (zr - zw + 4) * t);
        line(c, a.x, a.y, b.x, b.y, s.roof.shade(-0.5).withAlpha(0.55), s.thatch ? 2 : 1.5);
    }
    if (s.thatch) {
        for (int i = 0; i < 26; ++i) {
            // Loose straws use the same slope formula, so both must change together. Keeping t
            // between 0.1 and 0.9 holds their starting points away from the ridge and the eave.
            // Other roofs take no numbers from rng.
            const double x = rnd(rng, x0, x1), t = rnd(rng, 0.1, 0.9);
            const Pt a = iso.p(x, y1 + o - (y1 + o - ym) * t, zw - 4 + (zr - zw + 4) * t);
            line(c, a.x, a.y, a.x - 2, a.y + 7, s.roof.shade(0.35).withAlpha(0.7), 1.2);
        }
    }
    // the roof's edge over the gable
    const Poly edge{iso.p(x1 + o, y1 + o, zw - 4), iso.p(x1 + o, ym, zr),     iso.p(x1 + o, y0 - o, zw - 4),
                    iso.p(x1 + o, y0 - o, zw - 9), iso.p(x1 + o, ym, zr - 6), iso.p(x1 + o, y1 + o, zw - 9)};
    polyPath(c, edge);
    fillOutlined(c, s.roof.shade(-0.35), 1.6);
}

void roundTower(ArtCanvas& c, SeededRandom& rng) {
    // The tower is laid out directly in canvas pixels, without an Iso. The round shape comes from
    // ellipses half as high as they are wide, such as 46 by 23 for the wall.
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 26;
    groundShadow(c, cx + 10, baseY, 70, 30, 0.4);
    const Colour stone = hex("#a8a298");
    cylinder(c, cx, baseY, 46, 170, stone, stone.shade(0.1));
    for (int row = 1; row < 12; ++row) {
        const double y = baseY - row * 14;
        c.beginPath();
        for (int i = 0; i <= 20; ++i) {
            // Running the angle from π down to 0 keeps sin(a) at or above zero, so each course
            // curves downward from left to right along the front half of the wall. Eleven courses
            // 14 px apart end at 154, below the wall's top at 170.
            const double a = M_PI - M_PI * i / 20;
            const double px = cx + std::cos(a) * 46, py = y + std::sin(a) * 23;
            if (i == 0)
                c.moveTo(px, py);
            else
                c.lineTo(px, py);
        }
        c.setStroke(stone.shade(-0.5).withAlpha(0.4));
        c.setLineWidth(1.2);
        c.stroke();
    }
    // door and windows on the front
    c.beginPath();
    // The door's foot is 22 px below baseY because the front of the base ellipse bulges down: at
    // 12 px from the middle it is about 22.2 px lower than its centre.
    c.moveTo(cx - 12, baseY + 22);
    c.lineTo(cx - 12, baseY - 12);
    c.quadTo(cx, baseY - 30, cx + 12, baseY - 12);
    c.lineTo(cx + 12, baseY + 22);
    c.closePath();
    fillOutlined(c, vertical(baseY - 30, baseY + 22, kWood.shade(0.1), kWood.shade(-0.35)));
    for (const Pt& w : std::vector<Pt>{{cx - 16, baseY - 80}, {cx + 14, baseY - 124}}) {
        c.beginPath();
        c.roundRect(w.x - 6, w.y - 12, 12, 22, 6);
        fillOutlined(c, vertical(w.y - 12, w.y + 10, hex("#ffe6a0"), hex("#e8a040")), 2.4, 0.75);
    }
    // roof
    const double topY = baseY - 170;
    // The cone starts 6 px below the wall's top and is wider than it, 58 against 46, which makes
    // the eaves. Its tip is at topY + 6 - 96 = topY - 90, exactly where the flagpole begins.
    cone(c, cx, topY + 6, 58, 96, hex("#3f5f9e"));
    for (int k = 1; k < 4; ++k) {
        // The tile lines shrink in step with the cone. Each is 24 px higher than the last, with
        // radii 43.5, 29 and 14.5, so their ends land on the cone's sides.
        const double y = topY + 6 - 96 * k / 4.0, rx = 58 * (1 - k / 4.0);
        c.beginPath();
        for (int i = 0; i <= 20; ++i) {
            const double a = M_PI - M_PI * i / 20;
            const double px = cx + std::cos(a) * rx, py = y + std::sin(a) * rx * 0.5;
            if (i == 0)
                c.moveTo(px, py);
            else
                c.lineTo(px, py);
        }
        c.setStroke(hex("#1f2f5e").withAlpha(0.55));
        c.setLineWidth(1.5);
        c.stroke();
    }
    line(c, cx, topY - 90, cx, topY - 116, kIron, 2.5);
    c.beginPath();
    c.moveTo(cx + 1, topY - 116);
    c.quadTo(cx + 14, topY - 118, cx + 24, topY - 110);
    c.quadTo(cx + 12, topY - 108, cx + 1, topY - 104);
    c.closePath();
    fillOutlined(c, hex("#c83a2e"), 1.4);
    (void)rng;
}

// ---- coins and crystals
void coin(ArtCanvas& c, double cx, double cy, double r, const Colour& metal, double tilt) {
    // Tilt is an angle in radians that turns the coin about its vertical axis, so widths shrink by
    // cos(tilt) and heights stay. At r = 42 and tilt 0.45 the face is about 37.8 px in half-width.
    // th sets how far the darker disc behind is pushed right to show the edge.
    const double rx = r * std::cos(tilt), th = r * 0.16;
    c.beginPath();
    c.ellipse(cx + th * 0.8, cy, rx, r);
    fillOutlined(c, metal.shade(-0.4), 2);
    c.beginPath();
    c.ellipse(cx, cy, rx, r);
    fillOutlined(c,
                 Paint::linear(cx - rx, cy - r, cx + rx, cy + r,
                               {{0, metal.shade(0.5)}, {0.5, metal}, {1, metal.shade(-0.25)}}),
                 2);
    c.beginPath();
    c.ellipse(cx, cy, rx * 0.78, r * 0.78);
    c.setStroke(metal.shade(-0.35).withAlpha(0.8));
    c.setLineWidth(2);
    c.stroke();
    c.beginPath();
    for (int i = 0; i <= 10; ++i) {
        // Ten corners alternate between radius 0.5 r and 0.22 r, starting at the top, to form a
        // five-pointed star. Its x is multiplied by cos(tilt) too, otherwise the star would not
        // turn with the coin.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.22 : r * 0.5;
        const double x = cx + std::cos(a) * rr * std::cos(tilt), y = cy + std::sin(a) * rr;
        if (i == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    c.closePath();
    fillOutlined(c, metal.shade(0.25), 1.3, 0.5);
    c.beginPath();
    c.ellipse(cx - rx * 0.35, cy - r * 0.45, rx * 0.18, r * 0.1, -0.6);
    c.setFill(hex("#ffffff").withAlpha(0.7));
    c.fill();
}

void coinPiece(ArtCanvas& c, const Colour& metal) {
    const double W = c.width(), H = c.height();
    groundShadow(c, W / 2 + 4, H - 16, 36, 11, 0.4);
    // The centre is one radius, 42 px, above the shadow line, so the coin just touches the ground.
    // A different radius needs the same change in both places.
    coin(c, W / 2, H - 16 - 42, 42, metal, 0.45);
}

void coinStack(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), baseY = H - 18;
    groundShadow(c, W / 2 + 6, baseY, W * 0.42, W * 0.15, 0.4);
    auto stack = [&](double x, double y, int n) {
        // Each coin is 7 px thick and raised by 7 px, and is nudged sideways by up to 1.5 px so
        // the pile looks uneven. The ring on top ignores that nudge and stays at x.
        for (int i = 0; i < n; ++i)
            cylinder(c, x + rnd(rng, -1.5, 1.5), y - i * 7, 22, 7, kGold, kGold.shade(0.15), 1.4);
        const Pt top{x, y - n * 7};
        c.beginPath();
        c.ellipse(top.x, top.y, 14, 7);
        c.setStroke(kGold.shade(-0.35));
        c.setLineWidth(1.4);
        c.stroke();
    };
    // The two rear stacks come first and the front one last, so it overlaps them. The loose coins
    // use tilts of 1.2 and 1.1, which narrows them to roughly 0.36 and 0.45 of their height.
    stack(W * 0.36, baseY - 10, 7);
    stack(W * 0.64, baseY - 12, 4);
    stack(W * 0.5, baseY, 5);
    coin(c, W * 0.22, baseY - 8, 14, kGold, 1.2);
    coin(c, W * 0.8, baseY - 4, 13, kGold, 1.1);
}

void crystal(ArtCanvas& c, double cx, double baseY, double w, double h, double lean, const Colour& col) {
    // a six-sided prism with a pointed top; three faces show
    const double shoulder = baseY - h * 0.72, tipX = cx + lean * h, tipY = baseY - h;
    const double sl = lean * h * 0.72;
    const Pt bl{cx - w, baseY - w * 0.25}, bm{cx - w * 0.25, baseY + w * 0.1},
        bm2{cx + w * 0.35, baseY + w * 0.08}, br{cx + w, baseY - w * 0.25};
    const Pt tl{bl.x + sl, shoulder - w * 0.25}, tm{bm.x + sl, shoulder + w * 0.1},
        tm2{bm2.x + sl, shoulder + w * 0.08}, tr{br.x + sl, shoulder - w * 0.25};
    const Pt tip{tipX, tipY};
    // Expects the two base corners first and at least one upper point third, because the gradient
    // takes its top from p[2]. That works for both the four-cornered sides and the three-cornered
    // facets. Alpha stays between 0.9 and 0.95, so a little of the background shows through.
    auto face = [&](const Poly& p, const Colour& k) {
        polyPath(c, p);
        c.setFill(Paint::linear(p[0].x, p[2].y, p[1].x, p[0].y,
                                {{0, k.shade(0.25).withAlpha(0.95)}, {1, k.withAlpha(0.9)}}));
        c.fill();
    };
    // The shades drop from left to right within the three sides and again within the three facets
    // above them, which makes the light seem to come from the left.
    face({bl, bm, tm, tl}, col.shade(0.15));
    face({bm, bm2, tm2, tm}, col);
    face({bm2, br, tr, tm2}, col.shade(-0.35));
    face({tl, tm, tip}, col.shade(0.5));
    face({tm, tm2, tip}, col.shade(0.25));
    face({tm2, tr, tip}, col.shade(-0.1));
    for (const auto& [a, b] : std::vector<std::pair<Pt, Pt>>{
             {bm, tm}, {bm2, tm2}, {tl, tm}, {tm, tm2}, {tm2, tr}, {tm, tip}, {tm2, tip}})
        line(c, a.x, a.y, b.x, b.y, col.shade(0.6).withAlpha(0.6), 1.2);
    // The silhouette is traced once after the faces, going along the base, up the right side to
    // the tip and down the left. The inner edges were drawn separately in a paler, thinner line.
    polyPath(c, {bl, bm, bm2, br, tr, tip, tl});
    outline(c, 2, 0.6);
    line(c, tl.x + 3, tl.y + 4, bl.x + 4, bl.y - 6, hex("#ffffff").withAlpha(0.7), 2);
}

void crystalPiece(ArtCanvas& c, SeededRandom& rng, const Colour& col, bool cluster) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 22;
    groundShadow(c, cx + 6, baseY + 2, W * 0.38, W * 0.14, 0.4);
    magicGlow(c, cx, baseY - H * 0.35, W * 0.5, col, 0.4);
    // In both layouts the rock comes first so that the crystals stand in front of it, and crystals
    // meant to be nearer follow the tall central one. In the cluster col sets just the central
    // crystal, one small one, the glow and the sparks; the other three have fixed colours.
    if (cluster) {
        rock(c, cx, baseY + 4, W * 0.34, 22, hex("#6e6a66"), rng, 9);
        crystal(c, cx - 30, baseY - 6, 10, 58, -0.35, hex("#c86aff"));
        crystal(c, cx + 30, baseY - 4, 11, 66, 0.3, hex("#46c8ff"));
        crystal(c, cx, baseY - 10, 16, 112, 0.04, col);
        crystal(c, cx - 12, baseY + 4, 9, 44, -0.2, hex("#6affb8"));
        crystal(c, cx + 16, baseY + 6, 8, 38, 0.25, col.shade(0.2));
    } else {
        rock(c, cx, baseY + 4, W * 0.28, 16, hex("#6e6a66"), rng, 8);
        crystal(c, cx - 20, baseY - 2, 10, 52, -0.3, col.shade(-0.1));
        crystal(c, cx, baseY - 6, 17, 120, 0.05, col);
        crystal(c, cx + 22, baseY, 9, 46, 0.32, col.shade(0.1));
    }
    // The sparks are scattered in the upper part of the canvas, between 10 % and 50 % of its
    // height, and come last so that they show over the crystals.
    for (int i = 0; i < 5; ++i)
        ball(c, W * rnd(rng, 0.15, 0.85), H * rnd(rng, 0.1, 0.5), 2, col.shade(0.7), 0);
}

// ---- pins and bridges
void pin(ArtCanvas& c, const Colour& col) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    groundShadow(c, cx + 4, baseY, 22, 8, 0.45);
    // The sizes follow the canvas. At 96 by 144 the tip is at y = 128, the head's radius is 32.64
    // and its centre is at y = 38.72, which leaves about 6 px above the head.
    const double r = W * 0.34, cy = baseY - H * 0.62;
    c.beginPath();
    c.moveTo(cx, baseY);
    // The outline rises from the tip up the left side, goes over the head and comes back down the
    // right. The control point straight below (cx - r, cy) makes the curve arrive vertically, so
    // it joins the arc without a corner. The arc must start at π, where that curve ends.
    c.bezierTo(cx - r * 0.35, baseY - H * 0.18, cx - r, cy + r * 0.7, cx - r, cy);
    c.arc(cx, cy, r, M_PI, 2 * M_PI);
    c.bezierTo(cx + r, cy + r * 0.7, cx + r * 0.35, baseY - H * 0.18, cx, baseY);
    c.closePath();
    fillOutlined(c, lit(cx, cy, r * 1.1, col, 0.35, -0.35), 2.6, 0.7);
    ball(c, cx, cy, r * 0.42, hex("#fbf8f0"), 2);
    c.beginPath();
    c.ellipse(cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.12, -0.7);
    c.setFill(hex("#ffffff").withAlpha(0.55));
    c.fill();
}

void flagPin(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W * 0.36, baseY = H - 18;
    groundShadow(c, cx + 14, baseY, 30, 10, 0.42);
    c.beginPath();
    c.ellipse(cx, baseY, 14, 7);
    fillOutlined(c, kStone.shade(-0.1), 1.6);
    // The pole's height is H - 40 from a foot at H - 20, so its top is at y = 20 whatever the
    // canvas height. The fixed top = 22 for the flag and the knob at y = 19 rely on that.
    cylinder(c, cx, baseY - 2, 3.5, H - 40, kWood, kWood.shade(0.2), 1.6);
    const double top = 22;
    c.beginPath();
    c.moveTo(cx + 3, top);
    // The lower edge repeats the wave of the upper one about 44 px below, in the opposite
    // direction, so the cloth keeps a nearly even height while it ripples.
    c.bezierTo(cx + 30, top - 10, cx + 50, top + 14, cx + W * 0.6, top + 4);
    c.lineTo(cx + W * 0.6 - 4, top + 48);
    c.bezierTo(cx + 50, top + 58, cx + 30, top + 34, cx + 3, top + 44);
    c.closePath();
    fillOutlined(
        c, Paint::linear(cx, top, cx + W * 0.6, top + 40, {{0, hex("#e0483a")}, {1, hex("#9a2a22")}}), 2);
    ball(c, cx + W * 0.3, top + 24, 8, hex("#f3cd3a"), 1.4);
    ball(c, cx, top - 3, 5, kGold, 1.4);
    (void)rng;
}

void ropeCurve(ArtCanvas& c, const std::vector<Pt>& pts, const Colour& col, double width) {
    c.beginPath();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            c.moveTo(pts[i].x, pts[i].y);
        else
            c.lineTo(pts[i].x, pts[i].y);
    }
    c.setStroke(kInk.withAlpha(0.55));
    c.setLineWidth(width + 2);
    c.stroke();
    c.setStroke(col);
    c.setLineWidth(width);
    c.stroke();
}

void bridgePost(ArtCanvas& c, const Iso& iso, double x, double y, double h) {
    isoBox(c, iso, x - 5, y - 5, 0, x + 5, y + 5, h, kWood);
    const Pt top = iso.p(x, y, h);
    c.beginPath();
    // The rope loop sits 14 px below the top centre, measured on the canvas rather than in z.
    // bridgeEnd attaches its ropes with the same 14 px offset, so the two must be changed
    // together.
    c.ellipse(top.x, top.y + 14, 7, 4);
    c.setStroke(hex("#c8b080"));
    c.setLineWidth(3);
    c.stroke();
}

void ropeBridge(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    // This view is centred on the canvas instead of standing near the bottom edge, because the
    // deck hangs below z = 0. The shadow is lowered by sag + 30 to lie clear beneath it.
    const Iso iso{W / 2, H * 0.5, 1.0};
    const double len = 120, half = 20, sag = 22, rail = 40;
    groundShadow(c, iso.p(0, 0, 0).x + 6, iso.p(0, 0, 0).y + sag + 30, W * 0.42, W * 0.14, 0.22);
    // Both curves are parabolas in x. The deck is at 0 by the posts and at -22 in the middle; the
    // handrail goes from 40 to 40 - 13.2 = 26.8. As the rail sags less, the gap between them grows
    // from 40 to 48.8 at the centre.
    auto deckZ = [&](double x) { return -sag * (1 - (x / len) * (x / len)); };
    auto railZ = [&](double x) { return rail - sag * 0.6 * (1 - (x / len) * (x / len)); };
    // Samples a height function at 31 points across the span for one side of the bridge. Taking
    // the function as an argument lets the deck and the handrail share the code.
    auto curve = [&](double y, const std::function<double(double)>& z) {
        std::vector<Pt> out;
        for (int i = 0; i <= 30; ++i) {
            const double x = -len + 2 * len * i / 30;
            out.push_back(iso.p(x, y, z(x)));
        }
        return out;
    };
    // far side first
    bridgePost(c, iso, -len, -half, rail + 12);
    bridgePost(c, iso, len, -half, rail + 12);
    ropeCurve(c, curve(-half, railZ), hex("#c8b080"), 2.6);
    for (int i = 0; i <= 12; ++i) {
        // Thirteen hangers 20 units apart join rail to deck at the same x. The near side uses the
        // same spacing, so the two rows line up.
        const double x = -len + 2 * len * i / 12;
        const Pt a = iso.p(x, -half, railZ(x)), b = iso.p(x, -half, deckZ(x));
        line(c, a.x, a.y, b.x, b.y, hex("#b09868"), 1.5);
    }
    // planks
    for (int i = 0; i < 24; ++i) {
        // Planks repeat every 10 units but are 7.5 wide: the first runs from -119 to -111.5 and
        // the next starts at -109, leaving gaps of 2.5. Each end takes its own height from deckZ,
        // so planks tilt along the sag.
        const double x0 = -len + 2 * len * i / 24 + 1, x1 = x0 + 2 * len / 24 - 2.5;
        const double z0 = deckZ(x0), z1 = deckZ(x1);
        const Poly plank{iso.p(x0, -half, z0), iso.p(x1, -half, z1), iso.p(x1, half, z1),
                         iso.p(x0, half, z0)};
        polyPath(c, plank);
        fillOutlined(
            c, vertical(plank[1].y - 10, plank[3].y, kWood.shade(0.25 + rnd(rng, -0.06, 0.06)), kWood), 1.3);
    }
    // The deck ropes follow the planks so that they cover their cut ends on both sides.
    ropeCurve(c, curve(-half, deckZ), hex("#a89060"), 2.2);
    ropeCurve(c, curve(half, deckZ), hex("#a89060"), 2.2);
    for (int i = 0; i <= 12; ++i) {
        const double x = -len + 2 * len * i / 12;
        const Pt a = iso.p(x, half, railZ(x)), b = iso.p(x, half, deckZ(x));
        line(c, a.x, a.y, b.x, b.y, hex("#c8b080"), 1.6);
    }
    ropeCurve(c, curve(half, railZ), hex("#d8c090"), 2.8);
    bridgePost(c, iso, -len, half, rail + 12);
    bridgePost(c, iso, len, half, rail + 12);
}

void bridgeEnd(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 34, 16);
    shadowUnder(c, iso, 34, 0.36);
    isoBox(c, iso, -30, -28, 0, 10, 28, 6, kWood.shade(0.1), 1.6);
    // The far post is drawn before the rope coil and the near one after it, which puts the coil
    // between them.
    bridgePost(c, iso, -22, -22, 92);
    for (int i = 0; i < 3; ++i) {
        // Each loop of the coil is 5 units higher and a little narrower than the one below, 16, 14
        // and then 12 px in half-width, so the pile tapers upward.
        const Pt p = iso.p(-4 + i * 2, 0, 6 + i * 5);
        c.beginPath();
        c.ellipse(p.x, p.y, 16 - i * 2, 7 - i);
        c.setStroke(kInk.withAlpha(0.55));
        c.setLineWidth(5);
        c.stroke();
        c.setStroke(hex("#d8c090"));
        c.setLineWidth(3);
        c.stroke();
    }
    bridgePost(c, iso, -22, 22, 92);
    const Pt a = iso.p(-22, -22, 80), b = iso.p(-22, 22, 80);
    line(c, a.x, a.y, b.x, b.y, kInk.withAlpha(0.55), 5);
    line(c, a.x, a.y, b.x, b.y, hex("#d8c090"), 3);
    for (int side = -1; side <= 1; side += 2) {
        // The ropes leave from the loops that bridgePost drew at height 92, hence the matching
        // height and the 14 px drop. They end at x = 40, past the platform's edge at 10, and sink
        // to z = 60 as though the bridge went on.
        const Pt p = iso.p(-22, side * 22, 92), q = iso.p(40, side * 22, 60);
        line(c, p.x, p.y + 14, q.x, q.y, kInk.withAlpha(0.55), 4.6);
        line(c, p.x, p.y + 14, q.x, q.y, hex("#d8c090"), 2.8);
    }
    (void)rng;
}

} // namespace

// Appends one entry per picture and keeps whatever out already holds. Nothing is drawn here: each
// entry stores a callable that paints when given a canvas and a random source. Many shapes use
// fixed pixel sizes, so an entry's width and height have to be changed along with its drawing
// function.
void addLandmarks(std::vector<Miniature>& out) {
    auto add = [&](std::string file, std::string name, double scale, std::vector<std::string> tags, int w,
                   int h, std::function<void(ArtCanvas&, SeededRandom&)> draw) {
        // The arguments arrive by value and are moved into the entry, which therefore owns its
        // strings and callable. The drawing lambdas capture nothing, so they stay valid after this
        // function returns.
        out.push_back({std::move(file), std::move(name), scale, std::move(tags), w, h, std::move(draw)});
    };
    add("magic_altar.png", "Altar", 0.5, {"magia", "altar", "templo"}, 176, 176,
        [](ArtCanvas& c, SeededRandom& r) { altar(c, r); });
    add("magic_rune_circle.png", "Círculo rúnico", 0.6, {"magia", "runa", "suelo"}, 240, 152,
        [](ArtCanvas& c, SeededRandom& r) { runeCircle(c, r); });
    add("magic_portal.png", "Portal", 0.7, {"magia", "portal", "piedra"}, 192, 240,
        [](ArtCanvas& c, SeededRandom& r) { portal(c, r); });
    add("magic_orb.png", "Orbe en pedestal", 0.45, {"magia", "orbe", "luz"}, 128, 224,
        [](ArtCanvas& c, SeededRandom& r) { orb(c, r); });
    add("magic_totem.png", "Tótem", 0.5, {"magia", "tótem", "madera"}, 144, 256,
        [](ArtCanvas& c, SeededRandom& r) { totem(c, r); });
    add("magic_cauldron.png", "Caldero", 0.45, {"magia", "caldero", "poción"}, 160, 176,
        [](ArtCanvas& c, SeededRandom& r) { cauldron(c, r); });

    add("house_cottage.png", "Casita", 1.0, {"casa", "aldea", "edificio"}, 256, 256,
        [](ArtCanvas& c, SeededRandom& r) {
            // The half passed to the view equals the house's reach along x, 64, and the shadow
            // uses 2 more so that it shows past the walls. The other houses follow a similar
            // pattern with their own sizes.
            const Iso iso = viewFor(c, 64, 20);
            shadowUnder(c, iso, 66, 0.4);
            house(c, r, iso, -64, -44, 64, 44, 70, 128,
                  {hex("#e8dcc0"), hex("#b5483c"), hex("#5e3b22"), true, false, false, true});
        });
    add("house_hut.png", "Cabaña", 0.8, {"casa", "aldea", "madera", "paja"}, 208, 208,
        [](ArtCanvas& c, SeededRandom& r) {
            const Iso iso = viewFor(c, 50, 20);
            shadowUnder(c, iso, 52, 0.4);
            // This style turns on thatch alone, which adds the wall strokes and the random straws
            // on the roof. The cottage and the tavern use timber with a chimney, the stone house
            // stone with a chimney.
            house(c, r, iso, -48, -36, 48, 36, 52, 104,
                  {hex("#9a6a3e"), hex("#c9a45a"), hex("#4a2e1a"), false, false, true, false});
        });
    add("house_tavern.png", "Taberna", 1.2, {"casa", "aldea", "taberna", "edificio"}, 304, 288,
        [](ArtCanvas& c, SeededRandom& r) {
            const Iso iso = viewFor(c, 80, 20);
            shadowUnder(c, iso, 82, 0.4);
            house(c, r, iso, -84, -50, 84, 50, 104, 168,
                  {hex("#e2d4b4"), hex("#5a6478"), hex("#4a2e1a"), true, false, false, true});
            // the hanging sign by the door
            const Pt arm0 = iso.p(-30, 50, 84), arm1 = iso.p(-30, 72, 84);
            line(c, arm0.x, arm0.y, arm1.x, arm1.y, kIron, 3);
            const Pt s = iso.p(-30, 66, 82);
            c.beginPath();
            // The board is laid out in canvas pixels and drops 11 px over 22 px of width, a slant
            // of one in two, so that it appears turned with the building.
            c.moveTo(s.x - 12, s.y + 2);
            c.lineTo(s.x + 10, s.y + 13);
            c.lineTo(s.x + 10, s.y + 35);
            c.lineTo(s.x - 12, s.y + 24);
            c.closePath();
            fillOutlined(c, vertical(s.y, s.y + 35, kWood.shade(0.2), kWood.shade(-0.2)), 1.8);
            ball(c, s.x - 1, s.y + 18, 5, kGold, 1.2);
        });
    add("house_stone.png", "Casa de piedra", 1.0, {"casa", "aldea", "piedra", "edificio"}, 256, 256,
        [](ArtCanvas& c, SeededRandom& r) {
            const Iso iso = viewFor(c, 62, 20);
            shadowUnder(c, iso, 64, 0.4);
            house(c, r, iso, -60, -44, 60, 44, 74, 130,
                  {hex("#a39d92"), hex("#4a5668"), hex("#3a2a1e"), false, true, false, true});
        });
    add("house_tower.png", "Torre", 1.0, {"casa", "torre", "piedra", "edificio"}, 176, 352,
        [](ArtCanvas& c, SeededRandom& r) { roundTower(c, r); });

    // The coin and round pin lambdas leave the random source unnamed because their drawing
    // functions take none, yet they must accept it to fit the common callable type.
    add("coin_gold.png", "Moneda de oro", 0.28, {"moneda", "oro", "tesoro"}, 112, 112,
        [](ArtCanvas& c, SeededRandom&) { coinPiece(c, kGold); });
    add("coin_silver.png", "Moneda de plata", 0.28, {"moneda", "plata", "tesoro"}, 112, 112,
        [](ArtCanvas& c, SeededRandom&) { coinPiece(c, hex("#b8c0c8")); });
    add("coin_stack.png", "Montón de monedas", 0.35, {"moneda", "oro", "tesoro"}, 160, 128,
        [](ArtCanvas& c, SeededRandom& r) { coinStack(c, r); });

    add("crystal_blue.png", "Cristal azul", 0.4, {"cristal", "magia", "mineral"}, 128, 176,
        [](ArtCanvas& c, SeededRandom& r) { crystalPiece(c, r, hex("#46a8ff"), false); });
    add("crystal_purple.png", "Cristal morado", 0.4, {"cristal", "magia", "mineral"}, 128, 176,
        [](ArtCanvas& c, SeededRandom& r) { crystalPiece(c, r, hex("#b05aff"), false); });
    add("crystal_green.png", "Cristal verde", 0.4, {"cristal", "magia", "mineral"}, 128, 176,
        [](ArtCanvas& c, SeededRandom& r) { crystalPiece(c, r, hex("#3ad88a"), false); });
    add("crystal_cluster.png", "Grupo de cristales", 0.5, {"cristal", "magia", "cueva"}, 176, 176,
        [](ArtCanvas& c, SeededRandom& r) { crystalPiece(c, r, hex("#ff6aa8"), true); });

    add("pin_red.png", "Marcador rojo", 0.3, {"marcador", "mapa", "punto"}, 96, 144,
        [](ArtCanvas& c, SeededRandom&) { pin(c, hex("#e0483a")); });
    add("pin_blue.png", "Marcador azul", 0.3, {"marcador", "mapa", "punto"}, 96, 144,
        [](ArtCanvas& c, SeededRandom&) { pin(c, hex("#3a78e0")); });
    add("pin_green.png", "Marcador verde", 0.3, {"marcador", "mapa", "punto"}, 96, 144,
        [](ArtCanvas& c, SeededRandom&) { pin(c, hex("#3aa84a")); });
    add("pin_flag.png", "Bandera", 0.4, {"marcador", "mapa", "bandera"}, 128, 192,
        [](ArtCanvas& c, SeededRandom& r) { flagPin(c, r); });

    add("suspension_bridge.png", "Puente colgante", 0.9, {"puente", "cuerda", "madera"}, 320, 240,
        [](ArtCanvas& c, SeededRandom& r) { ropeBridge(c, r); });
    add("suspension_bridge_post.png", "Anclaje del puente", 0.5, {"puente", "cuerda", "madera"}, 144, 192,
        [](ArtCanvas& c, SeededRandom& r) { bridgeEnd(c, r); });
}

} // namespace kalidora::packart
