// The lighting layer drawn on plain images: darkness, cuts, glow and wall clipping.
#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <limits>

#include "render/lightinglayer.h"
#include "render/visibilitypolygon.h"
#include "renderfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// Leaves shadows at the default of Light. The closed-room test relies on that default being on.
Light light(double x, double y, double radius, double intensity = 1, const std::string& colour = "#ffb45e") {
    Light l;
    l.x = x;
    l.y = y;
    l.radius = radius;
    l.intensity = intensity;
    l.color = colour;
    return l;
}

int alphaAt(const QImage& img, int x, int y) {
    return qAlpha(img.pixel(x, y));
}

// A closed square room from (100, 100) to (200, 200); `south` is the kind of its lower side.
void addRoomWalls(MapDocument& d, const std::string& south) {
    // North, south, west, east. Neighbouring walls share their end points, so no light can slip
    // through a corner.
    d.walls.push_back(wall(100, 100, 200, 100));
    d.walls.push_back(wall(100, 200, 200, 200, south));
    d.walls.push_back(wall(100, 100, 100, 200));
    d.walls.push_back(wall(200, 100, 200, 200));
}

const int kDark = 209; // round(0.82 * 255)

} // namespace

TEST(Lighting, NoDarknessDrawsNothingEvenWithLights) {
    MapDocument d = plainDoc(64, 64);
    d.ambient = 0;
    d.lights.push_back(light(32, 32, 40));
    QImage img = lightingLayer(d, 1);
    // The comparison is with 0, not only with alpha 0, so a coloured glow left on a layer without
    // darkness would fail too.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(img.pixel(x, y), 0u);
}

TEST(Lighting, DarknessIsCappedAt82Percent) {
    // Below the cap, ambient is the alpha itself: 0.25 * 255 = 63.75 gives 64. Values from 0.82
    // up, even 5.0, stop at 209.
    for (double ambient : {0.9, 0.92, 5.0}) {
        MapDocument d = plainDoc(32, 32);
        d.ambient = ambient;
        EXPECT_EQ(alphaAt(lightingLayer(d, 1), 16, 16), kDark) << ambient;
    }
    MapDocument d = plainDoc(32, 32);
    d.ambient = 0.25;
    EXPECT_EQ(alphaAt(lightingLayer(d, 1), 16, 16), 64);
}

TEST(Lighting, FullLightLeavesEightPercentAtItsCentreAndNothingAtItsRadius) {
    MapDocument d = plainDoc(400, 400);
    d.ambient = 0.9;
    // A black glow adds alpha but no colour, which makes the centre computable: 209 * 0.08 = 16.7
    // plus 40.8 is about 57.
    d.lights.push_back(light(200, 200, 100, 1, "#000000"));
    QImage img = lightingLayer(d, 1);
    // 8 % of the darkness left, plus the black glow's 16 % added by the "lighter" mode.
    EXPECT_NEAR(alphaAt(img, 200, 200), int(kDark * 0.08 + 0.16 * 255), 3);
    // Two pixels past the radius both the cut and the glow must have ended, so the value is exact.
    EXPECT_EQ(alphaAt(img, 200, 302), kDark);
    EXPECT_EQ(alphaAt(img, 10, 10), kDark);
    EXPECT_LT(alphaAt(img, 200, 250), kDark - 60);
}

TEST(Lighting, SmallRadiusIsRaisedTo12) {
    for (double radius : {5.0, 0.0, -3.0}) {
        MapDocument d = plainDoc(100, 100);
        d.ambient = 0.9;
        d.lights.push_back(light(50, 50, radius));
        QImage img = lightingLayer(d, 1);
        // The sample is 8 pixels from the centre: outside a radius of 5, inside the raised 12. The
        // next one, 14 pixels away, must be fully dark again.
        EXPECT_LT(alphaAt(img, 58, 50), kDark - 10) << radius;
        EXPECT_EQ(alphaAt(img, 64, 50), kDark) << radius;
    }
}

