// The eleven props, drawn from their foot point and multiplied by their scale; line widths and
// corner radii stay as they are. A flipped prop is mirrored about its x.
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/numeric.h"
#include "render/surface/csscolour.h"
#include "sceneart/hashnoise.h"
#include "sceneart/platformcanvas.h"

namespace kalidora::platformart {

namespace {

constexpr double kPi = std::numbers::pi;

// What each prop painter needs, taken apart there by position with a structured binding, so the
// order of the fields matters. Since y grows downwards, y - 20 * k lies above the foot: with k = 2
// a pine's trunk is 40 pixels high.
struct Foot {
    Surface& s;
    const PlatformPalette& pal;
    double x, y, k; // k: the prop's scale
};

// The radius is passed in unscaled pixels, so a prop drawn at twice its size keeps corners as
// tight as before.
void fillRounded(Surface& s, double x, double y, double w, double h, double r, const QColor& colour) {
    roundedRect(s, x, y, w, h, r);
    s.setFillStyle(colour);
    s.fill();
}

// An upright triangle: base is the y of its lower edge and half is half its width. A base of y -
// 18 and a height of 40 put the tip at y - 58.
void triangle(Surface& s, double x, double base, double half, double height, const QColor& colour) {
    fillPolygon(s, {{x - half, base}, {x, base - height}, {x + half, base}}, colour);
}

// The three tiers go from the lowest up, each starting below the tip of the one before. At k = 1
// they span 18 to 58, 46 to 82 and 72 to 106 pixels above the foot, so in this order each upper
// tier hides the tip under it and the crown shows no gaps.
void pine(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 22 * k);
    fillRect(s, x - 4 * k, y - 20 * k, 8 * k, 20 * k, opaque(pal.woodDark));
    fillRect(s, x - 3 * k, y - 18 * k, 2 * k, 16 * k, withAlpha(pal.woodLight, 0.4));
    triangle(s, x, y - 18 * k, 28 * k, 40 * k, opaque(pal.grassDark));
    triangle(s, x, y - 46 * k, 22 * k, 36 * k, opaque(pal.grass));
    triangle(s, x, y - 72 * k, 15 * k, 34 * k, opaque(pal.grassLight));
    fillPolygon(s, {{x - 12 * k, y - 52 * k}, {x - 2 * k, y - 66 * k}, {x - 4 * k, y - 46 * k}},
                withAlpha(pal.grassLight, 0.55));
}

// The trunk is 44 scaled pixels high and the dark circles come down to 34, so the crown has to
// follow the trunk to cover its top. The circles then go from dark to light, the smaller and
// brighter ones over the larger.
void tree(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 26 * k);
    fillRounded(s, x - 5 * k, y - 44 * k, 10 * k, 44 * k, 3, opaque(pal.woodDark));
    fillRect(s, x - 3.5 * k, y - 40 * k, 2.4 * k, 36 * k, withAlpha(pal.woodLight, 0.4));
    fillCircle(s, x - 18 * k, y - 58 * k, 24 * k, opaque(pal.grassDark));
    fillCircle(s, x + 16 * k, y - 62 * k, 26 * k, opaque(pal.grassDark));
    fillCircle(s, x, y - 78 * k, 28 * k, opaque(pal.grass));
    fillCircle(s, x - 10 * k, y - 86 * k, 18 * k, opaque(pal.grassLight));
    // The noise takes only the index and the rounded y, so the spots do not depend on x: two trees
    // on the same ground line get the same pattern. A change in how y is rounded would change the
    // pictures of existing levels.
    const double ry = roundHalfUp(y);
    for (int l = 0; l < 5; ++l)
        fillCircle(s, x + (9 * l - 22) * k, y - (92 + 10 * hashNoise(l, ry, 93)) * k, 2.2 * k,
                   withAlpha(pal.grassLight, 0.7));
}

