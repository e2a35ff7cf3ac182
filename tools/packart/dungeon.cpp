// Dungeon, cave and stone pieces ("p2_dungeon_", "cave_", "stone_").
#include <cmath>
#include <functional>

#include "isokit.h"

namespace kalidora::packart {

namespace {

// Base tones from which the pieces derive their lights and darks with shade(), so a change here
// recolours every piece that uses them. The cave and stone pieces set their own rock tints locally
// but still take wood from here.
const Colour kStone = hex("#7f828a");
const Colour kWood = hex("#8a5a32");
const Colour kIron = hex("#5a616a");
const Colour kGold = hex("#e0aa32");

// The view for a piece whose footprint reaches `half` units from its centre, on a W × H picture.
Iso viewFor(const ArtCanvas& c, double half, double k = 1.0, double margin = 18) {
    // Centres the piece across the picture and lifts its ground centre off the bottom edge by half
    // * k plus the margin. The intact pillar, 160 × 304 with half 38, gets its centre at (80,
    // 248), since 304 - 18 - 38 = 248.
    return {c.width() / 2.0, c.height() - margin - half * k, k};
}

// Pieces call this straight after viewFor, before any solid part, because later paint covers
// earlier paint and the shadow has to lie underneath. Offset and size grow with half: 38 at scale
// 1 shifts the shadow by 7.6 and 1.9 and passes 66.5 and 34.96 as its extents.
void shadowUnder(ArtCanvas& c, const Iso& iso, double half, double strength = 0.38) {
    const Pt centre = iso.p(0, 0, 0);
    groundShadow(c, centre.x + half * iso.k * 0.2, centre.y + half * iso.k * 0.05, half * iso.k * 1.75,
                 half * iso.k * 0.92, strength);
}

// Start points and steps are in picture pixels and don't grow with the face. Each crack starts
// within 14 pixels of the middle on both axes and ends 9 to 27 pixels lower. Every value comes
// from the shared generator, so adding or removing a crack changes all random detail drawn after
// it in the same piece.
void cracks(ArtCanvas& c, SeededRandom& rng, const Poly& face, int count) {
    // short broken lines inside a face, from a point near its middle
    double cx = 0, cy = 0;
    // Averages the corners, dividing each share as it is added, to find the middle of the face.
    for (const Pt& p : face)
        cx += p.x / face.size(), cy += p.y / face.size();
    for (int i = 0; i < count; ++i) {
        double x = cx + rnd(rng, -14, 14), y = cy + rnd(rng, -14, 14);
        c.beginPath();
        c.moveTo(x, y);
        for (int k = 0; k < 3; ++k) {
            // Sideways steps go either way but downward steps are at least 3, so a crack zigzags
            // without turning back up.
            x += rnd(rng, -8, 8);
            y += rnd(rng, 3, 9);
            c.lineTo(x, y);
        }
        c.setStroke(kInk.withAlpha(0.4));
        c.setLineWidth(1.3);
        c.stroke();
    }
}

// Both forms share the shadow, the plinth and the fluted shaft; only the top differs. The shaft is
// 168 high when whole and 84 when broken, and everything above it is placed from that value. The
// crack on the plinth comes last, so it lies over the stone.
void pillar(ArtCanvas& c, SeededRandom& rng, bool broken) {
    const Iso iso = viewFor(c, 38);
    shadowUnder(c, iso, 38);
    isoBox(c, iso, -38, -38, 0, 38, 38, 20, kStone);
    const Pt base = iso.p(0, 0, 20);
    const double shaft = broken ? 84 : 168;
    cylinder(c, base.x, base.y, 26, shaft, kStone.shade(0.05), kStone.shade(0.2));
    // Flutes at fractions u of the radius 26. The square root follows the curve of the round ends,
    // so each line stops on the rim instead of on a straight cut: u = 0.55 gives 0.835, so that
    // flute ends 8.9 pixels below base.y, while the middle one ends 11 below.
    for (double u : {-0.55, 0.0, 0.55})
        line(c, base.x + u * 26, base.y - shaft + 14 * std::sqrt(1 - u * u) - 2, base.x + u * 26,
             base.y + 13 * std::sqrt(1 - u * u) - 2, kStone.shade(-0.5).withAlpha(0.35), 1.6);
    if (broken) {
        // jagged break on top, and the fallen drum beside it
        const double topY = base.y - shaft;
        // The break is one closed ring of 22 points. The first loop goes along the front half from
        // left to right, lifted by 0 to 16 pixels; the second returns along the back half, lifted
        // by 4 to 20. Going back in the opposite direction keeps the outline from crossing itself,
        // and the larger lift makes the far side stand higher.
        Poly jag;
        for (int i = 0; i <= 10; ++i) {
            const double a = M_PI - M_PI * i / 10;
            jag.push_back({base.x + std::cos(a) * 26, topY + std::sin(a) * 13 - rnd(rng, 0, 16)});
        }
        for (int i = 0; i <= 10; ++i) {
            const double a = -M_PI * i / 10;
            jag.push_back({base.x + std::cos(a) * 26, topY + std::sin(a) * 13 - rnd(rng, 4, 20)});
        }
        polyPath(c, jag);
        fillOutlined(c, vertical(topY - 30, topY + 14, kStone.shade(0.35), kStone.shade(0.05)));
        // The drum is drawn round its own centre and then tilted by about 20 degrees. The matching
        // restore is needed because the crack drawn at the end of the function uses the untilted
        // view.
        c.save();
        const Pt drum = iso.p(30, 52, 0);
        c.translate(drum.x + 26, drum.y - 14);
        c.rotate(-0.35);
        c.beginPath();
        c.roundRect(-30, -15, 60, 30, 6);
        fillOutlined(c, vertical(-15, 15, kStone.shade(0.2), kStone.shade(-0.35)));
        c.beginPath();
        // The round end sits on the left end of the body, x = -30, and is painted after it to hide
        // the straight edge there.
        c.ellipse(-30, 0, 8, 15);
        fillOutlined(c, kStone.shade(0.1));
        c.restore();
    } else {
        isoBox(c, iso, -36, -36, 20 + shaft, 36, 36, 20 + shaft + 18, kStone);
        isoBox(c, iso, -30, -30, 20 + shaft - 8, 30, 30, 20 + shaft, kStone.shade(-0.05));
        // The slab fills heights 188 to 206 and the neck 180 to 188, so the slab has to be painted
        // after the neck to cover the neck's upper face.
        isoBox(c, iso, -36, -36, 20 + shaft, 36, 36, 20 + shaft + 18, kStone);
    }
    cracks(c, rng, isoLeft(iso, -38, 38, 38, 0, 20), 1);
}

// Built in layers from back to front: wall, joints, dark recess, door leaf, seams, iron bands,
// ring. The wall's face is at 10 and the layers in front of it use 10, 11 and 11.5, so they keep
// their place in depth as well as in paint order.
void dungeonDoor(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 60, 1.0, 14);
    shadowUnder(c, iso, 60, 0.32);
    // a stretch of wall along x with the door in its face
    isoBox(c, iso, -62, -8, 0, 62, 10, 150, kStone);
    bricksLeft(c, iso, -62, 62, 10, 0, 150, 7, 30, kStone.shade(-0.5).withAlpha(0.5));
    bricksRight(c, iso, 62, -8, 10, 0, 150, 7, 30, kStone.shade(-0.55).withAlpha(0.5));
    // The recess is 68 wide and the leaf 56, both standing on the ground, which leaves a dark
    // reveal of 6 on each side of the leaf.
    polyPath(c, onLeft(iso, 10, archShape(-34, 34, 0, 78)));
    fillOutlined(c, kStone.shade(-0.6), 6, 0.5);
    const Poly door = onLeft(iso, 11, archShape(-28, 28, 0, 78));
    polyPath(c, door);
    // The gradient runs between two points of the arch outline, so it relies on archShape giving
    // at least nine points with index 8 near the top and index 0 at the foot.
    fillOutlined(c, vertical(door[8].y, door[0].y, kWood.shade(0.15), kWood.shade(-0.25)));
    // Four seams divide the leaf into five planks, at x = -16.8, -5.6, 5.6 and 16.8. Each one
    // stops under the round head, a half circle of radius 28 above height 78: at x = -16.8 the
    // root is 22.4, so top is 100.4 and the seam ends at 98.4. The max keeps rounding from putting
    // a negative number under the root.
    for (int i = 1; i < 5; ++i) {
        const double x = -28 + 56.0 * i / 5;
        const double top = 78 + std::sqrt(std::max(0.0, 28 * 28 - x * x));
        const Pt a = iso.p(x, 11, 2), b = iso.p(x, 11, top - 2);
        line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.55).withAlpha(0.7), 1.5);
    }
    for (double z : {22.0, 80.0}) {
        const Poly band = onLeft(iso, 11.5, {{-28, z}, {28, z}, {28, z + 7}, {-28, z + 7}});
        polyPath(c, band);
        fillOutlined(c, kIron, 1.2);
    }
    const Pt ring = iso.p(16, 11.5, 50);
    c.beginPath();
    c.ellipse(ring.x, ring.y, 4.5, 6);
    c.setStroke(kGold.shade(-0.2));
    c.setLineWidth(2.4);
    c.stroke();
    (void)rng;
}

