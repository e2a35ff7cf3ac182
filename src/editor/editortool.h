#pragma once
// The interface every stage tool implements. The editor applies the rules shared by all tools
// (panning, the right button, an armed building) and hands the rest of the input to the active
// tool; the tool draws its own feedback on the overlay.

#include <Qt>

#include "document/mapdocument.h"

class QPainter;
class QKeyEvent;

namespace kalidora {

class MapEditor;

// One pointer event on the overlay, in view and map pixels.
struct StagePointer {
    Point view;
    Point map;
    Qt::MouseButton button = Qt::NoButton; // the button that changed (press, release)
    Qt::MouseButtons buttons;              // the buttons held
    Qt::KeyboardModifiers modifiers;
    int clicks = 1; // 2 for a double click
};

// Tool ids.
namespace toolid {
inline constexpr char kSelect[] = "select";
inline constexpr char kTerrain[] = "terrain";
inline constexpr char kPlace[] = "place";
inline constexpr char kScatter[] = "scatter";
inline constexpr char kWall[] = "wall";
inline constexpr char kRoom[] = "room";
inline constexpr char kDoor[] = "door";
inline constexpr char kLight[] = "light";
inline constexpr char kPath[] = "path";
} // namespace toolid

class EditorTool {
public:
    explicit EditorTool(MapEditor& editor) : editor_(editor) {}
    virtual ~EditorTool() = default;
    EditorTool(const EditorTool&) = delete;
    EditorTool& operator=(const EditorTool&) = delete;

    virtual const char* id() const = 0;
    virtual void activate() {}
    virtual void deactivate() {}
    // A left press (the editor has already handled pan, right button and armed buildings).
    virtual void pointerDown(const StagePointer&) {}
    virtual void pointerMove(const StagePointer&) {}
    // Release or cancel; commits the tool's gesture.
    virtual void pointerUp(const StagePointer&) {}
    // Keys the tool handles itself; true when consumed.
    virtual bool keyPress(QKeyEvent*) { return false; }
    // The cursor while no gesture runs; Qt::BlankCursor hides it.
    virtual Qt::CursorShape hoverCursor(const StagePointer&) const { return Qt::ArrowCursor; }
    // Feedback drawn on the overlay in view pixels.
    virtual void drawOverlay(QPainter&) {}

protected:
    MapEditor& editor_;
};

} // namespace kalidora
