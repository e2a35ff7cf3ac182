#include "hostfixture.h"

#include "base/base64.h"
#include "host/safewrite.h"

#include <regex>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kalidora;
using namespace kalidora::testing;

namespace {
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR-rest";
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF-rest";
} // namespace

TEST_F(HostTest, BlankPathsAreRefusedBeforeAnyDiskAccess) {
    const std::string b64 = base64Encode(kPng);
    for (const std::string path : {"", "   ", "\t\n", "\xE3\x80\x80" /* ideographic space */}) {
        EXPECT_EQ(errorOf(host::fileRead(path)), "ruta vacía");
        EXPECT_EQ(errorOf(host::fileSave(path, "x")), "ruta vacía");
        EXPECT_EQ(errorOf(host::projectSave(path, "x", {})), "ruta vacía");
        EXPECT_EQ(errorOf(host::binarySave(path, b64)), "ruta vacía");
        EXPECT_EQ(errorOf(host::packageSave(path, base64Encode("PK\x05\x06"))), "ruta vacía");
    }
    // The asset reader has no blank check: an empty path fails as the system reports it.
    const std::string e = errorOf(host::readAssetB64(""));
    EXPECT_TRUE(e.starts_with("no se pudo leer el asset: ")) << e;
    EXPECT_GT(e.size(), std::string("no se pudo leer el asset: ").size());
}

TEST_F(HostTest, SavedTextReadsBackAndCreatesMissingFolders) {
    const std::string path = str("a/b/c/mapa.kmap");
    ASSERT_TRUE(host::fileSave(path, "{\"v\":1} ñ").ok);
    ASSERT_TRUE(host::fileSave(path, "segunda").ok); // replaces the first
    const CommandResult read = host::fileRead(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value, "segunda");
    EXPECT_EQ(entryNames(at("a/b/c")), std::vector<std::string>{"mapa.kmap"});
}

TEST_F(HostTest, FileReadFailures) {
    writeBytes(at("latin1.txt"), "caf\xE9");
    EXPECT_EQ(errorOf(host::fileRead(str("latin1.txt"))), "el archivo no es texto UTF-8");

    const std::string missing = errorOf(host::fileRead(str("nada.kmap")));
    EXPECT_TRUE(missing.starts_with("no se pudo leer: ") && missing.size() > 17) << missing;

    // A sparse file one byte over the limit: refused by size without reading it.
    { std::ofstream(at("grande.kmap")); }
    fs::resize_file(at("grande.kmap"), kTextReadLimit + 1);
    EXPECT_EQ(errorOf(host::fileRead(str("grande.kmap"))), "el archivo es demasiado grande");
}

TEST_F(HostTest, TextLimitAcceptsExactlySixtyFourMebibytes) {
    std::string text(kTextWriteLimit, 'k');
    ASSERT_TRUE(host::fileSave(str("exacto.kmap"), text).ok);
    const CommandResult back = host::fileRead(str("exacto.kmap"));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.value.get_ref<const std::string&>().size(), kTextWriteLimit);
    ASSERT_TRUE(host::autosaveWrite(text).ok);
    EXPECT_EQ(fs::file_size(at("datos/com.kalidora.maps/autosave.kmap")), kTextWriteLimit);

    text.push_back('k');
    EXPECT_EQ(errorOf(host::fileSave(str("mas.kmap"), text)), "el proyecto es demasiado grande");
    EXPECT_EQ(errorOf(host::projectSave(str("mas.kmap"), text, {})), "el proyecto es demasiado grande");
    EXPECT_EQ(errorOf(host::autosaveWrite(text)), "el autoguardado es demasiado grande");
    EXPECT_FALSE(fs::exists(at("mas.kmap")));
    EXPECT_EQ(fs::file_size(at("datos/com.kalidora.maps/autosave.kmap")), kTextWriteLimit);
}

