// The platform painter: its colour and noise arithmetic, the bounded walk over repeated details,
// and pictures of the hand-made levels: repeatable, leaving out exactly what they are asked to, and
// bounded whatever a record says.
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "render/surface/csscolour.h"
#include "sceneart/hashnoise.h"
#include "sceneart/platformcanvas.h"
#include "sceneart/platformpainter.h"
#include "sceneart/platformpalette.h"
#include "sceneart/platformplan.h"
#include "sceneart/scenecolour.h"
#include "sceneartfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// NaN makes every ordered comparison false, so it slips past a check written as "too small" or
// "too large". Infinity passes one of them and then spoils sums, as infinity minus infinity is
// NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Skips the PNG step, so comparisons see the painter's own pixels.
QImage paint(const PlatformLevel& l, const PlatformPaintOptions& options = {}) {
    return renderPlatformScene(l, options).image();
}

// Uses EXPECT because gtest's ASSERT can't be used in a function that returns a value. After a
// failure the null image is still returned, and the caller's size or pixel checks then fail too.
QImage decoded(const QByteArray& png) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image;
}

// A level with nothing but its ground, for pictures whose differences are easy to place.
PlatformLevel bareLevel() {
    // Keeps the first body, which the tests below treat as the ground. Theme, sky and size stay
    // those of the forest level, so the backdrop is still painted.
    PlatformLevel l = level("bosque-dia");
    l.platforms.resize(1);
    l.ladders.clear();
    l.doors.clear();
    l.props.clear();
    l.coins.clear();
    l.enemies.clear();
    return l;
}

} // namespace

TEST(SceneColour, AlphaAndShadeAsTheirTextsWouldPaint) {
    // The CSS parser serves as the second opinion: ff8000 is 255, 128, 0, and both routes must
    // agree on the alpha as well.
    EXPECT_EQ(withAlpha(hexRgb("#ff8000"), 0.5), *parseCssColour("rgba(255, 128, 0, 0.5)"));
    EXPECT_EQ(withAlpha(hexRgb("#3F7F2C"), 0.22), *parseCssColour("rgba(63, 127, 44, 0.22)"));
    EXPECT_EQ(hexRgb("#12345"), Rgb{}) << "not a six-digit colour";
    EXPECT_EQ(hexRgb("#12345g"), Rgb{});
    // A positive factor moves each channel towards white: 128 + 127 × 0.5 = 191.5, which becomes
    // 192 (c0). A negative one scales it towards black: 99 × 0.88 = 87.12 gives 87 (57), and 60 ×
    // 0.88 = 52.8 gives 53 (35). Factors past 1 or −1 stop at pure white or black.
    struct Case {
        const char* colour;
        double f;
        const char* shaded;
    } cases[] = {
        {"#808080", 0.5, "#c0c0c0"},  {"#808080", -0.5, "#404040"}, {"#633c1d", -0.12, "#57351a"},
        {"#ffffff", 0.16, "#ffffff"}, {"#102030", 2, "#ffffff"},    {"#102030", -7, "#000000"},
        {"#102030", 0, "#102030"},    {"#010101", 0.5, "#808080"}, // 0.5 rounds half up
    };
    for (const Case& c : cases)
        EXPECT_EQ(shade(hexRgb(c.colour), c.f), hexRgb(c.shaded)) << c.colour << " by " << c.f;
}

