// Read-back checks of the drawing operations painters rely on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "render/surface/surface.h"

using namespace kalidora;

namespace {

using Rgba = std::array<int, 4>;

Rgba px(const Surface& s, int x, int y) {
    // Goes through getImageData, so the values are straight RGBA, not premultiplied, and a
    // position outside the surface reads as transparent.
    const ImageData d = s.getImageData(x, y, 1, 1);
    return {d.data[0], d.data[1], d.data[2], d.data[3]};
}

void expectNear(const Rgba& actual, const Rgba& expected, int tolerance, const std::string& what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " channel " << i;
}

// Columns / rows holding ink (alpha above half) in a surface.
struct Ink {
    // The start values are reversed on purpose: the first inked pixel replaces all four, and a
    // surface without ink keeps maxX and maxY at -1.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Ink inkOf(const Surface& s) {
    const ImageData d = s.getImageData(0, 0, s.width(), s.height());
    Ink ink;
    // The bounds are inclusive, so a shape filling x 10 to 50 reports minX 10 and maxX 49. An
    // antialiased edge pixel counts once its alpha is 128 or more.
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.pixel(x, y)[3] > 127) {
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

constexpr double kPi = std::numbers::pi;

} // namespace

TEST(Surface, CompositeModesActOnThePixelsBelow) {
    struct Case {
        const char* op;
        const char* below;
        const char* above;
        Rgba inside;  // under the drawn square
        Rgba outside; // beside it
    };
    // The expected values follow from the blend formulas. For "lighter", 100 + 100 = 200, 50 + 100
    // = 150 and 200 + 100 = 300, which stops at 255. For "multiply", 200 * 128 / 255 is about 100.
    // For "destination-out" with alpha 0.5, half of the alpha below remains, about 128, while the
    // colour stays.
    const Case cases[] = {
        // The lighting layer: darkness erased in proportion to the source alpha.
        {"destination-out", "#ff0000", "rgba(0,0,0,0.5)", {255, 0, 0, 128}, {255, 0, 0, 255}},
        {"destination-out", "#ff0000", "#000", {0, 0, 0, 0}, {255, 0, 0, 255}},
        // Additive glow, saturating.
        {"lighter", "rgb(100,50,200)", "rgb(100,100,100)", {200, 150, 255, 255}, {100, 50, 200, 255}},
        {"source-over", "#ff0000", "rgba(0,0,255,0.5)", {127, 0, 128, 255}, {255, 0, 0, 255}},
        {"multiply", "rgb(200,100,50)", "rgb(128,128,128)", {100, 50, 25, 255}, {200, 100, 50, 255}},
        // Canvas modes that also clear what lies outside the shape.
        {"copy", "#ff0000", "#0000ff", {0, 0, 255, 255}, {0, 0, 0, 0}},
        {"destination-in", "#ff0000", "rgba(0,0,0,0.5)", {255, 0, 0, 128}, {0, 0, 0, 0}},
        {"source-in", "#ff0000", "#00ff00", {0, 255, 0, 255}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case needs its own surface: the mode stays set, and would otherwise also act on the
        // next background.
        Surface s(20, 20);
        s.setFillStyle(c.below);
        s.fillRect(0, 0, 20, 20);
        // Set only after the background is down, so that the background is painted with the
        // default mode.
        ASSERT_TRUE(s.setGlobalCompositeOperation(c.op)) << c.op;
        s.setFillStyle(c.above);
        s.fillRect(5, 5, 10, 10);
        expectNear(px(s, 10, 10), c.inside, 2, std::string(c.op) + " inside");
        expectNear(px(s, 1, 1), c.outside, 2, std::string(c.op) + " outside");
    }
}

TEST(Surface, GlobalAlphaScalesEveryDrawing) {
    Surface s(10, 10);
    s.setFillStyle("#fff");
    s.fillRect(0, 0, 10, 10);
    s.setGlobalAlpha(0.25);
    // A value outside 0..1 must leave the earlier 0.25 in force, not be clamped to 1.
    s.setGlobalAlpha(2); // ignored
    EXPECT_DOUBLE_EQ(s.globalAlpha(), 0.25);
    s.setFillStyle("#000");
    // Covers only the left half, which leaves white on the right for the image. Black at 0.25 over
    // white gives 255 * 0.75 = 191.
    s.fillRect(0, 0, 5, 10);
    expectNear(px(s, 2, 5), {191, 191, 191, 255}, 1, "fill");

    QImage red(2, 2, QImage::Format_ARGB32_Premultiplied);
    red.fill(qRgb(255, 0, 0));
    s.drawImage(red, 6, 0, 4, 10);
    // Red over white at 0.25 keeps red at 255 and lowers the other channels to 191. Column 8 lies
    // well inside the image, which spans 6 to 9, so edge smoothing plays no part.
    expectNear(px(s, 8, 5), {255, 191, 191, 255}, 1, "image");
}

TEST(Surface, StraightRgbaRoundTripsThroughPremultipliedPixels) {
    Surface s(16, 16);
    ImageData in = Surface::createImageData(16, 16);
    // Zero is left out because premultiplying by it wipes the colour, which then cannot be read
    // back.
    const int alphas[] = {1, 17, 64, 128, 200, 254, 255};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = in.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 16 + 3);
            p[1] = static_cast<std::uint8_t>(255 - y * 13);
            p[2] = static_cast<std::uint8_t>((x * y * 7) % 256);
            p[3] = static_cast<std::uint8_t>(alphas[(x + y) % 7]);
        }
    // Pixel writes ignore the transform, alpha, composite and clip.
    s.translate(3, 3);
    // Each of these settings would show if putImageData obeyed it: the alpha would fade the
    // pixels, and the clip, built under the translation, would let only pixel (3, 3) through.
    s.setGlobalAlpha(0.1);
    s.setGlobalCompositeOperation("lighter");
    s.beginPath();
    s.rect(0, 0, 1, 1);
    s.clip();
    s.putImageData(in, 0, 0);
    const ImageData out = s.getImageData(0, 0, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t* a = in.pixel(x, y);
            const std::uint8_t* b = out.pixel(x, y);
            // Alpha is stored as it is, so it has to return exactly at every level.
            ASSERT_EQ(a[3], b[3]) << x << "," << y;
            // Premultiplying keeps about 8 bits of colour times the alpha.
            const double tolerance = 255.0 / (2 * a[3]) + 1;
            // With alpha 17 the allowance is 255 / 34 + 1 = 8.5, and with alpha 1 it is 128.5,
            // where little more than one bit of colour survives.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(a[c], b[c], tolerance) << x << "," << y << " channel " << c;
            // For opaque pixels premultiplying changes nothing, so the tolerance of 1.5 is
            // tightened to equality.
            if (a[3] == 255) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(a[c], b[c]);
            }
        }
}