void rock(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 18 * k);
    const double ry = roundHalfUp(y);
    s.beginPath();
    for (int l = 0; l < 7; ++l) {
        // Seven points, 30 degrees apart, run from the left over the top to the right, as the sine
        // is negative or zero between pi and 2 pi. The outline is stretched 1.5 times sideways:
        // with k = 1 and a noise of 0.5, u is 18 and the points go from x - 27 through y - 18 to x
        // + 27.
        const double angle = kPi + kPi * l / 6, u = (14 + 8 * hashNoise(l, ry, 95)) * k;
        const double px = x + 1.5 * u * std::cos(angle), py = y + u * std::sin(angle);
        if (l == 0)
            s.moveTo(px, py);
        else
            s.lineTo(px, py);
    }
    // Closing the path draws the flat underside along the ground, from the last point back to the
    // first.
    s.closePath();
    s.setFillStyle(opaque(pal.stoneDark));
    s.fill();
    // The foot of this lighter face stays two unscaled pixels above the ground, so a strip of the
    // dark outline shows beneath it.
    fillPolygon(s,
                {{x - 14 * k, y - 2}, {x - 6 * k, y - 20 * k}, {x + 8 * k, y - 12 * k}, {x + 12 * k, y - 2}},
                opaque(pal.stone));
    fillPolygon(s, {{x - 5 * k, y - 18 * k}, {x + 2 * k, y - 21 * k}, {x + 4 * k, y - 14 * k}},
                withAlpha(pal.stoneLight, 0.65));
}

// The dark circles make the outline and must come first, with the mid and light ones on top. The
// outline dips up to 6.3 scaled pixels below the foot (14 - 7.7), well within the 46 that
// paintProp allows downwards.
void bush(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 16 * k);
    const QColor dark = opaque(pal.grassDark), mid = opaque(pal.grass),
                 light = withAlpha(pal.grassLight, 0.85);
    fillCircle(s, x - 12 * k, y - 6.6 * k, 12 * k, dark);
    fillCircle(s, x + 12 * k, y - 6.6 * k, 12 * k, dark);
    fillCircle(s, x, y - 7.7 * k, 14 * k, dark);
    fillCircle(s, x - 4 * k, y - 12 * k, 10 * k, mid);
    fillCircle(s, x + 8 * k, y - 10 * k, 8 * k, mid);
    fillCircle(s, x - 7 * k, y - 16 * k, 3.4 * k, light);
    fillCircle(s, x + 4 * k, y - 14 * k, 2.4 * k, light);
}

void torch(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 8 * k);
    fillRect(s, x - 3 * k, y - 46 * k, 6 * k, 46 * k, opaque(pal.woodDark));
    fillRect(s, x - 2 * k, y - 44 * k, 1.8 * k, 40 * k, withAlpha(pal.woodLight, 0.4));
    fillPolygon(
        s,
        {{x - 8 * k, y - 48 * k}, {x + 8 * k, y - 48 * k}, {x + 5 * k, y - 38 * k}, {x - 5 * k, y - 38 * k}},
        opaque(pal.metalDark));
    fillRect(s, x - 7 * k, y - 47.5 * k, 14 * k, 1.4 * k, withAlpha(pal.metalLight, 0.7));
    // A fixed factor from the torch's rounded position, so neighbouring torches differ but each
    // keeps its flame on every run. A noise of 0.5 gives 1.1, which lifts the tip from 76 to 83.6
    // scaled pixels and widens the base from 6 to 6.6 on each side.
    const double flicker = 1 + 0.2 * hashNoise(roundHalfUp(x), roundHalfUp(y), 97);
    s.beginPath();
    s.moveTo(x - 6 * k * flicker, y - 50 * k);
    s.quadraticCurveTo(x - 8 * k, y - 66 * k, x, y - 76 * k * flicker);
    s.quadraticCurveTo(x + 8 * k, y - 64 * k, x + 6 * k * flicker, y - 50 * k);
    s.closePath();
    s.setFillStyle(opaque(hexRgb("#ff8a2a")));
    s.fill();
    // The inner flame does not use the factor. Its tip at 68 scaled pixels stays below the outer
    // tip, which is at 76 when the factor is 1.
    s.beginPath();
    s.moveTo(x - 3.4 * k, y - 51 * k);
    s.quadraticCurveTo(x - 4 * k, y - 62 * k, x, y - 68 * k);
    s.quadraticCurveTo(x + 4.4 * k, y - 61 * k, x + 3.2 * k, y - 51 * k);
    s.closePath();
    s.setFillStyle(opaque(hexRgb("#ffd24a")));
    s.fill();
    fillEllipse(s, x, y - 56 * k, 1.8 * k, 3.6 * k, 0, opaque(hexRgb("#fff6c8")));
}

