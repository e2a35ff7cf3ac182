// The editor core: view, zoom, pan, selection, band, structures, tools and the autosave timer.
#include <QPromise>

#include "editorfixture.h"

namespace kalidora {
namespace {

using EditorCore = EditorFixture;

TEST_F(EditorCore, FitShowsTheWholeDocumentWithinTheZoomLimits) {
    struct Case {
        double viewW, viewH, docW, docH, zoom;
    };
    for (const Case& c : {Case{1200, 800, 1600, 1100, std::min(1090.0 / 1600, 690.0 / 1100)},
                          Case{3000, 3000, 256, 256, 3}, Case{200, 200, 8192, 8192, 0.06}}) {
        // The fit takes 110 view pixels off each side and uses the smaller ratio. In the first
        // case 690 / 1100 = 0.627 beats 1090 / 1600 = 0.681. In the second 2890 / 256 is about
        // 11.3 and is capped at 3, and in the third 90 / 8192 is about 0.011 and is raised to
        // 0.06.
        const Camera cam = fitCamera(c.viewW, c.viewH, c.docW, c.docH);
        EXPECT_NEAR(cam.zoom, c.zoom, 1e-12) << c.docW;
        EXPECT_EQ(cam.x, c.docW / 2);
        EXPECT_EQ(cam.y, c.docH / 2);
    }
    editor().setDoc(newMapDocument(1600, 1100), "Mapa");
    // Opening a document fits it at once and publishes the same zoom to the store, here the 690 /
    // 1100 of the first case.
    EXPECT_NEAR(editor().view().camera.zoom, 0.6272727, 1e-6);
    EXPECT_NEAR(store().zoom(), 0.6272727, 1e-6);
}

TEST_F(EditorCore, WheelZoomKeepsThePointUnderThePointerAndStopsAtTheLimits) {
    openBlank();
    const QPoint at(300, 200);
    const Point before = editor().screenToWorld({300, 200});
    wheel(at, 120); // away from the user: zoom in
    EXPECT_GT(editor().view().camera.zoom, 1);
    const Point after = editor().screenToWorld({300, 200});
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    for (int i = 0; i < 200; ++i)
        wheel(at, 120);
    EXPECT_EQ(editor().view().camera.zoom, 8);
    // Twice as many events as on the way up, because the zoom has to fall from 8 past its starting
    // value to 0.06.
    for (int i = 0; i < 400; ++i)
        wheel(at, -120);
    EXPECT_EQ(editor().view().camera.zoom, 0.06);
    // Events that arrive while the zoom is already at a limit must not shift the camera, or this
    // point would drift. The tolerance is wider than above because rounding adds up over hundreds
    // of events.
    const Point still = editor().screenToWorld({300, 200});
    EXPECT_NEAR(still.x, before.x, 1e-6);
    EXPECT_NEAR(still.y, before.y, 1e-6);
}

TEST_F(EditorCore, ZoomStepsClampAndKeepTheCamera) {
    openBlank();
    editor().zoomBy(100);
    EXPECT_EQ(store().zoom(), 8);
    editor().setZoom(0.001);
    EXPECT_EQ(store().zoom(), 0.06);
    // Unlike the wheel, these calls have no pointer to hold on to, so the camera centre stays
    // where it was.
    EXPECT_EQ(editor().view().camera.x, 600);
}

TEST_F(EditorCore, MiddleButtonAndSpaceDragPanTheView) {
    openBlank();
    press({600, 400}, Qt::MiddleButton);
    move({650, 420});
    release({650, 420}, Qt::MiddleButton);
    // The camera moves against the pointer: at zoom 1, dragging 50 right and 20 down takes the
    // centre from (600, 400) to (550, 380).
    EXPECT_NEAR(editor().view().camera.x, 550, 1e-9);
    EXPECT_NEAR(editor().view().camera.y, 380, 1e-9);
    editor().setSpaceHeld(true);
    EXPECT_EQ(editor().cursorShape(), Qt::OpenHandCursor);
    press({600, 400});
    EXPECT_EQ(editor().mode(), "pan");
    EXPECT_EQ(editor().cursorShape(), Qt::ClosedHandCursor);
    move({500, 400});
    release({500, 400});
    editor().setSpaceHeld(false);
    // The second drag goes 100 to the left, so the centre moves right from 550 to 650.
    EXPECT_NEAR(editor().view().camera.x, 650, 1e-9);
    EXPECT_EQ(editor().mode(), "none");
}

TEST_F(EditorCore, CursorReadoutGivesRoundedMapPixelsAndCells) {
    openBlank();
    move(viewOf(130, 70));
    ASSERT_TRUE(store().cursor());
    EXPECT_EQ(store().cursor()->x, 130);
    EXPECT_EQ(store().cursor()->y, 70);
    // The cell coordinate keeps its fraction, 130 / 64 = 2.03125, while x and y are whole map
    // pixels.
    EXPECT_NEAR(store().cursor()->u, 130 / 64.0, 1e-9);
}

TEST_F(EditorCore, BandSelectsTheSameObjectsInBothDirections) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    const std::string b = addObject(300, 220).id;
    addObject(900, 600);
    drag(viewOf(150, 150), viewOf(330, 260));
    const auto leftToRight = editor().selectedIds();
    // The third object lies outside the band. The ids come in the order the objects were added,
    // and the last one becomes the primary selection.
    EXPECT_EQ(leftToRight, (std::vector<std::string>{a, b}));
    EXPECT_EQ(editor().selectedId(), b);
    editor().select(std::nullopt);
    // The same rectangle drawn from the opposite corner has to be normalised first, otherwise its
    // width and height would be negative and nothing would match.
    drag(viewOf(330, 260), viewOf(150, 150));
    EXPECT_EQ(editor().selectedIds(), leftToRight);
    EXPECT_EQ(store().selectionIds(), leftToRight);
    // A box that only touches the band's edge counts: b's box ends at x = 320.
    editor().select(std::nullopt);
    drag(viewOf(320, 150), viewOf(400, 300));
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{b}));
}

