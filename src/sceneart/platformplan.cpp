#include "sceneart/platformplan.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "sceneart/platformcanvas.h"

namespace kalidora::platformart {

namespace {

// Fixed cost of a drawn element of each kind and cost per pixel it covers, in microseconds,
// measured on the kinds' most expensive styles (grass caps, arched doors with their glow).
struct Rate {
    double fixed, perPixel;
};
constexpr Rate kBody{700, 0.003}, kLadder{500, 0.003}, kDoor{1500, 0.02}, kProp{250, 0.003}, kFigure{120, 0};
constexpr double kCulled = 0.1; // an element outside the picture is only looked at

class Budget {
public:
    explicit Budget(const QRectF& picture) : picture_(picture) {}

    // Takes the cost of an element covering the box (in any order of its corners); false once
    // the budget is spent, for this element and every one after it.
    bool take(const Rate& rate, double x0, double y0, double x1, double y1) {
        if (spent_ > kPaintBudgetMicros) return false;
        double cost = kCulled;
        if (!std::isnan(x0) && !std::isnan(y0) && !std::isnan(x1) && !std::isnan(y1)) {
            // Edges within reach, as the painter draws them.
            auto cx = [&](double v) {
                return clampValue(v, picture_.left() - kReach, picture_.right() + kReach);
            };
            auto cy = [&](double v) {
                return clampValue(v, picture_.top() - kReach, picture_.bottom() + kReach);
            };
            const double l = std::min(cx(x0), cx(x1)), r = std::max(cx(x0), cx(x1));
            const double t = std::min(cy(y0), cy(y1)), b = std::max(cy(y0), cy(y1));
            const double w = std::min(r, picture_.right()) - std::max(l, picture_.left());
            const double h = std::min(b, picture_.bottom()) - std::max(t, picture_.top());
            if (w >= 0 && h >= 0) cost = rate.fixed + rate.perPixel * w * h;
        }
        spent_ += cost;
        return spent_ <= kPaintBudgetMicros;
    }
    bool exhausted() const { return spent_ > kPaintBudgetMicros; }

private:
    QRectF picture_;
    double spent_ = 0;
};

bool shown(const PlatformBody& b) {
    return !b.invisible.value_or(false);
}

} // namespace

PaintPlan planPaint(const PlatformLevel& level, const QRectF& picture, bool art, bool noDynamics,
                    bool showInvisibleGuides) {
    PaintPlan plan;
    plan.bodies.assign(level.platforms.size(), false);
    plan.ladders.assign(level.ladders.size(), false);
    plan.doors.assign(level.doors.size(), false);
    plan.props.assign(level.props.size(), false);
    plan.enemies.assign(level.enemies.size(), false);
    plan.coins.assign(level.coins.size(), false);
    Budget budget(picture);
    const auto& bodies = level.platforms;
    // In the painter's order of layers: the kinds of bodies each in a pass of their own.
    auto pass = [&](auto wanted) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const PlatformBody& b = bodies[i];
            if (!wanted(b)) continue;
            // Shadows and spikes reach a little beyond the box; the ground shadow is counted in.
            plan.bodies[i] =
                budget.take(kBody, b.x - 0.1 * std::abs(b.w), b.y - 20, b.x + 1.1 * b.w, b.y + b.h + 40);
        }
    };
    if (!art) pass([](const PlatformBody& b) { return shown(b) && b.kind == "ground"; });
    pass([&](const PlatformBody& b) {
        return shown(b) && (b.kind == "platform" || (!noDynamics && b.kind == "moving"));
    });
    for (const char* kind : {"water", "oneway", "hazard"})
        pass([&](const PlatformBody& b) { return shown(b) && b.kind == kind; });
    if (showInvisibleGuides)
        pass([](const PlatformBody& b) { return !shown(b) && b.kind != "water" && b.kind != "hazard"; });
    for (std::size_t i = 0; i < level.ladders.size(); ++i) {
        const Ladder& l = level.ladders[i];
        plan.ladders[i] = budget.take(kLadder, l.x - 2, l.y - 6, l.x + l.w + 2, l.y + l.h + 3);
    }
    for (std::size_t i = 0; i < level.doors.size(); ++i) {
        // A door's glow reaches two and a half widths around it.
        const PlatformDoor& d = level.doors[i];
        const double r = 2.5 * std::abs(d.w);
        plan.doors[i] = budget.take(kDoor, d.x - r, d.y - r, d.x + d.w + r, d.y + d.h + r);
    }
    for (std::size_t i = 0; i < level.props.size(); ++i) {
        const Prop& p = level.props[i];
        const double s = std::abs(propScale(p));
        plan.props[i] = budget.take(kProp, p.x - 92 * s, p.y - 154 * s, p.x + 92 * s, p.y + 46 * s);
    }
    if (!noDynamics) {
        for (std::size_t i = 0; i < level.enemies.size(); ++i)
            plan.enemies[i] = budget.take(kFigure, level.enemies[i].x - 20, level.enemies[i].y - 50,
                                          level.enemies[i].x + 20, level.enemies[i].y + 7);
        for (std::size_t i = 0; i < level.coins.size(); ++i)
            plan.coins[i] = budget.take(kFigure, level.coins[i].x - 22, level.coins[i].y - 22,
                                        level.coins[i].x + 22, level.coins[i].y + 22);
    }
    plan.exhausted = budget.exhausted();
    return plan;
}

} // namespace kalidora::platformart
