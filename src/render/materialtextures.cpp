/*
 * Paints the textures in code. A texture usually starts with fillPixels(), which computes each
 * pixel from its position and overwrites the whole surface, so strokes and shapes have to come
 * after it. Those overlays take their positions and colours from a generator with a fixed seed,
 * local to the function; adding, removing or reordering a draw changes everything drawn after it.
 * Terrain is chosen by number and gains a swatch and a PNG string, while structure textures are
 * found by key in one table that also sets their order.
 */
#include "render/materialtextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include "base/numeric.h"
#include "base/seededrandom.h"
#include "render/surface/csscolour.h"
#include "render/surface/pngwriter.h"
#include "render/surface/surface.h"
#include "render/texturenoise.h"

namespace kalidora {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSize = kTerrainTextureSize;

// A colour being worked out, on the 0..255 scale. Doubles let several mixes follow each other with
// a single rounding at the end, in store().
struct Rgb {
    double r, g, b;
};

// Not clamped: later steps may push a channel beyond 0..255 and back.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::uint8_t storeChannel(double v) {
    return static_cast<std::uint8_t>(roundHalfUp(clampValue(v, 0, 255)));
}

// Alpha is fixed at 255, so whatever fillPixels() covers becomes opaque.
void store(ImageData& data, int x, int y, const Rgb& c) {
    std::uint8_t* p = data.pixel(x, y);
    p[0] = storeChannel(c.r);
    p[1] = storeChannel(c.g);
    p[2] = storeChannel(c.b);
    p[3] = 255;
}

// Channels written as "(channels truncated)": the integer part of each.
int truncated(double v) {
    return static_cast<int>(v);
}

Surface newSurface(int w, int h) {
    return Surface(w, h, SurfaceOptions{.willReadFrequently = true});
}

// Every pixel from a function of its position, written straight into the surface.
void fillPixels(Surface& s, const std::function<Rgb(int, int)>& colourAt) {
    // The function is called once for each pixel, row by row, and sees no neighbours. Nothing
    // reaches the surface until the whole buffer is ready.
    ImageData data = Surface::createImageData(s.width(), s.height());
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            store(data, x, y, colourAt(x, y));
    s.putImageData(data, 0, 0);
}

// Adds one offset to all three channels, so brightness varies while the tint stays close to the
// base. With amplitude 40, a smooth value of 0.75 and a grain value of 0.5, n is 10 and a base of
// 108 becomes 118.
void noiseFill(Surface& s, const Rgb& base, double amplitude, std::uint32_t seed) {
    const double w = s.width(), h = s.height();
    fillPixels(s, [&](int x, int y) {
        // Each coordinate is divided by its own side, so on a 256 x 64 wall the same step in noise
        // space covers four times as many pixels across as down. The grain has its own seed and
        // 0.4 of the weight.
        const double n = (fractalNoise(x / w, y / h, 8, seed, 4) - 0.5) * amplitude +
                         (textureHash(x, y, seed + 7) - 0.5) * amplitude * 0.4;
        return Rgb{base.r + n, base.g + n, base.b + n};
    });
}

// Strokes with whatever style and width the caller set last. It starts a new path, so earlier
// segments are not stroked again, but a path the caller was still building is lost.
void line(Surface& s, double x0, double y0, double x1, double y1) {
    s.beginPath();
    s.moveTo(x0, y0);
    s.lineTo(x1, y1);
    s.stroke();
}

// ---- Terrain

