/*
 * Starts the scatter brush and runs its stroke: a press begins it, moves add copies and the
 * release delivers them as one outcome. The copies go into the document during the stroke, so the
 * host is told of them before anything is delivered.
 */
#include "editor/objecttools.h"

namespace kalidora {

bool beginScatter(ToolHost& host, const std::string& currentTool) {
    // Already scattering: false tells the caller there is nothing to switch to.
    if (currentTool == "scatter") return false;
    const MapDocument* doc = host.document();
    const ToolSelection sel = host.toolSelection();
    const int i = doc && sel.primary ? indexOfId(doc->objects, *sel.primary) : -1;
    if (i < 0) {
        host.showToast({"Selecciona un objeto para dispersarlo", {}});
        return false;
    }
    host.showToast(
        {"Dispersa «{name}»: arrastra por el lienzo", {{"name", doc->objects[std::size_t(i)].name}}});
    return true;
}

bool ScatterTool::pointerDown(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    const ToolSelection sel = host_.toolSelection();
    if (!doc || !sel.primary) return true;
    if (stroke_.begin(*doc, *sel.primary, p.map, uniform_ ? uniform_ : unseededUniform()))
        host_.objectsChanged();
    return true;
}

void ScatterTool::pointerMove(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    if (!doc || !stroke_.active()) return;
    // Comparing the count spares the host a notice when the move added no copy.
    const std::size_t before = stroke_.copies();
    stroke_.scatterTo(*doc, p.map);
    if (stroke_.copies() != before) host_.objectsChanged();
}

void ScatterTool::pointerUp(const ToolPointer&) {
    MapDocument* doc = host_.document();
    if (!doc || !stroke_.active()) return;
    ToolSelection sel = host_.toolSelection();
    deliver(stroke_.commit(*doc, sel));
}

} // namespace kalidora
