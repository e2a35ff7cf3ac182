// Walls, rooms, doors, roofs, buildings and lights.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/buildings.h"
#include "editor/lightedits.h"
#include "editor/structureedits.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

// Both lookups come back empty, so placing a building needs no catalogue and no prepared picture.
// The building test still expects eight objects, so a missing asset must not drop an object.
BuildingAssets noAssets() {
    return {[](const std::string&) -> const AssetEntry* { return nullptr; },
            [](const std::string&) { return PreparedImagePtr(); }};
}

} // namespace

TEST(WallTool, EndsSnapToCornersAndShortWallsAreRefused) {
    MapDocument d = smallDoc();
    d.grid.snap = false; // drawing snaps to corners whatever the setting
    ShapeDrag s = beginShape(d, "wall", {70, 10});
    updateShape(d, s, {250, 40});
    const std::string before = text(d);
    const EditOutcome out = commitShape(d, s);
    ASSERT_EQ(d.walls.size(), 1u);
    EXPECT_EQ(out.edit->label, "Añadir muro");
    const Wall& w = d.walls[0];
    EXPECT_EQ((std::array<double, 4>{w.x1, w.y1, w.x2, w.y2}), (std::array<double, 4>{64, 0, 256, 64}));
    EXPECT_EQ(w.thickness, 18);
    EXPECT_EQ(w.material, "stone");
    expectUndoRedo(d, before, out);

    // 16 is nearer to corner 0 than to 64, so both ends land on (0, 0) and the wall has no length.
    ShapeDrag tiny = beginShape(d, "wall", {0, 0});
    updateShape(d, tiny, {16, 0});
    const EditOutcome refused = commitShape(d, tiny);
    // A refused outcome tests false but still carries a toast, so callers have to look at the
    // toast even when there is no edit.
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.toast->key, "El muro es demasiado corto");
    EXPECT_EQ(d.walls.size(), 1u);
}

