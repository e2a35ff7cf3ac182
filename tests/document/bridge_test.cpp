// The bridge over a fake desktop: dialogs answer what the test says, the disk is a temporary folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "document/bridge.h"
#include "document/mapfile.h"

using namespace kalidora;
using namespace kalidora::bridge;

namespace {

// One `answer` serves all three dialogs, and an empty one stands for a cancelled dialog. The
// arguments are recorded so that a test can tell whether a dialog came up and what it offered.
struct FakeDesktop : DesktopHost {
    std::optional<std::string> answer;
    std::vector<std::string> asked; // titles of the dialogs shown
    std::string lastDefaultName;
    std::vector<FileFilter> lastFilters;
    std::string title;
    int shows = 0;
    std::optional<std::string> openFileDialog(const std::string& t,
                                              const std::vector<FileFilter>& f) override {
        asked.push_back(t);
        lastFilters = f;
        return answer;
    }
    std::optional<std::string> saveFileDialog(const std::string& t, const std::string& name,
                                              const std::vector<FileFilter>& f) override {
        asked.push_back(t);
        lastDefaultName = name;
        lastFilters = f;
        return answer;
    }
    std::optional<std::string> folderDialog(const std::string& t) override {
        asked.push_back(t);
        return answer;
    }
    void openPath(const std::string&) override {}
    void setWindowTitle(const std::string& t) override { title = t; }
    void showWindow() override { ++shows; }
};

class Bridge : public ::testing::Test {
protected:
    FakeDesktop desktop;
    QTemporaryDir dir;
    // The data folder is named here but not created, so the autosave code has to make it on its
    // first write.
    void SetUp() override {
        qputenv("KALIDORA_MAPS_DATA_DIR", dir.filePath("data").toUtf8());
        setDesktopHost(&desktop);
    }
    // The host pointer aims at a member of this fixture, which is destroyed after the test; left
    // in place, it would dangle.
    void TearDown() override { setDesktopHost(nullptr); }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
};

} // namespace

TEST(BridgePaths, BaseDirJoin) {
    // Both separators split a path and the last one wins: "a/b\\c.png" gives "a/b" and "c.png". A
    // file directly under the root has an empty folder, the same as a bare name.
    struct Case {
        const char* path;
        const char* base;
        const char* dir;
    } cases[] = {
        {"/home/ana/mapa.kmap", "mapa.kmap", "/home/ana"},
        {"C:\\Mapas\\castillo.kmap", "castillo.kmap", "C:\\Mapas"},
        {"/mapa.kmap", "mapa.kmap", ""},
        {"mapa.kmap", "mapa.kmap", ""},
        {"a/b\\c.png", "c.png", "a/b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(baseName(c.path), c.base) << c.path;
        EXPECT_EQ(dirName(c.path), c.dir) << c.path;
    }
    // Trailing separators are dropped and one is put back in the style of the folder: a backslash
    // after C:\Mapas, a slash after /tmp.
    EXPECT_EQ(joinPath("C:\\Mapas\\\\", "a.png"), "C:\\Mapas\\a.png");
    EXPECT_EQ(joinPath("/tmp//", "a.png"), "/tmp/a.png");
    EXPECT_EQ(joinPath("/tmp", "a.png"), "/tmp/a.png");
}

TEST_F(Bridge, SaveAsksOnlyWithoutAPathOrWithSaveAs) {
    const MapDocument doc = newMapDocument(256, 256);
    desktop.answer = path("dialog.kmap");
    // With neither name nor path the dialog is shown, and its suggested name falls back to
    // mapa.kmap.
    auto first = saveProjectFile(doc, "", "", false).result();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, path("dialog.kmap"));
    ASSERT_EQ(desktop.asked, std::vector<std::string>{"Guardar mapa"});
    EXPECT_EQ(desktop.lastDefaultName, "mapa.kmap");
    ASSERT_EQ(desktop.lastFilters.size(), 1u);
    EXPECT_EQ(desktop.lastFilters[0].name, "Mapa Kalidora");

    desktop.asked.clear();
    // The dialog answer is still dialog.kmap, so a save that asked by mistake would show up in the
    // returned path as well as in `asked`.
    auto again = saveProjectFile(doc, "Aldea", path("known.kmap"), false).result();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->path, path("known.kmap"));
    EXPECT_TRUE(desktop.asked.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("known.kmap"))));

    // The last argument forces the dialog although the path is known; the suggested name is now
    // the map's name plus the extension.
    auto saveAs = saveProjectFile(doc, "Aldea", path("known.kmap"), true).result();
    ASSERT_TRUE(saveAs);
    EXPECT_EQ(desktop.asked.size(), 1u);
    EXPECT_EQ(desktop.lastDefaultName, "Aldea.kmap");

    // A cancelled dialog is an empty result, not an exception.
    desktop.answer.reset(); // cancelled
    EXPECT_FALSE(saveProjectFile(doc, "Aldea", "", false).result());
}

