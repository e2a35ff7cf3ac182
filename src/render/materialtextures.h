#pragma once
// The material textures, generated from seeded noise so the program ships no texture files and
// every run produces the same pixels: three 512 × 512 terrain materials (grass, earth, water)
// with a 28 × 28 swatch each, and twelve structure textures under fixed keys.
//
// Images are premultiplied ARGB32; the renderer converts them to straight RGBA when uploading.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>

namespace kalidora {

inline constexpr int kTerrainTextureSize = 512;
inline constexpr int kTerrainSwatchSize = 28;

struct TerrainTexture {
    QImage image;          // kTerrainTextureSize square, opaque
    QImage swatch;         // kTerrainSwatchSize square, the texture scaled down smoothly
    std::string swatchPng; // the swatch as "data:image/png;base64,..."
};

// Material 0 grass, 1 earth, 2 water; any other number gives grass.
QImage makeTerrainTextureImage(int material);
TerrainTexture makeTerrainTexture(int material);
std::array<TerrainTexture, 3> makeTerrainTextures();

// "wall-stone", "wall-wood", "wall-plaster", "door-wood", "floor-wood", "floor-stone",
// "floor-carpet", "roof-tiles", "roof-wood", "roof-thatch", "shadow-soft", "white".
const std::vector<std::string>& structureTextureKeys();
// A null image for a key that is not one of these.
QImage makeStructureTexture(std::string_view key);
// Every structure texture, in the order of structureTextureKeys().
std::vector<std::pair<std::string, QImage>> makeStructureTextures();

} // namespace kalidora