TEST(Surface, PixelRectanglesAreRowsOfRgbaAndOutsideIsTransparent) {
    Surface s(4, 3);
    s.setFillStyle("rgb(10,20,30)");
    s.fillRect(2, 1, 1, 1);
    const ImageData d = s.getImageData(0, 0, 4, 3);
    ASSERT_EQ(d.data.size(), 4u * 3 * 4);
    // Row 1, column 2 of a surface four pixels wide starts at byte (4 + 2) * 4 = 24. The byte
    // before it is the alpha of the unpainted pixel to the left.
    const std::size_t at = (1 * 4 + 2) * 4;
    EXPECT_EQ(d.data[at], 10);
    EXPECT_EQ(d.data[at + 1], 20);
    EXPECT_EQ(d.data[at + 2], 30);
    EXPECT_EQ(d.data[at + 3], 255);
    EXPECT_EQ(d.data[at - 1], 0);

    const ImageData partly = s.getImageData(1, 0, 4, 2); // two columns beyond the right edge
    // Coordinates in the result count from the requested corner: its column 1 is surface column 2,
    // the painted one, and its column 3 is surface column 4, past the last column.
    EXPECT_EQ(partly.pixel(1, 1)[0], 10);
    EXPECT_EQ(partly.pixel(3, 1)[3], 0);

    ImageData dot = Surface::createImageData(2, 2);
    std::fill(dot.data.begin(), dot.data.end(), 255);
    // The image lands with its top-left pixel on the last pixel of the surface, (3, 2). The dirty
    // rectangle limits the copy to that one pixel, and the neighbour at (2, 2) stays empty.
    s.putImageData(dot, 3, 2, 0, 0, 1, 1); // only the dirty pixel, clipped at the corner
    EXPECT_EQ(px(s, 3, 2)[3], 255);
    EXPECT_EQ(px(s, 2, 2)[3], 0);
}

