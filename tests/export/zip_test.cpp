// The canonical ZIP: the writer's exact bytes, the paths it refuses, and a reader that accepts only
// what the writer makes, whatever else other tools put in an archive.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>

#include "export/ziplayout.h"
#include "export/zipreader.h"
#include "export/zipwriter.h"
#include "world/worldmessage.h"

using namespace kalidora;

namespace {

// Turns a refusal into its message so that tests can compare plain strings. Only WorldError is
// caught: another exception escapes and fails the test, and is not taken for a refusal.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const WorldError& e) {
        return e.what();
    }
    return "(accepted)";
}

std::string writeFailure(const std::vector<ZipEntry>& entries) {
    return failureOf([&] { writeZip(entries); });
}

std::string readFailure(const QByteArray& archive) {
    return failureOf([&] { readCanonicalZip(archive); });
}

// ZIP numbers are stored lowest byte first. The top byte is made unsigned before the shift,
// because a byte promotes to int and a value of 0x80 or more would reach the sign bit. The four
// bytes must exist; there is no range check.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Overwrites in place, lowest byte first, and never lengthens the array, so both bytes must
// already be there.
void set16(QByteArray& b, qsizetype at, std::uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void set32(QByteArray& b, qsizetype at, std::uint32_t v) {
    // For example 0x04034B50 is stored as 50 4B 03 04, the "PK" mark of a local header.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// An archive as another tool might write it: every field can be chosen and the entries stay in the
// given order. With the defaults and sorted names it is what the writer must produce.
struct RawEntry {
    std::string name;
    QByteArray data;
    // Bit 11, which marks the name as UTF-8.
    std::uint16_t flags = 0x0800;
    // 0 means stored without compression. Another value changes only the header field; the data is
    // still written as it is.
    std::uint16_t method = 0;
    // A packed date: day 1 plus month 1 times 32 is 33, with a year offset of 0, the earliest the
    // format can hold.
    std::uint16_t date = 33;
    QByteArray extra = {};
    // Left empty, the checksum is computed from the data; a value here is written even if it is
    // wrong.
    std::optional<std::uint32_t> crc = {};
};

// Grows the local part and the directory side by side in one pass, then joins them and adds the
// end record. Nothing is sorted or checked, so it can also make archives that the reader has to
// refuse.
QByteArray rawZip(const std::vector<RawEntry>& entries) {
    QByteArray local, central;
    // Both kinds of header share one run of fields, from the version needed to the length of the
    // extra field. The directory kind has one more field before that run and several after it, so
    // at moves along instead of using fixed positions.
    const auto header = [](QByteArray& out, const RawEntry& e, bool isCentral, std::uint32_t offset) {
        const std::uint32_t crc =
            e.crc.value_or(crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), e.data.size()));
        // Filled with zeros, so the directory fields not set below, such as comment length, disk
        // number and attributes, stay 0.
        QByteArray h(isCentral ? 46 : 30, '\0');
        qsizetype at = 0;
        set32(h, at, isCentral ? 0x02014B50 : 0x04034B50), at += 4;
        if (isCentral) set16(h, at, 20), at += 2;
        set16(h, at, 20), at += 2;
        set16(h, at, e.flags), at += 2;
        set16(h, at, e.method), at += 2;
        set16(h, at, 0), at += 2;
        set16(h, at, e.date), at += 2;
        set32(h, at, crc), at += 4;
        // The compressed and the real size are the same number, since the data is stored as it is.
        set32(h, at, std::uint32_t(e.data.size())), at += 4;
        set32(h, at, std::uint32_t(e.data.size())), at += 4;
        set16(h, at, std::uint16_t(e.name.size())), at += 2;
        set16(h, at, std::uint16_t(e.extra.size())), at += 2;
        // The offset is the last field of the 46 bytes: 42 + 4.
        if (isCentral) set32(h, 42, offset);
        out += h + QByteArray::fromStdString(e.name) + e.extra;
    };
    for (const RawEntry& e : entries) {
        // Must be taken before the header is added, because the directory points to the start of
        // the local header and not to the data.
        const auto offset = std::uint32_t(local.size());
        header(local, e, false, 0);
        local += e.data;
        header(central, e, true, offset);
    }
    QByteArray end(22, '\0');
    set32(end, 0, 0x06054B50);
    // The entry count appears twice, once for this disk and once for the whole archive.
    set16(end, 8, std::uint16_t(entries.size()));
    set16(end, 10, std::uint16_t(entries.size()));
    set32(end, 12, std::uint32_t(central.size()));
    // The directory follows the local part directly, so the size of that part is also the
    // directory's offset.
    set32(end, 16, std::uint32_t(local.size()));
    return local + central + end;
}

