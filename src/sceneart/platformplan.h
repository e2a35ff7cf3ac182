#pragma once
// Which elements of a level the painter draws. A file may hold any number of elements of any
// size, so the painter has a budget of work: elements are taken in painting order, each at an
// estimate of its cost (what it shows of itself and its light, and a fixed part for its kind),
// until the budget is spent; the rest are left out. Real levels use a small fraction of it. The
// plan is made once for the whole picture, so every strip draws the same elements.

#include <vector>

#include <QRectF>

#include "world/worldproject.h"

namespace kalidora::platformart {

// The estimated cost the budget allows, in microseconds of painting on one core.
inline constexpr double kPaintBudgetMicros = 1e6;

struct PaintPlan {
    std::vector<bool> bodies, ladders, doors, props, enemies, coins;
    bool exhausted = false; // some elements were left out
};

// `art`: the level's art replaces the ground bodies, which then cost nothing. `noDynamics` and
// `showInvisibleGuides` as the painter's options.
PaintPlan planPaint(const PlatformLevel& level, const QRectF& picture, bool art, bool noDynamics,
                    bool showInvisibleGuides);

} // namespace kalidora::platformart