TEST(Surface, GradientsReachTheirEndColours) {
    Surface s(100, 40);
    Gradient linear = Gradient::linear(0, 0, 100, 0);
    EXPECT_TRUE(linear.addColorStop(0, "#ff0000"));
    EXPECT_TRUE(linear.addColorStop(1, "#0000ff"));
    // A refused stop returns false and must leave the gradient as it was. The purple expected in
    // the middle further down would fail if a green stop had slipped in at 0.5.
    EXPECT_FALSE(linear.addColorStop(1.5, "#00ff00"));
    EXPECT_FALSE(linear.addColorStop(0.5, "green!"));
    s.setFillStyle(linear);
    s.fillRect(0, 0, 100, 20);
    // Colours are sampled near pixel centres, so column 0 sits at about 0.005 of the way and not
    // exactly at the stop; the tolerance allows for that.
    expectNear(px(s, 0, 10), {255, 0, 0, 255}, 4, "linear start");
    expectNear(px(s, 99, 10), {0, 0, 255, 255}, 4, "linear end");
    expectNear(px(s, 50, 10), {127, 0, 128, 255}, 5, "linear middle");

    // Gradient coordinates follow the transform at fill time.
    s.translate(50, 0);
    // The shifted rectangle still covers surface columns 0 to 99, but the gradient now begins at
    // column 50. Columns to the left of it take the first colour.
    s.fillRect(-50, 20, 100, 20);
    expectNear(px(s, 50, 30), {255, 0, 0, 255}, 4, "moved start");
    expectNear(px(s, 20, 30), {255, 0, 0, 255}, 4, "padded before start");

    Surface r(128, 128);
    Gradient radial = Gradient::radial(64, 64, 5.12, 64, 64, 64);
    radial.addColorStop(0, "rgba(0,0,0,0.92)");
    radial.addColorStop(0.55, "rgba(0,0,0,0.5)");
    radial.addColorStop(1, "rgba(0,0,0,0)");
    r.setFillStyle(radial);
    r.fillRect(0, 0, 128, 128);
    // 0.92 * 255 is about 235. The last check, at (1, 1), lies about 88 pixels from the centre,
    // beyond the outer radius of 64, and takes the transparent end colour.
    EXPECT_NEAR(px(r, 64, 64)[3], 235, 3);
    EXPECT_NEAR(px(r, 64 + 5 + 32, 64)[3], 128, 6); // 0.55 of the way from 5.12 to 64
    EXPECT_EQ(px(r, 1, 1)[3], 0);

    // From a large circle in to a small one: white inside the small one, black beyond the large.
    Surface inward(100, 100);
    // The position along the gradient is (30 - d) / 25 for a distance d from the centre. Column 67
    // has its pixel centre at d = 17.5, which gives 0.5 and mid grey. Near the centre the result
    // exceeds 1 and stays white; at column 95 it is negative and stays black.
    Gradient in = Gradient::radial(50, 50, 30, 50, 50, 5);
    in.addColorStop(0, "#000");
    in.addColorStop(1, "#fff");
    inward.setFillStyle(in);
    inward.fillRect(0, 0, 100, 100);
    expectNear(px(inward, 50, 50), {255, 255, 255, 255}, 2, "inward centre");
    expectNear(px(inward, 67, 50), {128, 128, 128, 255}, 8, "inward halfway");
    expectNear(px(inward, 95, 50), {0, 0, 0, 255}, 2, "inward beyond");

    Surface empty(4, 4);
    empty.setFillStyle(Gradient::linear(0, 0, 4, 0)); // no stops: paints nothing
    empty.fillRect(0, 0, 4, 4);
    EXPECT_EQ(px(empty, 2, 2)[3], 0);
}

