// The image prompt, negative block and summary for outside generators, and the sizes asked of them.
#include <gtest/gtest.h>

#include <cmath>

#include "prompts/artfamilies.h"
#include "prompts/artprompt.h"
#include "prompts/arttargets.h"

using namespace kalidora;

namespace {

// Options and layout are laid over the family's defaults, so a test names just what it changes.
ArtSchema schemaOf(const std::string& family, Json options = Json::object(), Json layout = Json::object()) {
    return createArtSchema({.family = family,
                            .name = "",
                            .options = std::move(options),
                            .slotLayout = std::move(layout),
                            .keySeed = "prueba",
                            .createdAt = "2024-05-01T10:00:00.000Z"});
}

// Takes the path from scene to prompt: the canvas picks the nearest format of the target, the
// format gives the size to ask for, and that size goes into the text. A 1920 × 960 platform scene
// for flow becomes f-169, and so 1280 × 720 at 16:9.
ArtPrompt promptFor(const ArtSchema& s, ArtLanguage lang, const std::string& target) {
    return composeArtPrompt(s, lang,
                            artRequestSize(target, nearestFormat(target, s.options.width, s.options.height)));
}

// The length is compared first because the subtraction is unsigned: with a text of 2 and a tail of
// 4 it would wrap to a huge position and compare() would throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ArtPrompt, TheDefaultPlatformSchemaForFlowInSpanish) {
    const ArtPrompt p = promptFor(schemaOf("platform"), ArtLanguage::Es, "flow");
    // The whole text is pinned, so a change of wording or order shows. Slots are stored as a
    // corner and a size but written as ranges: the reserved zone at x 44, y 18, 12 wide and 26
    // high reads 44–56 % × 18–44 %. The canvas named is the one asked of the target, not the
    // scene's 1920 × 960.
    EXPECT_EQ(
        p.image,
        "Fondo de plataformas 2D de vista lateral, pensado como escenario completo de un nivel. Ilustración "
        "de "
        "fondo para un videojuego, lienzo 1280 × 720 px con aspecto 16:9. Estilo pixel art.\n\n"
        "Escena: bosque tropical, ambiente de día. Luz cálida de mediodía con sombras suaves.\n\n"
        "Composición (porcentajes del lienzo): La línea de horizonte queda al 58 % del alto. La banda de "
        "suelo "
        "ocupa del 72 % al 90 % del alto y recorre todo el ancho sin cortes. Puertas apoyadas en el suelo: "
        "«Puerta oeste» a 10 % del ancho con 3.8 % de ancho; «Puerta este» a 58 % del ancho con 3.8 % de "
        "ancho. Deja el umbral despejado. Cornisas de plataforma con grosor visible: 8–24 % del ancho × "
        "50–53 % "
        "del alto; 36–50 % del ancho × 38–41 % del alto; 70–86 % del ancho × 44–47 % del alto. Deja espacio "
        "para un arco de 5 monedas centrado en 30 %, 52 %; un arco de 4 monedas centrado en 62 %, 38 %. "
        "Superficie libre para enemigos en 82 %, 72 % (no los dibujes). Zonas reservadas sin props ni "
        "detalles: 44–56 % × 18–44 % (centro libre para UI). Punto de aparición despejado en 34 %, 72 %.\n\n"
        "Paleta análoga con estos colores clave: #2f6f4f, #8fd06a, #f2c14e. Materiales dominantes: madera, "
        "piedra, hierba.\n\n"
        "Densidad de decoración: Normal: props variados sin saturar. La luz y las sombras deben reforzar los "
        "slots, no esconderlos.\n\n"
        "Restricciones: sin texto, letras ni números; sin personajes ni criaturas; sin marcas de agua, "
        "firmas "
        "ni logotipos; sin interfaz de usuario; composición limpia y legible, arte opaco de borde a borde.");
    EXPECT_EQ(p.negative, artFamilyNegative(artFamily("platform"), ArtLanguage::Es));
    // The end of the block holds the terms for this family, so this also catches a default taken
    // from another one.
    EXPECT_TRUE(
        endsWith(p.negative, ", fondo que invada la banda de suelo, plataformas flotantes sin cornisa"));
    // The number in brackets counts slots, except for coins, where it adds up the arcs: 5 + 4 = 9.
    // Platforms are listed by their left and top edges, without their size.
    EXPECT_EQ(p.summary,
              (std::vector<std::string>{
                  "Banda de suelo: 72–90 % del alto", "Puertas (2): Puerta oeste @ 10 % · Puerta este @ 58 %",
                  "Plataformas (3): 8,50 · 36,38 · 70,44", "Monedas (9): 5 en 30,52 · 4 en 62,38",
                  "Enemigos (1): 82,72", "Reservadas (1): centro libre para UI", "Aparición: 34 %, 72 %"}));
}