QImage grass() {
    Surface s = newSurface(kSize, kSize);
    fillPixels(s, [](int x, int y) {
        const double u = x / double(kSize), v = y / double(kSize);
        const double p = fractalNoise(u, v, 12, 101, 5);
        const double q = fractalNoise(u, v, 5, 909, 3);
        // The factor 1.15 reaches the full lighter green at p of about 0.87, and min() stops it
        // from overshooting. At p = 0.5 the weight is 0.575, which puts red at 69.25.
        Rgb c = mix({52, 100, 54}, {82, 137, 66}, std::min(1.0, 1.15 * p));
        // Lighter patches appear where p exceeds 0.62, with p = 0.72 giving a weight of 0.11.
        // max() keeps lower values from mixing away from the target colour.
        c = mix(c, {118, 164, 82}, std::max(0.0, p - 0.62) * 1.1);
        // q comes from a separate noise field, so these patches do not follow the light and dark
        // of p.
        c = mix(c, {146, 152, 92}, std::max(0.0, q - 0.69) * 1.2);
        const double g1 = textureHash(x, y, 37) - 0.5, g2 = textureHash(3 * x, 3 * y, 11) - 0.5;
        // Green takes the largest share of the grain. The sums may leave 0..255; store() clamps
        // them.
        return Rgb{c.r + 7 * g1 + 4 * g2, c.g + 8 * g1 + 5 * g2, c.b + 5 * g1 + 3 * g2};
    });
    SeededRandom r = makeSeededRandom(7u);
    for (int i = 0; i < 2600; ++i) {
        // x is drawn before y because separate declarators are evaluated in order. Two draws
        // inside one argument list would have no fixed order in C++, and the picture could then
        // differ between compilers.
        const double x = kSize * r(), y = kSize * r();
        const double length = 2 + 5 * r();
        const double a = (r() - 0.5) * 0.9;
        // One draw picks the colour and either branch takes exactly one more, so the choice does
        // not shift the numbers that follow.
        if (r() > 0.5)
            s.setStrokeStyle(cssRgba(38, 78, 40, 0.08 + 0.12 * r()));
        else
            s.setStrokeStyle(cssRgba(150, 186, 104, 0.06 + 0.1 * r()));
        s.setLineWidth(0.8 + 0.5 * r());
        // The angle is measured from straight up, hence sine for x and minus cosine for y. A draw
        // of 0.9 gives a = 0.36, and a length of 5 then ends about 1.8 pixels to the right and 4.7
        // above the start.
        line(s, x, y, x + std::sin(a) * length, y - std::cos(a) * length);
    }
    for (int i = 0; i < 16; ++i) {
        const double x = kSize * r(), y = kSize * r();
        s.setFillStyle(r() > 0.5 ? "#e9d9a2" : "#d9aab9");
        s.setGlobalAlpha(0.55);
        s.beginPath();
        s.arc(x, y, 0.9 + 0.8 * r(), 0, 2 * kPi);
        s.fill();
    }
    s.setGlobalAlpha(1);
    return s.image();
}

QImage earth() {
    Surface s = newSurface(kSize, kSize);
    const Rgb dark{96, 66, 43}, light{188, 148, 99};
    fillPixels(s, [&](int x, int y) {
        const double u = x / double(kSize), v = y / double(kSize);
        const double p = fractalNoise(u, v, 5, 313, 5);
        const double q = fractalNoise(u, v, 9, 77, 3);
        Rgb c = mix(dark, {144, 103, 65}, std::min(1.0, 1.25 * p));
        // Light soil begins above p = 0.5. At p = 0.8 the mix before has just reached its full
        // colour, and this one adds 0.42 of light, taking red from 144 to about 162.
        c = mix(c, light, std::max(0.0, p - 0.5) * 1.4);
        // Low values of q darken: q = 0.15 gives a weight of 0.18, and from 0.35 upwards nothing
        // happens.
        c = mix(c, dark, std::max(0.0, 0.35 - q) * 0.9);
        const double h = textureHash(x, y, 91);
        // Single-pixel specks. The two ranges of h do not overlap, so a pixel gets at most one of
        // them.
        if (h > 0.985) c = mix(c, light, 0.65);
        if (h < 0.013) c = mix(c, dark, 0.6);
        return c;
    });
    SeededRandom r = makeSeededRandom(17u);
    for (int i = 0; i < 26; ++i) {
        const double x = kSize * r(), y = kSize * r();
        const double rx = 3 + 7 * r();
        const double ry = rx * (0.55 + 0.3 * r());
        s.setFillStyle(cssRgba(70, 52, 38, 0.35 + 0.3 * r()));
        s.beginPath();
        // Half a turn of rotation is enough for all orientations, as an ellipse looks the same
        // after turning by pi.
        s.ellipse(x, y, rx, ry, kPi * r(), 0, 2 * kPi);
        s.fill();
        s.setFillStyle(cssRgba(214, 184, 142, 0.25 + 0.3 * r()));
        s.beginPath();
        // The highlight is placed up and to the left of the ellipse beneath it and scales with it.
        // For rx = 6 and ry = 4 it sits 1.2 left and 1.4 up, with radii 2.7 and 1.2. Its rotation
        // is a fresh draw, so the two need not line up.
        s.ellipse(x - 0.2 * rx, y - 0.35 * ry, 0.45 * rx, 0.3 * ry, kPi * r(), 0, 2 * kPi);
        s.fill();
    }
    for (int i = 0; i < 900; ++i) {
        // The colour is drawn before the position here, unlike in the loop above; swapping them
        // would give a different picture.
        s.setFillStyle(r() > 0.5 ? "rgba(60,42,30,0.25)" : "rgba(214,184,142,0.22)");
        const double x = kSize * r(), y = kSize * r();
        s.fillRect(x, y, 1, 1);
    }
    return s.image();
}

