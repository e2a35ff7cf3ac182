/*
 * Implements a canvas-style 2D drawing surface on a QImage, with QPainter doing the rasterising.
 * Path points are mapped to surface pixels as they are added, while pens, brushes and text take
 * the transform in force when they are painted. Shapes, text, pictures and SVG are handed as
 * callbacks to one render step, which adds the shadow, picks direct painting or a temporary layer,
 * and applies alpha, composite mode and clip. One painter stays open across calls and is ended
 * before the image is handed out or replaced; a version counter tells it when the clip must be set
 * again.
 */
#include "render/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "base/base64.h"
#include "render/surface/csscolour.h"
#include "render/surface/cssfont.h"
#include "render/surface/shadowblur.h"

namespace kalidora {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kDotsPerMeter96 = 3780; // 96 dpi: one CSS pixel is one surface pixel, 0.75 pt

bool finite(double v) {
    return std::isfinite(v);
}
// Setters and path calls test their arguments together with this, so one NaN or infinity makes the
// whole call a no-op instead of leaving it half applied.
template <typename... T> bool finite(double v, T... rest) {
    return std::isfinite(v) && finite(rest...);
}

// Sizes below 1 are raised to 1, so a null result means that the image could not be allocated. The
// fill is needed because a new QImage starts with undefined pixels.
QImage newImage(int w, int h) {
    QImage image(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    image.fill(Qt::transparent);
    return image;
}

struct CompositeOp {
    const char* name;
    QPainter::CompositionMode mode;
    bool unbounded; // a canvas applies these over the whole clip, not only under the shape
};

// State::composite is an index into this table and starts at 0, so source-over must stay the first
// entry. The index is also how the name is reported back.
const CompositeOp kComposites[] = {
    {"source-over", QPainter::CompositionMode_SourceOver, false},
    {"destination-out", QPainter::CompositionMode_DestinationOut, false},
    {"lighter", QPainter::CompositionMode_Plus, false},
    {"copy", QPainter::CompositionMode_Source, true},
    {"source-in", QPainter::CompositionMode_SourceIn, true},
    {"source-out", QPainter::CompositionMode_SourceOut, true},
    {"source-atop", QPainter::CompositionMode_SourceAtop, false},
    {"destination-over", QPainter::CompositionMode_DestinationOver, false},
    {"destination-in", QPainter::CompositionMode_DestinationIn, true},
    {"destination-atop", QPainter::CompositionMode_DestinationAtop, true},
    {"xor", QPainter::CompositionMode_Xor, false},
    {"multiply", QPainter::CompositionMode_Multiply, false},
    {"screen", QPainter::CompositionMode_Screen, false},
    {"overlay", QPainter::CompositionMode_Overlay, false},
    {"darken", QPainter::CompositionMode_Darken, false},
    {"lighten", QPainter::CompositionMode_Lighten, false},
    {"color-dodge", QPainter::CompositionMode_ColorDodge, false},
    {"color-burn", QPainter::CompositionMode_ColorBurn, false},
    {"hard-light", QPainter::CompositionMode_HardLight, false},
    {"soft-light", QPainter::CompositionMode_SoftLight, false},
    {"difference", QPainter::CompositionMode_Difference, false},
    {"exclusion", QPainter::CompositionMode_Exclusion, false},
};

enum class TextAlign { Start, End, Left, Right, Center };
enum class TextBaseline { Top, Hanging, Middle, Alphabetic, Ideographic, Bottom };

// Parsed once, on first use. The result is dereferenced unchecked, so the literal must be one that
// parseCssFont accepts, and it has to agree with the defaults of fontText and fontPx in State.
const CssFont& defaultCssFont() {
    static const CssFont font = *parseCssFont("10px sans-serif");
    return font;
}

// What save() copies and restore() brings back as a whole. The current path is kept outside, in
// Impl, because a canvas does not save it.
struct State {
    QTransform transform;
    double globalAlpha = 1;
    int composite = 0;
    QBrush fill{QColor(0, 0, 0)};
    QBrush stroke{QColor(0, 0, 0)};
    double lineWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    // The SVG variant turns a corner beyond the miter limit into a bevel, as a canvas does;
    // Qt::MiterJoin would cut the spike off at the limit instead.
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
    double miterLimit = 10;
    // Empty for a solid line, otherwise an even number of entries alternating dash and gap;
    // setLineDash keeps it so.
    std::vector<double> dash;
    double dashOffset = 0;
    // Fully transparent, which switches shadows off until a colour is set.
    QColor shadowColor{0, 0, 0, 0};
    double shadowBlur = 0;
    double shadowOffsetX = 0;
    double shadowOffsetY = 0;
    std::string fontText = "10px sans-serif";
    double fontPx = 10;
    QFont font = toQFont(defaultCssFont());
    TextAlign align = TextAlign::Start;
    TextBaseline baseline = TextBaseline::Alphabetic;
    bool smoothing = true;
    bool highQuality = false;
    std::vector<QPainterPath> clips; // in surface pixels, each with its fill rule
};

// A drawing, given the transform from surface pixels to the target it paints on (the surface
// itself or a layer laid over part of it).
using Draw = std::function<void(QPainter&, const QTransform& deviceToTarget)>;

// The longer of the two transformed unit vectors: a scale of (2, 3) gives 3, and a rotation leaves
// the value unchanged. It turns a line width into a reach in surface pixels.
double maxScale(const QTransform& t) {
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

QString textForCanvas(std::string_view text) {
    // A canvas draws line breaks and tabs as spaces.
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Characters are replaced one for one, so a CR LF pair becomes two spaces and counts as two in
    // the measured width.
    for (QChar& c : s)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f' || c == u'\v') c = u' ';
    return s;
}

} // namespace

// Holds the pixels, the state stack, the path under construction and the painter. The path lives
// in surface pixels, so changing the transform midway leaves the points already added where they
// are.
struct Surface::Impl {
    QImage image;
    SurfaceOptions options;
    State state;
    std::vector<State> stack;

    QPainterPath path; // in surface pixels
    // Tells an empty path from one whose current point happens to be (0, 0), which is also what
    // QPainterPath reports when it is empty.
    bool hasCurrent = false;
    QPointF current;
    QPointF subpathStart;

    // Declared after image so that it is destroyed first; a QPainter must not outlive the device
    // it paints on.
    std::unique_ptr<QPainter> painter;
    // Must be raised whenever state.clips changes. beginPainter compares it with
    // appliedClipVersion and sets the clip again only on a difference, which spares repeated
    // clipping for a run of shapes under one clip.
    std::uint64_t clipVersion = 0;
    std::uint64_t appliedClipVersion = ~std::uint64_t{0};

    bool valid() const { return !image.isNull(); }

    void endPainter() {
        if (painter) {
            painter->end();
            painter.reset();
        }
    }

    // Opens the painter on first use and brings clip and hints up to date. Transform, opacity and
    // composition mode still hold whatever the last operation left, so callers set them before
    // painting.
    QPainter& beginPainter() {
        if (!painter) {
            painter = std::make_unique<QPainter>();
            painter->begin(&image);
            // A new painter has no clip, so the applied version is set to a value the counter does
            // not reach in practice, which forces applyClip below.
            appliedClipVersion = ~std::uint64_t{0};
        }
        QPainter& p = *painter;
        if (appliedClipVersion != clipVersion) {
            p.setWorldTransform(QTransform());
            applyClip(p, QTransform());
            appliedClipVersion = clipVersion;
        }
        // Set on each call because smoothing can change without touching the clip version.
        setHints(p);
        return p;
    }

    void setHints(QPainter& p) const {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, state.smoothing);
    }

    void applyClip(QPainter& p, const QTransform& deviceToTarget) const {
        // Clipping must be switched off explicitly: after a restore() to a state without clips,
        // the open painter would otherwise keep the old one.
        if (state.clips.empty()) {
            p.setClipping(false);
            return;
        }
        // setClipPath reads its path through the current world transform. The clips are in surface
        // pixels, so this has to be the mapping from the surface to the target and not the user's
        // transform.
        p.setWorldTransform(deviceToTarget);
        bool first = true;
        for (const QPainterPath& clip : state.clips) {
            // The first path replaces what the painter had and the rest narrow it, so the result
            // is the intersection of the list.
            p.setClipPath(clip, first ? Qt::ReplaceClip : Qt::IntersectClip);
            first = false;
        }
    }

    QRect surfaceRect() const { return image.rect(); }

    // The area a clip leaves open, in surface pixels.
    QRect clipBounds() const {
        // Works with bounding boxes, so the result can be larger than the open area, for instance
        // with a round clip. It only sizes the layer; the painter's own clip cuts the exact shape.
        // Fractional edges are rounded outwards.
        QRectF r = surfaceRect();
        for (const QPainterPath& clip : state.clips)
            r = r.intersected(clip.boundingRect());
        return r.toAlignedRect().intersected(surfaceRect());
    }

    bool shadowActive() const {
        // With neither blur nor offset the shadow would lie exactly under the shape, so a canvas
        // draws none, whatever its colour.
        return state.shadowColor.alpha() > 0 &&
               (state.shadowBlur > 0 || state.shadowOffsetX != 0 || state.shadowOffsetY != 0);
    }

    // Paints into a transparent layer covering `area` of the surface, without clip or composite.
    QImage paintLayer(const QRect& area, const Draw& draw) const {
        QImage layer = newImage(area.width(), area.height());
        if (layer.isNull()) return layer;
        QPainter lp(&layer);
        setHints(lp);
        // Global alpha goes in here, so whoever composites the layer uses opacity 1. Applying it
        // in both places would turn 0.5 into 0.25.
        lp.setOpacity(state.globalAlpha);
        // Shifts the area's corner to the layer's origin: for an area at (10, 20), surface pixel
        // (12, 25) lands on layer pixel (2, 5).
        draw(lp, QTransform::fromTranslate(-area.x(), -area.y()));
        lp.end();
        return layer;
    }

    // Paints the shape into a layer, keeps its alpha as a mask, blurs that, tints it with the
    // shadow colour and composites the result at the offset. Blur and offset are in surface pixels
    // and do not follow the user's transform, as on a canvas.
    void paintShadow(const QRectF& deviceBounds, const Draw& draw) {
        const double sigma = state.shadowBlur / 2;
        const int margin = blurMargin(sigma);
        const QPointF offset(state.shadowOffsetX, state.shadowOffsetY);
        // Only the part whose shadow can land on the surface is painted.
        const QRectF reach =
            QRectF(surfaceRect()).translated(-offset).adjusted(-margin, -margin, margin, margin);
        // The shape is widened by the margin so the blur has room to fade out. On a surface 100
        // pixels wide, an offset of 10 and a blur of 4 give sigma 2 and margin 8, so painting is
        // limited to x from -18 to 98.
        const QRect area =
            deviceBounds.adjusted(-margin, -margin, margin, margin).intersected(reach).toAlignedRect();
        if (area.isEmpty()) return;
        const QImage layer = paintLayer(area, draw);
        if (layer.isNull()) return;
        const int w = layer.width(), h = layer.height();
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            // Only coverage is kept and the shape's colours are dropped. Global alpha is already
            // part of it through paintLayer, so a half transparent shape casts a half strength
            // shadow.
            for (int x = 0; x < w; ++x)
                mask[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(qAlpha(line[x]));
        }
        blurMask(mask, w, h, sigma);
        QImage shadow = newImage(w, h);
        if (shadow.isNull()) return;
        const QColor c = state.shadowColor;
        const int ca = c.alpha();
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Scales coverage by the shadow colour's alpha, with 127 added to round to
                // nearest: 128 * 128 + 127 over 255 gives 64.
                const int a = (mask[static_cast<std::size_t>(y) * w + x] * ca + 127) / 255;
                // The layer's format is premultiplied, so the colour has to be multiplied by its
                // alpha before it is stored.
                line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), a));
            }
        }
        QPainter& p = beginPainter();
        p.setWorldTransform(QTransform());
        p.setOpacity(1);
        p.setCompositionMode(kComposites[state.composite].mode);
        p.drawImage(QPointF(area.x() + offset.x(), area.y() + offset.y()), shadow);
    }

    // Every drawing operation goes through here: shadow, then the shape under alpha, composite and
    // clip. `deviceBounds` is asked only when a shadow needs the extent of the shape.
    template <typename Bounds, typename DrawFn> void render(const Bounds& deviceBounds, const DrawFn& draw) {
        // The callback can run twice, for the shadow layer and then for the shape, so it must
        // leave its captures usable and set its own world transform. It stays a template parameter
        // so that direct painting needs no std::function.
        if (!valid()) return;
        if (shadowActive()) paintShadow(deviceBounds(), Draw(draw));
        const CompositeOp& op = kComposites[state.composite];
        // With source-in, for example, the destination must vanish even where the shape is absent,
        // but a direct draw touches only the pixels under the shape. Drawing a layer as large as
        // the clip's bounds, transparent outside the shape, applies the mode to the whole area.
        if (op.unbounded) {
            const QRect area = clipBounds();
            if (area.isEmpty()) return;
            const QImage layer = paintLayer(area, Draw(draw));
            if (layer.isNull()) return;
            QPainter& p = beginPainter();
            p.setWorldTransform(QTransform());
            p.setOpacity(1);
            p.setCompositionMode(op.mode);
            p.drawImage(area.topLeft(), layer);
            return;
        }
        QPainter& p = beginPainter();
        // Painting straight onto the surface has no layer to carry the alpha, so it is set on the
        // painter here.
        p.setOpacity(state.globalAlpha);
        p.setCompositionMode(op.mode);
        draw(p, QTransform());
    }

    // ---- Path building, in surface pixels

    void ensureSubpath(const QPointF& device) {
        // A curve without a current point starts at the given point; the callers pass their first
        // control point, as a canvas does.
        if (!hasCurrent) moveToDevice(device);
    }
    void moveToDevice(const QPointF& p) {
        path.moveTo(p);
        current = subpathStart = p;
        hasCurrent = true;
    }
    void lineToDevice(const QPointF& p) {
        // Without a current point a line only starts a subpath, so the first lineTo after
        // beginPath acts as moveTo.
        if (!hasCurrent) {
            moveToDevice(p);
            return;
        }
        path.lineTo(p);
        current = p;
    }

    // An arc of the unit circle mapped by `m` (unit circle to surface pixels), joined to the path
    // with a line as a canvas does.
    void appendArc(const QTransform& m, double start, double sweep) {
        // The start is compared with the current point within 1e-9, because the same point reached
        // by two calculations differs by rounding. A needless tiny line there would disturb the
        // join when the path is stroked.
        const QPointF p0 = m.map(QPointF(std::cos(start), std::sin(start)));
        if (!hasCurrent)
            moveToDevice(p0);
        else if (std::abs(p0.x() - current.x()) > 1e-9 || std::abs(p0.y() - current.y()) > 1e-9)
            lineToDevice(p0);
        if (sweep == 0) return;
        // Uses one cubic for up to a quarter turn. The 1e-9 keeps rounding from splitting an exact
        // quarter: a sweep of pi / 2 gives 1 piece, 1.6 radians give 2 and a full turn gives 4.
        const int n = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
        const double step = sweep / n;
        // Length of the control arms that make a cubic follow an arc of the unit circle, about
        // 0.5523 for a quarter turn. A negative step makes it negative, so the same formulas also
        // run anticlockwise.
        const double k = 4.0 / 3.0 * std::tan(step / 4);
        for (int i = 0; i < n; ++i) {
            const double a0 = start + step * i;
            // The last piece ends at the exact final angle rather than at a sum of rounded steps.
            const double a1 = i == n - 1 ? start + sweep : a0 + step;
            const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
            const QPointF p1 = m.map(QPointF(c1, s1));
            // The control points lie on the tangents at both ends. Mapping the points alone is
            // enough because an affine map of a Bezier curve is the curve of the mapped points,
            // which also covers ellipses and skews.
            path.cubicTo(m.map(QPointF(c0 - k * s0, s0 + k * c0)), m.map(QPointF(c1 + k * s1, s1 - k * c1)),
                         p1);
            current = p1;
        }
    }

    // Signed angle to travel: 0 to a full turn clockwise, 0 to minus a full turn anticlockwise.
    // From 0 to -pi / 2 the result is 3 * pi / 2 clockwise but -pi / 2 anticlockwise.
    static double sweepOf(double start, double end, bool anticlockwise) {
        const double turn = 2 * kPi;
        if (!anticlockwise) {
            // Tested before fmod, which would reduce exactly one turn to 0 and make a full circle
            // disappear.
            if (end - start >= turn) return turn;
            double s = std::fmod(end - start, turn);
            if (s < 0) s += turn;
            return s;
        }
        if (start - end >= turn) return -turn;
        double s = std::fmod(start - end, turn);
        if (s < 0) s += turn;
        return -s;
    }

    // ---- Paint helpers

    QPen strokePen() const {
        QPen pen(state.stroke, state.lineWidth, Qt::SolidLine, state.cap, state.join);
        // Qt measures the limit the way a canvas does: miter length over line width.
        pen.setMiterLimit(state.miterLimit);
        if (!state.dash.empty()) {
            // Qt measures dashes in line widths, never less than one pixel.
            const double unit = std::max(state.lineWidth, 1.0);
            QList<qreal> pattern;
            // With width 4 the dashes 8, 4 become 2, 1; with width 0.5 the unit is 1 and they stay
            // 8, 4. Zero entries are raised to a tiny length so that the pattern has none.
            for (double d : state.dash)
                pattern << std::max(d, 1e-6) / unit;
            pen.setDashPattern(pattern);
            pen.setDashOffset(state.dashOffset / unit);
        }
        return pen;
    }

    QRectF strokeBounds(const QRectF& userOrDeviceBounds, double scale) const {
        // A miter tip can lie half the line width times the limit away: width 2, scale 1 and limit
        // 10 give 10, plus 2 for antialiasing. The floor of 1.5 covers the corners of square caps,
        // which reach 1.42 half widths.
        const double reach = state.lineWidth * scale * std::max(state.miterLimit, 1.5) / 2 + 2;
        return userOrDeviceBounds.adjusted(-reach, -reach, reach, reach);
    }

    // The path is in surface pixels but the pen belongs to user space, so the path is mapped back
    // and stroked under the transform. With a scale of (3, 1) vertical lines come out three times
    // as thick as horizontal ones. A transform without an inverse, such as a scale by 0, draws
    // nothing.
    void strokeDevicePath(const QPainterPath& devicePath) {
        if (devicePath.isEmpty() || !valid()) return;
        bool invertible = false;
        const QTransform inverse = state.transform.inverted(&invertible);
        if (!invertible) return;
        const QPainterPath user = inverse.map(devicePath);
        const QPen pen = strokePen();
        const QTransform t = state.transform;
        render([&] { return strokeBounds(devicePath.boundingRect(), maxScale(t)); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(t * toTarget);
                   p.strokePath(user, pen);
               });
    }

    void fillDevicePath(const QPainterPath& devicePath) {
        if (devicePath.isEmpty() || !valid()) return;
        QBrush brush = state.fill;
        const QTransform t = state.transform;
        // One pixel more on each side for antialiased edges.
        render([&] { return devicePath.boundingRect().adjusted(-1, -1, 1, 1); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(toTarget);
                   QBrush b = brush;
                   // The path needs no user transform, but gradient coordinates do, so the
                   // transform is given to the brush alone. It is set on a copy, leaving the brush
                   // in the state as it was.
                   b.setTransform(t);
                   p.fillPath(devicePath, b);
               });
    }

    // ---- Text

    QFontMetricsF metrics() const { return QFontMetricsF(state.font, &image); }

    // Where the text's left end and baseline go for an anchor at (x, y).
    QPointF textOrigin(const QFontMetricsF& fm, double width, double x, double y) const {
        double left = x;
        switch (state.align) {
        case TextAlign::Start:
        case TextAlign::Left:
            break;
        case TextAlign::End:
        case TextAlign::Right:
            left = x - width;
            break;
        case TextAlign::Center:
            left = x - width / 2;
            break;
        }
        // With ascent 12, descent 4 and y = 20 the baseline goes to 32 for top, 29.6 for hanging,
        // 24 for middle and 16 for bottom.
        const double a = fm.ascent(), d = fm.descent();
        double baseline = y;
        switch (state.baseline) {
        case TextBaseline::Top:
            baseline = y + a;
            break;
        case TextBaseline::Hanging:
            baseline = y + a * 0.8;
            break;
        case TextBaseline::Middle:
            baseline = y + (a - d) / 2;
            break;
        case TextBaseline::Alphabetic:
            break;
        case TextBaseline::Ideographic:
        case TextBaseline::Bottom:
            baseline = y - d;
            break;
        }
        return {left, baseline};
    }

    void drawText(std::string_view utf8, double x, double y, std::optional<double> maxWidth, bool strokeIt) {
        if (!valid() || !finite(x, y) || state.fontPx <= 0) return;
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // widths.
        if (maxWidth && !(*maxWidth > 0)) return;
        const QString text = textForCanvas(utf8);
        if (text.isEmpty()) return;
        const QFontMetricsF fm = metrics();
        const double width = fm.horizontalAdvance(text);
        // Too wide for maxWidth: condense horizontally about the anchor, as a canvas does. Aligning
        // the natural width before condensing about x aligns the condensed text at x.
        QTransform t = state.transform;
        // Factors apply from left to right: move the anchor to 0, scale, move back, then the
        // user's transform. Centred text 200 wide at x = 100 spans 0 to 200; a maxWidth of 100
        // halves it about x to 50 to 150.
        if (maxWidth && width > *maxWidth)
            t = QTransform::fromTranslate(-x, 0) * QTransform::fromScale(*maxWidth / width, 1) *
                QTransform::fromTranslate(x, 0) * t;
        paintText(text, textOrigin(fm, width, x, y), fm, t, strokeIt);
    }

    void paintText(const QString& text, const QPointF& origin, const QFontMetricsF& fm, const QTransform& t,
                   bool strokeIt) {
        // Glyphs may overhang their advance width or the ascent, so the box is widened by one font
        // size on each side. It is used for the shadow's extent, where a box too small would cut
        // the shadow off.
        const QRectF userBox(origin.x() - state.fontPx, origin.y() - fm.ascent() - state.fontPx,
                             fm.horizontalAdvance(text) + 2 * state.fontPx, fm.height() + 2 * state.fontPx);
        const QFont font = state.font;
        const QBrush fillBrush = state.fill;
        const QPen pen = strokePen();
        QPainterPath outline;
        if (strokeIt) {
            // Outlines come from an integral pixel size scaled to the exact one.
            QFont f = font;
            // QFont takes whole pixel sizes. For 10.5 the outline is built at 11 and scaled by
            // 10.5 / 11; the minimum of 1 keeps the division valid for sizes below half a pixel.
            const int px = std::max(1, static_cast<int>(std::lround(state.fontPx)));
            f.setPixelSize(px);
            QPainterPath glyphs;
            glyphs.addText(0, 0, f, text);
            outline =
                QTransform::fromScale(state.fontPx / px, state.fontPx / px).map(glyphs).translated(origin);
        }
        render([&] { return strokeBounds(t.mapRect(userBox), maxScale(t)); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(t * toTarget);
                   if (strokeIt) {
                       p.strokePath(outline, pen);
                       return;
                   }
                   p.setFont(font);
                   // drawText colours glyphs with the pen, so the fill brush is wrapped in one;
                   // this lets gradients reach text too.
                   p.setPen(QPen(fillBrush, 0));
                   p.drawText(origin, text);
               });
    }

    // ---- Images

    void drawImageRect(const QImage& source, QRectF src, QRectF dst) {
        if (!valid() || source.isNull()) return;
        // Negative sizes name the same rectangle from another corner and do not mirror the
        // picture, as on a canvas.
        src = src.normalized();
        dst = dst.normalized();
        if (src.isEmpty() || dst.isEmpty()) return;
        // Keep the part of the source inside the image, shrinking the destination alike.
        const QRectF inside = src.intersected(QRectF(source.rect()));
        if (inside.isEmpty()) return;
        // Example: source columns -50 to 50 of an image drawn 200 wide from x = 0 give sx = 2. The
        // 50 columns that exist then go to x = 100 with width 100, and the empty half stays
        // unpainted.
        const double sx = dst.width() / src.width(), sy = dst.height() / src.height();
        dst = QRectF(dst.x() + (inside.x() - src.x()) * sx, dst.y() + (inside.y() - src.y()) * sy,
                     inside.width() * sx, inside.height() * sy);
        src = inside;

        QImage picture = source;
        QTransform t = state.transform;
        // Smooth downscaling in one bilinear step aliases; for "medium"/"high" quality, shrink
        // the source with an area filter to its size on the surface first.
        if (state.smoothing && state.highQuality && t.type() <= QTransform::TxScale) {
            const QSizeF onSurface(std::abs(dst.width() * t.m11()), std::abs(dst.height() * t.m22()));
            const QRect whole = src.toAlignedRect();
            // Requires a source on whole pixels, since copy() takes an integer rectangle and would
            // shift a fractional one. The limit is 75 percent on either axis: 100 pixels drawn at
            // 80 stay with the bilinear step, at 50 they are shrunk first.
            if (QRectF(whole) == src &&
                (onSurface.width() < src.width() * 0.75 || onSurface.height() < src.height() * 0.75)) {
                const QSize target(std::max(1, static_cast<int>(std::lround(onSurface.width()))),
                                   std::max(1, static_cast<int>(std::lround(onSurface.height()))));
                picture = source.copy(whole).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // The shrunken picture holds just the wanted part, so from here on the source is
                // its full rectangle. The destination is unchanged.
                src = QRectF(picture.rect());
            }
        }
        render([&] { return t.mapRect(dst).adjusted(-1, -1, 1, 1); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(t * toTarget);
                   p.drawImage(dst, picture, src);
               });
    }
};

