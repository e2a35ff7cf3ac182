/*
 * Checks the main window's shell with no editor behind it. The ribbon, shortcuts, dock panels,
 * status line and side panels work over a real AppStore, while RecordingActions takes the place of
 * the operations and logs calls as text such as "setTool terrain". A typical test opens the frame,
 * presses a key or clicks a widget, and then reads the store or takes the log, which empties it.
 * Since the recorded operations do not change the store, a test sets the state it needs there
 * itself. Settings outlive the frame, so a restart can be imitated by building a new store and
 * frame over them.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

#include "assets/buildings.h"
#include "framefixture.h"
#include "shell/assetpalette.h"
#include "shell/brushpanel.h"
#include "shell/dockworkspace.h"
#include "shell/globalshortcuts.h"
#include "shell/helpdialog.h"
#include "shell/layerspanel.h"
#include "shell/propertiespanel.h"
#include "shell/ribbon.h"
#include "shell/sceneobjectspanel.h"
#include "shell/sectionspanel.h"
#include "shell/stagearea.h"
#include "shell/state/interfacesettings.h"
#include "shell/statusline.h"
#include "shell/theme.h"

namespace kalidora {
namespace {

// The frame is built over references to the store and the actions, and the store over the clock.
// The members are declared in that order so that they are destroyed in the reverse one.
class FrameTest : public SettingsFixture {
protected:
    ManualClock clock;
    RecordingActions actions;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainFrame> frame;

    // Builds the store but not the frame, so a test can write settings or change the recorded
    // actions before open() reads them.
    void SetUp() override {
        SettingsFixture::SetUp();
        store = std::make_unique<AppStore>(nullptr, &clock);
    }
    // The frame goes before the store it refers to, and both go before the settings are taken
    // down.
    void TearDown() override {
        frame.reset();
        store.reset();
        SettingsFixture::TearDown();
    }
    // Shows the frame at its smallest permitted size and lets pending events run. The window is
    // made active at the end because key() asks the application for its focus widget.
    MainFrame& open() {
        frame = std::make_unique<MainFrame>(*store, actions);
        frame->resize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight);
        frame->show();
        frame->start();
        settle();
        QApplication::setActiveWindow(frame.get());
        return *frame;
    }
    // A fresh frame over the same settings, as after a restart.
    MainFrame& restart() {
        // The layout is normally written after a delay. Without this call, changes made just
        // before the restart would be lost with the frame, which in turn has to be gone before its
        // store is replaced.
        frame->workspace()->saveLayoutNow();
        frame.reset();
        store = std::make_unique<AppStore>(nullptr, &clock);
        return open();
    }
    // The two assertions tell a control that was not built from one that is not a button. Sliders
    // and combo boxes are fetched from the ribbon directly.
    void click(const QString& name) {
        QWidget* w = frame->ribbon()->control(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        auto* b = qobject_cast<QAbstractButton*>(w);
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
    // Without a target the key goes to the focus widget, or to the frame if nothing has focus. The
    // frame itself is passed on as null, meaning no particular widget. The result says whether the
    // handler claimed the key, which is not the same as whether something was called.
    bool key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* target = nullptr,
             bool repeat = false) {
        if (!target) target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        QKeyEvent event(QEvent::KeyPress, k, mods, QString(), repeat);
        return frame->shortcuts()->handle(event, target == frame.get() ? nullptr : target);
    }
    // Hands over the log and empties it, so a check sees just the calls made since the previous
    // one. A forgotten call therefore shows up in the next comparison.
    QStringList takeCalls() {
        QStringList c = actions.calls;
        actions.calls.clear();
        return c;
    }
    // Sets the id and name that the tests look for, "o1" and "Barril", and leaves the rest at the
    // defaults of MapObject. Some expectations, such as the tint strength, depend on those
    // defaults.
    MapObject object() {
        MapObject o;
        o.id = "o1";
        o.name = "Barril";
        return o;
    }
};

TEST(ThemeTable, ElevenThemesWithTwentyReadableRoles) {
    ASSERT_EQ(std::size(kThemes), 11u);
    for (const Theme& t : kThemes)
        for (const char* role : t.roles) {
            // A colour that cannot be parsed is invalid, and one with zero alpha would be
            // invisible, so both count as unreadable.
            const QColor c = parseThemeColor(role);
            EXPECT_TRUE(c.isValid() && c.alpha() > 0) << t.id << " " << role;
        }
    // An alpha of .22 is 0.22 × 255 = 56.1, stored as 56. rgb() leaves the alpha out, so it is
    // compared separately.
    const QColor line = parseThemeColor("rgba(255, 122, 198, .22)");
    EXPECT_EQ(line.rgb(), QColor(255, 122, 198).rgb());
    EXPECT_EQ(line.alpha(), 56);
    EXPECT_EQ(themeById("candy").color(ThemeRole::Teal), QColor("#ff6ec7"));
    EXPECT_EQ(themeById("industrial-dark").color(ThemeRole::Line), QColor("#39444a"));
    EXPECT_EQ(themeById("blue").color(ThemeRole::Text), QColor("#1e1e1e"));
    // Translucent roles show as the colour over the theme's base.
    EXPECT_EQ(themeById("glass-dark").solid(ThemeRole::Stage).alpha(), 255);
}

TEST_F(FrameTest, StoredThemeAndTabOutsideTheListReadAsDefaults) {
    // An unknown or empty id reads as "candy", while ids from the list come back as they were
    // stored.
    const struct {
        const char* stored;
        const char* theme;
    } themes[] = {{"pink", "candy"}, {"", "candy"}, {"dark", "dark"}, {"office-dark", "office-dark"}};
    for (const auto& c : themes) {
        writeSetting(settingskey::kTheme, c.stored);
        EXPECT_EQ(readThemeId(), c.theme) << c.stored;
    }
    // The lookup by id has the same fallback as the stored setting, so an unknown id still yields
    // a usable theme.
    EXPECT_EQ(QString::fromUtf8(themeById("pink").label), "Neón caramelo");
    const struct {
        const char* stored;
        const char* tab;
    } tabs[] = {{"ayuda", "inicio"}, {"exportar", "exportar"}, {"diseno", "diseno"}, {"Inicio", "inicio"}};
    for (const auto& c : tabs) {
        writeSetting(settingskey::kTab, c.stored);
        EXPECT_EQ(readRibbonTab(), c.tab) << c.stored;
    }
    // Written before the frame exists, so that the ribbon is built from the bad value.
    writeSetting(settingskey::kTab, "ayuda");
    open();
    EXPECT_EQ(frame->ribbon()->currentTab(), "inicio");
}

TEST_F(FrameTest, ChoosingAThemeAppliesAndStoresIt) {
    open();
    // The signal is raised by hand, as showing the menu would do, so that its entries are up to
    // date when they are looked up.
    frame->ribbon()->themeMenu()->aboutToShow();
    QAction* dark = frame->ribbon()->themeMenu()->findChild<QAction*>("theme/dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(frame->ribbon()->themeMenu()->actions().size(), 12); // heading and eleven themes
    dark->trigger();
    EXPECT_EQ(readSetting(settingskey::kTheme), "dark");
    // The theme reaches two places: the palette of the whole application and the style sheet of
    // the frame.
    EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor("#04060a"));
    EXPECT_TRUE(frame->styleSheet().contains("#2dd4bf"));
    auto* button = qobject_cast<QToolButton*>(frame->ribbon()->control("top/theme"));
    EXPECT_EQ(button->text(), "Oscuro");
}

TEST_F(FrameTest, RibbonButtonsCallTheirOperations) {
    open();
    // The material buttons count from 1 but the operation counts from 0, so "material3" calls
    // "chooseMaterial 2". Road and river share one operation and differ in its number, 1 or 2.
    const struct {
        const char* control;
        const char* call;
    } cases[] = {
        {"inicio/Abrir", "openFile"},
        {"inicio/Guardar", "saveMap"},
        {"inicio/Pincel", "setTool terrain"},
        {"inicio/material1", "chooseMaterial 0"},
        {"inicio/material3", "chooseMaterial 2"},
        {"inicio/Camino", "startPath 1"},
        {"inicio/Río", "startPath 2"},
        {"insertar/Edificio", "setTool room"},
        {"insertar/Muro", "setTool wall"},
        {"insertar/Puerta", "setTool door"},
        {"insertar/Tejados", "toggleRoofs"},
        {"insertar/Luz", "setTool light"},
        {"insertar/Luces", "toggleLighting"},
        {"insertar/2.5D", "toggleDepth25"},
        {"diseno/Sombras", "toggleShadows"},
        {"exportar/PNG", "exportPng 1"},
        {"exportar/+ Capas", "exportLayers 1"},
        {"exportar/VTT", "exportVtt"},
    };
    for (const auto& c : cases) {
        click(c.control);
        // Comparing the whole list also catches a click that calls its operation twice or calls
        // another one as well.
        EXPECT_EQ(takeCalls(), QStringList{c.call}) << c.control;
    }
    // A tool button shows the store's tool, not its own click: the stand-in changed nothing.
    EXPECT_FALSE(qobject_cast<QToolButton*>(frame->ribbon()->control("inicio/Pincel"))->isChecked());
    // The roofs button stays checked for the same reason: the recorded toggle left the store's
    // flag alone.
    EXPECT_TRUE(qobject_cast<QToolButton*>(frame->ribbon()->control("insertar/Tejados"))->isChecked());
    // Rotation and scatter act on a selection only.
    for (const char* name : {"insertar/+15°", "insertar/0°", "insertar/Dispersar"})
        EXPECT_FALSE(frame->ribbon()->control(name)->isEnabled()) << name;
    // Selecting an object in the store is enough to enable the buttons, which would ignore a click
    // while disabled.
    store->setSelection(object());
    const struct {
        const char* control;
        const char* call;
    } selected[] = {{"insertar/-15°", "rotateSelection -15"}, {"insertar/+15°", "rotateSelection 15"},
                    {"insertar/-45°", "rotateSelection -45"}, {"insertar/+45°", "rotateSelection 45"},
                    {"insertar/0°", "setSelectionAngle 0"},   {"insertar/Dispersar", "startScatter"}};
    for (const auto& c : selected) {
        click(c.control);
        EXPECT_EQ(takeCalls(), QStringList{c.call}) << c.control;
    }
    // The 2× resolution goes to both picture exports.
    qobject_cast<QComboBox*>(frame->ribbon()->control("exportar/resolution"))->setCurrentIndex(1);
    // Index 1 of the box is 2×. The same choice has to reach both exports, as the numbers in the
    // recorded calls show.
    click("exportar/PNG");
    click("exportar/+ Capas");
    EXPECT_EQ(takeCalls(), (QStringList{"exportPng 2", "exportLayers 2"}));
    // With a world project "Guardar" saves the world.
    actions.world = true;
    // The same button now leads to another operation, so the choice is made at the time of the
    // click.
    click("inicio/Guardar");
    EXPECT_EQ(takeCalls(), QStringList{"saveWorld"});
}

TEST_F(FrameTest, RibbonTogglesAndDialogsWriteTheStore) {
    open();
    const struct {
        const char* control;
        const char* modal;
    } dialogs[] = {{"inicio/Nuevo proyecto", "new-project"},
                   {"inicio/Nueva escena", "new"},
                   {"inicio/Generar", "generate"},
                   {"inicio/Crear mundo", "world"},
                   {"inicio/Arte con IA", "art"},
                   {"exportar/Mundo", "world-export"},
                   {"top/help", "help"}};
    for (const auto& c : dialogs) {
        click(c.control);
        EXPECT_EQ(store->modal(), QString(c.modal)) << c.control;
        // Clears the modal and lets the dialog go away, so that the next row starts from nothing
        // open and cannot pass on an old value.
        store->setModal(std::nullopt);
        settle();
    }
    click("diseno/Rejilla");
    click("diseno/Imán");
    click("diseno/Guías");
    click("insertar/Auto-orientar");
    // These settings start switched on, so one click turns each off. The joined condition fails if
    // even one of them is still on.
    EXPECT_FALSE(store->gridVisible() || store->snap() || store->guides() || store->autoOrient());
    EXPECT_FALSE(qobject_cast<QToolButton*>(frame->ribbon()->control("diseno/Rejilla"))->isChecked());
    click("lang/en");
    EXPECT_EQ(store->lang(), "en");
    EXPECT_EQ(qobject_cast<QToolButton*>(frame->ribbon()->control("tab/inicio"))->text(), "Home");
    // Here the name stands for the button and hides the helper open(). The same pointer is read
    // again after the switch back to Spanish, so the ribbon has to relabel its buttons in place
    // and not build them anew.
    auto* open = qobject_cast<QToolButton*>(frame->ribbon()->control("inicio/Abrir"));
    EXPECT_EQ(open->text(), "Open");
    EXPECT_EQ(open->toolTip(), "Open map or world (Ctrl+O)");
    EXPECT_TRUE(qobject_cast<QToolButton*>(frame->ribbon()->control("lang/en"))->isChecked());
    click("lang/es");
    EXPECT_EQ(open->text(), "Abrir");
    click("insertar/Secciones");
    EXPECT_TRUE(frame->workspace()->isActive("sections"));
    // The night slider sets the darkness and shows it as a percentage.
    auto* night = qobject_cast<QSlider*>(frame->ribbon()->control("insertar/Noche"));
    night->setValue(60);
    // The slider counts in per cent and the operation takes a fraction, so 60 becomes 0.6.
    EXPECT_EQ(takeCalls(), QStringList{"setAmbient 0.6"});
}

TEST_F(FrameTest, HistoryAndExportStatesFollowTheStore) {
    open();
    auto* undo = frame->ribbon()->control("inicio/Deshacer");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Deshacer");
    // The button takes both its enabled state and the end of its tooltip from the store; the label
    // names the step to be undone.
    store->set({.canUndo = true, .undoLabel = QStringLiteral("Pincel de terreno")});
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Deshacer: Pincel de terreno");
    click("inicio/Deshacer");
    EXPECT_EQ(takeCalls(), QStringList{"undo"});
    // While an export runs the other exports are blocked too, and the PNG button shows an ellipsis
    // in place of its name.
    store->setExporting(true);
    auto* png = qobject_cast<QToolButton*>(frame->ribbon()->control("exportar/PNG"));
    EXPECT_FALSE(png->isEnabled());
    EXPECT_EQ(png->text(), "…");
    EXPECT_FALSE(frame->ribbon()->control("exportar/VTT")->isEnabled());
    // Material swatches are active with the terrain tool on their material.
    store->set({.tool = QStringLiteral("terrain"), .material = 1});
    // Material index 1 belongs to the button "material2" and to the key 2 named in its tooltip.
    EXPECT_TRUE(qobject_cast<QToolButton*>(frame->ribbon()->control("inicio/material2"))->isChecked());
    EXPECT_FALSE(qobject_cast<QToolButton*>(frame->ribbon()->control("inicio/material1"))->isChecked());
    EXPECT_EQ(frame->ribbon()->control("inicio/material2")->toolTip(), "Pintar tierra (2)");
}

TEST_F(FrameTest, ControlsWithoutTheirFeatureAreNotBuilt) {
    // Has to be set before open(), because the ribbon decides which controls to create while it is
    // being built.
    actions.everything = false;
    open();
    for (const char* name : {"inicio/Abrir", "inicio/Deshacer", "inicio/Nuevo proyecto", "insertar/Muro",
                             "exportar/PNG", "exportar/Mundo"})
        EXPECT_EQ(frame->ribbon()->control(name), nullptr) << name;
    // These controls work on the store and the panels alone, so they exist even when no operation
    // is available.
    for (const char* name : {"diseno/Rejilla", "insertar/Secciones", "top/help", "top/fold"})
        EXPECT_NE(frame->ribbon()->control(name), nullptr) << name;
}

TEST_F(FrameTest, RibbonFoldsAndRemembersItsTab) {
    open();
    click("tab/exportar");
    EXPECT_EQ(readSetting(settingskey::kTab), "exportar");
    auto* fold = frame->ribbon()->control("top/fold");
    EXPECT_EQ(fold->toolTip(), "Contraer la cinta");
    click("top/fold");
    EXPECT_TRUE(store->ribbonCollapsed());
    EXPECT_EQ(fold->toolTip(), "Expandir la cinta");
    EXPECT_EQ(readSetting(settingskey::kRibbonCollapsed), "1");
    // The double-click is made by hand and sent to the strip of tabs. It undoes the folding done
    // by the button, and Ctrl+F1 then folds the ribbon again.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(frame->ribbon()->tabStrip(), &dbl);
    EXPECT_FALSE(store->ribbonCollapsed());
    key(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(store->ribbonCollapsed());
    // The tab and the folded state have to come back from the settings, because both the store and
    // the frame are new.
    restart();
    EXPECT_EQ(frame->ribbon()->currentTab(), "exportar");
    EXPECT_TRUE(store->ribbonCollapsed());
}

TEST_F(FrameTest, ShortcutTable) {
    open();
    // Without these flags Ctrl+Z and Ctrl+Y would be claimed but would call nothing.
    store->set({.canUndo = true, .canRedo = true});
    // Zooming out uses the inverse of zooming in, 1 / 1.15 = 0.8696, so a plus followed by a minus
    // returns to the same zoom. The digits count from 1 and the materials from 0.
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* call;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, "saveMap"},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "saveMapAs"},
        {Qt::Key_O, Qt::ControlModifier, "openFile"},
        {Qt::Key_Z, Qt::ControlModifier, "undo"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "redo"},
        {Qt::Key_Y, Qt::ControlModifier, "redo"},
        {Qt::Key_B, {}, "setTool terrain"},
        {Qt::Key_V, {}, "setTool select"},
        {Qt::Key_M, {}, "setTool wall"},
        {Qt::Key_E, {}, "setTool room"},
        {Qt::Key_P, {}, "setTool door"},
        {Qt::Key_L, {}, "setTool light"},
        {Qt::Key_R, {}, "startPath 2"},
        {Qt::Key_C, {}, "startPath 1"},
        {Qt::Key_1, {}, "chooseMaterial 0"},
        {Qt::Key_3, {}, "chooseMaterial 2"},
        {Qt::Key_Plus, {}, "zoomBy 1.1500"},
        {Qt::Key_Equal, {}, "zoomBy 1.1500"},
        {Qt::Key_Minus, {}, "zoomBy 0.8696"},
        {Qt::Key_0, {}, "fitView"},
        {Qt::Key_Escape, {}, "clearSelection"},
    };
    for (const auto& c : cases) {
        // The result is left out on purpose: a plain letter can run its command without being
        // claimed.
        key(c.key, c.mods);
        EXPECT_EQ(takeCalls(), QStringList{c.call}) << c.call;
    }
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(store->modal(), QString("new"));
    store->setModal(std::nullopt);
    key(Qt::Key_G);
    key(Qt::Key_U);
    // These two keys switch a setting in the store, so no call is recorded for them.
    EXPECT_FALSE(store->gridVisible() || store->guides());
    actions.world = true;
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(takeCalls(), QStringList{"saveWorld"});
}

TEST_F(FrameTest, ShortcutsThatDependOnTheSituation) {
    open();
    // Nothing to delete: Delete is left alone.
    EXPECT_FALSE(key(Qt::Key_Delete));
    store->setSelection(object());
    EXPECT_TRUE(key(Qt::Key_Delete));
    EXPECT_TRUE(key(Qt::Key_R));
    EXPECT_TRUE(key(Qt::Key_L));
    EXPECT_TRUE(key(Qt::Key_R, {}, nullptr, /*repeat=*/true));
    // Holding R down is claimed but does not turn the object again, which is why a single
    // "rotateSelection 45" is recorded for two presses of R.
    EXPECT_EQ(takeCalls(), (QStringList{"deleteSelection", "rotateSelection 45", "rotateSelection -45"}));
    // An armed building comes before the selection, which is still set here. R, L and Escape all
    // act on the building until it is put away.
    store->setArmedBuilding("casa-1");
    key(Qt::Key_R);
    key(Qt::Key_L);
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCalls(),
              (QStringList{"turnArmedBuilding 1", "turnArmedBuilding -1", "cancelArmedBuilding"}));
    store->setArmedBuilding(std::nullopt);
    // Escape depends on the tool: with a path it drops the stroke, and while placing it ends the
    // placement.
    store->setTool("path");
    EXPECT_TRUE(key(Qt::Key_Return));
    key(Qt::Key_Escape);
    store->setTool("place");
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCalls(), (QStringList{"finishPath", "cancelPath", "endPlacement"}));
    // Brush size by the keyboard stays within 20–420.
    const struct {
        double from;
        int key;
        double to;
    } sizes[] = {{410, Qt::Key_BracketRight, 420},
                 {420, Qt::Key_BracketRight, 420},
                 {30, Qt::Key_BracketLeft, 20},
                 {8, Qt::Key_BracketLeft, 20},
                 {180, Qt::Key_BracketLeft, 160}};
    for (const auto& s : sizes) {
        store->setBrushSize(s.from);
        key(s.key);
        EXPECT_EQ(store->brushSize(), s.to) << s.from;
    }
}