// Paint order gives the depth here: the left post first, then the bars and crossbars, then the
// right post and the lintel over their ends. Moving the right post or the lintel earlier would
// leave bar ends lying on top of the stone.
void gate(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 64, 1.0, 14);
    shadowUnder(c, iso, 64, 0.32);
    isoBox(c, iso, -64, -10, 0, -40, 12, 150, kStone);
    // the bars, between the posts, in the plane y = 1
    for (int i = 0; i < 7; ++i) {
        // Seven bars at x = -34 to 32, 11 apart, inside the opening from -40 to 40. They stop at
        // 128, the height where the lintel begins.
        const double x = -34 + i * 11;
        const Pt a = iso.p(x, 1, 0), b = iso.p(x, 1, 128);
        // Each bar is stroked twice, a wide dark line and then a narrower iron one, which leaves a
        // dark edge of 1.15 pixels on each side. The second line must follow the first.
        line(c, a.x, a.y + 6, b.x, b.y, kInk.withAlpha(0.7), 5.5);
        line(c, a.x, a.y + 6, b.x, b.y, kIron.shade(0.15), 3.2);
        // A small spearhead, 6 wide and 7 tall, points down from the lower end of the bar.
        c.beginPath();
        c.moveTo(a.x - 3, a.y + 6);
        c.lineTo(a.x, a.y + 13);
        c.lineTo(a.x + 3, a.y + 6);
        c.closePath();
        fillOutlined(c, kIron, 1);
    }
    for (double z : {40.0, 96.0}) {
        // The crossbars run exactly between the inner sides of the posts at -40 and 40.
        const Pt a = iso.p(-40, 1, z), b = iso.p(40, 1, z);
        line(c, a.x, a.y, b.x, b.y, kInk.withAlpha(0.7), 6);
        line(c, a.x, a.y, b.x, b.y, kIron.shade(0.1), 3.6);
    }
    isoBox(c, iso, 40, -10, 0, 64, 12, 150, kStone);
    isoBox(c, iso, -64, -10, 128, 64, 12, 150, kStone.shade(0.04));
    bricksLeft(c, iso, -64, 64, 12, 128, 150, 1, 32, kStone.shade(-0.5).withAlpha(0.5));
    // The posts get six courses over 128, about 21.3 each, close to the single 22-high course of
    // the lintel, so the stonework looks even.
    bricksLeft(c, iso, -64, -40, 12, 0, 128, 6, 24, kStone.shade(-0.5).withAlpha(0.5));
    bricksLeft(c, iso, 40, 64, 12, 0, 128, 6, 24, kStone.shade(-0.5).withAlpha(0.5));
    (void)rng;
}

// Shared by the open and the closed chest. The straps lie at 26.5 and 40.5, half a unit in front
// of the wood at 26 and 40, and reach up to the rim at 34, where the lid begins.
void chestBody(ArtCanvas& c, const Iso& iso) {
    isoBox(c, iso, -40, -26, 0, 40, 26, 34, kWood);
    for (double x : {-26.0, 26.0}) {
        polyPath(c, onLeft(iso, 26.5, {{x - 4, 0}, {x + 4, 0}, {x + 4, 34}, {x - 4, 34}}));
        fillOutlined(c, kIron.shade(0.1), 1.2);
    }
    polyPath(c, onRight(iso, 40.5, {{-22, 0}, {-14, 0}, {-14, 34}, {-22, 34}}));
    fillOutlined(c, kIron.shade(-0.2), 1.2);
    polyPath(c, onRight(iso, 40.5, {{14, 0}, {22, 0}, {22, 34}, {14, 34}}));
    fillOutlined(c, kIron.shade(-0.2), 1.2);
}

// The order round chestBody depends on the state: an open lid stands behind the body and is
// painted before it, while a closed lid rests on top and is painted after it. Random numbers are
// used only for the coins, so the closed chest looks the same whatever the generator holds.
void chest(ArtCanvas& c, SeededRandom& rng, bool open) {
    const Iso iso = viewFor(c, 44);
    shadowUnder(c, iso, 44);
    if (open) {
        // lid standing up at the back
        const Poly lid = {iso.p(-40, -26, 34), iso.p(40, -26, 34), iso.p(40, -34, 76), iso.p(-40, -34, 76)};
        polyPath(c, lid);
        fillOutlined(c, vertical(lid[3].y, lid[0].y, kWood.shade(-0.35), kWood.shade(-0.55)));
    }
    chestBody(c, iso);
    if (open) {
        // The dark inside is inset by 4 from the outer walls, so a rim of wood stays visible round
        // it. The glow and the coins go on top.
        polyPath(c, isoTop(iso, -36, -22, 36, 22, 34));
        fillOutlined(c, kWood.shade(-0.6), 1.5);
        glow(c, iso.p(0, 0, 40).x, iso.p(0, 0, 40).y, 62, hex("#ffd66a"), 0.45);
        for (int i = 0; i < 26; ++i) {
            const double x = rnd(rng, -32, 32), y = rnd(rng, -18, 18);
            // Coins are heaped by making their height fall away from the middle. At the centre it
            // is 36 + 18 * 0.8 = 50.4; at the far corner, x = 32 and y = 18, only 1.2 remains in
            // the brackets and the height is about 37. Every coin therefore lies above the rim at
            // 34.
            const Pt p = iso.p(x, y, 36 + (18 - std::abs(x) * 0.3 - std::abs(y) * 0.4) * 0.8);
            c.beginPath();
            c.ellipse(p.x, p.y, 6, 3.2);
            fillOutlined(
                c, Paint::linear(p.x - 6, p.y - 3, p.x + 6, p.y + 3, {{0, hex("#fff1a0")}, {1, kGold}}), 1);
        }
        // At 52 the gem is above the highest possible coin, 50.4, and it is painted after them so
        // none can cover it.
        const Pt gem = iso.p(-8, 4, 52);
        c.beginPath();
        c.moveTo(gem.x, gem.y - 8);
        c.lineTo(gem.x + 6, gem.y);
        c.lineTo(gem.x, gem.y + 6);
        c.lineTo(gem.x - 6, gem.y);
        c.closePath();
        fillOutlined(c,
                     Paint::linear(gem.x - 6, gem.y - 8, gem.x + 6, gem.y + 6,
                                   {{0, hex("#ff8aa0")}, {1, hex("#b0203c")}}),
                     1.2);
    } else {
        // a rounded lid: a half cylinder along x
        const Pt l0 = iso.p(-40, 0, 34), r0 = iso.p(40, 0, 34);
        (void)l0;
        // The outline of the whole lid: along the arc at the left end from front to back, then
        // along the arc at the right end from back to front, and closed along the front edge.
        // Running the second loop backwards is what keeps the shape from crossing itself. At i = 0
        // the point is at the rim, height 34, and at i = 8 at the crown, height 54.
        c.beginPath();
        for (int i = 0; i <= 16; ++i) {
            const double a = M_PI * i / 16; // from the front edge over the top to the back edge
            const Pt p = iso.p(-40, 26 * std::cos(a), 34 + 20 * std::sin(a));
            if (i == 0)
                c.moveTo(p.x, p.y);
            else
                c.lineTo(p.x, p.y);
        }
        for (int i = 16; i >= 0; --i) {
            const double a = M_PI * i / 16;
            const Pt p = iso.p(40, 26 * std::cos(a), 34 + 20 * std::sin(a));
            c.lineTo(p.x, p.y);
        }
        c.closePath();
        fillOutlined(c, vertical(r0.y - 60, r0.y, kWood.shade(0.3), kWood.shade(-0.1)));
        // The right end of the lid faces the viewer, so it is painted again as a separate half
        // oval in a darker wood. closePath draws its straight base along the rim.
        c.beginPath();
        for (int i = 0; i <= 16; ++i) {
            const double a = M_PI * i / 16;
            const Pt p = iso.p(40, 26 * std::cos(a), 34 + 20 * std::sin(a));
            if (i == 0)
                c.moveTo(p.x, p.y);
            else
                c.lineTo(p.x, p.y);
        }
        c.closePath();
        fillOutlined(c, kWood.shade(-0.3));
        // The lid straps use the same x = -26 and 26 as the straps of the body, so the iron
        // appears to run on across the rim; change both together.
        for (double x : {-26.0, 26.0}) {
            c.beginPath();
            for (int i = 0; i <= 16; ++i) {
                const double a = M_PI * i / 16;
                const Pt p = iso.p(x, 26 * std::cos(a), 34 + 20 * std::sin(a));
                if (i == 0)
                    c.moveTo(p.x, p.y);
                else
                    c.lineTo(p.x, p.y);
            }
            c.setStroke(kInk.withAlpha(0.6));
            c.setLineWidth(9);
            c.stroke();
            // stroke() leaves the path in place, so the same arc is stroked again, 6 wide over 9,
            // leaving 1.5 pixels of dark edge on each side.
            c.setStroke(kIron.shade(0.2));
            c.setLineWidth(6);
            c.stroke();
        }
    }
    // Painted last for both states and set at 27, in front of the straps at 26.5. It ends at 32,
    // just under the rim.
    const Poly lock = onLeft(iso, 27, {{-7, 16}, {7, 16}, {7, 32}, {-7, 32}});
    polyPath(c, lock);
    fillOutlined(c, vertical(lock[2].y, lock[0].y, hex("#f6d67a"), hex("#b07a1e")), 1.2);
}