// ---- Construction

Surface::Surface(int width, int height, SurfaceOptions options) : d_(std::make_unique<Impl>()) {
    // A size of zero or less still yields a usable surface of 1 by 1.
    d_->image = newImage(width, height);
    d_->options = options;
}

// Takes over the pixels but not the resolution: they are copied into a new 96 dpi image, so text
// sizes do not depend on the source's metadata. A null image gives a transparent surface of 1 by
// 1.
Surface::Surface(const QImage& image) : d_(std::make_unique<Impl>()) {
    d_->image = newImage(image.width(), image.height());
    if (d_->image.isNull() || image.isNull()) return;
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Copies row by row at 4 bytes per pixel; both images have the same premultiplied format after
    // the conversion.
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(d_->image.scanLine(y), converted.constScanLine(y),
                    static_cast<std::size_t>(converted.width()) * 4);
}

Surface::~Surface() {
    // d_ is null after a move, hence the test.
    if (d_) d_->endPainter();
}
// A moved-from surface has no Impl and may only be destroyed or assigned to.
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

bool Surface::isNull() const {
    return !d_->valid();
}
int Surface::width() const {
    return d_->image.width();
}
int Surface::height() const {
    return d_->image.height();
}

// As on a canvas, resizing clears the pixels, state, stack and path, even at the same size. The
// painter is ended first because it is bound to the image being replaced.
void Surface::resize(int width, int height) {
    d_->endPainter();
    d_->image = newImage(width, height);
    d_->stack.clear();
    d_->state = State();
    d_->clipVersion++;
    beginPath();
}