TEST_F(FrameTest, KeysActOnlyWhereTheirActionIsEnabled) {
    open();
    MapObject selected = object();
    // Whether a key is claimed and whether it calls something are checked separately, since all
    // four combinations occur. Ctrl+Z with nothing to undo is claimed without a call, while a
    // capital B runs its command unclaimed.
    const struct {
        const char* situation;
        AppPatch patch;
        int key;
        Qt::KeyboardModifiers mods;
        bool claimed;
        QStringList calls;
    } cases[] = {
        // A Ctrl chord keeps its key even when nothing can act.
        {"nothing to undo", {}, Qt::Key_Z, Qt::ControlModifier, true, {}},
        {"nothing to redo", {}, Qt::Key_Y, Qt::ControlModifier, true, {}},
        {"nothing to duplicate", {}, Qt::Key_D, Qt::ControlModifier, true, {}},
        {"a selection to duplicate",
         {.selection = selected},
         Qt::Key_D,
         Qt::ControlModifier,
         true,
         {"duplicateSelection"}},
        // Shift counts only where a chord with Shift is bound.
        {"save as", {}, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, true, {"saveMapAs"}},
        {"open with Shift", {}, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, true, {"openFile"}},
        {"a capital B", {}, Qt::Key_B, Qt::ShiftModifier, false, {"setTool terrain"}},
        {"+ typed with Shift", {}, Qt::Key_Plus, Qt::ShiftModifier, false, {"zoomBy 1.1500"}},
        {"Ctrl with an unbound letter", {}, Qt::Key_B, Qt::ControlModifier, false, {}},
        // A card over the stage: the map's commands are off, the project's are not.
        {"covered: brush", {.canvasCovered = true}, Qt::Key_B, {}, false, {}},
        {"covered: turn", {.selection = selected, .canvasCovered = true}, Qt::Key_R, {}, false, {}},
        {"covered: save", {.canvasCovered = true}, Qt::Key_S, Qt::ControlModifier, true, {"saveMap"}},
        {"covered: escape", {.canvasCovered = true}, Qt::Key_Escape, {}, true, {"clearSelection"}},
    };
    for (const auto& c : cases) {
        // Puts back what an earlier row may have changed. The empty optional is a value for the
        // field, meaning no selection, and not a field left out of the patch.
        store->set({.selection = std::optional<MapObject>(), .canvasCovered = false});
        store->set(c.patch);
        // Drops anything recorded while the state was being prepared.
        takeCalls();
        EXPECT_EQ(key(c.key, c.mods), c.claimed) << c.situation;
        EXPECT_EQ(takeCalls(), c.calls) << c.situation;
    }
    // The ribbon follows the same rule as the keys: commands for the map are off, those for the
    // project stay on.
    store->setCanvasCovered(true);
    EXPECT_FALSE(frame->ribbon()->control("insertar/Luz")->isEnabled());
    EXPECT_FALSE(frame->ribbon()->control("diseno/Noche")->isEnabled());
    EXPECT_TRUE(frame->ribbon()->control("inicio/Guardar")->isEnabled());
    EXPECT_TRUE(frame->ribbon()->control("exportar/Mundo")->isEnabled());
}