// The head has fixed distances from the top of the picture and the foot from the bottom, so only
// the pole stretches. Its base is at H - 22 and its height is H - 110, which puts its top at 88
// whatever the height of the picture. The cup runs from 96 up to 82 and hides that end, and the
// flame also starts at 88.
void standingTorch(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 16;
    // The glow goes first so that metal and flame stay crisp in front of it.
    glow(c, cx, 52, W * 0.48, hex("#ffb24a"), 0.5);
    groundShadow(c, cx + 6, baseY, 26, 11, 0.4);
    c.beginPath();
    c.moveTo(cx - 16, baseY + 2);
    c.lineTo(cx, baseY - 14);
    c.lineTo(cx + 16, baseY + 2);
    c.setStroke(kInk.withAlpha(0.6));
    c.setLineWidth(6);
    c.stroke();
    c.setStroke(kIron);
    c.setLineWidth(3.5);
    c.stroke();
    cylinder(c, cx, baseY - 6, 4.5, H - 110, kIron, kIron.shade(0.2), 1.6);
    cylinder(c, cx, 96, 13, 14, kIron.shade(0.05), kIron.shade(-0.3), 1.8);
    flame(c, cx, 88, 30, 64, rng);
}

// Painted from back to front: glow, shadow, legs, bowl, dark opening, coals, flames. Each step
// hides the unfinished edge of the one before, so the order must be kept.
void brazier(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 18;
    glow(c, cx, H * 0.42, W * 0.48, hex("#ffb24a"), 0.5);
    groundShadow(c, cx + 8, baseY, 52, 20, 0.4);
    // Three legs lean inwards from 30 to 10 pixels off the middle. The centre foot is 6 lower,
    // which reads as nearer to the viewer. The tops at baseY - 56 end inside the bowl, whose
    // bottom is at baseY - 34, so the bowl painted next covers them.
    for (int side = -1; side <= 1; ++side) {
        c.beginPath();
        c.moveTo(cx + side * 30, baseY + (side == 0 ? 6 : 0));
        c.lineTo(cx + side * 10, baseY - 56);
        c.setStroke(kInk.withAlpha(0.6));
        c.setLineWidth(8);
        c.stroke();
        c.setStroke(kIron.shade(0.05));
        c.setLineWidth(5);
        c.stroke();
    }
    const double bowlY = baseY - 58;
    c.beginPath();
    c.moveTo(cx - 44, bowlY - 10);
    c.quadTo(cx - 40, bowlY + 22, cx, bowlY + 24);
    c.quadTo(cx + 40, bowlY + 22, cx + 44, bowlY - 10);
    c.closePath();
    fillOutlined(c, sideways(cx - 44, cx + 44, kIron));
    c.beginPath();
    c.ellipse(cx, bowlY - 10, 44, 16);
    fillOutlined(c, hex("#3a2418"));
    for (int i = 0; i < 12; ++i) {
        // The spread of 32 by 8 keeps coal centres inside the opening of 44 by 16: in the worst
        // corner 0.53 + 0.25 = 0.78, below the 1 that marks the edge.
        const double x = cx + rnd(rng, -32, 32), y = bowlY - 10 + rnd(rng, -8, 8);
        // Every third coal, starting with the first, is bright; that makes 4 of the 12.
        ball(c, x, y, 5, i % 3 ? hex("#c8401a") : hex("#ff9a3a"), 1);
    }
    flame(c, cx - 12, bowlY - 6, 30, 58, rng);
    flame(c, cx + 12, bowlY - 4, 28, 48, rng);
    // The middle flame is the largest and comes last, so it stands in front of the two beside it.
    flame(c, cx, bowlY - 2, 38, 80, rng);
}

// Drawn round its own centre along the x axis, then placed by the translate and rotate above the
// path. The length counts from knob centre to knob centre: with len 64 and w 8 the knobs have
// radius 5.6, so the whole bone measures 75.2. restore() gives the caller its own axes back.
void bone(ArtCanvas& c, double x, double y, double len, double angle, double w) {
    c.save();
    c.translate(x, y);
    c.rotate(angle);
    c.beginPath();
    c.roundRect(-len / 2, -w / 2, len, w, w / 2);
    for (int e = -1; e <= 1; e += 2) {
        // Moves to the point where the circle begins, at angle 0. Without this, arc would draw a
        // line from the end of the previous figure.
        c.moveTo(e * len / 2 + w * 0.7, -w * 0.55);
        c.arc(e * len / 2, -w * 0.55, w * 0.7, 0, 2 * M_PI);
        c.moveTo(e * len / 2 + w * 0.7, w * 0.55);
        c.arc(e * len / 2, w * 0.55, w * 0.7, 0, 2 * M_PI);
    }
    fillOutlined(c, vertical(-w, w, hex("#f4ecd8"), hex("#bdb096")), 1.6);
    c.restore();
}

// Every measure is a multiple of r, and baseY is the bottom of the jaw. The jaw goes first and the
// cranium over it, from 2.05 r down to 0.05 r above baseY, so the jaw shows mainly at its lower
// corners. Height is thus about 2.05 r: r = 30 gives 61.5 pixels.
void skull(ArtCanvas& c, double x, double baseY, double r) {
    c.beginPath();
    c.roundRect(x - r * 0.55, baseY - r * 0.75, r * 1.1, r * 0.75, r * 0.25);
    fillOutlined(c, vertical(baseY - r, baseY, hex("#e8dfc8"), hex("#a89c82")), 1.6);
    ball(c, x, baseY - r * 1.05, r, hex("#efe7d2"), 1.8);
    for (int e = -1; e <= 1; e += 2) {
        c.beginPath();
        c.ellipse(x + e * r * 0.38, baseY - r * 0.9, r * 0.24, r * 0.28);
        c.setFill(hex("#2a1c14"));
        c.fill();
    }
    c.beginPath();
    c.moveTo(x, baseY - r * 0.62);
    c.lineTo(x - r * 0.1, baseY - r * 0.45);
    c.lineTo(x + r * 0.1, baseY - r * 0.45);
    c.closePath();
    c.setFill(hex("#2a1c14"));
    c.fill();
    // Five tooth lines, 0.15 r apart, reach 0.3 r to each side and so stay within the jaw's half
    // width of 0.55 r.
    for (int k = -2; k <= 2; ++k)
        line(c, x + k * r * 0.15, baseY - r * 0.32, x + k * r * 0.15, baseY - r * 0.1,
             hex("#5a4a36").withAlpha(0.8), 1.2);
}

// Bones and skull are placed by fractions of the picture, but their lengths are fixed pixels, so a
// larger picture would spread them out without enlarging them. The skull is last and lies over
// whatever it touches.
void bones(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    groundShadow(c, W / 2 + 4, H - 30, W * 0.42, H * 0.22, 0.3);
    bone(c, W * 0.3, H * 0.62, 58, 0.35, 8);
    bone(c, W * 0.62, H * 0.7, 64, -0.5, 8);
    bone(c, W * 0.48, H * 0.52, 46, 1.2, 7);
    // a few ribs
    for (int i = 0; i < 4; ++i) {
        c.beginPath();
        const double x = W * 0.66 + i * 8, y = H * 0.44;
        c.moveTo(x, y);
        c.quadTo(x + 16, y + 8, x + 12, y + 26);
        // Wide dark line first, pale line second: 6.5 against 4 leaves an edge of 1.25 pixels
        // along each side of the rib.
        c.setStroke(kInk.withAlpha(0.6));
        c.setLineWidth(6.5);
        c.stroke();
        c.setStroke(hex("#e8dfc8"));
        c.setLineWidth(4);
        c.stroke();
    }
    skull(c, W * 0.26, H * 0.86, 17);
    (void)rng;
}

// The two bones share one centre and lean opposite ways, which makes the cross. The skull's jaw
// ends 8 pixels above that centre and is painted after them, so it rests on the crossing.
void skullPiece(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    groundShadow(c, W / 2 + 6, H - 18, W * 0.36, W * 0.13, 0.38);
    bone(c, W * 0.5, H - 22, 64, 0.25, 7);
    bone(c, W * 0.5, H - 22, 60, -0.3, 7);
    skull(c, W / 2, H - 30, 30);
    (void)rng;
}

