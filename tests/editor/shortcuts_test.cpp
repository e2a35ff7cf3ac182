// The window's keyboard shortcuts and the status line.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include <QLabel>
#include <QToolButton>

#include "shell/mainframe.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"
#include "shell/statusline.h"

namespace kalidora {
namespace {

// Leaves tileH unset, so the change names only the width.
GridChange tiles(double w) {
    GridChange g;
    g.tileW = w;
    return g;
}

// Puts the main frame in a plain window next to a text field that does not belong to it. Tests
// move the keyboard focus between the field and the map overlay to see which of the two gets a
// key.
class Shortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        useSettingsFile(dir.filePath("settings.ini"));
        store = std::make_unique<AppStore>(nullptr, &clock);
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        // The window owns the frame and the field; these two pointers are only for access and are
        // no longer valid once the window is reset.
        frame = new MainFrame(*store, window.get(), false);
        field = new QLineEdit(window.get());
        column->addWidget(field);
        column->addWidget(frame);
        window->resize(1200, 860);
        window->show();
        QApplication::processEvents();
        frame->editor().setDoc(newMapDocument(1200, 800), "Prueba");
        // key sends to the widget with the focus, so each test starts with the map holding it.
        frame->mapStage().overlay()->setFocus();
    }
    void TearDown() override {
        // Destroys the frame along with the window, while the store it refers to still exists.
        window.reset();
        store.reset();
        useSettingsFile({});
    }
    // Some widget must have the focus, which means that the window has to be active.
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }

    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<QWidget> window;
    MainFrame* frame = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(Shortcuts, LettersChooseToolsAndToggles) {
    struct Case {
        Qt::Key key;
        const char* tool;
    };
    // The cases run on one store, so each key starts from the tool chosen before it. V comes after
    // other tools, so "select" is a real change there, and R comes last because the material is
    // checked right after the loop.
    for (const Case& c : {Case{Qt::Key_B, "terrain"}, Case{Qt::Key_M, "wall"}, Case{Qt::Key_E, "room"},
                          Case{Qt::Key_P, "door"}, Case{Qt::Key_L, "light"}, Case{Qt::Key_V, "select"},
                          Case{Qt::Key_C, "path"}, Case{Qt::Key_R, "path"}}) {
        key(c.key);
        EXPECT_EQ(store->tool(), c.tool) << c.tool;
    }
    EXPECT_EQ(store->material(), 2); // R: a river
    // Digits count from one and materials from zero, so 2 picks material 1. It also leaves the
    // path tool for the brush.
    key(Qt::Key_2);
    EXPECT_EQ(store->tool(), "terrain");
    EXPECT_EQ(store->material(), 1);
    const bool grid = store->gridVisible();
    key(Qt::Key_G);
    EXPECT_EQ(store->gridVisible(), !grid);
    key(Qt::Key_U);
    EXPECT_FALSE(store->guides());
}

TEST_F(Shortcuts, BrushSizeStepsStayWithinTheRange) {
    // From 410 one step gives 420, and the next leaves it there: 420 is the upper limit.
    // Downwards, one step from 30 arrives at 20.
    store->setBrushSize(410);
    key(Qt::Key_BracketRight);
    EXPECT_EQ(store->brushSize(), 420);
    key(Qt::Key_BracketRight);
    EXPECT_EQ(store->brushSize(), 420);
    store->setBrushSize(30);
    key(Qt::Key_BracketLeft);
    EXPECT_EQ(store->brushSize(), 20);
}

TEST_F(Shortcuts, ATextFieldKeepsItsKeysAndADialogLetsOnlyEscapeThrough) {
    field->setFocus();
    key(Qt::Key_B);
    EXPECT_EQ(field->text(), "b");
    // The letter went into the field, so B must not also have chosen the brush.
    EXPECT_EQ(store->tool(), "select");
    frame->mapStage().overlay()->setFocus();
    // The modal is set in the store while the overlay keeps the focus, so the keys below still
    // arrive at the map and have to be turned away because of the modal.
    store->setModal(QStringLiteral("help"));
    key(Qt::Key_B);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(store->tool(), "select");
    key(Qt::Key_Escape);
    EXPECT_FALSE(store->modal());
    const bool collapsed = store->ribbonCollapsed();
    // Ctrl+F1 types nothing, so it works even while the text field has the focus.
    field->setFocus();
    key(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(store->ribbonCollapsed(), !collapsed);
}

TEST_F(Shortcuts, UndoRedoZoomAndEscape) {
    MapEditor& e = frame->editor();
    // The width goes from 64 to 32. Undo must bring back 64, and both redo shortcuts, Ctrl+Shift+Z
    // and Ctrl+Y, must lead to 32 again.
    e.setGrid(tiles(32));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.doc()->grid.tileW, 64);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e.doc()->grid.tileW, 32);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(e.doc()->grid.tileW, 32);
    e.setZoom(1);
    key(Qt::Key_Equal);
    // One step multiplies the zoom by 1.15 and the opposite key divides by it, so 1 comes back up
    // to rounding.
    EXPECT_NEAR(store->zoom(), 1.15, 1e-12);
    key(Qt::Key_Minus);
    EXPECT_NEAR(store->zoom(), 1, 1e-12);
    key(Qt::Key_0);
    EXPECT_NE(store->zoom(), 1);
    // Ctrl+N opens the new-scene dialog; Escape closes it again.
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(store->modal(), std::optional<QString>("new"));
    // Lets the dialog that belongs to the new modal appear before it is looked up.
    QApplication::processEvents();
    ASSERT_NE(frame->modalDialog(), nullptr);
    // Sent to the dialog itself, not to whichever widget has the focus.
    QTest::keyClick(frame->modalDialog(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(store->modal());
    // The dialog may have taken the activation with it. Until the window is active again, no
    // widget in it counts as the focus widget, and key would have nowhere to send to.
    frame->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->window()));
    frame->mapStage().overlay()->setFocus();
    key(Qt::Key_C);
    key(Qt::Key_Escape);
    EXPECT_EQ(store->tool(), "select");
}

TEST_F(Shortcuts, TheStatusLineFollowsTheStore) {
    // The labels are read straight after each change with no event loop in between, so the line
    // has to update within the store's own call.
    StatusLine& s = *frame->statusLine();
    store->setDirty(false);
    EXPECT_EQ(s.saveLabel()->text(), "Listo");
    store->setDirty(true);
    EXPECT_EQ(s.saveLabel()->text(), "Cambios sin guardar");
    store->setTool("terrain");
    store->setMaterial(2);
    EXPECT_EQ(s.hintLabel()->text(), "Pincel · Agua — arrastra para pintar");
    // Map coordinates are shown whole and cells with one decimal: 0.26 becomes 0.3 and 1.5 stays.
    store->setCursor(CursorReadout{12, 34, 0.26, 1.5});
    EXPECT_EQ(s.cursorLabel()->text(), "x 12 · y 34 · celda 0.3, 1.5");
    // 0.627 is 62.7 percent, shown rounded as 63%.
    store->setZoom(0.627);
    EXPECT_EQ(s.button("zoom")->text(), "63%");
    store->setLang("en");
    EXPECT_NE(s.hintLabel()->text(), "Pincel · Agua — arrastra para pintar");
}

} // namespace
} // namespace kalidora