TEST(Surface, RoundRectRoundsOnlyTheNamedCorners) {
    Surface s(100, 80);
    s.setFillStyle("#000");
    s.beginPath();
    s.roundRect(10, 10, 80, 60, {20, 0, 12, 0}); // top-left, top-right, bottom-right, bottom-left
    s.fill();
    // The top-left arc has its centre at (30, 30) and radius 20. The centre of pixel (11, 11) is
    // about 26 away, hence empty, while that of (24, 12) is about 18 away, hence filled.
    EXPECT_EQ(px(s, 11, 11)[3], 0);   // top-left cut
    EXPECT_EQ(px(s, 88, 11)[3], 255); // top-right square
    EXPECT_EQ(px(s, 88, 68)[3], 0);   // bottom-right cut
    EXPECT_EQ(px(s, 11, 68)[3], 255); // bottom-left square
    EXPECT_EQ(px(s, 50, 40)[3], 255);
    EXPECT_EQ(px(s, 24, 12)[3], 255); // inside the top-left arc

    // Radii too large for the box shrink together into a pill.
    Surface pill(40, 20);
    pill.setFillStyle("#000");
    pill.beginPath();
    // Two radii of 100 need 200 pixels along a side of 20, so all of them are scaled by 0.1 to 10.
    // The short sides become half circles, and the middle of the left edge is still reached.
    pill.roundRect(0, 0, 40, 20, 100);
    pill.fill();
    EXPECT_EQ(px(pill, 1, 1)[3], 0);
    EXPECT_EQ(px(pill, 20, 1)[3], 255);
    EXPECT_EQ(px(pill, 1, 10)[3], 255);

    // Two radii: top-left and bottom-right, then top-right and bottom-left.
    Surface two(40, 40);
    two.setFillStyle("#000");
    two.beginPath();
    two.roundRect(0, 0, 40, 40, {16, 0});
    two.fill();
    EXPECT_EQ(px(two, 1, 1)[3], 0);
    EXPECT_EQ(px(two, 38, 38)[3], 0);
    EXPECT_EQ(px(two, 38, 1)[3], 255);
}

TEST(Surface, ClipLimitsDrawingUntilRestored) {
    Surface s(40, 40);
    // A clip can only be narrowed further, so the state is saved first; restore() is what brings
    // back the full drawing area.
    s.save();
    s.beginPath();
    s.rect(10, 10, 20, 20);
    s.clip();
    // Without a new path the disc would be added to the square already in it, and the second clip
    // would not cut the square down to the quarter disc.
    s.beginPath();
    s.arc(10, 10, 10, 0, 2 * kPi);
    s.clip(); // intersected: the quarter of the disc inside the square
    s.setFillStyle("#f00");
    s.fillRect(0, 0, 40, 40);
    // (13, 13) lies in both shapes. (5, 5) is in the disc but outside the square, and (25, 25) is
    // in the square but about 22 from the disc's centre, so each clip is shown to count.
    EXPECT_EQ(px(s, 13, 13)[3], 255);
    EXPECT_EQ(px(s, 5, 5)[3], 0);
    EXPECT_EQ(px(s, 25, 25)[3], 0);
    s.restore();
    s.setFillStyle("#00f");
    s.fillRect(30, 30, 10, 10);
    EXPECT_EQ(px(s, 35, 35), (Rgba{0, 0, 255, 255}));
}

TEST(Surface, PathsFollowTheTransformWhenTheyAreBuilt) {
    Surface s(40, 40);
    s.translate(20, 0);
    s.rotate(kPi / 2);
    s.setFillStyle("#000");
    s.fillRect(0, 0, 10, 10); // turned a quarter clockwise about (20, 0): x 10..20, y 0..10
    EXPECT_EQ(px(s, 15, 5)[3], 255);
    EXPECT_EQ(px(s, 25, 5)[3], 0);

    s.resetTransform();
    s.beginPath();
    s.moveTo(0, 30);
    // The points end up at (0, 30), (20, 30), (20, 40) and (0, 40), a rectangle containing (15,
    // 37). Had the transform been applied at fill time, after the reset to identity, the shape
    // would have missed that pixel.
    s.scale(2, 2); // later points scale, earlier ones stay
    s.lineTo(10, 15);
    s.lineTo(10, 20);
    s.lineTo(0, 20);
    s.setTransform(1, 0, 0, 1, 0, 0);
    s.fill();
    EXPECT_EQ(px(s, 15, 37)[3], 255);
}