TEST(HashNoise, EveryNumberTakesAWrappedIntegerValue) {
    // The fraction is cut towards zero first and the rest is taken modulo 2³², so −2.9 becomes −2
    // and then 4294967294. Values that are not finite become 0. Very large ones are worked out
    // with fmod, since converting them straight to an integer type is undefined in C++.
    struct Case {
        double value;
        std::uint32_t wrapped;
    } cases[] = {
        {0, 0},
        {7, 7},
        {2.9, 2},
        {-2.9, 4294967294u},
        {-1, 4294967295u},
        {4294967296.0 + 5, 5},
        {-4294967296.0 * 3 - 1, 4294967295u},
        {1e300, static_cast<std::uint32_t>(std::fmod(1e300, 4294967296.0))},
        {kNaN, 0},
        {kInf, 0},
        {-kInf, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapToUint32(c.value), c.wrapped) << c.value;
    // The noise sees only the wrapped values, and stays in [0, 1) for any of them.
    EXPECT_EQ(hashNoise(2.9, -1, 4294967296.0 + 3), hashNoise(2, 4294967295.0, 3));
    EXPECT_EQ(hashNoise(kNaN, kInf, 0), hashNoise(0, 0, 0));
    // Huge, negative and fractional inputs are mixed in, because a result of exactly 1 would break
    // the half-open range.
    for (double a : {0.0, 1.0, -5.0, 1e300, 123456.7})
        for (int b = 0; b < 50; ++b) {
            const double n = hashNoise(a, b, 61);
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 1);
        }
    // The order of the arguments counts, so swapping two coordinates must not mirror the pattern.
    EXPECT_NE(hashNoise(1, 2, 3), hashNoise(2, 1, 3));
}

// Checks the bounded walk against the simplest loop that could do the same job. Both the step
// number and the position must match, so the walk can't restart its count at the window's edge.
TEST(ForSteps, VisitsThePlainLoopsPositionsWithinTheWindow) {
    struct Case {
        double start, step, end, lo, hi;
    } cases[] = {
        {0, 9, 100, -10, 1000},      // the whole loop
        {2.5, 9, 3000, 400, 800},    // a window inside
        {-5000, 18, 9000, 0, 1600},  // starts far to the left
        {10, 22, 10, 0, 100},        // empty: start is the end
        {100.1, 8, 180.1, 0, 3000},  // end itself excluded
        {0, 15, 1e5, 99990, 100100}, // near the end
        {0, 7, 1000, 300, 200},      // empty window
    };
    for (const Case& c : cases) {
        std::vector<std::pair<long long, double>> plain, walked;
        // For the second case the plain loop first lands in the window at step 45 (2.5 + 405 =
        // 407.5) and last at step 88 (794.5).
        for (long long k = 0;; ++k) {
            // Multiplied out each time instead of added up, so rounding does not build up. The
            // lists are compared exactly, so the walk has to reach the very same doubles.
            const double v = c.start + k * c.step;
            if (!(v < c.end)) break;
            // Both ends of the window count as inside, unlike the end of the loop itself.
            if (v >= c.lo && v <= c.hi) plain.emplace_back(k, v);
        }
        platformart::forSteps(c.start, c.step, c.end, c.lo, c.hi,
                              [&](long long k, double v) { walked.emplace_back(k, v); });
        EXPECT_EQ(walked, plain) << c.start << " step " << c.step << " to " << c.end << " in [" << c.lo
                                 << ", " << c.hi << "]";
    }
    int calls = 0;
    // Steps 0 to 49 fit, since 49 × 22 = 1078 and the next would be 1100. Walking the whole way
    // would not end in any useful time.
    platformart::forSteps(0, 22, 1e300, 0, 1080, [&](long long, double) { ++calls; });
    EXPECT_EQ(calls, 50) << "a loop to 1e300 visits only the window";
    // A step of zero or NaN would never bring the position to the end, so the count must stay at
    // 50.
    platformart::forSteps(0, 0, 100, 0, 100, [&](long long, double) { ++calls; });
    platformart::forSteps(0, kNaN, 100, 0, 100, [&](long long, double) { ++calls; });
    EXPECT_EQ(calls, 50) << "no step, no loop";
}

