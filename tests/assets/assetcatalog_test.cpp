// The catalogue: packs from manifests, shared preparation, disk images with side files, map
// references (network ones held back), placing built-in images.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "assetfixtures.h"
#include "assets/assetcatalog.h"
#include "host/storagecommands.h"

namespace kalidora {
namespace {

using testing::encoded;
using testing::filled;

// Feeds AssetCatalog from real files in temporary folders and checks what it lists, prepares and
// refuses. Images come in by three ways: manifests under a demo root, scan hits from a user folder
// and references stored in a project. An entry is listed first and prepared afterwards, and queued
// results reach the catalogue through the event loop. A test must therefore use a blocking load,
// call prepareNow or spin waitUntil before it reads loaded(). Entries are found again by key,
// "demo:" or "file:" plus the path, and the last test runs on the embedded packs instead.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs the event loop until `done` holds (results reach the catalogue through it).
template <typename Pred> bool waitUntil(Pred done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns without running
    // any events, and one that comes true late still counts.
    while (!done()) {
        if (t.elapsed() > ms) return false;
        // processEvents returns when the queue is empty or after about 20 ms, so the condition and
        // the time limit are looked at again soon.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(DisplayName, FromFileNames) {
    // Runs of hyphens, underscores and blanks become one space, and outer ones vanish. A letter
    // after an apostrophe is raised too (O'Neil), but not one after a digit (Torre3d, 2x). The
    // accented and Greek names need Unicode case mapping; working byte by byte would break them.
    const std::pair<const char*, const char*> cases[] = {
        {"roca-grande", "Roca Grande"},     {"roca_grande", "Roca Grande"},
        {"árbol_viejo", "Árbol Viejo"},     {"ñandú--rojo", "Ñandú Rojo"},
        {"όμορφο_δέντρο", "Όμορφο Δέντρο"}, {"  __muro   de__piedra-- ", "Muro De Piedra"},
        {"torre3d_alta", "Torre3d Alta"},   {"o'neil", "O'Neil"},
        {"2x-grande", "2x Grande"},         {"", ""},
    };
    for (const auto& [stem, name] : cases)
        EXPECT_EQ(displayNameFromFile(stem), name) << stem;
}

TEST(SideRecord, KeepsOnlyWellTypedFields) {
    const AssetMeta full = parseSideRecord(
        R"({"name":"Fuente","tags":["agua",3,"plaza"],"anchor":[0.5,0.9],"scale":0.7,"keyWhite":true,"x":1})");
    EXPECT_EQ(full.name, "Fuente");
    // Inside a list the bad element alone is dropped: the number 3 goes and both texts stay.
    EXPECT_EQ(full.tags, (std::vector<std::string>{"agua", "plaza"}));
    EXPECT_EQ(full.anchor, (std::array<double, 2>{0.5, 0.9}));
    EXPECT_EQ(full.scale, 0.7);
    EXPECT_EQ(full.keyWhite, true);

    const AssetMeta odd =
        parseSideRecord(R"({"name":5,"tags":"a","anchor":[1,2,3],"scale":"0.5","keyWhite":"true"})");
    // The fields are optional, so this tests whether each is present, not its value. An anchor
    // with three numbers is dropped whole, not cut to two.
    EXPECT_FALSE(odd.name || odd.tags || odd.anchor || odd.scale || odd.keyWhite);
    for (const char* text : {"not json", "[1,2]", "\"text\"", ""}) {
        const AssetMeta m = parseSideRecord(text);
        EXPECT_FALSE(m.name || m.tags || m.anchor || m.scale || m.keyWhite) << text;
    }
}

TEST(NetworkLocation, RecognisesSharesAndUrls) {
    const std::pair<const char*, bool> cases[] = {
        {"\\\\servidor\\mapas\\a.png", true}, {"//servidor/mapas/a.png", true}, {"http://x.org/a.png", true},
        {"file:///C:/a.png", true},           {"C:\\mapas\\a.png", false},      {"C:/mapas/a.png", false},
        {"/home/ana/a.png", false},           {"assets/a.png", false},          {"1http://x", false},
    };
    for (const auto& [path, network] : cases)
        EXPECT_EQ(isNetworkLocation(path), network) << path;
}

TEST(PackPrefix, GroupsPackFiles) {
    // The folder is ignored. Names that start with "p2_" keep two parts, "p_" stands alone, other
    // names give the part before the underscore without it, and a name with no underscore has no
    // group.
    EXPECT_EQ(packPrefixGroup("p2_farm_cow.png"), "p2_farm_");
    EXPECT_EQ(packPrefixGroup("pack/p2_dungeon_door.png"), "p2_dungeon_");
    EXPECT_EQ(packPrefixGroup("p_tree.png"), "p_");
    EXPECT_EQ(packPrefixGroup("crystal_blue.png"), "crystal");
    EXPECT_EQ(packPrefixGroup("tree.png"), "");
}

// A demo root on disk: a good top-down pack, a damaged studio manifest and no pack manifest.
class FixturePacks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.path() + "/demo/";
        // A picture with a white square on a clear background, for the keyWhite cases.
        QImage whiteSquare = filled(40, 40, Qt::transparent);
        // The temporary painter is destroyed at the end of the statement, so the drawing is
        // finished before the image is encoded below.
        QPainter(&whiteSquare).fillRect(10, 10, 20, 20, Qt::white);
        writeFile(root + "topdown/alfa.png", encoded(filled(30, 20, QColor(30, 120, 40)), "png"));
        writeFile(root + "topdown/texto.png", encoded(whiteSquare, "png"));
        writeFile(root + "topdown/booleano.png", encoded(whiteSquare, "png"));
        writeFile(root + "topdown/roca_vieja.svg", testing::svgOf(64, 48));
        // The PNG signature is right and the rest is not, so the file is listed like the others
        // and fails only when it is decoded.
        writeFile(root + "topdown/roto.png", QByteArray("\x89PNG\r\n\x1a\nthis is not a picture"));
        // Seven items give five entries: the one without a file is skipped, and the second
        // "alfa.png" repeats a key that is already listed.
        writeFile(root + "topdown/manifest.json", R"({"name":"Cenital","items":[
            {"file":"alfa.png","name":"Alfa","tags":["x","y"],"anchor":[0.5,1],"scale":0.7},
            {"name":"Sin archivo"},
            {"file":"texto.png","keyWhite":"true"},
            {"file":"booleano.png","keyWhite":true},
            {"file":"alfa.png","name":"Otra vez"},
            {"file":"roca_vieja.svg","anchor":"centre","scale":"big"},
            {"file":"roto.png"}
        ]})");
        writeFile(root + "studio/barril.svg", testing::svgOf(32, 32));
        // The JSON breaks off after the opening bracket, so barril.svg must stay unlisted although
        // the picture itself is there.
        writeFile(root + "studio/manifest.json", "{\"name\": \"Estudio\", \"items\": [");
        writeFile(root + "pack/p_tree.png", encoded(filled(8, 8, Qt::red), "png"));
        catalog.setDemoRoot(root.toStdString());
    }
    // Declared before the catalogue and so destroyed after it: the files are still on disk while
    // the catalogue shuts down.
    QTemporaryDir dir;
    AssetCatalog catalog;
};