TEST(ArtPrompt, MidjourneyGetsTheRatioAndTheSuffixInEitherLanguage) {
    const ArtSchema s = schemaOf("platform");
    const ArtPrompt es = promptFor(s, ArtLanguage::Es, "midjourney");
    // This target is asked for a ratio and not for exact pixels, so the ratio comes first and the
    // size is marked as approximate.
    EXPECT_TRUE(has(es.image, "lienzo con aspecto 16:9 (aprox. 1280 × 720 px). Estilo pixel art."));
    // The suffix follows the last restriction as a paragraph of its own, and is the same in both
    // languages.
    EXPECT_TRUE(endsWith(es.image, "arte opaco de borde a borde.\n\n--ar 16:9"));

    const ArtPrompt en = promptFor(s, ArtLanguage::En, "midjourney");
    EXPECT_TRUE(has(en.image,
                    "Game background illustration, 16:9 aspect ratio canvas (approx. 1280 × 720px). "
                    "pixel art style."));
    // The schema is the one used for the Spanish prompt above. The default labels are translated
    // as the text is composed, so "Puerta oeste" comes out as "West door".
    EXPECT_TRUE(has(en.image,
                    "Ground-level doors: \"West door\" at 10% of the width, 3.8% wide; \"East door\" at "
                    "58% of the width, 3.8% wide. Keep each threshold clear."));
    EXPECT_TRUE(has(en.image, "The horizon line sits at 58% of the height."));
    EXPECT_TRUE(endsWith(en.image, "opaque edge-to-edge art.\n\n--ar 16:9"));
    EXPECT_EQ(en.summary.front(), "Ground band: 72–90% of the height");
    EXPECT_EQ(en.summary[1], "Doors (2): West door @ 10% · East door @ 58%");

    const ArtPrompt dalle = promptFor(s, ArtLanguage::En, "dalle");
    // The scene is 2:1 and the nearest this target offers is 3:2. Its size is exact, so the pixels
    // lead and no ratio suffix is added.
    EXPECT_TRUE(has(dalle.image, "1536 × 1024px canvas with a 3:2 aspect ratio"));
    EXPECT_FALSE(has(dalle.image, "--ar"));
}

TEST(ArtPrompt, RoomsAndLabelsOfTheTopDownFamilies) {
    const ArtPrompt en = promptFor(schemaOf("topdown-interior"), ArtLanguage::En, "flow");
    // Written as ranges like the platforms, where a door gets its left edge and its width.
    EXPECT_TRUE(has(en.image, "Rooms: \"Main room\" from 14–86% × 14–80%."));
    EXPECT_TRUE(has(en.image, "Ground-level doors: \"Door\" at 44% of the width, 8% wide."));
    const ArtPrompt es = promptFor(schemaOf("cenital-ciudad"), ArtLanguage::Es, "flow");
    EXPECT_TRUE(has(es.image, "Habitaciones: «Manzana noroeste» de 12–36 % × 12–30 %."));
    // The reason of a reserved zone is written in brackets after its range.
    EXPECT_TRUE(has(es.image, "(plaza central libre para UI y spawn)"));
    EXPECT_EQ(es.summary.back(), "Aparición: 50 %, 80 %");
    // A label of the user's own is written as it is in English too.
    const ArtPrompt own = promptFor(
        schemaOf("topdown-exterior", {}, {{"doorSlots", Json::array({{{"x", 5}, {"label", "Portón"}}})}}),
        ArtLanguage::En, "flow");
    EXPECT_TRUE(has(own.image, "\"Portón\" at 5% of the width, 4% wide."));
}