TEST_F(HostTest, BinaryAndPackageChecksRunInOrder) {
    struct Case {
        const char* command;
        std::string base64;
        const char* error; // nullptr: saved
    } cases[] = {
        {"binary_save", base64Encode(kPng), nullptr},
        {"binary_save", base64Encode(kJpeg), "el contenido no es un PNG válido"},
        {"binary_save", base64Encode(kPng.substr(0, 7)), "el contenido no es un PNG válido"},
        {"binary_save", "", "el contenido no es un PNG válido"},
        {"binary_save", "iVBORw0KGgo", "base64 inválido: "},   // unpadded
        {"binary_save", "Zh==", "base64 inválido: "},          // leftover bits set
        {"binary_save", "iVBO Rw0KGgo=", "base64 inválido: "}, // white space
        {"package_save", base64Encode("PK\x05\x06"), nullptr}, // an empty archive
        {"package_save", base64Encode(std::string("PK\x03\x04", 4) + "entries"), nullptr},
        {"package_save", base64Encode("PK\x01\x02"), "el contenido no es un paquete ZIP válido"},
        {"package_save", base64Encode("PK\x05"), "el contenido no es un paquete ZIP válido"},
        {"package_save", base64Encode(kPng), "el contenido no es un paquete ZIP válido"},
        {"package_save", "UEsFBg=", "base64 inválido: "},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = str("out/" + std::to_string(n++) + ".bin");
        const CommandResult r = runHostCommand(c.command, {{"path", path}, {"base64", c.base64}});
        SCOPED_TRACE(std::string(c.command) + " " + c.base64);
        if (!c.error) {
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_TRUE(r.value.is_null());
            EXPECT_EQ(base64Encode(readBytes(path)), c.base64);
        } else {
            EXPECT_TRUE(errorOf(r).starts_with(c.error)) << errorOf(r);
            EXPECT_FALSE(fs::exists(path));
        }
    }
}

TEST_F(HostTest, OversizedBase64IsRefusedFromItsLength) {
    // All 'A's decode to zero bytes: 44,739,243 groups make 128 MiB and one byte.
    Json args = {{"path", str("huge.png")}};
    args["base64"] = std::string(4 * 44739243, 'A');
    EXPECT_EQ(errorOf(runHostCommand("binary_save", args)), "el archivo supera el límite de 128 MB");
    EXPECT_EQ(errorOf(runHostCommand("package_save", args)), "el archivo supera el límite de 128 MB");
    // A text that could not be decoded still says so, whatever its length.
    args["base64"].get_ref<std::string&>()[1000] = '!';
    EXPECT_TRUE(errorOf(runHostCommand("binary_save", args)).starts_with("base64 inválido: "));
    EXPECT_FALSE(fs::exists(at("huge.png")));
}

TEST(SafeWrite, TemporaryNameSitsBesideTheTarget) {
    const std::regex named(R"(^dir/sub/mapa\.kmap\.tmp-[0-9]+$)");
    EXPECT_TRUE(std::regex_match(temporaryPathFor("dir/sub/mapa.kmap").generic_string(), named));
    const std::regex unnamed(R"(^dir/archivo\.tmp-[0-9]+$)");
    EXPECT_TRUE(std::regex_match(temporaryPathFor("dir/").generic_string(), unnamed));
}

TEST_F(HostTest, FailedWritesLeaveTargetsUnchanged) {
    // The parent "folder" is a regular file: the folder cannot be made.
    writeBytes(at("bloque"), "soy un archivo");
    const std::string underFile = errorOf(host::fileSave(str("bloque/mapa.kmap"), "x"));
    EXPECT_TRUE(underFile.starts_with("no se pudo escribir: ") && underFile.size() > 21) << underFile;
    EXPECT_EQ(readBytes(at("bloque")), "soy un archivo");
    EXPECT_FALSE(writeAtomic(str("bloque/otro.png"), "x").empty());

    // The target is a folder: the rename fails and the temporary file is removed.
    writeBytes(at("lugar/mapa.kmap/dentro.txt"), "intacto");
    const std::string onFolder = errorOf(host::binarySave(str("lugar/mapa.kmap"), base64Encode(kPng)));
    EXPECT_TRUE(onFolder.starts_with("no se pudo escribir: ")) << onFolder;
    EXPECT_EQ(readBytes(at("lugar/mapa.kmap/dentro.txt")), "intacto");
    EXPECT_EQ(entryNames(at("lugar")), std::vector<std::string>{"mapa.kmap"});
}

#ifndef _WIN32
// Writing stops half-way (file size limit): the old file must survive whole, even for root.
TEST_F(HostTest, WriteCutShortKeepsTheOldFile) {
    writeBytes(at("viejo.kmap"), "contenido anterior");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const CommandResult r = host::fileSave(str("viejo.kmap"), std::string(10000, 'n'));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(errorOf(r).starts_with("no se pudo escribir: ")) << errorOf(r);
    EXPECT_EQ(readBytes(at("viejo.kmap")), "contenido anterior");
    EXPECT_EQ(entryNames(root_), (std::vector<std::string>{"viejo.kmap"}));
}
#endif

