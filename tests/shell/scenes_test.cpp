/*
 * Runs the scenes panel, the open-scene tabs and the stage cards on a real project store whose
 * editor side is a small fake. A click changes the project store, which hands map documents and
 * messages to the fake editor; the widgets follow the store, and the tests read their labels, ids
 * and visibility. Unsaved state and toasts land in the application store, where activating a toast
 * runs its undo. Some updates are queued, so tests call settle() before they look at rows or tabs
 * again.
 */
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "../world/worldfixtures.h"
#include "framefixture.h"
#include "shell/assetpalette.h"
#include "shell/dockworkspace.h"
#include "shell/elidedlabel.h"
#include "shell/scenespanel.h"
#include "shell/scenetabs.h"
#include "shell/stagearea.h"
#include "shell/stagecards.h"
#include "world/projectstore.h"

namespace kalidora {
namespace {

// The editor side of the project store, with toasts going to the application store as the
// program's binding sends them.
class ToastingEditor : public WorldEditor {
public:
    // Keeps a reference, so the application store has to outlive this object.
    explicit ToastingEditor(AppStore& store) : store_(store) {}
    std::optional<MapDocument> doc;

    // Points into the optional: null until the first setDoc(), and later documents are assigned
    // over the same storage.
    const MapDocument* document() const override { return doc ? &*doc : nullptr; }
    void setDoc(const MapDocument& d, const std::string&, const std::optional<std::string>&,
                bool dirty) override {
        // Just the document and the dirty flag are kept; the other two arguments play no part in
        // these tests.
        doc = d;
        // The flag lives in the application store, where appDirty() reads it back, so the widgets
        // and the project store see the same value.
        store_.setDirty(dirty);
    }
    // Autosave does nothing here, so no save can run in the background and change the state that a
    // test checks.
    void requestAutosave() override {}
    void setAutosaveHook(std::function<QFuture<std::string>()>) override {}
    std::string projectName() const override { return "Reino"; }
    bool appDirty() const override { return store_.dirty(); }
    void setAppDirty(bool dirty) override { store_.setDirty(dirty); }
    void toast(const std::string& key, const MessageValues& values, const std::string& label,
               std::function<void()> action) override {
        // The placeholders are filled in first, so the toast holds finished text that a test can
        // compare. The label passes unchanged, and the action is moved along for activateToast()
        // to run.
        store_.toast(QString::fromStdString(fillPlaceholders(key, values)), QString::fromStdString(label),
                     std::move(action));
    }
    // Answers yes at once, so an operation that asks first goes through without a dialog to wait
    // for.
    bool confirm(const std::string&) override { return true; }

private:
    AppStore& store_;
};

// The sample kingdom plus the scenes no editor opens: a ship sector, a brick room and a wave arena.
WorldProject kingdom() {
    WorldProject w = test::sampleWorld();
    Scene ships = test::mapScene("naves", "Naves del sur");
    // The scene stays a top-down one and the game record alone makes it a ship sector. That is why
    // ships and bricks are not counted among the four platform scenes, yet get their own family
    // names.
    ships.as<TopdownScene>()->game = ShooterRecord{};
    Scene bricks = test::mapScene("ladrillos", "Muro de ladrillos");
    bricks.as<TopdownScene>()->game = ArkanoidRecord{};
    Scene arena = test::platformScene("arena", "pueblo");
    arena.name = "Coliseo";
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    // push_back() copies, so the records have to be set before this. The three go after the five
    // sample scenes and take rows 6 to 8.
    w.scenes.push_back(ships);
    w.scenes.push_back(bricks);
    w.scenes.push_back(arena);
    return w;
}

class ScenesTest : public SettingsFixture {
protected:
    ManualClock clock;
    RecordingActions actions;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<ToastingEditor> editor;
    std::unique_ptr<ProjectStore> projects;