std::vector<std::string> paths(const std::vector<ZipEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.path);
    return out;
}

// Reads a stored archive from the folder named by KALIDORA_TEST_DATA. If it cannot be opened, the
// failure is recorded under its name and the test goes on with empty bytes.
QByteArray fixture(const char* name) {
    QFile f(QString(std::getenv("KALIDORA_TEST_DATA")) + "/export/zip/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Out of order on purpose, with names beyond ASCII and one empty file, so that sorting, the UTF-8
// mark and zero sizes are all exercised.
const std::vector<ZipEntry> kThree = {
    {"escenas/Árbol (1).png", "\x89PNG fake"}, {"design.json", "{}"}, {"assets/vacío.txt", ""}};

} // namespace

TEST(ZipWriter, TheEmptyArchiveIsTheEndRecordAlone) {
    const QByteArray archive = writeZip({});
    // Beyond its four-byte mark the record holds only counts, sizes and an offset, all zero here.
    EXPECT_EQ(archive, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    EXPECT_TRUE(readCanonicalZip(archive).empty());
}

TEST(ZipWriter, OneEntryHasTheDocumentedLayout) {
    const QByteArray archive = writeZip({{"a", "abc"}});
    ASSERT_EQ(archive.size(), 103);                // local 30 + 1 + 3, directory 46 + 1, end 22
    EXPECT_EQ(u32(archive, 14), 0x352441C2u);      // CRC-32 of "abc" in the local header
    // The directory starts at 34, after the local part, and its checksum field lies 16 bytes into
    // the header.
    EXPECT_EQ(u32(archive, 34 + 16), 0x352441C2u); // and in the directory
    EXPECT_EQ(u32(archive, 103 - 22 + 12), 47u);   // directory size
    EXPECT_EQ(u32(archive, 103 - 22 + 16), 34u);   // directory offset
    // Comparing with the independent builder covers all the fields that the spot checks above
    // leave out.
    EXPECT_EQ(archive, rawZip({{"a", "abc"}}));
    EXPECT_EQ(zipCrc32("abc", 3), 0x352441C2u);
}

// Byte order puts capitals before the underscore, that before small letters, and é, whose first
// byte is 0xC3, after them all. A space is lower than b, so "a b" comes before "ab".
TEST(ZipWriter, SortsByUtf8BytesWithPrefixesFirst) {
    const struct {
        std::vector<std::string> given, stored;
    } cases[] = {
        {{"b.png", "A.png", "a/x.png"}, {"A.png", "a/x.png", "b.png"}},
        {{"é.png", "a.png", "_.png", "Z.png"}, {"Z.png", "_.png", "a.png", "é.png"}},
        {{"ab", "a", "a b"}, {"a", "a b", "ab"}},
    };
    for (const auto& c : cases) {
        std::vector<ZipEntry> entries;
        std::vector<RawEntry> raw;
        // Each entry holds its own path as data, so content stored under the wrong name would
        // change the archive.
        for (const auto& p : c.given)
            entries.push_back({p, QByteArray::fromStdString(p)});
        for (const auto& p : c.stored)
            raw.push_back({p, QByteArray::fromStdString(p)});
        const QByteArray archive = writeZip(entries);
        EXPECT_EQ(paths(readCanonicalZip(archive)), c.stored);
        EXPECT_EQ(archive, rawZip(raw)) << c.given[0];
    }
}

TEST(ZipPaths, OnlyPathsEverySystemUnpacksAreStored) {
    // Device names are refused in either case and with extensions after them. So are segments that
    // are empty, are one or two dots, or end in a dot or space, and bytes that are not UTF-8.
    for (const char* p :
         {"CON.txt", "aux", "com1.png", "lpt9", "Nul.tar.gz", "mapa.", "mapa ", "./a", "a/../b", "a//b", "/a",
          "a/", "a\\b", "c:a", "a+b.png", "", "tab\there", "ruta/.", "\xff.png"}) {
        EXPECT_FALSE(isPortablePath(p)) << p;
        EXPECT_EQ(writeFailure({{p, "x"}}), std::string("Ruta no portable: ") + p);
    }
    // Near misses that must pass: a device name counts only as the whole part before the first
    // dot, and com or lpt only with a single digit.
    for (const char* p : {"COM10.png", "console.txt", "Árbol (1).png", "lpt.png", "com.png",
                          "escenas/a_b-c.d.png", "Ελληνικά/日本語 ٣.png", ".oculto"})
        EXPECT_TRUE(isPortablePath(p)) << p;
}

TEST(ZipWriter, NamesThatDifferOnlyInCaseAreOneFile) {
    EXPECT_EQ(writeFailure({{"Escena.PNG", "1"}, {"escena.png", "2"}}), "Ruta duplicada: escena.png");
    // Folders are compared without case too, and so are letters beyond ASCII. The path reported is
    // the later one as given, although "A/" would sort first.
    EXPECT_EQ(writeFailure({{"a/Árbol.png", "1"}, {"A/árbol.png", "2"}}), "Ruta duplicada: A/árbol.png");
}

// The count limit lies between 4096 and 4097 entries. Names have two limits with separate
// messages, one on the path's length in UTF-16 units and one on its UTF-8 bytes.
TEST(ZipWriter, EntryAndNameLimitsAreExact) {
    std::vector<ZipEntry> many;
    for (int i = 0; i < 4096; ++i)
        many.push_back({"f" + std::to_string(i), {}});
    EXPECT_EQ(readCanonicalZip(writeZip(many)).size(), 4096u);
    many.push_back({"one-more", {}});
    EXPECT_EQ(writeFailure(many), "Demasiados archivos para el paquete");

    const std::string ascii220(220, 'a'), ascii221(221, 'a');
    std::string e110, e111; // "é" is one UTF-16 unit but two UTF-8 bytes
    for (int i = 0; i < 110; ++i)
        e110 += "é";
    e111 = e110 + "é";
    EXPECT_EQ(writeFailure({{ascii220, "x"}}), "(accepted)");
    EXPECT_EQ(writeFailure({{ascii221, "x"}}), "Ruta no portable: " + ascii221);
    EXPECT_EQ(writeFailure({{e110, "x"}}), "(accepted)");
    // 111 units pass the first limit, but 222 bytes exceed the 220 allowed by the second.
    EXPECT_EQ(writeFailure({{e111, "x"}}), "Nombre demasiado largo: " + e111);
}

// planLayout needs only names and sizes, so offsets near 4 GiB can be tested without holding such
// data.
TEST(ZipLayout, OffsetsAndTheDirectoryStayWithin32Bits) {
    constexpr std::uint64_t max = 0xFFFFFFFFu;
    const struct {
        const char* why;
        // Each local header takes 30 bytes plus a one-letter name, 31 in all. Data of max - 31
        // therefore ends at max, the last offset the directory may have, and one byte more is too
        // far.
        std::vector<zip::Item> items;
        bool fits;
    } cases[] = {
        {"an entry of 4 GiB", {{"a", max + 1}}, false},
        {"the directory at the last offset", {{"a", max - 31}}, true},
        {"the directory one byte further", {{"a", max - 30}}, false},
        {"a header and the directory at the last offsets", {{"a", max - 63}, {"b", 1}}, true},
        {"a header past 4 GiB", {{"a", max - 30}, {"b", 0}}, false},
    };
    for (const auto& c : cases) {
        const std::string failure = failureOf([&] { zip::planLayout(c.items); });
        EXPECT_EQ(failure, c.fits ? "(accepted)" : "Paquete demasiado grande para ZIP v1") << c.why;
    }
    const zip::Layout fit = zip::planLayout({{"a", max - 63}, {"b", 1}});
    // 31 + (max - 63) = max - 32 is where b begins; its 31 header bytes and one data byte bring
    // the directory to max.
    EXPECT_EQ(fit.items[1].offset, max - 32);
    EXPECT_EQ(fit.centralOffset, max);
}

TEST(ZipReader, GivesBackTheWritersEntriesInArchiveOrder) {
    const QByteArray archive = writeZip(kThree);
    // The stored file pins the exact bytes, so a change made to writer and reader alike still
    // shows.
    EXPECT_EQ(archive, fixture("canonical.zip"));
    const std::vector<ZipEntry> read = readCanonicalZip(archive);
    ASSERT_EQ(paths(read),
              (std::vector<std::string>{"assets/vacío.txt", "design.json", "escenas/Árbol (1).png"}));
    EXPECT_EQ(read[0].data, QByteArray());
    EXPECT_EQ(read[1].data, QByteArray("{}"));
    EXPECT_EQ(read[2].data, QByteArray("\x89PNG fake"));
}

TEST(ZipWriter, LargeEntriesAreSummedInPiecesToTheSameChecksum) {
    // Big enough for the threaded pass, with sizes that are no multiple of its pieces.
    std::vector<ZipEntry> entries = {
        {"b.bin", QByteArray((17 << 20) + 3, '\0')}, {"a.bin", QByteArray(23 << 20, '\0')}, {"c.bin", {}}};
    // A fixed seed gives the same noise in each run, with unsigned overflow wrapping as intended.
    // x carries on from one entry to the next, so their contents differ. The top byte is used
    // because the low bits of such a generator repeat quickly.
    std::uint32_t x = 12345;
    for (auto& e : entries)
        for (char& c : e.data)
            c = char((x = x * 1103515245u + 12345u) >> 24);
    const QByteArray archive = writeZip(entries);
    const std::vector<ZipEntry> read = readCanonicalZip(archive);
    ASSERT_EQ(paths(read), (std::vector<std::string>{"a.bin", "b.bin", "c.bin"}));
    // The indexes cross because b.bin was given first but is stored second.
    EXPECT_EQ(read[0].data, entries[1].data);
    EXPECT_EQ(read[1].data, entries[0].data);
    // The reference is a single zlib pass over the whole data, with no pieces to join.
    const auto direct = [](const QByteArray& d) {
        return std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(d.constData()), uInt(d.size())));
    };
    EXPECT_EQ(u32(archive, 14), direct(entries[1].data));
    EXPECT_EQ(zipCrc32(entries[0].data.constData(), entries[0].data.size()), direct(entries[0].data));
}

