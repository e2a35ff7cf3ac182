#pragma once
// The structure tools: walls ("wall") and rooms ("room") dragged between grid corners, doors cut
// into walls ("door"), lights ("light"), and the armed building that takes the next left click.

#include <optional>

#include "editor/structureedits.h"
#include "editor/toolhost.h"

namespace kalidora {

class ShapeTool : public StageTool {
public:
    ShapeTool(ToolHost& host, const char* kind) : StageTool(host), kind_(kind) {}
    const char* id() const override { return kind_; }
    bool pointerDown(const ToolPointer& p) override;
    void pointerMove(const ToolPointer& p) override;
    void pointerUp(const ToolPointer& p) override;
    void deactivate() override { shape_.reset(); }
    bool busy() const override { return shape_.has_value(); }
    Qt::CursorShape hoverCursor(const ToolPointer&) const override { return Qt::CrossCursor; }
    void drawOverlay(QPainter& p) override;
    const std::optional<ShapeDrag>& shape() const { return shape_; }

private:
    const char* kind_;
    std::optional<ShapeDrag> shape_;
};

class WallTool final : public ShapeTool {
public:
    explicit WallTool(ToolHost& host) : ShapeTool(host, "wall") {}
};

class RoomTool final : public ShapeTool {
public:
    explicit RoomTool(ToolHost& host) : ShapeTool(host, "room") {}
};

class DoorTool final : public StageTool {
public:
    using StageTool::StageTool;
    const char* id() const override { return "door"; }
    bool pointerDown(const ToolPointer& p) override;
    Qt::CursorShape hoverCursor(const ToolPointer&) const override { return Qt::DragCopyCursor; }
};

class LightTool final : public StageTool {
public:
    using StageTool::StageTool;
    const char* id() const override { return "light"; }
    bool pointerDown(const ToolPointer& p) override;
    Qt::CursorShape hoverCursor(const ToolPointer&) const override { return Qt::DragCopyCursor; }
};

// The armed building: it follows the pointer and a left click stamps it, whatever the tool.
class BuildingPlacement {
public:
    explicit BuildingPlacement(ToolHost& host) : host_(host) {}
    // Places the armed building at the press; false when none is armed.
    bool pointerDown(const ToolPointer& p);
    void hover(const ToolPointer& p) { pointer_ = p.map; }
    void drawOverlay(QPainter& p) const;

private:
    ToolHost& host_;
    std::optional<Point> pointer_;
};

} // namespace kalidora
