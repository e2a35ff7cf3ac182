// Art schemas: the reproducible key, the family defaults, and the normalising every schema goes
// through whatever it was given.
#include <gtest/gtest.h>

#include <QDateTime>

#include <regex>

#include "prompts/artfamilies.h"
#include "prompts/artschema.h"

using namespace kalidora;

namespace {

// The seed is fixed, and a key depends on family and seed alone, so schemas of one family share a
// key here whatever their options are.
ArtSchema schemaOf(const std::string& family, Json options = Json::object(), Json layout = Json::object()) {
    return createArtSchema({.family = family,
                            .name = "",
                            .options = std::move(options),
                            .slotLayout = std::move(layout),
                            .keySeed = "prueba",
                            .createdAt = "2024-05-01T10:00:00.000Z"});
}

} // namespace

TEST(ArtKey, FromTheFamilyAndTheSeed) {
    // Worked out apart from the program (FNV-1a over UTF-16, base 31 without 0, 1, I, L, O).
    EXPECT_EQ(artKey("platform", "musgo"), "PLT-ESF9");
    // The bird lies outside the basic plane and takes two UTF-16 units, so hashing UTF-8 bytes or
    // whole code points would give another key.
    EXPECT_EQ(artKey("tablero", "Ñandú 🐦"), "TAB-9SR9");
    EXPECT_EQ(artKey("cenital-ciudad", ""), "CIU-XVQ5");
    // An unknown family gets the prefix ART here. createArtSchema never shows it, because it falls
    // back to platform before making the key.
    EXPECT_EQ(artKey("dragon", "x"), "ART-SWR8");

    // The class holds 31 characters, one for each digit of base 31: eight digits and 23 letters.
    const std::regex shape("^PLT-[2-9A-HJKMNP-Z]{4}$");
    for (int i = 0; i < 10000; ++i) {
        const std::string key = artKey("platform", "semilla-" + std::to_string(i));
        // ASSERT ends the loop at the first bad key, where EXPECT could report thousands.
        ASSERT_TRUE(std::regex_match(key, shape)) << key;
    }
    EXPECT_EQ(artKey("arena", "x"), artKey("arena", "x"));
    EXPECT_NE(artKey("arena", "x"), artKey("arena", "y"));
}

TEST(ArtKey, StoredKeysKeepTheirShape) {
    for (const char* k : {"PLT-ESF9", "AB-123", "ABCD-123456", "X1-0OI"})
        EXPECT_TRUE(isStoredArtKey(k)) << k;
    for (const char* k : {"", "A-123", "ABCDE-123", "PLT-12", "PLT-1234567", "plt-esf9", "PLT_ESF9",
                          "PLT-ES F", "PLTESF9", "PLT--ESF"})
        EXPECT_FALSE(isStoredArtKey(k)) << k;
}

TEST(ArtSchema, CreatedFromTheFamilyDefaults) {
    const ArtSchema s = schemaOf("platform");
    EXPECT_EQ(s.key, "PLT-2TM8");
    // The id is "art-" and the key in lower case, so the two change together.
    EXPECT_EQ(s.id, "art-plt-2tm8");
    // An empty name is replaced by the family's own label.
    EXPECT_EQ(s.name, "Plataformas lateral");
    EXPECT_EQ(s.version, 1);
    EXPECT_EQ(s.options.sizeId, "wide");
    EXPECT_EQ(s.options.width, 1920);
    EXPECT_EQ(s.options.height, 960);
    EXPECT_EQ(s.options.groundBand, (ArtBand{72, 90}));
    // The band is held twice, in the options and in the layout, and both copies must agree.
    EXPECT_EQ(s.slotLayout.groundBand, (ArtBand{72, 90}));
    EXPECT_EQ(s.slotLayout.spawn, (ArtPoint{34, 72}));
    EXPECT_EQ(s.slotLayout.enemySlots, (std::vector<ArtPoint>{{82, 72}}));
    EXPECT_EQ(s.options.reserved, (std::vector<ArtZone>{{44, 18, 12, 26, "centro libre para UI"}}));
    EXPECT_EQ(s.options.negative, artFamilyNegative(artFamily("platform"), ArtLanguage::Es));
    EXPECT_EQ(s.createdAt, "2024-05-01T10:00:00.000Z");

    // Without a seed or a time the key cannot be foretold, so just its shape and prefix are
    // checked. The name is trimmed.
    const ArtSchema named = createArtSchema({.family = "arena",
                                             .name = "  Patio del fuerte  ",
                                             .keySeed = std::nullopt,
                                             .createdAt = std::nullopt});
    EXPECT_EQ(named.name, "Patio del fuerte");
    EXPECT_TRUE(isStoredArtKey(named.key));
    EXPECT_EQ(named.key.substr(0, 4), "ARN-");
    EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(named.createdAt), Qt::ISODateWithMs).isValid())
        << named.createdAt;
}