// The reader checks entry by entry and gives a specific message where it can. Archives that are
// sound in themselves but differ from the writer's own bytes get the general message about not
// being canonical.
TEST(ZipReader, RefusesWhatTheWriterWouldNotMake) {
    // The first local header starts at 0, which fixes the offsets patched below: flags at 6,
    // method 8, checksum 14, the two sizes 18 and 22, name length 26, extra length 28, the name at
    // 30 and the data at 31.
    const QByteArray good = writeZip({{"a", "abc"}, {"b", "hello"}});
    // Works on a copy, so each case has just its own damage.
    const auto patched = [&](const std::function<void(QByteArray&)>& f) {
        QByteArray b = good;
        f(b);
        return b;
    };
    // The sizes of 0xFFFFFFF0 would wrap round to a small position if added to 31 in 32 bits, so
    // they also test the range check. In the checksum case the second entry is marked as
    // compressed, yet the first one's bad checksum is what gets reported.
    const struct {
        const char* why;
        QByteArray archive;
        std::string message;
    } cases[] = {
        {"deflated", patched([](QByteArray& b) { set16(b, 8, 8); }), "ZIP comprimido o no UTF-8"},
        {"names not marked UTF-8", patched([](QByteArray& b) { set16(b, 6, 0); }),
         "ZIP comprimido o no UTF-8"},
        {"a data descriptor", patched([](QByteArray& b) { set16(b, 6, 0x0808); }),
         "ZIP comprimido o no UTF-8"},
        {"sizes that differ", patched([](QByteArray& b) { set32(b, 22, 4); }),
         "Tamaño de entrada incoherente"},
        {"data past the end",
         patched([](QByteArray& b) { set32(b, 18, 0xFFFFFFF0), set32(b, 22, 0xFFFFFFF0); }),
         "Tamaño de entrada incoherente"},
        {"a name past the end", patched([](QByteArray& b) { set16(b, 26, 0xFFFF); }),
         "Tamaño de entrada incoherente"},
        {"an extra field past the end", patched([](QByteArray& b) { set16(b, 28, 0xFFFF); }),
         "Tamaño de entrada incoherente"},
        {"a changed byte of data", patched([](QByteArray& b) { b[31] = 'x'; }), "CRC inválido: a"},
        {"a byte after the end record", good + '\0', "El ZIP no es canónico para Kalidora Studio"},
        {"nothing at all", QByteArray(), "El ZIP no es canónico para Kalidora Studio"},
        {"an extra field", rawZip({{"a", "abc", 0x0800, 0, 33, "KLDR"}}),
         "El ZIP no es canónico para Kalidora Studio"},
        {"another date", rawZip({{"a", "abc", 0x0800, 0, 34}}), "El ZIP no es canónico para Kalidora Studio"},
        {"entries out of order", rawZip({{"b", "1"}, {"a", "2"}}),
         "El ZIP no es canónico para Kalidora Studio"},
        {"the same name twice", rawZip({{"a", "1"}, {"a", "2"}}), "Ruta duplicada: a"},
        {"names equal but for case", rawZip({{"Escena.PNG", "1"}, {"escena.png", "2"}}),
         "Ruta duplicada: escena.png"},
        {"a device name", rawZip({{"CON.txt", "1"}}), "Ruta no portable: CON.txt"},
        {"a bad checksum before a bad header",
         rawZip({{"a", "1", 0x0800, 0, 33, {}, 7}, {"b", "2", 0x0800, 8}}), "CRC inválido: a"},
        {"Python, deflated", fixture("deflated.zip"), "ZIP comprimido o no UTF-8"},
        {"Python, ASCII names", fixture("ascii-names.zip"), "ZIP comprimido o no UTF-8"},
        {"Python, an extra field", fixture("extra-field.zip"), "El ZIP no es canónico para Kalidora Studio"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFailure(c.archive), c.message) << c.why;
}

TEST(ZipReader, EveryTruncationAndEverySingleByteChangeIsRefused) {
    const QByteArray archive = writeZip(kThree);
    // Starts at 0 and stops one short of the full size, so each proper prefix is tried, the empty
    // one included.
    for (qsizetype n = 0; n < archive.size(); ++n)
        EXPECT_NE(readFailure(archive.left(n)), "(accepted)") << "cut at " << n;
    for (qsizetype i = 0; i < archive.size(); ++i) {
        QByteArray changed = archive;
        // Flips one bit. In a letter of a name this only changes its case and leaves a valid path,
        // so checking names and checksums alone would not be enough.
        changed[i] = char(changed[i] ^ 0x20);
        EXPECT_NE(readFailure(changed), "(accepted)") << "byte " << i;
    }
}

TEST(ZipTools, PythonAndUnzipAcceptTheArchives) {
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so its bytes are on disk before another program
    // reads them.
    const auto save = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const QString one = save("one.zip", writeZip({{"a", "abc"}}));
    const QString three = save("three.zip", writeZip(kThree));
    const QString empty = save("empty.zip", writeZip({}));
    // Gives the exit status, or -1 after a crash, which equals no status expected below. Each
    // program gets at most 30 seconds.
    const auto run = [](const QString& program, const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString python = QStandardPaths::findExecutable("python3");
    const QString unzip = QStandardPaths::findExecutable("unzip");
    // Without the tools the test is skipped, not failed.
    if (python.isEmpty() || unzip.isEmpty()) GTEST_SKIP() << "python3 or unzip is not installed";
    for (const QString& f : {one, three, empty})
        EXPECT_EQ(run(python, {"-m", "zipfile", "-t", f}), 0) << f.toStdString();
    QString listing;
    // Printing the names shows that Python decodes them as UTF-8 and finds them in stored order.
    EXPECT_EQ(run(python, {"-c", "import sys,zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())", three},
                  &listing),
              0);
    EXPECT_EQ(listing.trimmed(), "['assets/vacío.txt', 'design.json', 'escenas/Árbol (1).png']");
    EXPECT_EQ(run(unzip, {"-t", one}), 0);
    EXPECT_EQ(run(unzip, {"-t", three}), 0);
    // unzip reports an empty archive as a warning: status 1, "zipfile is empty".
    QString emptyReport;
    EXPECT_EQ(run(unzip, {"-t", empty}, &emptyReport), 1);
    EXPECT_TRUE(emptyReport.contains("zipfile is empty")) << emptyReport.toStdString();
}
