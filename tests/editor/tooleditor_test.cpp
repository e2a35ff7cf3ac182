// The tools inside the editor: stage input through MapEditor's own entry points, one history entry
// per gesture, undo and redo through its history.

#include <gtest/gtest.h>

#include "editor/mapeditor.h"
#include "shell/state/appstore.h"
#include "shell/state/clock.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

// Drives MapEditor with pointer events built in map coordinates and reads the outcome from its
// history, its store and the serialized document. Members are built in declaration order: the
// store takes the clock's address and the editor takes the store, so clock, store and editor must
// stay in that order. The camera sits at the middle of a view as large as the map, at zoom 1. The
// tests run tools and panel commands in sequence on one editor, so a step often depends on the
// selection, tool or geometry left by the step before it. Comparing the serialized text shows
// whether undo restores the document exactly.
struct EditorFixture {
    ManualClock clock;
    AppStore store{nullptr, &clock};
    MapEditor editor{store};
    EditorFixture() {
        // This writer ignores the text it is given and returns an empty future, so an autosave
        // during a test writes nothing.
        editor.setAutosaveWriter([](const std::string&) { return QFuture<CommandResult>(); });
        MapDocument d = smallDoc(1024, 768);
        editor.setDoc(std::move(d), QStringLiteral("prueba"));
        editor.resize(1024, 768, 1);
        editor.setCamera({512, 384, 1});
    }
    // The view point is worked out with the camera as it is now, so a pointer made before a camera
    // change would have map and view points that disagree.
    StagePointer at(double x, double y, Qt::KeyboardModifiers mods = {}) const {
        StagePointer p;
        p.map = {x, y};
        p.view = editor.worldToScreen(p.map);
        p.button = Qt::LeftButton;
        p.buttons = Qt::LeftButton;
        p.modifiers = mods;
        return p;
    }
    // The move through the midpoint gives the tool an intermediate state before the final one.
    // With equal start and end points all four events share one position, which is how the tests
    // click.
    void drag(double x1, double y1, double x2, double y2, Qt::KeyboardModifiers mods = {}) {
        editor.pointerDown(at(x1, y1, mods));
        editor.pointerMove(at((x1 + x2) / 2, (y1 + y2) / 2, mods));
        editor.pointerMove(at(x2, y2, mods));
        editor.pointerUp(at(x2, y2, mods));
    }
    std::string doc() const { return text(*editor.doc()); }
};

} // namespace

TEST(ToolsInTheEditor, StructuresLightsAndBuildingsOneEntryEach) {
    EditorFixture f;
    const std::string empty = f.doc();
    f.editor.setTool(QStringLiteral("wall"));
    f.drag(64, 64, 320, 64);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Añadir muro"));
    f.editor.setTool(QStringLiteral("room"));
    f.drag(400, 200, 650, 390);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Crear sala"));
    EXPECT_EQ(f.store.wallCount(), 7);
    f.editor.setTool(QStringLiteral("door"));
    // The click is 6 px below the wall drawn along y = 64, so the door has to find the wall rather
    // than be placed exactly on it.
    f.drag(200, 70, 200, 70);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Añadir puerta"));
    f.editor.setTool(QStringLiteral("light"));
    f.drag(500, 300, 500, 300);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Añadir luz"));
    EXPECT_EQ(f.store.lights().size(), 1u);

    f.editor.setTool(QStringLiteral("select"));
    f.editor.armBuilding("torre");
    f.editor.rotateBuilding(-1);
    // The armed building takes this click although the select tool is active, and placing it
    // disarms it.
    f.drag(800, 600, 800, 600);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Colocar edificio"));
    EXPECT_FALSE(f.store.armedBuilding());
    // Wall, room, door, light and building make five entries; changing tools, arming and turning
    // add none.
    EXPECT_EQ(f.editor.history().undoCount(), 5);

    // A wall dragged under the select tool; then a drag that ends where it began records nothing.
    f.drag(100, 64, 100, 128);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Mover muro"));
    // The press uses y = 128 because the previous drag left the wall there.
    f.drag(100, 128, 100, 128);
    EXPECT_EQ(f.editor.history().undoCount(), 6);

    while (f.editor.undo()) {
    }
    // Equality with the text taken before the first gesture needs all six edits to be reversed
    // exactly, including the door's change to the wall.
    EXPECT_EQ(f.doc(), empty);
    EXPECT_EQ(f.store.wallCount(), 0);
    while (f.editor.redo()) {
    }
    EXPECT_EQ(f.editor.history().undoCount(), 6);
}

