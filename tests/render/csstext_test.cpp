// Colour and font texts as painters write them.
#include <gtest/gtest.h>

#include "render/surface/csscolour.h"
#include "render/surface/cssfont.h"
#include "render/surface/surface.h"

using namespace kalidora;

// Each row goes through parseCssColour and is compared channel by channel. ASSERT_TRUE ends the
// table at the first text that does not parse, because reading an empty optional is undefined.
TEST(CssColour, ReadsTheFormsPaintersWrite) {
    struct Case {
        const char* text;
        int r, g, b, a;
    };
    // Short hex doubles each digit, so #0f08 ends in 0x88 = 136. Fractions are rounded, not cut:
    // alpha 0.5 is 127.5 and becomes 128, .25 is 63.75 and becomes 64.
    const Case cases[] = {
        {"#fff", 255, 255, 255, 255},
        {"#0f08", 0, 255, 0, 136},
        {"#12ab3C", 0x12, 0xab, 0x3c, 255},
        {"#11223380", 0x11, 0x22, 0x33, 0x80}, // alpha last, not first as Qt's own names have it
        {"  #abc  ", 0xaa, 0xbb, 0xcc, 255},
        {"rgb(1, 2, 3)", 1, 2, 3, 255},
        {"rgba(10,20,30,0.5)", 10, 20, 30, 128},
        {"RGBA( 1 , 2 , 3 , .25 )", 1, 2, 3, 64},
        {"rgba(300,-5,12.6,2)", 255, 0, 13, 255}, // clamped and rounded
        {"rgb(10 20 30 / 25%)", 10, 20, 30, 64},
        {"rgb(100%, 0%, 50%)", 255, 0, 128, 255},
        {"rgba(148, 163, 184, 0.9)", 148, 163, 184, 230},
        {"hsl(120, 100%, 50%)", 0, 255, 0, 255},
        {"hsla(0deg, 100%, 50%, 0.5)", 255, 0, 0, 128},
        {"transparent", 0, 0, 0, 0},
        {"Red", 255, 0, 0, 255},
        {"cornflowerblue", 100, 149, 237, 255},
    };
    for (const Case& c : cases) {
        const auto colour = parseCssColour(c.text);
        ASSERT_TRUE(colour.has_value()) << c.text;
        EXPECT_EQ(colour->red(), c.r) << c.text;
        EXPECT_EQ(colour->green(), c.g) << c.text;
        EXPECT_EQ(colour->blue(), c.b) << c.text;
        EXPECT_EQ(colour->alpha(), c.a) << c.text;
    }
}

TEST(CssColour, RejectsWhatIsNotAColour) {
    // The whole text has to be a colour: a valid start with something after it, as in "#fff
    // garbage", still fails. Hex forms have 3, 4, 6 or 8 digits, and a hue may not be a
    // percentage.
    for (const char* text : {"", "#", "#ff", "#ggg", "#12345", "#1234567", "rgb(1,2)", "rgba(1,2,3,4,5)",
                             "rgb(1,2,3", "rgb(a,b,c)", "rgb(1,,2)", "rgb(1,2,3,)", "blue!", "notacolour",
                             "rgb(1 2 3 /)", "hsl(10%, 50%, 50%)", "url(#x)", "#fff garbage"})
        EXPECT_FALSE(parseCssColour(text).has_value()) << text;
}

TEST(CssColour, CodeAndTextGiveTheSameAlpha) {
    // The third value is 0.1244, or 31.7 of 255, so both paths must say 32. At 0.5 the product is
    // 127.5, where a different rounding in one path would show.
    for (double a : {0.0, 0.06, 0.08 + 0.12 * 0.37, 0.5, 0.92, 1.0}) {
        const QColor fromCode = cssRgba(38, 78, 40, a);
        const auto fromText = parseCssColour("rgba(38,78,40," + std::to_string(a) + ")");
        ASSERT_TRUE(fromText);
        EXPECT_EQ(fromCode.alpha(), fromText->alpha()) << a;
    }
}