TEST(Surface, ClosePathStartsTheNextLineAtTheSubpathStart) {
    Surface s(40, 40);
    s.setStrokeStyle("#000");
    s.setLineWidth(2);
    s.beginPath();
    s.moveTo(5, 5);
    s.lineTo(35, 5);
    s.closePath();
    // From the subpath start (5, 5) this is a vertical line at x = 5. From the last point, (35,
    // 5), it would be a diagonal through (20, 20), which is why that pixel must be empty.
    s.lineTo(5, 35);
    s.stroke();
    EXPECT_GT(px(s, 5, 20)[3], 200);
    EXPECT_EQ(px(s, 20, 20)[3], 0);
    EXPECT_EQ(px(s, 35, 20)[3], 0);
}

TEST(Surface, ArcsEllipsesAndFillRules) {
    {
        Surface s(40, 40); // clockwise from 0 to pi is the lower half on screen
        s.setFillStyle("#000");
        s.beginPath();
        s.arc(20, 20, 15, 0, kPi);
        s.fill();
        EXPECT_EQ(px(s, 20, 30)[3], 255);
        EXPECT_EQ(px(s, 20, 10)[3], 0);
        // Removes the first half disc, so that the next checks see only the one drawn the other
        // way round.
        s.clearRect(0, 0, 40, 40);
        s.beginPath();
        s.arc(20, 20, 15, 0, kPi, true);
        s.fill();
        EXPECT_EQ(px(s, 20, 10)[3], 255);
        EXPECT_EQ(px(s, 20, 30)[3], 0);
    }
    {
        Surface s(100, 100); // a rotated ellipse stands upright
        s.setFillStyle("#000");
        s.beginPath();
        // The long radius of 40 now runs vertically, y 10 to 90, and the short one spans x 40 to
        // 60.
        s.ellipse(50, 50, 40, 10, kPi / 2, 0, 2 * kPi);
        s.fill();
        EXPECT_EQ(px(s, 50, 85)[3], 255);
        EXPECT_EQ(px(s, 85, 50)[3], 0);
        s.beginPath();
        // The path was just restarted, so a refused ellipse leaves it empty and no point can be
        // inside.
        s.ellipse(50, 50, -1, 10, 0, 0, 1); // a negative radius is refused
        EXPECT_FALSE(s.isPointInPath(50, 50));
    }
    {
        Surface s(40, 40); // two nested squares wound the same way
        s.setFillStyle("#000");
        s.beginPath();
        s.rect(0, 0, 40, 40);
        s.rect(10, 10, 20, 20);
        // Even-odd goes first because the non-zero fill covers the hole. Both fills use the same
        // path, which filling does not use up. In the inner square the winding count is 2: even,
        // so left out here, but not zero, so filled below.
        s.fill(FillRule::EvenOdd);
        EXPECT_EQ(px(s, 20, 20)[3], 0);
        EXPECT_EQ(px(s, 5, 5)[3], 255);
        s.fill(FillRule::NonZero);
        EXPECT_EQ(px(s, 20, 20)[3], 255);
    }
    {
        Surface s(60, 60); // arcTo rounds the corner between two lines
        s.setStrokeStyle("#000");
        s.setLineWidth(2);
        s.beginPath();
        s.moveTo(10, 10);
        // A radius of 20 touches the lines at (30, 10) and (50, 30), with the centre at (30, 30).
        // The check at -45 degrees looks at pixel (44, 15) on that arc.
        s.arcTo(50, 10, 50, 50, 20);
        s.lineTo(50, 50);
        s.stroke();
        EXPECT_EQ(px(s, 49, 11)[3], 0); // the sharp corner is cut
        EXPECT_GT(px(s, static_cast<int>(30 + 20 * std::cos(-kPi / 4)),
                     static_cast<int>(30 + 20 * std::sin(-kPi / 4)))[3],
                  100);
        EXPECT_GT(px(s, 50, 40)[3], 100);
    }
}