void coffin(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 56, 1.0, 18);
    shadowUnder(c, iso, 56, 0.36);
    // a coffin outline in the ground plane, long along x: wide at the shoulders
    const std::vector<Pt> plan{{-62, 0}, {-40, -20}, {34, -15}, {62, -9}, {62, 9}, {34, 15}, {-40, 20}};
    // Lifts the ground outline to a given height while keeping the order of the points, so
    // bottom[i] and top[i] are always the two ends of one upright edge.
    auto ring = [&](double z) {
        Poly p;
        for (const Pt& q : plan)
            p.push_back(iso.p(q.x, q.y, z));
        return p;
    };
    const Poly bottom = ring(0), top = ring(30);
    // the sides facing the viewer: edges whose outward normal points to +x or +y
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const std::size_t j = (i + 1) % plan.size();
        // outward normal of the edge; the viewer sees the sides facing +x and +y
        const double nx = plan[j].y - plan[i].y, ny = -(plan[j].x - plan[i].x);
        // Keeps four of the seven sides. The edge from (-40, 20) to (-62, 0) just passes with -20
        // + 22 = 2, while the one from (-62, 0) to (-40, -20) gives -42 and is skipped.
        if (nx + ny <= 0) continue;
        polyPath(c, {bottom[i], bottom[j], top[j], top[i]});
        // Sides turned more towards +x are in shade and get the darker wood; the others stay near
        // the base tone.
        fillOutlined(c, kWood.shade(nx > ny ? -0.4 : -0.08));
    }
    // The lid comes after the sides, so it covers their upper edges.
    polyPath(c, ring(30));
    fillOutlined(c, Paint::linear(top[1].x, top[1].y, top[4].x, top[4].y,
                                  {{0, kWood.shade(0.35)}, {1, kWood.shade(0.05)}}));
    // The cross lies at 30.5, just above the lid at 30. Its short arm crosses at x = -22, towards
    // the wide shoulder end.
    const Pt a = iso.p(-40, 0, 30.5), b = iso.p(30, 0, 30.5), d = iso.p(-22, -12, 30.5),
             e = iso.p(-22, 12, 30.5);
    line(c, a.x, a.y, b.x, b.y, kInk.withAlpha(0.55), 6.5);
    line(c, d.x, d.y, e.x, e.y, kInk.withAlpha(0.55), 6.5);
    // Both dark strokes are finished before either gold one. Painting arm by arm would draw the
    // dark edge of the second across the gold of the first.
    line(c, a.x, a.y, b.x, b.y, kGold, 4);
    line(c, d.x, d.y, e.x, e.y, kGold, 4);
    (void)rng;
}

void dungeonTable(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 56, 1.0, 16);
    shadowUnder(c, iso, 56, 0.34);
    // The two rear legs come first, then the front ones. All stop at 44, where the table top
    // begins, and the top is painted over their ends.
    for (const Pt& leg : std::vector<Pt>{{-44, -26}, {44, -26}, {-44, 26}, {44, 26}})
        isoBox(c, iso, leg.x - 4, leg.y - 4, 0, leg.x + 4, leg.y + 4, 44, kWood.shade(-0.15), 1.6);
    isoBox(c, iso, -54, -34, 44, 54, 34, 54, kWood);
    // Two seams split the top, 68 deep, into boards of 22, 24 and 22.
    for (double y : {-12.0, 12.0}) {
        const Pt a = iso.p(-54, y, 54), b = iso.p(54, y, 54);
        line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.5).withAlpha(0.6), 1.4);
    }
    // a mug and a candle
    const Pt mug = iso.p(-20, 8, 54);
    cylinder(c, mug.x, mug.y, 8, 14, kIron.shade(0.1), hex("#6b3f1f"), 1.4);
    const Pt cnd = iso.p(22, -6, 54);
    cylinder(c, cnd.x, cnd.y, 8, 4, kIron, kIron.shade(0.2), 1.2);
    // The candle starts 3 pixels above the foot of its dish and is 22 high, so it ends at cnd.y -
    // 25, exactly where the flame begins. Changing the candle height means moving the flame and
    // the glow too.
    cylinder(c, cnd.x, cnd.y - 3, 4, 22, hex("#efe4cc"), hex("#fbf6ea"), 1.2);
    glow(c, cnd.x, cnd.y - 32, 34, hex("#ffcf70"), 0.45);
    flame(c, cnd.x, cnd.y - 25, 8, 16, rng);
}

// The flight has a fixed size of 100 deep and 80 high, and steps only divides it. With a count of
// zero the loop doesn't run and just the shadow remains. The generator is used for the moss alone,
// so without moss the result doesn't depend on it.
void stairs(ArtCanvas& c, SeededRandom& rng, const Colour& stone, int steps, bool moss) {
    const Iso iso = viewFor(c, 56, 1.0, 16);
    shadowUnder(c, iso, 56, 0.34);
    // steps climb towards the back (negative y)
    const double depth = 100.0 / steps, rise = 80.0 / steps;
    for (int i = 0; i < steps; ++i) {
        const double y1 = 50 - i * depth;
        isoBox(c, iso, -46, -50, 0, 46, y1, rise * (i + 1), stone.shade(i * 0.02));
        // Moss grows on every second step, near its front edge, and moves 9 to the right with each
        // step index so the patches don't line up.
        if (moss && i % 2 == 0) {
            const Pt p = iso.p(-30 + i * 9, y1 - 6, rise * (i + 1));
            scallopPath(c, p.x, p.y, 12, 5, 6, 0.3, rng, 0.3);
            fillOutlined(c, hex("#5e8f3a"), 1, 0.35);
        }
    }
}

// Stains and moss use 14, the same value as the wall's front, so they appear to lie on the stone.
// They are painted after the joints and partly cover them; the moss near the foot comes last.
void dungeonWall(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 64, 1.0, 14);
    shadowUnder(c, iso, 64, 0.32);
    isoBox(c, iso, -64, -14, 0, 64, 14, 118, kStone);
    bricksLeft(c, iso, -64, 64, 14, 0, 118, 6, 28, kStone.shade(-0.5).withAlpha(0.55));
    bricksRight(c, iso, 64, -14, 14, 0, 118, 6, 28, kStone.shade(-0.55).withAlpha(0.5));
    for (int i = 0; i < 4; ++i) {
        const Pt p = iso.p(rnd(rng, -56, 56), 14, rnd(rng, 10, 100));
        c.beginPath();
        c.ellipse(p.x, p.y, 6, 3.5, 0.45);
        c.setFill(kStone.shade(0.22).withAlpha(0.6));
        c.fill();
    }
    const Pt moss = iso.p(-40, 14, 6);
    scallopPath(c, moss.x, moss.y, 18, 7, 7, 0.3, rng, 0.3);
    fillOutlined(c, hex("#5e8f3a"), 1, 0.35);
}

// The skull seems to be inside because it is painted between the far bars and the near ones. The
// hoops, dome and hanging ring follow, each covering the ends of what it joins. All parts share
// the same centre and the radii 46 and 23.
void cage(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, baseY = H - 24;
    groundShadow(c, cx + 6, baseY + 2, 60, 26, 0.36);
    const double rx = 46, ry = 23, h = 128;
    // Called twice, once for each half of the circle of twelve bars. A negative sine means the far
    // half, since y grows downwards; the bars exactly at the sides count as near. The far call
    // draws five bars in darker iron, the near call seven in lighter iron.
    auto barsAt = [&](bool back) {
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * M_PI * i / 12;
            if ((std::sin(a) < 0) != back) continue;
            const double x = cx + std::cos(a) * rx, y0 = baseY + std::sin(a) * ry, y1 = y0 - h;
            line(c, x, y0, x, y1, kInk.withAlpha(0.65), 5);
            line(c, x, y0, x, y1, back ? kIron.shade(-0.25) : kIron.shade(0.2), 3);
        }
    };
    c.beginPath();
    c.ellipse(cx, baseY, rx + 4, ry + 2);
    fillOutlined(c, kIron.shade(-0.2));
    barsAt(true);
    skull(c, cx - 6, baseY + 2, 13);
    barsAt(false);
    // Hoops at the top of the bars and at half their height. The dome painted next covers part of
    // the upper one.
    for (double y : {baseY - h, baseY - h * 0.5}) {
        c.beginPath();
        c.ellipse(cx, y, rx, ry);
        c.setStroke(kInk.withAlpha(0.65));
        c.setLineWidth(6);
        c.stroke();
        c.setStroke(kIron.shade(0.15));
        c.setLineWidth(3.5);
        c.stroke();
    }
    c.beginPath();
    c.moveTo(cx - rx, baseY - h);
    c.quadTo(cx - rx * 0.8, baseY - h - 44, cx, baseY - h - 46);
    c.quadTo(cx + rx * 0.8, baseY - h - 44, cx + rx, baseY - h);
    // The front rim of the dome bulges downwards. A quadratic curve reaches only half way to its
    // control point, so with ry = 23 the rim hangs 11.5 pixels at the middle.
    c.quadTo(cx, baseY - h + ry, cx - rx, baseY - h);
    c.closePath();
    fillOutlined(c, sideways(cx - rx, cx + rx, kIron));
    c.beginPath();
    // The hanging ring is 10 high to each side of its centre at 56 above the bars, so its lower
    // end touches the dome's top at 46.
    c.ellipse(cx, baseY - h - 56, 8, 10);
    c.setStroke(kInk.withAlpha(0.6));
    c.setLineWidth(5);
    c.stroke();
    c.setStroke(kIron.shade(0.2));
    c.setLineWidth(3);
    c.stroke();
    (void)rng;
}

