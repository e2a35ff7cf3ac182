// The editor's file commands with the world project around it: maps join the world as scenes,
// world files replace it after a question, damaged world files cost nothing, and the start-up
// restore reads an older map autosave and wraps it in a world.
#include <QImage>

#include "../world/worldfixtures.h"
#include "assets/assetcatalog.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

using WorldWireFiles = WorldWire;

TEST_F(WorldWireFiles, OpenedMapsBecomeScenesNamedByTheMapOrItsFile) {
    start();
    struct Case {
        QString file;
        std::string storedName;
        std::string sceneName;
    };
    const std::vector<Case> cases = {
        {"cueva.kmap", "Cueva del eco", "Cueva del eco"},
        {"sin-nombre.KMAP", "", "sin-nombre"},
    };
    std::size_t scenes = world().scenes.size();
    for (const Case& c : cases) {
        const std::string path = temp(c.file);
        writeFile(path, QByteArray::fromStdString(serializeMap(smallMap(256, MaskChannel::Earth), c.storedName)));
        host.openChoice = path;
        store->toast("-"); // a marker: only toasts after it count
        editor().open();
        ASSERT_TRUE(waitFor([&] { return world().scenes.size() == scenes + 1; })) << c.file.toStdString();
        ++scenes;
        const Scene& added = world().scenes.back();
        EXPECT_EQ(added.name, c.sceneName);
        EXPECT_EQ(added.family(), "topdown");
        EXPECT_FALSE(added.start);
        EXPECT_EQ(projects().sceneId(), std::optional<std::string>(added.id));
        EXPECT_EQ(*added.doc(), *editor().doc());
        EXPECT_EQ(host.title, "Aldea de ejemplo · " + c.sceneName + " — Kalidora Maps");
        EXPECT_EQ(toastTexts().back(), "Mapa añadido al proyecto");
        EXPECT_TRUE(projects().dirty());
    }
    EXPECT_TRUE(questions.isEmpty()); // maps never replace the world
}

TEST_F(WorldWireFiles, ADamagedWorldFileLeavesTheOpenWorldUntouched) {
    start();
    editor().newMap(800, 600);
    stroke(2, {500, 300}, {700, 400});
    projects().syncWorldDoc();
    const std::string before = worldText();
    const MapDocument canvas = *editor().doc();

    WorldProject good = emptyWorld("Otro");
    Scene plaza = mapScene("plaza", "Plaza");
    plaza.start = true;
    good.scenes = {plaza, mapScene("patio", "Patio")};
    const std::string valid = serializeWorld(good, std::nullopt, {});
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = valid;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    WorldProject looped = good;
    looped.portals = {portal("p1", "plaza", "plaza")};
    WorldProject linked = good;
    linked.portals = {portal("p1", "plaza", "patio")};
    const std::string linkedText = serializeWorld(linked, std::nullopt, {});
    auto target = [&](const std::string& x) {
        std::string t = linkedText;
        const std::string from = "\"target\":{\"x\":200";
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << t.substr(0, 400);
        if (at != std::string::npos) t.replace(at, from.size(), "\"target\":{\"x\":" + x);
        return t;
    };

    const std::vector<std::pair<QString, std::string>> files = {
        {"truncado.kmundo", valid.substr(0, valid.size() / 2)},
        {"vacio.kmundo", ""},
        {"texto.kmundo", "esto no es un mundo"},
        {"mapa-roto.kmundo", replaced("\\\"app\\\":\\\"kalidora-maps\\\"", "\\\"app\\\":\\\"otra-app\\\"")},
        {"bucle.kmundo", serializeWorld(looped, std::nullopt, {})},
        {"nan.kmundo", target("\"NaN\"")},
        {"infinito.kmundo", target("1e999")},
        // Not named as a world, but its text says it is one.
        {"disfrazado.kmap", "{\"app\":\"kalidora-maps-world\",\"version\":1,\"scenes\":["},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name.toStdString());
        const std::string path = temp(name);
        writeFile(path, QByteArray::fromStdString(text));
        finish(editor().openPath(path));
        ASSERT_FALSE(toastTexts().isEmpty());
        EXPECT_TRUE(toastTexts().back().startsWith("No se pudo abrir: "))
            << toastTexts().back().toStdString();
        // A file cut inside a long string must not put that string in the message.
        EXPECT_LT(toastTexts().back().size(), 300) << toastTexts().back().toStdString();
        EXPECT_EQ(worldText(), before);
        EXPECT_EQ(*editor().doc(), canvas);
        EXPECT_TRUE(questions.isEmpty()); // a file that cannot be read is refused before asking
    }
    // A file that is not there at all.
    finish(editor().openPath(temp("no-existe.kmundo")));
    EXPECT_TRUE(toastTexts().back().startsWith("No se pudo abrir: "));
    EXPECT_EQ(worldText(), before);

    // Declining the question keeps the open world too.
    const std::string path = temp("otro.kmundo");
    writeFile(path, QByteArray::fromStdString(valid));
    answer = false;
    finish(editor().openPath(path));
    EXPECT_EQ(questions, QStringList{"Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?"});
    EXPECT_EQ(worldText(), before);
    // Accepting replaces it.
    answer = true;
    finish(editor().openPath(path));
    EXPECT_EQ(world().name, "Otro");
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>("plaza"));
    EXPECT_EQ(host.title, "Otro · Plaza — Kalidora Maps");
    EXPECT_EQ(toastTexts().back(), "Mundo abierto · edita sus escenas y exporta al final");
}

