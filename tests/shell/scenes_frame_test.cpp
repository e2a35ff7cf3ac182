// The scenes panel, the open-scene tabs and the stage cards inside the program's frame over the
// real editor: where the bar sits, and that the controls drive the editor's world.
#include <QTabBar>

#include "../world/worldfixtures.h"
#include "shell/dockworkspace.h"
#include "shell/frameactions.h"
#include "shell/ribbon.h"
#include "shell/scenespanel.h"
#include "shell/scenetabs.h"
#include "shell/stagearea.h"
#include "shell/stagecards.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

using ScenesFrame = WorldWire;

TEST_F(ScenesFrame, TabsSitBetweenRibbonAndWorkspaceAndDriveTheEditor) {
    start();
    SceneTabs* tabs = frame->sceneTabs();
    ASSERT_TRUE(tabs);
    ASSERT_TRUE(waitFor([&] { return tabs->isVisible(); }));
    EXPECT_EQ(tabs->tabIds().size(), 1);
    QWidget* ribbon = frame->ribbon();
    QWidget* workspace = frame->workspace();
    EXPECT_LE(ribbon->geometry().bottom(), tabs->geometry().top());
    EXPECT_LE(tabs->geometry().bottom(), workspace->geometry().top());

    auto* panel = frame->workspace()->findChild<ScenesPanel*>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rowIds().size(), 1);

    // A second map and a board: the board's tab covers the stage with its card, the map's tab
    // brings the editor back with that map.
    WorldProject extra = emptyWorld("Extra");
    extra.scenes = {mapScene("plaza", "Plaza"), chessScene("tablero")};
    ASSERT_EQ(projects().appendWorld(extra), 2);
    QTest::qWait(20);
    EXPECT_EQ(tabs->tabIds().size(), 3);
    EXPECT_EQ(panel->rowIds().size(), 3);
    const QString board = tabs->tabIds().at(2);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(board.toStdString()));
    EXPECT_TRUE(frame->stage()->overlaysHidden());
    EXPECT_FALSE(frame->stage()->badge()->isVisible());

    // Under the card the editor still holds the last map, which belongs to no scene: the map's
    // controls are off and the keys and panels that reach the editor change nothing.
    const MapDocument held = *editor().doc();
    EXPECT_FALSE(frame->ribbon()->control("insertar/Luz")->isEnabled());
    EXPECT_FALSE(frame->ribbon()->control("exportar/PNG")->isEnabled());
    EXPECT_TRUE(frame->ribbon()->control("inicio/Guardar")->isEnabled());
    FrameActions& actions = frame->actions();
    actions.toggleRoofs();
    actions.setAmbient(0.7);
    actions.setTool("terrain");
    store->setGridVisible(!held.grid.visible);
    EXPECT_EQ(*editor().doc(), held);
    EXPECT_EQ(store->gridVisible(), held.grid.visible);

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_FALSE(frame->stage()->overlaysHidden());
    EXPECT_EQ(*world().findScene(projects().sceneId().value())->doc(), *editor().doc());
    EXPECT_TRUE(frame->stage()->badge()->isVisible());
}

} // namespace
} // namespace kalidora::test