TEST(PlatformPalette, EightThemesTwoOfThemCavesAndBosqueForTheRest) {
    for (const char* theme :
         {"bosque", "aldea", "costa", "pantano", "mazmorra", "cripta", "taberna", "biblioteca"}) {
        // The palette carries its own theme name, which shows that the lookup found it and did not
        // fall back to bosque.
        EXPECT_STREQ(platformPalette(theme).theme, theme);
        EXPECT_EQ(platformPalette(theme).cave,
                  std::string(theme) == "mazmorra" || std::string(theme) == "cripta");
    }
    // Addresses are compared: the fallback hands out the same palette object, not an equal copy.
    EXPECT_EQ(&platformPalette("volcán"), &platformPalette("bosque"));
    EXPECT_EQ(&platformPalette(""), &platformPalette("bosque"));
    EXPECT_EQ(platformPalette("costa").soil, hexRgb("#cbaa78"));
    EXPECT_EQ(platformPalette("cripta").accent, hexRgb("#ffc478"));
}

// Three levels with different themes and times of day are each painted twice. Pixels and PNG bytes
// are checked apart, so a failure tells whether the painter or the encoding varies.
TEST(PlatformPainter, TheSameLevelPaintsTheSamePixelsAndBytes) {
    for (const char* id : {"bosque-dia", "cripta-noche", "costa-atardecer"}) {
        const PlatformLevel l = level(id);
        const QImage a = paint(l), b = paint(l);
        EXPECT_EQ(a.size(), QSize(1600, 900)) << id;
        EXPECT_TRUE(a == b) << id;
        EXPECT_EQ(renderPlatformScenePng(l), renderPlatformScenePng(l)) << id;
    }
}

TEST(PlatformPainter, PictureIsTheRoundedSizeAtLeastOnePixel) {
    // Halves round up, so 720.5 gives 721. Zero, negative and NaN sides become 1. A side of 8192.4
    // rounds down to 8192 and is still accepted, which shows that the limit applies to the rounded
    // size.
    struct Case {
        double w, h;
        QSize size;
    } cases[] = {
        {1280.4, 720.5, {1280, 721}}, {0, 0, {1, 1}}, {-30, 5, {1, 5}}, {kNaN, 3, {1, 3}},
        {8192.4, 2, {8192, 2}},
    };
    for (const Case& c : cases) {
        PlatformLevel l = bareLevel();
        l.width = c.w;
        l.height = c.h;
        EXPECT_EQ(renderPlatformScene(l).image().size(), c.size) << c.w << " x " << c.h;
    }
}

TEST(PlatformPainter, PicturesTooLargeAreRefusedWithAMessage) {
    // The last pair is the near miss: 8192.5 rounds to 8193, one pixel too many. Each pair breaks
    // the limit on one side, so both sides have to be checked.
    for (const auto& [w, h] :
         std::vector<std::pair<double, double>>{{1e9, 900}, {1600, 1e300}, {8193, 10}, {8192.5, 10}}) {
        PlatformLevel l = bareLevel();
        l.width = w;
        l.height = h;
        try {
            renderPlatformScene(l);
            // Reached when nothing was thrown, which would otherwise pass in silence.
            ADD_FAILURE() << w << " x " << h << " was painted";
        } catch (const WorldError& e) {
            // The key is the text before its numbers are filled in, so it is the same for all four
            // sizes; what() carries the filled-in version.
            EXPECT_EQ(e.message().key,
                      "La escena de plataformas mide {width} × {height} px y no se puede pintar: "
                      "el máximo es {max} px por lado");
            EXPECT_NE(std::string(e.what()).find("8192 px por lado"), std::string::npos) << e.what();
        }
    }
}

TEST(PlatformPainter, NoDynamicsLeavesOutMovingBodiesEnemiesAndCoinsOnly) {
    for (const char* id : {"bosque-dia", "cripta-noche"}) {
        const PlatformLevel l = level(id);
        // One level is painted twice with this option as the single difference, so any change
        // outside the boxes of the moving things is the option's doing.
        PlatformPaintOptions still;
        still.noDynamics = true;
        expectDifferOnlyIn(std::string("nodynamics-") + id, paint(l), paint(l, still), dynamicBoxes(l));
    }
}

