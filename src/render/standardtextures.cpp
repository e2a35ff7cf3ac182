#include "render/materialtextures.h"
#include "render/rendertextures.h"

namespace kalidora {

const RenderTextures& standardRenderTextures() {
    // Generated once; thread-safe by the rules of local statics.
    static const RenderTextures textures = [] {
        RenderTextures t;
        for (int m = 0; m < 3; ++m)
            t.terrain.push_back(makeTerrainTextureImage(m));
        for (auto& [key, image] : makeStructureTextures())
            t.structures[key] = std::move(image);
        return t;
    }();
    return textures;
}

} // namespace kalidora