void spikes(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 52, 1.0, 14);
    shadowUnder(c, iso, 52, 0.3);
    isoBox(c, iso, -50, -50, 0, 50, 50, 8, kStone.shade(-0.1));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Rows run from -36 to 36, farthest first, so nearer spikes overlap those behind. All
            // start at height 8, the top of the slab.
            const Pt p = iso.p(-36 + col * 24, -36 + row * 24, 8);
            cone(c, p.x, p.y, 6.5, 30 + rnd(rng, -3, 3), kIron.shade(0.15), 1.4);
        }
}

// ---- caves
void caveEntrance(ArtCanvas& c, SeededRandom& rng) {
    // The big rock is painted first and the mouth laid over it; the two small rocks and the grass
    // come last to break up the line where it meets the ground.
    const double W = c.width(), H = c.height(), baseY = H - 22;
    groundShadow(c, W / 2 + 8, baseY, W * 0.46, W * 0.17, 0.38);
    const Colour rockC = hex("#7c766c");
    rock(c, W * 0.5, baseY - 8, W * 0.42, H * 0.62, rockC, rng, 11, 2.6);
    // the mouth: a dark arch at the front
    const double mx = W * 0.44, my = baseY + 2;
    c.beginPath();
    c.moveTo(mx - 50, my);
    // The curve doesn't reach its control points: at its middle it is about 55 pixels above the
    // ground line, although they lie at 70 and 76. Keep this in mind when changing the height of
    // the mouth.
    c.bezierTo(mx - 52, my - 70, mx + 48, my - 76, mx + 52, my - 4);
    c.quadTo(mx, my + 10, mx - 50, my);
    c.closePath();
    // Almost black in the middle and lighter towards the rim, which gives the opening depth.
    fillOutlined(c,
                 Paint::radial(mx, my - 20, 4, mx, my - 20, 70,
                               {{0, hex("#05080c")}, {0.7, hex("#1a1c20")}, {1, hex("#3a3530")}}),
                 2.4);
    rock(c, W * 0.18, baseY + 6, 22, 26, rockC.shade(0.05), rng, 7);
    rock(c, W * 0.8, baseY + 4, 28, 34, rockC, rng, 8);
    grassTuft(c, W * 0.66, baseY + 10, 18, hex("#5f8f3a"), rng, 5);
}

// One function makes both the single stalagmite and the group. A single one has fixed size and
// place and is wide, W * 0.26; members of a group are half as wide, with random height and a small
// sideways shift. For a group of three the second is the middle one; it is made a tenth taller and
// set 6 pixels further up.
void stalagmite(ArtCanvas& c, SeededRandom& rng, int count) {
    const double W = c.width(), H = c.height(), baseY = H - 16;
    groundShadow(c, W / 2 + 6, baseY, W * 0.38, W * 0.14, 0.38);
    const Colour rockC = hex("#8c8272");
    for (int i = 0; i < count; ++i) {
        // The case of one is handled apart because the division would otherwise be 0 by 0. Three
        // give t = 0, 0.5 and 1, which places them at 0.3, 0.5 and 0.7 of the width.
        const double t = count == 1 ? 0.5 : double(i) / (count - 1);
        const double x = W * (0.3 + 0.4 * t) + (count == 1 ? 0 : rnd(rng, -4, 4));
        const double h = count == 1 ? H * 0.84 : H * rnd(rng, 0.42, 0.8) * (i == 1 ? 1.1 : 1);
        const double rx = count == 1 ? W * 0.26 : W * 0.13;
        const double y = baseY - (i == 1 ? 6 : 0);
        c.beginPath();
        // The tip starts up to 3 pixels off the axis while the last curve ends on it; closePath
        // joins the two with a short edge, so the tip isn't perfectly regular.
        c.moveTo(x + rnd(rng, -3, 3), y - h);
        c.bezierTo(x + rx * 0.2, y - h * 0.6, x + rx * 0.8, y - h * 0.3, x + rx, y);
        c.quadTo(x, y + rx * 0.4, x - rx, y);
        c.bezierTo(x - rx * 0.8, y - h * 0.3, x - rx * 0.25, y - h * 0.6, x, y - h);
        c.closePath();
        fillOutlined(c, sideways(x - rx, x + rx, rockC.shade(rnd(rng, -0.08, 0.05))), 2);
        // drips and knobs down its side
        for (int k = 0; k < 3; ++k) {
            // Approximates the half width at this height as if the sides were straight, less a
            // tenth, so the knobs follow the narrowing shape. This t is the share of the height
            // and hides the outer one.
            const double t = 0.3 + 0.22 * k, hw = rx * (1 - t) * 0.9;
            ball(c, x - hw * 0.6, y - h * t + 8, std::max(2.0, rx * 0.09), rockC.shade(0.25), 0);
        }
        // Four bands at about 18, 36, 55 and 73 per cent of the height. They bow downwards in the
        // middle, which makes the stone look round, and get shorter with the same straight-sided
        // estimate as the knobs.
        for (int k = 1; k < 5; ++k) {
            const double yy = y - h * k / 5.5, hw = rx * (1 - k / 5.5) * 0.9;
            c.beginPath();
            c.moveTo(x - hw, yy);
            c.quadTo(x, yy + hw * 0.35, x + hw, yy);
            c.setStroke(rockC.shade(-0.5).withAlpha(0.45));
            c.setLineWidth(1.3);
            c.stroke();
        }
    }
}

void caveRock(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), baseY = H - 18;
    groundShadow(c, W / 2 + 8, baseY, W * 0.44, W * 0.16, 0.4);
    // The larger rock goes first; the smaller one stands 6 pixels lower in the picture and is
    // painted over it, so it appears nearer.
    rock(c, W * 0.42, baseY - 4, W * 0.3, H * 0.52, hex("#6e675e"), rng, 10);
    rock(c, W * 0.72, baseY + 2, W * 0.16, H * 0.3, hex("#766e64"), rng, 8);
}

void glowMushrooms(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), baseY = H - 16;
    groundShadow(c, W / 2 + 6, baseY, W * 0.4, W * 0.13, 0.34);
    // Additive painting brightens what is below it and is meant for the halo only. It has to be
    // switched off again before the mushrooms, or their colours would be added to the glow instead
    // of covering it.
    c.setLighter(true);
    glow(c, W / 2, baseY - 34, W * 0.48, hex("#3fd8d0"), 0.5);
    c.setLighter(false);
    // x is a fraction of the picture's width, r a size in pixels from which every part of the
    // mushroom is derived.
    struct M {
        double x, r;
    };
    for (const M& m : {M{0.34, 22}, M{0.62, 17}, M{0.5, 11}, M{0.78, 9}, M{0.2, 8}}) {
        // The two largest, r above 15, stand 4 pixels higher and come first in the list, so the
        // small ones are painted in front of them.
        const double x = W * m.x, r = m.r, y = baseY - (m.r > 15 ? 4 : 0);
        c.beginPath();
        // The stem rises to 1.2 r, while the cap's lower edge sags to about 0.93 r at the middle.
        // The cap painted next therefore hides the stem's top without leaving a gap.
        c.roundRect(x - r * 0.2, y - r * 1.2, r * 0.4, r * 1.2, r * 0.15);
        fillOutlined(c, sideways(x - r * 0.2, x + r * 0.2, hex("#c8e8e0")), 1.4);
        c.beginPath();
        c.moveTo(x - r, y - r * 1.05);
        c.bezierTo(x - r, y - r * 2.0, x + r, y - r * 2.0, x + r, y - r * 1.05);
        c.quadTo(x, y - r * 0.8, x - r, y - r * 1.05);
        c.closePath();
        fillOutlined(c, lit(x, y - r * 1.4, r, hex("#34b8c8"), 0.55, -0.3), 1.6);
        ball(c, x - r * 0.35, y - r * 1.5, r * 0.14, hex("#e6ffff"), 0);
        ball(c, x + r * 0.3, y - r * 1.35, r * 0.1, hex("#e6ffff"), 0);
    }
    for (int i = 0; i < 7; ++i)
        ball(c, W * rnd(rng, 0.15, 0.85), H * rnd(rng, 0.2, 0.6), 2, hex("#bffcff"), 0);
}

// The stone rim is a filled shape and the water a smaller one over it. Each blobPath call gets the
// generator anew, so the two outlines differ and the visible rim varies in width.
void cavePool(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height(), cx = W / 2, cy = H * 0.55;
    groundShadow(c, cx + 4, cy + 8, W * 0.48, H * 0.4, 0.2);
    blobPath(c, cx, cy, W * 0.42, H * 0.34, 10, 0.12, rng);
    fillOutlined(c, hex("#5c564e"), 2.4);
    blobPath(c, cx, cy + 2, W * 0.34, H * 0.25, 10, 0.12, rng);
    fillOutlined(c,
                 Paint::radial(cx - 10, cy - 6, 4, cx, cy, W * 0.36,
                               {{0, hex("#3f9ab8")}, {0.6, hex("#1f5a7a")}, {1, hex("#0e2a3c")}}),
                 1.6);
    // A pale, flat highlight left of the middle suggests a reflecting surface.
    c.beginPath();
    c.ellipse(cx - W * 0.12, cy - 6, W * 0.1, 4);
    c.setFill(hex("#bfe8ff").withAlpha(0.45));
    c.fill();
    for (int i = 0; i < 9; ++i) {
        // Stones are set about 40 degrees apart, each shifted by up to 0.2 radians. The radius
        // 0.38 W lies between the water at 0.34 W and the rim's 0.42 W, so they sit on the stone
        // border.
        const double a = 2 * M_PI * i / 9 + rnd(rng, -0.2, 0.2);
        const double x = cx + std::cos(a) * W * 0.38, y = cy + std::sin(a) * H * 0.3 + 6;
        // Leaves out the far side of the pool. The angle has already been drawn by then, so a
        // skipped stone still uses one random number but none for its size.
        if (std::sin(a) < -0.3) continue;
        rock(c, x, y, rnd(rng, 10, 16), rnd(rng, 10, 18), hex("#7c766c"), rng, 7, 1.6);
    }
}

