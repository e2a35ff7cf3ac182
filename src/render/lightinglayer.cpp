/*
 * Computes scene lighting as a transparent layer: a dark sheet over the document, holes that the
 * lights erase from it, and coloured glows added on top. drawLightingLayer does the drawing, in
 * map pixels, on whatever surface it is given. lightingLayer wraps it in a new image, while
 * bakeLighting runs it in bands on several threads and blends the result into an existing picture.
 * The document is only read, which lets the bands share it.
 */
#include "render/lightinglayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "base/numeric.h"
#include "render/surface/surface.h"
#include "render/visibilitypolygon.h"

namespace kalidora {

namespace {

std::string trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\n\r\f\v");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\n\r\f\v");
    return s.substr(b, e - b + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int sideOf(double v) {
    double r = roundHalfUp(v);
    if (!std::isfinite(r) || r < 1) return 1;
    return int(std::min(r, 1e9));
}

bool finite(double v) {
    return std::isfinite(v);
}

} // namespace

// "#fa0" becomes "ffaa00" and gives (255, 170, 0); "12" is padded to "12ffff" and gives (18, 255,
// 255).
std::array<int, 3> lightColour(const std::string& text) {
    std::string s = text;
    if (auto hash = s.find('#'); hash != std::string::npos) s.erase(hash, 1);
    s = trimmed(s);
    if (s.size() == 3) {
        s = std::string{s[0], s[0], s[1], s[1], s[2], s[2]};
    } else {
        s.resize(std::max<std::size_t>(s.size(), 6), 'f');
        s.resize(6);
    }
    // Read like a script's integer parse in base 16: optional sign and "0x", then leading digits.
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // The prefix is skipped only when a hexadecimal digit follows it: "0x12ff" reads as 0x12ff,
    // which is (0, 18, 255).
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && i + 2 < s.size() &&
        hexDigit(s[i + 2]) >= 0)
        i += 2;
    std::int64_t value = 0;
    bool any = false;
    for (; i < s.size() && hexDigit(s[i]) >= 0; ++i) {
        value = value * 16 + hexDigit(s[i]);
        any = true;
    }
    if (!any) return {255, 190, 110};
    // A negative value wraps to its 32-bit pattern: "-00001" is -1, so its low three bytes give
    // white.
    auto bits = std::uint32_t(negative ? -value : value);
    return {int((bits >> 16) & 255), int((bits >> 8) & 255), int(bits & 255)};
}

void drawLightingLayer(Surface& s, const MapDocument& doc) {
    // A non-finite ambient counts as no darkness. The fill below caps it once more, so an ambient
    // of 0.9 darkens by 0.82.
    const double a = finite(doc.ambient) ? clampValue(doc.ambient, 0, 0.92) : 0;
    if (a <= 0.005 && doc.lights.empty()) return;
    const QRectF docRect(0, 0, doc.width, doc.height);
    s.save();
    s.beginPath();
    s.rect(0, 0, doc.width, doc.height);
    s.clip();
    if (a > 0.005) {
        s.setGlobalCompositeOperation("source-over");
        s.setFillStyle(QColor::fromRgbF(7 / 255.f, 11 / 255.f, 20 / 255.f, float(std::min(kMaxDarkness, a))));
        s.fillRect(0, 0, doc.width, doc.height);
    }
    // Windows let light through, so they cast no shadow. The pointers refer to the document's own
    // walls and are valid for this call.
    std::vector<const Wall*> occluders;
    occluders.reserve(doc.walls.size());
    for (const auto& w : doc.walls)
        if (w.kind != "window") occluders.push_back(&w);

    for (const auto& light : doc.lights) {
        // Written as a negation so that a NaN intensity is skipped as well.
        if (!(light.intensity > 0.01)) continue;
        // Small radii are raised to 12, so the gradients below always have a positive extent.
        const double R = std::max(12.0, light.radius);
        const double c = std::min(1.0, light.intensity);
        if (!finite(light.x) || !finite(light.y) || !finite(R)) continue;
        // Only the part of the light's square inside the document can show.
        const QRectF square = QRectF(light.x - R, light.y - R, 2 * R, 2 * R).intersected(docRect);
        if (square.isEmpty()) continue;

        // The clip set for one light must not narrow the next, hence a save and restore around
        // each.
        s.save();
        if (light.shadows) {
            const std::vector<Point> poly = visibilityPolygon(light, occluders, R);
            // Fewer than three points enclose no area; then no clip is set and the light fills its
            // whole circle.
            if (poly.size() >= 3) {
                s.beginPath();
                s.moveTo(poly[0].x, poly[0].y);
                for (std::size_t i = 1; i < poly.size(); ++i)
                    s.lineTo(poly[i].x, poly[i].y);
                s.closePath();
                s.clip();
            }
        }
        // Erasing scales the darkness by one minus the stop's alpha: at the centre of a full light
        // 0.82 drops to 0.82 × 0.08, about 0.066, and at the radius nothing is removed.
        Gradient cut = Gradient::radial(light.x, light.y, 0, light.x, light.y, R);
        cut.addColorStop(0, QColor::fromRgbF(0, 0, 0, float(0.92 * c)));
        cut.addColorStop(0.5, QColor::fromRgbF(0, 0, 0, float(0.68 * c)));
        cut.addColorStop(0.82, QColor::fromRgbF(0, 0, 0, float(0.26 * c)));
        cut.addColorStop(1, QColor(0, 0, 0, 0));
        s.setGlobalCompositeOperation("destination-out");
        s.setFillStyle(cut);
        s.fillRect(square.x(), square.y(), square.width(), square.height());
        // The glow is left out when the scene has no darkness to light up.
        if (a > 0.005) {
            const auto rgb = lightColour(light.color);
            auto tone = [&](double alpha) {
                return QColor::fromRgbF(rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, float(alpha));
            };
            Gradient glow = Gradient::radial(light.x, light.y, 0, light.x, light.y, R);
            glow.addColorStop(0, tone(0.16 * c));
            glow.addColorStop(0.55, tone(0.08 * c));
            glow.addColorStop(1, tone(0));
            s.setGlobalCompositeOperation("lighter");
            s.setFillStyle(glow);
            s.fillRect(square.x(), square.y(), square.width(), square.height());
        }
        s.restore();
    }
    s.restore();
}