TEST_F(FrameTest, HelpShowsTheKeysTheKeyboardAnswers) {
    open();
    store->setModal(QStringLiteral("help"));
    settle();
    ASSERT_NE(frame->helpDialog(), nullptr);
    using Row = std::pair<QString, QString>;
    // The order of the rows counts as well as their text. R and L appear twice because their
    // meaning depends on the selection: river and light without one, turning by 45° with one.
    const std::vector<Row> expected = {
        {"B", "pincel"},
        {"V", "seleccionar"},
        {"M", "muro"},
        {"E", "edificio"},
        {"P", "puerta"},
        {"L", "luz (sin selección)"},
        {"C", "camino"},
        {"R", "río (sin selección)"},
        {"R L", "girar 45°"},
        {"Enter", "cerrar trazo"},
        {"1 2 3", "material"},
        {"G", "rejilla"},
        {"U", "guías"},
        {"Ctrl+Z", "deshacer"},
        {"Ctrl+S", "guardar"},
        {"Esc", "cancelar"},
        {"tecla Espacio + arrastrar", "mover vista"},
    };
    EXPECT_EQ(frame->helpDialog()->keyRows(), expected);
}

TEST_F(FrameTest, TextFieldsAndDialogsKeepTheirKeys) {
    open();
    // The field lives on the stack although the frame is its parent. It is destroyed at the end of
    // the test, before the frame, and takes itself out of the parent, so it is not deleted twice.
    QLineEdit field(frame.get());
    // A text field keeps letters and even Ctrl+S. Ctrl+F1 is the exception checked below, as it
    // still folds the ribbon from inside the field.
    EXPECT_FALSE(key(Qt::Key_B, {}, &field));
    EXPECT_FALSE(key(Qt::Key_S, Qt::ControlModifier, &field));
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_TRUE(key(Qt::Key_F1, Qt::ControlModifier, &field));
    EXPECT_TRUE(store->ribbonCollapsed());

    store->setModal(QStringLiteral("help"));
    settle();
    ASSERT_NE(frame->helpDialog(), nullptr);
    EXPECT_EQ(frame->helpDialog()->sectionTitles(), (QStringList{"Flujo", "Atajos", "Detalles útiles"}));
    // These keys would normally change the tool, the grid or the selection. With a dialog open
    // they must leave both the log and the store as they were.
    for (int k : {int(Qt::Key_B), int(Qt::Key_G), int(Qt::Key_Delete)})
        key(k);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_TRUE(store->gridVisible());
    // Ctrl+F1 also works over a dialog and unfolds the ribbon that was folded from the text field.
    key(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_FALSE(store->ribbonCollapsed());
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_FALSE(store->modal());
    // Escape clears the modal at once, but the frame removes the dialog while events run, so its
    // absence is checked after settling.
    settle();
    EXPECT_EQ(frame->helpDialog(), nullptr);
}

TEST_F(FrameTest, KeysReachTheHandlerThroughTheWindow) {
    open();
    QWidget* target = frame->stage();
    // The event is delivered by Qt to the widget with focus, so this covers the way from the
    // window to the handler, which key() skips.
    target->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &press);
    EXPECT_EQ(takeCalls(), QStringList{"setTool terrain"});
    // An open menu keeps its keys: Escape closes it and reaches nothing else.
    QMenu* menu = frame->ribbon()->panelsMenu();
    menu->popup(QPoint(10, 10));
    settle(20);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &escape);
    settle(20);
    EXPECT_FALSE(menu->isVisible());
    // The stage would have answered Escape with "clearSelection", so an empty log shows that the
    // key stopped at the menu.
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(FrameTest, DefaultLayoutPublishesItsPanels) {
    open();
    DockWorkspace& ws = *frame->workspace();
    const QStringList all = {"scenes", "scene-objects", "layers", "brush", "assets", "props", "sections"};
    // The store lists the open panels in a fixed order, which the later tests rely on when one is
    // missing.
    EXPECT_EQ(store->dockPanels(), all);
    EXPECT_TRUE(store->leftOpen() && store->rightOpen());
    for (const char* id : {"assets", "scenes", "layers"})
        EXPECT_TRUE(ws.isActive(id)) << id;
    EXPECT_EQ(ws.dockWidgetArea(ws.dock("assets")), Qt::RightDockWidgetArea);
    EXPECT_EQ(ws.dockWidgetArea(ws.dock("layers")), Qt::LeftDockWidgetArea);
    // tabifiedDockWidgets() returns the other docks that share a tab group with the given one.
    EXPECT_TRUE(ws.tabifiedDockWidgets(ws.dock("assets")).contains(ws.dock("sections")));
    EXPECT_TRUE(ws.tabifiedDockWidgets(ws.dock("scenes")).contains(ws.dock("scene-objects")));
    // "layers" sits below "scenes".
    EXPECT_GT(ws.dock("layers")->geometry().top(), ws.dock("scenes")->geometry().top());
    // Dividers and frames take up some room, so the widths may differ from the intended ones by up
    // to 12 pixels.
    EXPECT_NEAR(ws.dock("assets")->width(), DockWorkspace::kRightWidth, 12);
    EXPECT_NEAR(ws.dock("scenes")->width(), DockWorkspace::kLeftWidth, 12);
}