// ---- stone
void stoneBlock(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 40);
    shadowUnder(c, iso, 40);
    isoBox(c, iso, -40, -40, 0, 40, 40, 64, hex("#9a968c"));
    // Two cracks go on the left face and one on the right, both with the extents of the box above;
    // if the block is resized these must be changed with it.
    cracks(c, rng, isoLeft(iso, -40, 40, 40, 0, 64), 2);
    cracks(c, rng, isoRight(iso, 40, -40, 40, 0, 64), 1);
    // The chip is at the corner (40, 40, 64), where the three visible faces meet, and is painted
    // last so that it breaks their outlines.
    const Pt chip = iso.p(40, 40, 64);
    c.beginPath();
    c.moveTo(chip.x, chip.y);
    c.lineTo(chip.x - 9, chip.y - 4);
    c.lineTo(chip.x - 2, chip.y + 8);
    c.closePath();
    fillOutlined(c, hex("#6e6a62"), 1);
}

void ruinedWall(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 70, 1.0, 14);
    shadowUnder(c, iso, 70, 0.34);
    const Colour stone = hex("#948e84");
    const double heights[] = {96, 110, 84, 60, 40};
    // Five blocks of 28 fill the length from -70 to 70 without gaps. They are painted from left to
    // right, so each one covers the right side of its neighbour wherever it is as tall. Each gets
    // its own slight random tint.
    for (int i = 0; i < 5; ++i) {
        const double x0 = -70 + i * 28;
        isoBox(c, iso, x0, -12, 0, x0 + 28, 12, heights[i], stone.shade(rnd(rng, -0.05, 0.05)));
        // The number of courses follows the block's height so that stones keep about the same
        // size: the division by 18, cut to a whole number, gives 5, 6, 4, 3 and 2.
        bricksLeft(c, iso, x0, x0 + 28, 12, 0, heights[i], int(heights[i] / 18), 28,
                   stone.shade(-0.5).withAlpha(0.5));
    }
    rock(c, iso.p(62, 40, 0).x, iso.p(62, 40, 0).y, 16, 16, stone, rng, 7, 1.8);
    rock(c, iso.p(40, 56, 0).x, iso.p(40, 56, 0).y, 10, 10, stone, rng, 6, 1.6);
    const Pt moss = iso.p(-50, 12, 4);
    scallopPath(c, moss.x, moss.y, 20, 7, 7, 0.3, rng, 0.3);
    fillOutlined(c, hex("#5e8f3a"), 1, 0.35);
}

// Painted as left post, arch, right post, so the right post covers the end of the arch. The posts
// stop at 120 and their inner sides are at -44 and 44, the same as the arch's inner radius; these
// numbers have to change together.
void stoneArch(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 74, 1.0, 14);
    shadowUnder(c, iso, 74, 0.32);
    const Colour stone = hex("#9a968c");
    isoBox(c, iso, -74, -14, 0, -44, 14, 120, stone);
    bricksLeft(c, iso, -74, -44, 14, 0, 120, 6, 30, stone.shade(-0.5).withAlpha(0.5));
    // voussoirs round the arch, in the plane between the posts
    const int n = 9;
    // Nine stones of 20 degrees each, from the left end over the top to the right. An odd count
    // puts one stone, the fifth, squarely at the crown between 100 and 80 degrees.
    for (int i = 0; i < n; ++i) {
        const double a0 = M_PI - M_PI * i / n, a1 = M_PI - M_PI * (i + 1) / n;
        const double ri = 44, ro = 70;
        // Turns an angle and radius into a point on the arch. The height is flattened by 0.9, so
        // the outer edge peaks at 120 + 63 = 183 and the inner one at 159.6.
        auto at = [&](double a, double r, double y) {
            return iso.p(std::cos(a) * r, y, 120 + std::sin(a) * r * 0.9);
        };
        polyPath(c, {at(a0, ri, 14), at(a1, ri, 14), at(a1, ro, 14), at(a0, ro, 14)});
        // Neighbouring stones alternate between shades 0.06 and 0.01, which keeps them apart even
        // without joints.
        fillOutlined(c, stone.shade(0.06 - 0.05 * (i % 2)));
        // top of the voussoir
        polyPath(c, {at(a0, ro, 14), at(a1, ro, 14), at(a1, ro, -14), at(a0, ro, -14)});
        fillOutlined(c, stone.shade(0.3));
    }
    isoBox(c, iso, 44, -14, 0, 74, 14, 120, stone);
    bricksLeft(c, iso, 44, 74, 14, 0, 120, 6, 30, stone.shade(-0.5).withAlpha(0.5));
    bricksRight(c, iso, 74, -14, 14, 0, 120, 6, 28, stone.shade(-0.55).withAlpha(0.5));
    const Pt key = iso.p(0, 14, 120 + 70 * 0.9);
    (void)key;
    (void)rng;
}

// The two supports end at 30, where the seat starts, and the seat is painted after them to cover
// their tops. The crack is placed on the front of the seat.
void bench(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 56, 1.0, 16);
    shadowUnder(c, iso, 56, 0.34);
    const Colour stone = hex("#9a968c");
    isoBox(c, iso, -46, -14, 0, -30, 14, 30, stone.shade(-0.05));
    isoBox(c, iso, 30, -14, 0, 46, 14, 30, stone.shade(-0.05));
    isoBox(c, iso, -58, -20, 30, 58, 20, 42, stone);
    cracks(c, rng, isoLeft(iso, -58, 58, 20, 30, 42), 1);
}

void obelisk(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 36, 1.0, 16);
    shadowUnder(c, iso, 36);
    const Colour stone = hex("#8a8680");
    isoBox(c, iso, -36, -36, 0, 36, 36, 18, stone.shade(-0.05));
    // tapered shaft
    const double z0 = 18, z1 = 196, b = 22, t = 13;
    // Both faces contain the same two points for the front edge, so they meet without a gap. Index
    // 3 is at the top and index 0 at the foot, which the gradients rely on.
    const Poly left{iso.p(-b, b, z0), iso.p(b, b, z0), iso.p(t, t, z1), iso.p(-t, t, z1)};
    const Poly right{iso.p(b, -b, z0), iso.p(b, b, z0), iso.p(t, t, z1), iso.p(t, -t, z1)};
    polyPath(c, left);
    fillOutlined(c, vertical(left[3].y, left[0].y, stone.shade(0.12), stone.shade(-0.1)));
    polyPath(c, right);
    fillOutlined(c, vertical(right[3].y, right[0].y, stone.shade(-0.25), stone.shade(-0.42)));
    // The cap rises another 30 to a single point at 226. Only its two visible sides are painted,
    // the left one light and the right one darker, like the shaft.
    const Pt tip = iso.p(0, 0, z1 + 30);
    polyPath(c, {iso.p(-t, t, z1), iso.p(t, t, z1), tip});
    fillOutlined(c, stone.shade(0.3));
    polyPath(c, {iso.p(t, t, z1), iso.p(t, -t, z1), tip});
    fillOutlined(c, stone.shade(-0.1));
    // carved glyphs that glow faintly
    for (int i = 0; i < 4; ++i) {
        const double z = 60 + i * 30, u = rnd(rng, -6, 6);
        // The face leans back, so its depth is worked out for each glyph's height: at 60 it is 22
        // - 42 / 178 * 9 = 19.9, at 150 it is 15.3. A fixed depth would make the upper glyphs
        // float in front of the stone.
        const Pt a = iso.p(u - 6, b - (z - z0) / (z1 - z0) * (b - t), z),
                 d = iso.p(u + 6, b - (z - z0) / (z1 - z0) * (b - t), z + 12);
        line(c, a.x, a.y, d.x, d.y, hex("#8fe8ff").withAlpha(0.85), 2.2);
        // Swapping the two heights gives the other diagonal of the same box, so each glyph is a
        // slanted cross with one fainter stroke.
        line(c, a.x, d.y, d.x, a.y, hex("#8fe8ff").withAlpha(0.6), 1.6);
    }
}

