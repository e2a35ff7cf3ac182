/*
 * Changes a map's lights and light settings at once and, for the undoable changes, returns an edit
 * that works on whatever document it is handed, using the light's id or a stored copy instead of a
 * pointer. A refused request returns an empty outcome and leaves the document as it was. The
 * ambient and shadow switches change the document without producing an edit.
 */
#include "editor/lightedits.h"

#include <cmath>

#include "base/numeric.h"

namespace kalidora {

EditOutcome addLightAt(MapDocument& doc, Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    // Redo appends this stored copy, so the light returns with the same id that undo erases.
    const Light light = addLight(doc, p.x, p.y);
    return {DocEdit{"Añadir luz", [light](MapDocument& d, ToolSelection&) { eraseById(d.lights, light.id); },
                    [light](MapDocument& d, ToolSelection&) { appendMissing(d.lights, {light}); }},
            std::nullopt};
}

EditOutcome deleteLight(MapDocument& doc, const std::string& id) {
    const int i = indexOfId(doc.lights, id);
    if (i < 0) return {};
    const Light light = doc.lights[std::size_t(i)];
    doc.lights.erase(doc.lights.begin() + i);
    return {DocEdit{"Eliminar luz",
                    [=](MapDocument& d, ToolSelection&) { insertAt(d.lights, std::size_t(i), light); },
                    [=](MapDocument& d, ToolSelection&) { eraseById(d.lights, id); }},
            std::nullopt};
}

EditOutcome toggleLightSource(MapDocument& doc, const std::string& id) {
    Light* l = findById(doc.lights, id);
    if (!l) return {};
    l->shadows = !l->shadows;
    const bool on = l->shadows;
    // Both directions write a fixed value instead of flipping, and do nothing when the light is
    // gone.
    auto set = [id](MapDocument& d, bool v) {
        if (Light* t = findById(d.lights, id)) t->shadows = v;
    };
    return {DocEdit{on ? "Activar sombras" : "Quitar sombras",
                    [=](MapDocument& d, ToolSelection&) { set(d, !on); },
                    [=](MapDocument& d, ToolSelection&) { set(d, on); }},
            std::nullopt};
}

bool setAmbient(MapDocument& doc, double value) {
    if (!std::isfinite(value)) return false;
    doc.ambient = clampValue(value, 0, 0.92);
    return true;
}

ToolToast toggleShadows(MapDocument& doc) {
    doc.shadows = !doc.shadows;
    return {doc.shadows ? "Sombras activadas" : "Sombras desactivadas", {}};
}

} // namespace kalidora
