// The tools' overlay drawing, read back from an image.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "editor/tooloverlay.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

struct Canvas {
    QImage image{400, 300, QImage::Format_ARGB32_Premultiplied};
    ViewMapping view{200, 150, 1, 400, 300};
    Canvas() { image.fill(Qt::transparent); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    // Keeps a picture of a failing case for a person to look at.
    void keep(const char* name) const {
        if (::testing::Test::HasFailure())
            image.save(QDir::temp().filePath(QString("tooloverlay-%1.png").arg(name)));
    }
};

bool near(const QColor& c, int r, int g, int b, int tolerance = 24) {
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
           std::abs(c.blue() - b) <= tolerance && c.alpha() > 200;
}

} // namespace

TEST(ToolOverlay, GuidesCrossTheWholeView) {
    Canvas c;
    {
        QPainter p(&c.image);
        drawAlignGuides(p, c.view, {150.0, 40.0});
    }
    // Dashes of 5 on, 4 off from the view's edge.
    EXPECT_GT(c.at(150, 2).alpha(), 0);
    EXPECT_EQ(c.at(150, 7).alpha(), 0);
    EXPECT_GT(c.at(2, 40).alpha(), 0);
    EXPECT_GT(c.at(150, 290).alpha() + c.at(150, 292).alpha() + c.at(150, 294).alpha(), 0);
    EXPECT_GT(c.at(150, 2).red(), c.at(150, 2).blue());
    c.keep("guides");
}

TEST(ToolOverlay, SingleSelectionShowsCornersKnobAndAngle) {
    Canvas c;
    MapObject o = box("a", 200, 150, 100, 100);
    {
        QPainter p(&c.image);
        drawSingleSelection(p, c.view, o);
    }
    EXPECT_TRUE(near(c.at(200, 70), 0xf5, 0xb0, 0x41));  // the knob, 30 px above the top edge
    EXPECT_TRUE(near(c.at(150, 100), 0x0e, 0x14, 0x1b)); // a corner square
    EXPECT_GT(c.at(200, 85).alpha(), 0);                 // the line to the knob
    EXPECT_GT(c.at(200, 150).alpha(), 0);                // the faint fill
    EXPECT_LT(c.at(200, 150).alpha(), 40);
    // The angle label to the right of and above the knob.
    EXPECT_TRUE(near(c.at(214, 55), 14, 20, 27, 40));
    c.keep("selection");

    // Small on screen: only the outline.
    Canvas small;
    small.view.zoom = 0.2;
    {
        QPainter p(&small.image);
        drawSingleSelection(p, small.view, o);
    }
    EXPECT_EQ(small.at(200, 130).alpha(), 0);
}

TEST(ToolOverlay, BuildingGhostTurnsWithItsSteps) {
    const Building* torre = findBuilding("torre");
    ASSERT_NE(torre, nullptr);
    // A point on the door marker between two of its dark dashes (at 180° the hint box covers it).
    struct Case {
        int steps;
        int doorX, doorY;
    } cases[] = {{0, 213, 250}, {2, 100, 163}, {6, 300, 137}};
    for (const Case& k : cases) {
        Canvas c;
        {
            QPainter p(&c.image);
            drawBuildingGhost(p, c.view, *torre, {200, 150}, k.steps,
                              "R/L giran · clic coloca · Esc cancela");
        }
        EXPECT_TRUE(near(c.at(k.doorX, k.doorY), 0xf5, 0xb0, 0x41)) << k.steps;
        EXPECT_GT(c.at(200, 150).alpha(), 20); // the footprint's fill
        EXPECT_EQ(c.at(350, 150).alpha(), 0);  // outside it
        c.keep("building");
    }
}

TEST(ToolOverlay, ShapePreviewsAndPlacement) {
    Canvas c;
    MapDocument d = smallDoc();
    {
        QPainter p(&c.image);
        drawShapePreview(p, c.view, ShapeDrag{"wall", 64, 64, 256, 64});
        drawShapePreview(p, c.view, ShapeDrag{"room", 64, 128, 320, 256});
    }
    const Point wallMid = c.view.toView({160, 64});
    EXPECT_GT(c.at(int(wallMid.x), int(wallMid.y) + 6).alpha(), 40); // the band, 18 px wide at zoom 1
    const Point roomCentre = c.view.toView({192, 192});
    EXPECT_TRUE(near(c.at(int(roomCentre.x) - 30, int(roomCentre.y)), 9, 14, 20, 40)); // the size box
    c.keep("shapes");

    Canvas placed;
    QImage red(10, 10, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    MapObject o = box("a", 200, 150, 40, 40);
    {
        QPainter p(&placed.image);
        drawPlacementPreview(p, placed.view, o, red);
    }
    EXPECT_NEAR(placed.at(200, 150).alpha(), 179, 2); // 70 %
    EXPECT_EQ(placed.at(230, 150).alpha(), 0);
}
