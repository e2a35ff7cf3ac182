/*
 * Builds new map documents, edits them in place and converts between map pixels and grid cells. A
 * new document gets its size first, then its grid and masks, because the masks are sized from
 * maskW and maskH. Rooms and lights are appended to the document's lists under fresh ids, and the
 * caller gets copies. A brush stroke is a row of elliptical stamps, each raising one terrain mask
 * while fading the other two, and the changed areas are merged into one rectangle of mask cells.
 * The grid functions change nothing and depend only on their arguments.
 */
#include "document/mapdocument.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/stablemath.h"

namespace kalidora {

namespace {

bool finite(double v) {
    return std::isfinite(v);
}

// roundHalfUp(v) limited to a byte. floor(v + 0.5) equals truncation once v + 0.5 >= 1, which keeps
// the brush's inner loop free of libm calls; NaN and out-of-range values land on the nearest end.
std::uint8_t roundToByte(double v) {
    const double y = v + 0.5;
    // Written as a negated test so that NaN, which fails every comparison, returns here and never
    // reaches the cast, where it would be undefined.
    if (!(y >= 1)) return 0;
    if (y >= 255) return 255;
    return static_cast<std::uint8_t>(y);
}

// v / 255 for every byte, computed once; the same doubles the division gives.
const std::array<double, 256>& byteFractions() {
    // A function-local static is initialised once even when several threads paint first at the
    // same moment.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = v / 255.0;
        return t;
    }();
    return table;
}

void unite(CellRect& acc, const CellRect& r) {
    // An empty rectangle is 0,0,0,0 by default; merging it as a box would stretch the result to
    // the map's corner.
    if (r.empty()) return;
    if (acc.empty()) {
        acc = r;
        return;
    }
    const int x0 = std::min(acc.x, r.x), y0 = std::min(acc.y, r.y);
    const int x1 = std::max(acc.x + acc.w, r.x + r.w), y1 = std::max(acc.y + acc.h, r.y + r.h);
    acc = {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

Grid newGrid(double tileW, const std::string& projection) {
    Grid g;
    g.tileW = tileW;
    // Isometric tiles are half as high as wide: a width of 64 gives a height of 32.
    g.tileH = projection == "iso" ? roundHalfUp(tileW / 2) : tileW;
    return g;
}

MapDocument newMapDocument(double width, double height, double tileW, const std::string& projection) {
    MapDocument doc;
    doc.width = static_cast<int>(clampValue(roundHalfUp(width), 256, 4096));
    doc.height = static_cast<int>(clampValue(roundHalfUp(height), 256, 4096));
    doc.projection = projection;
    doc.grid = newGrid(tileW, projection);
    // One mask cell covers 2 × 2 map pixels, and an odd size rounds up so the last column is
    // covered: 257 pixels need 129 cells.
    doc.maskW = (doc.width + 1) / 2;
    doc.maskH = (doc.height + 1) / 2;
    fillWithMaterial(doc, MaskChannel::Grass);
    for (MaskChannel c : kMaskChannels)
        doc.materialScale[maskIndex(c)] = groundMaterial(c).scale;
    return doc;
}

std::string newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

Wall makeWall(double x1, double y1, double x2, double y2, const std::string& kind,
              const std::string& material, double thickness) {
    Wall w;
    w.id = newId();
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    w.thickness = thickness;
    w.kind = kind;
    w.material = material;
    return w;
}

// The returned records are copies with the same ids as those in the document, so they stay valid
// when its vectors grow, but editing them does not change the map.
AddedRoom addRoom(MapDocument& doc, double x, double y, double w, double h, const RoomOptions& options) {
    AddedRoom added;
    added.floor.id = newId();
    added.floor.x = x;
    added.floor.y = y;
    added.floor.w = w;
    added.floor.h = h;
    added.floor.material = options.floor;
    doc.floors.push_back(added.floor);

    struct Side {
        const char* name;
        bool horizontal; // runs along x at a fixed y
        double fixed, from, to;
    };
    const Side sides[] = {
        {"north", true, y, x, x + w},
        {"south", true, y + h, x, x + w},
        {"west", false, x, y, y + h},
        {"east", false, x + w, y, y + h},
    };
    auto piece = [&](const Side& s, double a, double b, const char* kind) {
        Wall wall = s.horizontal ? makeWall(a, s.fixed, b, s.fixed, kind, options.wall, options.thickness)
                                 : makeWall(s.fixed, a, s.fixed, b, kind, options.wall, options.thickness);
        doc.walls.push_back(wall);
        added.walls.push_back(std::move(wall));
    };
    for (const Side& s : sides) {
        // A doorSide that matches none of the four names leaves the room with four solid walls.
        if (options.doorSide != s.name) {
            piece(s, s.from, s.to, "wall");
            continue;
        }
        const double length = s.to - s.from;
        // The door takes a fifth of the side, held between 44 and 76. A side from 0 to 300 gets a
        // 60 wide door at 120 to 180, with walls from 0 to 120 and 180 to 300.
        const double d = std::min(76.0, std::max(44.0, 0.2 * length));
        const double m = (s.from + s.to) / 2;
        // On a side of 44 or less the door leaves nothing over, and this test avoids wall pieces
        // of zero or negative length.
        if (m - d / 2 - s.from > 0) piece(s, s.from, m - d / 2, "wall");
        piece(s, m - d / 2, m + d / 2, "door");
        if (s.to - (m + d / 2) > 0) piece(s, m + d / 2, s.to, "wall");
    }

    if (options.withRoof) {
        Roof roof;
        roof.id = newId();
        // The roof overhangs the room by 20 on every side, hence 40 more in width and height.
        roof.x = x - 20;
        roof.y = y - 20;
        roof.w = w + 40;
        roof.h = h + 40;
        roof.style = options.roof;
        roof.visible = true;
        doc.roofs.push_back(roof);
        added.roof = std::move(roof);
    }
    return added;
}

Light addLight(MapDocument& doc, double x, double y, double radius, const std::string& color,
               double intensity) {
    Light light;
    light.id = newId();
    light.x = x;
    light.y = y;
    light.radius = radius;
    light.color = color;
    light.intensity = intensity;
    light.shadows = true;
    doc.lights.push_back(light);
    return light;
}

void fillWithMaterial(MapDocument& doc, MaskChannel material) {
    // Negative sides are raised to 0 before the cast, which would otherwise turn them into
    // enormous unsigned sizes.
    const std::size_t cells =
        static_cast<std::size_t>(std::max(doc.maskW, 0)) * static_cast<std::size_t>(std::max(doc.maskH, 0));
    for (MaskChannel c : kMaskChannels)
        doc.mask(c).assign(cells, c == material ? 255 : 0);
}

// Returning by value copies all three vectors, so the result is a snapshot that later painting
// does not alter.
std::array<std::vector<std::uint8_t>, 3> copyMasks(const std::array<std::vector<std::uint8_t>, 3>& masks) {
    return masks;
}

CellRect paintEllipse(MapDocument& doc, MaskChannel material, double cx, double cy, double rx, double ry,
                      double strength, double hardness) {
    if (maskIndex(material) >= kMaskChannels.size()) return {};
    if (!finite(cx) || !finite(cy) || !finite(rx) || !finite(ry) || !finite(strength) || !finite(hardness))
        return {};
    if (doc.maskW <= 0 || doc.maskH <= 0) return {};
    const std::size_t cells = static_cast<std::size_t>(doc.maskW) * static_cast<std::size_t>(doc.maskH);
    // The loop below writes through raw pointers without bounds checks, so all three masks must
    // already hold every cell.
    for (const auto& m : doc.masks)
        if (m.size() < cells) return {};

    // Map pixels become mask cells by halving. The radii are kept at half a cell or more, so the
    // divisions below never meet zero.
    const double p = cx / 2, q = cy / 2;
    const double a = std::max(0.5, rx / 2), b = std::max(0.5, ry / 2);
    // The limits stay doubles until they are clipped to the mask, because casting a far-off
    // coordinate to int would be undefined.
    const double c0 = std::max(0.0, std::floor(p - a));
    const double c1 = std::min(static_cast<double>(doc.maskW - 1), std::ceil(p + a));
    const double r0 = std::max(0.0, std::floor(q - b));
    const double r1 = std::min(static_cast<double>(doc.maskH - 1), std::ceil(q + b));
    if (!(c0 <= c1) || !(r0 <= r1)) return {};
    const int i0 = static_cast<int>(c0), i1 = static_cast<int>(c1);
    const int j0 = static_cast<int>(r0), j1 = static_cast<int>(r1);
    const double exponent = std::max(0.2, hardness);
    const bool linear = exponent == 1;

    // dx² depends only on the column: computed once per call, not once per cell.
    thread_local std::vector<double> dx2;
    dx2.resize(static_cast<std::size_t>(i1 - i0 + 1));
    for (int i = i0; i <= i1; ++i) {
        // Distances are measured from the cell's centre, in units of the radius, so 1 is the
        // ellipse's edge.
        const double dx = (i + 0.5 - p) / a;
        dx2[static_cast<std::size_t>(i - i0)] = dx * dx;
    }

    const auto& frac = byteFractions();
    const std::size_t k = maskIndex(material);
    std::uint8_t* target = doc.masks[k].data();
    std::uint8_t* otherA = doc.masks[(k + 1) % 3].data();
    std::uint8_t* otherB = doc.masks[(k + 2) % 3].data();
    int minX = doc.maskW, maxX = -1, minY = doc.maskH, maxY = -1;

    for (int j = j0; j <= j1; ++j) {
        const double dy = (j + 0.5 - q) / b;
        const double dy2 = dy * dy;
        if (dy2 >= 1) continue; // every cell of the row has r >= 1
        const std::size_t row = static_cast<std::size_t>(j) * static_cast<std::size_t>(doc.maskW);
        int first = -1, last = -1;
        for (int i = i0; i <= i1; ++i) {
            const double sum = dx2[static_cast<std::size_t>(i - i0)] + dy2;
            if (sum >= 1) continue;
            const double r = std::sqrt(sum);
            if (r >= 1) continue;
            const double t = 1 - r;
            // The effect is strongest at the centre and fades to 0 at the edge. A higher exponent
            // makes it fade sooner: halfway out at strength 1, exponent 1 gives 0.5 and 1.6 gives
            // about 0.33.
            const double f = std::min(1.0, strength * (linear ? t : stablePow(t, exponent)));
            const std::size_t idx = row + static_cast<std::size_t>(i);
            const double n = frac[target[idx]];
            // Moves the byte the fraction f of the way to 255, so repeated stamps approach full
            // without overflowing. With f = 0.5, 0 becomes 128, while a 255 in another mask drops
            // to 138. Even f = 1 leaves 8% of the others.
            target[idx] = roundToByte(std::min(1.0, n + f * (1 - n)) * 255);
            const double keep = 1 - 0.92 * f;
            otherA[idx] = roundToByte(otherA[idx] * keep);
            otherB[idx] = roundToByte(otherB[idx] * keep);
            // Counts every cell inside the ellipse, even one whose bytes come out the same.
            if (first < 0) first = i;
            last = i;
        }
        if (first >= 0) {
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, j);
            maxY = j;
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

CellRect paintStroke(MapDocument& doc, MaskChannel material, const std::vector<Point>& points, double radius,
                     double strength, double widthFactor) {
    CellRect touched;
    // A stroke needs at least two points; a single dot must be passed as the same point twice.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& from = points[k];
        const Point& to = points[k + 1];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // Stamps are at most about a third of a radius apart on long segments: length 100 with
        // radius 20 gives floor(100 / 6) = 16 steps.
        double steps = std::max(1.0, std::floor(length / (0.3 * radius)));
        // A tiny or zero radius would ask for endless stamps; stamps closer than a quarter pixel
        // change nothing more, and non-finite input paints nothing.
        if (!std::isfinite(steps) || steps > 4 * length + 1) steps = std::max(1.0, std::ceil(4 * length));
        // Stops segments of infinite length. A NaN length has become 1 step in std::max, and
        // paintEllipse refuses its NaN centres.
        if (!std::isfinite(steps)) continue;
        const int n = static_cast<int>(std::min(steps, 1e7));
        // Both ends are stamped, so a point shared by two segments is painted twice and builds up
        // more.
        for (int s = 0; s <= n; ++s) {
            const double t = static_cast<double>(s) / n;
            unite(touched,
                  paintEllipse(doc, material, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               radius * widthFactor, radius, strength, 1.6));
        }
    }
    return touched;
}

// Inverse of fromIsoCell. With 64 × 32 tiles and origin 0, pixel (32, 16) is cell position (1, 0),
// and converting back gives (32, 16).
Point toIsoCell(const Grid& g, double x, double y) {
    const double a = x - g.originX, b = y - g.originY;
    return {a / g.tileW + b / g.tileH, -a / g.tileW + b / g.tileH};
}

Point fromIsoCell(const Grid& g, double u, double v) {
    return {(u - v) * g.tileW / 2 + g.originX, (u + v) * g.tileH / 2 + g.originY};
}

Point toCell(const Grid& g, const std::string& projection, double x, double y) {
    // Any projection other than "iso" is treated as a rectangular grid.
    if (projection == "iso") return toIsoCell(g, x, y);
    return {(x - g.originX) / g.tileW, (y - g.originY) / g.tileH};
}

Point snapToCellCentre(const Grid& g, double x, double y, const std::string& projection) {
    if (projection == "iso") {
        const Point c = toIsoCell(g, x, y);
        return fromIsoCell(g, std::floor(c.x) + 0.5, std::floor(c.y) + 0.5);
    }
    const Point c = toCell(g, "top", x, y);
    // floor, unlike truncation, keeps cells left of the origin right: with 64 wide tiles, x = -10
    // lies in cell -1 and snaps to -32.
    return {(std::floor(c.x) + 0.5) * g.tileW + g.originX, (std::floor(c.y) + 0.5) * g.tileH + g.originY};
}

// Works on the rectangular grid only, since it takes no projection. With 64 wide tiles, x = 100
// snaps to 128.
Point snapToCorner(const Grid& g, double x, double y) {
    return {roundHalfUp((x - g.originX) / g.tileW) * g.tileW + g.originX,
            roundHalfUp((y - g.originY) / g.tileH) * g.tileH + g.originY};
}

Bounds objectBounds(const MapObject& o) {
    // The anchor is the fraction of the scaled size lying left of and above the position. Width
    // 100, scale 2, anchor 0.25 and x = 300 span 250 to 450. Rotation is ignored.
    const double w = o.w * o.scale, h = o.h * o.scale;
    return {o.x - o.anchor[0] * w, o.y - o.anchor[1] * h, o.x + (1 - o.anchor[0]) * w,
            o.y + (1 - o.anchor[1]) * h};
}

} // namespace kalidora
