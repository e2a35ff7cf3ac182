// The bodies of a level by material and style, water, one-way planks, lava and spikes. Every
// repeated detail is visited only where it meets the picture (forSteps), and the details
// scattered by hash over a body are bounded because its edges are kept within reach.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "render/surface/csscolour.h"
#include "sceneart/hashnoise.h"
#include "sceneart/platformcanvas.h"

namespace kalidora::platformart {

namespace {

constexpr double kPi = std::numbers::pi;
// How far past the picture's edge a repeated detail may start and still show.
constexpr double kSlack = 8;

// A body's soft shadow on the ground line, fading with its height above it.
void castShadow(Canvas& c, const Box& b, double fade, double strength, double below, double flatten,
                double radius) {
    // A body resting on the ground line, or below it, casts the full strength, and the shadow
    // weakens linearly with height. With fade 420 and strength 0.22, a bottom edge 105 above the
    // line gives 0.75 * 0.22 = 0.165.
    const double d = c.G - b.bottom();
    const double alpha = clampValue(1 - d / fade, 0, 1) * strength;
    const double r = radius * std::abs(b.w);
    // Written as negated comparisons so that NaN also ends here.
    if (!(alpha > 0.01) || !(r > 0)) return;
    const double cx = b.x + b.w / 2, cy = c.G + below;
    if (!c.touches(cx - r, cy - r * flatten, cx + r, cy + r * flatten)) return;
    Surface& s = c.s;
    s.save();
    // The circle and its gradient are drawn around the origin and squashed together by the scale,
    // so the fade follows the ellipse.
    s.translate(cx, cy);
    s.scale(1, flatten);
    Gradient g = Gradient::radial(0, 0, 4, 0, 0, r);
    g.addColorStop(0, cssRgba(10, 12, 20, alpha));
    g.addColorStop(1, cssRgba(10, 12, 20, 0));
    s.beginPath();
    s.arc(0, 0, r, 0, 2 * kPi);
    s.setFillStyle(g);
    s.fill();
    s.restore();
}

// Rows of stone blocks of size a; each row walks its blocks from the body's left edge, since
// a block's length depends on where it starts.
void stoneBlocks(Canvas& c, const Box& b, double a) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, b.h, opaque(pal.stoneDark));
    const QColor light = opaque(shade(pal.stone, 0.12)), mid = opaque(pal.stone),
                 dark = opaque(shade(pal.stone, -0.12));
    const QColor highlight = withAlpha(pal.stoneLight, 0.28);
    const double right = c.view.right() + kSlack;
    forSteps(b.y, a, b.bottom(), c.view.top() - a, c.view.bottom() + 1, [&](long long row, double by) {
        double p = 0;
        // Odd rows start 0.8 a further left so the joints don't line up; drawBody's clip cuts off
        // what sticks out at either end.
        for (double bx = row % 2 == 1 ? b.x - 0.8 * a : b.x; bx < b.right() && bx <= right; bx += p) {
            // Lengths run from 1.5 a to 3.1 a, that is 27 to 55.8 for a = 18. p is set before the
            // visibility test because the loop's step uses it even when the block is skipped.
            p = a * (1.5 + 1.6 * hashNoise(roundHalfUp(bx), roundHalfUp(by), 61));
            if (bx + p < c.view.left() - kSlack) continue;
            // A second hash, over 5-pixel cells, picks the shade: about 30 percent light, 36
            // middle and 34 dark.
            const double g = hashNoise(roundHalfUp(bx / 5), roundHalfUp(by / 5), 63);
            fillRect(s, bx + 1, by + 1, p - 2, a - 2, g > 0.7 ? light : g > 0.34 ? mid : dark);
            fillRect(s, bx + 2, by + 1.5, p - 4, 1.4, highlight);
        }
    });
}