TEST_F(HostTest, ReadAssetAnswersDataAddresses) {
    struct Case {
        const char* file;
        const char* answer; // a media type, or the error
    } cases[] = {
        {"a.png", "image/png"},     {"b.JPG", "image/jpeg"},    {"c.jpeg", "image/jpeg"},
        {"d.WebP", "image/webp"},   {"e.svg", "image/svg+xml"}, {"f.gif", nullptr},
        {"sin-extension", nullptr}, {".png", nullptr},
    };
    for (const Case& c : cases) {
        writeBytes(at(c.file), kPng);
        const CommandResult r = host::readAssetB64(str(c.file));
        if (c.answer) {
            ASSERT_TRUE(r.ok) << c.file << ": " << r.error;
            EXPECT_EQ(r.value, std::string("data:") + c.answer + ";base64," + base64Encode(kPng));
        } else {
            EXPECT_EQ(errorOf(r), "formato de asset no admitido") << c.file;
        }
    }
    EXPECT_TRUE(errorOf(host::readAssetB64(str("falta.png"))).starts_with("no se pudo leer el asset: "));
    { std::ofstream(at("enorme.png")); }
    fs::resize_file(at("enorme.png"), kAssetReadLimit + 1);
    EXPECT_EQ(errorOf(host::readAssetB64(str("enorme.png"))), "el asset supera el límite de 96 MB");
}

TEST_F(HostTest, ArgumentErrorsNameTheCommandAndTheArgument) {
    struct Case {
        const char* command;
        Json args;
        const char* argument;
    } cases[] = {
        {"file_read", Json::object(), "path"},
        {"file_read", {{"path", 3}}, "path"},
        {"file_save", {{"path", "x"}}, "contents"},
        {"file_save", {{"path", "x"}, {"contents", nullptr}}, "contents"},
        {"project_save", {{"path", "x"}, {"contents", ""}}, "copies"},
        {"project_save", {{"path", "x"}, {"contents", ""}, {"copies", "a.png"}}, "copies"},
        {"project_save", Json::parse(R"({"path":"x","contents":"","copies":[{"src":"a"}]})"), "rel"},
        {"project_save", Json::parse(R"({"path":"x","contents":"","copies":[7]})"), "copies[0]"},
        {"binary_save", {{"path", "x"}}, "base64"},
        {"package_save", Json::parse(R"({"path":"x","base64":[1,2]})"), "base64"},
        {"scan_assets", {{"carpeta", "x"}}, "folder"},
        {"read_asset_b64", Json(nullptr), "path"},
        {"autosave_write", Json::array(), "contents"},
    };
    for (const Case& c : cases) {
        const std::string e = errorOf(runHostCommand(c.command, c.args));
        EXPECT_NE(e.find(c.command), std::string::npos) << e;
        EXPECT_NE(e.find(std::string("\"") + c.argument + "\""), std::string::npos) << e;
    }
    EXPECT_EQ(errorOf(runHostCommand("format_disk", Json::object())), "comando desconocido: format_disk");
    // Commands without arguments ignore whatever record comes along.
    EXPECT_TRUE(runHostCommand("autosave_read", Json(nullptr)).ok);
    EXPECT_FALSE(fs::exists(at("x")));
}

TEST_F(HostTest, PathsWithNulCharactersAreNotCutShort) {
    const std::string path = str("corto") + std::string("\0.kmap", 6);
    EXPECT_TRUE(errorOf(host::fileSave(path, "x")).starts_with("no se pudo escribir: "));
    EXPECT_TRUE(errorOf(host::fileRead(path)).starts_with("no se pudo leer: "));
    EXPECT_FALSE(fs::exists(at("corto")));
}

TEST_F(HostTest, QueuedCommandsRunOneAtATimeInArrivalOrder) {
    const std::string path = str("cola.txt");
    std::vector<QFuture<CommandResult>> reads;
    for (int i = 0; i < 40; ++i) {
        submitHostCommand("file_save", {{"path", path}, {"contents", std::to_string(i)}});
        reads.push_back(submitHostCommand("file_read", {{"path", path}}));
    }
    for (int i = 0; i < 40; ++i) {
        const CommandResult r = reads[static_cast<std::size_t>(i)].result();
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, std::to_string(i));
    }
}

TEST(HostJson, RecordsTravelBothWays) {
    const std::vector<ScanHit> hits = {{"/c/Tree.PNG", "Tree", "png", "{\"w\":2}"},
                                       {"/c/x.svg", "x", "svg", {}}};
    EXPECT_EQ(host::scanHitsFromJson(host::scanHitsToJson(hits)), hits);
    EXPECT_EQ(host::scanHitsToJson(hits)[1]["meta"], nullptr);
    EXPECT_EQ(host::copiesToJson({{"/a.png", "assets/a.png"}}),
              Json::parse(R"([{"src":"/a.png","rel":"assets/a.png"}])"));
    EXPECT_EQ(host::warningsFromJson(Json::parse(R"(["a", 3, "b"])")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(host::warningsFromJson(nullptr).empty());
    EXPECT_EQ(host::scanHitsFromJson(Json::parse(R"([{"path":"p"}])")),
              (std::vector<ScanHit>{{"p", "", "", {}}}));
}