TEST(Surface, StrokesHonourWidthCapsAndDashes) {
    const auto strokeLine = [](const char* cap, std::vector<double> dash) {
        Surface s(60, 20);
        s.setStrokeStyle("#000");
        s.setLineWidth(6);
        s.setLineCap(cap);
        s.setLineDash(dash);
        s.beginPath();
        s.moveTo(10, 10);
        s.lineTo(50, 10);
        s.stroke();
        return s;
    };
    const Surface butt = strokeLine("butt", {});
    // The line runs from x 10 to 50 and, at width 6, from y 7 to 13; as inclusive pixels that is
    // 10..49 and 7..12. Round and square caps add half the width, 3 pixels, at both ends.
    EXPECT_EQ(inkOf(butt).minX, 10);
    EXPECT_EQ(inkOf(butt).maxX, 49);
    EXPECT_EQ(inkOf(butt).minY, 7);
    EXPECT_EQ(inkOf(butt).maxY, 12);
    EXPECT_EQ(inkOf(strokeLine("round", {})).minX, 7);
    EXPECT_EQ(inkOf(strokeLine("square", {})).maxX, 52);

    const Surface dashed = strokeLine("butt", {6, 4});
    // The row is read from x = 10, where the line starts, so the pattern begins with a full dash.
    const ImageData row = dashed.getImageData(10, 10, 40, 1);
    std::string pattern;
    for (int x = 0; x < 20; ++x)
        pattern += row.pixel(x, 0)[3] > 127 ? '#' : '.';
    EXPECT_EQ(pattern, "######....######....");

    Surface thin(40, 5); // dash lengths are pixels even for lines thinner than one
    thin.setStrokeStyle("#000");
    // If dashes were measured in line widths, a dash of 6 would be only 3 pixels long here.
    thin.setLineWidth(0.5);
    thin.setLineDash({6, 4});
    thin.beginPath();
    thin.moveTo(0, 2.5);
    thin.lineTo(40, 2.5);
    thin.stroke();
    const ImageData thinRow = thin.getImageData(0, 2, 20, 1);
    std::string thinPattern;
    // Half a pixel of width covers only part of the row, so any ink counts, unlike the half-alpha
    // limit used for the thick line.
    for (int x = 0; x < 20; ++x)
        thinPattern += thinRow.pixel(x, 0)[3] > 0 ? '#' : '.';
    EXPECT_EQ(thinPattern, "######....######....");

    Surface s(4, 4);
    // An odd number of entries is repeated once, so that dashes and gaps pair up.
    s.setLineDash({1, 2, 3});
    EXPECT_EQ(s.getLineDash(), (std::vector<double>{1, 2, 3, 1, 2, 3}));
    s.setLineDash({1, -2});
    EXPECT_EQ(s.getLineDash().size(), 6u); // a negative entry is refused
    s.setLineDash({});
    EXPECT_TRUE(s.getLineDash().empty());
}

