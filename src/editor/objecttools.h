#pragma once
// The object tools: placing the armed asset ("place"), the select tool's handles and drags of
// objects and structures ("select"), and the scatter brush ("scatter").

#include <optional>

#include "editor/objectarrangement.h"
#include "editor/objectdrag.h"
#include "editor/structureedits.h"
#include "editor/toolhost.h"

namespace kalidora {

class PlaceTool final : public StageTool {
public:
    using StageTool::StageTool;
    const char* id() const override { return "place"; }
    bool pointerDown(const ToolPointer& p) override;
    void hover(const ToolPointer& p) override;
    void deactivate() override { pointer_.reset(); }
    Qt::CursorShape hoverCursor(const ToolPointer&) const override { return Qt::DragCopyCursor; }
    void drawOverlay(QPainter& p) override;

private:
    PlacementSettings settings() const;
    std::optional<Point> pointer_;
};

// The select tool's own gestures: a handle of the single selected object, a structure within 9
// view pixels, an object. A press on empty space is left to the editor's band selection.
class SelectMoveTool final : public StageTool {
public:
    using StageTool::StageTool;
    const char* id() const override { return "select"; }
    bool pointerDown(const ToolPointer& p) override;
    void pointerMove(const ToolPointer& p) override;
    void pointerUp(const ToolPointer& p) override;
    bool busy() const override { return gesture_ != Gesture::None; }
    Qt::CursorShape hoverCursor(const ToolPointer& p) const override;
    void drawOverlay(QPainter& p) override;

    // The mode the editor shows: "none", "move", "scale" or "rotate".
    const char* mode() const;

private:
    const MapObject* singleSelected() const;
    enum class Gesture { None, Move, Rotate, Scale, Structure } gesture_ = Gesture::None;
    ObjectMoveDrag move_;
    ObjectRotateDrag rotate_;
    ObjectScaleDrag scale_;
    StructureDrag structure_;
};

class ScatterTool final : public StageTool {
public:
    using StageTool::StageTool;
    const char* id() const override { return "scatter"; }
    bool pointerDown(const ToolPointer& p) override;
    void pointerMove(const ToolPointer& p) override;
    void pointerUp(const ToolPointer& p) override;
    bool busy() const override { return stroke_.active(); }
    Qt::CursorShape hoverCursor(const ToolPointer&) const override { return Qt::CrossCursor; }

    // A repeatable source for tests; unseeded by default.
    void setUniform(UniformSource uniform) { uniform_ = std::move(uniform); }

private:
    ScatterStroke stroke_;
    UniformSource uniform_;
};

// "Selecciona un objeto para dispersarlo", or the toast that starts the brush; true when the
// scatter tool should become active.
bool beginScatter(ToolHost& host, const std::string& currentTool);

} // namespace kalidora