TEST(RoomTool, ThreeByTwoCellsGiveFloorSixWallsAndRoof) {
    MapDocument d = smallDoc();
    // The corners snap to (256, 192) and (64, 64). The floor is normalised to a top-left corner
    // and a positive size, 192 by 128, whichever way the drag went.
    ShapeDrag s = beginShape(d, "room", {250, 190});
    updateShape(d, s, {60, 70}); // dragged up and left
    const std::string before = text(d);
    const EditOutcome out = commitShape(d, s);
    EXPECT_EQ(out.edit->label, "Crear sala");
    ASSERT_EQ(d.floors.size(), 1u);
    EXPECT_EQ((std::array<double, 4>{d.floors[0].x, d.floors[0].y, d.floors[0].w, d.floors[0].h}),
              (std::array<double, 4>{64, 64, 192, 128}));
    ASSERT_EQ(d.walls.size(), 6u);
    // The order is north, south left of the door, the door, south right of it, west, east. The
    // index checks below and the selection test, which takes walls[2] as the door, depend on it.
    const char* kinds[] = {"wall", "wall", "door", "wall", "wall", "wall"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.walls[std::size_t(i)].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(d.walls[0].y1, 64);  // north
    EXPECT_DOUBLE_EQ(d.walls[1].y1, 192); // south, left of the door
    EXPECT_DOUBLE_EQ(d.walls[4].x1, 64);  // west
    EXPECT_DOUBLE_EQ(d.walls[5].x1, 256); // east
    ASSERT_EQ(d.roofs.size(), 1u);
    // The roof is 40 larger than the floor in both directions: 192 + 40 = 232 and 128 + 40 = 168.
    EXPECT_DOUBLE_EQ(d.roofs[0].w, 232);
    EXPECT_DOUBLE_EQ(d.roofs[0].h, 168);
    EXPECT_EQ(d.roofs[0].style, "tiles");
    expectUndoRedo(d, before, out);

    ShapeDrag thin = beginShape(d, "room", {0, 0});
    updateShape(d, thin, {300, 20}); // the end snaps to (320, 0): no height
    EXPECT_EQ(commitShape(d, thin).toast->key, "Arrastra al menos una celda para la sala");
}

TEST(DoorTool, SplitsTheNearestWall) {
    MapDocument d = smallDoc();
    d.walls.push_back(makeWall(300, 300, 300, 420, "wall", "wood", 12)); // far away
    d.walls.push_back(makeWall(0, 100, 100, 100, "wall", "plaster", 14));
    const std::string before = text(d);
    // The point projects to x = 3, too near the end for a door 55 wide. The door is pushed along
    // to run from 2 to 57, centred on 29.5. The stub of 2 on the left is not kept, so one wall
    // becomes two pieces and the total is three.
    const EditOutcome out = addDoorAt(d, {3, 105});
    EXPECT_EQ(out.edit->label, "Añadir puerta");
    EXPECT_EQ(out.toast->key, "Puerta colocada");
    ASSERT_EQ(d.walls.size(), 3u);
    const Wall& door = d.walls[1];
    EXPECT_EQ(door.kind, "door");
    EXPECT_NEAR(std::hypot(door.x2 - door.x1, door.y2 - door.y1), 55, 1e-9);
    EXPECT_NEAR((door.x1 + door.x2) / 2, 29.5, 1e-9);
    EXPECT_EQ(d.walls[2].kind, "wall");
    EXPECT_NEAR(d.walls[2].x1, 57, 1e-9);
    // The door takes the material and thickness of the wall it was cut from.
    EXPECT_EQ(door.material, "plaster");
    EXPECT_EQ(door.thickness, 14);
    expectUndoRedo(d, before, out);

    // Doors are not split again; the far wall is too far.
    const std::string withDoor = text(d);
    // The piece left over runs from 57 to 100. At 43 long it cannot hold a door of 55 either,
    // although it is near enough.
    EXPECT_EQ(addDoorAt(d, {29.5, 100}).toast->key, "Acerca la puerta a un muro");
    EXPECT_EQ(text(d), withDoor);

    MapDocument shortWall = smallDoc();
    // 59 is the door's 55 plus 2 at both ends, and a wall of exactly that length is still refused.
    shortWall.walls.push_back(makeWall(0, 0, 59, 0));
    EXPECT_FALSE(addDoorAt(shortWall, {30, 0}));
    MapDocument farWall = smallDoc();
    farWall.walls.push_back(makeWall(0, 0, 200, 0));
    // The reach is tested on both sides of its limit: 43 from the wall's line is too far, 42 is
    // accepted.
    EXPECT_FALSE(addDoorAt(farWall, {100, 43}));
    EXPECT_TRUE(addDoorAt(farWall, {100, 42}));
}

TEST(StructureSelection, RoofsFirstUnlessHiddenAndNamesForLabels) {
    MapDocument d = smallDoc();
    RoomOptions o;
    addRoom(d, 64, 64, 192, 128, o);
    // This point lies under the roof and 2 below the north wall's line, so which one is hit
    // depends only on whether the roof can be picked. Hiding that roof or the whole roof layer
    // both let the wall through.
    const Point onNorthWall{150, 66};
    EXPECT_EQ(structureAt(d, onNorthWall, 9, 1)->kind, "roof");
    d.roofs[0].visible = false;
    EXPECT_EQ(structureAt(d, onNorthWall, 9, 1)->kind, "wall");
    d.roofs[0].visible = true;
    d.showRoofs = false;
    EXPECT_EQ(structureAt(d, onNorthWall, 9, 1)->kind, "wall");
    // 9 view pixels at zoom 0.5 reach 18 map pixels beyond half the thickness; a door 5 more.
    EXPECT_TRUE(structureAt(d, {150, 64 - 9 - 18}, 9, 0.5));
    EXPECT_FALSE(structureAt(d, {150, 64 - 9 - 19}, 9, 0.5));
    EXPECT_EQ(structureAt(d, {160, 192 + 9 + 18 + 4}, 9, 0.5)->kind, "door");

    struct Case {
        StructureHit hit;
        const char* label;
    } cases[] = {
        {{"wall", d.walls[0].id}, "Eliminar muro de piedra"},
        {{"door", d.walls[2].id}, "Eliminar puerta"},
        {{"roof", d.roofs[0].id}, "Eliminar tejado de tejas"},
    };
    // Each case works on its own copy, so the ids taken from d stay valid. showRoofs is still off
    // here, and a hidden roof can be deleted by its id all the same.
    for (const Case& c : cases) {
        MapDocument copy = d;
        const std::string before = text(copy);
        const EditOutcome out = deleteStructure(copy, c.hit);
        EXPECT_EQ(out.edit->label, c.label);
        expectUndoRedo(copy, before, out);
    }
    EXPECT_FALSE(deleteStructure(d, {"wall", "gone"}));

    Wall wood = makeWall(0, 0, 10, 0, "wall", "wood");
    Roof thatch;
    thatch.style = "thatch";
    EXPECT_EQ(wallLabel(wood), "Muro de madera");
    EXPECT_EQ(roofLabel(thatch), "Tejado de paja");
}

TEST(StructureDrag, SnapsTheFirstEndUnlessAltIsHeld) {
    MapDocument d = smallDoc();
    d.walls.push_back(makeWall(64, 64, 256, 64));
    const std::string before = text(d);
    StructureDrag drag;
    ASSERT_TRUE(drag.begin(d, {"wall", d.walls[0].id}, {100, 64}));
    // The pointer has moved by (30, 26) since begin, and both ends move by that much: x1 = 64 + 30
    // and y2 = 64 + 26.
    drag.move(d, {130, 90}, true);
    EXPECT_DOUBLE_EQ(d.walls[0].x1, 94);
    EXPECT_DOUBLE_EQ(d.walls[0].y2, 90);
    drag.move(d, {130, 90}, false); // snapped back onto the corner it started from
    EXPECT_DOUBLE_EQ(d.walls[0].x1, 64);
    // The wall is back where it began, so there is nothing to undo and commit gives no edit. That
    // also keeps the text saved above valid for the second drag.
    EXPECT_FALSE(drag.commit(d));

    drag.begin(d, {"wall", d.walls[0].id}, {100, 64});
    // The offset (40, 36) puts the first end at (104, 100), which snaps to (128, 128).
    drag.move(d, {140, 100}, false);
    EXPECT_DOUBLE_EQ(d.walls[0].x1, 128);
    EXPECT_DOUBLE_EQ(d.walls[0].y1, 128);
    const EditOutcome out = drag.commit(d);
    EXPECT_EQ(out.edit->label, "Mover muro");
    expectUndoRedo(d, before, out);

    d.roofs.push_back(Roof{"r", 10, 10, 100, 100, "wood", true, 0.3});
    StructureDrag roof;
    roof.begin(d, {"roof", "r"}, {50, 50});
    // 10 + 30 = 40 snaps to 64. Only the position snaps; the width of 100 is no multiple of the
    // cell and stays.
    roof.move(d, {80, 50}, false);
    EXPECT_DOUBLE_EQ(d.roofs[0].x, 64); // top-left on a corner
    EXPECT_DOUBLE_EQ(d.roofs[0].w, 100);
    EXPECT_EQ(roof.commit(d).edit->label, "Mover tejado");
}

TEST(RoofVisibility, TogglesWithLabels) {
    MapDocument d = smallDoc();
    d.roofs.push_back(Roof{"r", 10, 10, 100, 100, "tiles", true, std::nullopt});
    const std::string before = text(d);
    const EditOutcome out = toggleRoofVisible(d, "r");
    EXPECT_EQ(out.edit->label, "Ocultar tejado");
    expectUndoRedo(d, before, out);
    // expectUndoRedo leaves the edit applied, so the roof is hidden at this point and the next
    // toggle shows it.
    EXPECT_EQ(toggleRoofVisible(d, "r").edit->label, "Mostrar tejado");
}

TEST(Buildings, EightStepsAroundTheAnchor) {
    const Building* torre = findBuilding("torre");
    ASSERT_NE(torre, nullptr);
    for (int steps = 0; steps < 8; ++steps) {
        MapDocument d = smallDoc(2048, 2048);
        const std::string before = text(d);
        const EditOutcome out = placeBuilding(d, *torre, {1000, 1000}, steps, noAssets());
        EXPECT_EQ(out.edit->label, "Colocar edificio");
        // A step is an eighth of a turn. At step 2 the angle is 90° and the door, south of the
        // anchor at step 0, is at (900, 1000), to the west.
        const double a = steps * std::numbers::pi / 4;
        ASSERT_EQ(d.floors.size(), 1u);
        EXPECT_NEAR(*d.floors[0].rot, a, 1e-12);
        EXPECT_NEAR(*d.roofs[0].rot, a, 1e-12);
        ASSERT_EQ(d.walls.size(), 6u);
        const Wall& door = d.walls[3];
        EXPECT_EQ(door.kind, "door");
        // The door sits on the local south edge, 100 px from the anchor.
        EXPECT_NEAR((door.x1 + door.x2) / 2, 1000 - 100 * std::sin(a), 1e-9) << steps;
        EXPECT_NEAR((door.y1 + door.y2) / 2, 1000 + 100 * std::cos(a), 1e-9) << steps;
        EXPECT_EQ(d.objects.size(), 8u);
        expectUndoRedo(d, before, out);
    }

    // Roof-only: undo removes only the roof; redo does not bring a floor.
    MapDocument d = smallDoc(1024, 1024);
    // A floor that was there before shows whether undo and redo touch floors the building did not
    // add.
    d.floors.push_back(Floor{"mine", 0, 0, 10, 10, "wood", std::nullopt});
    const std::string before = text(d);
    const EditOutcome out = placeBuilding(d, *findBuilding("tejado-dos-aguas"), {500, 500}, 1, noAssets());
    EXPECT_EQ(d.floors.size(), 1u);
    EXPECT_EQ(d.roofs.size(), 1u);
    expectUndoRedo(d, before, out);

    // Steps wrap in both directions: one back from 0 is 7, and eight forward return to 0.
    EXPECT_EQ(turnBuildingSteps(0, -1), 7);
    int steps = 0;
    for (int i = 0; i < 8; ++i)
        steps = turnBuildingSteps(steps, +1);
    EXPECT_EQ(steps, 0);
    MapDocument snapDoc = smallDoc();
    // Buildings snap to the centre of the cell, not to a corner: (70, 10) lies in the cell from
    // (64, 0) to (128, 64). Unlike walls, they follow the snap setting.
    EXPECT_EQ(buildingAnchor(snapDoc, {70, 10}), (Point{96, 32}));
    snapDoc.grid.snap = false;
    EXPECT_EQ(buildingAnchor(snapDoc, {70, 10}), (Point{70, 10}));
}

TEST(Lights, AddToggleAndDeleteWithUndoAtTheFormerIndex) {
    MapDocument d = smallDoc();
    std::string before = text(d);
    EditOutcome out = addLightAt(d, {123.5, 77.25});
    EXPECT_EQ(out.edit->label, "Añadir luz");
    ASSERT_EQ(d.lights.size(), 1u);
    EXPECT_EQ(d.lights[0].x, 123.5); // not snapped
    EXPECT_EQ(d.lights[0].radius, 240);
    EXPECT_EQ(d.lights[0].color, "#ffb45e");
    expectUndoRedo(d, before, out);
    // With the first light still in place after the redo, these two make three, so index 1 has a
    // neighbour on both sides.
    addLightAt(d, {10, 10});
    addLightAt(d, {20, 20});
    EXPECT_FALSE(addLightAt(d, {std::nan(""), 0}));

    before = text(d);
    out = toggleLightSource(d, d.lights[1].id);
    EXPECT_EQ(out.edit->label, "Quitar sombras");
    expectUndoRedo(d, before, out);
    EXPECT_EQ(toggleLightSource(d, d.lights[1].id).edit->label, "Activar sombras");

    before = text(d);
    const std::string middle = d.lights[1].id;
    out = deleteLight(d, middle);
    EXPECT_EQ(out.edit->label, "Eliminar luz");
    // Undo is called directly here to check the position: the light must return to index 1, not to
    // the end of the list.
    ToolSelection sel;
    out.edit->undo(d, sel);
    EXPECT_EQ(d.lights[1].id, middle);
    EXPECT_EQ(text(d), before);
    EXPECT_FALSE(deleteLight(d, "none"));

    // Out of range values are clamped to 0 to 0.92 and still count as set, while NaN is refused.
    EXPECT_TRUE(setAmbient(d, 1.5));
    EXPECT_DOUBLE_EQ(d.ambient, 0.92);
    EXPECT_TRUE(setAmbient(d, -1));
    EXPECT_DOUBLE_EQ(d.ambient, 0);
    EXPECT_FALSE(setAmbient(d, std::nan("")));
    EXPECT_EQ(toggleShadows(d).key, "Sombras desactivadas");
    EXPECT_TRUE(d.lights[0].shadows); // the lights keep their own switch
    EXPECT_EQ(toggleShadows(d).key, "Sombras activadas");
}