    void SetUp() override {
        SettingsFixture::SetUp();
        // Each object needs the one before it: the editor refers to the application store, and the
        // project store holds a pointer to the editor.
        store = std::make_unique<AppStore>(nullptr, &clock);
        editor = std::make_unique<ToastingEditor>(*store);
        projects = std::make_unique<ProjectStore>(editor.get());
    }
    void TearDown() override {
        // Reverse order of SetUp(), so that no object is left pointing at one already freed, and
        // all of them go before the settings fixture is torn down.
        projects.reset();
        editor.reset();
        store.reset();
        SettingsFixture::TearDown();
    }
    // Opens the sample world with "pueblo" as the current scene; the ids in tabs are the scenes
    // open as tabs, in that order.
    void openKingdom(std::vector<std::string> tabs = {}) {
        projects->openWorld(kingdom(), std::string("pueblo"),
                            OpenWorldOptions{.openSceneIds = std::move(tabs), .path = std::nullopt});
    }
    template <typename W> static void show(W& widget, QSize size) {
        widget.resize(size);
        widget.show();
        // Clicks and geometry need a window that is really on screen. A failed ASSERT leaves just
        // this helper, so the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    // Empty when no scene is current.
    QString current() const { return QString::fromStdString(projects->sceneId().value_or("")); }
    // Finds an action by its object name, which does not change with the language as its text
    // does. Null when the menu or the action is missing, so callers check before they use it.
    static QAction* menuAction(QMenu* menu, const char* name) {
        if (!menu) return nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return nullptr;
    }
    static QString labelText(QWidget* row, const char* name) {
        auto* label = row ? row->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        return label ? label->text() : QStringLiteral("<none>");
    }
};

TEST_F(ScenesTest, PanelRowsFollowTheProjectAndAClickOpensTheScene) {
    openKingdom();
    ScenesPanel panel(*store, actions, projects.get());
    show(panel, {268, 700});

    EXPECT_EQ(panel.headLabel()->text(), "Escenas del proyecto");
    EXPECT_EQ(panel.countLabel()->text(), "8");
    EXPECT_EQ(panel.rowIds(), (QStringList{"pueblo", "taberna", "plat-1", "caida-1", "board-1", "naves",
                                           "ladrillos", "arena"}));
    EXPECT_FALSE(panel.emptyCard()->isVisibleTo(&panel));

    struct Row {
        const char* id;
        const char* number;
        const char* name;
        const char* family;
        bool editable;
    };
    // Editable here follows the top-down kind: the ship and brick sectors count as editable in the
    // panel, although the stage covers them with a card.
    const Row rows[] = {
        {"pueblo", "1", "Pueblo", "Exterior", true},
        {"taberna", "2", "Taberna", "Aventura", true},
        {"plat-1", "3", "Cornisas", "Plataformas", false},
        {"caida-1", "4", "Caída", "Caída arcade", false},
        {"board-1", "5", "Ajedrez", "Ajedrez", false},
        {"naves", "6", "Naves del sur", "Naves", true},
        {"ladrillos", "7", "Muro de ladrillos", "Arkanoid", true},
        {"arena", "8", "Coliseo", "Arena Castle Crashers", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        QWidget* row = panel.row(r.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(labelText(row, "SceneNumber"), r.number);
        EXPECT_EQ(labelText(row, "SceneName"), r.name);
        EXPECT_EQ(labelText(row, "SceneFamily"), r.family);
        auto* mark = row->findChild<QLabel*>(r.editable ? "SceneEditable" : "SceneReadOnly");
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->text(), r.editable ? "●" : "·");
        EXPECT_EQ(mark->toolTip(),
                  r.editable ? "Editar esta escena en el lienzo" : "Solo lectura: se exporta tal cual");
        // Checked on all eight rows, so a second row marked as current would fail too.
        EXPECT_EQ(row->property("current").toBool(), QString(r.id) == "pueblo");
        EXPECT_EQ(panel.moreButton(r.id)->toolTip(), "Más acciones");
    }

    // A click on a row's name opens that scene and moves the mark.
    QTest::mouseClick(panel.row("taberna")->findChild<QLabel*>("SceneName"), Qt::LeftButton);
    EXPECT_EQ(current(), "taberna");
    // The rows may be rebuilt after a change of scene, so they are looked up again by id and no
    // earlier pointer is used.
    settle(10);
    EXPECT_TRUE(panel.row("taberna")->property("current").toBool());
    EXPECT_FALSE(panel.row("pueblo")->property("current").toBool());

    store->setLang("en");
    // Read with no settle() in between: setLang() itself has to relabel the rows.
    EXPECT_EQ(labelText(panel.row("taberna"), "SceneFamily"), "Adventure");
}

TEST_F(ScenesTest, SceneMenuDuplicatesWhatTheStoreCanCopyAndDeletesWithUndo) {
    openKingdom();
    ScenesPanel panel(*store, actions, projects.get());
    show(panel, {268, 700});

    // Wave arenas, ship and brick sectors cannot be copied; every other scene can.
    const std::pair<const char*, bool> copyable[] = {
        {"pueblo", true},  {"taberna", true}, {"plat-1", true},     {"caida-1", true},
        {"board-1", true}, {"naves", false},  {"ladrillos", false}, {"arena", false}};
    for (const auto& [id, enabled] : copyable) {
        SCOPED_TRACE(id);
        QToolButton* more = panel.moreButton(id);
        // The call returns while the menu is still open, so the menu must not run an event loop of
        // its own; otherwise the test would hang here.
        QTest::mouseClick(more, Qt::LeftButton);
        QMenu* menu = panel.openMenu();
        ASSERT_TRUE(menu);
        // Under the button.
        EXPECT_NEAR(menu->pos().y(), more->mapToGlobal(QPoint(0, more->height())).y(), 2);
        QAction* duplicate = menuAction(menu, "duplicate");
        ASSERT_TRUE(duplicate);
        EXPECT_EQ(duplicate->text(), "Duplicar escena");
        EXPECT_EQ(duplicate->isEnabled(), enabled);
        EXPECT_EQ(duplicate->toolTip().toStdString(), enabled ? "Copiar la escena con todo su contenido"
                                                              : "Esta escena todavía no se puede duplicar");
        EXPECT_EQ(menuAction(menu, "delete")->text(), "Eliminar escena");
        menu->close();
        // Lets the closed menu finish and be deleted before the next row opens its own.
        settle(5);
    }

    // Right-click on a row opens the same menu where the pointer is; duplicating puts the copy
    // right after its source and opens it.
    QWidget* town = panel.row("pueblo");
    const QPoint at = town->mapToGlobal(QPoint(40, 10));
    // Sent by hand with both the local and the global position; the menu is expected exactly at
    // the global one.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(40, 10), at);
    QApplication::sendEvent(town, &rightClick);
    ASSERT_TRUE(panel.openMenu());
    EXPECT_EQ(panel.openMenu()->pos(), at);
    // trigger() runs the action without a click and leaves the menu open, hence the close() after
    // it.
    menuAction(panel.openMenu(), "duplicate")->trigger();
    panel.openMenu()->close();
    settle(5);
    ASSERT_EQ(panel.rowIds().size(), 9);
    // "pueblo" is at index 0, so its copy has to be at index 1. Its id is made by the store, so it
    // is read from the list.
    const QString copyId = panel.rowIds().at(1);
    EXPECT_EQ(labelText(panel.row(copyId), "SceneName"), "Pueblo (copia)");
    EXPECT_EQ(current(), copyId);
    EXPECT_TRUE(panel.row(copyId)->property("current").toBool());

    // Deleting the tavern cleans its links; the toast's "Deshacer" brings it back.
    QTest::mouseClick(panel.moreButton("taberna"), Qt::LeftButton);
    menuAction(panel.openMenu(), "delete")->trigger();
    panel.openMenu()->close();
    settle(5);
    EXPECT_FALSE(panel.rowIds().contains("taberna"));
    ASSERT_FALSE(store->toasts().empty());
    // A copy, because activating the toast can change the list that back() refers to.
    const Toast toast = store->toasts().back();
    EXPECT_TRUE(toast.text.startsWith("Escena eliminada · ")) << toast.text.toStdString();
    EXPECT_EQ(toast.actionLabel, "Deshacer");
    store->activateToast(toast.id);
    settle(5);
    // The scene returns to its old place and not to the end: index 2, behind "pueblo" and its
    // copy. The count is 9 again, eight scenes plus the copy.
    EXPECT_EQ(panel.rowIds().at(2), "taberna");
    EXPECT_EQ(panel.countLabel()->text(), "9");
    EXPECT_EQ(store->toasts().back().text, "Escena restaurada");
}

TEST_F(ScenesTest, TabsSelectCloseAndCloseTheOthers) {
    openKingdom({"pueblo", "taberna", "plat-1", "caida-1"});
    SceneTabs tabs(*store, projects.get());
    show(tabs, {1000, 40});
    QTabBar* bar = tabs.tabBar();

    EXPECT_EQ(tabs.accessibleName(), "Escenas abiertas");
    EXPECT_EQ(tabs.tabIds(), (QStringList{"pueblo", "taberna", "plat-1", "caida-1"}));
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(bar->tabToolTip(1), "Taberna");
    EXPECT_FALSE(tabs.hollowDot("pueblo"));
    EXPECT_FALSE(tabs.hollowDot("taberna"));
    // The platform level has a hollow dot, unlike the two top-down maps before it.
    EXPECT_TRUE(tabs.hollowDot("plat-1"));
    EXPECT_EQ(tabs.closeButton("taberna")->toolTip(), "Cerrar escena");

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(current(), "taberna");
    EXPECT_EQ(bar->currentIndex(), 1);

    // Closing the current tab opens the one that takes its place.
    QTest::mouseClick(tabs.closeButton("taberna"), Qt::LeftButton);
    settle(5);
    EXPECT_EQ(tabs.tabIds(), (QStringList{"pueblo", "plat-1", "caida-1"}));
    EXPECT_EQ(current(), "plat-1");
    // The index stays 1 although the scene changed: "plat-1" moved into the gap left by "taberna".
    EXPECT_EQ(bar->currentIndex(), 1);

    // Raises the bar's signal directly in place of a real right-click. The position lies on
    // "caida-1", which is not the current tab, so closing the others also closes the current scene
    // and must switch to this one.
    emit bar->customContextMenuRequested(bar->tabRect(2).center());
    ASSERT_TRUE(tabs.openMenu());
    QAction* others = menuAction(tabs.openMenu(), "close-others");
    ASSERT_TRUE(others);
    EXPECT_EQ(others->text(), "Cerrar las demás");
    others->trigger();
    tabs.openMenu()->close();
    settle(5);
    EXPECT_EQ(tabs.tabIds(), QStringList{"caida-1"});
    EXPECT_EQ(current(), "caida-1");

    QTest::mouseClick(tabs.closeButton("caida-1"), Qt::LeftButton);
    settle(5);
    EXPECT_TRUE(tabs.isHidden()) << "no open scene, no bar";
}

TEST_F(ScenesTest, ProjectChipCountsScenesAndShowsTheSaveState) {
    openKingdom({"pueblo"});
    SceneTabs tabs(*store, projects.get());
    show(tabs, {1000, 40});

    EXPECT_EQ(tabs.projectName()->text(), "Reino");
    // Four scenes are not top-down maps: the platform level, the fall and chess boards, the arena.
    EXPECT_EQ(tabs.counts()->text(), "8 escenas · 3 puertas · 4 de plataformas");
    EXPECT_TRUE(tabs.dirtyDot()->isHidden());
    EXPECT_TRUE(tabs.saveState()->isHidden());

    store->setAutoSavedAt(QDateTime(QDate(2026, 3, 1), QTime(9, 5)).toMSecsSinceEpoch());
    EXPECT_FALSE(tabs.saveState()->isHidden());
    // Just the start is compared; the clock format depends on the language and is tested with the
    // translations.
    EXPECT_TRUE(tabs.saveState()->text().startsWith("Autoguardado "))
        << tabs.saveState()->text().toStdString();

    // The map's changes and the world's both count as unsaved, ahead of the autosave time.
    store->setDirty(true);
    EXPECT_FALSE(tabs.dirtyDot()->isHidden());
    EXPECT_EQ(tabs.dirtyDot()->toolTip(), "Cambios sin guardar");
    EXPECT_TRUE(tabs.saveState()->isHidden());
    store->setDirty(false);
    // The map's flag was cleared just before, so the dot now comes from the project store's own
    // flag. The chess board is neither a top-down map nor tied to a door: 8 and 4 drop to 7 and 3,
    // and the doors stay at 3.
    projects->deleteScene("board-1");
    EXPECT_TRUE(projects->dirty());
    EXPECT_FALSE(tabs.dirtyDot()->isHidden());
    EXPECT_EQ(tabs.counts()->text(), "7 escenas · 3 puertas · 3 de plataformas");

    // Only top-down scenes: no platform note.
    WorldProject maps = emptyWorld("Mapas");
    maps.scenes = {test::mapScene("a", "A"), test::mapScene("b", "B")};
    projects->openWorld(maps, std::string("a"), {});
    // With no platform scenes that part is left out, whereas zero doors are still written.
    EXPECT_EQ(tabs.counts()->text(), "2 escenas · 0 puertas");
    // One scene, or one door, reads in the singular.
    WorldProject one = emptyWorld("Uno");
    one.scenes = {test::mapScene("a", "A")};
    projects->openWorld(one, std::string("a"), {});
    EXPECT_EQ(tabs.counts()->text(), "1 escena · 0 puertas");
}

TEST_F(ScenesTest, ManyLongTabsDoNotWidenTheBar) {
    WorldProject w = emptyWorld("Un mundo con un nombre larguísimo que no cabe en ninguna parte");
    std::vector<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        const std::string id = "s" + std::to_string(i);
        w.scenes.push_back(
            test::mapScene(id, "Escena con un nombre muy, muy largo número " + std::to_string(i)));
        ids.push_back(id);
    }
    // The last of the twelve tabs is the current one, so the bar has to cope with a selection at
    // its far end.
    projects->openWorld(w, std::string("s11"), OpenWorldOptions{.openSceneIds = ids, .path = std::nullopt});
    SceneTabs tabs(*store, projects.get());
    show(tabs, {MainFrame::kMinimumWidth, 40});

    EXPECT_EQ(tabs.tabIds().size(), 12);
    // A layout builds the window's minimum width from such hints. If this one grew with the names,
    // twelve long tabs would stop the frame from shrinking to its own minimum.
    EXPECT_LT(tabs.minimumSizeHint().width(), 500);
    EXPECT_LE(tabs.sizeHint().width(), MainFrame::kMinimumWidth);
    EXPECT_LE(tabs.projectName()->width(), 200);
    // Names are shortened on the tab, whole in the tooltip.
    EXPECT_TRUE(tabs.tabBar()->tabText(0).endsWith("…"));
    EXPECT_EQ(tabs.tabBar()->tabToolTip(0), "Escena con un nombre muy, muy largo número 0");
}

class StageCardsTest : public ScenesTest {
protected:
    std::unique_ptr<DockWorkspace> workspace;
    // Owned by the workspace, its parent, so it is not deleted here and is not valid after the
    // workspace is gone.
    StageArea* stage = nullptr;

