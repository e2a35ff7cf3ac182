// The command line as a user runs it: the real program, its output and its exit status.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/jsonvalue.h"

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

RunResult run(const QStringList& args, const QString& dataDir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!dataDir.isEmpty()) env.insert("KALIDORA_MAPS_DATA_DIR", dataDir);
    p.setProcessEnvironment(env);
    p.start(KALIDORA_MAPS_BINARY, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

class Cli : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST_F(Cli, VersionAndHelp) {
    const RunResult v = run({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "Kalidora Maps 0.28.0\n");
    const RunResult h = run({"--help"});
    EXPECT_EQ(h.status, 0);
    for (const char* c : {"new", "info", "generate world", "generate scene platform"})
        EXPECT_NE(h.out.find(std::string("kalidora-maps ") + c), std::string::npos) << c;
}

TEST_F(Cli, NewLimitsTheSizeAndInfoReportsIt) {
    ASSERT_EQ(run({"new", "-o", path("a.kmap"), "--width", "100", "--height", "5000"}).status, 0);
    const RunResult info = run({"info", path("a.kmap")});
    ASSERT_EQ(info.status, 0) << info.err;
    const auto j = kalidora::Json::parse(info.out);
    EXPECT_EQ(j["kind"], "map");
    EXPECT_EQ(j["width"], 256);
    EXPECT_EQ(j["height"], 4096);
    EXPECT_EQ(j["maskW"], 128);
    EXPECT_EQ(j["maskH"], 2048);
    EXPECT_EQ(j["projection"], "top");
    EXPECT_EQ(j["objects"], 0);
    // Keys in the documented order.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"kind", "name", "width", "height", "projection", "tileW",
                                              "tileH", "maskW", "maskH", "objects", "walls", "doors",
                                              "floors", "roofs", "lights", "ambient"}));
}

TEST_F(Cli, NewIsoMapHasHalfHeightCells) {
    ASSERT_EQ(
        run({"new", "-o", path("iso.kmap"), "--projection", "iso", "--tile", "65", "--name", "Isla"}).status,
        0);
    const auto j = kalidora::Json::parse(run({"info", path("iso.kmap")}).out);
    EXPECT_EQ(j["name"], "Isla");
    EXPECT_EQ(j["projection"], "iso");
    EXPECT_EQ(j["tileW"], 65);
    EXPECT_EQ(j["tileH"], 33);
}

TEST_F(Cli, BadFilesFailWithTheirMessage) {
    write("empty.kmap", "");
    write("foreign.json", R"({"app":"otro","version":1,"doc":{}})");
    write("broken.kmap", R"({"app":"kalidora-maps","version":1,"doc":{)");
    write("badmasks.kmap", R"({"app":"kalidora-maps","version":1,"name":"x","doc":{},"masks":"@@@@"})");
    write("badzlib.kmap", R"({"app":"kalidora-maps","version":1,"name":"x","doc":{},"masks":"AAAAAAAA"})");
    QDir(dir.path()).mkdir("folder.kmap");
    struct Case {
        const char* file;
        const char* message; // part of stderr
    } cases[] = {
        {"foreign.json", "El archivo no es un mapa de Kalidora Maps"},
        {"folder.kmap", "no se pudo leer: "},
        {"missing.kmap", "no se pudo leer: "},
        {"empty.kmap", ""},
        {"broken.kmap", ""},
        {"badmasks.kmap", ""},
        {"badzlib.kmap", ""},
    };
    for (const auto& c : cases) {
        const RunResult r = run({"info", path(c.file)});
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_TRUE(r.out.empty()) << c.file;
        EXPECT_FALSE(r.err.empty()) << c.file;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
    }
}

