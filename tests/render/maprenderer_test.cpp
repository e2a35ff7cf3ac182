// Renderer results checked on read-back pixels of offscreen exports drawn with plain textures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QOpenGLContext>

#include <cmath>
#include <limits>

#include "assets/sceneartstore.h"
#include "document/mapfile.h"
#include "render/campaignscene.h"
#include "render/lightinglayer.h"
#include "render/maprenderer.h"
#include "render/offscreengl.h"
#include "renderfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// Draws with the plain fixture textures, so expected colours are known exactly. The defaults give
// no object images and no scene art.
QImage render(const MapDocument& d, const std::string& layer, bool grid = false, double scale = 1,
              SpriteImageSource source = {}, SceneArtSource* art = nullptr) {
    return renderDocumentImage(d, plainTerrain(), plainStructures(), scale, layer, grid, {source, art});
}

void expectNear(QColor got, QColor want, int tol, const char* what) {
    EXPECT_NEAR(got.red(), want.red(), tol) << what;
    EXPECT_NEAR(got.green(), want.green(), tol) << what;
    EXPECT_NEAR(got.blue(), want.blue(), tol) << what;
    EXPECT_NEAR(got.alpha(), want.alpha(), tol) << what;
}

// Walks the size of a, so b must be at least as large. One differing channel in one pixel is
// enough to raise the result, which averages would hide.
int maxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    return worst;
}

// The anchor keeps its default, which the tests below treat as the centre: x and y are the middle
// of the sprite, not its corner.
MapObject object(const std::string& key, double x, double y, double w, double h) {
    MapObject o;
    o.key = key;
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    return o;
}

// Expected colours of materials 0, 1 and 2. They must match what plainTerrain() supplies.
const QColor kGrass(200, 40, 40), kEarth(40, 200, 40), kWater(40, 40, 200);

} // namespace

TEST(Terrain, EmptyMasksShowTheFirstMaterial) {
    MapDocument d = plainDoc(64, 64);
    // With zero in each mask, nothing claims the ground, and the first material has to fill it.
    // Only the strip from x = 40 then gets material 1.
    for (auto& m : d.masks)
        std::fill(m.begin(), m.end(), 0);
    paintRect(d, 1, 40, 0, 64, 64);
    QImage img = render(d, "flat");
    ASSERT_EQ(img.size(), QSize(64, 64));
    EXPECT_EQ(px(img, 10, 10), kGrass);
    EXPECT_EQ(px(img, 58, 10), kEarth);
}

TEST(Terrain, MissingMasksAndImagesStillDrawTheMaterialColours) {
    MapDocument d = plainDoc(32, 32);
    d.masks[0].resize(5); // wrong size: read as empty
    // No terrain or structure images are passed, so the colour must come from the material's own
    // value, even though the first mask has the wrong length.
    QImage img = renderDocumentImage(d, {}, {}, 1, "terrain", false, {});
    expectNear(px(img, 16, 16), QColor("#4f8f45"), 1, "first material colour");
}

TEST(Terrain, ShadowSwitchRemovesTheRimButKeepsTheShore) {
    MapDocument d = plainDoc(128, 64);
    // The shore is at x = 64. The samples at 10 and 110 are far from it, 60 is four pixels inland,
    // and 63 and 64 are the columns on either side.
    paintRect(d, 2, 64, 0, 128, 64);
    QImage on = render(d, "terrain");
    d.shadows = false;
    QImage off = render(d, "terrain");
    // Far from the shore: the plain materials either way.
    EXPECT_EQ(px(on, 10, 32), kGrass);
    EXPECT_EQ(px(off, 10, 32), kGrass);
    EXPECT_EQ(px(off, 110, 32), kWater);
    // A few pixels inland the rim darkens only with shadows on.
    EXPECT_LT(px(on, 60, 32).red(), kGrass.red() - 10);
    EXPECT_EQ(px(off, 60, 32), kGrass);
    // Wet sand on the land side and foam on the water side stay without shadows.
    EXPECT_NE(px(off, 63, 32), kGrass);
    EXPECT_GT(px(off, 64, 32).red(), kWater.red() + 40);
}

