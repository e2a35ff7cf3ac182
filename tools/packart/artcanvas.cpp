/*
 * Draws art on a surface with a spare margin on every side and cuts the result to a PNG. Colours
 * are computed as doubles and become CSS text only when a fill or stroke is set, either directly
 * or as the stops of a gradient. The png and overflows methods both scan the surface for drawn
 * pixels, so they see just what was drawn before the call.
 */
#include "artcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kalidora::packart {

// Expects # and six hex digits. Channels that cannot be read stay 0, and alpha is 1.
Colour Colour::hex(const char* text) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(text, "#%02x%02x%02x", &r, &g, &b);
    return {double(r), double(g), double(b), 1};
}

// Moves towards white for positive k and towards black for negative k, with k from -1 to 1. A
// channel of 100 becomes 177.5 at 0.5 and 50 at -0.5; alpha is kept.
Colour Colour::shade(double k) const {
    if (k >= 0) return {r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k, a};
    return {r * (1 + k), g * (1 + k), b * (1 + k), a};
}

Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

std::string Colour::css() const {
    // Rounds first and clamps after, so 177.5 gives 178 and 300 gives 255.
    auto ch = [](double v) { return std::clamp(int(std::floor(v + 0.5)), 0, 255); };
    char text[64];
    std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %.3f)", ch(r), ch(g), ch(b), std::clamp(a, 0.0, 1.0));
    return text;
}

Paint Paint::linear(double x0, double y0, double x1, double y1,
                    std::vector<std::pair<double, Colour>> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(double x0, double y0, double r0, double x1, double y1, double r1,
                    std::vector<std::pair<double, Colour>> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.x0 = x0, p.y0 = y0, p.r0 = r0, p.x1 = x1, p.y1 = y1, p.r1 = r1;
    p.stops = std::move(stops);
    return p;
}

namespace {
Gradient gradientOf(const Paint& p) {
    Gradient g = p.kind == Paint::Kind::Linear ? Gradient::linear(p.x0, p.y0, p.x1, p.y1)
                                               : Gradient::radial(p.x0, p.y0, p.r0, p.x1, p.y1, p.r1);
    for (const auto& [at, colour] : p.stops)
        g.addColorStop(at, colour.css());
    return g;
}
} // namespace

ArtCanvas::ArtCanvas(int width, int height, int margin)
    : surface_(width + 2 * margin, height + 2 * margin), width_(width), height_(height), margin_(margin) {
    // Puts 0,0 at the inner corner, so art that spills over by less than the margin is still kept.
    surface_.translate(margin, margin);
    surface_.setLineJoin("round");
    surface_.setLineCap("round");
}

void ArtCanvas::setFill(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid)
        surface_.setFillStyle(paint.colour.css());
    else
        surface_.setFillStyle(gradientOf(paint));
}

void ArtCanvas::setStroke(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid)
        surface_.setStrokeStyle(paint.colour.css());
    else
        surface_.setStrokeStyle(gradientOf(paint));
}

void ArtCanvas::ellipse(double cx, double cy, double rx, double ry, double rotation) {
    // Starts at the ellipse's own first point; otherwise a line would join it to the previous
    // point of the path.
    surface_.moveTo(cx + std::cos(rotation) * rx, cy + std::sin(rotation) * rx);
    surface_.ellipse(cx, cy, rx, ry, rotation, 0, 2 * M_PI);
    surface_.closePath();
}

namespace {
struct Bounds {
    int left, top, right, bottom; // inclusive; left > right when empty
};

Bounds drawnBounds(const ImageData& px) {
    // Starts inverted, so a blank surface returns right < left, which both callers test.
    Bounds b{px.width, px.height, -1, -1};
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (px.pixel(x, y)[3] > 0) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}
} // namespace

QByteArray ArtCanvas::png() const {
    const ImageData all = surface_.getImageData(0, 0, surface_.width(), surface_.height());
    const Bounds b = drawnBounds(all);
    if (b.right < b.left) return {};
    const int frame = 2;
    const int centre = margin_ + width_ / 2;
    // The wider side sets both halves, which keeps the art's centre in the middle of the picture.
    // With margin 20, width 100 and pixels 60 to 89, centre is 70, half is max(10, 20) + 2 = 22,
    // and the cut starts at 48 and is 44 wide.
    const int half = std::max(centre - b.left, b.right + 1 - centre) + frame;
    const int left = centre - half, top = b.top - frame, w = 2 * half, h = b.bottom - b.top + 1 + 2 * frame;
    Surface cut(w, h);
    cut.putImageData(surface_.getImageData(left, top, w, h), 0, 0);
    PngOptions options;
    options.level = 9;
    options.threads = 1;
    options.keepAlpha = true;
    return cut.toPng(options);
}

// True when a drawn pixel lies within 4 pixels of the surface edge, margin included; false for a
// blank surface.
bool ArtCanvas::overflows() const {
    const ImageData all = surface_.getImageData(0, 0, surface_.width(), surface_.height());
    const Bounds b = drawnBounds(all);
    const int m = 4;
    return b.right >= b.left &&
           (b.left < m || b.top < m || b.right >= surface_.width() - m || b.bottom >= surface_.height() - m);
}

} // namespace kalidora::packart