TEST_F(EditorCore, ABandThatIsOnlyClickedClearsTheSelectionUnlessAdditive) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    editor().select(a);
    // Under 3 view pixels the band has not moved.
    drag(viewOf(600, 500), viewOf(601, 501), Qt::ShiftModifier, 1);
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{a}));
    // The same tiny movement without a modifier counts as a click on empty ground, which clears
    // the selection.
    drag(viewOf(600, 500), viewOf(601, 501), {}, 1);
    EXPECT_TRUE(editor().selectedIds().empty());
    EXPECT_FALSE(store().selection());
}

TEST_F(EditorCore, AnAdditiveBandKeepsTheBaseAndAddsItsHits) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    const std::string b = addObject(600, 500).id;
    editor().select(a);
    drag(viewOf(550, 450), viewOf(700, 600), Qt::ControlModifier);
    // The base selection stays in front and the new hit is appended, so b also becomes the primary
    // one.
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(editor().selectedId(), b);
}

TEST_F(EditorCore, ClickingObjectsSelectsAndModifiersToggle) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    const std::string b = addObject(400, 200).id;
    press(viewOf(200, 200));
    release(viewOf(200, 200));
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{a}));
    press(viewOf(400, 200), Qt::LeftButton, Qt::ShiftModifier);
    release(viewOf(400, 200), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(editor().selectedId(), b);
    // Removing the primary object hands that role to the one still selected, so selectedId never
    // names an unselected object.
    editor().toggleSelected(b);
    EXPECT_EQ(editor().selectedIds(), (std::vector<std::string>{a}));
    EXPECT_EQ(editor().selectedId(), a);
}

TEST_F(EditorCore, ClickingAWallLeavesOnlyTheWallSelectedAndDeleteRemovesIt) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    // The wall goes straight into the document without a history entry, so the single undo below
    // can only revert the deletion.
    editor().doc()->walls.push_back(makeWall(500, 100, 500, 400));
    const std::string wall = editor().doc()->walls.back().id;
    editor().select(a);
    // The press lands 4 map pixels beside the wall's line at x = 500 and must still hit it.
    press(viewOf(504, 250));
    release(viewOf(504, 250));
    EXPECT_TRUE(editor().selectedIds().empty());
    ASSERT_TRUE(editor().selectedStructure());
    EXPECT_EQ(editor().selectedStructure()->id, wall);
    ASSERT_TRUE(store().structure());
    EXPECT_EQ(store().structure()->name, "Muro de piedra");
    editor().deleteSelected();
    EXPECT_TRUE(editor().doc()->walls.empty());
    // Selecting the wall dropped the object from the selection, so the deletion leaves it alone.
    EXPECT_EQ(editor().doc()->objects.size(), 1u);
    EXPECT_EQ(store().undoLabel(), "Eliminar muro de piedra");
    editor().undo();
    ASSERT_EQ(editor().doc()->walls.size(), 1u);
    EXPECT_EQ(editor().doc()->walls[0].id, wall);
}

TEST_F(EditorCore, DeletingObjectsIsOneEntryThatPutsThemBack) {
    openBlank();
    addObject(100, 100);
    const std::string b = addObject(200, 100).id;
    const std::string c = addObject(300, 100).id;
    editor().select(b);
    editor().toggleSelected(c);
    editor().deleteSelected();
    EXPECT_EQ(editor().doc()->objects.size(), 1u);
    EXPECT_EQ(store().undoLabel(), "Eliminar 2 objetos");
    editor().undo();
    ASSERT_EQ(editor().doc()->objects.size(), 3u);
    // Undo has to put the objects back at their old indexes, not just append them, and one call
    // restores both.
    EXPECT_EQ(editor().doc()->objects[1].id, b);
    EXPECT_EQ(editor().doc()->objects[2].id, c);
}