TEST(PlatformPainter, ArtReplacesTheBackdropAndTheGroundButNotWhatStandsOnIt) {
    PlatformLevel l = level("bosque-dia");
    PlatformLevel empty = l;
    // Emptied but for invisible stand-ins, so both levels keep the same counts and draws.
    for (auto& b : empty.platforms)
        b.invisible = true;
    empty.ladders.clear();
    empty.doors.clear();
    empty.props.clear();
    empty.coins.clear();
    empty.enemies.clear();
    PlatformPaintOptions withArt;
    // A flat colour unlike the level's own, so that a pixel showing the art is easy to tell from
    // painted ground or sky.
    withArt.art = QImage(64, 36, QImage::Format_ARGB32_Premultiplied);
    withArt.art.fill(QColor(200, 40, 160));
    // Both pictures go through rgba() before their raw pixel values are compared.
    const QImage painted = rgba(paint(l, withArt)), artOnly = rgba(paint(empty, withArt));
    // Heights are taken from the ground line: 120 px below it lies in the soil, 240 px above it on
    // a ledge.
    const double G = l.groundY;
    // The sky and the middle of the ground show the art as the empty level does; a ledge does not.
    EXPECT_EQ(painted.pixel(20, 20), artOnly.pixel(20, 20));
    EXPECT_EQ(painted.pixel(420, int(G) + 120), artOnly.pixel(420, int(G) + 120));
    EXPECT_NE(painted.pixel(600, int(G) - 240), artOnly.pixel(600, int(G) - 240)) << "the grass ledge";
    // The sky pixel must change when the art is taken away; otherwise the matches above would
    // prove nothing about it.
    EXPECT_NE(rgba(paint(l)).pixel(20, 20), painted.pixel(20, 20));

    // Art the painter is given through the level: decoded first; art that is no picture is left out.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    withArt.art.save(&buffer, "PNG");
    // The art field must hold a value before its text can be set on the next line.
    l.art = ArtImage{};
    l.art->b64 = png.toBase64().toStdString();
    // Art from the level's record and art from the options must end in the same pixels.
    EXPECT_TRUE(decoded(renderPlatformScenePng(l)) == decoded(renderPlatformScenePng(l, withArt)));
    // Damaged art must not stop the painting: the result has to equal that of a level with no art
    // at all.
    l.art->b64 = "bm8gZXMgdW5hIGltYWdlbg==";
    PlatformLevel noArt = l;
    noArt.art.reset();
    EXPECT_TRUE(decoded(renderPlatformScenePng(l)) == decoded(renderPlatformScenePng(noArt)));
}

TEST(PlatformPainter, SunOnlyOutsideCavesMoonWhenTheSkyHasOne) {
    // The same level with and without a moon (the flags do not change the draws): the moon shows
    // where it is drawn, the sun where it is drawn instead. The picture is wide enough for the
    // sun's disc to lie outside the moon's halo.
    for (const char* ambient : {"dia", "atardecer", "noche"})
        for (const char* theme : {"biblioteca", "cripta", "mazmorra", "costa"}) {
            // 8000 px stays under the limit of 8192 and spreads the two discs apart. By day the
            // sun is looked for near x = 6240 and the moon near 5920, which leaves 320 px between
            // them.
            PlatformLevel l = bareLevel();
            l.width = 8000;
            l.height = 720;
            l.groundY = 600;
            // The ground body is replaced to span the new width, in line with the new ground
            // height.
            l.platforms.front() = {0, 600, 8000, 120, "ground", "grass", {}, {}, {}};
            l.theme = theme;
            l.ambient = ambient;
            l.sky = {"#30334c", "#5c5470", false, false, {}};
            PlatformLevel moonlit = l;
            moonlit.sky.moon = true;
            const Difference d = difference(paint(l), paint(moonlit));
            // Only the dusk sun has a place of its own, lower and further left. Night without a
            // moon is expected to show the sun at the same point as by day.
            const bool dusk = std::string(ambient) == "atardecer";
            const bool sun = !platformPalette(theme).cave;
            // The pixel differs exactly when a sun was drawn in the moonless picture. In a cave
            // theme it must stay the same, so the expected value is the opposite of the cave flag.
            EXPECT_EQ(d(int((dusk ? 0.7 : 0.78) * l.width), int((dusk ? 0.34 : 0.15) * l.height)), sun)
                << theme << " " << ambient << ": the sun";
            EXPECT_TRUE(d(int(0.74 * l.width), int(0.16 * l.height)))
                << theme << " " << ambient << ": the moon";
        }
}

