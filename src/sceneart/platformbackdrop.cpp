// The backdrop: sky, sun or moon and stars, clouds, two mountain ridges and the tree line. Loops
// here run over the picture's width, which the painter has already bounded.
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

void fillDisc(Surface& s, double x, double y, double r, const Gradient& g) {
    s.beginPath();
    s.arc(x, y, r, 0, 2 * kPi);
    s.setFillStyle(g);
    s.fill();
}

// The halo goes first so that the disc covers its bright middle. The radius has a floor of 24: at
// 1600 by 900 it is 0.045 * 900 = 40.5.
void paintMoon(Canvas& c) {
    Surface& s = c.s;
    const double x = 0.74 * c.W, y = 0.16 * c.H;
    const double r = std::max(24.0, 0.045 * std::min(c.W, c.H));
    Gradient halo = Gradient::radial(x, y, 0.5 * r, x, y, 5 * r);
    halo.addColorStop(0, cssRgba(214, 226, 255, 0.5));
    halo.addColorStop(0.4, cssRgba(170, 190, 255, 0.16));
    halo.addColorStop(1, cssRgba(150, 170, 255, 0));
    fillDisc(s, x, y, 5 * r, halo);
    Gradient disc = Gradient::radial(x - 0.3 * r, y - 0.3 * r, 0.2 * r, x, y, r);
    disc.addColorStop(0, opaque(hexRgb("#f4f7ff")));
    disc.addColorStop(1, opaque(hexRgb("#c2ccea")));
    fillDisc(s, x, y, r, disc);
    // The spots are hashed from their index alone, so they are the same on each paint. A centre
    // lies less than 0.55 r out and a spot's radius is under 0.22 r, so none crosses the disc's
    // edge.
    for (int p = 0; p < 4; ++p) {
        const double angle = hashNoise(p, 7, 3) * 2 * kPi;
        const double distance = hashNoise(p, 11, 5) * 0.55 * r;
        fillCircle(s, x + std::cos(angle) * distance, y + std::sin(angle) * distance,
                   r * (0.1 + 0.12 * hashNoise(p, 13, 9)), cssRgba(150, 162, 198, 0.4));
    }
}

void paintSun(Canvas& c) {
    Surface& s = c.s;
    const bool dusk = c.dusk();
    const double x = (dusk ? 0.7 : 0.78) * c.W, y = (dusk ? 0.34 : 0.15) * c.H;
    const double r =
        dusk ? std::max(40.0, 0.062 * std::min(c.W, c.H)) : std::max(26.0, 0.04 * std::min(c.W, c.H));
    Gradient halo = Gradient::radial(x, y, 0.4 * r, x, y, 4.6 * r);
    halo.addColorStop(0, dusk ? cssRgba(255, 176, 96, 0.65) : cssRgba(255, 246, 200, 0.6));
    halo.addColorStop(1, cssRgba(255, 220, 140, 0));
    fillDisc(s, x, y, 4.6 * r, halo);
    Gradient disc = Gradient::radial(x, y - 0.25 * r, 0.2 * r, x, y, r);
    disc.addColorStop(0, opaque(hexRgb(dusk ? "#ffe3ab" : "#fffbe4")));
    disc.addColorStop(1, opaque(hexRgb(dusk ? "#ffbe6e" : "#ffefad")));
    fillDisc(s, x, y, r, disc);
}

// One mountain silhouette. base is the y its heights are measured up from, step the distance
// between its outline points, and k separates the ridges both in the seed and in the hash.
struct Ridge {
    int k;
    double base, height, step;
    Rgb colour;
    double alpha;
};

void paintRidge(Canvas& c, const Ridge& ridge) {
    Surface& s = c.s;
    const double S = ridge.step;
    // A generator of its own, seeded by ridge and picture size, gives the same offset on each
    // paint and takes nothing from the generators handed to the other painters.
    const double offset = makeSeededRandom("ridge:" + std::to_string(ridge.k) + ":" + shortestNumber(c.W) +
                                           ":" + shortestNumber(c.H))
                              .next() *
                          10;
    s.beginPath();
    s.moveTo(-S, c.H);
    double b = 0.5;
    for (double x = -S; x <= c.W + S; x += S) {
        // Dividing by S turns x into a count of steps, so neighbouring points hash neighbouring
        // whole numbers: with an offset of 3.4 they are 2, 3, 4. Mixing in 0.45 of the previous
        // value smooths the outline, and since the weights sum to 1, b stays below 1 and the
        // outline between 0.22 and 1 times the height above the base.
        b = 0.45 * b + 0.55 * hashNoise(roundHalfUp((x + offset * S) / S), ridge.k, 31);
        s.lineTo(x, ridge.base - ridge.height * (0.22 + 0.78 * b));
    }
    // The loop's last point lies beyond W, so the slope from it down to this corner falls to the
    // right of W.
    s.lineTo(c.W + S, c.H);
    s.closePath();
    s.setFillStyle(withAlpha(ridge.colour, ridge.alpha));
    s.fill();
}

} // namespace

