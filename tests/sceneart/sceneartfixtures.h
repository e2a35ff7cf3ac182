#pragma once
// The hand-made levels of tests/data/sceneart and the picture comparisons the painter tests share.
// A comparison that fails keeps both pictures and their difference in sceneart-failures/ (or
// KALIDORA_TEST_FAILURES) for a person to look at.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "world/worldfile.h"

namespace kalidora::test {

inline std::string dataPath(const std::string& relative) {
    const char* root = std::getenv("KALIDORA_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/" + relative;
}

inline std::string readData(const std::string& relative) {
    QFile f(QString::fromStdString(dataPath(relative)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// levels.kmundo: a top-down village, three platform levels with every kind of body, prop and
// figure ("bosque-dia", "cripta-noche", "costa-atardecer") and a track board.
inline const ParsedWorld& levelsWorld() {
    static const ParsedWorld world = parseWorld(readData("sceneart/levels.kmundo"));
    return world;
}

inline PlatformLevel level(const std::string& sceneId) {
    const Scene* scene = levelsWorld().project.findScene(sceneId);
    if (!scene || !scene->platform()) {
        ADD_FAILURE() << "no platform scene " << sceneId;
        return {};
    }
    return *scene->platform();
}

inline QImage rgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// Where two pictures of one size differ, as a mask.
struct Difference {
    int width = 0, height = 0;
    std::vector<bool> at;
    long count = 0;
    QRect box;
    bool operator()(int x, int y) const { return at[std::size_t(y) * width + x]; }
};

inline Difference difference(const QImage& a, const QImage& b) {
    const QImage p = rgba(a), q = rgba(b);
    Difference d;
    EXPECT_EQ(p.size(), q.size());
    if (p.size() != q.size()) return d;
    d.width = p.width();
    d.height = p.height();
    d.at.assign(std::size_t(d.width) * d.height, false);
    for (int y = 0; y < d.height; ++y) {
        const uchar* pl = p.constScanLine(y);
        const uchar* ql = q.constScanLine(y);
        for (int x = 0; x < d.width; ++x)
            if (std::memcmp(pl + 4 * x, ql + 4 * x, 4) != 0) {
                d.at[std::size_t(y) * d.width + x] = true;
                ++d.count;
                d.box |= QRect(x, y, 1, 1);
            }
    }
    return d;
}

// Keeps the pictures of a failed comparison: NAME-a.png, NAME-b.png and NAME-diff.png (red where
// they differ, green where they were allowed to).
inline void keepPictures(const std::string& name, const QImage& a, const QImage& b, const Difference& d,
                         const std::vector<QRect>& allowed = {}) {
    const QString dir = qEnvironmentVariableIsEmpty("KALIDORA_TEST_FAILURES")
                            ? QDir::current().filePath("sceneart-failures")
                            : qEnvironmentVariable("KALIDORA_TEST_FAILURES");
    QDir().mkpath(dir);
    const QString base = QDir(dir).filePath(QString::fromStdString(name));
    a.save(base + "-a.png");
    b.save(base + "-b.png");
    QImage mask(a.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (const QRect& r : allowed)
        for (int y = std::max(0, r.top()); y <= std::min(mask.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(mask.width() - 1, r.right()); ++x)
                mask.setPixel(x, y, qRgb(0, 70, 0));
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d(x, y)) mask.setPixel(x, y, qRgb(255, 40, 40));
    mask.save(base + "-diff.png");
    ADD_FAILURE() << "pictures kept as " << base.toStdString() << "-{a,b,diff}.png";
}

inline bool inside(const std::vector<QRect>& boxes, int x, int y) {
    for (const QRect& r : boxes)
        if (r.contains(x, y)) return true;
    return false;
}

// Checks that the pictures differ exactly inside the boxes: nowhere outside any of them, and
// somewhere inside each of them.
inline void expectDifferOnlyIn(const std::string& name, const QImage& a, const QImage& b,
                               const std::vector<QRect>& boxes) {
    const Difference d = difference(a, b);
    long outside = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d(x, y) && !inside(boxes, x, y)) ++outside;
    std::vector<int> untouched;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        bool any = false;
        const QRect r = boxes[i].intersected(QRect(0, 0, d.width, d.height));
        for (int y = r.top(); y <= r.bottom() && !any; ++y)
            for (int x = r.left(); x <= r.right() && !any; ++x)
                any = d(x, y);
        if (!any) untouched.push_back(int(i));
    }
    EXPECT_EQ(outside, 0) << "pixels that differ outside the boxes";
    EXPECT_TRUE(untouched.empty()) << untouched.size() << " boxes without a difference, the first #"
                                   << (untouched.empty() ? -1 : untouched.front());
    if (outside != 0 || !untouched.empty()) keepPictures(name, a, b, d, boxes);
}

// The boxes of what a picture painted with noDynamics leaves out: moving bodies with their shadow
// on the ground, enemies with theirs, coins with their halo; a pixel of margin for smoothing.
inline std::vector<QRect> dynamicBoxes(const PlatformLevel& l) {
    auto box = [](double x0, double y0, double x1, double y1) {
        return QRect(QPoint(int(std::floor(x0)) - 1, int(std::floor(y0)) - 1),
                     QPoint(int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1));
    };
    std::vector<QRect> boxes;
    for (const PlatformBody& b : l.platforms)
        if (b.kind == "moving" && !b.invisible.value_or(false)) {
            boxes.push_back(box(b.x - 1, b.y - 1, b.x + b.w + 1, b.y + b.h + 1));
            const double r = 0.55 * b.w, cx = b.x + b.w / 2, cy = l.groundY + 8;
            boxes.push_back(box(cx - r, cy - 0.22 * r, cx + r, cy + 0.22 * r));
        }
    for (const Enemy& e : l.enemies)
        boxes.push_back(box(e.x - 19, e.y - 49, e.x + 19, e.y + 6.1));
    for (const Point& c : l.coins)
        boxes.push_back(box(c.x - 21, c.y - 21, c.x + 21, c.y + 21));
    return boxes;
}

} // namespace kalidora::test