TEST(PlatformPainter, ASkyColourThatIsNoColourPaintsAsTheDefaultSky) {
    PlatformLevel plain = bareLevel(), damaged = bareLevel();
    // Takes the default from a fresh Sky, so the test follows it if it changes. The lower colour
    // is set alike in both, which leaves the unreadable upper one as the single difference.
    plain.sky.top = Sky{}.top;
    plain.sky.bottom = "#102030";
    damaged.sky.top = "azul";
    damaged.sky.bottom = "#102030";
    EXPECT_TRUE(paint(plain) == paint(damaged));
}

TEST(PlatformPainter, AnUnknownPropIsABush) {
    PlatformLevel bush = bareLevel(), other = bareLevel();
    // Place, scale and flag match, so the pictures can differ only through the kind.
    bush.props = {{"bush", 300, bush.groundY, 1.2, true, {}}};
    other.props = {{"farolillo", 300, bush.groundY, 1.2, true, {}}};
    EXPECT_TRUE(paint(bush) == paint(other));
}

TEST(PlatformPainter, SpikeRowsHaveAtLeastTwoSpikes) {
    // The expected counts fit one spike for every 17 px: 51 / 17 = 3 and 170 / 17 = 10. A width of
    // 16 has no room for even one and still gets two.
    struct Case {
        double w;
        int spikes;
    } cases[] = {{16, 2}, {34, 2}, {51, 3}, {170, 10}};
    for (const Case& c : cases) {
        PlatformLevel bare = bareLevel();
        // The row is present but invisible in the bare level, so both levels hold the same number
        // of bodies and differ in nothing but the spikes.
        bare.platforms.push_back({400, bare.groundY - 16, c.w, 16, "hazard", "metal", {}, true, {}});
        PlatformLevel spiked = bare;
        spiked.platforms.back().invisible.reset();
        // Just under the lowest tip, each spike is a run of changed pixels of its own.
        const Difference d = difference(paint(bare), paint(spiked));
        // 13 px above the top of the body, high enough for the gaps between neighbouring spikes to
        // show.
        const int row = int(bare.groundY - 16 - 13);
        int runs = 0;
        // Counts left edges: a changed pixel whose left neighbour is unchanged starts a new spike.
        // The scan begins 20 px before the row and ends 20 px after it.
        for (int x = 380; x < 400 + int(c.w) + 20; ++x)
            if (d(x, row) && !d(x - 1, row)) ++runs;
        EXPECT_EQ(runs, c.spikes) << c.w << " px";
    }
}

TEST(PlatformPainter, InvisibleBodiesShowOnlyAsGuidesWhenAsked) {
    PlatformLevel l = bareLevel();
    l.platforms.push_back({300, 300, 200, 40, "platform", "stone", {}, true, {}});
    l.platforms.push_back({700, 300, 120, 40, "water", "grass", {}, true, {}});
    PlatformPaintOptions guides;
    // The box reaches about 2 px past the stone body on every side, which leaves room for the
    // width of the line. The water lies outside it, so a guide drawn there would fail the test.
    guides.showInvisibleGuides = true;
    // The guide is a dashed outline of the stone body, never of the water.
    expectDifferOnlyIn("guides", paint(l), paint(l, guides), {QRect(298, 298, 205, 45)});
}