TEST(Lighting, ClosedRoomKeepsItsLightInside) {
    struct Case {
        const char* south;
        bool leaksSouth;
    };
    // A door stops light as a wall does; only a window lets it through. The outside samples are 65
    // pixels from the light, well within its radius of 120, so distance cannot explain darkness
    // there.
    for (const Case c : {Case{"wall", false}, Case{"door", false}, Case{"window", true}}) {
        MapDocument d = plainDoc(300, 300);
        d.ambient = 0.9;
        addRoomWalls(d, c.south);
        d.lights.push_back(light(150, 150, 120, 1));
        QImage img = lightingLayer(d, 1);
        EXPECT_LT(alphaAt(img, 150, 180), kDark - 60) << c.south; // inside
        EXPECT_EQ(alphaAt(img, 150, 85), kDark) << c.south;       // beyond the north wall
        EXPECT_EQ(alphaAt(img, 215, 150), kDark) << c.south;      // beyond the east wall
        // Both sides are booleans, so one line demands a leak for the window and full darkness for
        // the other two kinds.
        EXPECT_EQ(alphaAt(img, 150, 215) < kDark, c.leaksSouth) << c.south;
    }
}

TEST(Lighting, LightWithoutShadowsIgnoresWalls) {
    MapDocument d = plainDoc(300, 300);
    d.ambient = 0.9;
    addRoomWalls(d, "wall");
    Light l = light(150, 150, 120, 1);
    l.shadows = false;
    d.lights.push_back(l);
    // The same point south of the wall is dark in the closed-room test, so shadows = false alone
    // makes the difference.
    EXPECT_LT(alphaAt(lightingLayer(d, 1), 150, 215), kDark);
}

TEST(Lighting, GlowTakesTheLightsColour) {
    MapDocument d = plainDoc(100, 100);
    d.ambient = 0.5;
    d.lights.push_back(light(50, 50, 40, 1, "#f00"));
    QRgb centre = lightingLayer(d, 1).pixel(50, 50);
    EXPECT_GT(qRed(centre), qBlue(centre) + 20);
    EXPECT_GT(qRed(centre), qGreen(centre) + 20);
}

TEST(LightColour, ColourTexts) {
    struct Case {
        const char* text;
        std::array<int, 3> rgb;
    };
    // Missing pairs count as 255, so "#12" gives 18, 255, 255, and digits after the sixth are
    // ignored. A text with no hex start falls back to 255, 190, 110. In "#12zz56" reading stops at
    // the z, and the 0x12 read so far lands in blue.
    const Case cases[] = {
        {"#ffcc00", {255, 204, 0}},  {"#abc", {170, 187, 204}}, {" #ABC ", {170, 187, 204}},
        {"zz", {255, 190, 110}},     {"", {255, 255, 255}},     {"#12", {18, 255, 255}},
        {"#12345678", {18, 52, 86}}, {"#12zz56", {0, 0, 18}},   {"ffb45e", {255, 180, 94}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lightColour(c.text), c.rgb) << c.text;
}

TEST(VisibilityPolygon, OnlyNearbyWallsClip) {
    Light l = light(0, 0, 100);
    Wall far = wall(141, -50, 141, 50);  // 141 px away: beyond 100 + 40
    Wall near = wall(139, -50, 139, 50); // within 100 + 40, beyond the radius
    EXPECT_TRUE(visibilityPolygon(l, {&far}, 100).empty());
    auto poly = visibilityPolygon(l, {&near}, 100);
    EXPECT_EQ(poly.size(), 46u); // 40 + 3 per wall end
    // This wall stands at 139, beyond the radius of 100, so it adds rays but shortens none: each
    // point stays on the circle.
    for (const auto& p : poly)
        EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1e-9);

    // The wall reaches 500 pixels each way, far past the radius, so no ray can get round its ends
    // and no point may lie beyond x = 50.
    Wall close = wall(50, -500, 50, 500);
    auto clipped = visibilityPolygon(l, {&close}, 100);
    for (const auto& p : clipped)
        EXPECT_LE(p.x, 50 + 1e-9);
    EXPECT_NEAR(clipped[0].x, 50, 1e-9); // the ray at angle 0 stops on the wall
}