QImage water() {
    Surface s = newSurface(kSize, kSize);
    fillPixels(s, [](int x, int y) {
        const double u = x / double(kSize), v = y / double(kSize);
        const double n = fractalNoise(u, v, 4, 555, 4);
        // The factors of u and v are whole numbers, so each wave completes whole cycles across the
        // texture and, apart from the noise term, meets itself at opposite edges. The noise bends
        // the crests.
        const double w1 = std::sin(2 * kPi * (5 * u + 2 * v + 0.9 * n));
        const double w2 = std::sin(2 * kPi * (13 * u - 7 * v + 1.5 * n));
        Rgb c = mix({15, 76, 102}, {31, 122, 160}, std::min(1.0, 0.18 + 1.05 * n));
        // Only the positive half of each wave lightens the water, and the two weights together
        // reach at most 0.38.
        c = mix(c, {78, 172, 190}, 0.3 * std::max(0.0, w1) + 0.08 * std::max(0.0, w2));
        // The tenth power leaves thin bright lines: a sine of 0.9 still gives 0.35, but 0.5 gives
        // about 0.001. max() has to come first, as an even power would turn the negative half into
        // a second crest.
        const double j = std::pow(std::max(0.0, std::sin(2 * kPi * (9 * u + 3 * v + 2.2 * n))), 10);
        c = mix(c, {156, 220, 224}, 0.35 * j);
        const double g = textureHash(x, y, 29) - 0.5;
        return Rgb{c.r + 5 * g, c.g + 6 * g, c.b + 6 * g};
    });
    SeededRandom r = makeSeededRandom(23u);
    for (int i = 0; i < 140; ++i) {
        const double x = kSize * r(), y = kSize * r();
        const double radius = 8 + 30 * r();
        s.setStrokeStyle(cssRgba(206, 244, 244, 0.1 + 0.18 * r()));
        s.setLineWidth(1 + 1.2 * r());
        s.beginPath();
        // Draws 0.84 pi of a flat ellipse, less than half of it, so the curve stays open. A radius
        // of 20 gives a vertical radius of 4.8.
        s.ellipse(x, y, radius, 0.24 * radius, 0, 0.08 * kPi, 0.92 * kPi);
        s.stroke();
    }
    for (int i = 0; i < 80; ++i) {
        s.setFillStyle(cssRgba(232, 255, 252, 0.18 + 0.34 * r()));
        const double x = kSize * r(), y = kSize * r();
        s.fillRect(x, y, 1.4, 1.4);
    }
    return s.image();
}

// ---- Structures