    void TearDown() override {
        // The workspace and its stage use the stores, so they have to go before the base class
        // frees those.
        workspace.reset();
        ScenesTest::TearDown();
    }
    // Call it after a world has been opened, as the tests here do: setProjects() ties the stage to
    // the scenes, and the workspace is then shown so that visibility and geometry are real.
    void openStage() {
        workspace = std::make_unique<DockWorkspace>(*store);
        stage = new StageArea(*store, actions, *workspace, workspace.get());
        workspace->setCanvas(stage);
        stage->setProjects(projects.get());
        show(*workspace, {900, 600});
        settle(10);
    }
    // Both halves are needed: the map's overlays must be gone and the card must be in their place.
    bool covered() const { return stage->overlaysHidden() && stage->cards()->isVisible(); }
};

TEST_F(StageCardsTest, EmptyProjectCoversTheStageAndOffersToStartAgain) {
    WorldProject w = emptyWorld("Vacío");
    w.scenes = {test::mapScene("solo", "Solo")};
    projects->openWorld(w, std::string("solo"), {});
    openStage();
    ScenesPanel panel(*store, actions, projects.get());
    // The path tool brings up the hint and the empty panel list brings up the rails, so the checks
    // after the delete have something to hide and something to keep.
    store->setTool("path");
    store->setDockPanels({});
    EXPECT_FALSE(covered());
    EXPECT_TRUE(stage->badge()->isVisible());
    EXPECT_TRUE(stage->hint()->isVisible());

    projects->deleteScene("solo");
    // No settle() after the delete: the card has to cover the stage within the same call.
    ASSERT_TRUE(covered());
    StageCards* cards = stage->cards();
    EXPECT_TRUE(cards->emptyCard()->isVisible());
    EXPECT_FALSE(cards->sceneCard()->isVisible());
    EXPECT_EQ(cards->emptyCard()->title()->text(), "El proyecto no tiene escenas");
    EXPECT_FALSE(stage->badge()->isVisible());
    EXPECT_FALSE(stage->hint()->isVisible());
    EXPECT_TRUE(stage->leftRail()->isVisible()) << "the closed-panel rails stay";
    EXPECT_EQ(cards->geometry(), stage->rect());

    // The scenes panel shows the same card under its head.
    EXPECT_EQ(panel.countLabel()->text(), "0");
    EXPECT_TRUE(panel.rowIds().isEmpty());
    // This panel is never shown, so isVisible() would be false either way; isVisibleTo() asks
    // whether the card would appear along with it.
    EXPECT_TRUE(panel.emptyCard()->isVisibleTo(&panel));

    struct Button {
        QPushButton* button;
        const char* text;
        const char* tip;
        const char* modal;
    };
    // The stage and the panel hold separate cards of one type, so the same two buttons are tried
    // on both, four clicks in all.
    for (EmptyProjectCard* card : {cards->emptyCard(), panel.emptyCard()}) {
        const Button buttons[] = {
            {card->newSceneButton(), "Nueva escena", "Nueva escena en el proyecto (Ctrl+N)", "new"},
            {card->createWorldButton(), "Crear mundo", "Empezar un proyecto nuevo con una escena en blanco",
             "new-project"},
        };
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.text);
            EXPECT_EQ(b.button->text(), b.text);
            EXPECT_EQ(b.button->toolTip(), b.tip);
            // Cleared before each click, so the value read afterwards was set by this button.
            store->setModal(std::nullopt);
            b.button->click();
            EXPECT_EQ(store->modal().value_or(""), b.modal);
        }
    }

