// A first-time user's session with the mouse alone, under a real display: every step presses the
// widget a person would press (ribbon tabs and buttons, palette cards, the stage, the night slider)
// and the outcome is read from the document, the exported files and the saved world.
#include <QAbstractButton>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "assets/assetcatalog.h"
#include "shell/assetpalette.h"
#include "shell/ribbon.h"
#include "shell/stagearea.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

// Answers the export folder question with a folder of the test.
struct FolderHost : ScriptedHost {
    // While this is empty the folder question is answered with no value, as a cancelled dialog
    // would be, so a test must fill it before pressing an export button.
    std::string folder;
    std::optional<std::string> folderDialog(const std::string&) override {
        if (folder.empty()) return {};
        return folder;
    }
};

// Runs the shared fixture with GPU drawing and the side panels laid out, because the presses need
// widgets that are really shown. The helpers turn control names, card keys and map points into
// mouse events.
class WalkThrough : public WorldWire {
protected:
    bool gpu() const override { return true; }
    bool docks() const override { return true; }

    void SetUp() override {
        WorldWire::SetUp();
        // The base SetUp has just installed its own host, so this call must come after it. From
        // here folderHost answers the dialogs and gets the window title. The base TearDown clears
        // the pointer before this member is destroyed.
        bridge::setDesktopHost(&folderHost);
    }

    // A negative x stands for "the centre of the widget", so a real target needs x of 0 or more. A
    // failed ASSERT leaves only this helper: it marks the test failed, but the caller runs on.
    static void press(QWidget* w, QPoint at = {-1, -1}) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, at.x() < 0 ? w->rect().center() : at);
        // Runs the event loop briefly so that queued work started by the click is handled before
        // the next step looks for its widgets.
        QTest::qWait(20);
    }
    // A ribbon control, reached through its tab as a person reaches it.
    void ribbon(const QString& name) {
        // The part before the first slash names the tab: "inicio/Camino" gives "inicio", so
        // "tab/inicio" is pressed first. The control has to become visible, or press rejects it.
        const QString tab = name.section(QLatin1Char('/'), 0, 0);
        press(frame->ribbon()->control(QStringLiteral("tab/") + tab));
        press(frame->ribbon()->control(name));
    }
    QWidget* overlay() { return frame->mapStage().overlay(); }
    // The stage point (overlay pixels) showing a map point.
    QPoint onStage(double x, double y) {
        // The result depends on the view at the time of the call, so points are converted just
        // before use and not kept across steps. The casts drop the fraction of a pixel.
        const Point v = editor().worldToScreen(Point{x, y});
        return QPoint(int(v.x), int(v.y));
    }
    void clickMap(double x, double y) { press(overlay(), onStage(x, y)); }
    void dragMap(Point from, Point to, int steps = 10) {
        // Both ends are converted before the button goes down, so the path stays fixed in pixels
        // even if the view moves during the drag. With 100 pixels to cover and 10 steps the moves
        // land at 10, 20 and so on up to 100, which is exactly b.
        const QPoint a = onStage(from.x, from.y), b = onStage(to.x, to.y);
        QTest::mousePress(overlay(), Qt::LeftButton, {}, a);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(overlay(), a + (b - a) * i / steps);
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, b);
        QTest::qWait(20);
    }
    AssetPalette* palette() { return frame->findChild<AssetPalette*>(); }
    // Presses a palette card where it is drawn.
    void pressCard(const QString& key) {
        QPoint centre;
        // The key is resolved to both a widget and a point inside it, since a card is something
        // drawn at a place and not necessarily a widget of its own.
        QWidget* target = palette()->cardTarget(key, &centre);
        ASSERT_NE(target, nullptr) << key.toStdString();
        QTest::qWait(20);
        press(target, centre);
    }
    // The pack's oak, by its catalogue key.
    QString entryKey(const char* file) {
        // Finds the first asset whose key ends in the given text, whatever comes before it. The
        // length test must come first: for a key shorter than the 17 characters of
        // "topdown/roble.svg" the unsigned subtraction would wrap round. No match gives an empty
        // string, which callers check.
        for (const AssetEntry& e : store->assets())
            if (e.key.size() >= std::strlen(file) &&
                e.key.compare(e.key.size() - std::strlen(file), std::string::npos, file) == 0)
                return QString::fromStdString(e.key);
        return {};
    }
    // Drags the handle of a slider by `dx` pixels.
    static void dragSlider(QSlider* slider, int dx) {
        // The option is filled by hand because QSlider keeps its own initStyleOption protected.
        // The style needs range, position and orientation to tell where the handle is drawn; a
        // press beside the handle would not start a drag.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QPoint from = handle.center();
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        // Only x changes, so this suits a horizontal slider. With dx = 40 the moves are at 5, 10
        // and so on up to 40; a negative dx drags to the left.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(slider, from + QPoint(dx * i / 8, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    FolderHost folderHost;
};