TEST_F(Bridge, OpenReadsTheChosenFileAndFailuresCarryTheHostText) {
    // 300 is not a size the reader falls back to, so finding it again at the end shows that the
    // saved map was really read.
    const MapDocument doc = newMapDocument(300, 300);
    desktop.answer = path("m.kmap");
    ASSERT_TRUE(saveProjectFile(doc, "M", "", false).result());
    // The save above has left its own dialog title here; without the reset the exact comparison
    // below would fail.
    desktop.asked.clear();
    auto opened = openProjectFile().result();
    ASSERT_TRUE(opened);
    EXPECT_EQ(desktop.asked, std::vector<std::string>{"Abrir mapa o mundo"});
    ASSERT_EQ(desktop.lastFilters.size(), 3u);
    EXPECT_EQ(desktop.lastFilters[0].extensions, (std::vector<std::string>{"kmap", "kmundo"}));
    EXPECT_EQ(opened->dir, dirName(path("m.kmap")));
    EXPECT_EQ(parseMap(opened->text).doc.width, 300);

    // The dialog can return a file that is not on disk. That must end in a KalidoraError, unlike a
    // cancelled dialog.
    desktop.answer = path("nothing-here.kmap");
    try {
        openProjectFile().result();
        FAIL() << "expected a failure";
    } catch (const KalidoraError& e) {
        // rfind with position 0 tests for a prefix. The rest of the message comes from the host
        // and differs between systems.
        EXPECT_EQ(std::string(e.what()).rfind("no se pudo leer: ", 0), 0u) << e.what();
    }
}

TEST_F(Bridge, AutosaveRoundTripAndFailuresAreSwallowed) {
    // Before the first write there is nothing to recover, which reads as an empty optional and not
    // as a failure.
    EXPECT_FALSE(autosaveRead().result());
    autosaveWrite("{\"x\":1}").waitForFinished();
    EXPECT_EQ(autosaveRead().result(), std::optional<std::string>("{\"x\":1}"));
    autosaveClear().waitForFinished();
    // The second clear finds no file and must end as quietly as the first.
    autosaveClear().waitForFinished();
    EXPECT_FALSE(autosaveRead().result());

    // A data folder that cannot be created: the write reports, the plain autosave stays quiet.
    QFile blocker(dir.filePath("blocker"));
    // An ordinary file named blocker stands where a parent folder is needed, so blocker/data
    // cannot be created whatever rights the user has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The change has to take effect in the middle of the test: a folder remembered from the writes
    // above would let the next write succeed.
    qputenv("KALIDORA_MAPS_DATA_DIR", dir.filePath("blocker/data").toUtf8());
    EXPECT_FALSE(autosaveWriteResult("x").result().ok);
    autosaveWrite("x").waitForFinished();
    EXPECT_FALSE(autosaveRead().result());
}

TEST_F(Bridge, TextAndPngGoToTheFolder) {
    // A given folder means writing straight into it, with the joined path as the result; an empty
    // folder means asking the user.
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(saveTextFile(folder, "a.txt", "hola").result(),
              std::optional<std::string>(joinPath(folder, "a.txt")));
    try {
        // The name ends in .png, yet the bytes decide: content that is not a PNG is refused.
        savePng(folder, "b.png", QByteArray("not a png")).result();
        FAIL() << "expected a failure";
    } catch (const KalidoraError& e) {
        EXPECT_STREQ(e.what(), "el contenido no es un PNG válido");
    }
    desktop.answer.reset();
    EXPECT_FALSE(saveTextFile("", "c.txt", "x").result()); // the save dialog was cancelled
}