void tombstone(ArtCanvas& c, SeededRandom& rng) {
    const Iso iso = viewFor(c, 34, 1.0, 16);
    shadowUnder(c, iso, 34, 0.34);
    const Colour stone = hex("#8e8c86");
    // a slab standing in the plane y = 0, rounded on top
    const std::vector<Pt> face = archShape(-26, 26, 0, 62);
    const Poly front = onLeft(iso, 6, face), back = onLeft(iso, -6, face);
    polyPath(c, back);
    fillOutlined(c, stone.shade(-0.3));
    // the right edge and the curved top as a strip
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
        // Skips edges that run to the left. The loop also leaves out the first and the last edge;
        // the last one is painted separately below.
        if (face[i + 1].x < face[i].x) continue;
        polyPath(c, {front[i], front[i + 1], back[i + 1], back[i]});
        // Points above 62, where the rounding begins, belong to the top and are lit; the others
        // are upright sides and stay dark.
        fillOutlined(c, stone.shade(face[i].y > 62 ? 0.22 : -0.3), 0.8, 0.3);
    }
    polyPath(c, {front.back(), back.back(), back[back.size() - 2], front[front.size() - 2]});
    fillOutlined(c, stone.shade(-0.35));
    // The front comes after the back and the strip, so it hides their inner edges. The gradient
    // reads index 9, so the outline must have at least ten points.
    polyPath(c, front);
    fillOutlined(c, vertical(front[9].y, front[0].y, stone.shade(0.2), stone.shade(-0.05)));
    // The carved cross is half a unit in front of the face. Its upright runs from 30 to 72 and the
    // arm crosses at 58, above the middle.
    const Pt a = iso.p(0, 6.5, 30), b2 = iso.p(0, 6.5, 72), l = iso.p(-11, 6.5, 58), r = iso.p(11, 6.5, 58);
    line(c, a.x, a.y, b2.x, b2.y, stone.shade(-0.5), 3.5);
    line(c, l.x, l.y, r.x, r.y, stone.shade(-0.5), 3.5);
    const Pt g = iso.p(-12, 18, 0);
    grassTuft(c, g.x, g.y, 16, hex("#5f8f3a"), rng, 5);
}

void stoneWell(ArtCanvas& c, SeededRandom& rng) {
    const double W = c.width(), H = c.height();
    // Set up by hand instead of with viewFor: the centre is 40 pixels above the bottom edge, and
    // the scale has to stay 1 because the posts and the ring use plain pixel heights.
    const Iso iso{W / 2, H - 40, 1.0};
    const Pt o = iso.p(0, 0, 0);
    groundShadow(c, o.x + 8, o.y, W * 0.44, W * 0.2, 0.38);
    const Colour stone = hex("#9a968c");
    // Radius of the ring, then the heights of the eaves and of the ridge. Both roof slopes, the
    // gable and the posts are built from the last two, so they stay joined when these change.
    const double rx = 58, ze = 146, zr = 196;
    // A post reaches from the ground to the eaves. It is a helper because the ring must be painted
    // between the two: the post at -46 goes before it and the one at 46 after it.
    auto post = [&](double x) {
        const Pt b = iso.p(x, 0, 0);
        c.beginPath();
        c.rect(b.x - 5, b.y - ze, 10, ze);
        fillOutlined(c, sideways(b.x - 5, b.x + 5, kWood));
    };
    // the roof's far slope first, then the back post, the ring, the front post and the near slope
    const Poly back{iso.p(-64, -34, ze), iso.p(64, -34, ze), iso.p(64, 0, zr), iso.p(-64, 0, zr)};
    polyPath(c, back);
    fillOutlined(c, vertical(back[2].y, back[0].y, hex("#6e2a24"), hex("#4a1a16")));
    post(-46);
    const Pt axleA = iso.p(-46, 0, 110), axleB = iso.p(46, 0, 110);
    line(c, axleA.x, axleA.y, axleB.x, axleB.y, kInk.withAlpha(0.6), 9);
    line(c, axleA.x, axleA.y, axleB.x, axleB.y, kWood.shade(0.15), 6);
    const Pt mid = iso.p(0, 0, 110);
    // The rope ends at o.y - 70, within the height of the bucket, which is painted next and covers
    // the loose end.
    line(c, mid.x, mid.y, mid.x, o.y - 70, hex("#d8c39a"), 2);
    barrel(c, mid.x, o.y - 58, 10, 16, kWood);
    cylinder(c, o.x, o.y, rx, 44, stone, stone.shade(0.1));
    c.beginPath();
    // The water keeps the 2 to 1 proportion of the rim, 58 by 29, at 78 per cent of its size, so
    // an even ring of stone is left round it.
    c.ellipse(o.x, o.y - 44, rx * 0.78, rx * 0.39);
    fillOutlined(
        c,
        Paint::radial(o.x, o.y - 44, 2, o.x, o.y - 44, rx * 0.8, {{0, hex("#2f6a8e")}, {1, hex("#0c1a26")}}),
        1.6);
    for (int row = 0; row < 3; ++row) {
        const double y = o.y - 44 + row * 15 + 15;
        c.beginPath();
        // Walks the front half of the oval from left to right in 24 short pieces. The three
        // courses are 15 pixels apart, starting at the rim.
        for (int i = 0; i <= 24; ++i) {
            const double a = M_PI - M_PI * i / 24;
            const double px = o.x + std::cos(a) * rx, py = y + std::sin(a) * rx * 0.5 - 15;
            if (i == 0)
                c.moveTo(px, py);
            else
                c.lineTo(px, py);
        }
        c.setStroke(stone.shade(-0.5).withAlpha(0.55));
        c.setLineWidth(1.3);
        c.stroke();
        for (int k = 0; k < 6; ++k) {
            // Odd rows move their joints by half a stone, so they fall between those of the row
            // above. The largest value, 6 out of 6.5, still lies on the front half.
            const double a = M_PI - M_PI * (k + (row % 2 ? 0.5 : 0) + 0.5) / 6.5;
            const double px = o.x + std::cos(a) * rx, py = y + std::sin(a) * rx * 0.5 - 15;
            line(c, px, py - 15, px, py, stone.shade(-0.5).withAlpha(0.5), 1.2);
        }
    }
    post(46);
    // The near slope comes after the front post and the ring and hides the post's upper end. It
    // shares the ridge points with the far slope, so the roof closes at the top.
    const Poly front{iso.p(-64, 34, ze), iso.p(64, 34, ze), iso.p(64, 0, zr), iso.p(-64, 0, zr)};
    polyPath(c, front);
    fillOutlined(c, vertical(front[3].y, front[0].y, hex("#c0554a"), hex("#8a342c")));
    // Rows of tiles at a quarter, half and three quarters of the way up. Depth and height move
    // together to keep them on the slope: half way is depth 17 at height 171.
    for (int k = 1; k < 4; ++k) {
        const double t = k / 4.0;
        const Pt a = iso.p(-64, 34 * (1 - t), ze + (zr - ze) * t),
                 b = iso.p(64, 34 * (1 - t), ze + (zr - ze) * t);
        line(c, a.x, a.y, b.x, b.y, hex("#4a1a16").withAlpha(0.6), 1.6);
    }
    // the gable end, boarded
    const Poly gable{iso.p(64, -34, ze), iso.p(64, 34, ze), iso.p(64, 0, zr)};
    polyPath(c, gable);
    fillOutlined(c, vertical(gable[2].y, gable[1].y, kWood.shade(-0.2), kWood.shade(-0.45)));
    for (double y : {-17.0, 0.0, 17.0}) {
        // Each board seam ends at the roof line, which falls evenly from the ridge to the eaves:
        // the middle one reaches 196, those at 17 to either side reach 171.
        const Pt a = iso.p(64, y, ze), b = iso.p(64, y, ze + (zr - ze) * (1 - std::abs(y) / 34));
        line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.6).withAlpha(0.6), 1.3);
    }
    (void)rng;
}

} // namespace

