#include "render/rendertextures.h"

#include <QColor>

#include "document/mapdocument.h"

namespace kalidora {

namespace {

QImage plain(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGBA8888);
    img.fill(c);
    return img;
}

RenderTextures makeStandardTextures() {
    RenderTextures t;
    for (const auto& m : kGroundMaterials) t.terrain.push_back(plain(8, 8, QColor(m.color)));
    const std::pair<const char*, QColor> flat[] = {
        {"floor-wood", QColor(136, 94, 56)},  {"floor-stone", QColor(108, 105, 98)}, {"floor-carpet", QColor(116, 40, 52)},
        {"wall-stone", QColor(108, 104, 96)}, {"wall-wood", QColor(116, 78, 46)},    {"wall-plaster", QColor(196, 172, 134)},
        {"door-wood", QColor(118, 74, 40)},   {"roof-tiles", QColor(146, 66, 44)},   {"roof-wood", QColor(92, 62, 38)},
        {"roof-thatch", QColor(176, 142, 78)}, {"white", QColor(255, 255, 255)},
    };
    for (const auto& [key, colour] : flat) t.structures[key] = plain(8, 8, colour);
    QImage shadow(128, 128, QImage::Format_RGBA8888);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            double r = std::hypot(x + 0.5 - 64, y + 0.5 - 64) / 64;
            double a = r >= 1 ? 0 : r < 0.55 ? 0.92 - (0.92 - 0.5) * r / 0.55 : 0.5 * (1 - (r - 0.55) / 0.45);
            shadow.setPixelColor(x, y, QColor(0, 0, 0, int(a * 255)));
        }
    t.structures["shadow-soft"] = shadow;
    return t;
}

} // namespace

const RenderTextures& standardRenderTextures() {
    static const RenderTextures textures = makeStandardTextures();
    return textures;
}

} // namespace kalidora