QImage wallStone() {
    Surface s = newSurface(256, 64);
    noiseFill(s, {108, 104, 96}, 40, 71);
    SeededRandom r = makeSeededRandom(71u);
    for (int row = 0; row < 2; ++row) {
        const double y0 = 32 * row, shift = 32 * row;
        // The second row is shifted by half a stone, so i = -1 supplies the half stone at its left
        // edge. In the first row i = -1 and i = 4 fall wholly outside the surface, yet they still
        // take three draws each; skipping them would change the later colours.
        for (int i = -1; i <= 4; ++i) {
            const double x0 = 64 * i + shift;
            const int cr = truncated(120 + 30 * r()), cg = truncated(116 + 26 * r()),
                      cb = truncated(106 + 24 * r());
            s.setFillStyle(cssRgba(cr, cg, cb, 0.34));
            // The fill starts 2 pixels inside the 64 x 32 cell, exactly where the 2-pixel outline,
            // centred 1 pixel in, ends. The joint between neighbours is therefore 4 pixels wide.
            s.fillRect(x0 + 2, y0 + 2, 60, 28);
            s.setStrokeStyle("rgba(42,40,36,0.65)");
            s.setLineWidth(2);
            s.strokeRect(x0 + 1, y0 + 1, 62, 30);
            s.setStrokeStyle("rgba(210,205,190,0.18)");
            s.setLineWidth(1);
            line(s, x0 + 4, y0 + 3, x0 + 58, y0 + 3);
        }
    }
    // The dark band at the foot and the light one at the top come last so that they tint the
    // finished stones.
    s.setFillStyle("rgba(25,24,22,0.5)");
    s.fillRect(0, 54, 256, 10);
    s.setFillStyle("rgba(225,220,205,0.14)");
    s.fillRect(0, 0, 256, 3);
    return s.image();
}

QImage wallWood() {
    Surface s = newSurface(256, 64);
    noiseFill(s, {116, 78, 46}, 34, 73);
    SeededRandom r = makeSeededRandom(73u);
    for (int plank = 0; plank < 4; ++plank) {
        const double y0 = 16 * plank;
        s.setStrokeStyle("rgba(52,32,18,0.55)");
        s.setLineWidth(1.5);
        line(s, 0, y0 + 0.5, 256, y0 + 0.5);
        for (int g = 0; g < 18; ++g) {
            const int cr = truncated(58 + 30 * r()), cg = truncated(36 + 20 * r()),
                      cb = truncated(20 + 14 * r());
            s.setStrokeStyle(cssRgba(cr, cg, cb, 0.08 + 0.12 * r()));
            s.setLineWidth(0.8 + r());
            // Keeps the start of the grain line between 2 and 14 pixels into its 16-pixel plank.
            const double yb = y0 + 2 + 12 * r();
            const double x0 = 256 * r(), c1 = 256 * r(), c2 = 256 * r(), x1 = 256 * r();
            const double y1 = yb + r();
            s.beginPath();
            s.moveTo(x0, yb);
            // Control points 2 below and 2 above give a slight S of roughly half a pixel. The x
            // values are not sorted, so a line may run either way or double back.
            s.bezierCurveTo(c1, yb + 2, c2, yb - 2, x1, y1);
            s.stroke();
        }
    }
    s.setFillStyle("rgba(28,18,10,0.45)");
    s.fillRect(0, 56, 256, 8);
    s.setFillStyle("rgba(240,205,150,0.12)");
    s.fillRect(0, 0, 256, 2);
    return s.image();
}

QImage wallPlaster() {
    Surface s = newSurface(256, 64);
    noiseFill(s, {196, 172, 134}, 18, 79);
    s.setFillStyle("rgba(92,63,38,0.85)");
    s.fillRect(0, 0, 256, 7);
    s.fillRect(0, 57, 256, 7);
    // The outer posts touch the left and right edges and join into one 16-pixel post when the
    // texture repeats; the middle one is centred on x = 128. Where posts cross the beams the
    // colour is laid twice, which raises its cover from 0.85 to about 0.98.
    for (int x : {0, 124, 248})
        s.fillRect(x, 0, 8, 64);
    s.setFillStyle("rgba(255,246,220,0.16)");
    s.fillRect(0, 7, 256, 3);
    return s.image();
}