TEST(Structures, ShadowSwitchRemovesWallShadows) {
    MapDocument d = plainDoc(200, 200);
    d.walls.push_back(wall(20, 100, 120, 100));
    QImage on = render(d, "structures");
    d.shadows = false;
    QImage off = render(d, "structures");
    // The wall is 18 pixels thick, 9 on each side of y = 100. A point 30 pixels below can
    // therefore only be covered by shadow.
    EXPECT_GT(px(on, 70, 130).alpha(), 60);
    EXPECT_EQ(px(off, 70, 130).alpha(), 0);
    EXPECT_EQ(px(off, 70, 100), QColor(90, 90, 90));
}

TEST(Structures, DoorIsStretchedAndThicker) {
    MapDocument d = plainDoc(200, 200);
    d.shadows = false;
    d.walls.push_back(wall(50, 100, 150, 100, "door"));
    QImage img = render(d, "structures");
    int rows = 0, cols = 0;
    // Counts pixels that are more than half covered. A height of 26.1 centred on y = 100 fills 26
    // rows and touches two more by a twentieth, which do not count.
    for (int y = 0; y < 200; ++y)
        rows += px(img, 100, y).alpha() > 127;
    for (int x = 0; x < 200; ++x)
        cols += px(img, x, 100).alpha() > 127;
    EXPECT_EQ(rows, 26); // 18 x 1.45 = 26.1
    // Equal to the wall's length: the door's picture is stretched once from end to end and does
    // not stick out.
    EXPECT_EQ(cols, 100);
    EXPECT_EQ(px(img, 100, 100), QColor(160, 100, 30));
}

TEST(Structures, StoneWallRepeatsEvery128Pixels) {
    MapDocument d = plainDoc(300, 100);
    d.shadows = false;
    d.walls.push_back(wall(0, 50, 256, 50));
    // One repeat shows the dark half for 64 pixels and the light half for the next 64. The samples
    // at 32, 96, 160 and 224 are the middles of four such halves, so two full repeats are checked.
    QImage halves(8, 8, QImage::Format_RGBA8888);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            halves.setPixelColor(x, y, x < 4 ? QColor(50, 50, 50) : QColor(220, 220, 220));
    auto textures = plainStructures();
    textures["wall-stone"] = halves;
    QImage img = renderDocumentImage(d, plainTerrain(), textures, 1, "structures", false, {});
    EXPECT_EQ(px(img, 32, 50).red(), 50);
    EXPECT_EQ(px(img, 96, 50).red(), 220);
    EXPECT_EQ(px(img, 160, 50).red(), 50);
    EXPECT_EQ(px(img, 224, 50).red(), 220);
    // The wall ends at 256; the texture must not go on repeating past it.
    EXPECT_EQ(px(img, 270, 50).alpha(), 0);
}

