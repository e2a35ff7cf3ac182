// The command line as a user runs it: the real program, its output and its exit status.
#include <QDir>
#include <QFile>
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
    for (const char* c : {"new", "info"}) EXPECT_NE(h.out.find(std::string("kalidora-maps ") + c), std::string::npos) << c;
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