QImage doorWood() {
    Surface s = newSurface(128, 64);
    noiseFill(s, {118, 74, 40}, 30, 83);
    for (int a : {8, 38, 68, 98}) {
        s.setFillStyle("rgba(52,32,16,0.55)");
        // Each groove is a dark strip ending at a, with a faint light strip starting there.
        s.fillRect(a - 2, 3, 2, 58);
        s.setFillStyle("rgba(210,160,100,0.08)");
        s.fillRect(a, 3, 2, 58);
    }
    s.setFillStyle("#2c2f33");
    s.fillRect(0, 10, 128, 7);
    s.fillRect(0, 47, 128, 7);
    s.setFillStyle("rgba(180,190,200,0.35)");
    // Nine marks per band, from x = 6 to x = 118. At 5 pixels high they leave one pixel of the
    // 7-pixel band above and below.
    for (int row : {11, 48})
        for (int x = 6; x < 128; x += 14)
            s.fillRect(x, row, 2, 5);
    s.setFillStyle("#c9a24a");
    s.beginPath();
    s.arc(108, 32, 4, 0, 2 * kPi);
    s.fill();
    s.setStrokeStyle("rgba(20,12,6,0.9)");
    s.setLineWidth(2);
    // The frame is drawn last so that it covers the ends of the two bands.
    s.strokeRect(1, 1, 126, 62);
    return s.image();
}

QImage floorWood() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {136, 94, 56}, 34, 89);
    SeededRandom r = makeSeededRandom(89u);
    for (int k = 0; k < 8; ++k) {
        const double y0 = 32 * k;
        s.setStrokeStyle("rgba(58,36,18,0.55)");
        s.setLineWidth(1.5);
        line(s, 0, y0 + 0.5, 256, y0 + 0.5);
        // The joints keep the seam's line width.
        s.setStrokeStyle("rgba(58,36,18,0.5)");
        // Odd rows move by half a board: joints fall at 0 and 128 in even rows and at 64 and 192
        // in odd ones, so they do not line up from one row to the next.
        const int o = k % 2 == 1 ? 64 : 0;
        for (int j : {o, o + 128, o + 256}) {
            const double x = (j % 256) + 0.5;
            line(s, x, y0, x, y0 + 32);
        }
        for (int g = 0; g < 24; ++g) {
            const int cr = truncated(70 + 30 * r()), cg = truncated(44 + 22 * r()),
                      cb = truncated(22 + 14 * r());
            s.setStrokeStyle(cssRgba(cr, cg, cb, 0.06 + 0.1 * r()));
            s.setLineWidth(0.8 + r());
            // The start lies 3 to 29 pixels into the 32-pixel board and the end at most 2 lower,
            // so the line's centre stays clear of the next seam.
            const double yb = y0 + 3 + 26 * r();
            const double x0 = 256 * r(), x1 = 256 * r();
            const double y1 = yb + 2 * r();
            line(s, x0, yb, x1, y1);
        }
    }
    return s.image();
}

QImage floorStone() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {108, 105, 98}, 30, 97);
    SeededRandom r = makeSeededRandom(97u);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Four cells of 64 fill the 256 pixels exactly, so no slab is cut and no extra column
            // is needed.
            const double x0 = 64 * col, y0 = 64 * row;
            const int cr = truncated(118 + 30 * r()), cg = truncated(114 + 26 * r()),
                      cb = truncated(104 + 24 * r());
            s.setFillStyle(cssRgba(cr, cg, cb, 0.3));
            s.fillRect(x0 + 3, y0 + 3, 58, 58);
            s.setStrokeStyle("rgba(48,46,42,0.55)");
            s.setLineWidth(2);
            // This outline covers pixels 1 to 3 of the cell, leaving a 1-pixel rim of the noise
            // base and so a 2-pixel gap between slabs.
            s.strokeRect(x0 + 2, y0 + 2, 60, 60);
            s.setStrokeStyle("rgba(220,214,196,0.12)");
            s.setLineWidth(1);
            line(s, x0 + 6, y0 + 5, x0 + 56, y0 + 5);
        }
    return s.image();
}