TEST(ArtPrompt, TheGroundBandSentenceStaysWhenTheBandIsTheWholeHeight) {
    const ArtPrompt p = promptFor(schemaOf("topdown-exterior"), ArtLanguage::Es, "flow");
    // In this family the band runs from 0 to 100, and its sentence comes straight after the
    // heading because no horizon is written for a view from above.
    EXPECT_TRUE(has(p.image,
                    "Composición (porcentajes del lienzo): La banda de suelo ocupa del 0 % al 100 % del "
                    "alto y recorre todo el ancho sin cortes."));
    EXPECT_FALSE(has(p.image, "horizonte"));
    // The summary does drop a band that covers the whole height, so the doors move up to the first
    // entry.
    EXPECT_EQ(p.summary.front(), "Puertas (1): Entrada principal @ 45 %");
}

TEST(ArtPrompt, RestrictionsAndNegativeBlock) {
    // Switches off the three restrictions that can be switched. The clauses on the interface and
    // on a clean composition have no switch and must stay.
    const ArtSchema open = schemaOf(
        "tablero", {{"restrictions", {{"noText", false}, {"noPeople", false}, {"noWatermark", false}}}});
    // The heading is part of the expected ending, so a clause left in front of the interface one
    // would fail the test.
    EXPECT_TRUE(
        endsWith(promptFor(open, ArtLanguage::Es, "flow").image,
                 "Restricciones: sin interfaz de usuario; composición limpia y legible, arte opaco de borde "
                 "a borde."));
    EXPECT_TRUE(
        endsWith(promptFor(open, ArtLanguage::En, "flow").image,
                 "Restrictions: no user interface; clean, readable composition with opaque edge-to-edge "
                 "art."));

    ArtSchema blank = schemaOf("arena");
    // Set after creation on purpose: createArtSchema would already have replaced a blank text with
    // the Spanish default. This way the fallback inside the composer is reached, and it answers in
    // the language of the prompt.
    blank.options.negative = "  \n";
    EXPECT_EQ(promptFor(blank, ArtLanguage::En, "flow").negative,
              artFamilyNegative(artFamily("arena"), ArtLanguage::En));
    EXPECT_TRUE(
        endsWith(promptFor(blank, ArtLanguage::En, "flow").negative,
                 "hard shadows outside the scene, enemies painted into the background, blocked exit"));
    // A text that is not blank replaces the default as a whole and is trimmed but not translated,
    // even in an English prompt.
    blank.options.negative = "  sin nubes ";
    EXPECT_EQ(promptFor(blank, ArtLanguage::En, "flow").negative, "sin nubes");
}

TEST(ArtPrompt, WordsOutsideTheTablesAreWrittenAsGiven) {
    // Style, theme and ambience are free words that pass through untranslated, while "triada" is
    // known and becomes "triadic". Density 0 is a real level, the lowest, and must not be taken
    // for a missing value.
    const ArtSchema s = schemaOf("platform", {{"style", "acuarela"},
                                              {"theme", "volcán"},
                                              {"ambient", "eclipse"},
                                              {"propDensity", 0},
                                              {"harmony", "triada"}});
    const ArtPrompt p = promptFor(s, ArtLanguage::En, "flow");
    EXPECT_TRUE(has(p.image, ". acuarela style."));
    // "eclipse" has no light sentence of its own, so the one for daytime is used.
    EXPECT_TRUE(has(p.image, "Scene: volcán, eclipse ambience. Warm midday light with soft shadows."));
    EXPECT_TRUE(has(p.image, "triadic palette with these key colors:"));
    EXPECT_TRUE(has(p.image, "Decoration density: Clean: only the essentials."));
}

