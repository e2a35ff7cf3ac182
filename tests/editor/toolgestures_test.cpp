// The tools driven by synthetic pointer events through a bare host, as the editor drives them.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "assets/buildings.h"
#include "editor/objecttools.h"
#include "editor/structuretools.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

// Runs each tool against an in-memory host, without MapEditor. A tool takes the host in its
// constructor, reads the document, view and armed item from it, and changes the document in place.
// It then hands the finished edit to the host, where the tests find it next to the toasts and
// change counts. The host keeps objects and structures from being selected together, while several
// tests also write its fields directly to set up a state. Overlays are drawn by calling the tools
// on an image, since the host repaints nothing.
class FakeHost final : public ToolHost {
public:
    MapDocument doc = smallDoc(1024, 768);
    // The camera is at the map's centre, at zoom 1, in a view of the map's size, so map and view
    // coordinates have the same numbers.
    ViewMapping view{512, 384, 1, 1024, 768};
    ToolSelection sel;
    std::optional<StructureHit> structure;
    std::vector<DocEdit> done;
    std::vector<ToolToast> toasts;
    std::optional<PlacementAsset> asset;
    // Not owned by the host; null means that no building is armed.
    const Building* building = nullptr;
    // Counts eighths of a turn, so 1 is 45° and 7 is 315°.
    int steps = 0;
    int structureChanges = 0, objectChanges = 0;

    MapDocument* document() override { return &doc; }
    ViewMapping viewMapping() const override { return view; }
    ToolSelection toolSelection() const override { return sel; }
    // A selection with objects drops the selected structure. An empty one leaves it alone, so a
    // tool can clear the objects without losing the structure.
    void setToolSelection(const ToolSelection& s) override {
        sel = s;
        if (!s.empty()) structure.reset();
    }
    std::optional<StructureHit> selectedStructure() const override { return structure; }
    // The object selection is cleared even when the argument is empty, so passing nothing leaves
    // neither kind selected.
    void selectStructure(const std::optional<StructureHit>& s) override {
        structure = s;
        sel.clear();
    }
    // The edit arrives already applied to the document, so it is only stored; running it here
    // would apply the change twice.
    void pushToolEdit(DocEdit edit) override { done.push_back(std::move(edit)); }
    void showToast(const ToolToast& t) override { toasts.push_back(t); }
    void objectsChanged() override { ++objectChanges; }
    void structuresChanged() override { ++structureChanges; }
    void requestOverlay() override {}
    // With guides off, the grid alone decides where dragged and placed things land.
    bool guidesOn() const override { return false; }
    bool autoOrientOn() const override { return true; }
    std::optional<PlacementAsset> armedAsset() const override { return asset; }
    QImage armedImage() const override {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(120, 200, 90));
        return image;
    }
    const Building* armedBuilding() const override { return building; }
    int buildingSteps() const override { return steps; }
    void disarmBuilding() override {
        building = nullptr;
        steps = 0;
    }
    // Each lookup gives a null entry and a null image, so placing and previewing a building must
    // work without any of its pictures.
    BuildingAssets buildingAssets() const override {
        return {[](const std::string&) -> const AssetEntry* { return nullptr; },
                [](const std::string&) { return PreparedImagePtr(); }};
    }

    // Needs at least one stored edit, since back() on an empty vector is undefined. Undo may also
    // write the selection, so the host's own is passed.
    void undoLast() {
        done.back().undo(doc, sel);
        done.pop_back();
    }
};

// Only the two positions are filled in; a test that needs a modifier sets it on the returned
// pointer.
ToolPointer at(const FakeHost& h, double x, double y) {
    ToolPointer p;
    p.map = {x, y};
    p.view = h.view.toView(p.map);
    return p;
}

void click(StageTool& tool, const ToolPointer& p) {
    tool.pointerDown(p);
    tool.pointerUp(p);
}

PlacementAsset crate() {
    PlacementAsset a;
    a.key = "demo:topdown/cajon.svg";
    a.name = "Cajón";
    a.ref = {"demo", "topdown/cajon.svg"};
    a.imageW = a.imageH = 128;
    return a;
}

} // namespace