void soil(Canvas& c, const Box& b, bool ground) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, b.h,
             vertical(b.y, b.bottom(),
                      {{0, opaque(pal.soilLight)}, {0.3, opaque(pal.soil)}, {1, opaque(pal.soilDark)}}));
    s.setStrokeStyle(withAlpha(pal.soilDark, 0.22));
    s.setLineWidth(1.5);
    // Four wavy layer lines at fifths of the height. The curve's control points lie 5 above and
    // below p, which the 6-pixel test covers together with half the stroke.
    for (int m = 1; m <= 4; ++m) {
        const double p = b.y + b.h * m / 5;
        if (!c.touches(b.x, p - 6, b.right(), p + 6)) continue;
        s.beginPath();
        s.moveTo(b.x, p);
        s.bezierCurveTo(b.x + 0.3 * b.w, p - 5, b.x + 0.6 * b.w, p + 5, b.right(), p - 2);
        s.stroke();
    }
    // The top edge is rounded before it is hashed, since the hash itself would cut its fraction
    // off. Bodies at different heights get different scatter, and two with the same top share it
    // in proportion to their size.
    const double ry = roundHalfUp(b.y);
    const double pebbles = roundHalfUp(b.w / 30);
    const QColor stone = withAlpha(pal.stone, 0.5), light = withAlpha(pal.soilLight, 0.5);
    for (double m = 0; m < pebbles; ++m) {
        const double px = b.x + b.w * hashNoise(m, ry, 51);
        // Pebble centres start 20 below the top, under the cap band, and end 6 above the bottom;
        // at heights under 27 the range stays at one pixel instead of shrinking to nothing or
        // turning negative.
        const double py = b.y + 20 + std::max(1.0, b.h - 26) * hashNoise(m, ry, 53);
        const double r = 1.2 + 2.6 * hashNoise(m, ry, 55);
        if (!c.touches(px - 1.4 * r, py - 1.4 * r, px + 1.4 * r, py + 1.4 * r)) continue;
        fillEllipse(s, px, py, 1.4 * r, r, 3 * hashNoise(m, 5, 59),
                    hashNoise(m, 3, 57) > 0.5 ? stone : light);
    }
    if (ground) fillRect(s, b.x, b.bottom() - 18, b.w, 18, withAlpha(Rgb{}, 0.1));
}

void planks(Canvas& c, const Box& b) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, b.h,
             vertical(b.y, b.bottom(), {{0, opaque(pal.wood)}, {1, opaque(pal.woodDark)}}));
    const QColor seam = withAlpha(pal.woodDark, 0.6), edge = withAlpha(pal.woodLight, 0.28);
    // Seams start one plank below the top, so none falls on the top edge, and each has a light
    // line just beneath it.
    forSteps(b.y + 20, 20, b.bottom(), c.view.top() - 4, c.view.bottom() + 2, [&](long long, double ly) {
        strokeLine(s, b.x, ly, b.right(), ly, seam, 1.6);
        strokeLine(s, b.x, ly + 1.6, b.right(), ly + 1.6, edge, 1);
    });
    const double ry = roundHalfUp(b.y);
    const double nails = roundHalfUp(b.w / 46);
    const QColor nail = withAlpha(pal.metalDark, 0.5);
    for (double u = 0; u < nails; ++u) {
        const double nx = b.x + b.w * hashNoise(u, ry, 67), ny = b.y + b.h * hashNoise(u, ry, 69);
        if (c.touches(nx, ny, nx, ny, 2)) fillCircle(s, nx, ny, 1.6, nail);
    }
}

void plates(Canvas& c, const Box& b) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, b.h,
             vertical(b.y, b.bottom(), {{0, opaque(shade(pal.metal, 0.14))}, {1, opaque(pal.metalDark)}}));
    const QColor outline = withAlpha(hexRgb("#0a0d12"), 0.3), highlight = withAlpha(pal.metalLight, 0.35);
    const QColor rivet = withAlpha(hexRgb("#0c0f14"), 0.45), shine = withAlpha(pal.metalLight, 0.7);
    forSteps(b.y, 34, b.bottom(), c.view.top() - 36, c.view.bottom() + 2, [&](long long, double py) {
        // Rows alternate by their place on the picture's 34-pixel grid, so plates stagger.
        const bool odd = std::fmod(std::floor(roundHalfUp(py) / 34), 2) != 0;
        // Odd rows begin half a plate to the left. The bounds start a little more than a plate
        // before the view, so one that is cut by the view's edge is still drawn.
        forSteps(odd ? b.x - 29 : b.x, 58, b.right(), c.view.left() - 60, c.view.right() + 2,
                 [&](long long, double px) {
                     s.setStrokeStyle(outline);
                     s.setLineWidth(1.6);
                     s.strokeRect(px, py, 58, 34);
                     fillRect(s, px + 3, py + 2, 52, 1.6, highlight);
                     for (const auto& [rx, ry] : {std::pair{px + 6, py + 6}, std::pair{px + 52, py + 28}}) {
                         fillCircle(s, rx, ry, 2.2, rivet);
                         fillCircle(s, rx - 0.5, ry - 0.5, 1.2, shine);
                     }
                 });
    });
}

