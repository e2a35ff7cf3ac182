/*
 * Tracks which mask cells a stroke changes, so that undo data and uploads cover a rectangle
 * instead of whole masks. begin copies the masks, addDirtyRect grows the rectangle, and end cuts
 * the old bytes from that copy and the new ones from the live document, so painting has to happen
 * between begin and end. The pending upload is separate state that outlives the stroke until
 * takeUpload empties it.
 */
#include "editor/terrainstroke.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kalidora {

MaskRect clampToMask(const MapDocument& doc, double x, double y, double w, double h) {
    // NaN or infinity must not reach the casts to int below, where the result would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return {};
    // Partly covered cells count as whole: x = 2.3 with w = 1.5 runs from 2 to ceil(3.8) = 4, a
    // width of 2.
    double x0 = std::max(0.0, std::floor(x)), y0 = std::max(0.0, std::floor(y));
    double x1 = std::min<double>(doc.maskW, std::ceil(x + w)),
           y1 = std::min<double>(doc.maskH, std::ceil(y + h));
    if (!(x1 > x0) || !(y1 > y0)) return {};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

MaskRect uniteRects(const MaskRect& a, const MaskRect& b) {
    // An empty rectangle is left out, since its origin would otherwise stretch the union.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::uint8_t> copyMaskRect(const std::array<std::vector<std::uint8_t>, 3>& masks, int maskW,
                                       const MaskRect& r) {
    const std::size_t plane = std::size_t(r.w) * std::size_t(r.h);
    std::vector<std::uint8_t> out(plane * 3, 0);
    for (int i = 0; i < 3; ++i) {
        const auto& m = masks[i];
        for (int row = 0; row < r.h; ++row) {
            const std::size_t from = std::size_t(r.y + row) * std::size_t(maskW) + std::size_t(r.x);
            // A row past the end of the mask stays zero in the output, so the result keeps the
            // size that writeMaskRect checks for.
            if (from + std::size_t(r.w) > m.size()) continue;
            std::memcpy(out.data() + plane * i + std::size_t(row) * r.w, m.data() + from, std::size_t(r.w));
        }
    }
    return out;
}

void writeMaskRect(MapDocument& doc, const MaskRect& r, const std::vector<std::uint8_t>& bytes) {
    const std::size_t plane = std::size_t(r.w) * std::size_t(r.h);
    // A mismatch in size or bounds is refused before the first write, leaving the document
    // untouched.
    if (r.empty() || bytes.size() != plane * 3 || r.x + r.w > doc.maskW || r.y + r.h > doc.maskH) return;
    for (int i = 0; i < 3; ++i) {
        auto& m = doc.masks[i];
        for (int row = 0; row < r.h; ++row) {
            const std::size_t to = std::size_t(r.y + row) * std::size_t(doc.maskW) + std::size_t(r.x);
            if (to + std::size_t(r.w) > m.size()) continue;
            std::memcpy(m.data() + to, bytes.data() + plane * i + std::size_t(row) * r.w, std::size_t(r.w));
        }
    }
}

void TerrainStroke::begin(const MapDocument& doc) {
    before_ = copyMasks(doc.masks);
    maskW_ = doc.maskW;
    maskH_ = doc.maskH;
    rect_.reset();
}

void TerrainStroke::addDirtyRect(const MapDocument& doc, double x, double y, double w, double h) {
    const MaskRect r = clampToMask(doc, x, y, w, h);
    if (r.empty()) return;
    rect_ = rect_ ? uniteRects(*rect_, r) : r;
    requestUpload(*rect_);
}

std::optional<TerrainStroke::Finished> TerrainStroke::end(const MapDocument* doc) {
    // The stroke's state is taken out and reset before any check, so every early return below also
    // leaves the stroke inactive.
    auto before = std::move(before_);
    before_.reset();
    lastPaint.reset();
    auto rect = rect_;
    rect_.reset();
    if (!doc || !before || !rect || rect->empty()) return std::nullopt;
    // A document whose mask changed size under the stroke cannot be restored from this snapshot.
    if (doc->maskW != maskW_ || doc->maskH != maskH_) return std::nullopt;
    Finished f;
    f.rect = *rect;
    f.before = copyMaskRect(*before, maskW_, *rect);
    f.after = copyMaskRect(doc->masks, doc->maskW, *rect);
    // Queues the full rectangle again, even where takeUpload has already handed out parts of it.
    requestUpload(*rect);
    return f;
}

void TerrainStroke::requestUpload(const MaskRect& r) {
    if (r.empty()) return;
    pending_ = pending_ ? uniteRects(*pending_, r) : r;
}

std::optional<MaskRect> TerrainStroke::takeUpload() {
    auto r = pending_;
    pending_.reset();
    return r;
}

std::vector<Point> smoothPath(const std::vector<Point>& points, int passes) {
    std::vector<Point> pts = points;
    for (int pass = 0; pass < passes; ++pass) {
        if (pts.size() < 3) continue;
        std::vector<Point> next;
        // The exact size: n points become 2(n - 1) cut points plus the two ends, so 3 points grow
        // to 6 and then to 12.
        next.reserve(pts.size() * 2);
        next.push_back(pts.front());
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const Point a = pts[i], b = pts[i + 1];
            next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        next.push_back(pts.back());
        pts = std::move(next);
    }
    return pts;
}

} // namespace kalidora