TEST_F(EditorCore, SetToolRulesForSelectionPathsAndArmedStates) {
    openBlank();
    const std::string a = addObject(200, 200).id;
    editor().select(a);
    editor().armAsset("demo:x.png");
    EXPECT_EQ(store().tool(), "place");
    EXPECT_EQ(store().armedKey(), "demo:x.png");
    EXPECT_TRUE(editor().selectedIds().empty());
    // Switching to another tool disarms the asset, so a later click cannot place it.
    editor().setTool("terrain");
    EXPECT_FALSE(store().armedKey());
    EXPECT_EQ(editor().cursorShape(), Qt::BlankCursor);
    editor().armBuilding("casa-pequena"); // only catalogue ids arm
    editor().rotateBuilding(-1);
    // Rotation counts eight steps, 0 to 7, and wraps: one step back from 0 gives 7.
    EXPECT_EQ(store().buildingSteps(), 7);
    editor().setTool("select");
    EXPECT_FALSE(store().armedBuilding());
    EXPECT_EQ(store().buildingSteps(), 0);
    // Changing the tool away from "path" discards the traced points.
    editor().startPath(2);
    press(viewOf(100, 100));
    release(viewOf(100, 100));
    press(viewOf(200, 100));
    release(viewOf(200, 100));
    EXPECT_EQ(store().pathPoints(), 2);
    editor().setTool("terrain");
    EXPECT_EQ(store().pathPoints(), 0);
    EXPECT_TRUE(editor().pathPoints().empty());
    // An unknown tool name is ignored and the current tool stays active.
    editor().setTool("nonsense");
    EXPECT_EQ(store().tool(), "terrain");
}

TEST_F(EditorCore, GridEditsRecordOneEntryOnlyWhenTheGridChanged) {
    openBlank();
    editor().setGrid(tiles(600.4, 3));
    // Out-of-range sizes are clamped, not rejected: 600.4 becomes 512 and 3 becomes 8.
    EXPECT_EQ(editor().doc()->grid.tileW, 512);
    EXPECT_EQ(editor().doc()->grid.tileH, 8);
    EXPECT_EQ(store().undoLabel(), "Cambiar rejilla");
    editor().beginGridEdit();
    editor().updateGrid(tiles(100));
    // The edit passes through 100 but ends at the 512 it began with. The comparison at the end
    // therefore finds no change, and the count stays at the one entry from setGrid.
    editor().updateGrid(tiles(512));
    editor().endGridEdit();
    EXPECT_EQ(editor().history().undoCount(), 1);
    editor().undo();
    EXPECT_EQ(editor().doc()->grid.tileW, 64);
    EXPECT_EQ(store().tileW(), 64);
    const bool visible = store().gridVisible();
    editor().toggleGrid();
    EXPECT_EQ(store().gridVisible(), !visible);
    // Showing or hiding the grid is not undoable, so the count stays at the 0 left by the undo.
    EXPECT_EQ(editor().history().undoCount(), 0);
    EXPECT_TRUE(store().dirty());
}

TEST_F(EditorCore, SetDocClearsTheHistoryWithoutMarkingTheNewDocumentDirty) {
    openBlank();
    editor().toggleGrid();
    editor().setGrid(tiles(32));
    ASSERT_TRUE(store().canUndo());
    editor().setDoc(newMapDocument(800, 600), "Otro", QStringLiteral("/tmp/otro.kmap"));
    // Clearing a history also fires its onChange, so this guards against that notification marking
    // the freshly opened document as changed.
    EXPECT_FALSE(store().dirty());
    EXPECT_FALSE(store().canUndo());
    EXPECT_EQ(store().projectName(), "Otro");
    EXPECT_EQ(store().docW(), 800);
    // Opening with the dirty option marks the document as unsaved and schedules an autosave
    // without waiting for an edit.
    editor().setDoc(newMapDocument(800, 600), "Otro", std::nullopt, {.dirty = true});
    EXPECT_TRUE(store().dirty());
    EXPECT_TRUE(editor().autosavePending());
}

TEST_F(EditorCore, InputWithoutADocumentIsIgnored) {
    press({100, 100});
    move({200, 200});
    release({200, 200});
    wheel({100, 100}, 120);
    editor().undo();
    editor().deleteSelected();
    editor().finishPath();
    EXPECT_FALSE(editor().doc());
    EXPECT_FALSE(store().canUndo());
    // With no document the wheel event must leave the camera's starting zoom of 0.8 untouched.
    EXPECT_EQ(editor().view().camera.zoom, 0.8);
}