TEST_F(Bridge, PictureBytesArriveOnDiskAndComeBackAsTheyAre) {
    // Every byte value, so nothing on the way may treat the picture as text.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 256; ++i)
        png.append(char(i));
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(savePng(folder, "c.png", png).result(), std::optional<std::string>(joinPath(folder, "c.png")));
    // Read with QFile first and with readAsset afterwards, so that a fault shared by writer and
    // reader cannot cancel itself out.
    QFile written(dir.filePath("c.png"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), png);

    const AssetFile back = readAsset(joinPath(folder, "c.png")).result();
    EXPECT_EQ(back.bytes, png);
    EXPECT_EQ(back.mediaType, "image/png");
    try {
        // c.gif was not written, so this read fails on a missing file.
        readAsset(joinPath(folder, "c.gif")).result();
        FAIL() << "expected a failure";
    } catch (const KalidoraError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("no se pudo leer el asset: ")) << e.what();
    }
}

TEST_F(Bridge, WindowOperations) {
    setWindowTitle("Aldea de ejemplo — Kalidora Maps");
    showWindow();
    EXPECT_EQ(desktop.title, "Aldea de ejemplo — Kalidora Maps");
    EXPECT_EQ(desktop.shows, 1);
    // Clearing the host twice does no harm: TearDown does it again after this.
    setDesktopHost(nullptr);
    showWindow(); // without a desktop: nothing happens
    EXPECT_EQ(desktop.shows, 1);
}

TEST_F(Bridge, ImagesCopiedBesideTheMapAreFoundAgainAfterTheOriginalsAreGone) {
    // Two images from different folders that share a name, and one used twice.
    QDir().mkpath(dir.filePath("pics/a"));
    QDir().mkpath(dir.filePath("pics/b"));
    // ASSERT_TRUE inside the lambda leaves the lambda, not the test. The file closes at the end of
    // each call, so the bytes are on disk before the save copies them.
    auto writeImage = [&](const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    writeImage(dir.filePath("pics/a/tree.png"), "first tree");
    writeImage(dir.filePath("pics/b/tree.png"), "second tree");
    MapDocument doc = newMapDocument(512, 512);
    for (const char* p : {"pics/a/tree.png", "pics/b/tree.png", "pics/a/tree.png"}) {
        MapObject o;
        o.id = newId();
        o.name = "Árbol";
        o.ref = {"file", dir.filePath(p).toStdString()};
        // The key is derived from the ref, so both name the same file.
        o.key = o.ref.key();
        doc.objects.push_back(o);
    }
    // maps has to exist for the map file, while maps/assets is left for the save to create.
    QDir().mkpath(dir.filePath("maps"));
    const std::string mapPath = dir.filePath("maps/castillo.kmap").toStdString();
    auto saved = saveProjectFile(doc, "Castillo", mapPath, false).result();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->warnings.empty());
    // With the originals gone, a ref that still pointed into pics would fail to open below.
    QDir(dir.filePath("pics")).removeRecursively();

    const OpenedFile opened = readProjectFile(mapPath).result();
    ParsedMap parsed = parseMap(opened.text);
    const auto refs = resolveMapRefs(parsed.doc, opened.dir);
    // One ref per object in object order, repeats included: three refs for two files.
    ASSERT_EQ(refs.size(), 3u);
    const char* expected[] = {"first tree", "second tree", "first tree"};
    for (std::size_t i = 0; i < refs.size(); ++i) {
        QFile f(QString::fromStdString(refs[i].path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << refs[i].path;
        EXPECT_EQ(f.readAll(), QByteArray(expected[i])) << refs[i].path;
    }
    // The first tree.png keeps its name and the second, from another folder, becomes tree-2.png.
    EXPECT_EQ(refs[0].path, dir.filePath("maps/assets/tree.png").toStdString());
    EXPECT_EQ(refs[1].path, dir.filePath("maps/assets/tree-2.png").toStdString());

    // Saving the reopened map again copies each image onto itself: the images must survive.
    saved = saveProjectFile(parsed.doc, parsed.name, mapPath, false).result();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->warnings.empty());
    QFile again(dir.filePath("maps/assets/tree.png"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("first tree"));
}