// Returns an implicitly shared image, so the call itself copies no pixels. The next painting
// operation pays instead, when opening the painter detaches the surface; alternating image() with
// drawing therefore costs a full copy per round.
QImage Surface::image() const {
    // Painting continues on a fresh copy, so the returned image never changes afterwards.
    d_->endPainter();
    return d_->image;
}

// ---- State

void Surface::save() {
    d_->stack.push_back(d_->state);
}

void Surface::restore() {
    // An unmatched restore is ignored, as on a canvas.
    if (d_->stack.empty()) return;
    // Comparing the counts is enough: after a save() the list can only grow through clip(), so
    // equal length means equal clips. A false match would leave the wrong clip on the painter.
    const bool clipChanged = d_->stack.back().clips.size() != d_->state.clips.size();
    d_->state = std::move(d_->stack.back());
    d_->stack.pop_back();
    if (clipChanged) d_->clipVersion++;
}

// Pixels are kept, unlike in resize. The version is raised because the clips are gone while the
// painter may still be open.
void Surface::resetState() {
    d_->stack.clear();
    d_->state = State();
    d_->clipVersion++;
    beginPath();
}

// QTransform's own translate, rotate and scale act before what is already there, which is the
// canvas order: after a scale by 2, translate(10, 0) moves the drawing by 20 surface pixels.
void Surface::translate(double x, double y) {
    if (finite(x, y)) d_->state.transform.translate(x, y);
}
void Surface::rotate(double angle) {
    if (finite(angle)) d_->state.transform.rotateRadians(angle);
}
void Surface::scale(double x, double y) {
    if (finite(x, y)) d_->state.transform.scale(x, y);
}
void Surface::transform(double a, double b, double c, double d, double e, double f) {
    // The new matrix stands on the left, so points pass through it first and then through the
    // existing transform. The six arguments have the same order in a canvas and in QTransform.
    if (finite(a, b, c, d, e, f)) d_->state.transform = QTransform(a, b, c, d, e, f) * d_->state.transform;
}
void Surface::setTransform(double a, double b, double c, double d, double e, double f) {
    if (finite(a, b, c, d, e, f)) d_->state.transform = QTransform(a, b, c, d, e, f);
}
void Surface::setTransform(const QTransform& t) {
    d_->state.transform = t;
}
void Surface::resetTransform() {
    d_->state.transform = QTransform();
}
QTransform Surface::getTransform() const {
    return d_->state.transform;
}