TEST_F(FixturePacks, LoadDemoReadsGoodManifestsAndHidesBrokenOnes) {
    std::vector<std::pair<int, int>> calls;
    catalog.loadDemoBlocking([&](int done, int total) { calls.emplace_back(done, total); });

    const auto& list = catalog.list();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].key, "demo:topdown/alfa.png");
    EXPECT_EQ(list[0].name, "Alfa");
    EXPECT_EQ(list[0].tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list[0].meta.anchor, (std::array<double, 2>{0.5, 1}));
    EXPECT_EQ(list[0].meta.scale, 0.7);
    EXPECT_EQ(list[0].source, "topdown");
    EXPECT_EQ(list[0].url, catalog.demoRoot() + "topdown/alfa.png");
    EXPECT_EQ(list[1].name, "Texto");
    // Where a side record leaves a badly typed field unset, a manifest entry gets a default:
    // keyWhite false here, and for roca_vieja.svg an anchor of {0.5, 0.5} and a scale of 0.5.
    EXPECT_EQ(list[1].meta.keyWhite, false);
    EXPECT_EQ(list[2].meta.keyWhite, true);
    EXPECT_EQ(list[3].name, "Roca Vieja");
    EXPECT_EQ(list[3].meta.anchor, (std::array<double, 2>{0.5, 0.5}));
    EXPECT_EQ(list[3].meta.scale, 0.5);
    EXPECT_TRUE(list[3].tags.empty());

    // Every entry is counted, the broken one too; the progress ends at {5, 5}.
    ASSERT_EQ(calls.size(), 5u);
    // The total is 5 from the first call on, and done rises by one each time, so a caller can draw
    // a steady progress bar.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(calls[i], std::make_pair(i + 1, 5));
    EXPECT_EQ(catalog.progress().done, 5);
    EXPECT_EQ(catalog.progress().total, 5);

    for (const char* key : {"demo:topdown/alfa.png", "demo:topdown/texto.png", "demo:topdown/booleano.png",
                            "demo:topdown/roca_vieja.svg"}) {
        ASSERT_TRUE(catalog.loaded(key)) << key << ": " << catalog.preparationError(key);
        EXPECT_EQ(catalog.get(key)->thumb.rfind("data:image/png;base64,", 0), 0u) << key;
    }
    EXPECT_FALSE(catalog.loaded("demo:topdown/roto.png"));
    // A built-in image that fails to prepare keeps its own URL as its thumbnail, so the entry
    // still has something to show.
    EXPECT_EQ(catalog.get("demo:topdown/roto.png")->thumb, list[4].url);
    EXPECT_FALSE(catalog.preparationError("demo:topdown/roto.png").empty());

    // keyWhite as the text "true" is not keyed: the white square stays opaque.
    EXPECT_EQ(qAlpha(catalog.loaded("demo:topdown/texto.png")->image.pixel(16, 16)), 255);
    // Pixel (16, 16) lies in the white square whether or not the picture was trimmed. Untrimmed
    // the square covers 10 to 29; trimmed with a 6-pixel margin it starts at 6 and covers 6 to 25.
    EXPECT_EQ(qAlpha(catalog.loaded("demo:topdown/booleano.png")->image.pixel(16, 16)), 0);
    EXPECT_EQ(catalog.loaded("demo:topdown/roca_vieja.svg")->w, 32); // the 20 px square plus margins

    // Loading again adds nothing and prepares nothing anew.
    const PreparedImagePtr before = catalog.loaded("demo:topdown/alfa.png");
    catalog.loadDemoBlocking();
    EXPECT_EQ(catalog.list().size(), 5u);
    // Comparing pointers shows that it is the same prepared object, not an equal picture made a
    // second time.
    EXPECT_EQ(catalog.loaded("demo:topdown/alfa.png"), before);
}

