#pragma once
// The lights tool and the light, darkness and shadow switches.

#include <string>

#include "editor/tooledit.h"

namespace kalidora {

// A light with the default radius, colour and intensity at P (not snapped). "Añadir luz".
EditOutcome addLightAt(MapDocument& doc, Point p);
// "Eliminar luz"; undo puts it back at its former index.
EditOutcome deleteLight(MapDocument& doc, const std::string& id);
// Flips whether walls clip the light. "Activar sombras" / "Quitar sombras".
EditOutcome toggleLightSource(MapDocument& doc, const std::string& id);
// ambient = clamp(value, 0, 0.92); false for a value that is not a number. No history.
bool setAmbient(MapDocument& doc, double value);
// Flips the document's drop shadows and rims (not the lights' own); answers the toast. No history.
ToolToast toggleShadows(MapDocument& doc);

} // namespace kalidora
