// The generated material textures: fixed sizes, tiling noise and the same pixels on every run.
#include <gtest/gtest.h>

#include <QImage>

#include "base/base64.h"
#include "render/materialtextures.h"
#include "render/texturenoise.h"

using namespace kalidora;

namespace {

// FNV-1a over the pixel rows (premultiplied ARGB as generated), without row padding.
std::uint64_t pixelHash(const QImage& image, std::uint64_t h = 1469598103934665603ull) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i)
            h = (h ^ line[i]) * 1099511628211ull;
    }
    return h;
}

} // namespace

TEST(TextureNoise, FractalNoiseTilesOverTheTexture) {
    for (double v : {0.0, 0.137, 0.5, 0.999}) {
        EXPECT_DOUBLE_EQ(fractalNoise(0, v, 12, 101, 5), fractalNoise(1, v, 12, 101, 5)) << v;
        EXPECT_DOUBLE_EQ(fractalNoise(v, 0, 5, 313, 5), fractalNoise(v, 1, 5, 313, 5)) << v;
    }
    // Noise stays in 0..1 and is not constant.
    double lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i) {
        const double n = fractalNoise(i / 200.0, (i * 7 % 200) / 200.0, 8, 71, 4);
        lo = std::min(lo, n), hi = std::max(hi, n);
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    EXPECT_GT(hi - lo, 0.3);
    EXPECT_DOUBLE_EQ(textureHash(3, 5, 7), textureHash(3, 5, 7));
    EXPECT_NE(textureHash(3, 5, 7), textureHash(3, 5, 8));
}

TEST(MaterialTextures, HaveTheirSizesAndKeys) {
    const auto terrain = makeTerrainTextures();
    for (const TerrainTexture& t : terrain) {
        EXPECT_EQ(t.image.size(), QSize(512, 512));
        EXPECT_EQ(t.swatch.size(), QSize(28, 28));
        // Terrain is opaque everywhere.
        for (int y = 0; y < 512; y += 37)
            for (int x = 0; x < 512; x += 41)
                ASSERT_EQ(qAlpha(t.image.pixel(x, y)), 255);
    }
    // The grass swatch is a 28 × 28 PNG image text.
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(terrain[0].swatchPng.rfind(prefix, 0), 0u);
    const auto png = base64Decode(terrain[0].swatchPng.substr(prefix.size()));
    ASSERT_TRUE(png);
    QImage swatch;
    ASSERT_TRUE(swatch.loadFromData(reinterpret_cast<const uchar*>(png->data()),
                                    static_cast<int>(png->size()), "PNG"));
    EXPECT_EQ(swatch.size(), QSize(28, 28));

    const std::map<std::string, QSize> sizes = {
        {"wall-stone", {256, 64}},    {"wall-wood", {256, 64}},    {"wall-plaster", {256, 64}},
        {"door-wood", {128, 64}},     {"floor-wood", {256, 256}},  {"floor-stone", {256, 256}},
        {"floor-carpet", {256, 256}}, {"roof-tiles", {256, 256}},  {"roof-wood", {256, 256}},
        {"roof-thatch", {256, 256}},  {"shadow-soft", {128, 128}}, {"white", {8, 8}}};
    const auto structures = makeStructureTextures();
    ASSERT_EQ(structures.size(), sizes.size());
    ASSERT_EQ(structureTextureKeys().size(), sizes.size());
    for (std::size_t i = 0; i < structures.size(); ++i) {
        const auto& [key, image] = structures[i];
        EXPECT_EQ(key, structureTextureKeys()[i]);
        ASSERT_TRUE(sizes.count(key)) << key;
        EXPECT_EQ(image.size(), sizes.at(key)) << key;
    }
    EXPECT_TRUE(makeStructureTexture("wall-marble").isNull());
    EXPECT_EQ(makeTerrainTextureImage(7), terrain[0].image); // an unknown material is grass
}

TEST(MaterialTextures, PlainTexturesHoldTheirColours) {
    const QImage white = makeStructureTexture("white");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(white.pixel(x, y), qRgba(255, 255, 255, 255));
    const QImage blot = makeStructureTexture("shadow-soft");
    EXPECT_NEAR(qAlpha(blot.pixel(64, 64)), 235, 2); // 0.92 inside the inner circle
    EXPECT_EQ(qAlpha(blot.pixel(0, 0)), 0);          // transparent beyond the outer circle
    EXPECT_EQ(qRed(blot.pixel(64, 64)), 0);
    // Timber over plaster: the top band is darker than the wall between the posts.
    const QImage plaster = makeStructureTexture("wall-plaster");
    EXPECT_LT(qGray(plaster.pixel(60, 3)), qGray(plaster.pixel(60, 30)) - 40);
}

TEST(MaterialTextures, RepeatTheSamePixelsOnEveryRun) {
    std::uint64_t terrain = 1469598103934665603ull;
    for (const TerrainTexture& t : makeTerrainTextures())
        terrain = pixelHash(t.image, terrain);
    std::uint64_t structures = 1469598103934665603ull;
    for (const auto& [key, image] : makeStructureTextures())
        structures = pixelHash(image, structures);

    // A second generation gives byte-identical pixels.
    const auto again = makeTerrainTextures();
    EXPECT_EQ(pixelHash(again[1].image), pixelHash(makeTerrainTextureImage(1)));
    EXPECT_EQ(makeStructureTexture("roof-tiles"), makeStructureTexture("roof-tiles"));

    // Fixed values: any change to the noise, the seeds, the draw order or the drawing shows here.
    EXPECT_EQ(terrain, 0x6f307e89f962265aull) << std::hex << terrain;
    EXPECT_EQ(structures, 0x52a55cae0c2794e9ull) << std::hex << structures;
}