TEST_F(FixturePacks, FindByFileMatchesWholeNames) {
    catalog.loadDemoBlocking();
    ASSERT_TRUE(catalog.findByFile("alfa.png"));
    EXPECT_EQ(catalog.findByFile("alfa.png")->key, "demo:topdown/alfa.png");
    EXPECT_EQ(catalog.findByFile("topdown/alfa.png")->key, "demo:topdown/alfa.png");
    // "lfa.png" is the tail of "alfa.png", so a plain ends-with test would wrongly find it.
    EXPECT_FALSE(catalog.findByFile("lfa.png"));
    EXPECT_FALSE(catalog.findByFile("p_tree.png")); // its pack was never listed
}

TEST_F(FixturePacks, PlacingWaitsForThePreparedImage) {
    MapDocument doc;
    QFuture<void> loading = catalog.loadDemo();
    // Results reach the catalogue through the event loop, so nothing is prepared yet.
    EXPECT_FALSE(placeDemoObject(catalog, doc, "alfa.png", 10, 20, 1, false));
    EXPECT_FALSE(placeDemoObject(catalog, doc, "nada.png", 10, 20, 1, false));
    // A refused placement must leave the document as it was, with no half-filled object.
    EXPECT_TRUE(doc.objects.empty());
    ASSERT_TRUE(waitUntil([&] { return loading.isFinished(); }));

    ASSERT_TRUE(placeDemoObject(catalog, doc, "alfa.png", 10, 20, 2, true));
    const MapObject& o = doc.objects.back();
    EXPECT_EQ(o.key, "demo:topdown/alfa.png");
    EXPECT_EQ(o.name, "Alfa");
    EXPECT_EQ(o.ref, (AssetRef{"demo", "topdown/alfa.png"}));
    // The entry's own scale is multiplied by the requested one: 0.7 * 2 = 1.4.
    EXPECT_DOUBLE_EQ(o.scale, 1.4);
    EXPECT_TRUE(o.flipX);
    // The size comes from the prepared image, which trimming can make different from the file's.
    EXPECT_EQ(o.w, catalog.loaded(o.key)->w);
    EXPECT_EQ(o.anchor, (std::array<double, 2>{0.5, 1}));
    EXPECT_FALSE(o.id.empty());

    ASSERT_TRUE(placeDemoPiece(catalog, doc, "alfa.png", 1, 2, 1, false, 0.75));
    EXPECT_EQ(doc.objects.back().rot, 0.75);
    // A piece takes the centre as its anchor and ignores the manifest's {0.5, 1}.
    EXPECT_EQ(doc.objects.back().anchor, (std::array<double, 2>{0.5, 0.5}));
    // roto.png is listed but has no prepared image, so it is refused just like an unknown name.
    EXPECT_FALSE(placeDemoObject(catalog, doc, "roto.png", 0, 0, 1, false));
}