void Surface::setGlobalAlpha(double alpha) {
    // Values outside 0 to 1 are ignored rather than clamped, so the previous alpha stays.
    if (finite(alpha) && alpha >= 0 && alpha <= 1) d_->state.globalAlpha = alpha;
}
double Surface::globalAlpha() const {
    return d_->state.globalAlpha;
}

// Stores the position in kComposites. Names are matched exactly, and an unknown one returns false
// and leaves the mode as it was.
bool Surface::setGlobalCompositeOperation(std::string_view op) {
    for (std::size_t i = 0; i < std::size(kComposites); ++i)
        if (op == kComposites[i].name) {
            d_->state.composite = static_cast<int>(i);
            return true;
        }
    return false;
}
std::string Surface::globalCompositeOperation() const {
    return kComposites[d_->state.composite].name;
}

bool Surface::setFillStyle(std::string_view colour) {
    // A colour that does not parse leaves the current fill in place, which may be a gradient; the
    // stroke and shadow colours follow the same rule.
    const auto c = parseCssColour(colour);
    if (c) d_->state.fill = QBrush(*c);
    return c.has_value();
}
void Surface::setFillStyle(const QColor& colour) {
    if (colour.isValid()) d_->state.fill = QBrush(colour);
}
void Surface::setFillStyle(const Gradient& gradient) {
    // Stores a brush of its own, so later changes to the gradient object do not reach the state
    // until the style is set again.
    d_->state.fill = gradient.brush();
}
bool Surface::setStrokeStyle(std::string_view colour) {
    const auto c = parseCssColour(colour);
    if (c) d_->state.stroke = QBrush(*c);
    return c.has_value();
}
void Surface::setStrokeStyle(const QColor& colour) {
    if (colour.isValid()) d_->state.stroke = QBrush(colour);
}
void Surface::setStrokeStyle(const Gradient& gradient) {
    d_->state.stroke = gradient.brush();
}