TEST(Structures, RoofIsTwoSlopesARidgeAndAnEave) {
    MapDocument d = plainDoc(400, 300);
    Roof r;
    r.x = 50;
    r.y = 50;
    r.w = 300;
    r.h = 200;
    d.roofs.push_back(r);
    d.shadows = false;

    auto textures = plainStructures();
    // Declared first because it makes a GL context current, which initialize() and the target
    // need, and so that it is destroyed last.
    OffscreenGl gl;
    MapRenderer renderer({}, true);
    renderer.initialize();
    for (const auto& [k, img] : textures)
        renderer.registerCanvasTexture(k, img);
    renderer.setDoc(&d, plainTerrain());
    // Has to be on before draw(), as the checks read the recorded sprites as well as the pixels.
    renderer.setRecordSprites(true);
    OffscreenTarget target(400, 300, 0);
    target.bind();
    renderer.resize(400, 300, 1);
    DrawOptions o;
    // Without terrain the picture holds only the roof on a clear ground, so sprite indices and
    // colours are not mixed with anything else.
    o.terrain = false;
    // The camera looks at the middle of the map at zoom 1 in a view of the map's size, so map and
    // picture coordinates are the same.
    renderer.draw(d, Camera{200, 150, 1}, ViewSize{400, 300}, o);
    QImage img(400, 300, QImage::Format_RGBA8888);
    target.readInto(img, 0, 0, 400, 300);

    const auto& s = renderer.drawnSprites();
    // An ASSERT, because the lines below index the list. The order is also the drawing order:
    // upper slope, lower slope, ridge, eave.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].key, "roof-tiles");
    EXPECT_DOUBLE_EQ(s[0].w, 300);
    EXPECT_DOUBLE_EQ(s[0].h, 100);
    // Positions are sprite centres. The roof spans y 50 to 250, so its halves are centred on 100
    // and 200, each 100 high.
    EXPECT_DOUBLE_EQ(s[0].y, 100);
    EXPECT_DOUBLE_EQ(s[1].y, 200);
    EXPECT_DOUBLE_EQ(s[1].h, 100);
    EXPECT_EQ(s[2].key, "white");
    // The ridge is 3 pixels longer than the roof at each end: 300 + 6.
    EXPECT_DOUBLE_EQ(s[2].w, 306);
    EXPECT_DOUBLE_EQ(s[2].h, 5);
    EXPECT_DOUBLE_EQ(s[3].w, 300);
    EXPECT_DOUBLE_EQ(s[3].h, 3);
    EXPECT_DOUBLE_EQ(s[3].y, 50);
    // Upper slope lighter than the lower one, the ridge dark across the middle.
    QColor upper = px(img, 200, 100), lower = px(img, 200, 200), ridge = px(img, 200, 150);
    expectNear(upper, QColor(162, 147, 138, 255), 2, "upper slope");
    expectNear(lower, QColor(105, 93, 93, 255), 2, "lower slope");
    EXPECT_LT(ridge.red(), lower.red());

    // The shadow becomes sprite 0 so that the roof covers it. It is larger than the roof, 300 + 56
    // by 200 + 60, and shows around it.
    d.shadows = true;
    renderer.draw(d, Camera{200, 150, 1}, ViewSize{400, 300}, o);
    ASSERT_EQ(renderer.drawnSprites().size(), 5u);
    EXPECT_EQ(renderer.drawnSprites()[0].key, "shadow-soft");
    EXPECT_DOUBLE_EQ(renderer.drawnSprites()[0].w, 356);
    EXPECT_DOUBLE_EQ(renderer.drawnSprites()[0].h, 260);

    // Shadows are still on here, so the empty list shows that a hidden roof leaves no shadow
    // behind.
    d.showRoofs = false;
    renderer.draw(d, Camera{200, 150, 1}, ViewSize{400, 300}, o);
    EXPECT_TRUE(renderer.drawnSprites().empty());
    // Releases the renderer's GL objects while the context held by gl still exists.
    renderer.releaseGl();
}

TEST(Objects, TintRules) {
    struct Case {
        const char* tint;
        std::optional<double> amount;
        QColor expected;
    };
    // A tint mixes white towards its colour. Without an amount 0.55 is used: 255 * 0.45 = 114.75
    // gives 115. An amount of 1 is held at 0.9: 255 * 0.1 = 25.5 gives 26. Only six hex digits
    // count, with or without # and outer spaces.
    const Case cases[] = {
        {"#ff0000", std::nullopt, QColor(255, 115, 115)}, // 55 % towards red
        {"  FF0000 ", 1.0, QColor(255, 26, 26)},          // limited to 90 %
        {"ff0000", 0.0, QColor(255, 255, 255)},
        {"red", 0.5, QColor(255, 255, 255)}, // colour names do not tint
        {"#f00", 0.5, QColor(255, 255, 255)},
    };
    auto white = [](const std::string&) { return solid(8, 8, Qt::white); };
    for (const auto& c : cases) {
        MapDocument d = plainDoc(40, 40);
        MapObject o = object("demo:x.png", 20, 20, 20, 20);
        o.tint = c.tint;
        o.tintAmt = c.amount;
        d.objects.push_back(o);
        QImage img = render(d, "objects", false, 1, white);
        expectNear(px(img, 20, 20), c.expected, 1, c.tint);
    }
}

TEST(Objects, TransparentLayerCarriesStraightColour) {
    MapDocument d = plainDoc(64, 64);
    QImage soft(32, 32, QImage::Format_RGBA8888);
    // Alpha rises by 16 per column and is full from column 16 on. The colour is the same
    // throughout, so a change of colour in the result can only come from the handling of alpha.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            soft.setPixelColor(x, y, QColor(200, 100, 50, std::min(255, x * 16)));
    MapObject o = object("demo:soft.png", 32, 32, 32, 32);
    o.opacity = 0.5;
    d.objects.push_back(o);
    QImage img = render(d, "objects", false, 1, [&](const std::string&) { return soft; });
    int softPixels = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            QColor c = px(img, x, y);
            bool inside = x >= 16 && x < 48 && y >= 16 && y < 48;
            if (!inside) {
                // Outside the sprite the colour must be zero as well as the alpha.
                EXPECT_EQ(c, QColor(0, 0, 0, 0)) << x << "," << y;
            } else if (c.alpha() >= 24) {
                // Fainter pixels are left out because 8-bit premultiplied colour is too coarse
                // there. At alpha 24 an error of half a step grows to 0.5 * 255 / 24 = 5.3, just
                // inside the tolerance of 6.
                ++softPixels;
                EXPECT_NEAR(c.red(), 200, 6) << x << "," << y;
                EXPECT_NEAR(c.green(), 100, 6) << x << "," << y;
                EXPECT_NEAR(c.blue(), 50, 6) << x << "," << y;
            }
        }
    // Makes sure the colour checks ran at all. At half opacity 29 of the 32 columns reach alpha
    // 24, which is about 900 pixels.
    EXPECT_GT(softPixels, 500);
    EXPECT_NEAR(px(img, 46, 32).alpha(), 128, 2); // opaque texels at half opacity
}

