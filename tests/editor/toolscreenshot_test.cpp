// The tools on a real stage: objects placed, turned and tinted, a room with a door and two
// buildings, with the selection handles, a guide and a building preview on screen. The pictures go
// beside the test program so a person can look at them.

#include <QElapsedTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "assets/assetcatalog.h"
#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "editor/objectedits.h"
#include "shell/loadingscreen.h"
#include "shell/mainframe.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"

namespace kalidora {
namespace {

int amberPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 1)
        for (int x = 0; x < image.width(); x += 1) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - 0xf5) < 12 && std::abs(c.green() - 0xb0) < 12 &&
                 std::abs(c.blue() - 0x41) < 12;
        }
    return n;
}

TEST(ToolScreenshot, ObjectsRoomDoorAndBuildingsWithTheirFeedback) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    qputenv("KALIDORA_MAPS_DATA_DIR", data.path().toUtf8());
    useSettingsFile(data.filePath("settings.ini"));
    auto store = std::make_unique<AppStore>();
    auto frame = std::make_unique<MainFrame>(*store);
    frame->resize(1280, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->boot();
    for (int i = 0;
         i < 3000 && !(store->ready() && frame->loadingScreen()->phase() == LoadingScreen::Phase::Gone); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(store->ready());

    MapEditor& e = frame->editor();
    e.setDoc(newMapDocument(1600, 1100), "Herramientas");
    QTest::qWait(100);
    QWidget* overlay = frame->mapStage().overlay();
    auto viewOf = [&](double x, double y) {
        const Point v = e.worldToScreen({x, y});
        return QPoint(int(v.x), int(v.y));
    };
    // Waits for the stage to draw the state just reached: a fixed pause is too short on a busy machine.
    auto settleFrames = [&] {
        const int map = frame->mapStage().mapFrames(), over = frame->mapStage().overlayFrames();
        QElapsedTimer t;
        t.start();
        while ((frame->mapStage().mapFrames() == map || frame->mapStage().overlayFrames() == over) &&
               t.elapsed() < 10000)
            QTest::qWait(10);
        QTest::qWait(50);
    };
    auto click = [&](double x, double y) { QTest::mouseClick(overlay, Qt::LeftButton, {}, viewOf(x, y)); };
    auto drag = [&](double x1, double y1, double x2, double y2) {
        QTest::mousePress(overlay, Qt::LeftButton, {}, viewOf(x1, y1));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(overlay, viewOf(x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, viewOf(x2, y2));
    };

    const AssetEntry* tree = AssetCatalog::instance().findByFile("roble.svg");
    ASSERT_NE(tree, nullptr);
    e.armAsset(tree->key);
    click(300, 300);
    click(560, 300);
    ASSERT_EQ(e.doc()->objects.size(), 2u);
    e.cancelPlacement();
    ObjectChanges tint;
    tint.tint = "#9b8ad6";
    tint.tintAmt = 0.45;
    e.updateSelected(tint, true);
    e.rotateSelected(30);

    e.setTool("room");
    drag(768, 128, 1152, 448);
    e.setTool("door");
    click(900, 130);
    e.setTool("select");
    e.armBuilding("casa-pequena");
    click(400, 800);
    e.armBuilding("torre");
    e.rotateBuilding(1);
    click(1000, 800);
    EXPECT_EQ(store->roofCount(), 3);
    EXPECT_EQ(store->undoLabel(), "Colocar edificio");

    // The tinted object selected with its handles, moved next to the other one so that a guide
    // shows, with a third building armed under the pointer.
    e.select(e.doc()->objects[1].id);
    QTest::mousePress(overlay, Qt::LeftButton, {}, viewOf(560, 280));
    QTest::mouseMove(overlay, viewOf(520, 283));
    QTest::mouseMove(overlay, viewOf(450, 284));
    settleFrames();
    const QImage moving = frame->mapStage().grab().toImage();
    moving.save(QDir::current().filePath("tools-guides.png"));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, viewOf(450, 284));
    e.armBuilding("casa-mediana");
    QTest::mouseMove(overlay, viewOf(1200, 700));
    settleFrames();
    const QImage shot = frame->mapStage().grab().toImage();
    shot.save(QDir::current().filePath("tools-stage.png"));
    EXPECT_GT(amberPixels(shot), 100); // the knob, the angle label and the building preview
    EXPECT_GT(amberPixels(moving), 100);
    EXPECT_EQ(store->undoLabel(), "Mover objeto");

    frame.reset();
    store.reset();
    useSettingsFile({});
    qunsetenv("KALIDORA_MAPS_DATA_DIR");
}

} // namespace
} // namespace kalidora