TEST_F(WorldWireFiles, OpenedAndRestoredWorldsRegisterTheImagesOfTheirScenes) {
    // A world whose second scene shows a picture from disk: not the current scene, so every
    // top-down scene's images count, not only the one shown.
    auto worldWithImage = [&](const QString& file, MapObject& o) {
        const QString png = data.filePath(file);
        QImage image(16, 24, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        EXPECT_TRUE(image.save(png));
        WorldProject w = emptyWorld("Con imagen");
        Scene lit = mapScene("calle", "Calle");
        lit.start = true;
        MapDocument doc = *lit.doc();
        o.id = newId();
        o.name = "Farol de " + file.toStdString();
        o.ref = {"file", png.toStdString()};
        o.x = 40;
        o.y = 40;
        o.w = 16;
        o.h = 24;
        doc.objects.push_back(o);
        lit.as<TopdownScene>()->doc = std::make_shared<const MapDocument>(doc);
        w.scenes = {mapScene("plaza", "Plaza"), lit};
        return serializeWorld(w, std::string("plaza"), {});
    };
    auto expectRegistered = [&](const MapObject& o) {
        ASSERT_EQ(world().name, "Con imagen");
        const AssetEntry* entry = AssetCatalog::instance().get(o.ref.key());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, o.name);
        bool listed = false;
        for (const AssetEntry& e : store->assets())
            listed = listed || e.key == o.ref.key();
        EXPECT_TRUE(listed);
    };

    // Restored from the autosave at start-up (each case its own picture: the catalogue lives
    // for the whole process).
    MapObject restored;
    writeFile(slot().toStdString(),
              QByteArray::fromStdString(worldWithImage("farol-recuperado.png", restored)));
    start();
    expectRegistered(restored);

    // Opened from a file.
    MapObject opened;
    const std::string path = temp("imagen.kmundo");
    writeFile(path, QByteArray::fromStdString(worldWithImage("farol-abierto.png", opened)));
    finish(editor().openPath(path));
    expectRegistered(opened);
}

TEST_F(WorldWireFiles, SavingTheWorldAndCancellingTheDialog) {
    start();
    editor().newMap(640, 480);
    ASSERT_TRUE(projects().dirty());
    // Cancelled: nothing written, nothing said, still dirty.
    const auto toasts = toastTexts().size();
    finish(editor().save(false));
    EXPECT_EQ(host.saveTitles, std::vector<std::string>{"Guardar mundo"});
    EXPECT_TRUE(projects().dirty());
    EXPECT_EQ(toastTexts().size(), toasts);
    // Written; the next plain save goes to the same file without asking, "save as" asks again.
    host.savePath = temp("mundo.kmundo");
    finish(editor().save(false));
    EXPECT_TRUE(toastTexts().contains("Mundo guardado"));
    EXPECT_FALSE(projects().dirty());
    EXPECT_EQ(parseWorld(readFile(host.savePath).toStdString()).project.scenes.size(), 2u);
    finish(editor().save(false));
    EXPECT_EQ(host.saveTitles.size(), 2u);
    finish(editor().save(true));
    EXPECT_EQ(host.saveTitles.size(), 3u);
}