TEST(PlatformPainter, ElementsWithNumbersThatAreNotFiniteAreLeftOut) {
    // Against the same element far outside the picture, so counts and draws stay the same.
    const PlatformLevel base = level("bosque-dia");
    // Adds one element of nearly every sort at the same point, so a single comparison covers all
    // their drawing routines.
    auto withElements = [&](double x, double y) {
        PlatformLevel l = base;
        l.platforms.push_back({x, y, 100, 20, "platform", "stone", {}, {}, {}});
        l.platforms.push_back({x, y, 100, 20, "moving", "wood", {}, {}, {}});
        l.platforms.push_back({x, y, 100, 20, "water", "grass", {}, {}, {}});
        l.platforms.push_back({x, y, 100, 20, "oneway", "wood", {}, {}, {}});
        l.platforms.push_back({x, y, 100, 20, "hazard", "lava", {}, {}, {}});
        l.platforms.push_back({x, y, 100, 20, "hazard", "metal", {}, {}, {}});
        l.ladders.push_back({x, y, 48, 300, {}});
        l.doors.push_back({x, y, 72, 112, "Puerta", {}, {}});
        l.props.push_back({"torch", x, y, 1, {}, {}});
        l.props.push_back({"lamp", x, y, 1, {}, {}});
        l.coins.push_back({x, y});
        l.enemies.push_back({x, y, 40, {}});
        return l;
    };
    // The coordinates are finite here, so these elements are left out for lying off the picture
    // and not for being unusable.
    const QImage far = paint(withElements(1e9, 1e9));
    // A single bad coordinate is enough for an element to be left out, so x and y are each tried
    // alone.
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{kNaN, 300}, {300, kNaN}, {kInf, -kInf}}) {
        const QImage p = paint(withElements(x, y));
        EXPECT_TRUE(p == far) << x << ", " << y;
        // Pictures are kept for looking at when the comparison has failed.
        if (!(p == far)) keepPictures("not-finite", p, far, difference(p, far));
    }
    // A scale that is not a number draws the prop at scale 1.
    PlatformLevel one = base, notANumber = base;
    one.props.push_back({"tree", 300, base.groundY, 1, {}, {}});
    // A bad scale is treated more mildly than a bad position: the tree is still drawn, at its
    // normal size.
    notANumber.props.push_back({"tree", 300, base.groundY, kNaN, {}, {}});
    EXPECT_TRUE(paint(one) == paint(notANumber));
}

TEST(PlatformPainter, HostileRecordsPaintTheirVisiblePartInBoundedTime) {
    // Each hostile element is compared with the same element made invisible: same counts, same draws.
    const PlatformLevel base = bareLevel();
    // The bodies start far off one side and run far past the other: −5e6 + 1e7 = 5e6, well beyond
    // a picture 1600 px wide. The wood block comes close to the largest double, yet its right
    // edge, −1e308 + 1.7e308, stays finite.
    struct Case {
        const char* what;
        PlatformBody body;
        bool covers; // the visible part fills most of the picture
    } cases[] = {
        {"stone block 1e7 x 1e7", {-5e6, -5e6, 1e7, 1e7, "platform", "stone", {}, {}, {}}, true},
        {"metal block 1e7 x 1e7", {-5e6, -5e6, 1e7, 1e7, "moving", "metal", {}, {}, {}}, true},
        {"soil block 1e300", {-1e300, -1e300, 2e300, 2e300, "platform", "soil", {}, {}, {}}, true},
        {"wood to the end of numbers", {-1e308, 0, 1.7e308, 1.7e308, "platform", "wood", {}, {}, {}}, true},
        {"spikes 1e7 tall", {200, 400, 600, 1e7, "hazard", "metal", {}, {}, {}}, false},
        {"lava 1e7 wide", {-5e6, 600, 1e7, 40, "hazard", "lava", {}, {}, {}}, false},
        {"water 1e7 x 1e7", {-5e6, 300, 1e7, 1e7, "water", "grass", {}, {}, {}}, true},
        {"plank 1e7 wide", {-5e6, 300, 1e7, 12, "oneway", "wood", {}, {}, {}}, false},
    };
    for (const Case& c : cases) {
        PlatformLevel hostile = base;
        hostile.platforms.push_back(c.body);
        PlatformLevel hidden = hostile;
        hidden.platforms.back().invisible = true;
        const Difference d = difference(paint(hidden), paint(hostile));
        // Leaving a huge body out would also be quick, so something of it has to show.
        EXPECT_GT(d.count, 0) << c.what;
        if (c.covers) {
            // More than 720000 of the 1440000 pixels must change, which a few stray details could
            // not reach.
            EXPECT_GT(d.count, 1600 * 900 / 2) << c.what;
        }
    }
    PlatformLevel ladders = base;
    // The first ladder starts inside the picture and runs out of it. The other two end exactly at
    // an edge, as −1e300 + 1e300 = 0.
    ladders.ladders = {
        {200, 600, 48, 1e300, {}}, {400, -1e300, 48, 1e300, {}}, {-1e300, 0, 1e300, 1e300, {}}};
    ladders.doors = {{500, 300, 1e308, 1e308, "Enorme", {}, {}},
                     {-1e308, -1e308, 1e308, 1e308, "Lejos", {}, {}}};
    // The huge number is the scale here, once with a negative sign.
    ladders.props = {{"tree", 800, 700, 1e300, {}, {}}, {"torch", 800, 700, -1e300, {}, {}}};
    ladders.groundY = 1e300;
    // With the ground line far away too, no pixel can be foretold; coming back with a picture of
    // the right size is what is checked.
    EXPECT_EQ(paint(ladders).size(), QSize(1600, 900));
}