TEST(ArtSchema, UnknownFamiliesAndSizesFallBack) {
    const ArtSchema unknown = schemaOf("dragon");
    EXPECT_EQ(unknown.family, "platform");
    EXPECT_EQ(unknown.key.substr(0, 4), "PLT-");
    // A size the family does not offer becomes its first size, not its default one.
    const ArtSchema interior = schemaOf("topdown-interior", {{"sizeId", "wide"}});
    EXPECT_EQ(interior.options.sizeId, "sala");
    EXPECT_EQ(interior.options.width, 1280);
    EXPECT_EQ(schemaOf("topdown-interior").options.sizeId, "valle");
    // The canvas always follows the size.
    const ArtSchema sized = schemaOf("arena", {{"sizeId", "cine"}, {"width", 10}, {"height", 10}});
    EXPECT_EQ(sized.options.width, 2560);
    EXPECT_EQ(sized.options.height, 1080);
}

TEST(ArtSchema, OptionsAreNormalised) {
    // Runs the given options through a full creation, so what is seen is the normalised result.
    const auto options = [](Json given) { return schemaOf("platform", std::move(given)).options; };
    const std::vector<std::string> defaults = artFamily("platform").colors;

    // Three, six or eight hex digits are accepted, blanks are trimmed and the case is kept. The
    // list stops at three, which is why the valid "#123" is missing.
    EXPECT_EQ(options({{"colors", {"#abc", " #ABCDEF ", "#abcdef80", "#123"}}}).colors,
              (std::vector<std::string>{"#abc", "#ABCDEF", "#abcdef80"}));
    // None of these is a colour, and a palette needs at least two, so the first two defaults are
    // used. With a single valid colour the second default fills the second place.
    EXPECT_EQ(options({{"colors", {"#abcd", "#abcde", "#abcdef0", "red", "#12", 7}}}).colors,
              (std::vector<std::string>{defaults[0], defaults[1]}));
    EXPECT_EQ(options({{"colors", {"#fff"}}}).colors, (std::vector<std::string>{"#fff", defaults[1]}));
    // A missing list gives the whole default palette, not just two of its colours.
    EXPECT_EQ(options({}).colors, defaults);

    // Unknown materials and repeats are dropped and the order is kept. If nothing remains the
    // family's list is used, and at most six are kept.
    EXPECT_EQ(options({{"materials", {"madera", "oro", "madera", "agua"}}}).materials,
              (std::vector<std::string>{"madera", "agua"}));
    EXPECT_EQ(options({{"materials", {"oro"}}}).materials, artFamily("platform").materials);
    EXPECT_EQ(options({{"materials", {"madera", "piedra", "metal", "ladrillo", "hierba", "arena", "agua"}}})
                  .materials.size(),
              6u);

    // Numbers are clamped and rounded to one decimal, density to a whole number. A band starts at
    // 98 at the latest and is at least 2 high: {99, 50} becomes {98, 100}, and {10.25, 11} becomes
    // {10.3, 12.3}. The text "40" is read as a number, but "mucho", null and a band given as text
    // fall back to the defaults.
    const struct {
        Json given;
        int density;
        ArtBand band;
        double horizon;
    } numbers[] = {
        {{{"propDensity", 7}, {"groundBand", {99, 50}}, {"horizon", 140}}, 3, {98, 100}, 100},
        {{{"propDensity", -1}, {"groundBand", {10.25, 11}}, {"horizon", 33.36}}, 0, {10.3, 12.3}, 33.4},
        {{{"propDensity", 1.5}, {"groundBand", {-5, 40}}, {"horizon", "40"}}, 2, {0, 40}, 40},
        {{{"propDensity", "mucho"}, {"groundBand", "72-90"}, {"horizon", nullptr}}, 2, {72, 90}, 58},
    };
    for (const auto& n : numbers) {
        const ArtOptions o = options(n.given);
        EXPECT_EQ(o.propDensity, n.density) << n.given.dump();
        EXPECT_EQ(o.groundBand, n.band) << n.given.dump();
        EXPECT_DOUBLE_EQ(o.horizon, n.horizon) << n.given.dump();
    }

    // The two entries that are not records are skipped without using up a place, so index 1 is the
    // zone at x 10. Eight zones are cut to six, a width of 0 becomes 0.5 and a height of 500
    // becomes 100.
    Json zones = Json::array({1, "zona"});
    for (int i = 0; i < 8; ++i)
        zones.push_back({{"x", i * 10}, {"w", 0}, {"h", 500}});
    const ArtOptions zoned = options({{"reserved", zones}});
    ASSERT_EQ(zoned.reserved.size(), 6u);
    EXPECT_EQ(zoned.reserved[1], (ArtZone{10, 0, 0.5, 100, "zona reservada"}));
    // An empty list is a choice and stays empty; just a missing one brings the family's zones.
    EXPECT_TRUE(options({{"reserved", Json::array()}}).reserved.empty());

    // "no" is not a boolean, so that restriction keeps its default of true.
    const ArtRestrictions r =
        options({{"restrictions", {{"noText", false}, {"noPeople", "no"}}}}).restrictions;
    EXPECT_EQ(r, (ArtRestrictions{false, true, true}));
    EXPECT_EQ(options({{"negative", "   "}}).negative,
              artFamilyNegative(artFamily("platform"), ArtLanguage::Es));
    // A blank style counts as missing, while an unknown theme is kept as given.
    EXPECT_EQ(options({{"style", " "}, {"theme", "volcán"}}).style, "pixel");
    EXPECT_EQ(options({{"theme", "volcán"}}).theme, "volcán");
}

