#pragma once
// The images a renderer needs besides the document: the three terrain materials and the
// structure textures registered under their fixed keys ("floor-wood", ..., "shadow-soft", "white").

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace kalidora {

struct RenderTextures {
    std::vector<QImage> terrain;              // grass, earth, water
    std::map<std::string, QImage> structures; // registered with registerCanvasTexture
};

// The generated material textures, made once per process on first use.
const RenderTextures& standardRenderTextures();

} // namespace kalidora