void grassCap(Canvas& c, const Box& b, double a, bool fringe) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, a,
             vertical(b.y, b.y + a,
                      {{0, opaque(pal.grassLight)}, {0.55, opaque(pal.grass)}, {1, opaque(pal.grassDark)}}));
    fillRect(s, b.x, b.y, b.w, 2.4, withAlpha(pal.grassLight, 0.95));
    const double ry = roundHalfUp(b.y);
    const double lo = c.view.left() - kSlack, hi = c.view.right() + 1;
    const QColor tall = withAlpha(pal.grassLight, 0.95), short_ = withAlpha(pal.grass, 0.95);
    // One hash decides both presence and size: about 40 percent of the places stay empty, and
    // above 0.72 a blade takes the lighter colour. The hash takes the blade's position, not the
    // step's index.
    forSteps(b.x + 2, 9, b.right() - 2, lo, hi, [&](long long, double bx) {
        const double p = hashNoise(roundHalfUp(bx), ry, 71);
        if (p < 0.4) return;
        fillPolygon(s, {{bx, b.y + 1}, {bx + 1.4, b.y - (2.5 + 6 * p)}, {bx + 3, b.y + 1}},
                    p > 0.72 ? tall : short_);
    });
    // Only floating bodies get a fringe, as drawBody passes it. Its tips hang 7.6 to 13 pixels
    // below the grass band, and its roots start 2 inside the band so no gap shows.
    if (fringe) {
        const QColor hang = withAlpha(pal.grassDark, 0.9);
        forSteps(b.x + 6, 15, b.right() - 6, lo, hi, [&](long long, double bx) {
            const double p = hashNoise(roundHalfUp(bx), ry, 73);
            if (p < 0.4) return;
            fillPolygon(s, {{bx, b.y + a - 2}, {bx + 1.8, b.y + a + 4 + 9 * p}, {bx + 4.2, b.y + a - 2}},
                        hang);
        });
    }
    const double flowers = roundHalfUp(b.w / 60);
    const QColor odd = withAlpha(pal.accent, 0.85), even = withAlpha(pal.grassLight, 0.85);
    for (double m = 0; m < flowers; ++m) {
        const double fx = b.x + b.w * hashNoise(m, ry, 75), fy = b.y + 4 + (a - 6) * hashNoise(m, ry, 77);
        if (c.touches(fx, fy, fx + 2.2, fy + 2.2))
            fillRect(s, fx, fy, 2.2, 2.2, std::fmod(m, 2) == 1 ? odd : even);
    }
}

void woodCap(Canvas& c, const Box& b, double a) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, a, opaque(pal.wood));
    const double ry = roundHalfUp(b.y);
    const QColor light = withAlpha(pal.woodLight, 0.5), dark = withAlpha(pal.woodDark, 0.35);
    forSteps(b.x + 4, 26, b.right(), c.view.left() - 4, c.view.right() + 1, [&](long long, double bx) {
        fillRect(s, bx, b.y, 2, a, hashNoise(roundHalfUp(bx), ry, 79) > 0.5 ? light : dark);
    });
    // The edge lines follow the joints so that they run across them unbroken.
    fillRect(s, b.x, b.y, b.w, 2.6, withAlpha(pal.woodLight, 0.95));
    fillRect(s, b.x, b.y + a - 2, b.w, 2, withAlpha(Rgb{}, 0.18));
}

void metalCap(Canvas& c, const Box& b, double a) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    fillRect(s, b.x, b.y, b.w, a, opaque(pal.metalDark));
    fillRect(s, b.x, b.y, b.w, 2.6, withAlpha(pal.metalLight, 0.95));
    const QColor bar = withAlpha(pal.metal, 0.8), shine = withAlpha(pal.metalLight, 0.5);
    // The shine ends 12.4 to the right of its bar's left edge, hence the 14 allowed before the
    // view.
    forSteps(b.x + 8, 34, b.right(), c.view.left() - 14, c.view.right() + 1, [&](long long, double bx) {
        fillRect(s, bx, b.y + 4, 2, a - 6, bar);
        fillRect(s, bx + 11, b.y + 5, 1.4, a - 9, shine);
    });
}

