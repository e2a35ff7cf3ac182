#pragma once
// The path tool: clicks add points, a double click (or Enter) paints a smoothed road or river
// through them, the right button or Escape cancels. The overlay previews the line.

#include "editor/editortool.h"

namespace kalidora {

class PathTool final : public EditorTool {
public:
    using EditorTool::EditorTool;
    const char* id() const override { return toolid::kPath; }
    void pointerDown(const StagePointer& p) override;
    bool keyPress(QKeyEvent* event) override;
    Qt::CursorShape hoverCursor(const StagePointer&) const override { return Qt::CrossCursor; }
    void drawOverlay(QPainter& painter) override;
};

} // namespace kalidora
