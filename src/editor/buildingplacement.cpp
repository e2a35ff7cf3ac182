/*
 * Turns a click into a placed building while one is armed, and until then draws its ghost at the
 * pointer. Both take the position from buildingAnchor and the turn from the host's current steps,
 * so the ghost shows where the click will place it.
 */
#include <QPainter>

#include "editor/structuretools.h"
#include "editor/tooloverlay.h"

namespace kalidora {

bool BuildingPlacement::pointerDown(const ToolPointer& p) {
    const Building* building = host_.armedBuilding();
    if (!building) return false;
    MapDocument* doc = host_.document();
    // Without a document the click still counts as consumed, so the active tool does not get it.
    if (!doc) return true;
    EditOutcome outcome = placeBuilding(*doc, *building, buildingAnchor(*doc, p.map), host_.buildingSteps(),
                                        host_.buildingAssets());
    if (outcome.edit) {
        host_.pushToolEdit(std::move(*outcome.edit));
        host_.structuresChanged();
        host_.objectsChanged();
    }
    // One click places one building.
    host_.disarmBuilding();
    host_.requestOverlay();
    return true;
}

void BuildingPlacement::drawOverlay(QPainter& p) const {
    const Building* building = host_.armedBuilding();
    const MapDocument* doc = host_.document();
    if (!building || !doc || !pointer_) return;
    drawBuildingGhost(p, host_.viewMapping(), *building, buildingAnchor(*doc, *pointer_),
                      host_.buildingSteps(),
                      host_.translated(QStringLiteral("R/L giran · clic coloca · Esc cancela")));
}

} // namespace kalidora
