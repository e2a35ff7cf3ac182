// "kalidora-maps zip check" as a user runs it: the entries of a canonical archive as JSON, and the
// reader's message with status 1 for anything else.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/jsonvalue.h"
#include "export/zipwriter.h"

using namespace kalidora;

namespace {

struct RunResult {
    // Placeholder until run() fills it in. The tests expect 0 for success, 1 for a refused or
    // unreadable file and 2 for wrong arguments.
    int status = -1;
    std::string out;
    std::string err;
};

RunResult run(const QStringList& args) {
    QProcess p;
    p.start(KALIDORA_MAPS_BINARY, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

class ZipCheck : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Returns the path to hand to run(). The file is flushed and closed when f goes out of scope
    // on return, so the child process finds the complete bytes.
    QString save(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    }
};

} // namespace

TEST_F(ZipCheck, ListsTheEntriesOfACanonicalArchive) {
    // The entries go in as b, a and are expected back as a, b. The 205 bytes are two local headers
    // of 30, two central records of 46, the end record of 22, both names twice (2 x 13, as Á takes
    // two bytes) and 5 bytes of content.
    const RunResult r = run({"zip", "check", save("p.zip", writeZip({{"b/Árbol.png", "xy"}, {"a", "abc"}}))});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"entries\":2,\"bytes\":205,\"files\":[{\"path\":\"a\",\"size\":3,\"crc32\":\"352441c2\"},"
              "{\"path\":\"b/Árbol.png\",\"size\":2,\"crc32\":\"8fe62899\"}]}\n");
    // With no entries only the 22-byte end record remains.
    const RunResult empty = run({"zip", "check", save("e.zip", writeZip({}))});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "{\"entries\":0,\"bytes\":22,\"files\":[]}\n");
}

TEST_F(ZipCheck, RefusesOtherArchivesWithTheReadersMessage) {
    // Local header and name take 31 bytes, so left(32) below keeps one of the three content bytes,
    // while dropping the last 10 bytes cuts into the end record.
    const QByteArray good = writeZip({{"a", "abc"}});
    const auto fixture = [](const char* name) {
        QFile f(QString(std::getenv("KALIDORA_TEST_DATA")) + "/export/zip/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // A local header stores its two sizes little-endian at offsets 18 and 22, so indexes 21 and 25
    // are their top bytes.
    QByteArray overlong = good;
    overlong[21] = overlong[25] = char(0x10); // both sizes say 256 MiB, three bytes remain
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"deflated.zip", fixture("deflated.zip"), "ZIP comprimido o no UTF-8"},
        {"extra.zip", fixture("extra-field.zip"), "El ZIP no es canónico para Kalidora Studio"},
        {"truncated.zip", good.left(good.size() - 10), "El ZIP no es canónico para Kalidora Studio"},
        {"cut-in-data.zip", good.left(32), "Tamaño de entrada incoherente"},
        {"overlong.zip", overlong, "Tamaño de entrada incoherente"},
    };
    for (const auto& c : cases) {
        const RunResult r = run({"zip", "check", save(c.name, c.bytes)});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, std::string(c.message) + "\n") << c.name;
    }
}

// A wrong argument count or an unknown subcommand gives 2; a file that cannot be read gives 1,
// like a refused archive.
TEST_F(ZipCheck, BadUsageAndMissingFiles) {
    EXPECT_EQ(run({"zip"}).status, 2);
    EXPECT_EQ(run({"zip", "check"}).status, 2);
    EXPECT_EQ(run({"zip", "check", "a.zip", "b.zip"}).status, 2);
    EXPECT_EQ(run({"zip", "list", "a.zip"}).status, 2);
    const RunResult missing = run({"zip", "check", dir.filePath("nada.zip")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no se pudo leer el archivo"), std::string::npos) << missing.err;
}
