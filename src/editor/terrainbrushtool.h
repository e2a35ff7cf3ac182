#pragma once
// The terrain brush: a press starts a stroke, moves stamp along the pointer path, the release
// records the stroke as one undo entry. The overlay shows the brush ring at the pointer.

#include "editor/editortool.h"

namespace kalidora {

class TerrainBrushTool final : public EditorTool {
public:
    using EditorTool::EditorTool;
    const char* id() const override { return toolid::kTerrain; }
    void pointerDown(const StagePointer& p) override;
    void pointerMove(const StagePointer& p) override;
    void pointerUp(const StagePointer& p) override;
    Qt::CursorShape hoverCursor(const StagePointer&) const override { return Qt::BlankCursor; }
    void drawOverlay(QPainter& painter) override;
};

} // namespace kalidora