TEST(ArtTargets, AspectTexts) {
    // Sides are rounded, then reduced: 1999.6 × 1000 counts as 2000 × 1000 and gives 2:1. Small
    // terms stay whole, as in 24:5, but 49:10 becomes 4.9:1 and 64:27 becomes 2.37:1, with
    // trailing zeros dropped, so 4096 × 4095 ends as 1:1. A side that is zero, negative or not a
    // number gives 1:1.
    const struct {
        double w, h;
        const char* aspect;
    } cases[] = {
        {1280, 720, "16:9"},   {1920, 960, "2:1"},    {2560, 1080, "2.37:1"}, {1600, 1100, "16:11"},
        {1280, 900, "1.42:1"}, {1000, 1, "1000:1"},   {720, 1280, "9:16"},    {0, 500, "1:1"},
        {-4, 3, "1:1"},        {NAN, 3, "1:1"},       {1999.6, 1000, "2:1"},  {4096, 4095, "1:1"},
        {4800, 1000, "24:5"},  {4900, 1000, "4.9:1"}, {1030, 1000, "1.03:1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aspectText(c.w, c.h), c.aspect) << c.w << " × " << c.h;
}

TEST(ArtTargets, NearestFormatIsTheFirstOfTheClosestRatios) {
    // The ratio decides and not the size: 900 × 1600 is 0.5625 and finds f-916. Sizes without a
    // usable ratio count as square, hence f-11 for 0 × 0 and d-11 for NAN. A target that is not
    // known is treated like flow.
    const struct {
        const char* target;
        double w, h;
        const char* format;
    } cases[] = {
        {"flow", 1920, 960, "f-169"},
        {"flow", 1600, 1200, "f-43"},
        {"flow", 900, 1600, "f-916"},
        {"midjourney", 1920, 960, "m-169"},
        {"midjourney", 1536, 1024, "m-32"},
        {"midjourney", 1000, 1000, "m-11"},
        {"dalle", 1920, 960, "d-32"},
        {"dalle", 1024, 1536, "d-23"},
        {"generico", 1600, 1000, "g-1610"},
        {"desconocido", 1920, 960, "f-169"},
        {"flow", 0, 0, "f-11"},
        {"dalle", NAN, 5, "d-11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestFormat(c.target, c.w, c.h), c.format) << c.target << " " << c.w << " × " << c.h;
}

TEST(ArtTargets, RequestSizes) {
    // The named formats bring their own size. Without one, each side is rounded to a whole number
    // and kept within 256–4096. 1080 is no multiple of 16, so the rounding to 16 seen in the
    // command is not done here. INFINITY is handled like NAN and gives the minimum, not the
    // maximum.
    const struct {
        const char* target;
        const char* format;
        double w, h;
        ArtRequestSize expected;
    } cases[] = {
        {"flow", "f-43", 0, 0, {1024, 768, "4:3", true}},
        {"flow", "m-169", 0, 0, {1280, 720, "16:9", true}}, // a format of another target: the first
        {"midjourney", "m-23", 0, 0, {800, 1200, "2:3", false}},
        {"generico", "", 5000, 100, {4096, 256, "16:1", true}},
        {"generico", "", 1919.5, 1080.4, {1920, 1080, "16:9", true}},
        {"generico", "", NAN, INFINITY, {256, 256, "1:1", true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(artRequestSize(c.target, c.format, c.w, c.h), c.expected) << c.target << " " << c.format;
}
