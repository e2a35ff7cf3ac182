#pragma once
// The one 2D drawing surface every painter uses: an offscreen premultiplied-ARGB raster with an
// immediate-mode interface in the terms of an HTML canvas 2D context, so painters read like their
// descriptions (save/restore, paths, fills, strokes, gradients, images, text, shadows, pixels).
//
// Semantics follow the canvas where callers rely on them: path points are fixed by the transform
// current when they are added; styles, line widths and gradients by the one current at fill or
// stroke time; invalid arguments (a bad colour text, a negative radius, a non-finite number) are
// ignored and leave the state as it was. Shadow offsets and blur are in surface pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTransform>

#include "render/surface/gradient.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

// Straight (not premultiplied) 8-bit RGBA, rows top to bottom, 4 × width bytes per row.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> data;

    ImageData() = default;
    ImageData(int w, int h) : width(w), height(h), data(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* pixel(int x, int y) { return data.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return data.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

struct TextMetrics {
    double width = 0;
    double actualBoundingBoxLeft = 0;
    double actualBoundingBoxRight = 0;
    double actualBoundingBoxAscent = 0;
    double actualBoundingBoxDescent = 0;
    double fontBoundingBoxAscent = 0;
    double fontBoundingBoxDescent = 0;
};

enum class FillRule { NonZero, EvenOdd };

struct SurfaceOptions {
    // Pixels will be read back often (procedural textures, masks). Raster surfaces always keep their
    // pixels in memory, so this only records the caller's intent.
    bool willReadFrequently = false;
};

class Surface {
public:
    // A transparent surface; sizes below 1 become 1. isNull() tells when memory ran out.
    Surface(int width, int height, SurfaceOptions options = {});
    // A surface holding a copy of the image's pixels (converted to premultiplied ARGB).
    explicit Surface(const QImage& image);
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool isNull() const;
    int width() const;
    int height() const;
    // New size, transparent pixels and a fresh state, as assigning a canvas's width does.
    void resize(int width, int height);

    // The pixels so far (premultiplied ARGB32). Later drawing does not change the returned copy.
    QImage image() const;

    // ---- State
    void save();
    void restore();
    // Back to the initial state: identity transform, no clip, default styles (pixels stay).
    void resetState();

    void translate(double x, double y);
    void rotate(double angle); // radians, clockwise on screen
    void scale(double x, double y);
    void transform(double a, double b, double c, double d, double e, double f);
    void setTransform(double a, double b, double c, double d, double e, double f);
    void setTransform(const QTransform& t);
    void resetTransform();
    QTransform getTransform() const;

    void setGlobalAlpha(double alpha); // 0..1; other values are ignored
    double globalAlpha() const;
    // "source-over", "destination-out", "lighter", "copy", "source-in", "source-out", "source-atop",
    // "destination-over", "destination-in", "destination-atop", "xor", "multiply", "screen",
    // "overlay", "darken", "lighten", "color-dodge", "color-burn", "hard-light", "soft-light",
    // "difference", "exclusion". False (and no change) for any other text.
    bool setGlobalCompositeOperation(std::string_view op);
    std::string globalCompositeOperation() const;

    bool setFillStyle(std::string_view colour); // false (style kept) when the text is not a colour
    bool setFillStyle(const char* colour) { return setFillStyle(std::string_view(colour)); }
    bool setFillStyle(const std::string& colour) { return setFillStyle(std::string_view(colour)); }
    void setFillStyle(const QColor& colour);
    void setFillStyle(const Gradient& gradient);
    bool setStrokeStyle(std::string_view colour);
    bool setStrokeStyle(const char* colour) { return setStrokeStyle(std::string_view(colour)); }
    bool setStrokeStyle(const std::string& colour) { return setStrokeStyle(std::string_view(colour)); }
    void setStrokeStyle(const QColor& colour);
    void setStrokeStyle(const Gradient& gradient);

    void setLineWidth(double width); // > 0
    double lineWidth() const;
    bool setLineCap(std::string_view cap);   // "butt", "round", "square"
    bool setLineJoin(std::string_view join); // "miter", "round", "bevel"
    void setMiterLimit(double limit);        // > 0, the canvas ratio of miter length to line width
    void setLineDash(const std::vector<double>& segments); // empty = solid; odd counts repeat
    std::vector<double> getLineDash() const;
    void setLineDashOffset(double offset);

    bool setShadowColor(std::string_view colour);
    bool setShadowColor(const char* colour) { return setShadowColor(std::string_view(colour)); }
    bool setShadowColor(const std::string& colour) { return setShadowColor(std::string_view(colour)); }
    void setShadowColor(const QColor& colour);
    void setShadowBlur(double blur); // >= 0
    void setShadowOffsetX(double x);
    void setShadowOffsetY(double y);

    bool setFont(std::string_view font); // CSS shorthand; false (font kept) when invalid
    std::string font() const;
    bool setTextAlign(std::string_view align);       // "left", "right", "center", "start", "end"
    bool setTextBaseline(std::string_view baseline); // "top", "hanging", "middle", "alphabetic",
                                                     // "ideographic", "bottom"

    void setImageSmoothingEnabled(bool enabled);
    bool setImageSmoothingQuality(std::string_view quality); // "low", "medium", "high"

    // ---- Paths
    void beginPath();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void closePath();
    void quadraticCurveTo(double cx, double cy, double x, double y);
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void arc(double x, double y, double radius, double startAngle, double endAngle,
             bool anticlockwise = false);
    void arcTo(double x1, double y1, double x2, double y2, double radius);
    void ellipse(double x, double y, double radiusX, double radiusY, double rotation, double startAngle,
                 double endAngle, bool anticlockwise = false);
    void rect(double x, double y, double w, double h);
    // Radii as a canvas takes them: 1 value for all corners, 2 (top-left and bottom-right,
    // top-right and bottom-left), 3 (top-left, top-right and bottom-left, bottom-right) or
    // 4 (top-left, top-right, bottom-right, bottom-left); scaled down when they do not fit.
    void roundRect(double x, double y, double w, double h, const std::vector<double>& radii);
    void roundRect(double x, double y, double w, double h, double radius) {
        roundRect(x, y, w, h, std::vector<double>{radius});
    }

    void fill(FillRule rule = FillRule::NonZero);
    void stroke();
    void clip(FillRule rule = FillRule::NonZero);
    bool isPointInPath(double x, double y, FillRule rule = FillRule::NonZero) const;

    // ---- Rectangles (the current path is left alone)
    void fillRect(double x, double y, double w, double h);
    void strokeRect(double x, double y, double w, double h);
    void clearRect(double x, double y, double w, double h);

    // ---- Text (UTF-8)
    void fillText(std::string_view text, double x, double y, std::optional<double> maxWidth = std::nullopt);
    void strokeText(std::string_view text, double x, double y, std::optional<double> maxWidth = std::nullopt);
    TextMetrics measureText(std::string_view text) const;

    // ---- Images, under the current transform, alpha, composite, clip and shadow
    void drawImage(const QImage& image, double dx, double dy);
    void drawImage(const QImage& image, double dx, double dy, double dw, double dh);
    void drawImage(const QImage& image, double sx, double sy, double sw, double sh, double dx, double dy,
                   double dw, double dh);
    void drawImage(const Surface& source, double dx, double dy);
    void drawImage(const Surface& source, double dx, double dy, double dw, double dh);
    void drawImage(const Surface& source, double sx, double sy, double sw, double sh, double dx, double dy,
                   double dw, double dh);
    // Renders SVG bytes into the rectangle; false when the bytes are not a readable SVG.
    bool drawSvg(const QByteArray& svg, double dx, double dy, double dw, double dh);

    // ---- Pixels: straight RGBA, untouched by transform, alpha, composite and clip
    static ImageData createImageData(int width, int height);
    // Pixels outside the surface read as transparent black.
    ImageData getImageData(int x, int y, int w, int h) const;
    void putImageData(const ImageData& data, int dx, int dy);
    void putImageData(const ImageData& data, int dx, int dy, int dirtyX, int dirtyY, int dirtyW, int dirtyH);

    // ---- Codecs
    QByteArray toPng(const PngOptions& options = {}) const;
    std::string toDataUrl(const PngOptions& options = {}) const; // "data:image/png;base64,..."

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace kalidora
