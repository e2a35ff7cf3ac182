// The ledge makers and the span spreader every layout grammar builds with.
#include <algorithm>
#include <cmath>

#include "generate/scenes/platformbuild.h"

namespace kalidora::platformbuild {

// Width is settled before x because the right limit depends on it: with W = 1280, a 400 px ledge
// asked for at 1000 lands at 840. A height is drawn only when h is empty, so passing one also
// shifts the later draws.
PlatformBody makeLedge(LevelFrame& f, double x, double y, double w, const std::string& kind,
                       std::optional<double> h) {
    PlatformBody b;
    b.w = roundHalfUp(clamp(w, 44, f.W - 80));
    b.x = roundHalfUp(clamp(x, 40, f.W - 40 - b.w));
    b.y = roundHalfUp(clamp(y, 96, f.G - 90));
    b.h = h ? roundHalfUp(*h) : roundHalfUp(f.r(20, 30));
    b.kind = kind;
    b.style = f.ledgeStyle;
    return b;
}

// Clears both together, as a body is "moving" exactly when it holds a motion.
void dropMotion(PlatformBody& body) {
    body.motion.reset();
    body.kind = "platform";
}

// Needs the ledge's final box. The range applies both ways, so the tighter side decides: a ledge
// at x = 60 can travel 36 px at most.
void setMotion(const LevelFrame& f, PlatformBody& ledge, const std::string& axis, double range,
               double speed) {
    Motion m;
    m.axis = axis;
    m.range = roundHalfUp(range);
    m.speed = roundHalfUp(speed);
    // The travel stays 24 px inside the sides, under the top margin and above the ground's reach.
    if (axis == "x")
        m.range = std::min(m.range, std::max(0.0, std::min(ledge.x - 24, f.W - 24 - rightEnd(ledge))));
    else
        m.range =
            std::min({m.range, std::max(0.0, ledge.y - 96), std::max(0.0, f.G - 60 - (ledge.y + ledge.h))});
    if (m.range < 12) {
        dropMotion(ledge);
        return;
    }
    ledge.kind = "moving";
    ledge.motion = m;
}

PlatformBody makeMovingLedge(LevelFrame& f, double x, double y, double w, const std::string& axis,
                             double range, double speed, std::optional<double> h) {
    PlatformBody b = makeLedge(f, x, y, w, "moving", h);
    setMotion(f, b, axis, range, speed);
    return b;
}

// Lays n spans from left to right. One drawn gap sets a mean width, the widths vary around it, and
// the real gap follows from the room left over.
std::vector<Span> spreadSpans(LevelFrame& f, int n, double xmin, double xmax, double wmin, double wmax,
                              double gapMin, double gapMax) {
    std::vector<Span> spans;
    if (n <= 0) return spans;
    const double c = std::max(n * (wmin + gapMin), xmax - xmin);
    const double u = f.r(gapMin, gapMax);
    const double m = clamp((c - u * (n - 1)) / n, wmin, wmax);
    std::vector<double> widths;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        widths.push_back(roundHalfUp(clamp(f.r(0.82 * m, 1.16 * m), wmin, wmax)));
        sum += widths.back();
    }
    auto gapOf = [&] { return n == 1 ? 0.0 : (c - sum) / (n - 1); };
    double gap = gapOf();
    if (gap > gapMax && n > 1) {
        // Spans too far apart grow instead, so the level keeps its reach.
        const double grow = std::floor((gap - gapMax) * (n - 1) / n);
        if (grow > 0) {
            sum = 0;
            for (double& w : widths) {
                w += grow;
                sum += w;
            }
        }
        gap = gapOf();
    }
    gap = clamp(gap, 16, gapMax);
    double b = xmin;
    for (double w : widths) {
        const double x = roundHalfUp(clamp(b, xmin, std::max(xmin, xmax - w)));
        spans.push_back({x, w});
        // Continues from the clamped x, not the planned one.
        b = x + w + gap;
    }
    return spans;
}

} // namespace kalidora::platformbuild
