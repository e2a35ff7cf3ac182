/*
 * Exercises the read and save commands against real files: which input is refused, in what order
 * the checks run, and what is left on disk afterwards. Errors are compared in full where the
 * program words them, and by prefix where the system's reason follows. Many tests also list the
 * folder or look for the target, to show that a refused or failed save leaves neither a temporary
 * file nor a changed target. The last test covers the queue that runs commands in order.
 */
#include "hostfixture.h"

#include "host/safewrite.h"

#include <regex>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kalidora;
using namespace kalidora::testing;

namespace {
// The real eight-byte PNG signature followed by filler. It is no complete picture, yet saving
// accepts it, because the check looks at the start of the data only.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + "IHDR-rest";
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + "JFIF-rest";
// The signature of the ZIP end record, which is how an archive without entries begins.
const QByteArray kEmptyZip("PK\x05\x06", 4);
} // namespace

TEST_F(HostTest, BlankPathsAreRefusedBeforeAnyDiskAccess) {
    // Blank includes tabs, line ends and Unicode spaces, not just the ASCII space.
    for (const char* text : {"", "   ", "\t\n", "\xE3\x80\x80" /* ideographic space */}) {
        const host::Path path = pathFromUtf8(text);
        EXPECT_EQ(errorOf(host::fileRead(path)), "ruta vacía");
        EXPECT_EQ(errorOf(host::fileSave(path, "x")), "ruta vacía");
        EXPECT_EQ(errorOf(host::projectSave(path, "x", {})), "ruta vacía");
        EXPECT_EQ(errorOf(host::binarySave(path, kPng)), "ruta vacía");
        EXPECT_EQ(errorOf(host::packageSave(path, kEmptyZip)), "ruta vacía");
    }
    // The asset reader has no blank check: an empty path fails as the system reports it.
    const std::string e = errorOf(host::readAsset(""));
    EXPECT_TRUE(e.starts_with("no se pudo leer el asset: ")) << e;
    // Being longer than the prefix shows that the system's reason was added.
    EXPECT_GT(e.size(), std::string("no se pudo leer el asset: ").size());
}

TEST_F(HostTest, SavedTextReadsBackAndCreatesMissingFolders) {
    const std::string path = str("a/b/c/mapa.kmap");
    ASSERT_TRUE(host::fileSave(path, "{\"v\":1} ñ").ok);
    ASSERT_TRUE(host::fileSave(path, "segunda").ok); // replaces the first
    const auto read = host::fileRead(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value, "segunda");
    // Two saves must leave a single entry, with no temporary file.
    EXPECT_EQ(entryNames(at("a/b/c")), std::vector<std::string>{"mapa.kmap"});
}

TEST_F(HostTest, FileReadFailures) {
    writeBytes(at("latin1.txt"), "caf\xE9");
    EXPECT_EQ(errorOf(host::fileRead(str("latin1.txt"))), "el archivo no es texto UTF-8");

    const std::string missing = errorOf(host::fileRead(str("nada.kmap")));
    // The prefix is 17 characters long, so a longer message carries a reason.
    EXPECT_TRUE(missing.starts_with("no se pudo leer: ") && missing.size() > 17) << missing;

    // A sparse file one byte over the limit: refused by size without reading it.
    { std::ofstream(at("grande.kmap")); }
    // Growing the file by resizing lets the file system leave it unfilled, which makes a huge file
    // cheap to create.
    fs::resize_file(at("grande.kmap"), kTextReadLimit + 1);
    EXPECT_EQ(errorOf(host::fileRead(str("grande.kmap"))), "el archivo es demasiado grande");
}

TEST_F(HostTest, TextLimitAcceptsExactlySixtyFourMebibytes) {
    // The limit itself is allowed. Reading the same text back also shows that the read limit is
    // not below the write limit.
    std::string text(kTextWriteLimit, 'k');
    ASSERT_TRUE(host::fileSave(str("exacto.kmap"), text).ok);
    const auto back = host::fileRead(str("exacto.kmap"));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.value.size(), kTextWriteLimit);
    ASSERT_TRUE(host::autosaveWrite(text).ok);
    EXPECT_EQ(fs::file_size(at("datos/com.kalidora.maps/autosave.kmap")), kTextWriteLimit);

    // One byte more must be refused by the three text commands, with autosave using a wording of
    // its own.
    text.push_back('k');
    EXPECT_EQ(errorOf(host::fileSave(str("mas.kmap"), text)), "el proyecto es demasiado grande");
    EXPECT_EQ(errorOf(host::projectSave(str("mas.kmap"), text, {})), "el proyecto es demasiado grande");
    EXPECT_EQ(errorOf(host::autosaveWrite(text)), "el autoguardado es demasiado grande");
    // The refusal comes before anything is created, and the autosave written earlier keeps its
    // size below.
    EXPECT_FALSE(fs::exists(at("mas.kmap")));
    EXPECT_EQ(fs::file_size(at("datos/com.kalidora.maps/autosave.kmap")), kTextWriteLimit);
}