// Colour of the line along the top edge. Grass, lava and any style without a name here take the
// light grass colour.
Rgb topLineColour(const PlatformPalette& pal, const std::string& style) {
    if (style == "stone") return pal.stoneLight;
    if (style == "metal") return pal.metalLight;
    if (style == "wood") return pal.woodLight;
    return pal.grassLight;
}

// The body itself, without its shadow: the fill and cap of its style inside its outline.
void drawBody(Canvas& c, const Box& b, bool ground, const std::string& style) {
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    const double radius = ground ? 0 : 6;
    // The cap is no taller than the body, so a very thin platform is all cap.
    const double a = std::min(ground ? 18.0 : 13.0, b.h);
    s.save();
    // Everything up to the restore is clipped to this outline, which lets the style painters
    // overdraw: stone rows and plates may start left of the body, and their last row may end below
    // it.
    roundedRect(s, b.x, b.y, b.w, b.h, radius);
    s.clip();
    // Unknown styles fall through to soil, and so do grass and lava, which differ from it in the
    // cap alone.
    if (style == "stone")
        stoneBlocks(c, b, 18);
    else if (style == "wood")
        planks(c, b);
    else if (style == "metal")
        plates(c, b);
    else
        soil(c, b, ground);
    // The cap band is thin: its details are only drawn when it shows.
    if (c.touches(b.x, b.y - 2, b.right(), b.y + a + 20)) {
        if (style == "grass") {
            grassCap(c, b, a, !ground);
        } else if (style == "stone") {
            stoneBlocks(c, {b.x, b.y, b.w, a}, std::max(10.0, a / 2));
            fillRect(s, b.x, b.y, b.w, 2.2, withAlpha(pal.stoneLight, 0.9));
            fillRect(s, b.x, b.y + a - 2, b.w, 2, withAlpha(hexRgb("#0a0a10"), 0.32));
        } else if (style == "wood") {
            woodCap(c, b, a);
        } else if (style == "metal") {
            metalCap(c, b, a);
        } else if (style == "lava") {
            fillRect(s, b.x, b.y, b.w, a,
                     vertical(b.y, b.y + a,
                              {{0, opaque(hexRgb("#ffe066"))},
                               {0.5, opaque(hexRgb("#ff8a2a"))},
                               {1, opaque(hexRgb("#c33b12"))}}));
        }
    }
    fillRect(s, b.x, b.bottom() - 12, b.w, 12,
             vertical(b.bottom() - 12, b.bottom(), {{0, cssRgba(0, 0, 0, 0)}, {1, cssRgba(0, 0, 0, 0.3)}}));
    s.restore();
    // Drawn after the restore, so the clip doesn't trim it, and inset by the corner radius so it
    // ends where the corners begin to curve.
    strokeLine(s, b.x + radius, b.y + 0.8, b.right() - radius, b.y + 0.8,
               withAlpha(topLineColour(pal, style), 0.65), 1.6);
    if (!ground) {
        roundedRect(s, b.x + 1, b.y + 1, b.w - 2, b.h - 2, radius);
        s.setStrokeStyle(cssRgba(10, 12, 18, 0.25));
        s.setLineWidth(2);
        s.stroke();
    }
}

// A polyline through points every `step` pixels from x0 to x1 (both included) where it shows.
template <typename Y>
void strokeWave(Canvas& c, double x0, double x1, double step, Y y, const QColor& colour, double width) {
    Surface& s = c.s;
    // Two steps beyond the view on both sides are kept so that the line enters and leaves it
    // without a visible end. The tiny addition lets a point that lands on x1 count despite
    // rounding.
    s.beginPath();
    forSteps(x0, step, x1 + 1e-7, c.view.left() - 2 * step, c.view.right() + 2 * step,
             [&](long long, double px) { s.lineTo(px, y(px)); });
    s.setStrokeStyle(colour);
    s.setLineWidth(width);
    s.stroke();
}

} // namespace

// The shadow lies on the ground line, perhaps far below the body, so it has a view test of its own
// and comes before the body's. It also has to be painted first to stay under the body.
void paintBody(Canvas& c, const PlatformBody& body, bool shadow) {
    const auto b = c.frame(body.x, body.y, body.w, body.h);
    if (!b) return;
    const bool ground = body.kind == "ground";
    if (shadow && !ground) castShadow(c, *b, 420, 0.22, 8, 0.22, 0.55);
    if (!c.touches(*b, 3)) return;
    drawBody(c, *b, ground, body.style);
}