TEST(ArtSchema, SlotsAreNormalised) {
    const auto layoutOf = [](const std::string& family, Json given) {
        return schemaOf(family, {}, std::move(given)).slotLayout;
    };
    // Eleven records and a string. The string is skipped, so P0 lands at index 2, and the list is
    // cut at eight. The door at 120 is moved to 96 and its width cut to the 4 left before the
    // right edge.
    Json doors = Json::array({{{"x", 120}, {"w", 50}}, {{"x", 20.04}}, "no es un registro"});
    for (int i = 0; i < 9; ++i)
        doors.push_back({{"x", i}, {"label", "P" + std::to_string(i)}});
    const ArtSlots d = layoutOf("platform", {{"doorSlots", doors}});
    ASSERT_EQ(d.doorSlots.size(), 8u);
    EXPECT_EQ(d.doorSlots[0], (ArtDoorSlot{96, 4, "Puerta"}));
    EXPECT_EQ(d.doorSlots[1], (ArtDoorSlot{20, 4, "Puerta"}));
    EXPECT_EQ(d.doorSlots[2].label, "P0");

    // Each ledge must end within the canvas: y stops at 99, then the width is cut to 100 − 90 = 10
    // and the height to 100 − 99 = 1. An empty record gets the default place and size.
    const ArtSlots p = layoutOf(
        "platform", {{"platformSlots", {{{"x", 90}, {"y", 99.5}, {"w", 300}, {"h", 9}}, Json::object()}}});
    EXPECT_EQ(p.platformSlots, (std::vector<ArtPlatformSlot>{{90, 99, 10, 1}, {0, 0, 10, 3}}));

    // Counts are held between 1 and 12, and 2.5 rounds up to 3. A missing position is the middle
    // of the canvas.
    const ArtSlots c =
        layoutOf("arena", {{"coinArcs", {{{"count", 20}}, {{"count", 0}, {"x", -5}}, {{"count", 2.5}}}}});
    EXPECT_EQ(c.coinArcs, (std::vector<ArtCoinArc>{{50, 50, 12}, {0, 50, 1}, {50, 50, 3}}));

    // A room starts at 95 at the latest, which leaves 5 for its width, and it is at least 2 high.
    // The spawn keeps the family's y, 72, when just x is given.
    const ArtSlots r = layoutOf("topdown-interior",
                                {{"roomSlots", {{{"x", 99}, {"y", 50}, {"w", 40}, {"h", 1}}, Json::object()}},
                                 {"spawn", {{"x", 150}}}});
    EXPECT_EQ(r.roomSlots, (std::vector<ArtRoomSlot>{{95, 50, 5, 2, "Sala"}, {0, 0, 20, 20, "Sala"}}));
    EXPECT_EQ(r.spawn, (ArtPoint{100, 72}));

    // Every scene but a board keeps a way out; a platform level keeps something to jump on.
    EXPECT_EQ(layoutOf("topdown-exterior", {{"doorSlots", Json::array()}}).doorSlots,
              (std::vector<ArtDoorSlot>{{45, 8, "Entrada principal"}}));
    EXPECT_TRUE(layoutOf("tablero", {{"doorSlots", Json::array()}}).doorSlots.empty());
    // A board may have doors; it is just not given one when the list is empty.
    EXPECT_TRUE(layoutOf("tablero", {{"doorSlots", Json::array({{{"x", 3}}})}}).doorSlots.size() == 1);
    EXPECT_EQ(layoutOf("platform", {{"platformSlots", Json::array()}}).platformSlots,
              artFamily("platform").platforms);
    EXPECT_TRUE(layoutOf("arena", {{"platformSlots", Json::array()}}).platformSlots.empty());
}