void Surface::setLineWidth(double width) {
    // Zero is refused too. Qt would take a pen of width 0 as a one pixel hairline, and the dash
    // and bounds calculations count on a positive width.
    if (finite(width) && width > 0) d_->state.lineWidth = width;
}
double Surface::lineWidth() const {
    return d_->state.lineWidth;
}

bool Surface::setLineCap(std::string_view cap) {
    if (cap == "butt")
        d_->state.cap = Qt::FlatCap;
    else if (cap == "round")
        d_->state.cap = Qt::RoundCap;
    else if (cap == "square")
        d_->state.cap = Qt::SquareCap;
    else
        return false;
    return true;
}

bool Surface::setLineJoin(std::string_view join) {
    if (join == "miter")
        d_->state.join = Qt::SvgMiterJoin;
    else if (join == "round")
        d_->state.join = Qt::RoundJoin;
    else if (join == "bevel")
        d_->state.join = Qt::BevelJoin;
    else
        return false;
    return true;
}

void Surface::setMiterLimit(double limit) {
    if (finite(limit) && limit > 0) d_->state.miterLimit = limit;
}

// Checks the whole list before storing, so a single negative or non-finite entry keeps the old
// pattern.
void Surface::setLineDash(const std::vector<double>& segments) {
    double sum = 0;
    for (double s : segments) {
        if (!finite(s) || s < 0) return; // a canvas ignores the whole list
        sum += s;
    }
    std::vector<double> dash = segments;
    // An odd list is repeated so that dashes and gaps alternate: 5 becomes 5, 5 and 1, 2, 3
    // becomes 1, 2, 3, 1, 2, 3. It is inserted from segments because a vector must not insert a
    // range of itself. getLineDash returns the doubled list, as a canvas does.
    if (dash.size() % 2 == 1) dash.insert(dash.end(), segments.begin(), segments.end());
    if (sum == 0) dash.clear(); // nothing but gaps of zero: solid
    d_->state.dash = std::move(dash);
}
std::vector<double> Surface::getLineDash() const {
    return d_->state.dash;
}
void Surface::setLineDashOffset(double offset) {
    if (finite(offset)) d_->state.dashOffset = offset;
}

bool Surface::setShadowColor(std::string_view colour) {
    const auto c = parseCssColour(colour);
    if (c) d_->state.shadowColor = *c;
    return c.has_value();
}
void Surface::setShadowColor(const QColor& colour) {
    if (colour.isValid()) d_->state.shadowColor = colour;
}
void Surface::setShadowBlur(double blur) {
    // Zero is valid and means a sharp shadow, drawn if an offset is set.
    if (finite(blur) && blur >= 0) d_->state.shadowBlur = blur;
}
void Surface::setShadowOffsetX(double x) {
    if (finite(x)) d_->state.shadowOffsetX = x;
}
void Surface::setShadowOffsetY(double y) {
    if (finite(y)) d_->state.shadowOffsetY = y;
}

// The text, the pixel size and the QFont describe one font and change together, after the parse
// has succeeded. font() returns the text as it was given, not a normalised form.
bool Surface::setFont(std::string_view font) {
    const auto css = parseCssFont(font);
    if (!css) return false;
    d_->state.fontText = std::string(font);
    d_->state.fontPx = css->pixelSize;
    d_->state.font = toQFont(*css);
    return true;
}
std::string Surface::font() const {
    return d_->state.fontText;
}

