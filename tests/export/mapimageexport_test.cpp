// The picture and tabletop exports end to end, written into a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "assets/assetcatalog.h"
#include "base/base64.h"
#include "document/mapfile.h"
#include "export/mapimageexport.h"
#include "export/rendercommands.h"
#include "render/catalogimagesource.h"

using namespace kalidora;

namespace {

// Captures what the exports write instead of going to the disk.
struct CapturedFiles {
    // names keeps the order of the writes, repeats included, while bytes holds the last content
    // written under each name.
    std::vector<std::string> names;
    std::map<std::string, QByteArray> bytes;
    // The folder argument is ignored, so a path such as "/out" need not exist. Both lambdas hold
    // this, so the object must stay where it is, uncopied and unmoved, for as long as exports may
    // run.
    CapturedFiles() {
        ExportWriter w;
        w.savePng = [this](const std::string&, const std::string& name, const QByteArray& png) {
            names.push_back(name);
            bytes[name] = png;
        };
        w.saveText = [this](const std::string&, const std::string& name, const std::string& text) {
            names.push_back(name);
            bytes[name] = QByteArray::fromStdString(text);
        };
        setExportWriter(w);
    }
    // Puts the empty writer back, so that no later export calls a lambda whose object is gone.
    ~CapturedFiles() { setExportWriter({}); }
    // A name that was never written makes at() throw, which fails the test. Bytes that are not a
    // PNG give a null image, whose size matches no expected one.
    QImage image(const std::string& name) const { return QImage::fromData(bytes.at(name), "PNG"); }
};

// On the 64 px grid this map is 5 by 4 units, the room spans 1 to 3 units both ways and the light
// stands at 2, 2. The expected numbers in the tests below come from these sizes.
MapDocument smallMap() {
    MapDocument d = newMapDocument(320, 256, 64);
    addRoom(d, 64, 64, 128, 128);
    addLight(d, 128, 128, 120);
    paintEllipse(d, MaskChannel::Water, 260, 200, 40, 30);
    return d;
}

} // namespace

TEST(MapImageExport, FileSetsFollowGridAndLights) {
    struct Case {
        bool grid, lights;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {false, false, {"m.png", "m_terreno.png", "m_construccion.png", "m_objetos.png"}},
        {true,
         true,
         {"m.png", "m_terreno.png", "m_construccion.png", "m_objetos.png", "m_rejilla.png", "m_luces.png"}},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case: the previous one is destroyed at the end of its turn,
        // before this one installs its own writer, and names starts empty.
        CapturedFiles files;
        MapDocument d = smallMap();
        d.grid.visible = c.grid;
        // The returned list and the order of the writes must both match. The scale is 1, so each
        // layer has the full map size and can be laid over the others.
        EXPECT_EQ(exportPng(d, "/out", "m", 1, true, c.lights, {}), c.files);
        EXPECT_EQ(files.names, c.files);
        for (const auto& name : c.files)
            EXPECT_EQ(files.image(name).size(), QSize(320, 256)) << name;
    }
}

TEST(MapImageExport, ScaleTwoDoublesPicturesButNotTheTabletopPicture) {
    CapturedFiles files;
    MapDocument d = smallMap();
    exportPng(d, "/out", "m", 2, false, true, {});
    EXPECT_EQ(files.image("m.png").size(), QSize(640, 512));
    // exportVtt takes no scale: its picture stays at one pixel per map pixel, which keeps it in
    // step with the 64 pixels per grid unit.
    exportVtt(d, "/out", "t", {});
    EXPECT_EQ(files.image("t.png").size(), QSize(320, 256));
}

TEST(MapImageExport, LightingIsBakedOnlyWhenLightsAreOn) {
    CapturedFiles files;
    MapDocument d = smallMap();
    // Pixel 5, 250 is about 173 px from the light at 128, 128, beyond its radius of 120, so the
    // ambient darkness alone decides its grey. The margin of 40 levels keeps small drawing
    // differences from passing as lighting.
    d.ambient = 0.8;
    exportPng(d, "/out", "on", 1, false, true, {});
    exportPng(d, "/out", "off", 1, false, false, {});
    QImage on = files.image("on.png"), off = files.image("off.png");
    // A corner far from the light is darker with lighting; every picture is opaque.
    EXPECT_LT(qGray(on.pixel(5, 250)), qGray(off.pixel(5, 250)) - 40);
    EXPECT_EQ(qAlpha(on.pixel(5, 250)), 255);
}

TEST(MapImageExport, TabletopFileCarriesItsPicture) {
    CapturedFiles files;
    MapDocument d = smallMap();
    EXPECT_EQ(exportVtt(d, "/out", "aldea", {}), (std::vector<std::string>{"aldea.png", "aldea.dd2vtt"}));
    // The picture goes out before the file that embeds it.
    EXPECT_EQ(files.names, (std::vector<std::string>{"aldea.png", "aldea.dd2vtt"}));
    const Json j = Json::parse(files.bytes["aldea.dd2vtt"].toStdString());
    auto png = base64Decode(j["image"].get<std::string>());
    ASSERT_TRUE(png);
    // The embedded image must be byte for byte the PNG written beside it, not merely a picture
    // that looks the same.
    EXPECT_EQ(QByteArray::fromStdString(*png), files.bytes["aldea.png"]);
    QImage picture = QImage::fromData(QByteArray::fromStdString(*png), "PNG");
    EXPECT_EQ(picture.size(), QSize(320, 256));
    EXPECT_EQ(j["resolution"]["map_size"].dump(), R"({"x":5,"y":4})");
    // addRoom gives the room one door, and that door is the one portal.
    EXPECT_EQ(j["portals"].size(), 1u);
    // Every point lies on the picture, in grid units: the room's walls from 1 to 3 units.
    for (const auto& line : j["line_of_sight"])
        for (const auto& p : line) {
            EXPECT_GE(p["x"].get<double>(), 1);
            EXPECT_LE(p["x"].get<double>(), 3);
            EXPECT_GE(p["y"].get<double>(), 1);
            EXPECT_LE(p["y"].get<double>(), 3);
        }
    EXPECT_DOUBLE_EQ(j["lights"][0]["position"]["x"].get<double>(), 2);
    // The radius is divided like a position and not rounded: 120 / 64 = 1.875.
    EXPECT_DOUBLE_EQ(j["lights"][0]["range"].get<double>(), 120.0 / 64);
}

