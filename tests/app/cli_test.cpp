// The command line as a user runs it: the real program, its output and its exit status.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/jsonvalue.h"

namespace {

// Starts the built program as a child process and checks what a shell user would get: exit status,
// standard output, standard error and the files left behind. run() does one whole run and returns
// its results, and the Cli fixture gives each test its own temporary folder. Successful commands
// are often checked by feeding the file they wrote to a later info run and parsing its JSON, so
// the order of runs inside a test matters. The expected statuses are 0 for success, 1 when a file
// or scene cannot be used and 2 for a bad command line.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

RunResult run(const QStringList& args, const QString& dataDir = {}) {
    QProcess p;
    // setProcessEnvironment replaces the child's whole environment, so the copy starts from this
    // process's own; an empty one would drop variables such as PATH.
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
    // ASSERT_TRUE returns from this helper alone, so after a failed open the test counts as failed
    // but its body carries on. QFile flushes and closes in its destructor, which puts the bytes on
    // disk before a later run() reads them.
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
    // Out-of-range sizes are limited, not refused: 100 is raised to 256 and 5000 is cut to 4096.
    EXPECT_EQ(j["width"], 256);
    EXPECT_EQ(j["height"], 4096);
    // The mask is half the limited size, not half the requested one: 256 / 2 = 128 and 4096 / 2 =
    // 2048.
    EXPECT_EQ(j["maskW"], 128);
    EXPECT_EQ(j["maskH"], 2048);
    EXPECT_EQ(j["projection"], "top");
    EXPECT_EQ(j["objects"], 0);
    // Keys in the documented order.
    std::vector<std::string> keys;
    // This needs a JSON type that keeps insertion order; one that sorts its keys would start with
    // "ambient".
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"kind", "name", "width", "height", "projection", "tileW", "tileH", "maskW",
                                              "maskH", "objects", "walls", "doors", "floors", "roofs", "lights",
                                              "ambient"}));
}

TEST_F(Cli, NewIsoMapHasHalfHeightCells) {
    ASSERT_EQ(run({"new", "-o", path("iso.kmap"), "--projection", "iso", "--tile", "65", "--name", "Isla"}).status, 0);
    const auto j = kalidora::Json::parse(run({"info", path("iso.kmap")}).out);
    EXPECT_EQ(j["name"], "Isla");
    EXPECT_EQ(j["projection"], "iso");
    EXPECT_EQ(j["tileW"], 65);
    // The odd tile size pins the rounding: 65 / 2 = 32.5 goes up to 33, where integer division
    // would give 32.
    EXPECT_EQ(j["tileH"], 33);
}

TEST_F(Cli, BadFilesFailWithTheirMessage) {
    write("empty.kmap", "");
    write("foreign.json", R"({"app":"otro","version":1,"doc":{}})");
    write("broken.kmap", R"({"app":"kalidora-maps","version":1,"doc":{)");
    // This file and the next carry the right app name, unlike foreign.json, so that check is not
    // what rejects them.
    write("badmasks.kmap", R"({"app":"kalidora-maps","version":1,"name":"x","doc":{},"masks":"@@@@"})");
    write("badzlib.kmap", R"({"app":"kalidora-maps","version":1,"name":"x","doc":{},"masks":"AAAAAAAA"})");
    // A folder with a map's suffix exists but cannot be read as a file, and must give the same
    // message as a missing path.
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
        // Searching for an empty message succeeds at position 0, so for those cases the check
        // above, that stderr is not empty, is the one that counts.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
    }
}