TEST_F(FixturePacks, ConcurrentRequestsShareOnePreparation) {
    catalog.loadDemo();
    const std::string key = "demo:topdown/alfa.png";
    ASSERT_TRUE(catalog.preparing(key));
    // Both requests come while the load's preparation is still pending, and must join it instead
    // of starting their own.
    QFuture<PreparedImagePtr> a = catalog.ensure(key);
    QFuture<PreparedImagePtr> b = catalog.ensure(key);
    // prepareNow returns the image without the event loop and also completes the futures handed
    // out before. Were they left open, result() below would block this thread, which is the one
    // that has to run the events.
    const PreparedImagePtr now = catalog.prepareNow(key);
    ASSERT_TRUE(now);
    EXPECT_FALSE(catalog.preparing(key));
    EXPECT_TRUE(a.isFinished());
    EXPECT_EQ(a.result(), now);
    EXPECT_EQ(b.result(), now);
    EXPECT_EQ(catalog.ensure(key).result(), now);
    // The queued hand-over of the same preparation arrives later and changes nothing.
    ASSERT_TRUE(waitUntil([&] { return catalog.progress().done == catalog.progress().total; }));
    EXPECT_EQ(catalog.loaded(key), now);
}

// A user folder: good pictures, a side file that is not JSON, a broken picture, a file that
// cannot be read.
class UserFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString();
        writeFile(dir.path() + "/fuente.png", encoded(filled(24, 24, QColor(40, 80, 200)), "png"));
        writeFile(dir.path() + "/otra_cosa.jpg",
                  encoded(testing::boxOnWhite(80, 60, QRect(20, 20, 20, 10)), "jpeg", 95));
        writeFile(dir.path() + "/rota.png", QByteArray("\x89PNG\r\n\x1a\nbroken"));
        writeFile(dir.path() + "/vector.svg", QByteArray("<svg><rect"));
        // Each hit holds the path, the bare name, the extension and the text of the side file, or
        // nullopt where there is none. The last one names a file that is never written.
        hits = {
            {folder + "/fuente.png", "fuente", "png",
             R"({"name":"Fuente de plaza","tags":["agua"],"scale":0.4})"},
            {folder + "/otra_cosa.jpg", "otra_cosa", "jpg", "{not json"},
            {folder + "/rota.png", "rota", "png", std::nullopt},
            {folder + "/vector.svg", "vector", "svg", std::nullopt},
            {folder + "/desaparecida.png", "desaparecida", "png", std::nullopt},
        };
    }
    // Settled means that no preparation is pending, whether it worked or failed, so callers still
    // have to look at loaded() or preparationError().
    bool settled() const {
        for (const auto& h : hits)
            if (catalog.preparing("file:" + h.path)) return false;
        return true;
    }
    QTemporaryDir dir;
    std::string folder;
    std::vector<ScanHit> hits;
    AssetCatalog catalog;
};

