#include "artcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kalidora::packart {

Colour Colour::hex(const char* text) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(text, "#%02x%02x%02x", &r, &g, &b);
    return {double(r), double(g), double(b), 1};
}

Colour Colour::shade(double k) const {
    if (k >= 0) return {r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k, a};
    return {r * (1 + k), g * (1 + k), b * (1 + k), a};
}

Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

std::string Colour::css() const {
    auto ch = [](double v) { return std::clamp(int(std::floor(v + 0.5)), 0, 255); };
    char text[64];
    std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %.3f)", ch(r), ch(g), ch(b), std::clamp(a, 0.0, 1.0));
    return text;
}

Paint Paint::linear(double x0, double y0, double x1, double y1, std::vector<std::pair<double, Colour>> stops) {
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
QColor qcolour(const Colour& c) {
    auto ch = [](double v) { return std::clamp(int(std::floor(v + 0.5)), 0, 255); };
    return QColor(ch(c.r), ch(c.g), ch(c.b), ch(std::clamp(c.a, 0.0, 1.0) * 255));
}

QBrush brushOf(const Paint& p, const QTransform& t) {
    QBrush brush;
    if (p.kind == Paint::Kind::Solid) return QBrush(qcolour(p.colour));
    QGradientStops stops;
    for (const auto& [at, c] : p.stops) stops.append({at, qcolour(c)});
    if (p.kind == Paint::Kind::Linear) {
        QLinearGradient g(p.x0, p.y0, p.x1, p.y1);
        g.setStops(stops);
        brush = QBrush(g);
    } else {
        QRadialGradient g(QPointF(p.x1, p.y1), p.r1, QPointF(p.x0, p.y0), p.r0);
        g.setStops(stops);
        brush = QBrush(g);
    }
    brush.setTransform(t);
    return brush;
}
} // namespace

struct ArtCanvas::Impl {
    QImage image;
    QPainter painter;
    QPainterPath path;
    QTransform transform;
    std::vector<QTransform> stack;
    Paint fill, stroke;
    double lineWidth = 1;
    std::vector<std::tuple<Paint, Paint, double>> paintStack;
};

ArtCanvas::ArtCanvas(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    impl_->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    impl_->image.fill(Qt::transparent);
    impl_->painter.begin(&impl_->image);
    impl_->painter.setRenderHint(QPainter::Antialiasing);
    impl_->painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

ArtCanvas::~ArtCanvas() = default;

void ArtCanvas::save() {
    impl_->stack.push_back(impl_->transform);
    impl_->paintStack.emplace_back(impl_->fill, impl_->stroke, impl_->lineWidth);
    impl_->painter.save();
}
void ArtCanvas::restore() {
    if (impl_->stack.empty()) return;
    impl_->transform = impl_->stack.back();
    impl_->stack.pop_back();
    std::tie(impl_->fill, impl_->stroke, impl_->lineWidth) = impl_->paintStack.back();
    impl_->paintStack.pop_back();
    impl_->painter.restore();
}
void ArtCanvas::translate(double x, double y) { impl_->transform = QTransform::fromTranslate(x, y) * impl_->transform; }
void ArtCanvas::rotate(double a) {
    QTransform r;
    r.rotateRadians(a);
    impl_->transform = r * impl_->transform;
}
void ArtCanvas::scale(double sx, double sy) { impl_->transform = QTransform::fromScale(sx, sy) * impl_->transform; }
void ArtCanvas::setGlobalAlpha(double alpha) { impl_->painter.setOpacity(std::clamp(alpha, 0.0, 1.0)); }
void ArtCanvas::setLighter(bool on) {
    impl_->painter.setCompositionMode(on ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver);
}
void ArtCanvas::setFill(const Paint& p) { impl_->fill = p; }
void ArtCanvas::setStroke(const Paint& p) { impl_->stroke = p; }
void ArtCanvas::setLineWidth(double w) { impl_->lineWidth = w; }

void ArtCanvas::beginPath() { impl_->path = QPainterPath(); }
void ArtCanvas::moveTo(double x, double y) { impl_->path.moveTo(impl_->transform.map(QPointF(x, y))); }
void ArtCanvas::lineTo(double x, double y) {
    if (impl_->path.elementCount() == 0) return moveTo(x, y);
    impl_->path.lineTo(impl_->transform.map(QPointF(x, y)));
}
void ArtCanvas::quadTo(double cx, double cy, double x, double y) {
    impl_->path.quadTo(impl_->transform.map(QPointF(cx, cy)), impl_->transform.map(QPointF(x, y)));
}
void ArtCanvas::bezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    const auto& t = impl_->transform;
    impl_->path.cubicTo(t.map(QPointF(c1x, c1y)), t.map(QPointF(c2x, c2y)), t.map(QPointF(x, y)));
}
void ArtCanvas::arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) {
    // Through line segments so the transform applies exactly as to every other point.
    double sweep = a1 - a0;
    if (!anticlockwise && sweep < 0) sweep = std::fmod(sweep, 2 * M_PI) + 2 * M_PI;
    if (anticlockwise && sweep > 0) sweep = std::fmod(sweep, 2 * M_PI) - 2 * M_PI;
    const int steps = std::max(8, int(std::ceil(std::abs(sweep) * std::max(1.0, r) / 3)));
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + sweep * i / steps;
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0 && impl_->path.elementCount() == 0)
            moveTo(x, y);
        else
            lineTo(x, y);
    }
}
void ArtCanvas::ellipse(double cx, double cy, double rx, double ry, double rotation) {
    const int steps = std::max(24, int(std::ceil(2 * M_PI * std::max(rx, ry) / 3)));
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double ex = std::cos(a) * rx, ey = std::sin(a) * ry;
        const double x = cx + ex * std::cos(rotation) - ey * std::sin(rotation);
        const double y = cy + ex * std::sin(rotation) + ey * std::cos(rotation);
        if (i == 0)
            moveTo(x, y);
        else
            lineTo(x, y);
    }
    closePath();
}
void ArtCanvas::rect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}
void ArtCanvas::roundRect(double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    quadTo(x + w, y, x + w, y + r);
    lineTo(x + w, y + h - r);
    quadTo(x + w, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    quadTo(x, y + h, x, y + h - r);
    lineTo(x, y + r);
    quadTo(x, y, x + r, y);
    closePath();
}
void ArtCanvas::closePath() { impl_->path.closeSubpath(); }

void ArtCanvas::fill() {
    auto& p = impl_->painter;
    p.setTransform(QTransform());
    impl_->path.setFillRule(Qt::WindingFill);
    p.fillPath(impl_->path, brushOf(impl_->fill, impl_->transform));
}
void ArtCanvas::stroke() {
    auto& p = impl_->painter;
    p.setTransform(QTransform());
    const double k = std::sqrt(std::abs(impl_->transform.determinant()));
    QPen pen(brushOf(impl_->stroke, impl_->transform), impl_->lineWidth * k, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    p.strokePath(impl_->path, pen);
}
void ArtCanvas::clip() {
    impl_->painter.setTransform(QTransform());
    impl_->painter.setClipPath(impl_->path, Qt::IntersectClip);
}

QImage ArtCanvas::pixels() const { return impl_->image.convertToFormat(QImage::Format_RGBA8888); }

} // namespace kalidora::packart
