#pragma once
// Edits of walls, doors, rooms, roofs and buildings: drawing a wall or a room between two grid
// corners, cutting a door into the nearest wall, dragging a wall or a roof, deleting one
// structure, showing and hiding roofs, and stamping a building from the catalogue.

#include <optional>
#include <string>
#include <vector>

#include "assets/buildings.h"
#include "editor/structuregeometry.h"
#include "editor/tooledit.h"

namespace kalidora {

// The shape being dragged with the wall or room tool, between two snapped corners.
struct ShapeDrag {
    std::string kind; // "wall" or "room"
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Starts a shape at the grid corner nearest to P (always snapped), and moves its end.
ShapeDrag beginShape(const MapDocument& doc, const std::string& kind, Point p);
void updateShape(const MapDocument& doc, ShapeDrag& shape, Point p);
// "Añadir muro" or "Crear sala"; refusals are toasts ("El muro es demasiado corto", "Arrastra al
// menos una celda para la sala").
EditOutcome commitShape(MapDocument& doc, const ShapeDrag& shape);

// Splits the nearest wall around a door centred near P. "Añadir puerta" with the toast "Puerta
// colocada"; "Acerca la puerta a un muro" when no wall is close or long enough.
EditOutcome addDoorAt(MapDocument& doc, Point p);

// Dragging one wall, door or roof under the select tool.
class StructureDrag {
public:
    bool begin(const MapDocument& doc, const StructureHit& hit, Point p);
    // Moves by pointer − start; snapped so that the wall's first end or the roof's top-left corner
    // lands on a grid corner when snapping is on and Alt is not held.
    void move(MapDocument& doc, Point p, bool alt);
    // "Mover muro", "Mover puerta", "Mover tejado"; nothing when it did not move.
    EditOutcome commit(MapDocument& doc);
    bool active() const { return active_; }
    const StructureHit& hit() const { return hit_; }

private:
    bool active_ = false;
    StructureHit hit_;
    Point start_;
    std::optional<Wall> wallBefore_;
    std::optional<Roof> roofBefore_;
};

// "Eliminar " + the structure's name in lower case; undo puts it back at its index.
EditOutcome deleteStructure(MapDocument& doc, const StructureHit& s);
// "Mostrar tejado" / "Ocultar tejado".
EditOutcome toggleRoofVisible(MapDocument& doc, const std::string& id);

// Stamps the building at `anchor` with `steps` × 45°. "Colocar edificio".
EditOutcome placeBuilding(MapDocument& doc, const Building& building, Point anchor, int steps,
                          const BuildingAssets& assets);
// The cell-centre snap of P when snapping is on.
Point buildingAnchor(const MapDocument& doc, Point p);
// R turns +1 step, L −1; steps stay 0..7.
int turnBuildingSteps(int steps, int direction);

} // namespace kalidora