TEST_F(UserFolder, AddsEveryImageAndPreparesWhatCanBeRead) {
    const auto added = catalog.addScanned(hits, "Mi carpeta");
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(added[0].name, "Fuente de plaza");
    EXPECT_EQ(added[0].tags, (std::vector<std::string>{"agua"}));
    EXPECT_EQ(added[0].meta.scale, 0.4);
    EXPECT_EQ(added[0].source, "user");
    // The returned entries are a first state without thumbnails; preparation goes on after
    // addScanned has returned.
    EXPECT_TRUE(added[0].thumb.empty());
    EXPECT_EQ(added[1].name, "Otra Cosa");
    // A side file that does not parse counts as absent: the name comes from the file name and the
    // folder's label becomes the only tag.
    EXPECT_EQ(added[1].tags, (std::vector<std::string>{"Mi carpeta"}));
    EXPECT_FALSE(added[1].meta.scale);

    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    ASSERT_TRUE(catalog.loaded("file:" + hits[0].path)) << catalog.preparationError("file:" + hits[0].path);
    const PreparedImagePtr photo = catalog.loaded("file:" + hits[1].path);
    ASSERT_TRUE(photo) << catalog.preparationError("file:" + hits[1].path);
    // The box is 20 wide, so with a 6-pixel margin on each side about 32 is expected. The limit of
    // 40 leaves room for blurred JPEG edges, while an unkeyed photo would still be 80 wide.
    EXPECT_LT(photo->w, 40); // keyed and trimmed to the box
    for (int i : {2, 3, 4}) {
        const std::string key = "file:" + hits[i].path;
        EXPECT_FALSE(catalog.loaded(key)) << key;
        EXPECT_FALSE(catalog.preparationError(key).empty()) << key;
        // Unlike a built-in image, a failed user image gets no thumbnail at all.
        EXPECT_TRUE(catalog.get(key)->thumb.empty());
    }
    EXPECT_EQ(catalog.preparationError("file:" + hits[4].path).rfind("no se pudo leer el asset: ", 0), 0u);

    // The same folder again: nothing new.
    EXPECT_TRUE(catalog.addScanned(hits, "Mi carpeta").empty());
    EXPECT_EQ(catalog.list().size(), 5u);
}