TEST_F(Cli, BadUsageExitsTwo) {
    for (const QStringList& args : {QStringList{"info"}, QStringList{"new"}, QStringList{"new", "-o"},
                                    QStringList{"new", "-o", "x.kmap", "--projection", "hex"},
                                    QStringList{"info", "a", "b"}, QStringList{"--bogus"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("Uso:"), std::string::npos);
    }
}

TEST_F(Cli, NewIntoAFolderThatCannotBeWrittenFails) {
    write("plainfile", "x");
    const RunResult r = run({"new", "-o", path("plainfile") + "/a.kmap"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no se pudo escribir: "), std::string::npos) << r.err;
}

namespace {

QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::string> keysOf(const kalidora::Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

TEST_F(Cli, RouteWorldRepeatsToTheByteAndInfoDescribesEachScene) {
    const QStringList args{"generate", "world",  "-o",    path("a.kmundo"), "--kind", "route",     "--scenes",
                           "4",        "--seed", "musgo", "--theme",        "cripta", "--ambient", "noche",
                           "--width",  "1600"};
    const RunResult first = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto line = kalidora::Json::parse(first.out);
    EXPECT_EQ(keysOf(line), (std::vector<std::string>{"seed", "scenes", "portals"}));
    EXPECT_EQ(line["seed"], "musgo");
    EXPECT_EQ(line["scenes"], 4);
    EXPECT_EQ(line["portals"], 6);
    QStringList again = args;
    again[3] = path("b.kmundo");
    ASSERT_EQ(run(again).status, 0);
    EXPECT_EQ(readAll(path("a.kmundo")), readAll(path("b.kmundo")));
    EXPECT_FALSE(readAll(path("a.kmundo")).isEmpty());

    const RunResult info = run({"info", path("a.kmundo"), "--scene", "plat-2"});
    ASSERT_EQ(info.status, 0) << info.err;
    const auto j = kalidora::Json::parse(info.out);
    EXPECT_EQ(j["kind"], "scene");
    EXPECT_EQ(j["id"], "plat-2");
    EXPECT_EQ(j["name"], "Mirador 2");
    EXPECT_EQ(j["family"], "platform");
    EXPECT_EQ(j["width"], 1600);
    EXPECT_EQ(j["height"], 1080);
    EXPECT_EQ(j["doors"], 2);
    EXPECT_EQ(j["platforms"]["ground"], 1);
    EXPECT_GE(j["coins"].get<int>(), 3);
    EXPECT_GE(j["hazards"].get<int>(), 1);
    EXPECT_TRUE(j["reachable"].is_boolean());
    for (const char* key : {"ladders", "enemies", "props", "spawn"})
        EXPECT_TRUE(j.contains(key)) << key;
}

TEST_F(Cli, APlatformSceneJoinsAWorldWithAWayBack) {
    ASSERT_EQ(run({"generate", "world", "-o", path("r.kmundo"), "--kind", "route", "--seed", "ruta"}).status,
              0);
    const QStringList add{"generate",       "scene",  "platform", "-o",      path("s.kmundo"), "--into",
                          path("r.kmundo"), "--seed", "mirador",  "--theme", "costa"};
    const RunResult added = run(add);
    ASSERT_EQ(added.status, 0) << added.err;
    const auto line = kalidora::Json::parse(added.out);
    EXPECT_EQ(line["scenes"], 4);
    EXPECT_EQ(line["portals"], 5);
    EXPECT_EQ(line["name"], "Mirador");
    QStringList again = add;
    again[4] = path("t.kmundo");
    ASSERT_EQ(run(again).status, 0);
    EXPECT_EQ(readAll(path("s.kmundo")), readAll(path("t.kmundo")));

    const auto world = kalidora::Json::parse(run({"info", path("s.kmundo")}).out);
    EXPECT_EQ(world["valid"], true);
    const auto scene = kalidora::Json::parse(
        run({"info", path("s.kmundo"), "--scene", QString::fromStdString(line["scene"].get<std::string>())})
            .out);
    EXPECT_EQ(scene["doors"], 1);
    EXPECT_EQ(scene["width"], 1920);
    const auto file = kalidora::Json::parse(readAll(path("s.kmundo")).toStdString());
    const auto& back = file["portals"].back();
    EXPECT_EQ(back["fromSceneId"], line["scene"]);
    EXPECT_EQ(back["toSceneId"], "plat-1");
    EXPECT_EQ(back["label"], "Volver");

    // On its own the lookout is a new one-scene world that opens.
    const RunResult alone = run({"generate", "scene", "platform", "-o", path("u.kmundo"), "--width", "1280"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const auto single = kalidora::Json::parse(run({"info", path("u.kmundo")}).out);
    EXPECT_EQ(single["valid"], true);
    EXPECT_EQ(single["scenes"].size(), 1u);
}

TEST_F(Cli, SceneCommandsRefuseBadUse) {
    write("map.kmap", "");
    ASSERT_EQ(run({"new", "-o", path("map.kmap")}).status, 0);
    ASSERT_EQ(run({"generate", "world", "-o", path("w.kmundo"), "--kind", "route"}).status, 0);
    struct Case {
        QStringList args;
        int status;
        const char* message; // part of stderr
    } cases[] = {
        {{"generate", "world", "-o", path("x.kmundo")}, 2, "--kind route"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "hub"}, 2, "Tipo de mundo desconocido: hub"},
        {{"generate", "world", "--kind", "route"}, 2, "Falta el archivo de salida"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "route", "--theme", "luna"},
         2,
         "Tema desconocido"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "route", "--scenes", "muchas"},
         2,
         "--scenes"},
        {{"generate", "scene", "torre", "-o", path("x.kmundo")}, 2, "Tipo de escena desconocido: torre"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--ambient", "lluvia"},
         2,
         "Ambiente desconocido"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--into", path("nada.kmundo")},
         1,
         "no se pudo leer"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--into", path("map.kmap")},
         1,
         "map.kmap"},
        {{"info", path("w.kmundo"), "--scene", "plat-9"}, 1, "plat-9"},
        {{"info", path("map.kmap"), "--scene", "plat-1"}, 2, "--scene"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.join(' ').toStdString() << "\n"
                                                            << r.err;
    }
    EXPECT_FALSE(QFile::exists(path("x.kmundo")));
}

TEST_F(Cli, TrackBoardsRepeatToTheByteAndPaint) {
    const QStringList args{"generate",  "world",      "-o",     path("s.kmundo"), "--kind",  "track",
                           "--preset",  "serpientes", "--seed", "s394",           "--theme", "bosque",
                           "--players", "3"};
    const RunResult first = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto line = kalidora::Json::parse(first.out);
    EXPECT_EQ(line["family"], "track");
    EXPECT_EQ(line["scene"], "board-1");
    EXPECT_EQ(line["name"], "Serpientes y escaleras");
    QStringList again = args;
    again[3] = path("t.kmundo");
    ASSERT_EQ(run(again).status, 0);
    EXPECT_EQ(readAll(path("s.kmundo")), readAll(path("t.kmundo")));

    const auto info = kalidora::Json::parse(run({"info", path("s.kmundo"), "--scene", "board-1"}).out);
    EXPECT_EQ(info["type"], "Tablero");
    EXPECT_EQ(info["cells"], 100);
    EXPECT_EQ(info["links"], 9); // the ladder onto its own snake is left out
    EXPECT_EQ(info["players"], 3);
    EXPECT_EQ(info["mode"], "linear");

    for (const char* overlay : {"", "--overlay"}) {
        QStringList render{"render", path("s.kmundo"), "--scene", "board-1", "-o", path("s.png")};
        if (*overlay) render << overlay;
        const RunResult painted = run(render);
        ASSERT_EQ(painted.status, 0) << painted.err;
        const QImage picture(path("s.png"));
        EXPECT_EQ(picture.size(), QSize(1600, 1200)) << overlay;
    }
    const QByteArray withCells = readAll(path("s.png"));
    ASSERT_EQ(
        run({"render", path("s.kmundo"), "--scene", "board-1", "-o", path("u.png"), "--overlay"}).status, 0);
    EXPECT_EQ(withCells, readAll(path("u.png")));

    const RunResult circuit = run({"generate", "world", "-o", path("c.kmundo"), "--kind", "track", "--preset",
                                   "circuito", "--width", "1536", "--height", "1024"});
    ASSERT_EQ(circuit.status, 0) << circuit.err;
    EXPECT_EQ(kalidora::Json::parse(run({"info", path("c.kmundo"), "--scene", "board-1"}).out)["cells"], 28);
}

TEST_F(Cli, ChessBoardsCountPiecesAndTheSideToMove) {
    const RunResult made = run({"generate", "world", "-o", path("a.kmundo"), "--kind", "chess", "--fen",
                                "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 2",
                                "--chess-theme", "neon", "--name", "Apertura"});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto info = kalidora::Json::parse(run({"info", path("a.kmundo"), "--scene", "board-1"}).out);
    EXPECT_EQ(info["family"], "chess");
    EXPECT_EQ(info["name"], "Apertura");
    EXPECT_EQ(info["pieces"], 32);
    EXPECT_EQ(info["white"], 16);
    EXPECT_EQ(info["turn"], "b");
    EXPECT_EQ(info["theme"], "neon");
    ASSERT_EQ(run({"render", path("a.kmundo"), "--scene", "board-1", "-o", path("a.png")}).status, 0);
    EXPECT_EQ(QImage(path("a.png")).size(), QSize(1280, 1024));

    // An invalid position: status 1, the FEN check's message, no file.
    const RunResult bad = run({"generate", "world", "-o", path("b.kmundo"), "--kind", "chess", "--fen",
                               "8/8/8/8/8/8/8/K7 w - - 0 1"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "FEN de ajedrez inválida: La FEN debe tener un rey por bando\n");
    EXPECT_FALSE(QFile::exists(path("b.kmundo")));

    // A board joins a world as a new scene.
    const RunResult added = run({"generate", "scene", "chess", "-o", path("c.kmundo"), "--into",
                                 path("a.kmundo"), "--seed", "otra", "--chess-theme", "marble"});
    ASSERT_EQ(added.status, 0) << added.err;
    const auto line = kalidora::Json::parse(added.out);
    EXPECT_EQ(line["scenes"], 2);
    EXPECT_EQ(line["name"], "Tablero de ajedrez");
    EXPECT_EQ(kalidora::Json::parse(run({"info", path("c.kmundo")}).out)["valid"], true);
    const RunResult goose = run({"generate", "scene", "track", "-o", path("d.kmundo"), "--seed", "oca"});
    ASSERT_EQ(goose.status, 0) << goose.err;
    EXPECT_EQ(kalidora::Json::parse(run({"info", path("d.kmundo"), "--scene", "escena-1"}).out)["cells"], 63);
}

TEST_F(Cli, BoardCommandsRefuseBadUse) {
    ASSERT_EQ(run({"generate", "world", "-o", path("w.kmundo"), "--kind", "chess"}).status, 0);
    ASSERT_EQ(run({"new", "-o", path("map.kmap")}).status, 0);
    struct Case {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "chess", "--preset", "oca"}, 2, "--preset"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "track", "--fen", "8/8"}, 2, "--fen"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "track", "--preset", "parchis"},
         2,
         "Tablero desconocido: parchis"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "chess", "--chess-theme", "plastic"},
         2,
         "Tema de ajedrez desconocido"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "track", "--players", "muchos"},
         2,
         "--players"},
        {{"generate", "world", "--kind", "track"}, 2, "Falta el archivo de salida"},
        {{"generate", "scene", "chess", "-o", path("x.kmundo"), "--fen", "nada"},
         1,
         "FEN de ajedrez inválida"},
        {{"render", path("w.kmundo"), "--scene", "board-1", "-o", path("x.png"), "--overlay"},
         2,
         "--overlay"},
        {{"render", path("w.kmundo"), "--scene", "nada", "-o", path("x.png")}, 1, "nada"},
        {{"render", path("w.kmundo"), "--scene", "board-1", "-o", path("x.png"), "--scale", "2"},
         2,
         "--scale"},
        {{"render", path("map.kmap"), "--scene", "board-1", "-o", path("x.png")}, 1, "No se pudo abrir"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.join(' ').toStdString() << "\n"
                                                            << r.err;
    }
    EXPECT_FALSE(QFile::exists(path("x.kmundo")));
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

TEST_F(Cli, TownsAndCampaignsRepeatToTheByteWithTheirPortals) {
    const QStringList town{"generate", "world",       "-o", path("p.kmundo"), "--kind",
                           "pueblo",   "--buildings", "2",  "--seed",         "musgo"};
    const RunResult first = run(town);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(kalidora::Json::parse(first.out),
              kalidora::Json::parse(R"({"seed":"musgo","scenes":3,"portals":4})"));
    QStringList again = town;
    again[3] = path("q.kmundo");
    ASSERT_EQ(run(again).status, 0);
    EXPECT_EQ(readAll(path("p.kmundo")), readAll(path("q.kmundo")));

    const RunResult made = run({"generate", "world", "-o", path("c.kmundo"), "--kind", "campana", "--zones",
                                "3", "--buildings", "2", "--seed", "musgo", "--ambient", "noche"});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto line = kalidora::Json::parse(made.out);
    EXPECT_EQ(line["scenes"], 9);
    EXPECT_EQ(line["portals"], 16);
    const auto file = kalidora::Json::parse(readAll(path("c.kmundo")).toStdString());
    int doors = 0, edges = 0;
    for (const auto& p : file["portals"]) {
        doors += p["kind"] == "door";
        edges += p["kind"] == "edge";
    }
    EXPECT_EQ(doors, 12);
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(file["family"], "topdown");
    EXPECT_EQ(file["ambient"], "noche");
    const auto world = kalidora::Json::parse(run({"info", path("c.kmundo")}).out);
    EXPECT_EQ(world["valid"], true);
    const auto scene =
        kalidora::Json::parse(run({"info", path("c.kmundo"), "--scene", "z0-b0-interior"}).out);
    EXPECT_EQ(scene["type"], "Sala cenital");
    EXPECT_EQ(scene["sceneKind"], "interior");
    EXPECT_EQ(scene["doors"], 1);
    EXPECT_GT(scene["objects"].get<int>(), 5);
    EXPECT_TRUE(scene["spawn"].is_object());
}

TEST_F(Cli, AdventuresAndHybridWorlds) {
    const RunResult adventure = run({"generate", "world", "-o", path("a.kmundo"), "--kind", "adventure",
                                     "--rooms", "3", "--seed", "reloj"});
    ASSERT_EQ(adventure.status, 0) << adventure.err;
    EXPECT_EQ(kalidora::Json::parse(adventure.out),
              kalidora::Json::parse(R"({"seed":"reloj","scenes":3,"portals":0})"));
    const auto room = kalidora::Json::parse(run({"info", path("a.kmundo"), "--scene", "adv-2"}).out);
    EXPECT_EQ(room["type"], "Aventura");
    EXPECT_EQ(room["hotspots"], 2);
    EXPECT_EQ(room["items"], 1);
    EXPECT_EQ(room["gotoSceneIds"], kalidora::Json::parse(R"(["adv-3"])"));

    const RunResult hybrid = run({"generate", "world", "-o", path("h.kmundo"), "--kind", "hybrid", "--rooms",
                                  "4", "--seed", "umbral", "--theme", "cripta", "--hub-width", "2400"});
    ASSERT_EQ(hybrid.status, 0) << hybrid.err;
    EXPECT_EQ(kalidora::Json::parse(hybrid.out),
              kalidora::Json::parse(R"({"seed":"umbral","scenes":5,"portals":8})"));
    EXPECT_EQ(kalidora::Json::parse(run({"info", path("h.kmundo")}).out)["valid"], true);
    const auto hub = kalidora::Json::parse(run({"info", path("h.kmundo"), "--scene", "hib-hub"}).out);
    EXPECT_EQ(hub["family"], "platform");
    EXPECT_EQ(hub["doors"], 4);
    EXPECT_EQ(hub["width"], 2400);
}

TEST_F(Cli, WalkableWorldKindsRefuseBadUse) {
    const struct {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"--kind", "pueblo", "--zones", "3"}, 2, "La opción --zones no sirve para --kind pueblo"},
        {{"--kind", "route", "--rooms", "3"}, 2, "La opción --rooms no sirve para --kind route"},
        {{"--kind", "campana", "--zones", "muchas"}, 2, "--zones"},
        {{"--kind", "adventure", "--theme", "luna"}, 2, "Tema desconocido"},
        {{"--kind", "hybrid", "--hub-width", "ancho"}, 2, "--hub-width"},
        {{"--kind", "campana", "--ambient", "lluvia"}, 2, "Ambiente desconocido"},
    };
    for (const auto& c : cases) {
        const QStringList args = QStringList{"generate", "world", "-o", path("x.kmundo")} + c.args;
        const RunResult r = run(args);
        EXPECT_EQ(r.status, c.status) << args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << args.join(' ').toStdString() << "\n" << r.err;
    }
    EXPECT_FALSE(QFile::exists(path("x.kmundo")));
}