TEST_F(FrameTest, ClosedPanelsComeBackFromTheRailsAndTheMenu) {
    open();
    DockWorkspace& ws = *frame->workspace();
    // Closing the panel takes it out of the store's list and puts a chip for it on the rail. The
    // click on the chip has to undo both and restore the width.
    ws.hidePanel("assets");
    settle();
    EXPECT_FALSE(store->dockPanels().contains("assets"));
    EXPECT_TRUE(store->rightOpen()); // "props" is still open
    QToolButton* chip = frame->stage()->railChip("assets");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->toolTip(), "Mostrar Objetos");
    chip->click();
    settle();
    EXPECT_TRUE(ws.isActive("assets"));
    EXPECT_EQ(frame->stage()->railChip("assets"), nullptr);
    EXPECT_NEAR(ws.dock("assets")->width(), DockWorkspace::kRightWidth, 12);

    // Showing "props" while "assets" is closed opens both, "props" in front.
    ws.hidePanel("assets");
    // With both panels of the right side closed the store reports that side as closed. Before, one
    // open panel was enough to keep it open.
    ws.hidePanel("props");
    EXPECT_FALSE(store->rightOpen());
    ws.showPanel("props");
    settle();
    EXPECT_TRUE(ws.isOpen("assets") && ws.isActive("props"));

    // The panels menu toggles rows and resets the layout.
    QMenu* menu = frame->ribbon()->panelsMenu();
    // Brings the check marks up to date with the panels, since the menu is not really shown.
    menu->aboutToShow();
    QAction* layers = menu->findChild<QAction*>("panel/layers");
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->isChecked());
    layers->trigger();
    EXPECT_FALSE(ws.isOpen("layers"));
    // The left groups come back whole.
    ws.hidePanel("brush");
    // "layers" and "brush" are closed already, so these two calls empty the left side.
    ws.hidePanel("scenes");
    ws.hidePanel("scene-objects");
    EXPECT_FALSE(store->leftOpen());
    ws.showPanel("scene-objects");
    EXPECT_TRUE(ws.isOpen("scenes") && ws.isActive("scene-objects"));
    menu->aboutToShow();
    menu->findChild<QAction*>("panel/reset")->trigger();
    settle();
    EXPECT_EQ(store->dockPanels().size(), 7);
    // Resetting removes the stored layout rather than writing the default one, so the next start
    // finds nothing to restore.
    EXPECT_FALSE(readSetting(settingskey::kDockLayout));
}