bool Surface::setTextAlign(std::string_view align) {
    if (align == "start")
        d_->state.align = TextAlign::Start;
    else if (align == "end")
        d_->state.align = TextAlign::End;
    else if (align == "left")
        d_->state.align = TextAlign::Left;
    else if (align == "right")
        d_->state.align = TextAlign::Right;
    else if (align == "center")
        d_->state.align = TextAlign::Center;
    else
        return false;
    return true;
}

bool Surface::setTextBaseline(std::string_view baseline) {
    if (baseline == "top")
        d_->state.baseline = TextBaseline::Top;
    else if (baseline == "hanging")
        d_->state.baseline = TextBaseline::Hanging;
    else if (baseline == "middle")
        d_->state.baseline = TextBaseline::Middle;
    else if (baseline == "alphabetic")
        d_->state.baseline = TextBaseline::Alphabetic;
    else if (baseline == "ideographic")
        d_->state.baseline = TextBaseline::Ideographic;
    else if (baseline == "bottom")
        d_->state.baseline = TextBaseline::Bottom;
    else
        return false;
    return true;
}

void Surface::setImageSmoothingEnabled(bool enabled) {
    d_->state.smoothing = enabled;
}
// Medium and high share one flag. It matters only while smoothing is enabled, when drawImageRect
// decides whether to shrink a picture in advance.
bool Surface::setImageSmoothingQuality(std::string_view quality) {
    if (quality == "low")
        d_->state.highQuality = false;
    else if (quality == "medium" || quality == "high")
        d_->state.highQuality = true;
    else
        return false;
    return true;
}

// ---- Paths

void Surface::beginPath() {
    d_->path = QPainterPath();
    d_->hasCurrent = false;
}

void Surface::moveTo(double x, double y) {
    // The point is mapped now, with the transform in force at this call, and not when the path is
    // painted.
    if (finite(x, y)) d_->moveToDevice(d_->state.transform.map(QPointF(x, y)));
}

void Surface::lineTo(double x, double y) {
    if (finite(x, y)) d_->lineToDevice(d_->state.transform.map(QPointF(x, y)));
}

void Surface::closePath() {
    if (!d_->hasCurrent) return;
    d_->path.closeSubpath();
    // After closeSubpath Qt's current point is (0, 0). A canvas goes on from the start of the
    // closed subpath, so a new one is opened there for a following line or curve.
    d_->path.moveTo(d_->subpathStart);
    d_->current = d_->subpathStart;
}

void Surface::quadraticCurveTo(double cx, double cy, double x, double y) {
    if (!finite(cx, cy, x, y)) return;
    const QPointF c = d_->state.transform.map(QPointF(cx, cy));
    const QPointF p = d_->state.transform.map(QPointF(x, y));
    // Must come before quadTo, which would otherwise start from Qt's default point (0, 0) on an
    // empty path.
    d_->ensureSubpath(c);
    d_->path.quadTo(c, p);
    d_->current = p;
}

void Surface::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (!finite(c1x, c1y, c2x, c2y, x, y)) return;
    const QTransform& t = d_->state.transform;
    const QPointF c1 = t.map(QPointF(c1x, c1y));
    d_->ensureSubpath(c1);
    const QPointF p = t.map(QPointF(x, y));
    d_->path.cubicTo(c1, t.map(QPointF(c2x, c2y)), p);
    d_->current = p;
}

void Surface::arc(double x, double y, double radius, double startAngle, double endAngle, bool anticlockwise) {
    ellipse(x, y, radius, radius, 0, startAngle, endAngle, anticlockwise);
}

void Surface::ellipse(double x, double y, double radiusX, double radiusY, double rotation, double startAngle,
                      double endAngle, bool anticlockwise) {
    if (!finite(x, y, radiusX, radiusY, rotation) || !finite(startAngle, endAngle)) return;
    // A negative radius is ignored. A radius of zero is let through and collapses the arc to a
    // line or a point.
    if (radiusX < 0 || radiusY < 0) return;
    // Maps the unit circle in steps from left to right: radii, rotation, centre, user transform.
    // Scaling has to precede the rotation, or the ellipse would be skewed instead of turned.
    const QTransform m = QTransform::fromScale(radiusX, radiusY) * QTransform().rotateRadians(rotation) *
                         QTransform::fromTranslate(x, y) * d_->state.transform;
    d_->appendArc(m, startAngle, Impl::sweepOf(startAngle, endAngle, anticlockwise));
}

// Rounds the corner at (x1, y1) between the current point and (x2, y2) with a circle touching both
// sides.
void Surface::arcTo(double x1, double y1, double x2, double y2, double radius) {
    if (!finite(x1, y1, x2, y2, radius) || radius < 0) return;
    const QTransform& t = d_->state.transform;
    if (!d_->hasCurrent) d_->moveToDevice(t.map(QPointF(x1, y1)));
    bool invertible = false;
    // The circle is round in user space, so the geometry is worked out there and the current
    // point, kept in surface pixels, is mapped back. Without an inverse only the line to the
    // corner is added.
    const QTransform inverse = t.inverted(&invertible);
    if (!invertible) {
        lineTo(x1, y1);
        return;
    }
    const QPointF p0 = inverse.map(d_->current);
    const QPointF p1(x1, y1), p2(x2, y2);
    const QPointF v1 = p0 - p1, v2 = p2 - p1;
    const double l1 = std::hypot(v1.x(), v1.y()), l2 = std::hypot(v2.x(), v2.y());
    const double cross = v1.x() * v2.y() - v1.y() * v2.x();
    // No corner to round: two points coincide, the radius is 0, or the three points lie on one
    // line. The limit is scaled by both lengths, so it tests the sine of the angle and not the
    // size of the drawing. Past this point the divisions below have non-zero divisors.
    if (l1 == 0 || l2 == 0 || radius == 0 || std::abs(cross) < 1e-12 * l1 * l2) {
        lineTo(x1, y1);
        return;
    }
    const QPointF u1 = v1 / l1, u2 = v2 / l2;
    const double cosTheta = std::clamp(u1.x() * u2.x() + u1.y() * u2.y(), -1.0, 1.0);
    const double theta = std::acos(cosTheta);
    // Distance from the corner to both touching points. For (0, 0), (100, 0), (100, 100) and
    // radius 20 the angle is 90 degrees and the distance 20, giving (80, 0) and (100, 20) with the
    // centre at (80, 20).
    const double tangent = radius / std::tan(theta / 2);
    const QPointF t1 = p1 + u1 * tangent, t2 = p1 + u2 * tangent;
    QPointF bisector = u1 + u2;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = p1 + bisector * (radius / std::sin(theta / 2));
    lineTo(t1.x(), t1.y());
    const double a0 = std::atan2(t1.y() - centre.y(), t1.x() - centre.x());
    const double a1 = std::atan2(t2.y() - centre.y(), t2.x() - centre.x());
    // The difference of two atan2 values can reach a full turn, so it is brought into -pi to pi,
    // the short way between the touching points. Angles 3 and -3 give -6, which becomes about
    // 0.28. In the corner example it is pi / 2.
    double sweep = a1 - a0;
    while (sweep > kPi)
        sweep -= 2 * kPi;
    while (sweep < -kPi)
        sweep += 2 * kPi;
    const QTransform m =
        QTransform::fromScale(radius, radius) * QTransform::fromTranslate(centre.x(), centre.y()) * t;
    d_->appendArc(m, a0, sweep);
}