// Draws the body at the origin, with no shadow and no test of its box as a whole. The style
// painters still skip details outside the view, so the view must cover the body here too. The size
// goes through reachX and reachY, which bounds the loops over it.
void paintBodyAlone(Canvas& c, const PlatformBody& body) {
    if (!std::isfinite(body.w) || !std::isfinite(body.h)) return;
    drawBody(c, {0, 0, c.reachX(body.w), c.reachY(body.h)}, body.kind == "ground", body.style);
}

void paintWater(Canvas& c, const PlatformBody& body) {
    const auto found = c.frame(body.x, body.y, body.w, body.h);
    if (!found || !c.touches(*found, 3)) return;
    const Box& b = *found;
    Surface& s = c.s;
    roundedRect(s, b.x, b.y, b.w, b.h, 8);
    s.setFillStyle(vertical(
        b.y, b.bottom(),
        {{0, opaque(hexRgb("#8fe0ef"))}, {0.5, opaque(hexRgb("#3f9fc4"))}, {1, opaque(hexRgb("#20586f"))}}));
    s.fill();
    const Rgb foam = hexRgb("#e8fbff");
    fillRect(s, b.x + 6, b.y + 2, b.w - 12, 2.2, withAlpha(foam, 0.8));
    // Three ripples start 9 below the top and lie a quarter of the height apart: 9, 29 and 49 for
    // a body 80 high. Adding k shifts each by one radian.
    for (int k = 0; k < 3; ++k) {
        const double base = b.y + 9 + k * b.h / 4;
        if (!c.touches(b.x, base - 3, b.right(), base + 3)) continue;
        strokeWave(
            c, b.x + 8, b.right() - 8, 8, [&](double px) { return base + 1.8 * std::sin(0.2 * px + k); },
            withAlpha(foam, 0.45), 1.6);
    }
    // The outline is built again because the ripples replaced the path.
    roundedRect(s, b.x, b.y, b.w, b.h, 8);
    s.setStrokeStyle(withAlpha(c.pal.stoneLight, 0.4));
    s.setLineWidth(2);
    s.stroke();
}

void paintPlank(Canvas& c, const PlatformBody& body) {
    const auto found = c.frame(body.x, body.y, body.w, body.h);
    if (!found) return;
    const Box& b = *found;
    castShadow(c, b, 380, 0.16, 6, 0.2, 0.5);
    if (!c.touches(b, 3)) return;
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    roundedRect(s, b.x, b.y, b.w, b.h, 4);
    s.setFillStyle(vertical(
        b.y, b.bottom(), {{0, opaque(pal.woodLight)}, {0.45, opaque(pal.wood)}, {1, opaque(pal.woodDark)}}));
    s.fill();
    // Inset by half the line width, so the outer edge of the stroke meets the plank's edge.
    roundedRect(s, b.x + 0.7, b.y + 0.7, b.w - 1.4, b.h - 1.4, 4);
    s.setStrokeStyle(withAlpha(hexRgb("#14100c"), 0.4));
    s.setLineWidth(1.4);
    s.stroke();
    fillRect(s, b.x + 3, b.y + 1.4, b.w - 6, 2, withAlpha(pal.woodLight, 0.95));
    const QColor bolt = withAlpha(pal.metalDark, 0.75);
    fillCircle(s, b.x + 10, b.y + 0.55 * b.h, 2, bolt);
    fillCircle(s, b.right() - 10, b.y + 0.55 * b.h, 2, bolt);
}