TEST_F(FrameTest, LayoutIsStoredAfterTheDelayAndSurvivesARestart) {
    open();
    DockWorkspace& ws = *frame->workspace();
    ws.hidePanel("brush");
    ws.showPanel("props");
    // The change is waiting to be written and the setting is still absent. restart() then writes
    // it at once instead of waiting for the delay.
    EXPECT_TRUE(ws.savePending());
    EXPECT_FALSE(readSetting(settingskey::kDockLayout));
    restart();
    EXPECT_FALSE(frame->workspace()->isOpen("brush"));
    EXPECT_TRUE(frame->workspace()->isActive("props"));
    // "brush" drops out of the list and the others keep their places.
    EXPECT_EQ(store->dockPanels(),
              (QStringList{"scenes", "scene-objects", "layers", "assets", "props", "sections"}));
}

TEST_F(FrameTest, FloatingGroupsAreNotStoredAndBadLayoutsFallBack) {
    open();
    DockWorkspace& ws = *frame->workspace();
    // A floating panel is written as closed, so after the restart it is neither open nor floating.
    ws.dock("sections")->setFloating(true);
    settle();
    const QString stored = ws.serialiseLayout();
    EXPECT_TRUE(stored.contains("\"sections\":{\"open\":false}"));
    restart();
    EXPECT_FALSE(frame->workspace()->isOpen("sections"));
    EXPECT_FALSE(frame->workspace()->dock("sections")->isFloating());

    // Covers text that is not JSON, a panel name the workspace does not have, a floating entry and
    // saved states that cannot be restored.
    const char* bad[] = {
        "not json",
        "{\"panels\":{\"canvas\":{\"open\":true},\"assets\":{\"open\":true,\"floating\":true}},\"state\":"
        "\"AAAA\"}",
        "{\"panels\":{\"assets\":{\"open\":true}},\"state\":\"AAAA\"}",
        "{\"panels\":{\"canvas\":{\"open\":true}},\"state\":\"%%%\"}",
    };
    for (const char* layout : bad) {
        // The old frame goes first so that it cannot write its own layout over the bad one, and
        // the bad one is in place before the new frame reads it.
        frame.reset();
        store = std::make_unique<AppStore>(nullptr, &clock);
        writeSetting(settingskey::kDockLayout, layout);
        open();
        // A bad layout leads to the default with all seven panels, and its setting is removed so
        // that the next start does not meet it again.
        EXPECT_EQ(store->dockPanels().size(), 7) << layout;
        EXPECT_FALSE(readSetting(settingskey::kDockLayout)) << layout;
    }
}

