/*
 * Adds a light at the pressed point and reports changed structures only if the edit is delivered.
 */
#include "editor/lightedits.h"
#include "editor/structuretools.h"

namespace kalidora {

bool LightTool::pointerDown(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    if (doc && deliver(addLightAt(*doc, p.map))) host_.structuresChanged();
    return true;
}

} // namespace kalidora
