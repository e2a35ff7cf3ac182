#include "render/surface/gradient.h"

#include <cmath>

#include <QLinearGradient>
#include <QRadialGradient>

#include "render/surface/csscolour.h"

namespace kalidora {

Gradient Gradient::linear(double x0, double y0, double x1, double y1) {
    Gradient g;
    g.kind_ = Kind::Linear;
    g.x0_ = x0, g.y0_ = y0, g.x1_ = x1, g.y1_ = y1;
    return g;
}

Gradient Gradient::radial(double x0, double y0, double r0, double x1, double y1, double r1) {
    Gradient g;
    g.kind_ = Kind::Radial;
    g.x0_ = x0, g.y0_ = y0, g.r0_ = r0, g.x1_ = x1, g.y1_ = y1, g.r1_ = r1;
    return g;
}

bool Gradient::addColorStop(double offset, std::string_view colour) {
    const auto c = parseCssColour(colour);
    return c && addColorStop(offset, *c);
}

bool Gradient::addColorStop(double offset, const QColor& colour) {
    if (!(offset >= 0 && offset <= 1) || !colour.isValid()) return false;
    // Stops keep their insertion order among equal offsets (a hard edge).
    auto at = stops_.begin();
    while (at != stops_.end() && at->first <= offset)
        ++at;
    stops_.insert(at, {offset, colour});
    return true;
}

QBrush Gradient::brush() const {
    const bool finite = std::isfinite(x0_) && std::isfinite(y0_) && std::isfinite(x1_) &&
                        std::isfinite(y1_) && std::isfinite(r0_) && std::isfinite(r1_);
    if (stops_.empty() || !finite) return QBrush(Qt::transparent);
    QGradientStops stops;
    double last = -1;
    for (const auto& [offset, colour] : stops_) {
        // Qt keeps one stop per offset; nudge repeated offsets so hard edges survive.
        double at = offset;
        if (at <= last) at = std::min(1.0, last + 1e-6);
        if (!stops.isEmpty() && at <= stops.back().first) {
            stops.back().second = colour;
            continue;
        }
        stops.append({at, colour});
        last = at;
    }
    if (kind_ == Kind::Linear) {
        if (x0_ == x1_ && y0_ == y1_) return QBrush(Qt::transparent);
        QLinearGradient g(x0_, y0_, x1_, y1_);
        g.setStops(stops);
        g.setSpread(QGradient::PadSpread);
        return QBrush(g);
    }
    if (r0_ < 0 || r1_ < 0 || (x0_ == x1_ && y0_ == y1_ && r0_ == r1_)) return QBrush(Qt::transparent);
    // Qt's extended radial gradient runs from the focal circle (the start) to the centre circle,
    // and paints nothing when the focal circle is the larger; then it runs reversed.
    if (r0_ > r1_) {
        QGradientStops reversed;
        for (auto it = stops.crbegin(); it != stops.crend(); ++it) reversed.append({1 - it->first, it->second});
        QRadialGradient g(QPointF(x0_, y0_), r0_, QPointF(x1_, y1_), r1_);
        g.setStops(reversed);
        g.setSpread(QGradient::PadSpread);
        return QBrush(g);
    }
    QRadialGradient g(QPointF(x1_, y1_), r1_, QPointF(x0_, y0_), r0_);
    g.setStops(stops);
    g.setSpread(QGradient::PadSpread);
    return QBrush(g);
}

} // namespace kalidora
