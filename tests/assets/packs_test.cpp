// The three built-in packs as the program finds them among its embedded resources: their
// manifests, the files they name, and the file names that generators and buildings place.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/toppackpieces.h"

#include "base/jsonvalue.h"

using kalidora::Json;

namespace {

// The expected contents of one pack. Here anchorY is the single vertical anchor that all items of
// the pack share; the horizontal one is 0.5 in each pack and is checked as a constant.
struct Pack {
    const char* folder;
    const char* name;
    std::size_t items;
    double anchorY;
    int embeddedFiles; // the manifest, the pictures and any side files
};

// embeddedFiles follows from items: 24 + 1 manifest = 25, 10 + 1 = 11, and 107 + 1 manifest + 1
// credits file = 109. Adding a picture to a pack means raising both numbers.
const Pack kPacks[] = {
    {"topdown", "Cenital", 24, 0.5, 25},
    {"studio", "Estudio", 10, 1.0, 11},
    {"pack", "Pack isométrico", 107, 1.0, 109},
};

// A file that cannot be opened and a file without content both give an empty array, so callers
// treat empty as missing.
QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The final false turns parse exceptions off: text that is not JSON, including the empty bytes of
// a missing manifest, gives a discarded value for which is_object() is false. Check that before
// looking up keys.
Json readManifest(const char* folder) {
    const QByteArray bytes = readResource(QStringLiteral(":/demo-assets/%1/manifest.json").arg(folder));
    return Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
}

// The picture at its natural size with straight alpha, or a null image when it cannot be read.
QImage decode(const QString& path, const QByteArray& bytes) {
    if (path.endsWith(".svg")) {
        QSvgRenderer svg(bytes);
        if (!svg.isValid() || svg.defaultSize().isEmpty()) return {};
        QImage image(svg.defaultSize(), QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory. Without this fill the pixels that the drawing
        // leaves alone would have arbitrary alpha, and the corner checks on the result would mean
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
    // Converting a null image gives a null image again, so a failed decode still reaches the
    // caller as null.
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

TEST(Packs, ManifestsDescribeTheirPack) {
    for (const Pack& pack : kPacks) {
        SCOPED_TRACE(pack.folder);
        const Json manifest = readManifest(pack.folder);
        // An ASSERT leaves the whole test, not just this turn of the loop, so the packs after a
        // broken one are not looked at until it is mended.
        ASSERT_TRUE(manifest.is_object()) << "manifest missing or not JSON";
        EXPECT_EQ(manifest.value("name", ""), pack.name);
        ASSERT_TRUE(manifest["items"].is_array());
        EXPECT_EQ(manifest["items"].size(), pack.items);
        std::set<std::string> files;
        for (const Json& item : manifest["items"]) {
            const std::string file = item.value("file", "");
            SCOPED_TRACE(file);
            // insert reports false in second when the name was already in the set, which is how a
            // duplicate shows up.
            EXPECT_TRUE(files.insert(file).second) << "listed twice";
            EXPECT_FALSE(item.value("name", "").empty());
            ASSERT_TRUE(item["tags"].is_array());
            EXPECT_FALSE(item["tags"].empty());
            // Compared as a JSON value, so the entry must be the boolean false itself; 0 or null
            // would not be equal.
            EXPECT_EQ(item["keyWhite"], Json(false));
            // The default 0.0 lies below the lower bound, so an item without a scale fails the
            // check instead of slipping through.
            const double scale = item.value("scale", 0.0);
            EXPECT_GE(scale, 0.28);
            EXPECT_LE(scale, 1.2);
            ASSERT_TRUE(item["anchor"].is_array());
            // The length has to be settled before the two elements are read by index below.
            ASSERT_EQ(item["anchor"].size(), 2u);
            // Exact comparison is fine here, as 0.5 and 1.0 have exact binary forms.
            EXPECT_EQ(item["anchor"][0].get<double>(), 0.5);
            EXPECT_EQ(item["anchor"][1].get<double>(), pack.anchorY);
        }
        // Counts what is really embedded. The loop above sees only listed items, so a picture that
        // was embedded but left out of the manifest is noticed here alone.
        EXPECT_EQ(QDir(QStringLiteral(":/demo-assets/%1").arg(pack.folder)).entryList(QDir::Files).size(),
                  pack.embeddedFiles);
    }
}

TEST(Packs, EveryListedPictureDecodesWithATransparentBackground) {
    for (const Pack& pack : kPacks) {
        const Json manifest = readManifest(pack.folder);
        ASSERT_TRUE(manifest.is_object()) << pack.folder;
        for (const Json& item : manifest["items"]) {
            // Both values go into one arg call, which replaces the markers in a single pass. With
            // chained calls, a percent sign followed by a digit in the first value could be taken
            // for a marker.
            const QString path = QStringLiteral(":/demo-assets/%1/%2")
                                     .arg(pack.folder, QString::fromStdString(item.value("file", "")));
            SCOPED_TRACE(path.toStdString());
            const QByteArray bytes = readResource(path);
            ASSERT_FALSE(bytes.isEmpty()) << "not embedded";
            const QImage image = decode(path, bytes);
            ASSERT_FALSE(image.isNull()) << "does not decode";
            // The shorter side has to reach 32 and the longer one may not pass 512, so one pair of
            // checks covers both width and height.
            EXPECT_GE(std::min(image.width(), image.height()), 32);
            EXPECT_LE(std::max(image.width(), image.height()), 512);
            // Last valid column and row: a picture 64 wide ends at column 63, and reading column
            // 64 would be out of range.
            const int r = image.width() - 1, b = image.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
            // something is drawn: the middle row is not empty
            bool drawn = false;
            // A wholly transparent picture would pass the corner checks, so one visible pixel in
            // the middle row is demanded too. The scan stops at the first one found.
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, image.height() / 2)) > 0;
            EXPECT_TRUE(drawn);
        }
    }
}

// Returns file and name pairs in manifest order. The scales are appended to the caller's vector,
// which must start empty for index i to mean the same item in both. Absent fields come back as ""
// or 0.0.
std::vector<std::pair<std::string, std::string>> namesAndScales(const char* folder,
                                                                std::vector<double>* scales) {
    std::vector<std::pair<std::string, std::string>> out;
    const Json manifest = readManifest(folder);
    for (const Json& item : manifest["items"]) {
        out.emplace_back(item.value("file", ""), item.value("name", ""));
        scales->push_back(item.value("scale", 0.0));
    }
    return out;
}

TEST(Packs, TopDownAndStudioPiecesCarryTheirNamesAndScales) {
    using Piece = kalidora::testing::PackPiece;
    // The order is part of the expectation: entries are compared with the manifest by position, so
    // moving an item there means moving it here.
    const Piece studio[] = {
        {"tienda-de-campana.svg", "Tienda de campaña", 0.55},
        {"hoguera.svg", "Hoguera", 0.4},
        {"cartel-madera.svg", "Cartel de madera", 0.45},
        {"barril.svg", "Barril", 0.4},
        {"caja-madera.svg", "Caja de madera", 0.4},
        {"pozo.svg", "Pozo", 0.6},
        {"molino-viento.svg", "Molino de viento", 0.6},
        {"seta-gigante.svg", "Seta gigante", 0.5},
        {"barca-madera.svg", "Barca de madera", 0.5},
        {"maceta-flores.svg", "Maceta con flores", 0.35},
    };
    auto check = [](const char* folder, const Piece* pieces, std::size_t count) {
        SCOPED_TRACE(folder);
        std::vector<double> scales;
        const auto listed = namesAndScales(folder, &scales);
        // Guards the indexing below, which would run past the end of a shorter manifest list. In a
        // lambda, ASSERT returns from the lambda only, so "studio" is still checked after
        // "topdown" has failed.
        ASSERT_EQ(listed.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(listed[i].first, pieces[i].file);
            EXPECT_EQ(listed[i].second, pieces[i].name);
            EXPECT_DOUBLE_EQ(scales[i], pieces[i].scale) << pieces[i].file;
        }
    };
    check("topdown", kalidora::testing::kTopdownPieces, std::size(kalidora::testing::kTopdownPieces));
    check("studio", studio, std::size(studio));
}

TEST(Packs, IsometricPackIsTaggedCreditedAndGroupedByPrefix) {
    const Json manifest = readManifest("pack");
    ASSERT_TRUE(manifest.is_object());
    const std::string credit = manifest.value("credit", "");
    EXPECT_NE(credit.find("CC0"), std::string::npos);
    EXPECT_NE(credit.find("Kalidora Maps"), std::string::npos);
    EXPECT_FALSE(readResource(":/demo-assets/pack/CREDITOS-CC0.txt").isEmpty());

    // the palette's groups: nature, dungeon and landmarks, farm, library
    const std::vector<std::vector<std::string>> groups{
        {"p_", "rocks_"},
        {"p2_dungeon_", "cave_", "stone_", "magic_", "house_", "coin_", "crystal", "pin", "suspension_"},
        {"p2_farm_"},
        {"p2_library_"}};
    std::vector<int> perGroup(groups.size(), 0);
    for (const Json& item : manifest["items"]) {
        const std::string file = item.value("file", "");
        SCOPED_TRACE(file);
        std::set<std::string> tags;
        for (const Json& t : item["tags"])
            tags.insert(t.get<std::string>());
        EXPECT_TRUE(tags.count("pack") && tags.count("cc0"));
        // The length test comes first because size() - 4 is unsigned: a three-letter name would
        // wrap round to a huge position, and compare would throw. It also refuses a bare ".png".
        EXPECT_TRUE(file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0);
        // The first group with a matching prefix wins, and -1 means none so far. rfind with
        // position 0 can match only at the start: "p2_farm_x.png" does not begin with "p_", so it
        // passes over the nature group and lands in the farm group.
        int group = -1;
        for (std::size_t g = 0; g < groups.size() && group < 0; ++g)
            for (const std::string& prefix : groups[g])
                if (file.rfind(prefix, 0) == 0) group = int(g);
        // Must stop here on -1, since group is the index used on the next line.
        ASSERT_GE(group, 0) << "no palette group";
        ++perGroup[group];
    }
    // An empty group would mean that its prefixes no longer fit any file in the pack.
    for (int n : perGroup)
        EXPECT_GT(n, 0);
}

TEST(Packs, FilesThatGeneratorsAndBuildingsPlaceArePresent) {
    // Pack files named by the themed generators (coast palms, lake and pond reeds and lilies) and
    // the garden building.
    const char* named[] = {"p_reed_1.png",      "p_reed_2.png",      "p_waterlilies.png",
                           "p_palm_tree_1.png", "p_palm_tree_2.png", "p_palm_tree_3.png"};
    std::set<std::string> files;
    const Json manifest = readManifest("pack");
    for (const Json& item : manifest["items"])
        files.insert(item.value("file", ""));
    for (const char* file : named) {
        // Listing and embedding are separate things: a name can be in the manifest without its
        // file, or the reverse, so both are checked.
        EXPECT_TRUE(files.count(file)) << file;
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/demo-assets/pack/%1").arg(file))) << file;
    }
}

} // namespace
