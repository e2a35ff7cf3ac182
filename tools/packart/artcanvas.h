#pragma once
// The drawing calls the miniatures use, named as on a 2D canvas. Every call goes to the project's
// drawing surface, so the miniatures come out of the same painter as the rest of the program.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>

#include "render/surface/surface.h"

namespace kalidora::packart {

// A colour in 0..255 channels with straight alpha 0..1, and the text form the surface reads.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
    static Colour hex(const char* text); // "#rrggbb"
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // k > 0 mixes towards white, k < 0 towards black.
    Colour shade(double k) const;
    Colour mix(const Colour& other, double t) const;
    std::string css() const;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Colour colour;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    std::vector<std::pair<double, Colour>> stops;

    Paint() = default;
    Paint(const Colour& c) : colour(c) {} // NOLINT: a colour paints as itself
    static Paint linear(double x0, double y0, double x1, double y1,
                        std::vector<std::pair<double, Colour>> stops);
    static Paint radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::vector<std::pair<double, Colour>> stops);
};

// A drawing surface with round joins and caps, and paints given as colours or gradients. Drawings
// use a picture of width × height; a margin round it catches whatever reaches past its edges, and
// the finished picture is cut to what was drawn, kept centred on the picture's middle so that the
// bottom centre still marks where the piece stands.
class ArtCanvas {
public:
    ArtCanvas(int width, int height, int margin = 48);

    int width() const { return width_; }
    int height() const { return height_; }

    void save() { surface_.save(); }
    void restore() { surface_.restore(); }
    void translate(double x, double y) { surface_.translate(x, y); }
    void rotate(double radians) { surface_.rotate(radians); }
    void scale(double sx, double sy) { surface_.scale(sx, sy); }
    void setGlobalAlpha(double alpha) { surface_.setGlobalAlpha(alpha); }
    void setLighter(bool on) { surface_.setGlobalCompositeOperation(on ? "lighter" : "source-over"); }

    void setFill(const Paint& paint);
    void setStroke(const Paint& paint);
    void setLineWidth(double width) { surface_.setLineWidth(width); }

    void beginPath() { surface_.beginPath(); }
    void moveTo(double x, double y) { surface_.moveTo(x, y); }
    void lineTo(double x, double y) { surface_.lineTo(x, y); }
    void quadTo(double cx, double cy, double x, double y) { surface_.quadraticCurveTo(cx, cy, x, y); }
    void bezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        surface_.bezierCurveTo(c1x, c1y, c2x, c2y, x, y);
    }
    void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise = false) {
        surface_.arc(cx, cy, r, a0, a1, anticlockwise);
    }
    // A whole ellipse as its own closed figure.
    void ellipse(double cx, double cy, double rx, double ry, double rotation = 0);
    void rect(double x, double y, double w, double h) { surface_.rect(x, y, w, h); }
    void roundRect(double x, double y, double w, double h, double r) { surface_.roundRect(x, y, w, h, r); }
    void closePath() { surface_.closePath(); }
    void fill() { surface_.fill(); }
    void stroke() { surface_.stroke(); }
    void clip() { surface_.clip(); }

    // The finished picture as PNG, cut to the drawing plus a clear 2-pixel frame; strongest
    // compression on one thread, so the bytes repeat. Empty when nothing was drawn.
    QByteArray png() const;
    // True when the drawing reached into the outer margin (it would be cut there).
    bool overflows() const;

private:
    Surface surface_;
    int width_, height_, margin_;
};

} // namespace kalidora::packart