void paintSky(Canvas& c, const Sky& sky) {
    Surface& s = c.s;
    // A sky colour that is not a colour (a damaged file) paints as the default sky's.
    const Sky plain;
    Gradient g = Gradient::linear(0, 0, 0, c.H);
    if (!g.addColorStop(0, sky.top)) g.addColorStop(0, plain.top);
    if (!g.addColorStop(1, sky.bottom)) g.addColorStop(1, plain.bottom);
    fillRect(s, 0, 0, c.picture.width(), c.picture.height(), g);

    const QColor from =
        c.night() ? withAlpha(hexRgb("#46578f"), 0.35) : withAlpha(c.pal.haze, c.dusk() ? 0.42 : 0.3);
    Gradient haze = Gradient::radial(c.W / 2, c.G, 20, c.W / 2, c.G, std::max(0.7 * c.W, 0.9 * c.H));
    haze.addColorStop(0, from);
    haze.addColorStop(1, cssRgba(255, 255, 255, 0));
    s.save();
    // Adding light rather than covering lets the sky's gradient show through. The restore below
    // keeps this mode from later painters.
    s.setGlobalCompositeOperation("lighter");
    fillRect(s, 0, 0, c.picture.width(), c.picture.height(), haze);
    s.restore();
}

void paintSkyBodies(Canvas& c, const Sky& sky, SeededRandom& random) {
    Surface& s = c.s;
    if (sky.stars) {
        // One star per 14000 square pixels: 1600 by 900 gives 102.86, so 103.
        const double count = roundHalfUp(c.W * c.H / 14000);
        const double top = std::min(0.62 * c.H, c.G - 40);
        const QColor warm = opaque(hexRgb("#ffe9b0")), cold = opaque(hexRgb("#dfe8ff"));
        s.save();
        for (double i = 0; i < count; ++i) {
            // Each star takes its five draws before it is tested against the view. Skipping them
            // for a star out of sight would shift the sequence and move the stars after it.
            const double x = random() * c.W;
            const double y = random() * top;
            const double side = 0.6 + random() * 1.6;
            const QColor& colour = random() > 0.75 ? warm : cold;
            s.setGlobalAlpha(0.35 + random() * 0.55);
            if (c.touches(x, y, x + side, y + side, 1)) fillRect(s, x, y, side, side, colour);
        }
        s.restore();
    }
    if (sky.moon)
        paintMoon(c);
    else if (!c.pal.cave)
        paintSun(c);
}

void paintClouds(Canvas& c, SeededRandom& random) {
    Surface& s = c.s;
    // A cave gets a band of mist above the ground line instead of clouds and takes no draws from
    // random.
    if (c.pal.cave) {
        fillRect(
            s, 0, c.G - 190, c.picture.width(), 190,
            vertical(c.G - 190, c.G, {{0, cssRgba(160, 150, 190, 0)}, {1, withAlpha(c.pal.cloud, 0.16)}}));
        return;
    }
    const double count = roundHalfUp(clampValue(4 + c.W / 760, 4, 8));
    const double alpha = c.night() ? 0.22 : c.dusk() ? 0.5 : 0.72;
    const Rgb m = c.night() ? hexRgb("#8d9ac4") : c.pal.cloud;
    const Rgb white{255, 255, 255};
    const QColor even = withAlpha(m, alpha),
                 odd = withAlpha(shade(m == white ? hexRgb("#e8f0f6") : m, 0.12), alpha);
    const QColor highlight = withAlpha(shade(m, 0.16), 0.7 * alpha);
    for (int i = 0; i < count; ++i) {
        const double x = random() * c.W;
        const double y = (0.07 + random() * 0.24) * c.H;
        const double u = (0.7 + random() * 0.8) * (0.8 + c.W / 3200);
        // The puffs reach 104 u and 9 px sideways and 33 u up or down.
        if (!c.touches(x - 104 * u - 9, y - 33 * u, x + 104 * u + 9, y + 33 * u)) continue;
        for (int p = 0; p < 5; ++p) {
            // g runs from -0.5 to 0.5, so an outer puff is centred up to 48 u and 9 px out and
            // reaches 56 u further, which makes the 104 u + 9 tested above; 7 u of drift and a 26
            // u half-height make the 33 u.
            const double g = p / 4.0 - 0.5;
            fillEllipse(s, x + 96 * g * u + 18 * (hashNoise(i, p, 21) - 0.5),
                        y + 14 * u * (hashNoise(i, p, 23) - 0.5), (34 + 22 * hashNoise(i, p, 25)) * u,
                        (16 + 10 * hashNoise(i, p, 27)) * u, 0, p % 2 == 0 ? even : odd);
        }
        fillEllipse(s, x - 20 * u, y - 12 * u, 40 * u, 12 * u, 0, highlight);
    }
}