    // Nothing can be dropped into the map the card hides; once the map is back it can.
    QStringList dropped;
    stage->onAssetDropped = [&](const QString& key, QPointF) { dropped << key; };
    // Delivers a drop straight to the stage, without a drag. It runs twice, under the card and
    // after the undo, with the same data and position.
    auto drop = [&] {
        QMimeData mime;
        mime.setData(QLatin1String(kAssetMimeType), "demo:roble.svg");
        QDropEvent event(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, {});
        // event() is public in QObject but protected in the widget classes, hence the cast; the
        // call is virtual and still reaches the stage.
        static_cast<QObject*>(stage)->event(&event);
    };
    drop();
    EXPECT_TRUE(dropped.isEmpty());

    // Undoing the delete brings the map back and uncovers the stage.
    store->activateToast(store->toasts().back().id);
    EXPECT_FALSE(covered());
    EXPECT_TRUE(stage->badge()->isVisible());
    drop();
    // Exactly one entry: the drop made under the card was neither delivered nor kept for later.
    EXPECT_EQ(dropped, QStringList{"demo:roble.svg"});
}

TEST_F(StageCardsTest, ButtonsWithoutTheirDialogAreLeftOut) {
    // Set before openStage() builds the cards, so they are created with no dialogs on offer.
    actions.everything = false;
    projects->openWorld(emptyWorld("Vacío"), std::nullopt, {});
    openStage();
    ASSERT_TRUE(covered());
    // The card itself is on screen, so this means that the button was hidden on purpose and not
    // merely along with its parent.
    EXPECT_TRUE(stage->cards()->emptyCard()->newSceneButton()->isHidden());
    EXPECT_TRUE(stage->cards()->emptyCard()->createWorldButton()->isHidden());
}

TEST_F(StageCardsTest, SceneCardStandsInForScenesTheMapEditorCannotHold) {
    openKingdom();
    openStage();
    EXPECT_FALSE(covered());

    const char* unchanged = "Esta escena se exporta tal cual. Su tablero y reglas se generan solos; las "
                            "salas cenitales sí se editan.";
    struct Case {
        const char* id;
        bool card;
        const char* name;
        const char* family;
        const char* text;
    };
    // The two maps come last, so the card has to disappear again after five scenes that showed it.
    // Their empty columns are not compared, because the loop skips the text checks for scenes
    // without a card.
    const Case cases[] = {
        {"plat-1", true, "Cornisas", "Plataformas", unchanged},
        {"board-1", true, "Ajedrez", "Ajedrez", unchanged},
        {"arena", true, "Coliseo", "Arena Castle Crashers", unchanged},
        {"naves", true, "Naves del sur", "Naves",
         "Reto de naves: oleadas y núcleo madre viajan al paquete de Studio con su arena."},
        {"ladrillos", true, "Muro de ladrillos", "Arkanoid",
         "Reto de ladrillos: pala, bola y muro viajan al paquete de Studio con su arena."},
        {"taberna", false, "", "", ""},
        {"pueblo", false, "", "", ""},
    };
    StageCards* cards = stage->cards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A failed selection ends the test, since the checks below would otherwise look at the
        // previous scene.
        ASSERT_TRUE(projects->selectWorldScene(c.id));
        EXPECT_EQ(covered(), c.card);
        EXPECT_EQ(stage->badge()->isVisible(), !c.card);
        if (!c.card) continue;
        EXPECT_TRUE(cards->sceneCard()->isVisible());
        EXPECT_FALSE(cards->emptyCard()->isVisible());
        EXPECT_EQ(cards->sceneName()->text(), c.name);
        EXPECT_EQ(cards->sceneFamily()->text(), c.family);
        EXPECT_EQ(cards->sceneText()->text(), c.text);
    }
}

TEST_F(ScenesTest, WithoutAProjectStoreNothingShows) {
    // All three widgets accept a null project store and must then stay empty and cover nothing.
    ScenesPanel panel(*store, actions, nullptr);
    SceneTabs tabs(*store, nullptr);
    StageCards cards(*store, actions, nullptr);
    EXPECT_TRUE(panel.headLabel()->isHidden());
    EXPECT_TRUE(panel.rowIds().isEmpty());
    EXPECT_TRUE(panel.emptyCard()->isHidden());
    EXPECT_TRUE(tabs.isHidden());
    EXPECT_FALSE(cards.covering());

    // The whole frame, given no project store, has to behave the same way: no tab bar, and the
    // map's overlays left in place.
    MainFrame frame(*store, actions);
    EXPECT_TRUE(frame.sceneTabs()->isHidden());
    EXPECT_FALSE(frame.stage()->overlaysHidden());
}

} // namespace
} // namespace kalidora