TEST(CssFont, ReadsTheShorthand) {
    struct Case {
        const char* text;
        bool italic;
        bool smallCaps;
        int weight;
        double px;
        std::vector<std::string> families;
    };
    // Sizes end up in pixels: 12pt is 12 * 96 / 72 = 16, and 1.5em is 24 from a base of 16. The
    // line height after the slash is accepted but has no column here. Generic names become lower
    // case, and runs of spaces in an unquoted family shrink to one.
    const Case cases[] = {
        {"bold 14px sans-serif", false, false, 700, 14, {"sans-serif"}},
        {"600 22px Georgia, serif", false, false, 600, 22, {"Georgia", "serif"}},
        {"italic 12px monospace", true, false, 400, 12, {"monospace"}},
        {"600 10px ui-sans-serif, system-ui, sans-serif",
         false,
         false,
         600,
         10,
         {"ui-sans-serif", "system-ui", "sans-serif"}},
        {"italic small-caps bold 16px/2 \"Open Sans\", Arial", true, true, 700, 16, {"Open Sans", "Arial"}},
        {"normal normal 400 10.5px Some   Font", false, false, 400, 10.5, {"Some Font"}},
        {"12pt SERIF", false, false, 400, 16, {"serif"}},
        {"oblique 300 1.5em 'Fira Code' , monospace", true, false, 300, 24, {"Fira Code", "monospace"}},
        {"condensed bolder small cursive", false, false, 700, 13, {"cursive"}},
    };
    for (const Case& c : cases) {
        const auto font = parseCssFont(c.text);
        ASSERT_TRUE(font.has_value()) << c.text;
        EXPECT_EQ(font->italic, c.italic) << c.text;
        EXPECT_EQ(font->smallCaps, c.smallCaps) << c.text;
        EXPECT_EQ(font->weight, c.weight) << c.text;
        EXPECT_DOUBLE_EQ(font->pixelSize, c.px) << c.text;
        EXPECT_EQ(font->families, c.families) << c.text;
    }
}

TEST(CssFont, RejectsIncompleteOrWrongTexts) {
    // A size with a unit and at least one family are both required, and a weight may be given only
    // once.
    for (const char* text : {"", "14px", "bold", "bold sans-serif", "14 sans-serif", "bold 14px",
                             "14px ,serif", "14px serif,", "heavy 14px serif", "-2px serif",
                             "bold bold 14px serif", "14px 'Open Sans", "1200 14px serif", "14px/ serif"})
        EXPECT_FALSE(parseCssFont(text).has_value()) << text;
}

TEST(CssFont, GenericFamiliesBecomeInstalledFonts) {
    const QFont font = toQFont(*parseCssFont("bold 14px ui-sans-serif, system-ui, sans-serif"));
    EXPECT_FALSE(font.families().isEmpty());
    EXPECT_FALSE(font.families().contains("ui-sans-serif"));
    EXPECT_EQ(font.weight(), QFont::Bold);
}

TEST(SurfaceStyles, InvalidTextsKeepThePreviousValue) {
    Surface s(4, 4);
    // The setters report whether the text was taken. The refused one must leave blue in place,
    // which the filled pixel proves.
    EXPECT_TRUE(s.setFillStyle("#0000ff"));
    EXPECT_FALSE(s.setFillStyle("nope"));
    s.fillRect(0, 0, 4, 4);
    const ImageData px = s.getImageData(1, 1, 1, 1);
    EXPECT_EQ(px.data, (std::vector<std::uint8_t>{0, 0, 255, 255}));

    EXPECT_TRUE(s.setFont("bold 14px serif"));
    EXPECT_FALSE(s.setFont("14px"));
    EXPECT_EQ(s.font(), "bold 14px serif");
    EXPECT_FALSE(s.setGlobalCompositeOperation("plus-darker"));
    // No operator was accepted before this, so source-over is also the initial value.
    EXPECT_EQ(s.globalCompositeOperation(), "source-over");
    EXPECT_FALSE(s.setLineCap("flat"));
    // "middle" is a baseline word and "center" an alignment word; each is refused in the other's
    // place.
    EXPECT_FALSE(s.setTextAlign("middle"));
    EXPECT_FALSE(s.setTextBaseline("center"));
}
