/*
 * Turns palette colours into paint colours and mixes them towards white or black.
 */
#include "sceneart/scenecolour.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "render/surface/csscolour.h"

namespace kalidora {

QColor withAlpha(Rgb colour, double a) {
    return cssRgba(colour.r, colour.g, colour.b, a);
}

Rgb shade(Rgb colour, double f) {
    // A NaN would otherwise reach the integer cast below.
    if (!std::isfinite(f)) return colour;
    const double target = f >= 0 ? 255 : 0;
    const double k = std::min(1.0, std::abs(f));
    auto move = [&](std::uint8_t c) {
        // A channel of 100 becomes 131 with f = 0.2 (100 + 155 * 0.2) and 80 with f = -0.2.
        return static_cast<std::uint8_t>(clampValue(roundHalfUp(c + (target - c) * k), 0, 255));
    };
    return {move(colour.r), move(colour.g), move(colour.b)};
}

} // namespace kalidora