TEST_F(UserFolder, ProjectReferencesAndNetworkLocations) {
    // A local file is prepared at once; the name falls back to the file's display name.
    const AssetEntry* local = catalog.registerProjectRef({"file", hits[0].path}, "");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->name, "Fuente");
    EXPECT_EQ(local->tags, (std::vector<std::string>{"proyecto"}));
    EXPECT_TRUE(catalog.preparing(local->key));
    // The path is already registered, so the first entry comes back and the new name is ignored.
    EXPECT_EQ(catalog.registerProjectRef({"file", hits[0].path}, "Otro nombre")->name, "Fuente");

    // "//" + an absolute path names the same file on this system, but reads as a network share:
    // it is kept, drawn as missing and not read.
    const std::string share = "/" + hits[1].path;
    const AssetEntry* remote = catalog.registerProjectRef({"file", share}, "Lejana");
    ASSERT_TRUE(remote);
    const std::string remoteKey = remote->key;
    EXPECT_EQ(remote->name, "Lejana");
    EXPECT_FALSE(catalog.preparing(remoteKey));
    // Asking directly does not get round the hold either: only a scan by the user releases the
    // file.
    EXPECT_FALSE(catalog.prepareNow(remoteKey));
    EXPECT_FALSE(catalog.preparationError(remoteKey).empty());
    EXPECT_FALSE(catalog.registerProjectRef({"project", "http://example.invalid/a.png"}, "") == nullptr);

    // Once the user scans that folder, the held-back image is read.
    EXPECT_TRUE(catalog.addScanned({{share, "otra_cosa", "jpg", std::nullopt}}, "Mi carpeta").empty());
    // The scan above returned nothing because the entry already existed, yet it must have started
    // the preparation that is awaited here.
    ASSERT_TRUE(waitUntil([&] { return !catalog.preparing(remoteKey); }));
    EXPECT_TRUE(catalog.loaded(remoteKey)) << catalog.preparationError(remoteKey);

    // Built-in references resolve by file name only.
    EXPECT_EQ(catalog.registerProjectRef({"demo", "topdown/roble.svg"}, "Roble"), nullptr);
    // Lets the local image finish before the test ends, so that its preparation is not still
    // running when the fixture removes the folder.
    ASSERT_TRUE(waitUntil([&] { return !catalog.preparing(local->key); }));
}

// The real packs embedded in the program.
TEST(BuiltInPacks, LoadEveryEntryAndBuildTheSampleVillage) {
    // No demo root is set, so the catalogue falls back to the packs inside the program.
    AssetCatalog catalog;
    catalog.loadDemoBlocking();
    std::map<std::string, int> bySource;
    for (const auto& e : catalog.list()) {
        ++bySource[e.source];
        EXPECT_TRUE(catalog.loaded(e.key)) << e.key << ": " << catalog.preparationError(e.key);
    }
    // The total is the sum of the three packs: 24 + 10 + 107 = 141. Adding or removing an image
    // means changing both this number and its pack's.
    EXPECT_EQ(catalog.list().size(), 141u);
    EXPECT_EQ(bySource["topdown"], 24);
    EXPECT_EQ(bySource["studio"], 10);
    EXPECT_EQ(bySource["pack"], 107);
    EXPECT_EQ(catalog.get("demo:topdown/roble.svg")->name, "Roble");

    // Built only after the blocking load, because placing an object needs its prepared image.
    const MapDocument village = sampleVillage(catalog);
    EXPECT_EQ(village.width, 1920);
    EXPECT_EQ(village.height, 1280);
    EXPECT_EQ(village.objects.size(), 66u);
    EXPECT_EQ(village.floors.size(), 3u);
    EXPECT_EQ(village.roofs.size(), 3u);
    EXPECT_EQ(village.lights.size(), 5u);
    EXPECT_FALSE(village.showRoofs);
    // Objects must be sorted by y, with equal values allowed. Starting at 1 keeps i - 1 from
    // wrapping round, as the index is unsigned.
    for (std::size_t i = 1; i < village.objects.size(); ++i)
        EXPECT_LE(village.objects[i - 1].y, village.objects[i].y);
    for (const auto& o : village.objects) {
        EXPECT_EQ(o.key.rfind("demo:topdown/", 0), 0u) << o.key;
        EXPECT_GE(o.rot, -0.4);
        EXPECT_LE(o.rot, 3.1);
    }
}

} // namespace
} // namespace kalidora
