#pragma once
// The select tool: a press on a structure selects it, on an object selects the object (Ctrl or
// Shift toggles it), on empty space starts a band selection.

#include "editor/editortool.h"

namespace kalidora {

class SelectTool final : public EditorTool {
public:
    using EditorTool::EditorTool;
    const char* id() const override { return toolid::kSelect; }
    void pointerDown(const StagePointer& p) override;
    void pointerMove(const StagePointer& p) override;
    void pointerUp(const StagePointer& p) override;
    Qt::CursorShape hoverCursor(const StagePointer& p) const override;
};

} // namespace kalidora
