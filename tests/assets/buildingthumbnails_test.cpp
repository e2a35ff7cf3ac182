/*
 * Draws building pictures, decodes them and probes single pixels. A picture comes back as a PNG
 * data URL, which is turned into an image; a point of the footprint is then mapped to its pixel,
 * and the colour there is compared with the expected one. Size checks and probes rest on the same
 * scale: the longer side, with a margin of 60 map pixels at either end, fills twice the requested
 * size. Empty asset callbacks give the picture without piece images, and one test supplies an
 * image to see a piece drawn.
 */
#include "assets/buildingthumbnails.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace kalidora;

namespace {

const std::string kPrefix = "data:image/png;base64,";

QImage decode(const std::string& dataUrl) {
    // A wrong prefix gives a null image, as does data that is not a PNG, so callers check isNull()
    // before probing pixels.
    if (dataUrl.rfind(kPrefix, 0) != 0) return {};
    const QByteArray png = QByteArray::fromBase64(QByteArray::fromStdString(dataUrl.substr(kPrefix.size())));
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Pixel of a point in the building's own picture coordinates (top-left of the footprint = 0, 0).
QColor at(const QImage& img, const Building& b, int size, double x, double y) {
    // For the 200 px tower at size 148 the scale is 296 / 320 = 0.925, so its centre (100, 100)
    // lands on pixel 160 * 0.925 = 148.
    const double s = 2.0 * size / std::max(b.w + 120, b.h + 120);
    return img.pixelColor(static_cast<int>((x + 60) * s), static_cast<int>((y + 60) * s));
}

// Each channel may differ by the tolerance, but the pixel must be fully opaque. A transparent spot
// therefore fails even if its colour happens to be close.
void expectColour(QColor got, const char* want, const std::string& what, int tolerance = 6) {
    const QColor w(want);
    EXPECT_LE(std::abs(got.red() - w.red()), tolerance) << what << " " << got.name().toStdString();
    EXPECT_LE(std::abs(got.green() - w.green()), tolerance) << what << " " << got.name().toStdString();
    EXPECT_LE(std::abs(got.blue() - w.blue()), tolerance) << what << " " << got.name().toStdString();
    EXPECT_EQ(got.alpha(), 255) << what;
}

// The id must exist in the catalogue, because the pointer is dereferenced at once.
const Building& building(const std::string& id) {
    return *findBuilding(id);
}

} // namespace

TEST(BuildingThumbnail, EveryBuildingHasAPictureOfItsShape) {
    for (const Building& b : BUILDINGS) {
        const std::string url = buildingThumbnail(b, kBuildingThumbnailSize, {});
        ASSERT_EQ(url.rfind(kPrefix, 0), 0u) << b.id;
        const QImage img = decode(url);
        ASSERT_FALSE(img.isNull()) << b.id;
        const double s = 296.0 / std::max(b.w + 120, b.h + 120);
        // Sizes are rounded to the nearest pixel. The park, 740 by 580 with its margin, has a
        // scale of 0.4 and gives 296 by 232.
        EXPECT_EQ(img.width(), static_cast<int>(std::floor((b.w + 120) * s + 0.5))) << b.id;
        EXPECT_EQ(img.height(), static_cast<int>(std::floor((b.h + 120) * s + 0.5))) << b.id;
        EXPECT_EQ(std::max(img.width(), img.height()), 296) << b.id;
        // The margin stays transparent; the footprint's middle is drawn.
        EXPECT_EQ(img.pixelColor(2, 2).alpha(), 0) << b.id;
        EXPECT_EQ(at(img, b, kBuildingThumbnailSize, b.w / 2 + 7, b.h / 2 + 11).alpha(), 255) << b.id;
    }
    const QImage small = decode(buildingThumbnail(building("cancha-futbol"), 64, {}));
    // The requested size counts for half the pixels, so 64 gives 128 along the longer side.
    EXPECT_EQ(small.width(), 128);
    EXPECT_EQ(small.height(), 92); // round(520 × 128 / 720) = round(92.44)
}

TEST(BuildingThumbnail, FloorWallsAndDoorInTheirColours) {
    const Building& tower = building("torre"); // stone floor, stone walls, 20 px perimeter, 44 px door
    const QImage img = decode(buildingThumbnail(tower, 148, {}));
    ASSERT_FALSE(img.isNull());
    expectColour(at(img, tower, 148, 20, 20), "#787b82", "stone floor");
    expectColour(at(img, tower, 148, 60, 0), "#9aa0a8", "north wall");
    // The 44 px door covers x from 78 to 122 on the south edge at y = 200, so x = 100 hits it and
    // x = 40 below hits the wall.
    expectColour(at(img, tower, 148, 100, 200), "#f5b041", "door");
    expectColour(at(img, tower, 148, 40, 200), "#9aa0a8", "south wall beside the door");
    // This point lies beyond the north-south wall but still within the 60 px margin, so it exists
    // in the picture and must be transparent.
    EXPECT_EQ(at(img, tower, 148, -30, 100).alpha(), 0) << "outside the walls";

    const Building& cabin = building("cabana"); // wood floor and walls
    const QImage wood = decode(buildingThumbnail(cabin, 148, {}));
    expectColour(at(wood, cabin, 148, 24, 110), "#8a5a30", "wood floor");
    expectColour(at(wood, cabin, 148, 140, 0), "#6b4527", "wood wall");

    // A court's net is a wooden line across the middle.
    const Building& tennis = building("cancha-tenis");
    const QImage court = decode(buildingThumbnail(tennis, 148, {}));
    expectColour(at(court, tennis, 148, 30, 150), "#6b4527", "net", 10);
}

TEST(BuildingThumbnail, RoofOnlyIsARoof) {
    const Building& roof = building("tejado-dos-aguas");
    const QImage img = decode(buildingThumbnail(roof, 148, {}));
    ASSERT_FALSE(img.isNull());
    expectColour(at(img, roof, 148, 210, 17), "#8b4a38", "tiles");
    const QColor ridge = at(img, roof, 148, 210, 150);
    // The ridge and the tile rows are compared with the base colour by their red channel, and must
    // differ by more than 10 so that the shading is visible.
    EXPECT_GT(ridge.red(), QColor("#8b4a38").red() + 10) << "the ridge is lighter";
    EXPECT_LT(at(img, roof, 148, 210, 34).red(), QColor("#8b4a38").red() - 10) << "a row of tiles is darker";
}

TEST(BuildingThumbnail, PiecesWithImagesAreDrawnAtTheirPlace) {
    AssetEntry rug;
    rug.key = "demo:topdown/alfombra.svg";
    rug.name = "Alfombra";
    rug.ref = {"demo", "topdown/alfombra.svg"};
    rug.meta.scale = 1;
    auto prepared = std::make_shared<PreparedImage>();
    prepared->image = QImage(100, 100, QImage::Format_ARGB32_Premultiplied);
    prepared->image.fill(QColor("#ff0000"));
    prepared->w = prepared->h = 100;
    // The callbacks refer to rug and prepared, which must stay alive while the picture is drawn.
    const BuildingAssets assets{
        [&](const std::string& f) { return f == "alfombra.svg" ? &rug : nullptr; },
        [&](const std::string& k) -> PreparedImagePtr { return k == rug.key ? prepared : nullptr; }};
    // The tower's rug: scale 0.25 at the centre, so a 25 px red square around (100, 100).
    const Building& tower = building("torre");
    const QImage img = decode(buildingThumbnail(tower, 148, assets));
    expectColour(at(img, tower, 148, 100, 100), "#ff0000", "rug");
    // The rug is 100 * 1 * 0.25 = 25 px wide and reaches from 87.5 to 112.5, so y = 130 is clear
    // of it.
    expectColour(at(img, tower, 148, 100, 130), "#787b82", "floor past the rug");

    // Without the image the same spot shows the floor.
    const QImage bare = decode(buildingThumbnail(tower, 148, {}));
    expectColour(at(bare, tower, 148, 100, 100), "#787b82", "no rug");
}

TEST(BuildingThumbnail, UnusableSizesGiveNothing) {
    // A size of zero or less gives an empty string rather than a data URL.
    EXPECT_EQ(buildingThumbnail(building("torre"), 0, {}), "");
    EXPECT_EQ(buildingThumbnail(building("torre"), -5, {}), "");
    // Works on a copy, so the catalogue's record keeps its width for the other tests.
    Building flat = building("torre");
    flat.w = 0;
    EXPECT_EQ(buildingThumbnail(flat, 148, {}), "");
    // A tiny size still makes a picture.
    EXPECT_FALSE(decode(buildingThumbnail(building("torre"), 1, {})).isNull());
}