void Surface::rect(double x, double y, double w, double h) {
    if (!finite(x, y, w, h)) return;
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
    moveTo(x, y);
}

void Surface::roundRect(double x, double y, double w, double h, const std::vector<double>& radii) {
    // An empty list, more than four radii or a bad value drops the call before the path is
    // touched.
    if (!finite(x, y, w, h) || radii.empty() || radii.size() > 4) return;
    for (double r : radii)
        if (!finite(r) || r < 0) return;
    // The short forms follow CSS border-radius: two values are upper left with lower right, then
    // the other pair; with three, the middle one serves upper right and lower left; four run
    // clockwise from the upper left.
    double ul, ur, lr, ll;
    switch (radii.size()) {
    case 1:
        ul = ur = lr = ll = radii[0];
        break;
    case 2:
        ul = lr = radii[0], ur = ll = radii[1];
        break;
    case 3:
        ul = radii[0], ur = ll = radii[1], lr = radii[2];
        break;
    default:
        ul = radii[0], ur = radii[1], lr = radii[2], ll = radii[3];
        break;
    }
    // A negative size is turned into a positive one, and the radii change sides with it so they
    // stay at the corners they were given for. x = 100 with w = -50 becomes x = 50 with w = 50.
    if (w < 0) {
        x += w, w = -w;
        std::swap(ul, ur);
        std::swap(ll, lr);
    }
    if (h < 0) {
        y += h, h = -h;
        std::swap(ul, ll);
        std::swap(ur, lr);
    }
    // Radii that do not fit shrink together, as a canvas does.
    double scale = 1;
    // One factor is shared by the four corners and set by the tightest side. For width 100 with
    // radii 80 and 40 it is 100 / 120, leaving 66.7 and 33.3, which just fit.
    const auto fit = [&](double side, double sum) {
        if (sum > 0) scale = std::min(scale, side / sum);
    };
    fit(w, ul + ur);
    fit(h, ur + lr);
    fit(w, lr + ll);
    fit(h, ul + ll);
    ul *= scale, ur *= scale, lr *= scale, ll *= scale;

    const QTransform& t = d_->state.transform;
    const auto corner = [&](double cx, double cy, double r, double from) {
        if (r <= 0) {
            lineTo(cx, cy);
            return;
        }
        const QTransform m = QTransform::fromScale(r, r) * QTransform::fromTranslate(cx, cy) * t;
        // A quarter turn clockwise on screen, as y points down. appendArc first draws the line
        // from the current point, which forms the straight edge between two corners.
        d_->appendArc(m, from, kPi / 2);
    };
    // Starts behind the upper left corner and goes clockwise, finishing with that corner's arc.
    moveTo(x + ul, y);
    corner(ur > 0 ? x + w - ur : x + w, ur > 0 ? y + ur : y, ur, -kPi / 2);
    corner(lr > 0 ? x + w - lr : x + w, lr > 0 ? y + h - lr : y + h, lr, 0);
    corner(ll > 0 ? x + ll : x, ll > 0 ? y + h - ll : y + h, ll, kPi / 2);
    corner(ul > 0 ? x + ul : x, ul > 0 ? y + ul : y, ul, kPi);
    closePath();
    // closePath leaves the current point at x + ul; a canvas continues from the rectangle's own
    // corner.
    moveTo(x, y);
}

void Surface::fill(FillRule rule) {
    // Works on a copy, so the fill rule does not stick to the current path, which remains
    // available for a further stroke or fill.
    QPainterPath p = d_->path;
    p.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    d_->fillDevicePath(p);
}

void Surface::stroke() {
    d_->strokeDevicePath(d_->path);
}

// Adds to the clips in force, so the open area can only shrink until restore(), resetState() or
// resize(). The stored copy keeps its fill rule and does not follow later path changes.
void Surface::clip(FillRule rule) {
    QPainterPath p = d_->path;
    p.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    d_->state.clips.push_back(p);
    d_->clipVersion++;
}

// The point is in surface pixels and is not transformed, which matches how the path is stored.
bool Surface::isPointInPath(double x, double y, FillRule rule) const {
    QPainterPath p = d_->path;
    p.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    return finite(x, y) && p.contains(QPointF(x, y));
}

// ---- Rectangles

void Surface::fillRect(double x, double y, double w, double h) {
    if (!finite(x, y, w, h) || w == 0 || h == 0 || !d_->valid()) return;
    // Works on its own rectangle and leaves the current path untouched. The brush needs no
    // transform of its own here, because the painter's world transform applies to it as well.
    const QRectF r = QRectF(x, y, w, h).normalized();
    const QTransform t = d_->state.transform;
    const QBrush brush = d_->state.fill;
    d_->render([&] { return t.mapRect(r).adjusted(-1, -1, 1, 1); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(t * toTarget);
                   p.fillRect(r, brush);
               });
}

void Surface::strokeRect(double x, double y, double w, double h) {
    if (!finite(x, y, w, h) || (w == 0 && h == 0)) return;
    QPainterPath p;
    const QTransform& t = d_->state.transform;
    // A rectangle flat in one direction is stroked as a single open line, so it gets caps and no
    // joins; with both sizes zero nothing is drawn.
    if (w == 0 || h == 0) {
        p.moveTo(t.map(QPointF(x, y)));
        p.lineTo(t.map(QPointF(x + w, y + h)));
    } else {
        p.moveTo(t.map(QPointF(x, y)));
        p.lineTo(t.map(QPointF(x + w, y)));
        p.lineTo(t.map(QPointF(x + w, y + h)));
        p.lineTo(t.map(QPointF(x, y + h)));
        p.closeSubpath();
    }
    d_->strokeDevicePath(p);
}

void Surface::clearRect(double x, double y, double w, double h) {
    if (!finite(x, y, w, h) || w == 0 || h == 0 || !d_->valid()) return;
    // Bypasses render(), since clearing ignores shadow, global alpha and composite mode. Transform
    // and clip still apply, the clip through beginPainter.
    QPainter& p = d_->beginPainter();
    p.setWorldTransform(d_->state.transform);
    p.setOpacity(1);
    // Source replaces pixels. Under the usual source-over, painting with a transparent colour
    // would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(x, y, w, h).normalized(), Qt::transparent);
}

// ---- Text

void Surface::fillText(std::string_view text, double x, double y, std::optional<double> maxWidth) {
    d_->drawText(text, x, y, maxWidth, false);
}

void Surface::strokeText(std::string_view text, double x, double y, std::optional<double> maxWidth) {
    d_->drawText(text, x, y, maxWidth, true);
}

