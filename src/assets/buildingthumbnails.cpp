/*
 * Draws a building's schematic on an off-screen surface and returns it as image text. The entry
 * function sets up a transform so that the helpers work in building units, with the origin at the
 * building's top left corner. It then paints either a roof or a floor with walls and lines, and
 * lays the furniture on top. Perimeter and pieces are stored relative to the centre, so their
 * helpers add half the width and height.
 */
#include "assets/buildingthumbnails.h"

#include "base/numeric.h"
#include "base/stablesort.h"
#include "render/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalidora {

namespace {

// Room around the building, in building units, for wall thickness and furniture that reach past
// its edge.
constexpr double kMargin = 60;

const char* roofColour(const std::string& style) {
    if (style == "wood") return "#6d4a2a";
    if (style == "thatch") return "#a0813e";
    // Tiles and any unlisted style share this colour.
    return "#8b4a38";
}

const char* floorColour(const std::string& material) {
    if (material == "wood") return "#8a5a30";
    if (material == "stone") return "#787b82";
    if (material == "carpet") return "#79424e";
    return "#7a6a52";
}

const char* wallColour(const std::string& material) {
    if (material == "wood") return "#6b4527";
    if (material == "plaster") return "#cfc7b6";
    return "#9aa0a8";
}

void segment(Surface& g, double x1, double y1, double x2, double y2) {
    g.beginPath();
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
    g.stroke();
}

void drawRoofOnly(Surface& g, const Building& b) {
    g.setFillStyle(roofColour(b.roof));
    g.fillRect(0, 0, b.w, b.h);
    g.setStrokeStyle("rgba(0,0,0,0.22)");
    g.setLineWidth(2);
    // Rows stop short of the bottom edge: a height of 100 gets lines at 34 and 68.
    for (double y = 34; y < b.h; y += 34)
        segment(g, 0, y, b.w, y);
    g.setStrokeStyle("rgba(255,255,255,0.18)");
    g.setLineWidth(6);
    segment(g, 0, b.h / 2, b.w, b.h / 2);
    g.setStrokeStyle("rgba(0,0,0,0.35)");
    g.setLineWidth(12);
    g.strokeRect(0, 0, b.w, b.h);
}

void drawFloor(Surface& g, const Building& b) {
    g.setFillStyle(floorColour(b.floor));
    g.fillRect(0, 0, b.w, b.h);
    g.setStrokeStyle("rgba(0,0,0,0.16)");
    g.setLineWidth(1.6);
    if (b.floor == "wood") {
        // Seams start one step in and stay below the width, so none falls on the outer edge: a
        // width of 200 gives 48, 96, 144 and 192.
        for (double x = 48; x < b.w; x += 48)
            segment(g, x, 0, x, b.h);
    } else if (b.floor == "stone") {
        for (double x = 40; x < b.w; x += 40)
            segment(g, x, 0, x, b.h);
        for (double y = 40; y < b.h; y += 40)
            segment(g, 0, y, b.w, y);
    } else if (b.floor == "carpet") {
        g.setStrokeStyle("rgba(245,176,65,0.35)");
        g.setLineWidth(5);
        g.strokeRect(12, 12, b.w - 24, b.h - 24);
    }
}

// The perimeter in the order the stamp builds it, the door in amber and a little wider.
void drawPerimeter(Surface& g, const Building& b) {
    const double m = b.w / 2, p = b.h / 2;
    const double T = buildingPerimeterThickness(b);
    const double D = buildingDoorLength(b);
    struct Side {
        double x1, y1, x2, y2;
        bool door;
    } sides[] = {
        {-m, -p, m, -p, false},      {m, -p, m, p, false},      {m, p, D / 2, p, false},
        {D / 2, p, -D / 2, p, true}, {-D / 2, p, -m, p, false}, {-m, p, -m, -p, false},
    };
    // Butt ends stop exactly at the end points. Ends that stuck out would let the wall piece drawn
    // after the door cover part of it.
    g.setLineCap("butt");
    for (const Side& s : sides) {
        g.setStrokeStyle(s.door ? "#f5b041" : wallColour(b.wall));
        g.setLineWidth(s.door ? 1.15 * T : T);
        segment(g, m + s.x1, p + s.y1, m + s.x2, p + s.y2);
    }
    for (const BuildingLine& line : b.lines) {
        g.setStrokeStyle(wallColour(b.lineMaterial(line)));
        // A line without a positive thickness is drawn as if it were 6, and all lines are widened
        // by a fifth.
        g.setLineWidth((line.thickness > 0 ? line.thickness : 6) * 1.2);
        segment(g, m + line.x1, p + line.y1, m + line.x2, p + line.y2);
    }
}

void drawPieces(Surface& g, const Building& b, const BuildingAssets& assets) {
    std::vector<BuildingPiece> pieces = b.pieces;
    // Pieces further down are painted later and so cover those behind them. The sort works on a
    // copy because the building is read-only here.
    stableSortByKey(pieces, [](const BuildingPiece& piece) { return piece.dy; });
    for (const BuildingPiece& piece : pieces) {
        const AssetEntry* entry = assets.find ? assets.find(piece.file) : nullptr;
        const PreparedImagePtr image = entry && assets.loaded ? assets.loaded(entry->key) : nullptr;
        // An image exists only if an entry was found, so the entry can be used freely after this
        // check.
        if (!image || image->image.isNull() || image->w <= 0 || image->h <= 0) continue;
        const double scale = (entry->meta.scale ? *entry->meta.scale : 0.5) * piece.scale;
        const auto anchor = entry->meta.anchor ? *entry->meta.anchor : std::array<double, 2>{0.5, 0.5};
        const double dw = image->w * scale, dh = image->h * scale;
        g.save();
        g.translate(b.w / 2 + piece.dx, b.h / 2 + piece.dy);
        g.rotate(piece.rot);
        // Mirroring comes after the rotation, so it flips the image in its own axes and leaves the
        // direction of the turn unchanged.
        if (piece.flipX) g.scale(-1, 1);
        // The offset puts the anchor on the piece's position: a 512 wide image at scale 0.5 is 256
        // wide, and an anchor of 0.5 shifts it left by 128.
        g.drawImage(image->image, -anchor[0] * dw, -anchor[1] * dh, dw, dh);
        g.restore();
    }
}

} // namespace

std::string buildingThumbnail(const Building& b, int size, const BuildingAssets& assets) {
    // The negated comparisons also reject sizes that are not a number.
    if (size <= 0 || !(b.w > 0) || !(b.h > 0)) return {};
    const double outerW = b.w + 2 * kMargin, outerH = b.h + 2 * kMargin;
    // A 400 × 300 building with margins is 520 × 420, so size 148 gives a scale of 296 / 520 and a
    // surface of 296 × 239 pixels.
    const double s = 2.0 * size / std::max(outerW, outerH);
    const int pw = std::max(1, static_cast<int>(roundHalfUp(outerW * s)));
    const int ph = std::max(1, static_cast<int>(roundHalfUp(outerH * s)));
    Surface g(pw, ph);
    if (g.isNull()) return {};
    g.setImageSmoothingEnabled(true);
    g.setImageSmoothingQuality("high");
    g.scale(s, s);
    // This must follow the scaling so that the margin is measured in building units, not pixels.
    g.translate(kMargin, kMargin);
    if (b.roofOnly) {
        drawRoofOnly(g, b);
    } else {
        drawFloor(g, b);
        drawPerimeter(g, b);
    }
    drawPieces(g, b, assets);
    return g.toDataUrl();
}

} // namespace kalidora