TEST(Objects, StraightColourArithmetic) {
    QImage img(2, 1, QImage::Format_RGBA8888);
    uchar* p = img.scanLine(0);
    // Two premultiplied pixels. The first is divided by its alpha: 64 * 255 / 128 = 127.5 gives
    // 128, and 32 gives 64. The opaque one must come back unchanged.
    const uchar in[8] = {64, 32, 0, 128, 10, 20, 30, 255};
    std::copy(in, in + 8, p);
    straightenAlpha(img);
    const uchar* q = img.constScanLine(0);
    EXPECT_EQ((std::vector<int>{q[0], q[1], q[2], q[3]}), (std::vector<int>{128, 64, 0, 128}));
    EXPECT_EQ((std::vector<int>{q[4], q[5], q[6], q[7]}), (std::vector<int>{10, 20, 30, 255}));
}

TEST(Grid, SquareCellsOnTopDownMaps) {
    MapDocument d = plainDoc(512, 512);
    d.projection = "top";
    d.grid.visible = true;
    QImage img = render(d, "grid");
    // Lines run between pixel columns 63 and 64 (and rows 63 and 64).
    const int onX = px(img, 64, 100).alpha(), onY = px(img, 100, 64).alpha(),
              major = px(img, 256, 100).alpha();
    EXPECT_GT(onX, 10);
    EXPECT_EQ(onX, px(img, 63, 100).alpha());
    EXPECT_EQ(onY, onX);
    EXPECT_GT(major, onX);                 // every fourth line stronger
    EXPECT_EQ(px(img, 32, 32).alpha(), 0); // inside a cell
    EXPECT_EQ(px(img, 47, 16).alpha(), 0); // where a diamond line would run
}

TEST(Grid, DiamondLatticeWithStrongerFourthLinesAndAmberBorder) {
    MapDocument d = plainDoc(256, 256);
    d.projection = "iso";
    d.grid.visible = true;
    QImage img = render(d, "grid");
    // The pixel centres are at 47.5 + 16.5 = 64 and 143.5 + 112.5 = 256, one and four steps of 64
    // along x + y, so they lie on the first and the fourth line.
    int minor = px(img, 47, 16).alpha();   // on u = 1
    int major = px(img, 143, 112).alpha(); // on u = 4
    EXPECT_NEAR(minor, 27, 3);
    EXPECT_NEAR(major, 47, 3);
    EXPECT_EQ(px(img, 63, 31).alpha(), 0); // inside a cell
    // Column 0 is the edge of the map, where the border runs. Amber means red above green above
    // blue; the cell lines are greener than red.
    QColor border = px(img, 0, 100);
    EXPECT_GT(border.alpha(), 60);
    EXPECT_GT(border.red(), border.green());
    EXPECT_GT(border.green(), border.blue());
    QColor line = px(img, 47, 16);
    EXPECT_GT(line.green(), line.red()); // teal lines
}

TEST(Grid, HiddenGridIsNotDrawnInFlatExport) {
    MapDocument d = plainDoc(128, 128);
    // The grid needs two consents, the document's own switch and the export argument. The three
    // checks cover each one missing and both present.
    d.grid.visible = false;
    EXPECT_EQ(px(render(d, "flat", true), 64, 16), kGrass);
    d.grid.visible = true;
    EXPECT_NE(px(render(d, "flat", true), 64, 16), kGrass);
    EXPECT_EQ(px(render(d, "flat", false), 64, 16), kGrass);
}