TEST_F(FrameTest, StatusLineShowsTheSituation) {
    open();
    StatusLine& s = *frame->statusLine();
    EXPECT_EQ(s.saveLabel()->text(), "Listo");
    EXPECT_EQ(s.sizeLabel()->text(), "1600 × 1100");
    // Positions are shown as whole numbers, so 120.4 becomes 120 and 80.6 becomes 81, while cells
    // keep one decimal.
    store->setCursor(CursorReadout{120.4, 80.6, 2, 3});
    EXPECT_EQ(s.cursorLabel()->text(), "x 120 · y 81 · celda 2.0, 3.0");
    const struct {
        AppPatch patch;
        const char* hint;
    } hints[] = {
        {{.tool = QStringLiteral("terrain"), .material = 2}, "Pincel · Agua — arrastra para pintar"},
        {{.tool = QStringLiteral("wall")}, "Muro — arrastra entre dos esquinas de la rejilla"},
        {{.tool = QStringLiteral("path")}, "Camino o río — clic para añadir puntos; Enter cierra"},
        {{.tool = QStringLiteral("select")},
         "Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno"},
    };
    for (const auto& h : hints) {
        store->set(h.patch);
        EXPECT_EQ(s.hintLabel()->text(), h.hint);
    }
    store->setSelection(object());
    // With an object selected, the hint names it and replaces the general text of the selection
    // tool.
    EXPECT_EQ(s.hintLabel()->text(), "Barril — tiradores para escalar, perilla para girar; R/L giran 45°");
    store->setDirty(true);
    EXPECT_EQ(s.saveLabel()->text(), "Cambios sin guardar");
    // isVisibleTo() asks whether the dot would show together with the stage, whatever the state of
    // the windows around it.
    EXPECT_TRUE(frame->stage()->dirtyDot()->isVisibleTo(frame->stage()));
    // The buttons use a factor of 1.2, larger than the 1.15 of the keys. Going out is again the
    // inverse: 1 / 1.2 = 0.8333.
    const struct {
        const char* button;
        const char* call;
    } buttons[] = {{"zoom-out", "zoomBy 0.8333"},
                   {"zoom", "setZoom 1"},
                   {"zoom-in", "zoomBy 1.2000"},
                   {"fit", "fitView"}};
    for (const auto& b : buttons) {
        s.button(b.button)->click();
        EXPECT_EQ(takeCalls(), QStringList{b.call}) << b.button;
    }
    s.button("grid")->click();
    EXPECT_FALSE(store->gridVisible());
}

TEST_F(FrameTest, GridCellPopupLimitsTheCell) {
    // The current cell is 64 × 32. An empty field, a zero or plain text keeps the current value of
    // that side, other numbers are held between 8 and 512, and 33.5 rounds to 34. With the square
    // option the width serves for both sides.
    const struct {
        const char *w, *h;
        bool square;
        GridCell expected;
    } cases[] = {{"600", "", true, {512, 512}},
                 {"", "", false, {64, 32}},
                 {"0", "40", false, {64, 40}},
                 {"4", "33.5", false, {8, 34}},
                 {"abc", "9999", false, {64, 512}}};
    for (const auto& c : cases)
        EXPECT_EQ(gridCellFromFields(c.w, c.h, c.square, {64, 32}), c.expected) << c.w << " " << c.h;
    open();
    StatusLine& s = *frame->statusLine();
    EXPECT_EQ(s.button("cell")->text(), "Celda 64×32");
    s.button("cell")->click();
    GridCellPopup& popup = *s.gridPopup();
    // 64 × 32 is not square, so the box starts unchecked.
    EXPECT_FALSE(popup.squareBox()->isChecked());
    popup.squareBox()->setChecked(true);
    // With the square option on, the width is enough: 600 is cut to 512 and used for the height
    // too.
    popup.widthField()->setText("600");
    popup.applyButton()->click();
    EXPECT_EQ(takeCalls(), QStringList{"setGridCell 512x512"});
    s.button("cell")->click();
    // A preset applies immediately, without the button that confirms typed values.
    popup.preset(96)->click();
    EXPECT_EQ(takeCalls(), QStringList{"setGridCell 96x96"});
}

TEST_F(FrameTest, StageHintsForPathAndPlacing) {
    open();
    StageArea& stage = *frame->stage();
    EXPECT_FALSE(stage.hint()->isVisibleTo(&stage));
    // With no points there is nothing to finish, so the hint invites the first click and its
    // button is off.
    store->set({.tool = QStringLiteral("path"), .pathPoints = 0});
    EXPECT_TRUE(stage.hint()->isVisibleTo(&stage));
    EXPECT_TRUE(stage.hintText()->text().contains("haz clic para empezar"));
    EXPECT_FALSE(stage.hintButton()->isEnabled());
    store->setPathPoints(1);
    // The space after the word matters: without it the check would also accept the plural
    // "puntos".
    EXPECT_TRUE(stage.hintText()->text().contains("1 punto "));
    store->setPathPoints(3);
    EXPECT_TRUE(stage.hintText()->text().contains("3 puntos"));
    stage.hintButton()->click();
    EXPECT_EQ(takeCalls(), QStringList{"finishPath"});
    // The same hint and button now serve the placing tool, so the button has to end the placement
    // and not finish a path.
    store->set({.tool = QStringLiteral("place"), .armedKey = std::string("demo:roble.svg")});
    EXPECT_TRUE(stage.hintText()->text().contains("Colocando"));
    stage.hintButton()->click();
    EXPECT_EQ(takeCalls(), QStringList{"endPlacement"});
}