void crate(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    const double c = 32 * k;
    propShadow(s, x, y, 0.6 * c);
    roundedRect(s, x - c / 2, y - c, c, c, 3);
    s.setFillStyle(vertical(y - c, y, {{0, opaque(pal.woodLight)}, {1, opaque(pal.woodDark)}}));
    s.fill();
    // The fill leaves the rounded rectangle as the current path, so this stroke outlines it. It
    // has to come before another path is begun.
    s.setStrokeStyle(withAlpha(hexRgb("#14100c"), 0.55));
    s.setLineWidth(2);
    s.stroke();
    const QColor brace = withAlpha(pal.woodDark, 0.85);
    // The braces keep a fixed inset of 4 pixels at any scale. At k = 1 the first runs from (x -
    // 12, y - 28) to (x + 12, y - 4).
    strokeLine(s, x - c / 2 + 4, y - c + 4, x + c / 2 - 4, y - 4, brace, 3);
    strokeLine(s, x + c / 2 - 4, y - c + 4, x - c / 2 + 4, y - 4, brace, 3);
    fillRect(s, x - c / 2 + 3, y - c + 2.5, c - 6, 2, withAlpha(pal.woodLight, 0.5));
    const QColor nail = withAlpha(pal.metalDark, 0.7);
    // The offsets count from the middle of the crate, not from its foot. At k = 1 they are 11.52
    // pixels, which puts the four nails just inside the ends of the braces.
    for (const double dx : {-0.36, 0.36})
        for (const double dy : {-0.36, 0.36})
            fillCircle(s, x + dx * c, y - c / 2 + dy * c, 1.4 * k, nail);
}

void barrel(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    const double bw = 26 * k, bh = 36 * k;
    propShadow(s, x, y, 0.55 * bw);
    roundedRect(s, x - bw / 2, y - bh, bw, bh, 6);
    // The lightest stop lies a little left of the middle, which makes the flat rectangle look
    // round.
    s.setFillStyle(
        horizontal(x - bw / 2, x + bw / 2,
                   {{0, opaque(pal.woodDark)}, {0.45, opaque(pal.woodLight)}, {1, opaque(pal.wood)}}));
    s.fill();
    s.setStrokeStyle(withAlpha(hexRgb("#14100c"), 0.5));
    s.setLineWidth(1.6);
    s.stroke();
    for (const double at : {0.22, 0.78}) {
        // The fractions count down from the top of the barrel: at k = 1 the hoops start 28.08 and
        // 7.92 pixels above the foot. They stick out 1.5 pixels on both sides, over the outline,
        // and so are drawn after it.
        const double hy = y - bh + at * bh;
        fillRect(s, x - bw / 2 - 1.5, hy, bw + 3, 4, opaque(pal.metalDark));
        fillRect(s, x - bw / 2 - 1.5, hy, bw + 3, 1.2, withAlpha(pal.metalLight, 0.6));
    }
    const QColor stave = withAlpha(pal.woodDark, 0.6);
    for (const double sx : {x - 0.3 * bw, x, x + 0.3 * bw})
        strokeLine(s, sx, y - bh + 5, sx, y - 4, stave, 1);
    fillEllipse(s, x - 0.2 * bw, y - bh + 6, 0.16 * bw, 2.4 * k, 0, withAlpha(pal.woodLight, 0.45));
}

void sign(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 10 * k);
    fillRect(s, x - 2.6 * k, y - 46 * k, 5.2 * k, 46 * k, opaque(pal.woodDark));
    // The board covers 28 to 50 scaled pixels above the foot and the post ends at 46, so the board
    // is painted second to hide the end of the post.
    roundedRect(s, x - 20 * k, y - 50 * k, 40 * k, 22 * k, 3);
    s.setFillStyle(vertical(y - 48 * k, y - 26 * k, {{0, opaque(pal.woodLight)}, {1, opaque(pal.wood)}}));
    s.fill();
    s.setStrokeStyle(withAlpha(hexRgb("#14100c"), 0.5));
    s.setLineWidth(1.6);
    s.stroke();
    const QColor text = withAlpha(pal.woodDark, 0.8);
    strokeLine(s, x - 14 * k, y - 43 * k, x + 14 * k, y - 43 * k, text, 2);
    strokeLine(s, x - 14 * k, y - 37 * k, x + 14 * k, y - 37 * k, text, 2);
}