TEST(Masks, RectangleUpdatesAreClippedToTheMask) {
    MapDocument d = plainDoc(64, 64);
    OffscreenGl gl;
    MapRenderer renderer({});
    renderer.initialize();
    renderer.setDoc(&d, plainTerrain());
    OffscreenTarget target(64, 64, 0);
    target.bind();
    renderer.resize(64, 64, 1);
    // Draws with whatever masks the GPU holds at that moment, so each call shows the effect of the
    // updates made before it.
    auto frame = [&] {
        renderer.draw(d, Camera{32, 32, 1}, ViewSize{64, 64});
        QImage img(64, 64, QImage::Format_RGBA8888);
        target.readInto(img, 0, 0, 64, 64);
        return img;
    };
    paintRect(d, 2, 0, 0, 64, 64); // the document changes; the GPU copy does not yet
    EXPECT_EQ(px(frame(), 40, 40), kGrass);

    // The arguments count mask cells, not map pixels. The part left of and above 0 is cut off,
    // leaving 8 by 8 cells; the samples outside that corner must stay old.
    renderer.updateMasksRect(-4, -4, 12, 12); // cells 0..7 of the rows and columns 0..7
    QImage img = frame();
    EXPECT_EQ(px(img, 4, 4), kWater);
    EXPECT_EQ(px(img, 40, 40), kGrass);
    EXPECT_EQ(px(img, 4, 40), kGrass);

    // Empty, negative, outside and NaN rectangles must all upload nothing. The document already
    // holds water, so any stray upload would turn the sample blue.
    renderer.updateMasksRect(10, 10, 0, 5);
    renderer.updateMasksRect(10, 10, -3, 5);
    renderer.updateMasksRect(40, 40, 5, 5); // entirely outside
    renderer.updateMasksRect(std::numeric_limits<double>::quiet_NaN(), 0, 5, 5);
    EXPECT_EQ(px(frame(), 40, 40), kGrass);

    // These 32 cells reach past map pixel 40, so the change made to the document at the start now
    // shows there.
    renderer.updateMasksRect(0, 0, 32, 32);
    EXPECT_EQ(px(frame(), 40, 40), kWater);
    renderer.releaseGl();
}

TEST(Export, TilesJoinWithoutSeams) {
    MapDocument d = plainDoc(300, 200);
    paintRect(d, 2, 100, 60, 220, 140);
    d.grid.visible = true;
    // The slanted wall, the turned object and the water's edges cross tile borders at many places,
    // where a wrong offset would show as a step.
    d.walls.push_back(wall(10, 10, 290, 190));
    MapObject o = object("demo:x.png", 150, 100, 90, 60);
    o.rot = 0.4;
    d.objects.push_back(o);
    auto src = [](const std::string&) { return solid(8, 8, QColor(10, 200, 90)); };
    QImage whole = render(d, "flat", true, 1, src);
    // The limit stays in force between calls. It is set back to 0 below, before the untiled
    // comparison picture is drawn; without that, this and later exports would still be tiled.
    setExportTileLimit(64);
    QImage tiled = render(d, "flat", true, 1, src);
    QImage tiledObjects = render(d, "objects", false, 2, src);
    setExportTileLimit(0);
    EXPECT_LE(maxChannelDifference(whole, tiled), 2);
    EXPECT_EQ(tiledObjects.size(), QSize(600, 400));
    EXPECT_LE(maxChannelDifference(tiledObjects, render(d, "objects", false, 2, src)), 2);
}

TEST(Export, SizeFollowsScaleAndRounding) {
    MapDocument d = plainDoc(101, 51);
    EXPECT_EQ(render(d, "terrain", false, 2).size(), QSize(202, 102));
    // Halves round up: 50.5 becomes 51 and 25.5 becomes 26.
    EXPECT_EQ(render(d, "terrain", false, 0.5).size(), QSize(51, 26));
    EXPECT_EQ(render(d, "grid", false, 1).size(), QSize(101, 51));
}