TEST(PaintPlan, RealLevelsAreDrawnWholeAndHugeCountsStopAtTheBudget) {
    const QRectF picture(0, 0, 1600, 900);
    for (const char* id : {"bosque-dia", "cripta-noche", "costa-atardecer"}) {
        const PlatformLevel l = level(id);
        const platformart::PaintPlan plan = platformart::planPaint(l, picture, false, false, true);
        EXPECT_FALSE(plan.exhausted) << id;
        // The plan's lists run parallel to the level's, so bodies[i] answers for platforms[i].
        // Invisible water and hazards may be left out of the plan; any other body, even an
        // invisible one, must be in it.
        for (std::size_t i = 0; i < l.platforms.size(); ++i)
            EXPECT_TRUE(plan.bodies[i] ||
                        (l.platforms[i].invisible.value_or(false) &&
                         (l.platforms[i].kind == "water" || l.platforms[i].kind == "hazard")))
                << id << " body " << i;
        EXPECT_EQ(std::count(plan.doors.begin(), plan.doors.end(), true), std::ptrdiff_t(l.doors.size()));
        EXPECT_EQ(std::count(plan.props.begin(), plan.props.end(), true), std::ptrdiff_t(l.props.size()));
        EXPECT_EQ(std::count(plan.coins.begin(), plan.coins.end(), true), std::ptrdiff_t(l.coins.size()));
    }
    // Copies of one element, as a damaged file repeats them: the first ones are drawn, the rest left out.
    struct Case {
        const char* what;
        std::function<void(PlatformLevel&)> flood;
        // Picks the list that belongs to the flooded sort. The lambdas below spell out their
        // reference return type, because a deduced one would return a copy and leave this
        // reference pointing at a destroyed vector.
        std::function<const std::vector<bool>&(const platformart::PaintPlan&)> drawn;
    } cases[] = {
        {"300 000 enemies",
         [](PlatformLevel& l) {
             l.enemies.assign(300000, {1, 0, 40, {}});
         },
         [](const platformart::PaintPlan& p) -> const std::vector<bool>& { return p.enemies; }},
        {"50 000 ledges",
         [](PlatformLevel& l) {
             // Replaces the ground as well, so the level is nothing but ledges.
             l.platforms.assign(50000, {180, 620, 260, 26, "platform", "grass", {}, {}, {}});
         },
         [](const platformart::PaintPlan& p) -> const std::vector<bool>& { return p.bodies; }},
        {"20 000 doors the size of the picture",
         [](PlatformLevel& l) {
             // Far fewer copies than the other cases, but each covers the whole picture, so the
             // budget has to weigh size as well as number.
             l.doors.assign(20000, {0, 0, 1600, 900, "Puerta", {}, {}});
         },
         [](const platformart::PaintPlan& p) -> const std::vector<bool>& { return p.doors; }},
    };
    for (const Case& c : cases) {
        PlatformLevel l = bareLevel();
        c.flood(l);
        const platformart::PaintPlan plan = platformart::planPaint(l, picture, false, false, false);
        // A reference into the plan, so the plan must stay alive while it is read.
        const std::vector<bool>& drawn = c.drawn(plan);
        EXPECT_TRUE(plan.exhausted) << c.what;
        // First in and last out together show that elements are taken in order and that the cut
        // falls somewhere in the list.
        EXPECT_TRUE(drawn.front()) << c.what;
        EXPECT_FALSE(drawn.back()) << c.what;
        EXPECT_EQ(paint(l).size(), QSize(1600, 900)) << c.what;
    }
    // Elements outside the picture cost next to nothing: a million of them do not spend the budget.
    PlatformLevel far = bareLevel();
    // The coin that can be seen comes last on purpose: if the million before it used up the
    // budget, it would be the one left out.
    far.coins.assign(1000000, {-5000, -5000});
    far.coins.push_back({300, 300});
    EXPECT_TRUE(platformart::planPaint(far, picture, false, false, false).coins.back());
}