QImage lightingLayer(const MapDocument& doc, double scale) {
    if (!finite(scale) || scale <= 0) scale = 1;
    Surface layer(sideOf(doc.width * scale), sideOf(doc.height * scale));
    if (layer.isNull()) return {};
    layer.scale(scale, scale);
    drawLightingLayer(layer, doc);
    return layer.image();
}

// Works on the caller's image in place. An image in another format is first converted, so it may
// come back as premultiplied ARGB32; a null image is returned untouched.
QImage& bakeLighting(QImage& surface, const MapDocument& doc, double scale) {
    if (surface.isNull()) return surface;
    if (!finite(scale) || scale <= 0) scale = 1;
    const auto fmt = surface.format();
    if (fmt != QImage::Format_RGBA8888_Premultiplied && fmt != QImage::Format_ARGB32_Premultiplied)
        surface = surface.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage::Format bandFormat = surface.format();
    const int w = surface.width(), h = surface.height();
    uchar* const pixels = surface.bits(); // detaches once, before any worker writes
    const qsizetype stride = surface.bytesPerLine();
    // The layer is drawn in bands of rows (each with the whole layer's transform, shifted) and laid
    // over those rows; bands never overlap, so several are lit at once and no full-size copy is made.
    const int band = 256;
    // Rounds up: 600 rows make three bands of 256, 256 and 88.
    const int bands = (h + band - 1) / band;
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands each band to exactly one worker, and a fast worker simply takes
        // more of them.
        for (int b = next++; b < bands; b = next++) {
            const int y0 = b * band, bh = std::min(band, h - y0);
            Surface band(w, bh);
            if (band.isNull()) continue;
            // Shifting before scaling keeps the offset in picture rows: band 1 moves by 256 rows
            // at any scale.
            band.translate(0, -y0);
            band.scale(scale, scale);
            drawLightingLayer(band, doc);
            QImage layer = band.image();
            // The byte blend below mixes equal positions, so both sides need the same channel
            // order.
            if (layer.format() != bandFormat) layer = layer.convertToFormat(bandFormat);
            // Premultiplied source-over, byte by byte: both formats keep alpha in the fourth byte.
            for (int r = 0; r < bh; ++r) {
                const uchar* s = layer.constScanLine(r);
                uchar* d = pixels + (y0 + r) * stride;
                for (int x = 0; x < w * 4; x += 4) {
                    const unsigned sa = s[x + 3];
                    if (sa == 0) continue;
                    // With source 10 at alpha 128 over 200, keep is 127 and the result 10 + (200 ×
                    // 127 + 127) / 255 = 110. A premultiplied channel never exceeds its alpha, so
                    // the sum stays within 255.
                    const unsigned keep = 255 - sa;
                    for (int c = 0; c < 4; ++c)
                        d[x + c] = uchar(s[x + c] + (d[x + c] * keep + 127) / 255);
                }
            }
        }
    };
    // The thread count may be reported as 0 when unknown; it then becomes 1.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    if (bands <= 1 || workers == 1) {
        work();
        return surface;
    }
    std::vector<std::thread> pool;
    for (int i = 0; i < std::min(workers, bands); ++i)
        pool.emplace_back(work);
    // The workers use this call's local variables by reference, so they must end before it
    // returns.
    for (auto& t : pool)
        t.join();
    return surface;
}

} // namespace kalidora