TEST_F(FrameTest, BrushPanelWritesTheBrushSettings) {
    // The arguments after the text are the lower and upper limits and the value for an empty
    // field. 500 is cut to 420, 0 is raised to 10, and 55 is kept although it is not a multiple of
    // ten.
    EXPECT_EQ(brushFieldValue("500", 8, 420, 8), 420);
    EXPECT_EQ(brushFieldValue("", 8, 420, 8), 8);
    EXPECT_EQ(brushFieldValue("0", 10, 100, 10), 10);
    EXPECT_EQ(brushFieldValue("55", 10, 100, 10), 55);
    open();
    auto* panel = frame->workspace()->dock("brush")->findChild<BrushPanel*>();
    ASSERT_NE(panel, nullptr);
    panel->sizeField()->setText("500");
    // Setting the text from code does not raise this signal, and the panel takes the value over
    // when it arrives.
    emit panel->sizeField()->editingFinished();
    EXPECT_EQ(store->brushSize(), 420);
    panel->preset(48)->click();
    EXPECT_EQ(store->brushSize(), 48);
    EXPECT_TRUE(panel->preset(48)->isChecked());
    panel->hardnessSlider()->setValue(30);
    panel->opacitySlider()->setValue(40);
    // The sliders run in per cent while the store keeps fractions, so 30 and 40 become 0.3 and
    // 0.4.
    EXPECT_DOUBLE_EQ(store->hardness(), 0.3);
    EXPECT_DOUBLE_EQ(store->opacity(), 0.4);
    panel->opacityField()->setText("");
    emit panel->opacityField()->editingFinished();
    // The emptied field falls back to 10 per cent, the lowest opacity, and not to the 40 set
    // before.
    EXPECT_DOUBLE_EQ(store->opacity(), 0.1);
    EXPECT_TRUE(panel->activateLink()->isVisibleTo(panel));
    panel->activateLink()->click();
    panel->materialButton(2)->click();
    panel->riverButton()->click();
    EXPECT_EQ(takeCalls(), (QStringList{"setTool terrain", "chooseMaterial 2", "startPath 2"}));
    const QImage stroke = drawStrokePreview(QColor("#2f7f9e"), 180, 0.55, 0.85);
    EXPECT_EQ(stroke.size(), QSize(216, 104));
    // (108, 52) is the centre of the 216 × 104 picture. A colour other than this dark one there
    // shows that the stroke was really drawn.
    EXPECT_NE(stroke.pixelColor(108, 52), QColor("#0b1118"));
    EXPECT_EQ(drawTipPreview(QColor("#2f7f9e"), 0.55, 0.85).size(), QSize(96, 96));
}

TEST_F(FrameTest, SectionsShowEnglishLabelsOnlyForEnglish) {
    open();
    auto* panel = frame->workspace()->dock("sections")->findChild<SectionsPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->family(), "plataformas");
    const struct {
        const char* lang;
        const char* first;
    } cases[] = {{"es", "Plataformas"}, {"en", "Platformers"}, {"fr", "Plataformas"}};
    // French has no labels of its own in this panel and gets the Spanish ones.
    for (const auto& c : cases) {
        store->setLang(c.lang);
        EXPECT_EQ(panel->tabLabels().front(), c.first) << c.lang;
    }
    panel->setFamily("arcade");
    EXPECT_TRUE(panel->hintText().startsWith("Patios de combate"));
}

TEST_F(FrameTest, SceneObjectsListTopmostFirstWithSelectionAndVisibility) {
    open();
    auto* panel = frame->workspace()->dock("scene-objects")->findChild<SceneObjectsPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->emptyLabel()->isVisibleTo(panel));
    MapObject a = object(), b = object();
    b.id = "o2";
    b.name = "Roble";
    b.visible = false;
    store->setObjects({a, b});
    // The store keeps the objects from bottom to top and the panel lists them the other way round,
    // so "o2", the last one, comes first.
    EXPECT_EQ(panel->rowIds(), (QStringList{"o2", "o1"}));
    EXPECT_FALSE(panel->emptyLabel()->isVisibleTo(panel));
    EXPECT_EQ(panel->eyeButton("o2")->toolTip(), "Mostrar objeto");
    panel->eyeButton("o2")->click();
    // A row reacts when the button is released, so that event alone is sent. Shift turns the
    // selection into adding or removing the object.
    auto release = [&](const QString& id, Qt::KeyboardModifiers mods) {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                       mods);
        QApplication::sendEvent(panel->row(id), &up);
    };
    release("o1", Qt::NoModifier);
    release("o2", Qt::ShiftModifier);
    EXPECT_EQ(takeCalls(), (QStringList{"toggleVisibility o2", "select o1", "toggleSelect o2"}));
}

TEST_F(FrameTest, PropertiesEditThePrimaryObject) {
    open();
    auto* panel = frame->workspace()->dock("props")->findChild<PropertiesPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->editor()->isVisibleTo(panel));
    EXPECT_EQ(panel->note()->text(), "Selecciona una figura o un objeto para ajustar sus propiedades.");
    MapObject o = object();
    o.x = 100.4;
    // The heading counts the selected ids, two here, while the fields show the primary object. Its
    // x of 100.4 is displayed as 100.
    store->set({.selection = o, .selectionIds = std::vector<std::string>{"o1", "o2"}});
    EXPECT_TRUE(panel->editor()->isVisibleTo(panel));
    EXPECT_EQ(panel->headLabel()->text(), "2 objetos");
    EXPECT_EQ(panel->xField()->text(), "100");
    EXPECT_EQ(panel->strengthSlider()->value(), 55);
    EXPECT_FALSE(panel->removeTint()->isVisibleTo(panel));
    // Changing the text alone commits nothing; the signal stands for pressing Enter.
    auto commitText = [](NumberField* field, const QString& text) {
        field->setText(text);
        emit field->returnPressed();
    };
    commitText(panel->xField(), "abc");
    // Text that is not a number sends no edit, and the field goes back to the last valid value.
    EXPECT_TRUE(actions.edits.empty());
    EXPECT_EQ(panel->xField()->text(), "100");
    commitText(panel->rotationField(), "45");
    ASSERT_EQ(actions.edits.size(), 1u);
    // The field is in degrees and the object keeps radians, so 45 arrives as π / 4.
    EXPECT_NEAR(*actions.edits[0].rot, M_PI / 4, 1e-12);
    panel->strengthSlider()->setValue(30);
    ASSERT_EQ(actions.edits.size(), 2u);
    EXPECT_EQ(*actions.edits[1].tintAmt, 0.3);
    EXPECT_EQ(*actions.edits[1].tint, "#e8b45a"); // a strength without a colour brings the default
    panel->flipBox()->click();
    EXPECT_EQ(actions.edits.back().flipX, true);
    o.tint = "#6fb3d9";
    store->setSelection(o);
    EXPECT_TRUE(panel->removeTint()->isVisibleTo(panel));
    panel->removeTint()->click();
    // The edit carries a colour field that is present but empty, which means "remove the tint". An
    // absent field would mean that the tint is not part of the edit.
    EXPECT_FALSE(actions.edits.back().tint->has_value());
}

