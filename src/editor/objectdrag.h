#pragma once
// The pointer drags of objects under the select tool: moving the selection (snapped to cell
// centres unless Alt is held, pulled by the alignment guides), the Ctrl clone drag, and the
// single object's rotation knob and scale corners. Each drag commits one entry on release.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/alignguides.h"
#include "editor/objectgeometry.h"
#include "editor/objectsnapshot.h"
#include "editor/tooledit.h"

namespace kalidora {

struct DragModifiers {
    bool shift = false;
    bool ctrl = false; // Ctrl or Cmd
    bool alt = false;
};

struct DragSettings {
    bool guides = true;
    ViewMapping view;
};

// Moving or cloning the selection from a press on one object.
class ObjectMoveDrag {
public:
    // A press on the object `pressedId` (view and map points). Applies the press's effect on the
    // selection; answers false when the press only toggled the object out (nothing to drag).
    bool press(MapDocument& doc, ToolSelection& selection, const std::string& pressedId, Point view,
               Point map, DragModifiers mods);
    // A pointer move; the guides to show come back through guides().
    void move(MapDocument& doc, ToolSelection& selection, Point view, Point map, DragModifiers mods,
              const DragSettings& settings);
    // Release: "Mover objeto" / "Mover {n} objetos", "Clonar objeto" / "Clonar {n} objetos", or
    // nothing when it ended where it began.
    EditOutcome release(MapDocument& doc, ToolSelection& selection);

    const AlignGuides& guides() const { return guides_; }
    bool cloning() const { return cloneArmed_ || cloned_; }
    bool active() const { return active_; }

private:
    void startMove(const MapDocument& doc, const ToolSelection& selection);
    void makeClones(MapDocument& doc, ToolSelection& selection);

    bool active_ = false;
    std::string pressedId_;
    Point pressView_, pressMap_;
    bool cloneArmed_ = false, cloned_ = false;
    std::vector<std::string> cloneSources_;
    std::vector<MapObject> copies_;
    bool collapseOnClick_ = false;
    struct Moved {
        std::string id;
        std::size_t index = 0; // where it was at the press; checked before use
        ObjectSnapshot start;
    };
    std::vector<Moved> moved_;
    Point pressedStart_;
    AlignGuides guides_;
};

// The rotation knob: the angle follows the pointer about the object's centre; Shift snaps it to
// multiples of 15°. "Rotar objeto".
class ObjectRotateDrag {
public:
    bool press(const MapDocument& doc, const std::string& id, Point map);
    void move(MapDocument& doc, Point map, bool shift);
    EditOutcome release(MapDocument& doc);

private:
    std::string id_;
    Point centre_;
    double startAngle_ = 0;
    ObjectSnapshot before_;
};

// A scale corner: the scale follows the pointer's distance from the centre, 0.03..8; the anchor
// point stays. "Escalar objeto".
class ObjectScaleDrag {
public:
    bool press(const MapDocument& doc, const std::string& id, Point map);
    void move(MapDocument& doc, Point map);
    EditOutcome release(MapDocument& doc);

private:
    std::string id_;
    Point centre_;
    double startDistance_ = 1;
    ObjectSnapshot before_;
};

// The handles of a single selection, in view pixels.
struct SelectionHandles {
    std::array<Point, 4> corners;
    Point topMid;
    Point knob;
    bool large = false; // the corners' screen box is at least 30 × 30: handles drawn and hit
};
SelectionHandles selectionHandles(const MapObject& o, const ViewMapping& view);

struct HandleHit {
    enum Kind { Rotate, Scale } kind = Rotate;
    int corner = -1;
};
// Within 13 px of the knob: rotate (even when it is not drawn); else, for a large selection, a
// corner within 10 px: scale.
std::optional<HandleHit> hitHandle(const MapObject& o, const ViewMapping& view, Point viewPoint);

} // namespace kalidora