TEST(Surface, TextAlignmentAndBaselineMoveTheInk) {
    const auto inkFor = [](const char* align, const char* baseline) {
        // Every call draws on a fresh surface around the same anchor, (120, 40), so differences in
        // the ink come from the alignment and baseline alone.
        Surface s(240, 80);
        EXPECT_TRUE(s.setFont("bold 20px sans-serif"));
        s.setTextAlign(align);
        s.setTextBaseline(baseline);
        s.setFillStyle("#000");
        s.fillText("MMMM", 120, 40);
        return inkOf(s);
    };
    const Ink left = inkFor("left", "alphabetic");
    const Ink right = inkFor("right", "alphabetic");
    const Ink center = inkFor("center", "alphabetic");
    // The ink need not start exactly at the anchor, since glyphs carry a little space at their
    // sides; hence the tolerance of 3.
    EXPECT_NEAR(left.minX, 120, 3);
    EXPECT_NEAR(right.maxX, 120, 3);
    EXPECT_NEAR((center.minX + center.maxX) / 2.0, 120, 3);
    // "start" and "end" equal left and right for text that runs left to right.
    EXPECT_EQ(inkFor("start", "alphabetic").minX, left.minX);
    EXPECT_EQ(inkFor("end", "alphabetic").maxX, right.maxX);

    EXPECT_NEAR(left.maxY, 39, 1); // capitals sit on the alphabetic baseline
    EXPECT_GE(inkFor("left", "top").minY, 40);
    EXPECT_LE(inkFor("left", "bottom").maxY, 40);
    const Ink middle = inkFor("left", "middle");
    EXPECT_LT(middle.minY, 40);
    EXPECT_GT(middle.maxY, 40);

    Surface s(10, 10);
    s.setFont("12px sans-serif");
    const double small = s.measureText("Kalidora").width;
    s.setFont("24px sans-serif");
    const double large = s.measureText("Kalidora").width;
    // Guards the next check, which widths of zero would also pass.
    EXPECT_GT(small, 20);
    EXPECT_NEAR(large, 2 * small, 0.5);
    EXPECT_GT(s.measureText("Kalidora Maps").width, large);
    EXPECT_EQ(s.measureText("").width, 0);

    // maxWidth condenses the text into the given width.
    Surface c(240, 40);
    c.setFont("20px sans-serif");
    c.setFillStyle("#000");
    // Ten wide capitals at 20 pixels take far more than 50, so they are squeezed into x 10 to 60,
    // give or take a pixel for smoothing.
    c.fillText("MMMMMMMMMM", 10, 30, 50.0);
    const Ink condensed = inkOf(c);
    EXPECT_LE(condensed.maxX, 61);
    EXPECT_GE(condensed.minX, 9);
}

TEST(Surface, DropShadowFallsBesideTheFill) {
    Surface s(80, 80);
    s.setShadowColor("rgba(0,0,0,0.8)");
    s.setShadowBlur(6);
    s.setShadowOffsetX(12);
    s.setShadowOffsetY(12);
    s.setFillStyle("#f00");
    s.fillRect(20, 20, 20, 20);
    // The unblurred shadow covers 32 to 52 in both directions, and its soft edge spreads towards
    // (30, 30). A tolerance of 0 demands that the opaque fill lies on top.
    expectNear(px(s, 30, 30), {255, 0, 0, 255}, 0, "the fill itself");
    const Rgba shadow = px(s, 46, 46); // right of and below the square, inside its shadow
    EXPECT_GT(shadow[3], 120);
    EXPECT_EQ(shadow[0], 0);
    // Column 55 is about 3.5 pixels past the shadow's hard edge, so only the blur can put ink
    // there.
    const Rgba fringe = px(s, 55, 45); // blurred edge: lighter than the core
    EXPECT_GT(fringe[3], 0);
    EXPECT_LT(fringe[3], shadow[3]);
    EXPECT_EQ(px(s, 5, 5)[3], 0);
    EXPECT_EQ(px(s, 75, 20)[3], 0);

    Surface none(40, 40); // a transparent shadow colour draws no shadow
    none.setShadowBlur(6);
    none.setShadowOffsetY(8);
    // No shadow colour was set, so the default applies. A visible shadow would cover y 18 to 28
    // and reach the pixel checked below.
    none.fillRect(10, 10, 10, 10);
    EXPECT_EQ(px(none, 15, 24)[3], 0);
}