TEST(VisibilityPolygon, NearestFirstEqualsTestingEveryWall) {
    // Many overlapping walls at random places: the early stop must not change a point.
    std::vector<Wall> walls;
    unsigned s = 12345;
    // Unsigned overflow wraps, and dividing by 2^32 gives values from 0 up to but not including 1.
    // The fixed seed repeats the same sequence on each run.
    auto rnd = [&] { return (s = s * 1103515245u + 12345u) / 4294967296.0; };
    for (int i = 0; i < 300; ++i)
        walls.push_back(wall(rnd() * 600 - 300, rnd() * 600 - 300, rnd() * 600 - 300, rnd() * 600 - 300));
    // The pointers refer to elements of walls, so that vector must not grow from here on.
    std::vector<const Wall*> ptrs;
    for (const auto& w : walls)
        ptrs.push_back(&w);
    Light l = light(3, -7, 250);
    auto poly = visibilityPolygon(l, ptrs, 250);
    ASSERT_FALSE(poly.empty());
    for (const auto& p : poly) {
        // Recovers the ray's direction from the finished point, then casts it again against each
        // wall without any early stop.
        double a = std::atan2(p.y - l.y, p.x - l.x), dx = std::cos(a), dy = std::sin(a);
        double best = 100000;
        for (const auto& w : walls) {
            // Solves light + m * d = start + q * e, with d the ray and e the wall. As d has length
            // 1, m is the distance in pixels; q runs from 0 to 1 along the wall. A cross product
            // near 0 means parallel lines and would make the divisions useless.
            double ex = w.x2 - w.x1, ey = w.y2 - w.y1, cross = dx * ey - dy * ex;
            if (std::abs(cross) < 1e-9) continue;
            double wx = w.x1 - l.x, wy = w.y1 - l.y;
            double m = (wx * ey - wy * ex) / cross, q = (wx * dy - wy * dx) / cross;
            // Hits within half a pixel of the light do not count, so a wall that runs through the
            // light does not close the polygon.
            if (m > 0.5 && q >= 0 && q <= 1 && m < best) best = m;
        }
        // Where no wall is hit, best stays at 100000 and the radius of 250 is the expected length.
        EXPECT_NEAR(std::hypot(p.x - l.x, p.y - l.y), std::min(best, 250.0), 1e-6);
    }
}

TEST(Lighting, LayerAndBakeAtScale) {
    MapDocument d = plainDoc(160, 110);
    d.ambient = 0.6;
    addRoomWalls(d, "door");
    d.lights.push_back(light(60, 50, 80, 0.9));
    QImage layer = lightingLayer(d, 2);
    EXPECT_EQ(layer.size(), QSize(320, 220));

    QImage base(320, 1100, QImage::Format_RGBA8888_Premultiplied);
    base.fill(QColor(200, 180, 90));
    MapDocument tall = d;
    // At scale 2 this is 1100 rows, matching the base image. The whole layer painted in one go is
    // the reference for the banded result.
    tall.height = 550; // several bands
    QImage expected = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        p.drawImage(0, 0, lightingLayer(tall, 2));
    }
    QImage baked = base;
    bakeLighting(baked, tall, 2);
    ASSERT_EQ(baked.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < 1100; y += 3)
        for (int x = 0; x < 320; x += 3) {
            QColor a = baked.pixelColor(x, y), b = expected.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    // Blending in bands and blending the whole layer may round differently, so two steps per
    // channel are allowed. Every third pixel is compared in both directions.
    EXPECT_LE(worst, 2);
}

TEST(Lighting, ImpossibleLightsAreDrawnOrSkippedQuickly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MapDocument d = plainDoc(400, 400);
    d.ambient = 0.7;
    d.lights.push_back(light(200, 200, 1e9));
    d.lights.push_back(light(nan, 200, 100));
    d.lights.push_back(light(200, 200, nan));
    d.lights.push_back(light(1e300, -1e300, 50));
    d.lights.push_back(light(100, 100, 80, nan));
    // Ten thousand short walls around one light.
    for (int i = 0; i < 10000; ++i) {
        // The step is 0.00628 radians, so the 10000 walls make about ten turns. Their distances
        // run from 60 to 207, all inside the last light's radius of 240, so distance excludes none
        // of them.
        double a = i * 0.000628 * 10, r = 60 + (i % 50) * 3;
        d.walls.push_back(wall(200 + r * std::cos(a), 200 + r * std::sin(a),
                               200 + (r + 4) * std::cos(a + 0.01), 200 + (r + 4) * std::sin(a + 0.01)));
    }
    d.lights.push_back(light(200, 200, 240));
    QImage img = lightingLayer(d, 1);
    EXPECT_EQ(img.size(), QSize(400, 400));
    EXPECT_LT(alphaAt(img, 200, 200), kDark); // the huge light still lights
}