// Autosave: a writer whose answers the test gives by hand, with the store's manual clock.
class AutosaveTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // The writer records the text and returns a future that stays open until answer()
        // completes it. The promise is shared because QPromise cannot be copied, and it has to
        // outlive this call: destroying an unfinished QPromise cancels its future.
        editor().setAutosaveWriter([this](const std::string& text) {
            written.push_back(text);
            auto p = std::make_shared<QPromise<CommandResult>>();
            p->start();
            promises.push_back(p);
            return p->future();
        });
        openBlank(256, 256);
    }
    // Answers the oldest open write. The list must not be empty, so tests wait for a promise
    // before calling this.
    void answer(CommandResult r) {
        auto p = promises.front();
        promises.erase(promises.begin());
        p->addResult(r);
        p->finish();
    }
    // Runs until the write was asked for and its answer was handled.
    void waitFor(const std::function<bool()>& done) {
        // Gives up silently after about 2.5 seconds (500 waits of 5 ms), so the assertions after
        // the call have to catch a timeout. qWait keeps the event loop running, which lets timers
        // and future continuations fire meanwhile.
        for (int i = 0; i < 500 && !done(); ++i)
            QTest::qWait(5);
    }
    // Keeps every text ever written, whereas promises holds only the writes still unanswered. That
    // is why a non-empty promises list signals a new write even in later rounds.
    std::vector<std::string> written;
    std::vector<std::shared_ptr<QPromise<CommandResult>>> promises;
};

TEST_F(AutosaveTest, PublishesTheTimeOnlyWhenNothingChangedDuringTheWrite) {
    editor().markDirty();
    EXPECT_TRUE(editor().autosavePending());
    clock_.advance(2000);
    auto done = editor().autosave();
    waitFor([&] { return !promises.empty(); });
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].find("\"kalidora-maps\""), std::string::npos);
    // An edit while the write is slow.
    clock_.advance(100);
    editor().markDirty();
    clock_.advance(1000);
    answer(CommandResult::success());
    waitFor([&] { return done.isFinished(); });
    // The write succeeded, but the edit came 100 ms after it started, so the saved text is already
    // out of date and no time may be shown.
    EXPECT_FALSE(store().autoSavedAt());

    // A quiet write publishes the time.
    clock_.advance(2500);
    auto second = editor().autosave();
    waitFor([&] { return !promises.empty(); });
    answer(CommandResult::success());
    waitFor([&] { return second.isFinished(); });
    EXPECT_TRUE(store().autoSavedAt());
}

TEST_F(AutosaveTest, AFailingAutosaveIsSaidOncePerRunAndAgainAfterItWorked) {
    // Runs one whole round: ask for the save, wait for the writer, answer it and wait until the
    // editor has handled the answer. Rounds therefore never overlap.
    auto attempt = [&](CommandResult r) {
        auto f = editor().autosave();
        waitFor([&] { return !promises.empty(); });
        answer(r);
        waitFor([&] { return f.isFinished(); });
    };
    attempt(CommandResult::failure("disco lleno"));
    attempt(CommandResult::failure("disco lleno"));
    // The second failure in a row adds no toast, so a full disk does not repeat the message at
    // every autosave.
    EXPECT_EQ(toastTexts(), QStringList{"No se pudo autoguardar: disco lleno"});
    attempt(CommandResult::success());
    attempt(CommandResult::failure("sin permiso"));
    // The success in between ends the run of failures, so the next failure is announced again and
    // the total becomes two.
    EXPECT_EQ(toastTexts().size(), 2);
    EXPECT_EQ(toastTexts().back(), "No se pudo autoguardar: sin permiso");
}

TEST_F(AutosaveTest, TheWorldTextWinsWhenAWorldIsOpen) {
    // The world's text arrives through a future, so the writer may be called only after autosave()
    // has returned. It replaces the document's own text entirely.
    editor().worldAutosave = [] { return QtFuture::makeReadyFuture(std::string("{\"app\":\"kalidora-maps-world\"}")); };
    auto f = editor().autosave();
    waitFor([&] { return !promises.empty(); });
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], "{\"app\":\"kalidora-maps-world\"}");
    answer(CommandResult::success());
    waitFor([&] { return f.isFinished(); });
}

TEST_F(AutosaveTest, ASoonRequestReplacesThePendingOne) {
    editor().markDirty();
    editor().requestAutosave();
    // This waits in real time, not on the manual clock, so the short timer has to fire within 700
    // ms. Exactly one write may have been requested by then, although both markDirty and
    // requestAutosave asked for one.
    QTest::qWait(700);
    EXPECT_EQ(written.size(), 1u);
    waitFor([&] { return !promises.empty(); });
    // Completes the open write so that the test does not end with an unfinished future.
    answer(CommandResult::success());
}

} // namespace
} // namespace kalidora