TEST(ToolGestures, PlaceSelectMoveRotateAndUndo) {
    FakeHost h;
    PlaceTool place(h);
    h.asset = crate();
    h.asset->imageW = 0; // still loading: nothing happens
    click(place, at(h, 300, 300));
    EXPECT_TRUE(h.doc.objects.empty());
    h.asset = crate();
    click(place, at(h, 300, 300));
    ASSERT_EQ(h.done.size(), 1u);
    EXPECT_EQ(h.done[0].label, "Añadir objeto");
    const MapObject placed = h.doc.objects.at(0);
    EXPECT_EQ(h.sel.primary, placed.id);
    // The click at 300 falls in the cell from 256 to 320, whose middle is 288.
    EXPECT_DOUBLE_EQ(placed.x, 288); // cell centre
    EXPECT_DOUBLE_EQ(placed.y, 288);

    SelectMoveTool select(h);
    // A press on empty space is the editor's band.
    EXPECT_FALSE(select.pointerDown(at(h, 900, 700)));
    const std::string beforeMove = text(h.doc);
    ASSERT_TRUE(select.pointerDown(at(h, 288, 270)));
    EXPECT_STREQ(select.mode(), "move");
    select.pointerMove(at(h, 420, 270));
    select.pointerUp(at(h, 420, 270));
    ASSERT_EQ(h.done.size(), 2u);
    EXPECT_EQ(h.done[1].label, "Mover objeto");
    // The pointer travels 132 px, which would put the object at 420; the cell from 384 to 448
    // pulls it to 416.
    EXPECT_DOUBLE_EQ(h.doc.objects[0].x, 416);
    h.undoLast();
    EXPECT_EQ(text(h.doc), beforeMove);

    // The knob sits 30 view px above the top edge's midpoint; Shift snaps to 15°.
    const SelectionHandles handles = selectionHandles(h.doc.objects[0], h.view);
    ToolPointer knob;
    knob.view = handles.knob;
    // The handles are given in view pixels, so this pointer starts from its view point and derives
    // the map point, the reverse of at().
    knob.map = h.view.toMap(knob.view);
    ASSERT_TRUE(select.pointerDown(knob));
    EXPECT_STREQ(select.mode(), "rotate");
    ToolPointer turned = at(h, 288 + 100, 288 - 32);
    turned.shift = true;
    select.pointerMove(turned);
    select.pointerUp(turned);
    // The undone move was popped from the list, so the rotation is the second entry again.
    ASSERT_EQ(h.done.size(), 2u);
    EXPECT_EQ(h.done[1].label, "Rotar objeto");
    const double degrees = h.doc.objects[0].rot * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees / 15, std::round(degrees / 15), 1e-9);
    // Zero is also a multiple of 15, so without this line a rotation that did nothing would pass.
    EXPECT_NE(degrees, 0);

    // A click that does not move records nothing.
    select.pointerDown(at(h, 288, 270));
    select.pointerUp(at(h, 288, 270));
    EXPECT_EQ(h.done.size(), 2u);
}