// The one function here that other code can call. It appends to the list and leaves earlier
// entries alone. Nothing is drawn at this point; each entry keeps a function that draws the piece
// when it is called with a canvas and a generator.
void addDungeon(std::vector<Miniature>& out) {
    auto add = [&](std::string file, std::string name, double scale, std::vector<std::string> tags, int w,
                   int h, std::function<void(ArtCanvas&, SeededRandom&)> draw) {
        // The fields are filled by position, so this order must match the members of Miniature.
        // The arguments were taken by value and are moved on, which avoids a second copy of
        // strings, tags and function.
        out.push_back({std::move(file), std::move(name), scale, std::move(tags), w, h, std::move(draw)});
    };
    // The two numbers after the tags are the picture's width and height. Most coordinates in the
    // drawing functions are fixed, so a new size here usually means adjusting the piece as well.
    add("p2_dungeon_pillar.png", "Columna", 0.55, {"mazmorra", "piedra", "columna"}, 160, 304,
        [](ArtCanvas& c, SeededRandom& r) { pillar(c, r, false); });
    // Wider than the intact pillar to make room for the fallen drum, and lower because the shaft
    // is half as tall.
    add("p2_dungeon_pillar_broken.png", "Columna rota", 0.55, {"mazmorra", "piedra", "ruina"}, 192, 224,
        [](ArtCanvas& c, SeededRandom& r) { pillar(c, r, true); });
    add("p2_dungeon_door.png", "Puerta de mazmorra", 0.6, {"mazmorra", "puerta", "madera"}, 176, 272,
        [](ArtCanvas& c, SeededRandom& r) { dungeonDoor(c, r); });
    add("p2_dungeon_gate.png", "Reja", 0.6, {"mazmorra", "puerta", "hierro"}, 176, 272,
        [](ArtCanvas& c, SeededRandom& r) { gate(c, r); });
    add("p2_dungeon_chest.png", "Cofre", 0.4, {"mazmorra", "cofre", "tesoro"}, 160, 144,
        [](ArtCanvas& c, SeededRandom& r) { chest(c, r, false); });
    add("p2_dungeon_chest_open.png", "Cofre abierto", 0.4, {"mazmorra", "cofre", "tesoro", "oro"}, 160, 160,
        [](ArtCanvas& c, SeededRandom& r) { chest(c, r, true); });
    add("p2_dungeon_torch.png", "Antorcha de pie", 0.4, {"mazmorra", "luz", "fuego"}, 96, 240,
        [](ArtCanvas& c, SeededRandom& r) { standingTorch(c, r); });
    add("p2_dungeon_brazier.png", "Brasero", 0.45, {"mazmorra", "luz", "fuego"}, 144, 208,
        [](ArtCanvas& c, SeededRandom& r) { brazier(c, r); });
    add("p2_dungeon_barrel.png", "Barril", 0.35, {"mazmorra", "barril", "madera"}, 112, 144,
        [](ArtCanvas& c, SeededRandom&) {
            // These are plain pixel positions that fit only a picture of 112 × 144.
            groundShadow(c, 62, 122, 46, 18, 0.38);
            barrel(c, 56, 124, 34, 92, kWood);
        });
    add("p2_dungeon_barrels.png", "Barriles", 0.45, {"mazmorra", "barril", "madera", "almacén"}, 192, 176,
        [](ArtCanvas& c, SeededRandom&) {
            groundShadow(c, 104, 150, 84, 30, 0.38);
            // The two rear barrels come first and the front one, whose base is about 30 pixels
            // lower, last, so it overlaps both.
            barrel(c, 66, 128, 30, 84, kWood.shade(-0.05));
            barrel(c, 128, 126, 30, 84, kWood);
            barrel(c, 96, 156, 32, 88, kWood.shade(0.05));
        });
    add("p2_dungeon_crate.png", "Caja", 0.35, {"mazmorra", "caja", "madera", "almacén"}, 128, 144,
        [](ArtCanvas& c, SeededRandom&) {
            const Iso iso = viewFor(c, 36);
            shadowUnder(c, iso, 36);
            isoBox(c, iso, -36, -36, 0, 36, 36, 62, kWood.shade(0.1));
            // Dresses the two visible sides with the same steps: board seams, frame, brace, thin
            // edge lines, outline. The right side takes darker tones.
            for (int f = 0; f < 2; ++f) {
                const Poly face =
                    f == 0 ? isoLeft(iso, -36, 36, 36, 0, 62) : isoRight(iso, 36, -36, 36, 0, 62);
                const Colour frame = kWood.shade(f == 0 ? -0.05 : -0.35);
                // Three seams at 15.5, 31 and 46.5 divide the height of 62 into four boards. The
                // frame painted later covers their ends.
                for (int k = 1; k < 4; ++k) {
                    const double z = 62.0 * k / 4;
                    const Pt a = f == 0 ? iso.p(-36, 36, z) : iso.p(36, -36, z);
                    const Pt b = f == 0 ? iso.p(36, 36, z) : iso.p(36, 36, z);
                    line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.6).withAlpha(0.5), 1.3);
                }
                for (int e = 0; e < 4; ++e) {
                    // The remainder leads from the last corner back to the first and closes the
                    // frame, so the face must have four corners.
                    const Pt a = face[e], b = face[(e + 1) % 4];
                    line(c, a.x, a.y, b.x, b.y, frame, 7);
                }
                // The brace runs between opposite corners, 0 and 2, in the tone of the frame.
                line(c, face[0].x, face[0].y, face[2].x, face[2].y, frame, 7);
                for (int e = 0; e < 4; ++e) {
                    const Pt a = face[e], b = face[(e + 1) % 4];
                    line(c, a.x, a.y, b.x, b.y, kWood.shade(-0.55).withAlpha(0.45), 1.2);
                }
                // The 7-pixel frame is centred on the edges and so covers the outline already
                // drawn by the box; the path is set again and outlined once more on top.
                polyPath(c, face);
                outline(c);
            }
        });
    add("p2_dungeon_bones.png", "Huesos", 0.35, {"mazmorra", "huesos", "cripta"}, 176, 128,
        [](ArtCanvas& c, SeededRandom& r) { bones(c, r); });
    add("p2_dungeon_skull.png", "Calavera", 0.3, {"mazmorra", "huesos", "cripta"}, 112, 112,
        [](ArtCanvas& c, SeededRandom& r) { skullPiece(c, r); });
    add("p2_dungeon_coffin.png", "Ataúd", 0.5, {"mazmorra", "cripta", "madera"}, 208, 144,
        [](ArtCanvas& c, SeededRandom& r) { coffin(c, r); });
    add("p2_dungeon_table.png", "Mesa tosca", 0.45, {"mazmorra", "mueble", "madera"}, 208, 176,
        [](ArtCanvas& c, SeededRandom& r) { dungeonTable(c, r); });
    add("p2_dungeon_stairs.png", "Escaleras", 0.55, {"mazmorra", "escalera", "piedra"}, 208, 208,
        [](ArtCanvas& c, SeededRandom& r) { stairs(c, r, kStone, 5, false); });
    add("p2_dungeon_wall.png", "Muro de mazmorra", 0.6, {"mazmorra", "muro", "piedra"}, 176, 224,
        [](ArtCanvas& c, SeededRandom& r) { dungeonWall(c, r); });
    add("p2_dungeon_cage.png", "Jaula", 0.5, {"mazmorra", "hierro", "prisión"}, 144, 256,
        [](ArtCanvas& c, SeededRandom& r) { cage(c, r); });
    add("p2_dungeon_spikes.png", "Trampa de pinchos", 0.45, {"mazmorra", "trampa", "hierro"}, 176, 128,
        [](ArtCanvas& c, SeededRandom& r) { spikes(c, r); });

    add("cave_entrance.png", "Entrada de cueva", 0.8, {"cueva", "roca", "entrada"}, 288, 224,
        [](ArtCanvas& c, SeededRandom& r) { caveEntrance(c, r); });
    add("cave_stalagmite_1.png", "Estalagmita", 0.45, {"cueva", "roca"}, 112, 192,
        [](ArtCanvas& c, SeededRandom& r) {
            stalagmite(c, r, 1);
            // A small rock beside the single stalagmite, with its base 4 pixels lower so that it
            // looks nearer. It continues with the same generator, so its shape depends on the
            // numbers the stalagmite has used.
            rock(c, c.width() * 0.76, c.height() - 12, 14, 16, hex("#8c8272"), r, 7, 1.6);
        });
    add("cave_stalagmite_2.png", "Estalagmitas", 0.5, {"cueva", "roca"}, 176, 192,
        [](ArtCanvas& c, SeededRandom& r) { stalagmite(c, r, 3); });
    add("cave_rock.png", "Roca de cueva", 0.45, {"cueva", "roca"}, 192, 144,
        [](ArtCanvas& c, SeededRandom& r) { caveRock(c, r); });
    add("cave_mushroom_glow.png", "Setas luminosas", 0.35, {"cueva", "setas", "luz"}, 144, 128,
        [](ArtCanvas& c, SeededRandom& r) { glowMushrooms(c, r); });
    add("cave_pool.png", "Charca de cueva", 0.55, {"cueva", "agua"}, 224, 128,
        [](ArtCanvas& c, SeededRandom& r) { cavePool(c, r); });

    add("stone_block.png", "Bloque de piedra", 0.4, {"piedra", "bloque", "ruina"}, 128, 160,
        [](ArtCanvas& c, SeededRandom& r) { stoneBlock(c, r); });
    add("stone_wall.png", "Muro en ruinas", 0.6, {"piedra", "muro", "ruina"}, 192, 208,
        [](ArtCanvas& c, SeededRandom& r) { ruinedWall(c, r); });
    add("stone_arch.png", "Arco de piedra", 0.7, {"piedra", "arco", "ruina"}, 208, 304,
        [](ArtCanvas& c, SeededRandom& r) { stoneArch(c, r); });
    add("stone_bench.png", "Banco de piedra", 0.45, {"piedra", "banco", "plaza"}, 176, 128,
        [](ArtCanvas& c, SeededRandom& r) { bench(c, r); });
    add("stone_obelisk.png", "Obelisco", 0.6, {"piedra", "monumento", "runa"}, 112, 288,
        [](ArtCanvas& c, SeededRandom& r) { obelisk(c, r); });
    add("stone_tomb.png", "Lápida", 0.35, {"piedra", "cripta", "cementerio"}, 112, 144,
        [](ArtCanvas& c, SeededRandom& r) { tombstone(c, r); });
    add("stone_well.png", "Pozo de piedra", 0.6, {"piedra", "pozo", "agua", "aldea"}, 208, 240,
        [](ArtCanvas& c, SeededRandom& r) { stoneWell(c, r); });
}

} // namespace kalidora::packart