TEST_F(Cli, BadUsageExitsTwo) {
    // Neither "a" nor "b" needs to exist: status 2 instead of 1 shows that the surplus argument is
    // refused before a read failure is reported.
    for (const QStringList& args : {QStringList{"info"}, QStringList{"new"}, QStringList{"new", "-o"},
                                    QStringList{"new", "-o", "x.kmap", "--projection", "hex"},
                                    QStringList{"info", "a", "b"}, QStringList{"--bogus"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("Uso:"), std::string::npos);
    }
}

TEST_F(Cli, NewIntoAFolderThatCannotBeWrittenFails) {
    // An ordinary file stands where the output's parent folder should be. Creating a file below it
    // fails even for a privileged user, whom read-only permissions might not stop.
    write("plainfile", "x");
    const RunResult r = run({"new", "-o", path("plainfile") + "/a.kmap"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no se pudo escribir: "), std::string::npos) << r.err;
}

namespace {

// A file that cannot be opened reads as empty, so two missing files would compare equal; callers
// need a separate check that something was written.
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
    const QStringList args{"generate", "world", "-o", path("a.kmundo"), "--kind", "route", "--scenes", "4",
                           "--seed", "musgo", "--theme", "cripta", "--ambient", "noche", "--width", "1600"};
    const RunResult first = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto line = kalidora::Json::parse(first.out);
    EXPECT_EQ(keysOf(line), (std::vector<std::string>{"seed", "scenes", "portals"}));
    EXPECT_EQ(line["seed"], "musgo");
    EXPECT_EQ(line["scenes"], 4);
    // Six fits a chain of four scenes: three neighbouring pairs with a portal each way, 3 * 2 = 6.
    EXPECT_EQ(line["portals"], 6);
    QStringList again = args;
    // Index 3 is the path after -o. Changing only that keeps the seed and all options the same, so
    // the two files must match.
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
    // plat-2 is an inner scene of the route, which fits one door towards each neighbour.
    EXPECT_EQ(j["doors"], 2);
    EXPECT_EQ(j["platforms"]["ground"], 1);
    EXPECT_GE(j["coins"].get<int>(), 3);
    EXPECT_GE(j["hazards"].get<int>(), 1);
    // Only the type is fixed here; whether the generated layout is reachable is left open.
    EXPECT_TRUE(j["reachable"].is_boolean());
    for (const char* key : {"ladders", "enemies", "props", "spawn"})
        EXPECT_TRUE(j.contains(key)) << key;
}

TEST_F(Cli, APlatformSceneJoinsAWorldWithAWayBack) {
    ASSERT_EQ(run({"generate", "world", "-o", path("r.kmundo"), "--kind", "route", "--seed", "ruta"}).status, 0);
    const QStringList add{"generate", "scene", "platform", "-o", path("s.kmundo"), "--into", path("r.kmundo"),
                          "--seed", "mirador", "--theme", "costa"};
    const RunResult added = run(add);
    ASSERT_EQ(added.status, 0) << added.err;
    const auto line = kalidora::Json::parse(added.out);
    // The route was made without --scenes, so 4 after the join means it had 3 by default. Its 4
    // portals plus the single way back make 5.
    EXPECT_EQ(line["scenes"], 4);
    EXPECT_EQ(line["portals"], 5);
    EXPECT_EQ(line["name"], "Mirador");
    QStringList again = add;
    // In this command the output path is at index 4, because "platform" takes a place before -o.
    // The second run reads r.kmundo again, so equal results also need the first run to have left
    // it as it was.
    again[4] = path("t.kmundo");
    ASSERT_EQ(run(again).status, 0);
    EXPECT_EQ(readAll(path("s.kmundo")), readAll(path("t.kmundo")));

    const auto world = kalidora::Json::parse(run({"info", path("s.kmundo")}).out);
    EXPECT_EQ(world["valid"], true);
    // The new scene's id is taken from the command's own output line, so that value must be usable
    // as a --scene argument.
    const auto scene = kalidora::Json::parse(run({"info", path("s.kmundo"), "--scene", QString::fromStdString(line["scene"].get<std::string>())}).out);
    EXPECT_EQ(scene["doors"], 1);
    EXPECT_EQ(scene["width"], 1920);
    const auto file = kalidora::Json::parse(readAll(path("s.kmundo")).toStdString());
    // The way back is expected as the last portal in the file, after those the route already had.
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
    // An empty map.kmap is already there, so this also requires new to replace an existing file.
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
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "route", "--theme", "luna"}, 2, "Tema desconocido"},
        {{"generate", "world", "-o", path("x.kmundo"), "--kind", "route", "--scenes", "muchas"}, 2, "--scenes"},
        {{"generate", "scene", "torre", "-o", path("x.kmundo")}, 2, "Tipo de escena desconocido: torre"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--ambient", "lluvia"}, 2, "Ambiente desconocido"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--into", path("nada.kmundo")}, 1, "no se pudo leer"},
        {{"generate", "scene", "platform", "-o", path("x.kmundo"), "--into", path("map.kmap")}, 1, "map.kmap"},
        {{"info", path("w.kmundo"), "--scene", "plat-9"}, 1, "plat-9"},
        {{"info", path("map.kmap"), "--scene", "plat-1"}, 2, "--scene"},
    };
    // Status 2 covers arguments that are wrong in themselves or do not suit the kind of file, such
    // as --scene on a map. Status 1 covers an input that is missing, is not a world or lacks the
    // scene.
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.join(' ').toStdString() << "\n" << r.err;
    }
    // Each generate case that names an output uses this same path, so one check after the loop
    // shows that no refused command left a file.
    EXPECT_FALSE(QFile::exists(path("x.kmundo")));
}