TEST(ArtSchema, UpdatingOptionsLooksTheSizeUpAndCopiesTheLayoutBands) {
    const ArtSchema s = schemaOf("platform");
    // The new zone has no size and gets 10 × 10.
    const ArtSchema u = updateArtOptions(
        s, {{"sizeId", "cinema"}, {"groundBand", {60, 80}}, {"reserved", {{{"x", 5}, {"reason", "HUD"}}}}});
    EXPECT_EQ(u.options.width, 2560);
    EXPECT_EQ(u.options.height, 1080);
    EXPECT_EQ(u.slotLayout.groundBand, (ArtBand{60, 80}));
    EXPECT_EQ(u.slotLayout.reserved, (std::vector<ArtZone>{{5, 0, 10, 10, "HUD"}}));
    // The key survives the change of options, so pictures already marked with it can still be
    // traced.
    EXPECT_EQ(u.key, s.key);
    EXPECT_EQ(u.slotLayout.doorSlots, s.slotLayout.doorSlots);
    EXPECT_EQ(updateArtOptions(s, {{"sizeId", "nada"}}).options.sizeId, "wide");
}

TEST(ArtSchema, JsonKeepsOrderUnknownMembersAndReadsBackTheSame) {
    // Compares whole schemas for each family, so a member lost in writing or reading shows up
    // here.
    for (const ArtFamily& f : artFamilies()) {
        const ArtSchema s = schemaOf(f.id);
        EXPECT_EQ(artSchemaFromJson(artSchemaToJson(s)), s) << f.id;
    }
    Json j = artSchemaToJson(schemaOf("arena"));
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    // This is the order in the file, where the layout is called "slots".
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "key", "name", "family", "version", "options", "slots",
                                              "createdAt"}));
    j["studio"] = {{"pack", 3}};
    // A member the program does not know must come back untouched, or saving would lose what
    // another tool added.
    EXPECT_EQ(artSchemaToJson(artSchemaFromJson(j))["studio"], j["studio"]);

    // A key that is not one is made again from the name and the time ("0" when there is none).
    j["key"] = "clave";
    j["name"] = "Patio";
    EXPECT_EQ(artSchemaFromJson(j).key, artKey("arena", "Patio:2024-05-01T10:00:00.000Z"));
    j.erase("createdAt");
    EXPECT_EQ(artSchemaFromJson(j).key, "ARN-D335");
    // The JSON still holds the old id, so this shows that the id is made again along with the key.
    EXPECT_EQ(artSchemaFromJson(j).id, "art-arn-d335");

    // Reading plain JSON never refuses: a root that is no object gives a complete default schema,
    // where readArtSidecar would throw.
    const ArtSchema junk = artSchemaFromJson(Json::array({1, 2}));
    EXPECT_EQ(junk.family, "platform");
    EXPECT_TRUE(isStoredArtKey(junk.key));
}

TEST(ArtSchema, ForAPictureTheCanvasIsThePicturesSize) {
    // Each side is rounded and kept within 640–4096: 300 rises to 640 and 700.6 becomes 701. NAN
    // and INFINITY both give the minimum.
    const struct {
        double w, h;
        int width, height;
    } cases[] = {{5000, 300, 4096, 640},
                 {1000.4, 700.6, 1000, 701},
                 {NAN, 2000, 640, 2000},
                 {-10, INFINITY, 640, 640}};
    for (const auto& c : cases) {
        // Here the canvas comes from the picture and not from the family's sizes. The last
        // argument is the seed of the key.
        const ArtSchema s = artSchemaForImage("topdown-exterior", "Mapa", c.w, c.h, std::string("foto"));
        EXPECT_EQ(s.options.width, c.width) << c.w;
        EXPECT_EQ(s.options.height, c.height) << c.h;
        EXPECT_EQ(s.name, "Mapa");
        EXPECT_EQ(s.key, artKey("topdown-exterior", "foto"));
    }
}