QImage floorCarpet() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {116, 40, 52}, 18, 101);
    s.setStrokeStyle("rgba(226,184,96,0.8)");
    s.setLineWidth(8);
    s.strokeRect(12, 12, 232, 232);
    s.setLineWidth(3);
    s.strokeRect(26, 26, 204, 204);
    s.setStrokeStyle("rgba(237,204,130,0.6)");
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        s.beginPath();
        // Eight rings, 45 degrees apart, using the line width of 3 set for the inner frame. They
        // reach about 83.5 from the centre, well inside that frame.
        s.arc(128 + 70 * std::cos(a), 128 + 70 * std::sin(a), 12, 0, 2 * kPi);
        s.stroke();
    }
    s.save();
    s.translate(128, 128);
    s.rotate(kPi / 4);
    s.setStrokeStyle("rgba(237,204,130,0.75)");
    s.setLineWidth(3);
    // With the origin moved to the middle, this square turns about its own centre. Its corners
    // reach 42 times the square root of 2, about 59.4, and so just cross the four rings on the
    // axes, whose centre lines come in to 58.
    s.strokeRect(-42, -42, 84, 84);
    s.restore();
    return s.image();
}

QImage roofTiles() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {146, 66, 44}, 30, 103);
    SeededRandom r = makeSeededRandom(103u);
    for (int k = 0; k < 8; ++k) {
        const double y0 = 32 * k, shift = k % 2 == 1 ? 24 : 0;
        for (int i = -1; i <= 6; ++i) {
            const double x0 = 48 * i + shift;
            s.beginPath();
            // This path serves both the fill and the outline below, so the highlight must wait
            // until after stroke(), because line() starts a new path.
            s.roundRect(x0 + 1, y0 + 1, 46, 30, {12, 12, 4, 4});
            const int cr = truncated(168 + 40 * r()), cg = truncated(78 + 28 * r()),
                      cb = truncated(48 + 20 * r());
            s.setFillStyle(cssRgba(cr, cg, cb, 0.45));
            s.fill();
            s.setStrokeStyle("rgba(70,30,20,0.55)");
            s.setLineWidth(1.5);
            s.stroke();
            s.setStrokeStyle("rgba(255,200,160,0.14)");
            line(s, x0 + 5, y0 + 4, x0 + 43, y0 + 4);
        }
    }
    return s.image();
}

QImage roofWood() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {92, 62, 38}, 28, 107);
    // Rows are 26 pixels apart, so nine would end at 234; the tenth fills the rest and is cut off
    // at the bottom edge. No generator is used: the pieces differ only through the noise beneath.
    for (int k = 0; k < 10; ++k) {
        const double y0 = 26 * k, shift = k % 2 == 1 ? 32 : 0;
        for (int i = -1; i <= 5; ++i) {
            const double x0 = 64 * i + shift;
            s.setFillStyle("rgba(52,34,20,0.55)");
            s.fillRect(x0, y0, 62, 24);
            s.setFillStyle("rgba(160,112,68,0.18)");
            s.fillRect(x0 + 2, y0 + 2, 58, 20);
            s.setStrokeStyle("rgba(32,20,12,0.6)");
            s.setLineWidth(1);
            s.strokeRect(x0 + 0.5, y0 + 0.5, 63, 24);
        }
    }
    return s.image();
}

QImage roofThatch() {
    Surface s = newSurface(256, 256);
    noiseFill(s, {176, 142, 78}, 26, 109);
    SeededRandom r = makeSeededRandom(109u);
    for (int i = 0; i < 900; ++i) {
        const double x = 256 * r(), y = 256 * r();
        s.setStrokeStyle(r() > 0.5 ? "rgba(120,92,44,0.28)" : "rgba(224,192,124,0.24)");
        s.setLineWidth(0.8 + 0.8 * r());
        // Sideways lean is up to 5 pixels either way, while dy is 4 or more, so the straws run
        // downwards.
        const double dx = (r() - 0.5) * 10;
        const double dy = 4 + 9 * r();
        line(s, x, y, x + dx, y + dy);
    }
    return s.image();
}

