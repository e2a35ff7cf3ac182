#pragma once
// The drawing calls the miniatures use, named as on a 2D canvas. Every call goes to the project's
// drawing surface, so the miniatures come out of the same painter as the rest of the program.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QImage>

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
    static Paint linear(double x0, double y0, double x1, double y1, std::vector<std::pair<double, Colour>> stops);
    static Paint radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::vector<std::pair<double, Colour>> stops);
};

class ArtCanvas {
public:
    ArtCanvas(int width, int height);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    void save();
    void restore();
    void translate(double x, double y);
    void rotate(double radians);
    void scale(double sx, double sy);
    void setGlobalAlpha(double alpha);
    void setLighter(bool on); // additive blending for glows

    void setFill(const Paint& paint);
    void setStroke(const Paint& paint);
    void setLineWidth(double width);

    void beginPath();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void quadTo(double cx, double cy, double x, double y);
    void bezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise = false);
    void ellipse(double cx, double cy, double rx, double ry, double rotation = 0);
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double r);
    void closePath();
    void fill();
    void stroke();
    void clip();

    // Straight RGBA, rows from the top.
    QImage pixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_, height_;
};

} // namespace kalidora::packart