void paintRidges(Canvas& c) {
    const PlatformPalette& pal = c.pal;
    // The far ridge comes first, so the near one overlaps it. Steps are clamped: at W = 1600 the
    // quotients 47 and 35 rise to 52 and 38.
    paintRidge(c, {1, c.G - 24, std::min(300.0, 0.34 * c.H), roundHalfUp(clampValue(c.W / 34, 52, 96)),
                   pal.mountainFar, 0.55});
    paintRidge(c, {2, c.G + 8, std::min(180.0, 0.2 * c.H), roundHalfUp(clampValue(c.W / 46, 38, 70)),
                   pal.mountainNear, 0.85});
    if (!pal.cave) return;
    Surface& s = c.s;
    // The cave's ceiling: teeth 46 pixels apart hang 18 to 82 down, with notches of 10 to 20
    // between them.
    s.beginPath();
    s.moveTo(0, 0);
    for (double x = 0; x <= c.W; x += 46) {
        s.lineTo(x, 18 + 64 * hashNoise(x, 2, 37));
        s.lineTo(x + 23, 10 + 10 * hashNoise(x, 2, 41));
    }
    s.lineTo(c.W, 0);
    s.closePath();
    s.setFillStyle(withAlpha(pal.mountainNear, 0.9));
    s.fill();
}

void paintTreeLine(Canvas& c, SeededRandom& random) {
    Surface& s = c.s;
    const bool cave = c.pal.cave;
    const double base = c.G + 4;
    s.save();
    s.setGlobalAlpha(c.night() ? 0.38 : 0.5);
    const QColor colour = opaque(c.pal.treeLine);
    for (double x = -20; x < c.W + 20;) {
        const double h = 30 + random() * 46;
        // In a cave the short circuit skips this draw, so the number of draws per tree depends on
        // the palette but not on the view.
        const bool pointed = cave || random() > 0.45;
        if (c.touches(x - 30, base - h, x + 30, base)) {
            if (pointed) {
                const double half = cave ? 10 : 12;
                fillPolygon(s, {{x - half, base}, {x, base - h}, {x + half, base}}, colour);
            } else {
                fillCircle(s, x, base - 0.55 * h, 0.38 * h, colour);
            }
        }
        x += 34 + random() * 26;
    }
    s.setGlobalAlpha(c.night() ? 0.6 : 0.85);
    for (double x = -10; x < c.W + 20;) {
        const double h = 44 + random() * 74;
        const double u = cave ? 14 + random() * 10 : 0;
        if (!c.touches(x - 36, base - h, x + 36, base)) {
            // Not drawn here, the draws taken all the same.
        } else if (cave) {
            fillPolygon(
                s, {{x - u, base}, {x - 0.2 * u, base - h}, {x + 0.5 * u, base - 0.72 * h}, {x + u, base}},
                colour);
        } else {
            // One path per fir, so its tiers and trunk share one shade at the row's alpha.
            const double k = h / 90;
            s.beginPath();
            // Each tier is 30 k high and starts 20 k above the last, so they overlap by 10 k. For
            // h = 90, k is 1 and the tip stands 16 + 40 + 30 = 86 above the base; the trunk runs 2
            // pixels into the lowest tier.
            for (int m = 0; m < 3; ++m) {
                const double half = (26 - 6 * m) * k, line = base - 16 - 20 * m * k;
                s.moveTo(x - half, line);
                s.lineTo(x, line - 30 * k);
                s.lineTo(x + half, line);
                s.closePath();
            }
            s.rect(x - 3, base - 18, 6, 18);
            s.setFillStyle(colour);
            s.fill();
        }
        x += 58 + random() * 40;
    }
    s.restore();
}

} // namespace kalidora::platformart