TEST(ToolsInTheEditor, ObjectsMoveCloneDuplicateAndBand) {
    EditorFixture f;
    MapDocument d = smallDoc(1024, 768);
    // With grid snap off here and guides off below, an object moves by exactly the pointer's
    // distance, so the expected positions are plain sums.
    d.grid.snap = false;
    d.objects.push_back(box("a", 200, 200, 60, 60));
    d.objects.push_back(box("b", 400, 200, 60, 60));
    f.editor.setDoc(std::move(d), QStringLiteral("prueba"));
    f.editor.setCamera({512, 384, 1});
    f.store.setGuides(false);
    const std::string start = f.doc();

    f.drag(200, 200, 260, 230);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Mover objeto"));
    EXPECT_EQ(f.editor.selectedId(), std::optional<std::string>("a"));
    EXPECT_DOUBLE_EQ(f.editor.doc()->objects[0].x, 260);

    // Ctrl at the press turns the drag into a clone. The source b stays at (400, 200) and its copy
    // takes index 2, right after it.
    f.drag(400, 200, 400, 300, Qt::ControlModifier);
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Clonar objeto"));
    ASSERT_EQ(f.editor.doc()->objects.size(), 3u);
    EXPECT_EQ(f.editor.doc()->objects[2].name, "b copia");

    f.editor.duplicateSelected();
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Duplicar objeto"));
    EXPECT_EQ(f.store.selectionIds().size(), 1u);

    // A band over empty space and both first objects.
    f.drag(100, 100, 500, 260);
    // The band ends at y = 260. Object a reaches exactly 260 and b ends at 230, while the clone at
    // (400, 300) starts at 270 and stays out.
    EXPECT_EQ(f.editor.selectedIds().size(), 2u);
    f.editor.deleteSelected();
    EXPECT_EQ(f.editor.doc()->objects.size(), 2u);
    while (f.editor.undo()) {
    }
    EXPECT_EQ(f.doc(), start);
}

TEST(ToolsInTheEditor, CommandsOfThePanels) {
    EditorFixture f;
    MapDocument d = smallDoc(1024, 768);
    d.grid.snap = false;
    d.objects.push_back(box("tree", 200, 200, 40, 80));    // bottom 240
    d.objects.push_back(box("house", 400, 300, 200, 200)); // bottom 400
    d.walls.push_back(makeWall(0, 600, 300, 600));
    d.roofs.push_back(Roof{"r", 600, 500, 100, 100, "thatch", true, std::nullopt});
    f.editor.setDoc(std::move(d), QStringLiteral("prueba"));
    f.editor.setCamera({512, 384, 1});
    f.store.setGuides(false);

    // Nothing selected: nothing to delete, rotate or align.
    f.editor.deleteSelected();
    f.editor.rotateSelected(45);
    f.editor.alignSelected("left");
    EXPECT_EQ(f.editor.history().undoCount(), 0);

    f.editor.toggleDepth25();
    EXPECT_TRUE(f.store.depth25());
    EXPECT_EQ(f.editor.history().undoCount(), 0); // already in depth order
    // Moving the tree below the house brings it in front.
    f.drag(200, 200, 420, 460);
    // At y = 460 the tree's bottom is 500, past the house's 400, so depth order puts it last in
    // the list, which is the topmost place.
    EXPECT_EQ(f.editor.doc()->objects.back().id, "tree");
    f.editor.undo();
    EXPECT_EQ(f.editor.doc()->objects.back().id, "house");

    f.editor.select(std::string("tree"));
    // The two rotations between begin and end count as one edit. The second bracket sets 90 over
    // 90, so its end state equals its start and no entry is added.
    f.editor.beginUiEdit();
    f.editor.setSelectedRotation(30);
    f.editor.setSelectedRotation(90);
    f.editor.endUiEdit();
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Editar objeto"));
    const int before = f.editor.history().undoCount();
    f.editor.beginUiEdit();
    f.editor.setSelectedRotation(90);
    f.editor.endUiEdit();
    EXPECT_EQ(f.editor.history().undoCount(), before);

    f.editor.beginScatter();
    EXPECT_EQ(f.editor.toolId(), QStringLiteral("scatter"));
    EXPECT_EQ(f.editor.selectedId(), std::optional<std::string>("tree"));
    f.drag(100, 650, 900, 700);
    // Only the start of the label is compared, because the rest holds the number of copies made.
    EXPECT_TRUE(f.editor.history().undoLabel().startsWith(QStringLiteral("Dispersar")));
    // A second call while scatter is active goes back to the select tool.
    f.editor.beginScatter();
    EXPECT_EQ(f.editor.toolId(), QStringLiteral("select"));

    f.editor.toggleRoofVisible("r");
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Ocultar tejado"));
    f.editor.toggleShadows();
    EXPECT_FALSE(f.store.shadows());
    f.editor.setAmbient(2);
    // The requested 2 is held to the upper limit of 0.92.
    EXPECT_DOUBLE_EQ(f.store.ambient(), 0.92);
    f.editor.toggleLights();
    EXPECT_FALSE(f.store.lightsOn());
    f.editor.setTool(QStringLiteral("light"));
    f.drag(50, 50, 50, 50);
    // The id is read back from the document because the light tool makes it up when it places the
    // light.
    const std::string light = f.editor.doc()->lights.at(0).id;
    f.editor.toggleLightSource(light);
    // A new light starts out casting shadows, so the first toggle takes them away.
    EXPECT_EQ(f.editor.history().undoLabel(), QStringLiteral("Quitar sombras"));
    f.editor.deleteLight(light);
    EXPECT_TRUE(f.store.lights().empty());
    f.editor.undo();
    EXPECT_EQ(f.store.lights().size(), 1u);
}
