// Under a real display: two scenes edited on the canvas and a third generated, switched, saved with Ctrl+S
// and brought back by the next start; the saved world file opened in a fresh start gives the same world.
#include <QKeyEvent>

#include "generate/themedmap.h"
#include "shell/globalshortcuts.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

class WorldWireStart : public WorldWire {
protected:
    bool gpu() const override { return true; }
};

bool anyNonZero(const std::vector<std::uint8_t>& mask) {
    return std::any_of(mask.begin(), mask.end(), [](std::uint8_t v) { return v != 0; });
}

TEST_F(WorldWireStart, TwoEditedScenesSurviveSaveAndRestartAndTheFileReopensTheSameWorld) {
    start();
    ASSERT_NE(projects().project(), nullptr);
    ASSERT_EQ(world().scenes.size(), 1u);
    EXPECT_EQ(world().scenes[0].name, "Aldea de ejemplo");
    EXPECT_EQ(projects().boundSceneId(), std::optional<std::string>("escena-1"));
    EXPECT_TRUE(frame->mapStage().gpuError().isEmpty()) << frame->mapStage().gpuError().toStdString();

    // The village: water across the open grass.
    stroke(2, {560, 200}, {820, 230});
    const std::vector<std::uint8_t> village = editor().doc()->masks[2];
    ASSERT_TRUE(store->dirty());

    // A second scene: a blank map joins the world and takes the canvas.
    editor().newMap(1200, 800);
    ASSERT_EQ(world().scenes.size(), 2u);
    const std::string second = world().scenes[1].id;
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(second));
    EXPECT_EQ(world().scenes[1].name, "Mapa sin título");
    EXPECT_EQ(host.title, "Aldea de ejemplo · Mapa sin título — Kalidora Maps");
    EXPECT_TRUE(toastTexts().contains("Escena creada y añadida al proyecto"));
    EXPECT_TRUE(projects().dirty()); // the village's stroke made the world dirty on the way out
    EXPECT_TRUE(store->dirty());
    stroke(1, {400, 300}, {800, 500});
    const std::vector<std::uint8_t> blank = editor().doc()->masks[1];
    ASSERT_TRUE(anyNonZero(blank));

    // A third scene generated from a seed joins the world and takes the canvas.
    ThemedMapRequest request;
    request.theme = "bosque";
    request.seed = "musgo";
    request.width = 1200;
    request.height = 900;
    finish(editor().generate(request));
    ASSERT_EQ(world().scenes.size(), 3u);
    const std::string generated = world().scenes[2].id;
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(generated));
    EXPECT_TRUE(toastTexts().contains("Escena generada · semilla musgo"))
        << toastTexts().join("|").toStdString();
    const std::size_t forestObjects = editor().doc()->objects.size();
    ASSERT_GT(forestObjects, 0u);

    // Switching hands each scene's own document to the editor.
    ASSERT_TRUE(projects().selectWorldScene("escena-1"));
    EXPECT_EQ(editor().doc()->masks[2], village);
    EXPECT_EQ(host.title, "Aldea de ejemplo · Aldea de ejemplo — Kalidora Maps");
    EXPECT_FALSE(store->canUndo()); // a switch starts a fresh canvas history
    ASSERT_TRUE(projects().selectWorldScene(generated));
    EXPECT_EQ(editor().doc()->objects.size(), forestObjects);
    ASSERT_TRUE(projects().selectWorldScene(second));
    EXPECT_EQ(editor().doc()->masks[1], blank);

    // Ctrl+S saves the world, not the map.
    const std::string file = temp("reino.kmundo");
    host.savePath = file;
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(frame->shortcuts()->handle(ctrlS, nullptr));
    ASSERT_TRUE(waitFor([&] { return toastTexts().contains("Mundo guardado"); }))
        << toastTexts().join("|").toStdString();
    EXPECT_EQ(host.saveTitles, std::vector<std::string>{"Guardar mundo"});
    EXPECT_EQ(projects().path(), std::optional<std::string>(file));
    EXPECT_FALSE(projects().dirty());
    EXPECT_FALSE(store->dirty());
    const std::string saved = readFile(file).toStdString();
    {
        const ParsedWorld onDisk = parseWorld(saved);
        ASSERT_EQ(onDisk.project.scenes.size(), 3u);
        EXPECT_EQ(onDisk.project.findScene(generated)->doc()->objects.size(), forestObjects);
        EXPECT_EQ(onDisk.project.findScene("escena-1")->doc()->masks[2], village);
        EXPECT_EQ(onDisk.project.findScene(second)->doc()->masks[1], blank);
        EXPECT_EQ(onDisk.sceneId, std::optional<std::string>(second));
    }

    // One more stroke after the save, kept by the autosave only.
    stroke(2, {300, 600}, {700, 650});
    const std::vector<std::uint8_t> later = editor().doc()->masks[2];
    ASSERT_TRUE(anyNonZero(later));
    finish(editor().autosave());
    ASSERT_TRUE(readFile(slot().toStdString()).contains("\"kalidora-maps-world\""));
    stop();

    // The next start brings the world back from the autosave, on the scene that was shown.
    start();
    EXPECT_TRUE(toastTexts().contains("Mundo recuperado · edítalo y exporta cuando quieras"))
        << toastTexts().join("|").toStdString();
    ASSERT_EQ(world().scenes.size(), 3u);
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(second));
    EXPECT_TRUE(projects().dirty()); // restored work is in no file yet
    EXPECT_EQ(editor().doc()->masks[1], blank);
    EXPECT_EQ(editor().doc()->masks[2], later);
    EXPECT_EQ(host.title, "Aldea de ejemplo · Mapa sin título — Kalidora Maps");
    ASSERT_TRUE(projects().selectWorldScene("escena-1"));
    EXPECT_EQ(editor().doc()->masks[2], village);
    stop();

    // A start without an autosave, then the saved file: the same world as written.
    ASSERT_TRUE(QFile::remove(slot()));
    start();
    ASSERT_EQ(world().scenes.size(), 1u); // the sample village, wrapped in a world
    finish(editor().openPath(file));
    EXPECT_EQ(questions, QStringList{"Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?"});
    EXPECT_TRUE(toastTexts().contains("Mundo abierto · edita sus escenas y exporta al final"));
    EXPECT_EQ(worldText(), saved);
    EXPECT_EQ(projects().path(), std::optional<std::string>(file));
    EXPECT_FALSE(projects().dirty());
    EXPECT_EQ(editor().doc()->masks[1], blank);
}

} // namespace
} // namespace kalidora::test