TEST_F(WorldWireFiles, ClosingTheWorldGivesSaveAndAutosaveBackToTheMap) {
    start();
    ASSERT_TRUE(projects().closeWorld(true));
    EXPECT_EQ(host.title, "Mapa sin título — Kalidora Maps");
    finish(editor().save(false));
    EXPECT_EQ(host.saveTitles, std::vector<std::string>{"Guardar mapa"});
    finish(editor().autosave());
    const std::string text = readFile(slot().toStdString()).toStdString();
    EXPECT_EQ(parseMap(text).doc, *editor().doc());
    // A map opened now starts a world around itself.
    const std::string path = temp("suelto.kmap");
    writeFile(path, QByteArray::fromStdString(serializeMap(smallMap(200), "Suelto")));
    finish(editor().openPath(path));
    ASSERT_NE(projects().project(), nullptr);
    EXPECT_EQ(world().scenes.back().name, "Suelto");
    EXPECT_TRUE(editor().worldAutosave);
}

TEST_F(WorldWireFiles, AnOlderMapAutosaveIsRecoveredAndWrappedInAWorld) {
    MapDocument cave = smallMap(300, MaskChannel::Water);
    writeFile(slot().toStdString(), QByteArray::fromStdString(serializeMap(cave, "Cueva")));
    start();
    EXPECT_TRUE(toastTexts().contains("Sesión anterior recuperada"));
    ASSERT_NE(projects().project(), nullptr);
    EXPECT_EQ(world().name, "Cueva");
    ASSERT_EQ(world().scenes.size(), 1u);
    EXPECT_EQ(world().scenes[0].doc()->masks, cave.masks);
    EXPECT_TRUE(store->dirty());
    // From now on the slot holds the world.
    finish(editor().autosave());
    const ParsedWorld back = parseWorld(readFile(slot().toStdString()).toStdString());
    EXPECT_EQ(back.project.name, "Cueva");
    EXPECT_EQ(back.project.scenes[0].doc()->masks, cave.masks);
}

TEST_F(WorldWireFiles, AWorldWithoutMapsIsStillAutosaved) {
    WorldProject w = emptyWorld("Ajedrez");
    Scene board = chessScene("tablero");
    board.start = true;
    w.scenes = {board};
    writeFile(slot().toStdString(), QByteArray::fromStdString(serializeWorld(w, std::nullopt, {})));
    start();
    ASSERT_TRUE(toastTexts().contains("Mundo recuperado · edítalo y exporta cuando quieras"));
    EXPECT_EQ(editor().doc(), nullptr); // nothing for the canvas
    EXPECT_FALSE(projects().boundSceneId());
    ASSERT_TRUE(QFile::remove(slot()));
    Scene renamed = world().scenes[0];
    renamed.name = "Tablero final";
    ASSERT_TRUE(projects().commitSceneEdit("tablero", renamed));
    finish(editor().autosave());
    const ParsedWorld back = parseWorld(readFile(slot().toStdString()).toStdString());
    EXPECT_EQ(back.project.scenes.at(0).name, "Tablero final");
}

TEST_F(WorldWireFiles, AnUnreadableWorldAutosaveFallsBackToTheSampleVillage) {
    // A world text cut short reads neither as a world nor as a map.
    WorldProject w = emptyWorld("Roto");
    Scene s = mapScene("a", "A");
    s.start = true;
    w.scenes = {s};
    const std::string text = serializeWorld(w, std::nullopt, {});
    writeFile(slot().toStdString(), QByteArray::fromStdString(text.substr(0, text.size() - 40)));
    start();
    EXPECT_EQ(world().scenes.size(), 1u);
    EXPECT_EQ(world().scenes[0].name, "Aldea de ejemplo");
    EXPECT_FALSE(store->dirty());
    EXPECT_FALSE(toastTexts().contains("Mundo recuperado · edítalo y exporta cuando quieras"));
}

} // namespace
} // namespace kalidora::test
