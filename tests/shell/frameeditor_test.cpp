// The ribbon, status bar, shortcuts and stage of the program's frame over the real editor: the
// controls change the document and the store, palette entries dropped on the stage are placed,
// and an export without a folder stops with its toast.
#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>

#include "assets/assetcatalog.h"
#include "shell/assetpalette.h"
#include "shell/ribbon.h"
#include "shell/stagearea.h"
#include "shell/statusline.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

class FrameEditor : public WorldWire {
protected:
    void click(const QString& name) {
        auto* b = qobject_cast<QAbstractButton*>(frame->ribbon()->control(name));
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
};

TEST_F(FrameEditor, RibbonAndStatusBarReachTheDocument) {
    start();
    const MapDocument& doc = *editor().doc();

    click("inicio/material3");
    EXPECT_EQ(store->tool(), "terrain");
    EXPECT_EQ(store->material(), 2);
    click("inicio/Camino");
    EXPECT_EQ(store->tool(), "path");
    click("insertar/Muro");
    EXPECT_EQ(store->tool(), "wall");

    // The grid switch lives in the map: the ribbon and the status bar both flip the document.
    const bool grid = doc.grid.visible;
    click("diseno/Rejilla");
    EXPECT_EQ(editor().doc()->grid.visible, !grid);
    frame->statusLine()->button("grid")->click();
    EXPECT_EQ(editor().doc()->grid.visible, grid);
    const bool snap = doc.grid.snap;
    click("diseno/Imán");
    EXPECT_EQ(editor().doc()->grid.snap, !snap);

    const bool roofs = editor().doc()->showRoofs;
    click("insertar/Tejados");
    EXPECT_EQ(editor().doc()->showRoofs, !roofs);
    const bool lights = store->lightsOn();
    click("insertar/Luces");
    EXPECT_EQ(store->lightsOn(), !lights);
    qobject_cast<QSlider*>(frame->ribbon()->control("insertar/Noche"))->setValue(60);
    EXPECT_NEAR(editor().doc()->ambient, 0.6, 1e-9);
}

TEST_F(FrameEditor, AnEntryDroppedOnTheStageIsPlacedThere) {
    start();
    const AssetEntry* entry = nullptr;
    for (const AssetEntry& e : store->assets())
        if (AssetCatalog::instance().loaded(e.key)) {
            entry = &e;
            break;
        }
    ASSERT_NE(entry, nullptr);
    const std::size_t before = editor().doc()->objects.size();
    StageArea* stage = frame->stage();
    const QPointF at(stage->width() / 2.0, stage->height() / 2.0);
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromLatin1(kAssetMimeType), QByteArray::fromStdString(entry->key));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(stage, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(stage, &drop);
    ASSERT_EQ(editor().doc()->objects.size(), before + 1);
    const MapObject& placed = editor().doc()->objects.back();
    EXPECT_EQ(placed.key, entry->key);
    const Point expected = editor().screenToWorld(
        Point{frame->mapStage().mapFrom(stage, at).x(), frame->mapStage().mapFrom(stage, at).y()});
    EXPECT_NEAR(placed.x, expected.x, 64);
    EXPECT_NEAR(placed.y, expected.y, 64);
    // The ribbon's undo takes it away again.
    click("inicio/Deshacer");
    EXPECT_EQ(editor().doc()->objects.size(), before);
    // A drop of something else places nothing.
    QMimeData text;
    text.setText(QStringLiteral("hola"));
    QDropEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(stage, &other);
    EXPECT_EQ(editor().doc()->objects.size(), before);
}

TEST_F(FrameEditor, AnExportWithoutAFolderIsCancelledAndCanRunAgain) {
    start();
    for (const char* control : {"exportar/PNG", "exportar/VTT"}) {
        click(control);
        EXPECT_TRUE(toastTexts().contains("Exportación cancelada")) << control;
        EXPECT_FALSE(store->exporting()) << control;
    }
}

} // namespace
} // namespace kalidora::test