TEST(Surface, DrawImageWithSourceRectanglesAndSmoothing) {
    QImage pair(2, 1, QImage::Format_ARGB32_Premultiplied);
    pair.setPixel(0, 0, qRgb(255, 0, 0));
    pair.setPixel(1, 0, qRgb(0, 0, 255));

    Surface sharp(20, 10);
    // Without smoothing each source pixel becomes a solid block ten columns wide, with a hard
    // border between columns 9 and 10. The smoothed version below must mix both colours there.
    sharp.setImageSmoothingEnabled(false);
    sharp.drawImage(pair, 0, 0, 20, 10);
    EXPECT_EQ(px(sharp, 9, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(px(sharp, 10, 5), (Rgba{0, 0, 255, 255}));

    Surface smooth(20, 10);
    smooth.drawImage(pair, 0, 0, 20, 10);
    const Rgba mid = px(smooth, 10, 5);
    EXPECT_GT(mid[0], 40);
    EXPECT_GT(mid[2], 40);

    Surface part(10, 10);
    // The first four numbers pick the source rectangle, here only the blue pixel, and the last
    // four say where it goes.
    part.drawImage(pair, 1, 0, 1, 1, 0, 0, 10, 10);
    EXPECT_EQ(px(part, 1, 1), (Rgba{0, 0, 255, 255}));
    part.drawImage(pair, 1, 0, 5, 1, 0, 0, 10, 10); // the source beyond the image is cut off, not stretched
    EXPECT_EQ(px(part, 1, 1), (Rgba{0, 0, 255, 255}));

    // High-quality downscaling averages fine detail instead of picking samples.
    QImage checker(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Each target pixel stands for an 8 x 8 block with 32 black and 32 white pixels, averaging
    // 127.5. Taking one sample every 8 pixels would always hit the same colour and give 0 or 255.
    Surface thumb(8, 8);
    thumb.setImageSmoothingQuality("high");
    thumb.drawImage(checker, 0, 0, 8, 8);
    for (int x = 0; x < 8; ++x)
        EXPECT_NEAR(px(thumb, x, 4)[0], 128, 12);

    Surface source(4, 4);
    source.setFillStyle("#0f0");
    source.fillRect(0, 0, 4, 4);
    Surface target(8, 8);
    // Without a size the source keeps its own 4 x 4 pixels, covering 2 to 5 in both directions.
    target.drawImage(source, 2, 2);
    EXPECT_EQ(px(target, 3, 3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(px(target, 1, 1)[3], 0);
}

TEST(Surface, TakenImagesDoNotChangeWithLaterDrawing) {
    Surface s(4, 4);
    s.setFillStyle("#f00");
    s.fillRect(0, 0, 4, 4);
    // If image() handed out the live pixels, the blue fill that follows would show up in this copy
    // too.
    const QImage before = s.image();
    s.setFillStyle("#00f");
    s.fillRect(0, 0, 4, 4);
    EXPECT_EQ(qRed(before.pixel(1, 1)), 255);
    EXPECT_EQ(qBlue(s.image().pixel(1, 1)), 255);
    s.drawImage(s, 0, 0); // drawing a surface onto itself is allowed
    EXPECT_EQ(px(s, 1, 1), (Rgba{0, 0, 255, 255}));
}

TEST(Surface, ClearRectAndResize) {
    Surface s(10, 10);
    s.setFillStyle("#000");
    s.fillRect(0, 0, 10, 10);
    // Set after the fill, so that the black is laid down at full strength before clearing is
    // tested.
    s.setGlobalAlpha(0.1); // clearing ignores alpha and composite
    s.setGlobalCompositeOperation("lighter");
    s.clearRect(0, 0, 5, 10);
    EXPECT_EQ(px(s, 2, 2)[3], 0);
    EXPECT_EQ(px(s, 7, 2)[3], 255);
    // Resizing starts over: the pixels are transparent again and the drawing state returns to its
    // defaults, which the "lighter" mode set above makes visible.
    s.resize(3, 2);
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.height(), 2);
    EXPECT_EQ(px(s, 1, 1)[3], 0);
    EXPECT_EQ(s.globalCompositeOperation(), "source-over");
}

TEST(Surface, ImpossibleSizesGiveANullSurfaceThatIgnoresDrawing) {
    // Sizes below 1 are raised to 1, so this surface is small but usable, not null.
    Surface tiny(0, -5);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    EXPECT_FALSE(tiny.isNull());

    // At four bytes a pixel this would need 640 GB. Creating it must not throw or crash, and the
    // drawing calls that follow have to do nothing.
    Surface huge(400000, 400000);
    EXPECT_TRUE(huge.isNull());
    huge.fillRect(0, 0, 10, 10);
    huge.fillText("x", 1, 1);
    // Reading still returns the full 2 * 2 * 4 = 16 bytes, all zero, so callers can index the
    // result without checking for a null surface.
    EXPECT_EQ(huge.getImageData(0, 0, 2, 2).data, std::vector<std::uint8_t>(16, 0));
    EXPECT_TRUE(huge.toPng().isEmpty());
}
