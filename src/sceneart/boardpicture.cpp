/*
 * Holds the drawing steps that board painters build on. A painter makes its surface first, lays
 * the backdrop over all of it, adds soft shadows under its own shapes and finally encodes the
 * result. Sizes are checked before a surface is created, and failures leave as WorldError with the
 * caller's message.
 */
#include "sceneart/boardpicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "sceneart/boardcolour.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// NaN and infinities become 1 and 0.2 rounds to 0 and is raised to 1, so the caller compares
// finite sides.
double pictureSide(double v) {
    return std::isfinite(v) ? std::max(1.0, roundHalfUp(v)) : 1.0;
}

} // namespace

Surface makeBoardSurface(double width, double height, const char* noCanvas) {
    const double w = pictureSide(width), h = pictureSide(height);
    // Compared as doubles ahead of the cast, because converting a value too large for int is
    // undefined.
    if (w > kBoardPictureMaxSide || h > kBoardPictureMaxSide)
        throw WorldError(
            {ktr("El tablero mide {width} × {height} px y no se puede pintar: el máximo es {max} px "
                 "por lado"),
             {{"width", shortestNumber(w)},
              {"height", shortestNumber(h)},
              {"max", shortestNumber(kBoardPictureMaxSide)}}});
    Surface surface(static_cast<int>(w), static_cast<int>(h));
    if (surface.isNull()) throw WorldError({noCanvas, {}});
    return surface;
}

void paintBoardBackdrop(Surface& s, const BoardBackdrop& b) {
    const double w = s.width(), h = s.height(), least = std::min(w, h);
    Gradient fade = Gradient::linear(0, 0, 0, h);
    fade.addColorStop(0, b.top);
    fade.addColorStop(1, b.bottom);
    s.setFillStyle(fade);
    s.fillRect(0, 0, w, h);

    Gradient glow = Gradient::radial(w / 2, b.glowY * h, 40, w / 2, h / 2, 0.62 * std::max(w, h));
    glow.addColorStop(0, boardRgba("#ffffff", b.glowAlpha));
    glow.addColorStop(1, "rgba(0,0,0,0)");
    s.setFillStyle(glow);
    s.fillRect(0, 0, w, h);

    const double i = roundHalfUp(b.frameInset * least);
    s.setStrokeStyle(b.frame);
    s.setLineWidth(3);
    s.strokeRect(i, i, w - 2 * i, h - 2 * i);
    s.setStrokeStyle(boardRgba("#000000", b.lineAlpha));
    s.setLineWidth(1);
    s.strokeRect(i + 8, i + 8, w - 2 * i - 16, h - 2 * i - 16);

    const double r = b.dotScale * roundHalfUp(b.dotSize * least);
    s.setFillStyle(boardRgba(b.accent, 0.8));
    for (const auto& [x, y] : {std::pair{i, i}, {w - i, i}, {w - i, h - i}, {i, h - i}}) {
        s.beginPath();
        s.arc(x, y, r, 0, 2 * std::numbers::pi);
        s.fill();
    }
}

void paintSoftShadow(Surface& target, const QRectF& bounds, const std::function<void(Surface&)>& shape,
                     const char* colour, double blur, double offsetY) {
    // Blur 26 gives a mask 6 times smaller and blur 8 one 2 times smaller; below 8 the mask stays
    // at full size.
    const double k = std::max(1.0, std::floor(blur / 4));
    const double margin = std::ceil(1.5 * blur) + 2;
    // The margin leaves room for the blurred edge (41 px for blur 26), and clipping to the target
    // means a shadow wholly off the picture costs no mask.
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin)
                            .translated(0, offsetY)
                            .intersected(QRectF(0, 0, target.width(), target.height()))
                            .toAlignedRect();
    if (area.isEmpty()) return;
    Surface small(static_cast<int>(std::ceil(area.width() / k)),
                  static_cast<int>(std::ceil(area.height() / k)));
    if (small.isNull()) return;
    // The shape itself lands far to the left of the mask; only its shadow falls on it.
    const double away = area.width() + 4 * margin;
    // Scaling comes before the translation so that the translation is in target pixels. Shadow
    // blur and offsets ignore the transform, hence their division by k by hand; the x offset
    // cancels `away` exactly.
    small.scale(1 / k, 1 / k);
    small.translate(-area.x() - away, -area.y());
    small.setShadowColor(colour);
    small.setShadowBlur(blur / k);
    small.setShadowOffsetX(away / k);
    small.setShadowOffsetY(offsetY / k);
    small.setFillStyle("#000000");
    small.beginPath();
    shape(small);
    small.fill();
    target.save();
    // The area is in plain surface pixels, so a transform set by the caller must not apply here.
    target.resetTransform();
    target.setImageSmoothingEnabled(true);
    // Sized from the mask rather than the area to keep the scale exactly k: an area 100 px wide
    // with k = 6 has a 17 px mask, drawn 102 px wide.
    target.drawImage(small.image(), area.x(), area.y(), small.width() * k, small.height() * k);
    target.restore();
}

QByteArray boardPng(const Surface& surface, const char* failed) {
    QByteArray bytes = surface.toPng();
    if (bytes.isEmpty()) throw WorldError({failed, {}});
    return bytes;
}

} // namespace kalidora
