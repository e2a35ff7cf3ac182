/*
 * Holds the picture's measurements for the scene painters and gives them the shapes they build on.
 * The constructor turns the sizes and the ground line into finite numbers; after that, frame
 * clamps a body's edges to within reach of the picture, and touches tells a painter whether a box
 * meets the view and is worth drawing. The path helpers begin a new path, and those that paint
 * leave their style set on the surface, so a caller sets its own before it fills or strokes.
 */
#include "sceneart/platformcanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "render/surface/csscolour.h"

namespace kalidora::platformart {

namespace {
constexpr double kPi = std::numbers::pi;
}

TimeOfDay timeOfDay(std::string_view ambient) {
    if (ambient == "noche") return TimeOfDay::Night;
    if (ambient == "atardecer") return TimeOfDay::Dusk;
    return TimeOfDay::Day;
}

// G is clamped through reachY, which reads picture, so picture has to be set before it. Negative
// and non-finite sizes become 0.
Canvas::Canvas(Surface& surface, const PlatformPalette& palette, TimeOfDay light_, double width,
               double height, double groundY, const QRectF& picture_, const QRectF& view_)
    : s(surface), pal(palette), light(light_), picture(picture_), view(view_) {
    W = std::isfinite(width) ? std::max(0.0, width) : 0;
    H = std::isfinite(height) ? std::max(0.0, height) : 0;
    // A ground line that is not a number lies at the bottom, where a level's ground would be.
    G = std::isfinite(groundY) ? reachY(groundY) : H;
}

double Canvas::reachX(double v) const {
    return clampValue(v, picture.left() - kReach, picture.right() + kReach);
}

double Canvas::reachY(double v) const {
    return clampValue(v, picture.top() - kReach, picture.bottom() + kReach);
}

// A body wholly out of reach on one side has both edges clamped to the same value and comes back
// with size 0; nothing is returned only for non-finite input.
std::optional<Box> Canvas::frame(double x, double y, double w, double h) const {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
    // Each edge on its own, so a negative size keeps its sign; x + w may overflow to infinity,
    // which the clamp brings back.
    const double x0 = reachX(x), x1 = reachX(x + w), y0 = reachY(y), y1 = reachY(y + h);
    return Box{x0, y0, x1 - x0, y1 - y0};
}

// Corners may come in either order, and boxes that just meet the view's edge count. A non-finite
// corner counts as out of view, so the caller draws nothing.
bool Canvas::touches(double x0, double y0, double x1, double y1, double margin) const {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return false;
    const double l = std::min(x0, x1) - margin, r = std::max(x0, x1) + margin;
    const double t = std::min(y0, y1) - margin, b = std::max(y0, y1) + margin;
    return r >= view.left() && l <= view.right() && b >= view.top() && t <= view.bottom();
}

bool isVisible(const PlatformBody& body) {
    return !body.invisible.value_or(false);
}

// The sign survives the clamp, so a negative scale stays negative; a non-finite one becomes 1.
double propScale(const Prop& prop) {
    return std::isfinite(prop.scale) ? clampValue(prop.scale, -kMaxPropScale, kMaxPropScale) : 1.0;
}

// ---- shapes

void fillRect(Surface& s, double x, double y, double w, double h, const QColor& colour) {
    s.setFillStyle(colour);
    s.fillRect(x, y, w, h);
}

void fillRect(Surface& s, double x, double y, double w, double h, const Gradient& gradient) {
    s.setFillStyle(gradient);
    s.fillRect(x, y, w, h);
}

void strokeLine(Surface& s, double x0, double y0, double x1, double y1, const QColor& colour, double width) {
    s.beginPath();
    s.moveTo(x0, y0);
    s.lineTo(x1, y1);
    s.setStrokeStyle(colour);
    s.setLineWidth(width);
    s.stroke();
}

void fillCircle(Surface& s, double x, double y, double r, const QColor& colour) {
    s.beginPath();
    s.arc(x, y, std::max(0.0, r), 0, 2 * kPi);
    s.setFillStyle(colour);
    s.fill();
}

void fillEllipse(Surface& s, double x, double y, double rx, double ry, double rotation,
                 const QColor& colour) {
    s.beginPath();
    s.ellipse(x, y, std::abs(rx), std::abs(ry), rotation, 0, 2 * kPi);
    s.setFillStyle(colour);
    s.fill();
}

// Leaves the closed path on the surface, so a caller can fill it and then stroke it, as
// paintHazard does.
void polygon(Surface& s, std::initializer_list<std::pair<double, double>> points) {
    s.beginPath();
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            s.moveTo(x, y);
        else
            s.lineTo(x, y);
        first = false;
    }
    s.closePath();
}

void fillPolygon(Surface& s, std::initializer_list<std::pair<double, double>> points, const QColor& colour) {
    polygon(s, points);
    s.setFillStyle(colour);
    s.fill();
}

// A corner takes at most half the shorter side: r = 6 on a box 5 high becomes 2.5.
void roundedRect(Surface& s, double x, double y, double w, double h, double r) {
    s.beginPath();
    s.roundRect(x, y, w, h, std::max(0.0, std::min({r, std::abs(w) / 2, std::abs(h) / 2})));
}

// The half circle of width w sits on straight sides that end w / 2 below y, so its top touches y
// when w is positive.
void arch(Surface& s, double x, double y, double w, double h) {
    s.beginPath();
    s.moveTo(x, y + h);
    s.lineTo(x, y + w / 2);
    s.arc(x + w / 2, y + w / 2, std::abs(w / 2), kPi, 2 * kPi);
    s.lineTo(x + w, y + h);
    s.closePath();
}

void glow(Surface& s, double x, double y, double r, Rgb colour, double a) {
    if (!(r > 1)) return; // the gradient starts at radius 1
    Gradient g = Gradient::radial(x, y, 1, x, y, r);
    g.addColorStop(0, withAlpha(colour, a));
    g.addColorStop(0.45, withAlpha(colour, 0.42 * a));
    g.addColorStop(1, withAlpha(colour, 0));
    s.beginPath();
    s.arc(x, y, r, 0, 2 * kPi);
    s.setFillStyle(g);
    s.fill();
}

void propShadow(Surface& s, double x, double y, double r) {
    fillEllipse(s, x, y + 1.5, r, std::max(2.4, 0.22 * r), 0, cssRgba(8, 10, 16, 0.22));
}

// Stops run between absolute y values, so these should match the shape being filled.
Gradient vertical(double y0, double y1, std::initializer_list<std::pair<double, QColor>> stops) {
    Gradient g = Gradient::linear(0, y0, 0, y1);
    for (const auto& [at, colour] : stops)
        g.addColorStop(at, colour);
    return g;
}

Gradient horizontal(double x0, double x1, std::initializer_list<std::pair<double, QColor>> stops) {
    Gradient g = Gradient::linear(x0, 0, x1, 0);
    for (const auto& [at, colour] : stops)
        g.addColorStop(at, colour);
    return g;
}

} // namespace kalidora::platformart