TEST(MapImageExport, EncoderFailureAndWriterFailureAreReported) {
    // A null image has nothing to encode, and this must surface as an error instead of as empty
    // bytes.
    EXPECT_THROW(exportPngBytes(QImage()), KalidoraError);
    ExportWriter failing;
    failing.savePng = [](const std::string&, const std::string&, const QByteArray&) {
        throw KalidoraError("disco lleno");
    };
    // Does nothing, so an error can come only from savePng.
    failing.saveText = [](const std::string&, const std::string&, const std::string&) {};
    setExportWriter(failing);
    try {
        exportPng(smallMap(), "/out", "m", 1, false, false, {});
        // Reached only if the export swallowed the writer's error. The try block is used because
        // the message has to arrive unchanged as well.
        ADD_FAILURE() << "no error";
    } catch (const KalidoraError& e) {
        EXPECT_STREQ(e.what(), "disco lleno");
    }
    // No CapturedFiles cleans up here, and the command test that follows needs its files to reach
    // the disk.
    setExportWriter({});
}

// The commands run inside the test process with their arguments as a list. Their return value is
// the exit status: 0 for success, 1 when the map cannot be read, 2 for wrong arguments.
TEST(RenderCommands, WriteTheEditorsFilesIntoTheOutputFolder) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    MapDocument d = smallMap();
    const std::string map = folder + "/mapa.kmap";
    ASSERT_TRUE(host::fileSave(map, serializeMap(d, "Mapa")).ok);

    // A new map shows its grid and lights are on unless --no-lights is given, so --layers yields
    // all six files. Their suffixes go between the given name and .png.
    EXPECT_EQ(runRenderCommand({map, "-o", folder + "/OUT.png", "--layers"}), 0);
    for (const char* f : {"OUT.png", "OUT_terreno.png", "OUT_construccion.png", "OUT_objetos.png",
                          "OUT_rejilla.png", "OUT_luces.png"})
        EXPECT_TRUE(QFile::exists(dir.filePath(f))) << f;
    EXPECT_EQ(runRenderCommand({map, "-o", folder + "/dos.png", "--scale", "2", "--no-lights"}), 0);
    EXPECT_EQ(QImage(dir.filePath("dos.png")).size(), QSize(640, 512));

    EXPECT_EQ(runVttCommand({map, "-o", folder + "/OUT.dd2vtt"}), 0);
    QFile vtt(dir.filePath("OUT.dd2vtt"));
    ASSERT_TRUE(vtt.open(QIODevice::ReadOnly));
    const Json j = Json::parse(vtt.readAll().toStdString());
    EXPECT_EQ(j["format"], 0.3);

    // No output was given. Below, a scale of 3 and an -o without its value are wrong usage too,
    // whereas a well-formed call for a missing map gives 1.
    EXPECT_EQ(runRenderCommand({map}), 2);
    EXPECT_EQ(runRenderCommand({map, "-o", folder + "/x.png", "--scale", "3"}), 2);
    EXPECT_EQ(runRenderCommand({folder + "/missing.kmap", "-o", folder + "/x.png"}), 1);
    EXPECT_EQ(runVttCommand({"-o"}), 2);
}

TEST(SampleVillage, RendersAtOneAndTwoTimes) {
    AssetCatalog catalog;
    // The catalogue must be loaded before the village is built from it and before the image source
    // is prepared.
    catalog.loadDemoBlocking();
    MapDocument village = sampleVillage(catalog);
    ExportSources sources;
    sources.images = preparedImageSource(catalog);
    CapturedFiles files;
    exportPng(village, "/out", "aldea", 1, true, true, sources);
    QImage one = files.image("aldea.png");
    EXPECT_EQ(one.size(), QSize(village.width, village.height));
    // A second base name keeps this export from replacing the first one's pictures in the capture.
    exportPng(village, "/out", "aldea2", 2, false, true, sources);
    EXPECT_EQ(files.image("aldea2.png").size(), QSize(village.width * 2, village.height * 2));
    // Objects were drawn: the objects layer is not empty.
    QImage objects = files.image("aldea_objetos.png");
    // Looks at every fourth pixel both ways, one in sixteen. More than 200 nearly opaque samples
    // stand for roughly 3200 drawn pixels, more than a few stray marks would give.
    int opaque = 0;
    for (int y = 0; y < objects.height(); y += 4)
        for (int x = 0; x < objects.width(); x += 4)
            opaque += qAlpha(objects.pixel(x, y)) > 200;
    EXPECT_GT(opaque, 200);
    // With this variable set to an existing folder, the captured pictures are also saved there for
    // viewing. A file that cannot be opened is passed over and does not fail the test.
    if (const QByteArray keep = qgetenv("KALIDORA_KEEP_RENDERS"); !keep.isEmpty())
        for (const auto& [name, bytes] : files.bytes) {
            QFile out(QDir(QString::fromUtf8(keep)).filePath(QString::fromStdString(name)));
            if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        }
}