TEST(ToolGestures, WallsRoomsDoorsLightsAndStructureDrags) {
    FakeHost h;
    WallTool wall(h);
    // Grid snap turns this slightly slanted stroke into a level wall along y = 64, which the later
    // press at (80, 64) relies on.
    wall.pointerDown(at(h, 70, 60));
    wall.pointerMove(at(h, 250, 70));
    wall.pointerUp(at(h, 250, 70));
    RoomTool room(h);
    room.pointerDown(at(h, 400, 200));
    room.pointerMove(at(h, 600, 330));
    room.pointerUp(at(h, 600, 330));
    DoorTool door(h);
    click(door, at(h, 150, 70));
    click(door, at(h, 900, 700)); // far from every wall
    LightTool light(h);
    click(light, at(h, 500, 260));
    std::vector<std::string> labels;
    for (const DocEdit& e : h.done)
        labels.push_back(e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Añadir muro", "Crear sala", "Añadir puerta", "Añadir luz"}));
    EXPECT_EQ(h.toasts.at(0).key, "Puerta colocada");
    EXPECT_EQ(h.toasts.at(1).key, "Acerca la puerta a un muro");
    // One change for each of the four edits; the refused door shows a toast but changes no
    // structure.
    EXPECT_EQ(h.structureChanges, 4);

    // Dragging the wall piece left of the door with the select tool, with objects selected before.
    h.sel = {{"x"}, "x"};
    SelectMoveTool select(h);
    ASSERT_TRUE(select.pointerDown(at(h, 80, 64)));
    ASSERT_TRUE(h.structure);
    EXPECT_EQ(h.structure->kind, "wall");
    // The id is kept so that the moved piece can be found again by id, whatever its index is then.
    const std::string piece = h.structure->id;
    EXPECT_TRUE(h.sel.empty());
    select.pointerMove(at(h, 80 + 64, 64 + 64));
    select.pointerUp(at(h, 80 + 64, 64 + 64));
    EXPECT_EQ(h.done.back().label, "Mover muro");
    EXPECT_DOUBLE_EQ(h.doc.walls[std::size_t(indexOfId(h.doc.walls, piece))].y1, 128);
}

TEST(ToolGestures, ArmedBuildingPlacesOnceAndScatterStrokes) {
    FakeHost h;
    h.building = findBuilding("casa-pequena");
    // One step back from 0 wraps round to 7, which gives the 7π/4 checked below.
    h.steps = turnBuildingSteps(0, -1);
    BuildingPlacement placement(h);
    const std::string before = text(h.doc);
    ASSERT_TRUE(placement.pointerDown(at(h, 500, 400)));
    EXPECT_EQ(h.done.back().label, "Colocar edificio");
    EXPECT_EQ(h.building, nullptr);
    EXPECT_FALSE(placement.pointerDown(at(h, 500, 400))); // disarmed: the click goes to the tool
    EXPECT_NEAR(*h.doc.floors[0].rot, 7 * std::numbers::pi / 4, 1e-12);
    h.undoLast();
    EXPECT_EQ(text(h.doc), before);

    EXPECT_FALSE(beginScatter(h, "select"));
    EXPECT_EQ(h.toasts.back().key, "Selecciona un objeto para dispersarlo");
    h.doc.objects.push_back(box("seta", 100, 100, 20, 20));
    h.sel = {{"seta"}, "seta"};
    ASSERT_TRUE(beginScatter(h, "select"));
    EXPECT_EQ(h.toasts.back().values.at(0).second, "seta");
    ScatterTool scatter(h);
    scatter.pointerDown(at(h, 300, 300));
    // Twenty moves of 20 px carry the stroke from x = 300 to 700, well away from the source at
    // (100, 100).
    for (int i = 1; i <= 20; ++i)
        scatter.pointerMove(at(h, 300 + i * 20, 300));
    scatter.pointerUp(at(h, 700, 300));
    // One is taken off for the source. The exact count is left open, and the label must agree with
    // whatever was added.
    const std::size_t copies = h.doc.objects.size() - 1;
    ASSERT_GT(copies, 0u);
    EXPECT_EQ(h.done.back().label, "Dispersar " + std::to_string(copies) + " objetos");
    EXPECT_EQ(h.toasts.back().key, "Dispersados {n} objetos");
    EXPECT_GT(h.objectChanges, 0);
    // The source stays selected rather than its copies, so a further stroke would scatter the same
    // object.
    EXPECT_EQ(h.sel.primary, "seta");
}

TEST(ToolGestures, OverlaysDrawForEveryTool) {
    FakeHost h;
    h.asset = crate();
    PlaceTool place(h);
    click(place, at(h, 300, 300));
    ObjectChanges tint;
    tint.tint = "#6fb3d9";
    tint.tintAmt = 0.5;
    tint.rot = 0.6;
    // Works on the object the place tool has just selected. The returned edit is dropped, as only
    // the tinted and turned look matters here.
    updateSelected(h.doc, h.sel, tint);
    place.hover(at(h, 520, 300));
    RoomTool room(h);
    // There is no release, so the room is still being drawn when the overlays are painted.
    room.pointerDown(at(h, 600, 100));
    room.pointerMove(at(h, 850, 260));
    h.building = findBuilding("torre");
    h.steps = 1;
    BuildingPlacement placement(h);
    placement.hover(at(h, 800, 560));
    SelectMoveTool select(h);

    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 40, 50));
    {
        // The painter lives in its own block so that it has finished with the image before pixels
        // are read and the file is saved.
        QPainter p(&image);
        select.drawOverlay(p);
        place.drawOverlay(p);
        room.drawOverlay(p);
        placement.drawOverlay(p);
    }
    // The knob of the rotated selection, the room's fill and the building's preview are there.
    const SelectionHandles handles = selectionHandles(h.doc.objects[0], h.view);
    const QColor knob = image.pixelColor(int(handles.knob.x), int(handles.knob.y));
    EXPECT_GT(knob.red(), 200);
    // (725, 180) is the middle of the dragged rectangle, so a change from the background there
    // comes from its fill, not its outline.
    EXPECT_NE(image.pixelColor(725, 180), QColor(30, 40, 50));
    EXPECT_NE(image.pixelColor(800, 560), QColor(30, 40, 50));
    image.save(QDir::temp().filePath("toolgestures-overlay.png"));
}
