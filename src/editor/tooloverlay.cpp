/*
 * Paints the tools' feedback over the stage in view pixels. Shapes arrive in map pixels and go
 * through the ViewMapping, while handles, labels and most line widths keep a fixed pixel size at
 * any zoom. The public functions bracket their work with save and restore, so the caller's painter
 * state survives. The helpers in the unnamed namespace do not, and labelBox leaves its font, pen
 * and brush set, so call it only inside such a bracket.
 */
#include "editor/tooloverlay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "editor/objectdrag.h"

namespace kalidora {

namespace {

// Takes alpha as a fraction: 0.92 * 255 = 234.6 becomes 235.
QColor rgba(int r, int g, int b, double a) {
    return QColor(r, g, b, int(roundHalfUp(a * 255)));
}

const QColor kTeal(0x2d, 0xd4, 0xbf);
const QColor kAmber(0xf5, 0xb0, 0x41);
const QColor kInk(0x0e, 0x14, 0x1b);

// Dash lengths are given in pixels; Qt counts them in pen widths.
QPen dashed(const QColor& colour, double width, double on, double off) {
    QPen pen(colour, width);
    // For example, 6 px on and 4 px off with a 1.4 px pen become about 4.29 and 2.86 pen widths.
    pen.setDashPattern({on / width, off / width});
    // Qt's default square cap would lengthen every dash by half the pen width at both ends and
    // narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont uiFont(int px, int weight) {
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(px);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QPointF qp(Point p) {
    return {p.x, p.y};
}

// A rounded label box with its top-left at `at`, kept 4 px inside the view.
void labelBox(QPainter& p, const ViewMapping& view, QPointF at, const QString& text, const QFont& font,
              double h, double padding, double radius, const QColor& fill, const QColor& ink,
              const QColor& outline = Qt::transparent) {
    p.setFont(font);
    // The padding is the total for both sides, so 16 leaves 8 px left and right of the centred
    // text.
    const double w = QFontMetricsF(font).horizontalAdvance(text) + padding;
    // The inner max keeps the upper limit from falling below 4, which std::clamp requires. A 60 px
    // label in a 50 px view would give -14; it starts at 4 instead and runs over the right edge.
    const double x = std::clamp(at.x(), 4.0, std::max(4.0, view.viewW - w - 4));
    const double y = std::clamp(at.y(), 4.0, std::max(4.0, view.viewH - h - 4));
    const QRectF box(x, y, w, h);
    p.setPen(outline.alpha() ? QPen(outline, 1) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

void drawAlignGuides(QPainter& p, const ViewMapping& view, const AlignGuides& guides) {
    if (guides.empty()) return;
    p.save();
    // Without antialiasing a 1 px line stays sharp instead of spreading over two pixel columns.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(dashed(rgba(245, 176, 65, 0.92), 1, 5, 4));
    if (guides.x) {
        // Only x of the mapped point is used, so the 0 given for y is a filler.
        const double x = view.toView({*guides.x, 0}).x;
        p.drawLine(QPointF(x, 0), QPointF(x, view.viewH));
    }
    if (guides.y) {
        const double y = view.toView({0, *guides.y}).y;
        p.drawLine(QPointF(0, y), QPointF(view.viewW, y));
    }
    p.restore();
}

void drawSingleSelection(QPainter& p, const ViewMapping& view, const MapObject& o) {
    const SelectionHandles h = selectionHandles(o, view);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (const Point& c : h.corners)
        outline << qp(c);
    p.setPen(dashed(kTeal, 1.4, 6, 4));
    p.setBrush(rgba(45, 212, 191, 0.08));
    p.drawPolygon(outline);
    if (h.large) {
        p.setPen(QPen(rgba(245, 176, 65, 0.65), 1.2));
        p.drawLine(qp(h.topMid), qp(h.knob));
        p.setPen(QPen(kTeal, 1.5));
        p.setBrush(kInk);
        for (const Point& c : h.corners)
            p.drawRect(QRectF(c.x - 4.5, c.y - 4.5, 9, 9));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kAmber);
        p.drawEllipse(qp(h.knob), 6.5, 6.5);
        // Rounding comes before wrapping, so 359.7 becomes 360 and shows as 0, never as 360.
        const double degrees = roundHalfUp(o.rot * 180 / std::numbers::pi);
        // fmod keeps the sign, hence the added turn: -90 + 360 = 270, while 45 + 360 = 405 wraps
        // back to 45.
        const int shown = int(std::fmod(std::fmod(degrees, 360) + 360, 360));
        labelBox(p, view, QPointF(h.knob.x + 11, h.knob.y - 19), QString::number(shown) + QStringLiteral("°"),
                 uiFont(10, 600), 16, 12, 5, rgba(14, 20, 27, 0.92), kAmber, rgba(245, 176, 65, 0.55));
    }
    p.restore();
}

void drawShapePreview(QPainter& p, const ViewMapping& view, const ShapeDrag& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = qp(view.toView({s.x1, s.y1})), b = qp(view.toView({s.x2, s.y2}));
    if (s.kind == "wall") {
        // The band is 18 map pixels wide but at least 4 on screen: at zoom 0.2 it would be 3.6, so
        // 4 is used.
        QPen band(rgba(45, 212, 191, 0.35), std::max(4.0, 18 * view.zoom));
        band.setCapStyle(Qt::RoundCap);
        p.setPen(band);
        p.drawLine(a, b);
        p.setPen(dashed(rgba(245, 176, 65, 0.9), 1.4, 6, 5));
        p.drawLine(a, b);
        p.setPen(QPen(kTeal, 1));
        p.setBrush(kInk);
        p.drawEllipse(a, 5, 5);
        p.drawEllipse(b, 5, 5);
    } else {
        // A drag may run up or to the left, which gives a negative width or height; normalizing
        // puts the corners in order.
        const QRectF r = QRectF(a, b).normalized();
        p.setPen(dashed(rgba(245, 176, 65, 0.9), 1.6, 7, 5));
        p.setBrush(rgba(45, 212, 191, 0.1));
        p.drawRect(r);
        // The size is measured in map pixels, so zoom does not alter it: a drag from (300, 200) to
        // (100, 50) reads 200 × 150.
        const QString size = QString::number(roundHalfUp(std::abs(s.x2 - s.x1))) + QStringLiteral(" × ") +
                             QString::number(roundHalfUp(std::abs(s.y2 - s.y1)));
        const QFont font = uiFont(11, 600);
        const double w = QFontMetricsF(font).horizontalAdvance(size) + 14;
        p.setFont(font);
        const QRectF box(r.center().x() - w / 2, r.center().y() - 10, w, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(9, 14, 20, 0.85));
        p.drawRect(box);
        p.setPen(QColor(0xe8, 0xf4, 0xf1));
        p.drawText(box, Qt::AlignCenter, size);
    }
    p.restore();
}

void drawPlacementPreview(QPainter& p, const ViewMapping& view, const MapObject& o, const QImage& image) {
    if (image.isNull()) return;
    const Bounds b = objectBounds(o);
    const QPointF tl = qp(view.toView({b.left, b.top})), br = qp(view.toView({b.right, b.bottom}));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(0.7);
    QRectF target(tl, br);
    if (o.flipX) {
        // Mirrors about the target's own centre so the image stays in place. Painter transforms
        // apply last call first: with the centre at x = 100, a point at 80 moves to -20, flips to
        // 20 and lands on 120.
        p.translate(target.center());
        p.scale(-1, 1);
        p.translate(-target.center());
    }
    p.drawImage(target, image);
    p.restore();
}

void drawBuildingGhost(QPainter& p, const ViewMapping& view, const Building& building, Point anchor,
                       int steps, const QString& hint) {
    // Brings any step count into 0..7 eighth turns. % keeps the sign in C++, so -1 becomes 7,
    // shown as 315°.
    const int s = ((steps % 8) + 8) % 8;
    const double a = s * std::numbers::pi / 4;
    const double c = std::cos(a), sn = std::sin(a);
    auto toView = [&](double u, double v) {
        // Turns a point given from the building's centre, then moves it to the anchor. At two
        // steps (90°) the local point (10, 0) lands at anchor + (0, 10).
        return qp(view.toView({anchor.x + u * c - v * sn, anchor.y + u * sn + v * c}));
    };
    const double m = building.w / 2, hh = building.h / 2;
    QPolygonF shape;
    shape << toView(-m, -hh) << toView(m, -hh) << toView(m, hh) << toView(-m, hh);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(dashed(rgba(245, 176, 65, 0.95), 1.6, 7, 5));
    p.setBrush(rgba(245, 176, 65, 0.12));
    p.drawPolygon(shape);

    // The door mark is a fifth of the building's width, held between 44 and 76 map pixels: a width
    // of 300 gives 60, 100 gives 44 and 500 gives 76. It is centred on the local bottom side and
    // turns with the footprint.
    const double d = std::min(76.0, std::max(44.0, 0.2 * building.w));
    const QPointF from = toView(d / 2, hh), to = toView(-d / 2, hh);
    QPen door(kAmber, std::max(4.0, 5 * view.zoom));
    door.setCapStyle(Qt::RoundCap);
    p.setPen(door);
    p.drawLine(from, to);
    p.setPen(dashed(rgba(14, 20, 27, 0.85), 1.5, 2, 3));
    p.drawLine(from, to);

    const QRectF bounds = shape.boundingRect();
    const QString label = QString::fromStdString(building.label) + QStringLiteral(" · ") +
                          QString::number(s * 45) + QStringLiteral("°");
    const QFont font = uiFont(10, 600);
    const double textW = QFontMetricsF(font).horizontalAdvance(label);
    const double x = std::max(4.0, std::min(view.viewW - textW - 14, bounds.left() + 4));
    // Clamped here as well as in labelBox because the hint is placed from y. With the footprint's
    // top at 0, an unclamped y of -21 would put label and hint both at 4, one over the other; now
    // they sit at 4 and 25.
    const double y = std::max(4.0, bounds.top() - 21);
    labelBox(p, view, QPointF(x, y), label, font, 17, 12, 5, rgba(14, 20, 27, 0.92), kAmber,
             rgba(245, 176, 65, 0.65));
    labelBox(p, view, QPointF(x, y + 21), hint, uiFont(9, 500), 15, 12, 4, rgba(14, 20, 27, 0.82),
             rgba(226, 232, 240, 0.9));
    p.restore();
}

} // namespace kalidora