TEST_F(HostTest, BinaryAndPackageChecksRunInOrder) {
    enum Command { Binary, Package };
    struct Case {
        // The PNG check wants the whole signature, so its first seven bytes are refused like empty
        // data. A package may start as an archive with entries or as an empty one; another record
        // type such as PK 01 02, or a signature cut to three bytes, is refused.
        Command command;
        QByteArray bytes;
        const char* error; // nullptr: saved
    } cases[] = {
        {Binary, kPng, nullptr},
        {Binary, kJpeg, "el contenido no es un PNG válido"},
        {Binary, kPng.left(7), "el contenido no es un PNG válido"},
        {Binary, QByteArray(), "el contenido no es un PNG válido"},
        {Package, kEmptyZip, nullptr}, // an empty archive
        {Package, QByteArray("PK\x03\x04", 4) + "entries", nullptr},
        {Package, QByteArray("PK\x01\x02", 4), "el contenido no es un paquete ZIP válido"},
        {Package, QByteArray("PK\x05", 3), "el contenido no es un paquete ZIP válido"},
        {Package, kPng, "el contenido no es un paquete ZIP válido"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, so a refused save can be checked by the file not existing.
        const fs::path path = at("out/" + std::to_string(n++) + ".bin");
        const CommandResult r =
            c.command == Binary ? host::binarySave(path, c.bytes) : host::packageSave(path, c.bytes);
        // The counter has already moved on, hence n - 1 for the case just run.
        SCOPED_TRACE(std::to_string(n - 1) + ": " + c.bytes.toHex().toStdString());
        if (!c.error) {
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(readBytes(path), c.bytes.toStdString());
        } else {
            EXPECT_EQ(errorOf(r), c.error);
            EXPECT_FALSE(fs::exists(path));
        }
    }
}

TEST_F(HostTest, BytesOverTheLimitAreRefusedBeforeTheirSignature) {
    // Over the limit and not a picture: the size answers first.
    const QByteArray huge(qsizetype(kBinaryWriteLimit) + 1, 'A');
    EXPECT_EQ(errorOf(host::binarySave(at("huge.png"), huge)), "el archivo supera el límite de 128 MB");
    EXPECT_EQ(errorOf(host::packageSave(at("huge.zip"), huge)), "el archivo supera el límite de 128 MB");
    EXPECT_FALSE(fs::exists(at("huge.png")));
    EXPECT_FALSE(fs::exists(at("huge.zip")));
}

TEST(SafeWrite, TemporaryNameSitsBesideTheTarget) {
    // The temporary file must share the target's folder, since a rename can replace the target in
    // one step only within one file system.
    const std::regex named(R"(^dir/sub/mapa\.kmap\.tmp-[0-9]+$)");
    EXPECT_TRUE(std::regex_match(temporaryPathFor("dir/sub/mapa.kmap").generic_string(), named));
    // A path ending in a slash has no file name, and "archivo" stands in for it.
    const std::regex unnamed(R"(^dir/archivo\.tmp-[0-9]+$)");
    EXPECT_TRUE(std::regex_match(temporaryPathFor("dir/").generic_string(), unnamed));
}

TEST_F(HostTest, FailedWritesLeaveTargetsUnchanged) {
    // The parent "folder" is a regular file: the folder cannot be made.
    writeBytes(at("bloque"), "soy un archivo");
    const std::string underFile = errorOf(host::fileSave(str("bloque/mapa.kmap"), "x"));
    // The prefix has 21 characters; anything beyond it is the system's reason.
    EXPECT_TRUE(underFile.starts_with("no se pudo escribir: ") && underFile.size() > 21) << underFile;
    EXPECT_EQ(readBytes(at("bloque")), "soy un archivo");
    // writeAtomic returns an error text, and an empty one means success.
    EXPECT_FALSE(writeAtomic(str("bloque/otro.png"), "x").empty());

    // The target is a folder: the rename fails and the temporary file is removed.
    writeBytes(at("lugar/mapa.kmap/dentro.txt"), "intacto");
    // The signature is valid, so the save gets past the checks and fails only when the finished
    // file is renamed onto the folder.
    const std::string onFolder = errorOf(host::binarySave(at("lugar/mapa.kmap"), kPng));
    EXPECT_TRUE(onFolder.starts_with("no se pudo escribir: ")) << onFolder;
    EXPECT_EQ(readBytes(at("lugar/mapa.kmap/dentro.txt")), "intacto");
    EXPECT_EQ(entryNames(at("lugar")), std::vector<std::string>{"mapa.kmap"});
}

#ifndef _WIN32
// Writing stops half-way (file size limit): the old file must survive whole, even for root.
TEST_F(HostTest, WriteCutShortKeepsTheOldFile) {
    writeBytes(at("viejo.kmap"), "contenido anterior");
    // Exceeding the file size limit raises this signal, which would end the process by default.
    // Ignored, it lets the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 10000 bytes against a limit of 4096, so the write fails after part of the data.
    const CommandResult r = host::fileSave(str("viejo.kmap"), std::string(10000, 'n'));
    // Restored before the checks, so that output from failures and later tests is not limited too.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(errorOf(r).starts_with("no se pudo escribir: ")) << errorOf(r);
    EXPECT_EQ(readBytes(at("viejo.kmap")), "contenido anterior");
    EXPECT_EQ(entryNames(root_), (std::vector<std::string>{"viejo.kmap"}));
}
#endif

TEST_F(HostTest, ReadAssetAnswersTheBytesAndTheirMediaType) {
    // The files all hold the same PNG bytes, so the media type can come only from the extension,
    // whatever its case. An unlisted extension is refused, as are a name without one and ".png",
    // which has a leading dot but no extension.
    struct Case {
        const char* file;
        const char* answer; // a media type, or the error
    } cases[] = {
        {"a.png", "image/png"},     {"b.JPG", "image/jpeg"},    {"c.jpeg", "image/jpeg"},
        {"d.WebP", "image/webp"},   {"e.svg", "image/svg+xml"}, {"f.gif", nullptr},
        {"sin-extension", nullptr}, {".png", nullptr},
    };
    for (const Case& c : cases) {
        writeBytes(at(c.file), kPng.toStdString());
        const auto r = host::readAsset(at(c.file));
        if (c.answer) {
            ASSERT_TRUE(r.ok) << c.file << ": " << r.error;
            EXPECT_EQ(r.value.mediaType, c.answer);
            EXPECT_EQ(r.value.bytes, kPng);
        } else {
            EXPECT_EQ(errorOf(r), "formato de asset no admitido") << c.file;
        }
    }
    EXPECT_TRUE(errorOf(host::readAsset(at("falta.png"))).starts_with("no se pudo leer el asset: "));
    { std::ofstream(at("enorme.png")); }
    // One byte over the limit, made by resizing as for the text file.
    fs::resize_file(at("enorme.png"), kAssetReadLimit + 1);
    EXPECT_EQ(errorOf(host::readAsset(at("enorme.png"))), "el asset supera el límite de 96 MB");
}

TEST_F(HostTest, PathsWithNulCharactersAreNotCutShort) {
    // The explicit length of 6 keeps the NUL, at which a C string would end. Passed on as a C
    // string, the path would become "corto" and the save would succeed under the wrong name; the
    // last check looks for that file.
    const host::Path path = pathFromUtf8(str("corto") + std::string("\0.kmap", 6));
    EXPECT_TRUE(errorOf(host::fileSave(path, "x")).starts_with("no se pudo escribir: "));
    EXPECT_TRUE(errorOf(host::projectSave(path, "x", {})).starts_with("no se pudo escribir: "));
    EXPECT_TRUE(errorOf(host::binarySave(path, kPng)).starts_with("no se pudo escribir: "));
    EXPECT_TRUE(errorOf(host::packageSave(path, kEmptyZip)).starts_with("no se pudo escribir: "));
    EXPECT_TRUE(errorOf(host::fileRead(path)).starts_with("no se pudo leer: "));
    EXPECT_TRUE(errorOf(host::readAsset(path)).starts_with("no se pudo leer el asset: "));
    // Scanning has no reason to add and reports the path as a missing folder.
    EXPECT_EQ(errorOf(host::scanAssets(path)), "la carpeta no existe");
    EXPECT_FALSE(fs::exists(at("corto")));
}

// Each read is queued right behind its own write and must see that write's number. If commands
// overlapped or changed places, a read could find a neighbour's number or a missing file.
TEST_F(HostTest, QueuedCommandsRunOneAtATimeInArrivalOrder) {
    const fs::path path = at("cola.txt");
    std::vector<QFuture<StorageResult<std::string>>> reads;
    for (int i = 0; i < 40; ++i) {
        host::enqueue([path, i] { return host::fileSave(path, std::to_string(i)); });
        reads.push_back(host::enqueue([path] { return host::fileRead(path); }));
    }
    for (int i = 0; i < 40; ++i) {
        // Waits until that read has finished. The futures of the writes are dropped, as a failed
        // write would show up in the value read here.
        const auto r = reads[static_cast<std::size_t>(i)].result();
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, std::to_string(i));
    }
}
