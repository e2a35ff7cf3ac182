/*
 * Selects by pressing and runs the band selection that starts on empty space. Structures are
 * tested before objects, so a wall under an object wins the press. Moves and releases do nothing
 * unless the editor's mode is "band".
 */
#include "editor/selecttool.h"

#include "editor/mapeditor.h"

namespace kalidora {

namespace {
constexpr double kPressTolerance = 9;
constexpr double kHoverTolerance = 8;
} // namespace

void SelectTool::pointerDown(const StagePointer& p) {
    if (auto s = editor_.structureAt(p.map, kPressTolerance)) {
        editor_.setStructureSelection(s->kind, s->id);
        return;
    }
    if (const MapObject* o = editor_.objectAt(p.map)) {
        const std::string id = o->id;
        // Without a modifier, an object that is already selected is left alone, so pressing one of
        // several keeps the whole group.
        if (p.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier))
            editor_.toggleSelected(id);
        else if (std::find(editor_.selectedIds().begin(), editor_.selectedIds().end(), id) ==
                 editor_.selectedIds().end())
            editor_.select(id);
        return;
    }
    editor_.startBand(p);
}

void SelectTool::pointerMove(const StagePointer& p) {
    if (editor_.mode() == QLatin1String("band")) editor_.updateBand(p.view);
}

void SelectTool::pointerUp(const StagePointer& p) {
    if (editor_.mode() == QLatin1String("band")) {
        // The release point is applied first so the band ends where the button came up.
        editor_.updateBand(p.view);
        editor_.finishBand();
    }
}

Qt::CursorShape SelectTool::hoverCursor(const StagePointer& p) const {
    if (editor_.structureAt(p.map, kHoverTolerance) || editor_.objectAt(p.map)) return Qt::SizeAllCursor;
    return Qt::ArrowCursor;
}

} // namespace kalidora