TEST_F(FrameTest, LayersSummaryAndLightRows) {
    open();
    auto* panel = frame->workspace()->dock("layers")->findChild<LayersPanel*>();
    ASSERT_NE(panel, nullptr);
    Light light;
    light.id = "l1";
    light.radius = 240.6;
    store->set(
        {.objects = std::vector<MapObject>{object()}, .lights = std::vector<Light>{light}, .wallCount = 4});
    EXPECT_EQ(panel->countText("Luces"), "1");
    EXPECT_EQ(panel->countText("Muros y puertas"), "4");
    EXPECT_EQ(panel->countText("Objetos"), "1");
    // The terrain is not a list of things, so its row shows a fixed word where the others show a
    // count.
    EXPECT_EQ(panel->countText("Terreno"), "fijo");
    EXPECT_FALSE(panel->roofsNote()->isVisibleTo(panel));
    // The store is changed directly, because the recorded toggle would not hide the roofs.
    store->setShowRoofs(false);
    EXPECT_TRUE(panel->roofsNote()->isVisibleTo(panel));
    EXPECT_EQ(panel->roofsButton()->text(), "Ocultos");
    panel->roofsButton()->click();
    panel->lightingButton()->click();
    // The rows are reached by position, but the calls carry the id of the light, "l1", so they do
    // not depend on the order of the list.
    ASSERT_NE(panel->lightShadowButton(0), nullptr);
    EXPECT_EQ(panel->lightShadowButton(0)->toolTip(), "Quitar sombras");
    panel->lightShadowButton(0)->click();
    panel->lightDeleteButton(0)->click();
    EXPECT_EQ(takeCalls(),
              (QStringList{"toggleRoofs", "toggleLighting", "toggleLightShadows l1", "deleteLight l1"}));
}

// Builds the key from the kind and the path, for example "demo:topdown/roble.svg", the form in
// which the palette tests name their cards. Entries of the user get the kind "file", all others
// "demo".
AssetEntry entry(const std::string& source, const std::string& path, const std::string& name,
                 std::vector<std::string> tags = {}) {
    AssetEntry e;
    e.source = source;
    e.ref = {source == "user" ? "file" : "demo", path};
    e.key = e.ref.kind + ":" + path;
    e.name = name;
    e.tags = std::move(tags);
    return e;
}

TEST(PaletteGroups, FileGroupsTakeTheFirstSourceAndPackGroupsTakePrefixes) {
    // The studio barrel stands first in the list, yet the group ends up with the "topdown" one, so
    // the order of the entries does not decide which source wins.
    const std::vector<AssetEntry> entries = {
        entry("studio", "studio/barril.svg", "Barril de estudio"),
        entry("topdown", "topdown/barril.svg", "Barril"),
        entry("topdown", "topdown/roble.svg", "Roble", {"árbol"}),
        entry("pack", "pack/p_tree.png", "Árbol alto"),
        entry("pack", "pack/crystal_blue.png", "Cristal"),
        entry("pack", "pack/p2_farm_cow.png", "Vaca"),
        entry("user", "/home/u/x.png", "Mío"),
    };
    // Collects the names by group id. A group that was not returned reads as an empty list and
    // fails its comparison.
    std::map<QString, QStringList> names;
    for (const PaletteGroup& g : paletteGroups(entries))
        for (const AssetEntry* e : g.entries)
            names[g.id] << QString::fromStdString(e->name);
    EXPECT_EQ(names["props"], QStringList{"Barril"});
    EXPECT_EQ(names["nature"], QStringList{"Roble"});
    EXPECT_EQ(names["pack-nature"], QStringList{"Árbol alto"});
    EXPECT_EQ(names["pack-dungeon"], QStringList{"Cristal"});
    EXPECT_EQ(names["pack-farm"], QStringList{"Vaca"});
    EXPECT_EQ(names["user"], QStringList{"Mío"});
    EXPECT_EQ(paletteGroups(entries).back().label, "Mi carpeta");
    // The oak is found through its tag and the pack's tree through its name, where the capital Á
    // does not matter. The barrel has neither.
    EXPECT_TRUE(paletteMatches(entries[2], "árbol"));
    EXPECT_TRUE(paletteMatches(entries[3], "árbol"));
    EXPECT_FALSE(paletteMatches(entries[1], "árbol"));
}

TEST_F(FrameTest, PaletteSearchesArmsAndLoadsFolders) {
    open();
    store->setAssets({entry("topdown", "topdown/roble.svg", "Roble", {"árbol"}),
                      entry("topdown", "topdown/barril.svg", "Barril"), entry("user", "/u/x.png", "Mío")});
    auto* palette = frame->workspace()->dock("assets")->findChild<AssetPalette*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->visibleKeys().size(), 3);
    EXPECT_EQ(palette->visibleGroupTitles(),
              (QStringList{"Naturaleza", "Contenedores y props", "Mi carpeta"}));
    // The store keeps the text as it was typed, while the search ignores the spaces around it and
    // the case, including that of the accented letter.
    palette->searchField()->setText("  ÁRBOL ");
    EXPECT_EQ(store->assetSearch(), "  ÁRBOL ");
    EXPECT_EQ(palette->visibleKeys(), QStringList{"demo:topdown/roble.svg"});
    EXPECT_EQ(palette->cardToolTip("demo:topdown/roble.svg"), "Roble — clic para colocar");
    palette->clickCard("demo:topdown/roble.svg");
    palette->searchField()->setText("zzz");
    EXPECT_TRUE(palette->visibleKeys().isEmpty());
    EXPECT_TRUE(palette->emptyLabel()->isVisibleTo(palette));
    EXPECT_EQ(palette->emptyLabel()->text(), "Sin resultados para «zzz».");
    palette->folderButton()->click();
    // Removes the filter that hid every card, so that the marks can be read on visible ones.
    palette->searchField()->clear();
    store->setArmedKey("demo:topdown/barril.svg");
    EXPECT_TRUE(palette->cardMarked("demo:topdown/barril.svg"));
    EXPECT_FALSE(palette->cardMarked("demo:topdown/roble.svg"));
    palette->showBuildings(true);
    // The buildings take the place of the objects in the list, so the count is exactly that of the
    // building table.
    EXPECT_EQ(palette->visibleKeys().size(), int(BUILDINGS.size()));
    const QString first = QString::fromStdString(BUILDINGS.front().id);
    EXPECT_TRUE(palette->cardToolTip(first).contains("sin tejado, clic para colocar"));
    palette->clickCard(first);
    // The log keeps the order of the clicks, so the folder button stands between the object and
    // the building. Typing in the search and marking a card have recorded nothing.
    EXPECT_EQ(takeCalls(), (QStringList{"armAsset demo:topdown/roble.svg", "loadFolder",
                                        "armBuilding " + QString::fromStdString(BUILDINGS.front().id)}));
}

} // namespace
} // namespace kalidora
