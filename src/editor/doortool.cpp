/*
 * Adds a door at the pressed point and reports changed structures only if the edit is delivered.
 */
#include "editor/structuretools.h"

namespace kalidora {

bool DoorTool::pointerDown(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    if (doc && deliver(addDoorAt(*doc, p.map))) host_.structuresChanged();
    return true;
}

} // namespace kalidora