QImage shadowSoft() {
    Surface s = newSurface(128, 128);
    // The fade runs from radius 5.12 to 64, which puts the middle stop at a radius of about 37.5.
    // There is no noise base, since that would make the image opaque and lose the soft edge.
    Gradient g = Gradient::radial(64, 64, 5.12, 64, 64, 64);
    g.addColorStop(0, "rgba(0,0,0,0.92)");
    g.addColorStop(0.55, "rgba(0,0,0,0.5)");
    g.addColorStop(1, "rgba(0,0,0,0)");
    s.setFillStyle(g);
    s.fillRect(0, 0, 128, 128);
    return s.image();
}

QImage white() {
    Surface s = newSurface(8, 8);
    s.setFillStyle("#fff");
    s.fillRect(0, 0, 8, 8);
    return s.image();
}

// Pairs a fixed key with the function that paints its texture.
struct StructureMaker {
    const char* key;
    QImage (*make)();
};

// The order here is the order in which keys and textures are returned. Keys must be unique, as the
// lookup stops at the first match.
const StructureMaker kStructures[] = {
    {"wall-stone", wallStone},     {"wall-wood", wallWood},     {"wall-plaster", wallPlaster},
    {"door-wood", doorWood},       {"floor-wood", floorWood},   {"floor-stone", floorStone},
    {"floor-carpet", floorCarpet}, {"roof-tiles", roofTiles},   {"roof-wood", roofWood},
    {"roof-thatch", roofThatch},   {"shadow-soft", shadowSoft}, {"white", white},
};

} // namespace

// Paints the image again on each call; nothing is kept, so callers should hold on to the result.
QImage makeTerrainTextureImage(int material) {
    switch (material) {
    case 1:
        return earth();
    case 2:
        return water();
    default:
        return grass();
    }
}

TerrainTexture makeTerrainTexture(int material) {
    TerrainTexture t;
    t.image = makeTerrainTextureImage(material);
    Surface swatch = newSurface(kTerrainSwatchSize, kTerrainSwatchSize);
    // Smoothing must be set before drawImage(). One swatch pixel stands for about 18 x 18 texture
    // pixels, and picking single ones would show mostly grain.
    swatch.setImageSmoothingEnabled(true);
    swatch.setImageSmoothingQuality("high");
    swatch.drawImage(t.image, 0, 0, kTerrainSwatchSize, kTerrainSwatchSize);
    t.swatch = swatch.image();
    t.swatchPng = pngDataUrl(t.swatch);
    return t;
}

std::array<TerrainTexture, 3> makeTerrainTextures() {
    // The three are independent; making them side by side shortens start-up.
    std::array<TerrainTexture, 3> out;
    // Each thread writes its own element, so no lock is needed, and the index equals the material
    // number. The calling thread paints grass itself.
    std::thread earthMaker([&] { out[1] = makeTerrainTexture(1); });
    std::thread waterMaker([&] { out[2] = makeTerrainTexture(2); });
    out[0] = makeTerrainTexture(0);
    // Both joins must come before the return: out may still be being written until then, and
    // destroying a thread that was not joined ends the program.
    earthMaker.join();
    waterMaker.join();
    return out;
}

const std::vector<std::string>& structureTextureKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ makes this initialisation happen once even if threads call together.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const StructureMaker& m : kStructures)
            k.emplace_back(m.key);
        return k;
    }();
    return keys;
}

QImage makeStructureTexture(std::string_view key) {
    // Compares the characters, not the pointers, and paints only the texture that matches.
    for (const StructureMaker& m : kStructures)
        if (key == m.key) return m.make();
    return {};
}

std::vector<std::pair<std::string, QImage>> makeStructureTextures() {
    std::vector<std::pair<std::string, QImage>> out;
    for (const StructureMaker& m : kStructures)
        out.emplace_back(m.key, m.make());
    return out;
}

} // namespace kalidora