void paintHazard(Canvas& c, const PlatformBody& body) {
    const auto found = c.frame(body.x, body.y, body.w, body.h);
    if (!found) return;
    const Box& b = *found;
    Surface& s = c.s;
    const PlatformPalette& pal = c.pal;
    const double ry = roundHalfUp(b.y);
    if (body.style == "lava") {
        // The rim reaches 6 beyond the lava at the top and bottom, and half its line adds 1, so a
        // margin of 8 covers it.
        if (!c.touches(b, 8)) return;
        roundedRect(s, b.x - 5, b.y - 6, b.w + 10, b.h + 12, 8);
        s.setFillStyle(opaque(hexRgb("#241a14")));
        s.fill();
        s.setStrokeStyle(withAlpha(pal.stoneLight, 0.35));
        s.setLineWidth(2);
        s.stroke();
        roundedRect(s, b.x, b.y, b.w, b.h, 5);
        s.setFillStyle(vertical(b.y, b.bottom(),
                                {{0, opaque(hexRgb("#ffe066"))},
                                 {0.35, opaque(hexRgb("#ff8a2a"))},
                                 {1, opaque(hexRgb("#b33310"))}}));
        s.fill();
        const double bubbles = roundHalfUp(b.w / 16);
        const QColor bright = withAlpha(hexRgb("#fff0a8"), 0.8), crust = withAlpha(hexRgb("#5a1c0a"), 0.55);
        for (double i = 0; i < bubbles; ++i) {
            const double bx = b.x + 6 + (b.w - 12) * hashNoise(i, ry, 81);
            const double by = b.y + 3 + (b.h - 8) * hashNoise(i, ry, 83);
            const double r = 1.4 + 3 * hashNoise(i, ry, 85);
            if (!c.touches(bx - 1.5 * r, by - r, bx + 1.5 * r, by + r)) continue;
            fillEllipse(s, bx, by, 1.5 * r, r, 0, hashNoise(i, 7, 87) > 0.5 ? bright : crust);
        }
        fillRect(s, b.x + 4, b.y + 1.5, b.w - 8, 2.4, withAlpha(hexRgb("#fff3b0"), 0.95));
        // The regular part of the ripple is measured from the body's left edge; the hash then
        // shifts the phase at each point by less than 2 radians, which roughens the line.
        strokeWave(
            c, b.x + 4, b.right() - 4, 6,
            [&](double px) { return b.y + 5 + 2 * std::sin(0.28 * (px - b.x) + 2 * hashNoise(px, ry, 89)); },
            withAlpha(hexRgb("#ffd24a"), 0.8), 2);
        return;
    }
    // Any style but lava ends up here as spikes. Tips rise 15 to 19 above the body's top, which
    // the 20 allows for.
    if (!c.touches(b.x, b.y - 20, b.right(), b.bottom(), 2)) return;
    roundedRect(s, b.x, b.bottom() - 7, b.w, 7, 2);
    s.setFillStyle(opaque(pal.metalDark));
    s.fill();
    if (b.w > 0) {
        // Spikes share the width evenly, about 17 each and at least two: 100 wide gives 5 of 20,
        // and 20 wide gives 2 of 10.
        const double n = std::max(2.0, std::floor(b.w / 17)), u = b.w / n;
        const double base = b.bottom() - 3;
        const QColor edge = withAlpha(hexRgb("#0a0d12"), 0.45), shine = withAlpha(hexRgb("#ffffff"), 0.35);
        // The end lies half a spike past the last start, so rounding can't add or lose one: for 5
        // spikes of 20 the last starts at 80 and the end is 90.
        forSteps(b.x, u, b.x + (n - 0.5) * u, c.view.left() - u - 2, c.view.right() + 2,
                 [&](long long m, double px) {
                     const double tipX = px + u / 2,
                                  tipY = b.y - 15 - 4 * hashNoise(static_cast<double>(m), ry, 91);
                     polygon(s, {{px + 1.5, base}, {tipX, tipY}, {px + u - 1.5, base}});
                     s.setFillStyle(horizontal(px, px + u,
                                               {{0, opaque(shade(pal.metalLight, 0.18))},
                                                {0.5, opaque(pal.metal)},
                                                {1, opaque(shade(pal.metalDark, -0.12))}}));
                     s.fill();
                     s.setStrokeStyle(edge);
                     s.setLineWidth(1);
                     s.stroke();
                     strokeLine(s, px + 2.5, base - 2, tipX, tipY + 2, shine, 1);
                 });
    }
    fillRect(s, b.x + 2, b.bottom() - 6, b.w - 4, 1.4, withAlpha(pal.metalLight, 0.7));
}

void paintInvisibleGuide(Canvas& c, const PlatformBody& body) {
    const auto b = c.frame(body.x, body.y, body.w, body.h);
    if (!b || !c.touches(*b, 3)) return;
    Surface& s = c.s;
    // The restore takes the dash pattern back off, so it doesn't reach later strokes.
    s.save();
    s.setStrokeStyle(cssRgba(148, 163, 184, 0.9));
    s.setLineWidth(1.5);
    s.setLineDash({7, 5});
    // Half a pixel in on each side; sizes below 1 are raised to 1 first, so the rectangle is never
    // given a negative size.
    s.strokeRect(b->x + 0.5, b->y + 0.5, std::max(1.0, b->w) - 1, std::max(1.0, b->h) - 1);
    s.restore();
}

} // namespace kalidora::platformart
