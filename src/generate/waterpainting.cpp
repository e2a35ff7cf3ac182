/*
 * Paints ponds, sea and streams into the grass, earth and water masks, where one cell covers 2 map
 * units. Pond and sea share a scheme: measure the signed distance to the shoreline, positive in
 * the water, then choose deep water, a narrow blend or sand. Cells beyond the sand keep their
 * earlier contents.
 */
#include <cmath>

#include "base/stablemath.h"
#include "generate/mapbuilding.h"

namespace kalidora {

namespace {

// Clamping comes before the cast because converting an out-of-range double to a byte is undefined.
std::uint8_t byteOf(double v) {
    return static_cast<std::uint8_t>(clampValue(roundHalfUp(v), 0, 255));
}

struct Cell {
    MapDocument& doc;
    std::size_t index;
    void set(double grass, double dirt, double water) {
        doc.mask(MaskChannel::Grass)[index] = byteOf(grass);
        doc.mask(MaskChannel::Earth)[index] = byteOf(dirt);
        doc.mask(MaskChannel::Water)[index] = byteOf(water);
    }
};

} // namespace

void paintPond(MapDocument& doc, double cx, double cy, double rx, double ry, double sand, double wet) {
    // Written as negations so that NaN radii are refused along with zero and negative ones.
    if (!(rx > 0) || !(ry > 0)) return;
    const int i0 = static_cast<int>(clampValue(std::floor((cx - rx - sand) / 2), 0, doc.maskW - 1));
    const int i1 = static_cast<int>(clampValue(std::ceil((cx + rx + sand) / 2), 0, doc.maskW - 1));
    const int j0 = static_cast<int>(clampValue(std::floor((cy - ry - sand) / 2), 0, doc.maskH - 1));
    const int j1 = static_cast<int>(clampValue(std::ceil((cy + ry + sand) / 2), 0, doc.maskH - 1));
    const double reach = 1 + 8 / std::fmin(rx, ry);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const double px = (i + 0.5) * 2, py = (j + 0.5) * 2;
            const double p = (px - cx) / rx, q = (py - cy) / ry;
            const double u = std::sqrt(p * p + q * q);
            if (u > reach) continue;
            const double gp = p / rx, gq = q / ry;
            const double g = std::fmax(0.000001, std::sqrt(gp * gp + gq * gq));
            // Approximates the distance to the rim in map units. For a circle of radius 100, a
            // cell 98 from the centre gives 100 * 2 / 98, about 2.04. The floor on g avoids
            // dividing by zero at the centre.
            const double d = (1 - u) / g;
            Cell cell{doc, static_cast<std::size_t>(j) * doc.maskW + i};
            if (d >= 1.6) {
                // Earth under the water fades with the square of k: with wet = 40 and d = 20, k is
                // 0.5 and earth is 60.
                const double k = std::fmax(0, 1 - d / wet);
                cell.set(0, 238 * k * k, 255);
            } else if (d > -1.6) {
                // Blends across 3.2 units; on the rim k is 0.5, giving grass 57, earth 145 and
                // water 128.
                const double k = (d + 1.6) / 3.2;
                cell.set(255 * (1 - k) * 0.45, 255 * (1 - k) * 0.9 + 60 * k, 255 * k);
            } else if (d > -sand) {
                cell.set(255 * stablePow(-d / sand, 1.6), 255, 0);
            }
        }
    }
}

std::vector<Point> paintSeaShore(MapDocument& doc, const ShoreCurve& shoreX, double beach, double wet) {
    // Halved because distances here are counted in mask cells, not map units. The water lies on
    // the side of larger x.
    const double B = beach / 2, V = wet / 2;
    for (int j = 0; j < doc.maskH; ++j) {
        const double y = (j + 0.5) * 2;
        const double shore = shoreX(y) / 2;
        for (int i = 0; i < doc.maskW; ++i) {
            const double m = i + 0.5 - shore;
            Cell cell{doc, static_cast<std::size_t>(j) * doc.maskW + i};
            if (m >= 1.1) {
                const double k = std::fmax(0, 1 - (m - 1.1) / std::fmax(0.5, V));
                cell.set(0, 232 * k * k, 255);
            } else if (m <= -1.1) {
                const double e = -m - 1.1;
                if (e < B) cell.set(255 * stablePow(e / B, 1.7), 255, 0);
            } else {
                const double k = (m + 1.1) / 2.2;
                cell.set(255 * (1 - k) * 0.5, 255 * (1 - k) * 0.9 + 52 * k, 255 * k);
            }
        }
    }
    // Samples the shoreline every 26 map units of y, keeping 14 away from the top and bottom
    // edges.
    std::vector<Point> points;
    for (double y = 14; y < doc.height - 14; y += 26)
        points.push_back({shoreX(y), y});
    return points;
}

void paintStream(MapDocument& doc, const std::vector<Point>& pts, double width) {
    const double h = width / 2;
    // Earth goes first and wider than the water strokes, which narrow towards the middle: width 40
    // passes 28, then 20, 14.4 and 9.2.
    paintStroke(doc, MaskChannel::Earth, pts, 1.4 * h, 0.85);
    paintStroke(doc, MaskChannel::Water, pts, h, 1);
    paintStroke(doc, MaskChannel::Water, pts, 0.72 * h, 1);
    paintStroke(doc, MaskChannel::Water, pts, 0.46 * h, 1);
}

} // namespace kalidora
