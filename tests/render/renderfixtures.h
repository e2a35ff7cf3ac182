#pragma once
// Small documents and plain textures for the renderer tests: solid colours make every drawn pixel
// predictable.

#include <QImage>

#include <map>
#include <string>
#include <vector>

#include "document/mapdocument.h"

namespace kalidora::test {

// A document of w x h pixels, all grass, 2 x 2 pixels per mask cell, no grid.
inline MapDocument plainDoc(int w, int h) {
    MapDocument d;
    d.width = w;
    d.height = h;
    d.maskW = (w + 1) / 2;
    d.maskH = (h + 1) / 2;
    for (auto& m : d.masks)
        m.assign(std::size_t(d.maskW) * d.maskH, 0);
    std::fill(d.masks[0].begin(), d.masks[0].end(), 255);
    d.grid.visible = false;
    return d;
}

// Sets one material to 255 and the others to 0 over a rectangle of map pixels.
inline void paintRect(MapDocument& d, int material, int x0, int y0, int x1, int y1) {
    for (int cy = y0 / 2; cy < std::min(d.maskH, (y1 + 1) / 2); ++cy)
        for (int cx = x0 / 2; cx < std::min(d.maskW, (x1 + 1) / 2); ++cx)
            for (int m = 0; m < 3; ++m)
                d.masks[m][std::size_t(cy) * d.maskW + cx] = m == material ? 255 : 0;
}

inline Wall wall(double x1, double y1, double x2, double y2, const std::string& kind = "wall") {
    Wall w;
    w.x1 = x1;
    w.y1 = y1;
    w.x2 = x2;
    w.y2 = y2;
    w.kind = kind;
    return w;
}

inline QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGBA8888);
    img.fill(c);
    return img;
}

// Grass red, earth green, water blue.
inline std::vector<QImage> plainTerrain() {
    return {solid(4, 4, QColor(200, 40, 40)), solid(4, 4, QColor(40, 200, 40)),
            solid(4, 4, QColor(40, 40, 200))};
}

inline std::map<std::string, QImage> plainStructures() {
    std::map<std::string, QImage> t;
    for (const char* k : {"floor-wood", "floor-stone", "floor-carpet"})
        t[k] = solid(8, 8, QColor(120, 80, 40));
    for (const char* k : {"wall-stone", "wall-wood", "wall-plaster"})
        t[k] = solid(8, 8, QColor(90, 90, 90));
    t["door-wood"] = solid(8, 8, QColor(160, 100, 30));
    for (const char* k : {"roof-tiles", "roof-wood", "roof-thatch"})
        t[k] = solid(8, 8, QColor(150, 150, 150));
    t["white"] = solid(8, 8, Qt::white);
    QImage shadow(64, 64, QImage::Format_RGBA8888);
    shadow.fill(QColor(0, 0, 0, 235));
    t["shadow-soft"] = shadow;
    return t;
}

inline QColor px(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

} // namespace kalidora::test