void lamp(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 9 * k);
    fillRect(s, x - 2.4 * k, y - 68 * k, 4.8 * k, 68 * k, opaque(pal.metalDark));
    fillRect(s, x - 1.4 * k, y - 66 * k, 1.4 * k, 62 * k, withAlpha(pal.metalLight, 0.55));
    fillRect(s, x - 12 * k, y - 72 * k, 24 * k, 3.4 * k, opaque(pal.metalDark));
    // The glass is painted over the pole and the crossbar, and the roof after it, since the roof's
    // lower edge has to cover the outline along the top of the glass.
    roundedRect(s, x - 7 * k, y - 70 * k, 14 * k, 14 * k, 3);
    s.setFillStyle(opaque(hexRgb("#ffd98a")));
    s.fill();
    s.setStrokeStyle(withAlpha(hexRgb("#5a3a10"), 0.8));
    s.setLineWidth(1.6);
    s.stroke();
    fillPolygon(s, {{x - 9 * k, y - 70 * k}, {x, y - 78 * k}, {x + 9 * k, y - 70 * k}},
                opaque(pal.metalDark));
    fillRect(s, x - 2 * k, y - 66 * k, 4 * k, 6 * k, opaque(hexRgb("#fff3c2")));
}

void mushroom(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    propShadow(s, x, y, 8 * k);
    fillRect(s, x - 2.4 * k, y - 12 * k, 4.8 * k, 12 * k, opaque(hexRgb("#e9dcc3")));
    s.beginPath();
    // From pi to 2 pi the arc passes over the top, and closing it gives the cap its flat lower
    // edge. The absolute value keeps the radius from going negative when the scale is.
    s.arc(x, y - 13 * k, std::abs(8.5 * k), kPi, 2 * kPi);
    s.closePath();
    s.setFillStyle(opaque(hexRgb("#d4573a")));
    s.fill();
    const QColor spot = withAlpha(hexRgb("#ffd9b0"), 0.95);
    fillCircle(s, x - 3.4 * k, y - 15 * k, 1.4 * k, spot);
    fillCircle(s, x + 2.2 * k, y - 17 * k, 1.4 * k, spot);
    fillCircle(s, x + 0.4 * k, y - 12 * k, 1.4 * k, spot);
    fillRect(s, x - 2.4 * k, y - 2, 4.8 * k, 2, withAlpha(pal.grassDark, 0.4));
}

// The one prop that hangs: its foot point is where it meets the ceiling, and the shape grows
// downwards to a tip at y + 44 * k. It therefore has no ground shadow.
void stalactite(const Foot& f) {
    auto& [s, pal, x, y, k] = f;
    fillPolygon(s, {{x - 8 * k, y}, {x + 8 * k, y}, {x + 2 * k, y + 34 * k}, {x - 3 * k, y + 44 * k}},
                opaque(pal.stoneDark));
    fillPolygon(s, {{x - 5 * k, y + 2}, {x - k, y + 2}, {x - 1.5 * k, y + 26 * k}},
                withAlpha(pal.stoneLight, 0.5));
}

// Names are compared exactly, capitals included, so "Pine" would be painted as a bush. A new kind
// needs a line here, and its size must fit the box tested in paintProp.
void drawProp(std::string_view kind, const Foot& f) {
    if (kind == "pine") return pine(f);
    if (kind == "tree") return tree(f);
    if (kind == "rock") return rock(f);
    if (kind == "torch") return torch(f);
    if (kind == "crate") return crate(f);
    if (kind == "barrel") return barrel(f);
    if (kind == "sign") return sign(f);
    if (kind == "lamp") return lamp(f);
    if (kind == "mushroom") return mushroom(f);
    if (kind == "stalactite") return stalactite(f);
    bush(f); // "bush" and any kind this painter does not know
}

} // namespace

// The box is as wide to the left as to the right, so it holds for a flipped prop too. The test
// comes before the surface state is saved, so leaving early needs no restore.
void paintProp(Canvas& c, const Prop& prop) {
    const double k = propScale(prop), reach = std::abs(k);
    // The largest props reach 44 scaled pixels sideways, 110 up (a tree's crown) and 46 down (a stalactite).
    if (!c.touches(prop.x - 44 * reach, prop.y - 110 * reach, prop.x + 44 * reach, prop.y + 46 * reach, 6))
        return;
    Surface& s = c.s;
    const bool flip = prop.flip.value_or(false);
    if (flip) {
        s.save();
        // Together the two calls send a point px to 2 * x - px: with the foot at 100, 90 lands on
        // 110 and the foot stays. In the opposite order 90 would land on -290, far from the prop.
        s.translate(2 * prop.x, 0);
        s.scale(-1, 1);
    }
    drawProp(prop.kind, {s, c.pal, prop.x, prop.y, k});
    // Without this, whatever is drawn next on the surface would be mirrored as well.
    if (flip) s.restore();
}

} // namespace kalidora::platformart