TEST_F(WalkThrough, AFirstSessionWithTheMouseAlone) {
    start();
    ASSERT_TRUE(frame->mapStage().gpuError().isEmpty()) << frame->mapStage().gpuError().toStdString();
    if (store->ribbonCollapsed()) press(frame->ribbon()->control(QStringLiteral("top/fold")));
    ASSERT_FALSE(store->ribbonCollapsed());

    // A new scene: "Nueva escena", the "Exterior" card, "Crear escena".
    ASSERT_EQ(world().scenes.size(), 1u);
    ribbon(QStringLiteral("inicio/Nueva escena"));
    // The press has returned with the dialog still open, so the test can go on driving it from
    // here.
    QDialog* dialog = frame->modalDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    press(dialog->findChild<QWidget*>(QStringLiteral("exterior")));
    press(dialog->findChild<QWidget*>(QStringLiteral("DialogConfirm")));
    // Both conditions matter: the scene must have joined the world, and the dialog must be gone so
    // that it no longer blocks the ribbon.
    ASSERT_TRUE(waitFor([&] { return world().scenes.size() == 2 && !frame->modalDialog(); }))
        << toastTexts().join("|").toStdString();
    const std::string sceneId = world().scenes[1].id;
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(sceneId));
    EXPECT_EQ(projects().boundSceneId(), std::optional<std::string>(sceneId));
    EXPECT_TRUE(editor().doc()->objects.empty());
    QTest::qWait(100);

    const MapDocument& doc = *editor().doc();
    // Width and height are copied once and all later positions are fractions of them. The contents
    // are read through editor().doc() again at each check, because edits change them.
    const double w = doc.width, h = doc.height;

    // Paint: the third material across the grass.
    ribbon(QStringLiteral("inicio/material3"));
    ASSERT_EQ(store->tool(), "terrain");
    // Counts covered mask cells, not their strength, so the stroke has to reach cells where this
    // material was still zero. Index 2 is the third mask.
    const auto paintedBefore = std::count_if(editor().doc()->masks[2].begin(), editor().doc()->masks[2].end(),
                                             [](std::uint8_t v) { return v > 0; });
    dragMap({w * 0.15, h * 0.2}, {w * 0.35, h * 0.25});
    const auto painted = std::count_if(editor().doc()->masks[2].begin(), editor().doc()->masks[2].end(),
                                       [](std::uint8_t v) { return v > 0; });
    EXPECT_GT(painted, paintedBefore);

    // A road: three points, closed with the hint's button.
    ribbon(QStringLiteral("inicio/Camino"));
    ASSERT_EQ(store->tool(), "path");
    clickMap(w * 0.1, h * 0.8);
    clickMap(w * 0.3, h * 0.7);
    clickMap(w * 0.5, h * 0.8);
    EXPECT_EQ(store->pathPoints(), 3);
    // Zero points alone could also mean the road was dropped; the undo label below shows that it
    // was committed.
    press(frame->stage()->hintButton());
    EXPECT_EQ(store->pathPoints(), 0);
    EXPECT_EQ(store->undoLabel(), "Camino trazado");

    // An oak from the palette by a click on its card and one on the map.
    const QString oak = entryKey("topdown/roble.svg");
    ASSERT_FALSE(oak.isEmpty());
    press(palette()->tabButton(0));
    std::size_t objects = editor().doc()->objects.size();
    pressCard(oak);
    ASSERT_EQ(store->armedKey(), std::optional<std::string>(oak.toStdString()));
    clickMap(w * 0.6, h * 0.3);
    ASSERT_EQ(editor().doc()->objects.size(), objects + 1);
    EXPECT_EQ(QString::fromStdString(editor().doc()->objects.back().key), oak);
    // Ends the placing mode, so that later clicks on the map do not plant another oak.
    press(frame->stage()->hintButton()); // "Terminar"
    EXPECT_FALSE(store->armedKey());

    // A barrel dragged from its card and dropped on the stage.
    const QString barrel = entryKey("topdown/barril.svg");
    ASSERT_FALSE(barrel.isEmpty());
    // The drag is played as events sent straight to the stage, since a real one would run its own
    // event loop. The events only point at this data, so it must outlive all three.
    std::unique_ptr<QMimeData> carried(palette()->cardDragData(barrel));
    ASSERT_NE(carried, nullptr);
    StageArea* stage = frame->stage();
    // onStage answers in overlay pixels, but the events go to the stage area, so the point is
    // moved into its coordinates.
    const QPoint drop = overlay()->mapTo(stage, onStage(w * 0.7, h * 0.35));
    QDragEnterEvent enter(drop, Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(stage, &enter);
    // Qt delivers moves and the drop only to a widget that accepted the enter event. Sending them
    // directly skips that rule, so it is checked here.
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(drop, Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(stage, &move);
    QDropEvent dropped(QPointF(drop), Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(stage, &dropped);
    objects = editor().doc()->objects.size();
    ASSERT_GE(objects, 2u);
    // The last object was the oak until now, so finding the barrel's key at the end shows that the
    // drop added it.
    EXPECT_EQ(QString::fromStdString(editor().doc()->objects.back().key), barrel);
    EXPECT_NEAR(editor().doc()->objects.back().x, w * 0.7, 64);
    EXPECT_NEAR(editor().doc()->objects.back().y, h * 0.35, 64);

    // A room dragged out on the grass: floor, walls with a door, and a roof.
    const std::size_t walls = editor().doc()->walls.size(), floors = editor().doc()->floors.size();
    ribbon(QStringLiteral("insertar/Edificio"));
    ASSERT_EQ(store->tool(), "room");
    dragMap({w * 0.55, h * 0.55}, {w * 0.75, h * 0.75});
    // Strictly more than three new walls, so at least four: starting from 10, a total of 13 fails
    // and 14 passes.
    EXPECT_GT(editor().doc()->walls.size(), walls + 3);
    EXPECT_EQ(editor().doc()->floors.size(), floors + 1);
    EXPECT_EQ(store->undoLabel(), "Crear sala");

    // A building from the palette's buildings tab.
    press(palette()->tabButton(1));
    // Read after the tab press, so that the keys are those of the buildings tab.
    const QStringList buildings = palette()->visibleKeys();
    ASSERT_FALSE(buildings.isEmpty());
    pressCard(buildings.front());
    ASSERT_EQ(store->armedBuilding(), std::optional<std::string>(buildings.front().toStdString()));
    // Counted afresh, because the room above has already added walls.
    const std::size_t wallsBefore = editor().doc()->walls.size();
    clickMap(w * 0.25, h * 0.45);
    EXPECT_GT(editor().doc()->walls.size(), wallsBefore);
    EXPECT_EQ(store->undoLabel(), "Colocar edificio");

    // A light beside the room, and the night slider pulled to the right.
    const std::size_t lights = editor().doc()->lights.size();
    ribbon(QStringLiteral("insertar/Luz"));
    ASSERT_EQ(store->tool(), "light");
    clickMap(w * 0.5, h * 0.5);
    EXPECT_EQ(editor().doc()->lights.size(), lights + 1);
    // The insertar tab is already open from the light step, so the slider is visible without
    // another tab press.
    auto* night = qobject_cast<QSlider*>(frame->ribbon()->control(QStringLiteral("insertar/Noche")));
    ASSERT_NE(night, nullptr);
    const double darkness = editor().doc()->ambient;
    // Pulls towards the side with more room, so the value can change from either end. With a
    // maximum of 100, a value of 70 goes left by a third of the width and 30 goes right.
    dragSlider(night, night->value() >= night->maximum() / 2 ? -night->width() / 3 : night->width() / 3);
    EXPECT_NE(editor().doc()->ambient, darkness);
    const double ambient = editor().doc()->ambient;

    // The picture and the tabletop map.
    const QString out = data.filePath(QStringLiteral("exportado"));
    ASSERT_TRUE(QDir().mkpath(out));
    folderHost.folder = out.toStdString();
    ribbon(QStringLiteral("exportar/PNG"));
    ASSERT_TRUE(waitFor([&] { return toastTexts().contains("Mapa exportado"); }, 60000))
        << toastTexts().join("|").toStdString();
    // The toast does not by itself say that the export has ended, so the second export waits for
    // the flag to clear.
    ASSERT_TRUE(waitFor([&] { return !store->exporting(); }, 60000));
    ribbon(QStringLiteral("exportar/VTT"));
    ASSERT_TRUE(waitFor([&] { return toastTexts().contains("PNG y UVTT exportados"); }, 60000))
        << toastTexts().join("|").toStdString();
    const QStringList files = QDir(out).entryList(QDir::Files);
    QString png, vtt;
    for (const QString& f : files) {
        if (f.endsWith(QLatin1String(".dd2vtt")))
            vtt = f;
        else if (f.endsWith(QLatin1String(".png")) && png.isEmpty())
            png = f;
    }
    ASSERT_FALSE(png.isEmpty()) << files.join(",").toStdString();
    ASSERT_FALSE(vtt.isEmpty()) << files.join(",").toStdString();
    const QImage picture(QDir(out).filePath(png));
    // The picture is expected at one pixel for each map unit.
    EXPECT_EQ(picture.size(), QSize(int(w), int(h)));
    const Json tabletop = Json::parse(readFile(QDir(out).filePath(vtt).toStdString()).toStdString());
    // These three lists need the walls, the door and the light made above, so an export that lost
    // one kind would show here.
    EXPECT_FALSE(tabletop["line_of_sight"].empty());
    EXPECT_FALSE(tabletop["portals"].empty());
    EXPECT_FALSE(tabletop["lights"].empty());

    // Saved as a world through the ribbon, with everything made above in its scene.
    const std::string file = temp("primera.kmundo");
    host.savePath = file;
    // folderHost is the installed host, so this is the path that answers the save dialog.
    folderHost.savePath = file;
    ribbon(QStringLiteral("inicio/Guardar"));
    ASSERT_TRUE(waitFor([&] { return toastTexts().contains("Mundo guardado"); }))
        << toastTexts().join("|").toStdString();
    const ParsedWorld saved = parseWorld(readFile(file).toStdString());
    EXPECT_EQ(saved.sceneId, std::optional<std::string>(sceneId));
    const Scene* scene = saved.project.findScene(sceneId);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->doc());
    EXPECT_EQ(scene->doc()->objects.size(), editor().doc()->objects.size());
    EXPECT_EQ(scene->doc()->walls.size(), editor().doc()->walls.size());
    EXPECT_EQ(scene->doc()->lights.size(), lights + 1);
    // The darkness and the painted mask must come back from the file unchanged, not merely close.
    EXPECT_DOUBLE_EQ(scene->doc()->ambient, ambient);
    EXPECT_EQ(scene->doc()->masks[2], editor().doc()->masks[2]);

    if (qEnvironmentVariableIsSet("KALIDORA_SCREENSHOTS"))
        frame->grab().save(qEnvironmentVariable("KALIDORA_SCREENSHOTS") + "/walkthrough-end.png");
}

} // namespace
} // namespace kalidora::test