// Uses the same text conversion, metrics and origin as drawText, so the numbers fit what is
// painted. The transform plays no part, and empty text leaves the actual box at its defaults.
TextMetrics Surface::measureText(std::string_view utf8) const {
    TextMetrics m;
    if (d_->state.fontPx <= 0) return m;
    const QString text = textForCanvas(utf8);
    const QFontMetricsF fm = d_->metrics();
    m.width = fm.horizontalAdvance(text);
    m.fontBoundingBoxAscent = fm.ascent();
    m.fontBoundingBoxDescent = fm.descent();
    if (!text.isEmpty()) {
        const QRectF tight = fm.tightBoundingRect(text);
        // Anchored at (0, 0). For centred text 100 wide the origin is -50, so ink from 2 to 97
        // reports 48 to the left and 47 to the right.
        const QPointF origin = d_->textOrigin(fm, m.width, 0, 0);
        // Distances from the anchor point, positive leftwards / upwards as a canvas reports them.
        m.actualBoundingBoxLeft = -(origin.x() + tight.left());
        m.actualBoundingBoxRight = origin.x() + tight.right();
        m.actualBoundingBoxAscent = -(origin.y() + tight.top());
        m.actualBoundingBoxDescent = origin.y() + tight.bottom();
    }
    return m;
}

// ---- Images

void Surface::drawImage(const QImage& image, double dx, double dy) {
    if (!finite(dx, dy)) return;
    // The source's pixel size is taken as the size in user units, so under an identity transform
    // one image pixel covers one surface pixel.
    d_->drawImageRect(image, QRectF(image.rect()), QRectF(dx, dy, image.width(), image.height()));
}

void Surface::drawImage(const QImage& image, double dx, double dy, double dw, double dh) {
    if (!finite(dx, dy, dw, dh)) return;
    d_->drawImageRect(image, QRectF(image.rect()), QRectF(dx, dy, dw, dh));
}

void Surface::drawImage(const QImage& image, double sx, double sy, double sw, double sh, double dx, double dy,
                        double dw, double dh) {
    if (!finite(sx, sy, sw, sh) || !finite(dx, dy, dw, dh)) return;
    d_->drawImageRect(image, QRectF(sx, sy, sw, sh), QRectF(dx, dy, dw, dh));
}

void Surface::drawImage(const Surface& source, double dx, double dy) {
    // image() yields a snapshot, so a surface can be drawn onto itself: opening the painter
    // detaches the target from the pixels being read.
    drawImage(source.image(), dx, dy);
}
void Surface::drawImage(const Surface& source, double dx, double dy, double dw, double dh) {
    drawImage(source.image(), dx, dy, dw, dh);
}
void Surface::drawImage(const Surface& source, double sx, double sy, double sw, double sh, double dx,
                        double dy, double dw, double dh) {
    drawImage(source.image(), sx, sy, sw, sh, dx, dy, dw, dh);
}

bool Surface::drawSvg(const QByteArray& svg, double dx, double dy, double dw, double dh) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    // The result tells whether the SVG could be parsed, so an empty or non-finite target draws
    // nothing and still returns true.
    if (!finite(dx, dy, dw, dh) || dw == 0 || dh == 0) return true;
    // Stretches the picture to the target's proportions, as the drawImage overloads with a target
    // size do.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QRectF target = QRectF(dx, dy, dw, dh).normalized();
    const QTransform t = d_->state.transform;
    d_->render([&] { return t.mapRect(target).adjusted(-1, -1, 1, 1); },
               [&](QPainter& p, const QTransform& toTarget) {
                   p.setWorldTransform(t * toTarget);
                   renderer.render(&p, target);
               });
    return true;
}

// ---- Pixels

ImageData Surface::createImageData(int width, int height) {
    return ImageData(std::max(0, width), std::max(0, height));
}

ImageData Surface::getImageData(int x, int y, int w, int h) const {
    // A negative size extends to the left or upwards: x = 30 with w = -10 reads columns 20 to 29.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    ImageData out(w, h);
    if (w == 0 || h == 0 || !d_->valid()) return out;
    // The result keeps the requested size even where it leaves the surface. With x = -10 and w =
    // 50 the 40 existing columns go to column 10 onwards, and the rest stays as ImageData created
    // it.
    const QRect area = QRect(x, y, w, h).intersected(d_->image.rect());
    if (area.isEmpty()) return out;
    // Reading does not disturb an active painter: raster painting lands in the pixels directly.
    const QImage& src = d_->image;
    // Wraps the surface's memory without copying it; the stride is that of the full surface, so
    // rows step correctly. The conversion below then makes the copy, with straight colours in RGBA
    // order.
    const QImage view(src.constScanLine(area.y()) + static_cast<std::size_t>(area.x()) * 4, area.width(),
                      area.height(), src.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    const QImage straight = view.convertToFormat(QImage::Format_RGBA8888);
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(out.pixel(area.x() - x, area.y() - y + row), straight.constScanLine(row),
                    static_cast<std::size_t>(area.width()) * 4);
    return out;
}

void Surface::putImageData(const ImageData& data, int dx, int dy) {
    putImageData(data, dx, dy, 0, 0, data.width, data.height);
}

void Surface::putImageData(const ImageData& data, int dx, int dy, int dirtyX, int dirtyY, int dirtyW,
                           int dirtyH) {
    // The buffer length is checked against the stated size because the view below reads the raw
    // memory without limits of its own.
    if (!d_->valid() || data.width <= 0 || data.height <= 0 ||
        data.data.size() < static_cast<std::size_t>(data.width) * data.height * 4)
        return;
    if (dirtyW < 0) dirtyX += dirtyW, dirtyW = -dirtyW;
    if (dirtyH < 0) dirtyY += dirtyH, dirtyH = -dirtyH;
    QRect dirty = QRect(dirtyX, dirtyY, dirtyW, dirtyH).intersected(QRect(0, 0, data.width, data.height));
    // Expresses the surface's rectangle in the data's coordinates. On a surface 100 wide with dx =
    // 90 it starts at column -90, so the first 10 data columns remain.
    dirty = dirty.intersected(d_->image.rect().translated(-dx, -dy));
    if (dirty.isEmpty()) return;
    // scanLine() on shared pixels moves the image to a new buffer, and an open painter would go on
    // painting into the old one. When nothing is shared the painter can stay open.
    if (!d_->image.isDetached()) d_->endPainter();
    const QImage view(data.pixel(dirty.x(), dirty.y()), dirty.width(), dirty.height(),
                      static_cast<qsizetype>(data.width) * 4, QImage::Format_RGBA8888);
    const QImage premultiplied = view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rows overwrite the surface directly: transform, clip, alpha, shadow and composite mode do
    // not apply, as on a canvas. Storing premultiplied values loses the colour of fully
    // transparent pixels, so a later getImageData need not return the same bytes.
    for (int row = 0; row < dirty.height(); ++row)
        std::memcpy(d_->image.scanLine(dy + dirty.y() + row) + static_cast<std::size_t>(dx + dirty.x()) * 4,
                    premultiplied.constScanLine(row), static_cast<std::size_t>(dirty.width()) * 4);
}

// ---- Codecs

QByteArray Surface::toPng(const PngOptions& options) const {
    // Encodes a snapshot from image(), which ends the painter; later drawing opens a new one and
    // sets the clip again.
    return encodePng(image(), options);
}

std::string Surface::toDataUrl(const PngOptions& options) const {
    return pngDataUrl(image(), options);
}

} // namespace kalidora
