#pragma once
// The state of one terrain stroke (brush or path): the masks as they were when it began, the
// union of the cell rectangles it changed, and the rectangle waiting to be sent to the GPU.
// Its undo entry keeps only that rectangle of the three masks, before and after.

#include <cstdint>
#include <optional>
#include <vector>

#include "document/mapdocument.h"

namespace kalidora {

// A rectangle of mask cells, inside the mask.
struct MaskRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const MaskRect&) const = default;
};

// The cell rectangle clamped to the document's mask: floor of the start, ceil of the end.
MaskRect clampToMask(const MapDocument& doc, double x, double y, double w, double h);
MaskRect uniteRects(const MaskRect& a, const MaskRect& b);

// The three masks' bytes inside `r`, packed row by row, mask after mask (3 × w × h bytes).
std::vector<std::uint8_t> copyMaskRect(const std::array<std::vector<std::uint8_t>, 3>& masks, int maskW,
                                       const MaskRect& r);
void writeMaskRect(MapDocument& doc, const MaskRect& r, const std::vector<std::uint8_t>& bytes);

class TerrainStroke {
public:
    // Snapshots the masks; the rectangle starts empty.
    void begin(const MapDocument& doc);
    bool active() const { return before_.has_value(); }

    // Grows the stroke's rectangle by a changed area (cells); the pending upload becomes the
    // whole rectangle so far.
    void addDirtyRect(const MapDocument& doc, double x, double y, double w, double h);
    const std::optional<MaskRect>& rect() const { return rect_; }

    struct Finished {
        MaskRect rect;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    // Drops the snapshot; the changed rectangle's bytes before and after, or nothing when the
    // stroke changed no cell (or never began).
    std::optional<Finished> end(const MapDocument* doc);

    // The rectangle to send to the GPU at the next frame; several requests before a frame unite.
    void requestUpload(const MaskRect& r);
    std::optional<MaskRect> takeUpload();
    const std::optional<MaskRect>& pendingUpload() const { return pending_; }

    std::optional<Point> lastPaint;

private:
    std::optional<std::array<std::vector<std::uint8_t>, 3>> before_;
    int maskW_ = 0, maskH_ = 0;
    std::optional<MaskRect> rect_;
    std::optional<MaskRect> pending_;
};

// Corner cutting: each pass keeps the end points and replaces every segment (a, b) by the
// points at 1/4 and 3/4; a pass over fewer than three points changes nothing.
std::vector<Point> smoothPath(const std::vector<Point>& points, int passes = 2);

} // namespace kalidora