TEST(PlatformSprites, CoinEnemyAndMovingBodyAtTheirOwnSizes) {
    const QImage coin = rgba(decoded(renderPlatformCoinPng()));
    // Stops the test on a wrong size, since the pixel positions below depend on it.
    ASSERT_EQ(coin.size(), QSize(PLATFORM_COIN_SIZE.w, PLATFORM_COIN_SIZE.h));
    EXPECT_LT(qAlpha(coin.pixel(0, 0)), 40) << "the far edge of the halo";
    EXPECT_EQ(qAlpha(coin.pixel(12, 12)), 255);
    EXPECT_GT(qRed(coin.pixel(12, 12)), 200) << "gold";

    // The first sprite is drawn with the default theme, and an unknown theme must give exactly the
    // same one.
    const QImage forest = rgba(decoded(renderPlatformEnemyPng())),
                 dungeon = rgba(decoded(renderPlatformEnemyPng("mazmorra")));
    ASSERT_EQ(forest.size(), QSize(PLATFORM_ENEMY_SIZE.w, PLATFORM_ENEMY_SIZE.h));
    EXPECT_EQ(qAlpha(forest.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(forest.pixel(35, 47)), 0) << "no shadow in the sprite";
    EXPECT_EQ(qAlpha(forest.pixel(18, 28)), 255);
    EXPECT_NE(forest.pixel(18, 28), dungeon.pixel(18, 28)) << "the theme's colours";
    EXPECT_TRUE(forest == rgba(decoded(renderPlatformEnemyPng("tema-desconocido"))));

    // The place in the level must not matter: the sprite is drawn from its own corner, and its
    // size is the body's, rounded from 140.4 × 22.6 to 140 × 23.
    PlatformBody body{1000, 400, 140.4, 22.6, "moving", "stone", {}, {}, {}};
    const QImage moving = rgba(decoded(renderPlatformMovingBodyPng(body)));
    EXPECT_EQ(moving.size(), QSize(140, 23));
    EXPECT_EQ(qAlpha(moving.pixel(70, 12)), 255);
    EXPECT_EQ(qAlpha(moving.pixel(0, 0)), 0) << "rounded corner";
    // Sprites follow the same size rules as whole scenes: NaN becomes one pixel, and a side that
    // is too long is refused with a WorldError.
    body.w = kNaN;
    EXPECT_EQ(decoded(renderPlatformMovingBodyPng(body)).size(), QSize(1, 23));
    body.w = 1e7;
    EXPECT_THROW(renderPlatformMovingBodyPng(body), WorldError);
}