TEST(BadInput, ImpossibleNumbersAndMissingImagesAreSkipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), huge = 1e300;
    MapDocument d = plainDoc(128, 128);
    d.objects.push_back(object("demo:missing.png", 10, 10, 10, 10));
    d.objects.push_back(object("demo:x.png", nan, 10, 10, 10));
    d.objects.push_back(object("demo:x.png", huge, -huge, huge, 10));
    // Everything but the scale is valid, so a check of position and size alone would let this
    // object through.
    MapObject badScale = object("demo:x.png", 64, 64, 10, 10);
    badScale.scale = nan;
    d.objects.push_back(badScale);
    d.walls.push_back(wall(nan, 0, 10, 10));
    d.walls.push_back(wall(-huge, 0, huge, 10));
    Floor f;
    f.w = huge;
    f.h = nan;
    d.floors.push_back(f);
    Roof r;
    r.w = 1e12;
    r.h = 1e12;
    r.rot = nan;
    d.roofs.push_back(r);
    d.grid.tileW = 0;
    d.grid.visible = true;
    d.materialScale = {0, nan, -5};
    auto src = [](const std::string& key) {
        // A null image stands for a file that could not be found.
        return key == "demo:missing.png" ? QImage() : solid(4, 4, Qt::white);
    };
    QImage img = render(d, "flat", true, 1, src);
    // No pixel is checked: the point is that the export finishes and keeps its size.
    EXPECT_EQ(img.size(), QSize(128, 128));
}

TEST(Programs, CompileInTheContextOfThisPlatform) {
    // Run once on desktop GL and once with KALIDORA_GLES=1 under xcb/EGL for the ES 3.00 path.
    OffscreenGl gl;
    MapRenderer renderer({});
    // Shader failures surface as exceptions from initialize(), so not throwing means that the
    // programs compiled here.
    EXPECT_NO_THROW(renderer.initialize());
    // Stored with the test's result, so a report shows which of the two GL paths was really run.
    RecordProperty("gles", gl.context()->isOpenGLES() ? "yes" : "no");
    std::printf("GL context: %s\n", gl.context()->isOpenGLES() ? "OpenGL ES" : "desktop OpenGL");
    renderer.releaseGl();
}

TEST(Renderer, BackingSizeFollowsThePixelRatio) {
    // No GL context exists in this test, so the constructor and resize() must work without one.
    MapRenderer renderer({});
    renderer.resize(100.4, 50, 1.5);
    // Rounded to the nearest pixel: 100.4 * 1.5 = 150.6 gives 151. Zero and negative sizes become
    // 1, so there is always a drawable surface.
    EXPECT_EQ(renderer.pixelWidth(), 151);
    EXPECT_EQ(renderer.pixelHeight(), 75);
    renderer.resize(0, -5, 2);
    EXPECT_EQ(renderer.pixelWidth(), 1);
    EXPECT_EQ(renderer.pixelHeight(), 1);
}

TEST(CampaignScene, NeedsTerrainAndDimsItsLights) {
    MapDocument bare = plainDoc(64, 64);
    bare.masks[1].clear();
    try {
        renderCampaignScene(bare, "Bosque", {});
        // Reached only when nothing was thrown. The message is compared whole and must contain the
        // scene's name.
        ADD_FAILURE() << "no error";
    } catch (const KalidoraError& e) {
        EXPECT_STREQ(e.what(), "La escena Bosque no tiene terreno");
    }
    MapDocument d = plainDoc(128, 128);
    d.ambient = 0.8;
    Light l;
    l.x = l.y = 64;
    l.radius = 60;
    l.intensity = 1;
    d.lights.push_back(l);
    // The last argument switches the lighting on. The two pictures differ in nothing else, so
    // their difference is the lighting.
    QImage lit = renderCampaignScene(d, "Bosque", {}, true), unlit = renderCampaignScene(d, "Bosque", {}, false);
    QImage full = renderCampaignScene(d, "Bosque", {}, false);
    bakeLighting(full, d, 1);                                         // the same light at full strength
    // (5, 5) is about 83 pixels from the light, outside its radius of 60, so only darkness acts
    // there. The next check compares the light's centre with the full-strength bake.
    EXPECT_LT(qGray(lit.pixel(5, 5)), qGray(unlit.pixel(5, 5)) - 60); // darkness away from the light
    EXPECT_LT(qGray(lit.pixel(64, 64)), qGray(full.pixel(64, 64)));   // 0.58 of the light
    EXPECT_FALSE(canvasPngBytes(lit).isEmpty());
    // A null image has nothing to encode and must raise an error rather than give empty bytes.
    EXPECT_THROW(canvasPngBytes(QImage()), KalidoraError);
}

