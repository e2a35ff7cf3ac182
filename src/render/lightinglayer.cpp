#include "render/lightinglayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "base/numeric.h"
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

bool finite(double v) { return std::isfinite(v); }

} // namespace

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
    auto bits = std::uint32_t(negative ? -value : value);
    return {int((bits >> 16) & 255), int((bits >> 8) & 255), int(bits & 255)};
}

void drawLightingLayer(QPainter& p, const MapDocument& doc) {
    const double a = finite(doc.ambient) ? clampValue(doc.ambient, 0, 0.92) : 0;
    if (a <= 0.005 && doc.lights.empty()) return;
    const QRectF docRect(0, 0, doc.width, doc.height);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(docRect, Qt::IntersectClip);
    if (a > 0.005) {
        double d = std::min(kMaxDarkness, a);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.fillRect(docRect, QColor(7, 11, 20, int(roundHalfUp(d * 255))));
    }
    std::vector<const Wall*> occluders;
    occluders.reserve(doc.walls.size());
    for (const auto& w : doc.walls)
        if (w.kind != "window") occluders.push_back(&w);

    for (const auto& light : doc.lights) {
        if (!(light.intensity > 0.01)) continue;
        const double R = std::max(12.0, light.radius);
        const double c = std::min(1.0, light.intensity);
        if (!finite(light.x) || !finite(light.y) || !finite(R)) continue;
        const QPointF centre(light.x, light.y);
        // Only the part of the light's square inside the document matters.
        const QRectF square = QRectF(light.x - R, light.y - R, 2 * R, 2 * R).intersected(docRect);
        if (square.isEmpty()) continue;

        p.save();
        if (light.shadows) {
            std::vector<Point> poly = visibilityPolygon(light, occluders, R);
            if (poly.size() >= 3) {
                QPainterPath path;
                path.moveTo(poly[0].x, poly[0].y);
                for (std::size_t i = 1; i < poly.size(); ++i) path.lineTo(poly[i].x, poly[i].y);
                path.closeSubpath();
                p.setClipPath(path, Qt::IntersectClip);
            }
        }
        QRadialGradient cut(centre, R);
        cut.setColorAt(0, QColor::fromRgbF(0, 0, 0, float(0.92 * c)));
        cut.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, float(0.68 * c)));
        cut.setColorAt(0.82, QColor::fromRgbF(0, 0, 0, float(0.26 * c)));
        cut.setColorAt(1, QColor(0, 0, 0, 0));
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillRect(square, cut);
        if (a > 0.005) {
            auto rgb = lightColour(light.color);
            QRadialGradient glow(centre, R);
            glow.setColorAt(0, QColor(rgb[0], rgb[1], rgb[2], int(roundHalfUp(0.16 * c * 255))));
            glow.setColorAt(0.55, QColor(rgb[0], rgb[1], rgb[2], int(roundHalfUp(0.08 * c * 255))));
            glow.setColorAt(1, QColor(rgb[0], rgb[1], rgb[2], 0));
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            p.fillRect(square, glow);
        }
        p.restore();
    }
    p.restore();
}

QImage lightingLayer(const MapDocument& doc, double scale) {
    if (!finite(scale) || scale <= 0) scale = 1;
    QImage layer(sideOf(doc.width * scale), sideOf(doc.height * scale), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return layer;
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.scale(scale, scale);
    drawLightingLayer(p, doc);
    p.end();
    return layer;
}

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
    const int bands = (h + band - 1) / band;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int b = next++; b < bands; b = next++) {
            const int y0 = b * band, bh = std::min(band, h - y0);
            QImage layer(w, bh, QImage::Format_ARGB32_Premultiplied);
            if (layer.isNull()) continue;
            layer.fill(Qt::transparent);
            {
                QPainter p(&layer);
                p.translate(0, -y0);
                p.scale(scale, scale);
                drawLightingLayer(p, doc);
            }
            if (layer.format() != bandFormat) layer = layer.convertToFormat(bandFormat);
            // Premultiplied source-over, byte by byte: both formats keep alpha in the fourth byte.
            for (int r = 0; r < bh; ++r) {
                const uchar* s = layer.constScanLine(r);
                uchar* d = pixels + (y0 + r) * stride;
                for (int x = 0; x < w * 4; x += 4) {
                    const unsigned sa = s[x + 3];
                    if (sa == 0) continue;
                    const unsigned keep = 255 - sa;
                    for (int c = 0; c < 4; ++c) d[x + c] = uchar(s[x + c] + (d[x + c] * keep + 127) / 255);
                }
            }
        }
    };
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    if (bands <= 1 || workers == 1) {
        work();
        return surface;
    }
    std::vector<std::thread> pool;
    for (int i = 0; i < std::min(workers, bands); ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    return surface;
}

} // namespace kalidora
