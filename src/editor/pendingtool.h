#pragma once
// Tools whose gestures arrive with later work (placing, scattering, walls, rooms, doors,
// lights): they can already be chosen, show their cursor and keep the tool frame whole.

#include "editor/editortool.h"

namespace kalidora {

class PendingTool final : public EditorTool {
public:
    PendingTool(MapEditor& editor, const char* id, Qt::CursorShape cursor)
        : EditorTool(editor), id_(id), cursor_(cursor) {}
    const char* id() const override { return id_; }
    Qt::CursorShape hoverCursor(const StagePointer&) const override { return cursor_; }

private:
    const char* id_;
    Qt::CursorShape cursor_;
};

} // namespace kalidora