TEST(Export, TheCallersContextStaysCurrent) {
    // The editor exports while its own context is current; it must find it current afterwards.
    OffscreenGl stage;
    QOpenGLContext* mine = QOpenGLContext::currentContext();
    ASSERT_EQ(mine, stage.context());
    MapDocument d = plainDoc(32, 32);
    // The export works in a GL context of its own and has to hand the caller's back. The same is
    // checked for renderSceneImage, also after repeated calls.
    render(d, "flat");
    EXPECT_EQ(QOpenGLContext::currentContext(), mine);
    renderSceneImage(d, {});
    EXPECT_EQ(QOpenGLContext::currentContext(), mine);
    EXPECT_EQ(px(renderSceneImage(d, {}), 5, 5), QColor(px(renderSceneImage(d, {}), 5, 5))); // reusable
    EXPECT_EQ(QOpenGLContext::currentContext(), mine);
}

TEST(SceneArt, CoversTheDocumentWithTheTerrainLayer) {
    QImage red = solid(4, 4, QColor(250, 10, 10));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    MapDocument d = plainDoc(64, 32);
    ArtImage art;
    art.key = "ART-TEST";
    art.w = art.h = 4;
    art.b64 = png.toBase64().toStdString();
    d.art = art;
    SceneArtStore store;
    // Waits until the image is decoded. The render below asks the store only once, so without this
    // the art might not be ready.
    ASSERT_TRUE(store.awaitArt(art));
    // The art is 4 by 4 and the map 64 by 32. A sample near the far corner shows that it is
    // stretched over the whole document.
    EXPECT_EQ(px(render(d, "flat", false, 1, {}, &store), 60, 30), QColor(250, 10, 10));
    EXPECT_EQ(px(render(d, "terrain", false, 1, {}, &store), 2, 2), QColor(250, 10, 10));
    // Art belongs to the ground, so the layer with only the objects must stay clear.
    EXPECT_EQ(px(render(d, "objects", false, 1, {}, &store), 2, 2).alpha(), 0);
    // Only the source given is asked: without one the art is not drawn.
    EXPECT_EQ(px(render(d, "flat"), 60, 30), kGrass);

    MapDocument broken = plainDoc(64, 32);
    ArtImage bad = art;
    // A key of its own, so that the picture stored for the good art cannot stand in for this one.
    bad.key = "ART-BROKEN";
    bad.b64 = "bm90IGFuIGltYWdl";
    broken.art = bad;
    store.awaitArt(bad);
    // Art that cannot be decoded leaves the painted terrain visible, as if there were none.
    EXPECT_EQ(px(render(broken, "flat", false, 1, {}, &store), 10, 10), kGrass);
}

TEST(Batching, DrawingAcrossGapsGivesTheSamePicture) {
    // Many overlapping, rotated, half-transparent sprites of a few textures, with walls and roofs.
    MapDocument d = plainDoc(600, 400);
    unsigned seed = 99;
    auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) / 4294967296.0; };
    for (int i = 0; i < 400; ++i) {
        // Five images alternate from object to object, so neighbours in the list seldom share a
        // texture and joining sprites means reaching across others.
        MapObject o = object("demo:" + std::to_string(i % 5), rnd() * 600, rnd() * 400, 10 + rnd() * 60,
                             10 + rnd() * 60);
        o.rot = rnd() * 6.3;
        o.opacity = 0.3 + rnd() * 0.7;
        d.objects.push_back(o);
    }
    for (int i = 0; i < 40; ++i) {
        double x = rnd() * 600, y = rnd() * 400;
        // Every fourth wall is a door, which brings in a second structure texture.
        d.walls.push_back(wall(x, y, x + rnd() * 120 - 60, y + rnd() * 120 - 60, i % 4 ? "wall" : "door"));
    }
    auto source = [](const std::string& key) {
        int k = key.back() - '0';
        QImage img(8, 8, QImage::Format_RGBA8888);
        // Alpha runs from 120 to 240, never opaque, so swapping two overlapping sprites changes
        // the blended colour and gives a bad reordering away.
        img.fill(QColor::fromHsv(k * 60, 200, 220, 120 + k * 30));
        return img;
    };
    OffscreenGl gl;
    MapRenderer renderer({source}, true);
    renderer.initialize();
    for (const auto& [k, img] : plainStructures())
        renderer.registerCanvasTexture(k, img);
    renderer.setDoc(&d, plainTerrain());
    // Uses four samples, or fewer where the context allows no more.
    OffscreenTarget target(600, 400, std::min(4, gl.maxSamples()));
    target.bind();
    renderer.resize(600, 400, 1);
    auto frame = [&](bool batch, Camera c) {
        renderer.setBatchAcrossGaps(batch);
        renderer.draw(d, c, ViewSize{600, 400});
        QImage img(600, 400, QImage::Format_RGBA8888);
        target.readInto(img, 0, 0, 600, 400);
        return img;
    };
    // The zooms change how much the sprites overlap on screen and how many fall outside the view.
    // No tolerance is given: batching may save work but not alter a single channel.
    for (Camera c : {Camera{300, 200, 1}, Camera{300, 200, 0.37}, Camera{120, 90, 2.5}})
        EXPECT_EQ(maxChannelDifference(frame(true, c), frame(false, c)), 0) << c.zoom;
    renderer.releaseGl();
}

TEST(Pages, ManyImagesOfOneSizeKeepTheirOwnColours) {
    // More images of one size than one page holds, all first seen in the same frame: pages grow
    // and overflow while earlier sprites already wait to be drawn.
    constexpr int kImages = 70, kColumns = 10, kCell = 20;
    // Rounds the rows up: (70 + 9) / 10 = 7, so the map is 200 by 140. Each 12-pixel sprite has a
    // 20-pixel cell to itself, which keeps the samples apart.
    MapDocument d = plainDoc(kColumns * kCell, (kImages + kColumns - 1) / kColumns * kCell);
    for (int i = 0; i < kImages; ++i)
        d.objects.push_back(object("demo:" + std::to_string(i), (i % kColumns + 0.5) * kCell,
                                   (i / kColumns + 0.5) * kCell, 12, 12));
    // Hue moves about 5 degrees per image and brightness by 2, so a sprite that shows its
    // neighbour's image is noticed.
    auto colour = [](int i) { return QColor::fromHsv(i * 360 / kImages, 255, 100 + i * 2); };
    // Drops the five characters of "demo:" and reads the rest as the image number.
    auto source = [&](const std::string& key) { return solid(4, 4, colour(std::stoi(key.substr(5)))); };
    QImage img = render(d, "objects", false, 1, source);
    for (int i = 0; i < kImages; ++i)
        expectNear(px(img, (i % kColumns) * kCell + kCell / 2, (i / kColumns) * kCell + kCell / 2), colour(i),
                   1, std::to_string(i).c_str());
}

TEST(Pages, ImagesOfOddSizesShowTheirOwnEdges) {
    // A 37 x 21 image sits in a larger layer: its last column (green) and row (blue) must reach the
    // sprite's edges, as clamping shows them, and nothing of the rest of the layer may show.
    QImage odd(37, 21, QImage::Format_RGBA8888);
    odd.fill(QColor(200, 40, 40));
    for (int y = 0; y < 21; ++y)
        odd.setPixelColor(36, y, QColor(40, 200, 40));
    // Runs after the green column, so the shared corner texel ends up blue. The corner check below
    // depends on this order.
    for (int x = 0; x < 37; ++x)
        odd.setPixelColor(x, 20, QColor(40, 40, 200));
    MapDocument d = plainDoc(200, 120);
    d.objects.push_back(object("demo:odd", 0, 0, 148, 84)); // 4 map pixels per texel
    // Set before the next object is added, so only the first one hangs from its top left corner.
    // The second keeps the centre anchor and has its middle at (160, 100).
    d.objects.back().anchor = {0, 0};
    d.objects.push_back(object("demo:odd", 160, 100, 37, 21)); // and minified: 3.7 x 2.1
    QImage img = render(d, "objects", false, 1, [&](const std::string&) { return odd; });
    // At 4 pixels per texel the green column covers x 144 to 147 and the blue row y 80 to 83. The
    // samples at 149 and 85 lie just outside the sprite.
    EXPECT_EQ(px(img, 146, 30), QColor(40, 200, 40));
    EXPECT_EQ(px(img, 70, 82), QColor(40, 40, 200));
    EXPECT_EQ(px(img, 147, 83), QColor(40, 40, 200)); // the corner texel belongs to the last row
    EXPECT_EQ(px(img, 70, 40), QColor(200, 40, 40));
    EXPECT_EQ(px(img, 149, 40).alpha(), 0);
    EXPECT_EQ(px(img, 70, 85).alpha(), 0);
    // Minified, the sprite still mixes only its own colours, opaque.
    QColor small = px(img, 160, 100);
    // Texels from the unused part of the layer would lower the alpha or darken the red.
    EXPECT_EQ(small.alpha(), 255);
    EXPECT_GT(small.red(), 100);
}
