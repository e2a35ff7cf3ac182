// The world file: member order, round trips, the reader's defaults and refusals, validation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "document/mapfile.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"
#include "worldfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// Gives a scene as the world file holds it: the map goes in last, as text written under the
// scene's name. A scene without a map gets no "doc" member.
Json sceneJson(const Scene& s) {
    Json j = sceneToJsonWithoutDoc(s);
    if (s.doc()) j["doc"] = serializeMap(*s.doc(), s.name);
    return j;
}

// A world file text built member by member, for the reader's cases.
std::string worldText(const std::vector<Json>& scenes, const std::vector<Json>& portals = {},
                      Json extra = Json::object()) {
    // The explicit Json(...) turns each vector into an array, so an empty list is written as []
    // and not left out.
    Json root = {{"app", "kalidora-maps-world"},
                 {"version", 1},
                 {"name", "Mundo de prueba"},
                 {"scenes", Json(scenes)},
                 {"portals", Json(portals)}};
    // Members of extra are assigned by key, so they can replace the defaults above as well as add
    // new ones.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root[it.key()] = it.value();
    return dumpCompact(root);
}

// Returns the reader's message, or an empty text when the world is accepted. Other exception types
// are not caught and fail the calling test.
std::string failureOf(const std::string& text) {
    try {
        parseWorld(text);
    } catch (const KalidoraError& e) {
        return e.what();
    }
    return "";
}

// Reads a data file below KALIDORA_TEST_DATA, or below tests/data in the working directory when
// the variable is not set. A file that cannot be opened gives an empty text, so callers comparing
// contents should check for that first.
std::string readData(const std::string& relative) {
    const char* root = std::getenv("KALIDORA_TEST_DATA");
    // Binary mode keeps line endings as they are; the goldens are compared byte for byte.
    std::ifstream in(std::string(root ? root : "tests/data") + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Lists the member names in iteration order. Json keeps members in the order they were added,
// which is what lets the tests check the order in the file.
std::vector<std::string> keysOf(const Json& o) {
    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

TEST(SerializeWorld, MembersInFileOrderAndEachMapAsItsOwnText) {
    const WorldProject w = sampleWorld();
    const std::string text = serializeWorld(w, std::string("taberna"), {"pueblo", "taberna"});
    const Json root = Json::parse(text);
    // The order is part of the format checked here: a member moved in the writer fails this test
    // even if its value is right.
    EXPECT_EQ(keysOf(root),
              (std::vector<std::string>{"app", "version", "name", "seed", "family", "ambient", "theme",
                                        "sceneId", "openSceneIds", "scenes", "portals", "story"}));
    // The whole world is one line. A line break inside a text would be escaped, so a raw one could
    // come only from formatting.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(root["app"], "kalidora-maps-world");
    EXPECT_EQ(root["sceneId"], "taberna");
    const Json& town = root["scenes"][0];
    EXPECT_EQ(keysOf(town), (std::vector<std::string>{"id", "name", "family", "start", "storyRole", "spawn",
                                                      "sceneKind", "doc"}));
    ASSERT_TRUE(town["doc"].is_string());
    // The map is stored as a JSON string, not as a nested object, and its content is exactly what
    // serializeMap gives for that map and the scene's name.
    EXPECT_EQ(town["doc"].get<std::string>(), serializeMap(*w.scenes[0].doc(), "Pueblo"));
    // Members without a value are left out: the plain door has no target, the town no adventure.
    EXPECT_FALSE(root["scenes"][2]["platform"]["doors"][1].contains("targetSceneId"));
    // The project has a format field, but the file carries that value as "app" and must not repeat
    // it.
    EXPECT_FALSE(root.contains("format"));
    // No current scene is written as null.
    EXPECT_TRUE(Json::parse(serializeWorld(w, std::nullopt, {}))["sceneId"].is_null());
}

TEST(SerializeWorld, ReadBackIsTheSameWorld) {
    // The sample world has five scenes. The track, shooter, Arkanoid and arena scenes added here
    // bring in the records it does not hold, so that the comparison covers them too.
    WorldProject w = sampleWorld();
    Scene track = trackScene("track-1");
    w.scenes.push_back(track);
    Scene shooter = mapScene("naves-1", "Naves");
    // game holds one record at a time, and assigning it decides which game the scene is. It is set
    // before shooter() is used to reach into the record.
    shooter.as<TopdownScene>()->game = ShooterRecord{};
    shooter.shooter()->ships = {Ship{"nave", "Nave", "<svg/>", 40, 30, 3, {}, Json::object()}};
    w.scenes.push_back(shooter);
    Scene bricks = mapScene("ladrillos-1", "Ladrillos");
    bricks.as<TopdownScene>()->game = ArkanoidRecord{};
    bricks.arkanoid()->bricks = {Brick{0, 0, 60, 20, 1, 2, "<svg/>", {}, Json::object()}};
    w.scenes.push_back(bricks);
    Scene arena = platformScene("crashers-1", "pueblo");
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    // Default-made records go through the file as well, so a member whose default is written
    // differently from how it is read shows up as a difference.
    arena.crashers()->blueprints = {Blueprint{}};
    arena.crashers()->blueprints[0].attack = Attack{};
    arena.crashers()->waves.groups = {ArenaGroup{}};
    w.scenes.push_back(arena);

    const std::string text = serializeWorld(w, std::string("pueblo"), {"pueblo", "track-1"});
    const ParsedWorld back = parseWorld(text);
    // Compares the whole model, so a field that is written but not read, or the other way round,
    // fails here if it holds something other than its default.
    EXPECT_EQ(back.project, w);
    EXPECT_EQ(back.sceneId, std::optional<std::string>("pueblo"));
    EXPECT_EQ(back.openSceneIds, (std::vector<std::string>{"pueblo", "track-1"}));
    // And writing it again gives the same bytes.
    EXPECT_EQ(serializeWorld(back.project, back.sceneId, back.openSceneIds), text);
}

// The world goldens were written by this writer once; reading and writing them again must give the
// same bytes, whatever changes in the code in between.
TEST(WorldFileGolden, ReadsAndWritesBackUnchanged) {
    for (const char* name : {"world/every-game.kmundo", "fuzz/every-family.kmundo"}) {
        const std::string golden = readData(name);
        // readData gives an empty text for a file it cannot open; this stops with the file's name
        // instead of a confusing parse error.
        ASSERT_FALSE(golden.empty()) << name;
        const ParsedWorld p = parseWorld(golden);
        // The scene and tabs that were read must be passed on, since they are stored in the same
        // text and a different value would change the bytes.
        EXPECT_EQ(serializeWorld(p.project, p.sceneId, p.openSceneIds), golden) << name;
    }
    // Each scene of every family is read as its family.
    std::vector<std::string> labels;
    for (const Scene& s : parseWorld(readData("world/every-game.kmundo")).project.scenes)
        labels.push_back(sceneTypeKey(s));
    // The labels come in scene order. "Tablero" is the label of a track and also of a family the
    // program does not know, so it can appear more than once.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Exterior", "Aventura", "Plataformas", "Caída arcade", "Ajedrez",
                                        "Tablero", "Naves", "Arkanoid", "Arena Castle Crashers", "Tablero"}));
}

TEST(SerializeWorld, ArtPngIsNeverWritten) {
    WorldProject w = sampleWorld();
    // These two are real fields of the model. The members added below sit in extra, so the writer
    // has to filter by name at every depth and not only skip known fields.
    w.scenes[1].adventure()->hotspots[0].artPng = {0x89, 'P', 'N', 'G'};
    w.scenes[1].adventure()->items[0].artPng = {1, 2, 3};
    // Also where the model does not name it: deep inside unknown members and in the story.
    w.scenes[2].extra["painted"] = Json{{"layers", Json::array({Json{{"artPng", "AAAA"}, {"keep", 1}}})}};
    w.scenes[2].platform()->extra["artPng"] = Json::array({1, 2});
    w.story.extra["artPng"] = "x";
    const std::string text = serializeWorld(w, std::nullopt, {});
    // Searching the raw text covers every nesting level at once, whatever structure holds the
    // member.
    EXPECT_EQ(text.find("artPng"), std::string::npos);

    // The expected world differs only by the artPng members. The neighbour "keep" in the same
    // layer must survive, which shows that the member is dropped and not the object around it.
    WorldProject expected = w;
    expected.scenes[1].adventure()->hotspots[0].artPng.clear();
    expected.scenes[1].adventure()->items[0].artPng.clear();
    expected.scenes[2].extra["painted"]["layers"][0].erase("artPng");
    expected.scenes[2].platform()->extra.erase("artPng");
    expected.story.extra.erase("artPng");
    EXPECT_EQ(parseWorld(text).project, expected);
}

// serialisedCount is a running total of the maps turned into text, so each check compares it with
// the value before the call.
TEST(SerializeWorld, CacheSerialisesOnlyChangedScenes) {
    WorldProject w = sampleWorld();
    // The new scene lands at index 5, after the sample's five. Two sample scenes have maps, so the
    // first write serialises three.
    w.scenes.push_back(mapScene("otro", "Otro", MaskChannel::Water));
    SceneTextCache cache;
    const std::string first = serializeWorld(w, std::nullopt, {}, &cache);
    EXPECT_EQ(cache.serialisedCount(), 3u); // pueblo, taberna, otro
    EXPECT_EQ(serializeWorld(w, std::nullopt, {}, &cache), first);
    EXPECT_EQ(cache.serialisedCount(), 3u);

    // Documents are held through pointers to const, so an edit copies the map, changes the copy
    // and puts a new pointer into the scene. The total then goes from 3 to 4, as the other two
    // maps come from the cache.
    MapDocument edited = *w.scenes[5].doc();
    paintEllipse(edited, MaskChannel::Earth, 10, 10, 8, 8);
    w.scenes[5].as<TopdownScene>()->doc = std::make_shared<const MapDocument>(edited);
    const std::string second = serializeWorld(w, std::nullopt, {}, &cache);
    EXPECT_EQ(cache.serialisedCount(), 4u);
    // The cache may only save work: its output must equal a write without one.
    EXPECT_EQ(second, serializeWorld(w, std::nullopt, {}));
    // A renamed scene writes its map under the new name.
    w.scenes[0].name = "Villa";
    // The map document is the same one here; only the name changed. A cache that looked at the
    // document alone would give back text that still says "Pueblo".
    EXPECT_EQ(serializeWorld(w, std::nullopt, {}, &cache), serializeWorld(w, std::nullopt, {}));
}

TEST(ParseWorld, UnknownMembersSurviveReadAndWrite) {
    const WorldProject base = sampleWorld();
    Json town = sceneJson(base.scenes[0]);
    // Unknown members are placed at several depths: in the scene, in its platform record, in one
    // platform, in the story and at the root. Each level must keep its own.
    town["futuro"] = Json{{"a", 1}, {"b", Json::array({true, nullptr})}};
    Json plat = sceneJson(base.scenes[2]);
    plat["platform"]["platforms"][0]["friction"] = 0.4;
    plat["platform"]["nuevo"] = "x";
    plat["zzz"] = Json::array({1, 2, 3});
    Json odd = {{"id", "rara"},
                {"name", "Rara"},
                {"family", "voxel"},
                {"voxels", Json::array({1, 2})},
                {"doc", "not a map, and not read: the scene is not top-down"}};
    // The sample's platform scene has index 2 in its own world but 1 here, and the unknown scene
    // comes third. The portal list is left empty, so no link depends on scenes that were left out.
    const std::string text = worldText(
        {town, plat, odd}, {},
        Json{{"story", {{"title", "T"}, {"premise", ""}, {"extraStory", 5}}}, {"worldLevel", "kept"}});
    const ParsedWorld parsed = parseWorld(text);
    const Json again = Json::parse(serializeWorld(parsed.project, parsed.sceneId, parsed.openSceneIds));
    EXPECT_EQ(again["scenes"][0]["futuro"], town["futuro"]);
    EXPECT_EQ(again["scenes"][1]["platform"]["platforms"][0]["friction"], 0.4);
    EXPECT_EQ(again["scenes"][1]["platform"]["nuevo"], "x");
    EXPECT_EQ(again["scenes"][1]["zzz"], plat["zzz"]);
    // A family this program does not know keeps every member as it came.
    for (auto it = odd.begin(); it != odd.end(); ++it)
        EXPECT_EQ(again["scenes"][2][it.key()], it.value()) << it.key();
    EXPECT_EQ(again["story"]["extraStory"], 5);
    EXPECT_EQ(again["worldLevel"], "kept");
    // Every member of the platform scene comes back with its value.
    for (auto it = plat.begin(); it != plat.end(); ++it)
        EXPECT_EQ(again["scenes"][1][it.key()], it.value()) << it.key();
}

TEST(SceneRecords, MembersOutsideTheFamilyAreKeptAsTheyCame) {
    const WorldProject base = sampleWorld();
    // Records the family does not take are kept as the file held them, numbers in texts included;
    // the record it takes is read (and written) as that record.
    const Json shooter = toJson(ShooterRecord{});
    // The width is a text on purpose. Reading this into a shooter record and writing it again
    // could turn it into a number, so an exact match shows that it was kept raw.
    const Json oddShooter = Json{{"width", "1280"}, {"ships", Json::array()}};
    const Json oddAdventure = Json{{"objective", 7}, {"hotspots", Json::array({Json{{"x", "10"}}})}};
    const Json arkanoid = toJson(ArkanoidRecord{});
    // Each case changes some members of a sample scene and names the label it must read as and the
    // members that must end up in extra.
    struct Case {
        const char* what;
        std::size_t scene;
        Json members;                  // put into the scene in the scene order
        std::string label;             // what the scene reads as
        std::vector<std::string> kept; // members left in `extra`
    };
    // When several game records are present, one is taken: the shooter wins over the adventure,
    // and Arkanoid wins over both. The others go to extra. A record of the wrong shape, such as
    // "platform": 5, goes there too, and the scene keeps its family.
    const std::vector<Case> cases{
        {"shooter beside an adventure",
         0,
         {{"adventure", oddAdventure}, {"shooter", shooter}},
         "Naves",
         {"adventure"}},
        {"all three game records",
         0,
         {{"adventure", oddAdventure}, {"shooter", oddShooter}, {"arkanoid", arkanoid}},
         "Arkanoid",
         {"adventure", "shooter"}},
        {"a board on a platform level",
         2,
         {{"width", "ancho"}, {"board", {{"kind", "chess"}}}},
         "Plataformas",
         {"width", "board"}},
        {"a level that is not a record", 2, {{"platform", 5}}, "Plataformas", {"platform"}},
        {"a spawn on a chess board",
         4,
         {{"spawn", {{"x", "a"}}}, {"crashers", Json::object()}},
         "Ajedrez",
         {"spawn", "crashers"}},
        {"a family nobody knows",
         4,
         {{"family", "voxel"}, {"spawn", {{"x", "a"}}}},
         "Tablero",
         {"spawn", "width", "height", "board"}},
    };
    // This must match the writer's member order, because the final comparison is on text. With a
    // member out of place the test would fail though nothing was lost.
    std::vector<std::string> order{"id",       "name",  "family",    "start",     "storyRole", "handEdited",
                                   "platform", "spawn", "sceneKind", "adventure", "shooter",   "arkanoid",
                                   "crashers", "width", "height",    "board",     "art"};
    for (const Case& c : cases) {
        const Json written = sceneToJsonWithoutDoc(base.scenes[c.scene]);
        Json scene = Json::object();
        for (const std::string& key : order) {
            // The case's value goes before the sample's, so a case can replace a member, as the
            // last one does with "family". Members found in neither are left out.
            if (c.members.contains(key))
                scene[key] = c.members[key];
            else if (written.contains(key))
                scene[key] = written[key];
        }
        const Scene read = sceneFromJsonWithoutDoc(scene);
        EXPECT_EQ(sceneTypeKey(read), c.label) << c.what;
        // extra keeps the order of the file. In the unknown family, the size and the board of the
        // chess scene also become plain extra members, after the spawn.
        EXPECT_EQ(keysOf(read.extra), c.kept) << c.what;
        // Written back: every member as it came, in the scene order.
        EXPECT_EQ(dumpCompact(sceneToJsonWithoutDoc(read)), dumpCompact(scene)) << c.what;
    }
}

TEST(ParseWorld, EmptyWorldOpensWithoutValidation) {
    // A world without scenes is accepted although it has no start scene. Once there is a scene,
    // the same lack is refused. The members left out here take the defaults checked below.
    const ParsedWorld p = parseWorld(R"({"app":"kalidora-maps-world","version":1,"scenes":[]})");
    EXPECT_TRUE(p.project.scenes.empty());
    EXPECT_EQ(p.project.name, "Mundo");
    EXPECT_EQ(p.project.family, "mixed");
    EXPECT_EQ(p.project.ambient, "dia");
    EXPECT_EQ(p.project.theme, "aldea");
    EXPECT_EQ(p.project.story.title, "Mundo");
    EXPECT_EQ(p.project.format, "kalidora-maps-world");
    EXPECT_FALSE(p.sceneId);
    // A name that is an empty text: the world is "Mundo", the story keeps the text.
    const ParsedWorld q =
        parseWorld(R"({"app":"kalidora-maps-world","version":1,"name":"","scenes":[],"story":3})");
    // The story is the number 3, so its title is made from the name. The world's name falls back
    // to "Mundo" on an empty text, but the title takes the name as it was written.
    EXPECT_EQ(q.project.name, "Mundo");
    EXPECT_EQ(q.project.story.title, "");
}

TEST(ParseWorld, OpenTabsNamingMissingScenesAreDropped) {
    Json town = sceneJson(sampleWorld().scenes[0]);
    town["start"] = true;
    // The list holds a known id, an unknown one, a number and the known id again. The unknown id
    // and the number are dropped, while the repeated id stays, so the result names pueblo twice.
    const ParsedWorld p = parseWorld(worldText(
        {town}, {}, Json{{"openSceneIds", {"pueblo", "borrada", 7, "pueblo"}}, {"sceneId", "pueblo"}}));
    EXPECT_EQ(p.openSceneIds, (std::vector<std::string>{"pueblo", "pueblo"}));
    EXPECT_EQ(p.sceneId, std::optional<std::string>("pueblo"));
}

TEST(ParseWorld, DocumentStoredAsAnObjectIsRead) {
    const Scene s = sampleWorld().scenes[0];
    Json town = sceneToJsonWithoutDoc(s);
    town["start"] = true;
    // The map is nested as JSON here instead of being held as text. The reader accepts both forms
    // and must build the same document from either.
    town["doc"] = Json::parse(serializeMap(*s.doc(), "Pueblo"));
    const ParsedWorld p = parseWorld(worldText({town}));
    ASSERT_TRUE(p.project.scenes[0].doc());
    EXPECT_EQ(*p.project.scenes[0].doc(), *s.doc());
}

// Checks the exact message for each refusal. Each text has a single fault, so the message can only
// come from the rule the case is about.
TEST(ParseWorld, RefusalsCarryTheirMessage) {
    const WorldProject w = sampleWorld();
    Json town = sceneJson(w.scenes[0]);
    Json other = sceneJson(w.scenes[2]);
    Json noStart = town;
    noStart["start"] = false;
    Json notAMap = town;
    notAMap["doc"] = R"({"app":"otra-cosa","version":1,"doc":{}})";
    Json brokenMap = town;
    brokenMap["doc"] = "{\"app\":";
    // JSON has no way to write NaN, so a bad coordinate arrives as null or as text. Both count as
    // an invalid entry, even when the other coordinate is a good number.
    Json nanTarget = toJson(portal("p9", "pueblo", "plat-1"));
    nanTarget["target"] = {{"x", nullptr}, {"y", 3}};
    Json textTarget = toJson(portal("p8", "pueblo", "plat-1"));
    textTarget["target"] = {{"x", "NaN"}, {"y", 3}};
    // 1e308 is still below the largest double, so it is finite and must pass: the reader checks
    // that a target is a number, not that it lies inside the scene.
    Json hugeTarget = toJson(portal("p7", "pueblo", "plat-1"));
    hugeTarget["target"] = {{"x", 1e308}, {"y", 3}};
    // With the door's target gone, the links in these worlds are the portals that the cases put
    // in.
    other["platform"]["doors"][0].erase("targetSceneId");

    const std::string full = serializeWorld(w, std::nullopt, {});
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"missing portal target", worldText({town, other}, {toJson(portal("p1", "pueblo", "nada"))}),
         "Portal p1: destino inexistente"},
        {"missing portal source", worldText({town, other}, {toJson(portal("p1", "nada", "pueblo"))}),
         "Portal p1: origen inexistente"},
        {"portal to itself", worldText({town, other}, {toJson(portal("p1", "pueblo", "pueblo"))}),
         "Portal p1: enlaza consigo mismo"},
        {"null target", worldText({town, other}, {nanTarget}), "Portal p9: entrada inválida"},
        {"text target", worldText({town, other}, {textTarget}), "Portal p8: entrada inválida"},
        {"duplicate portal",
         worldText({town, other},
                   {toJson(portal("p1", "pueblo", "plat-1")), toJson(portal("p1", "plat-1", "pueblo"))}),
         "Portal duplicado: p1"},
        {"no start scene", worldText({noStart}), "El mundo no tiene escena inicial"},
        {"doc that is not a map", worldText({notAMap}), kNotAMapMessage},
        {"doc that is not text", worldText({[&] {
             // The lambda changes its own copy, so town stays whole for the other cases.
             Json t = town;
             t["doc"] = 42;
             return t;
         }()}),
         kNotAMapMessage},
        {"not a world", R"({"app":"kalidora-maps","version":1,"scenes":[]})", kNotAWorldMessage},
        {"other version", R"({"app":"kalidora-maps-world","version":2,"scenes":[]})", kNotAWorldMessage},
        {"scenes not a list", R"({"app":"kalidora-maps-world","version":1,"scenes":{}})", kNotAWorldMessage},
        {"an array", "[1,2]", kNotAWorldMessage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.text), c.message) << c.what;
    // Damaged text fails with the JSON reader's message, whatever was cut.
    EXPECT_NE(failureOf(worldText({brokenMap})), "");
    // The cuts run from a single opening brace to a text that lacks only its last one. Even that
    // last cut must be refused and not read as a finished world.
    for (std::size_t cut : {std::size_t(1), full.size() / 3, full.size() / 2, full.size() - 1})
        EXPECT_NE(failureOf(full.substr(0, cut)), "") << cut;
    EXPECT_NE(failureOf(""), "");
    // A finite target far away is still a place.
    EXPECT_EQ(failureOf(worldText({town, other}, {hugeTarget})), "");
}

TEST(ParseWorld, LongStringsKeepEveryCharacter) {
    // Long strings skip the JSON reader's walk; their escapes must read exactly as the reader would.
    std::string escaped;
    // The raw literal leaves the backslashes for the JSON reader. The same letters come both
    // escaped and as UTF-8, and the emoji also as a surrogate pair, so a decoder that treats one
    // form differently shows up.
    while (escaped.size() < 200000)
        escaped += R"(abc\"q\\ \/ \b\f\n\r\t \u00e9 é \u2028 \ud83d\ude00 😀 )";
    // The long text is used once as a member's value and once inside an array, as the two places
    // are reached differently while reading.
    const std::string text = std::string(R"({"app":"kalidora-maps-world","version":1,"scenes":[],"blob":")") +
                             escaped + R"(","list":[")" + escaped + R"("]})";
    const ParsedWorld p = parseWorld(text);
    // A plain parse of the same text gives the expected values, so they need not be decoded by
    // hand.
    const Json plain = Json::parse(text);
    EXPECT_EQ(p.project.extra["blob"], plain["blob"]);
    EXPECT_EQ(p.project.extra["list"], plain["list"]);
    // A long member name stays a name.
    const std::string key(40000, 'k');
    const ParsedWorld k =
        parseWorld(R"({"app":"kalidora-maps-world","version":1,"scenes":[],")" + key + R"(":1})");
    EXPECT_EQ(k.project.extra[key], 1);
    // Broken escapes and raw control characters in a long string fail as a plain read does.
    for (const std::string& bad : {std::string(R"(\x)"), std::string(R"(\ud800)"), std::string("\x01")}) {
        // The bad bytes come after 50000 good ones, so the reader must check a long string to its
        // end.
        const std::string t = std::string(R"({"app":"kalidora-maps-world","version":1,"scenes":[],"b":")") +
                              std::string(50000, 'a') + bad + R"("})";
        EXPECT_NE(failureOf(t), "") << bad;
    }
}

TEST(ParseWorld, FiftyMegabyteWorldReadsAndWritesBack) {
    WorldProject w = sampleWorld();
    // 50u << 20 is 52,428,800 characters. They sit in one unknown member of a scene, so the size
    // tests the strings and not the number of scenes.
    w.scenes[2].extra["fondo"] = std::string(50u << 20, 'A');
    const std::string text = serializeWorld(w, std::nullopt, {});
    EXPECT_GT(text.size(), 50u << 20);
    const ParsedWorld p = parseWorld(text);
    EXPECT_EQ(p.project, w);
}

// Fall boards are corrected on reading instead of being refused: limits are clamped, a position
// without a usable value is centred, and pieces are moved inside the grid.
TEST(ParseWorld, FallBoardsAreNormalised) {
    struct Case {
        const char* what;
        Json fall;
        double boardX, boardY, columns, rows, cell, spawnCol, goalRow;
        std::size_t pieces;
    };
    // The defaults give 10 columns of 36 in a scene 1280 wide: (1280 - 360) / 2 = 460. For 18
    // rows, (720 - 648) / 2 = 36. The second case clamps to 24 by 6 cells of 12, so (1280 - 288) /
    // 2 = 496 and (720 - 72) / 2 = 324. An x of 5000 stops at 1280 - 360 = 920. One bad coordinate
    // centres both, so y becomes 36 and not 3.
    const std::vector<Case> cases{
        {"defaults, centred", Json::object(), 460, 36, 10, 18, 36, 5, 15, 0},
        {"clamped limits", {{"columns", 99}, {"rows", 2}, {"cell", 5.4}}, 496, 324, 24, 6, 12, 12, 3, 0},
        {"board kept inside", {{"board", {{"x", 5000}, {"y", -20}}}}, 920, 0, 10, 18, 36, 5, 15, 0},
        {"board not finite is centred", {{"board", {{"x", "a"}, {"y", 3}}}}, 460, 36, 10, 18, 36, 5, 15, 0},
        {"spawn and goal clamped", {{"spawnCol", 40}, {"goalRow", -3}}, 460, 36, 10, 18, 36, 9, 0, 0},
        {"pieces fitted",
         {{"pieces",
           {{{"col", 9}, {"row", 17}, {"w", 3}, {"h", 2}, {"kind", "lava"}},
            {{"col", -4}, {"row", 2}, {"w", 0.2}, {"h", 1}, {"kind", "hazard"}}}}},
         460,
         36,
         10,
         18,
         36,
         5,
         15,
         2},
    };
    for (const Case& c : cases) {
        Json scene = {{"id", "caida"},
                      {"name", "Caída"},
                      {"family", "fall"},
                      {"start", true},
                      {"width", 1280},
                      {"height", 720},
                      {"board", {{"kind", "fall"}, {"fall", c.fall}}}};
        const ParsedWorld p = parseWorld(worldText({scene}));
        const FallRecord& f = *p.project.scenes[0].board()->fall;
        EXPECT_EQ(f.board->x, c.boardX) << c.what;
        EXPECT_EQ(f.board->y, c.boardY) << c.what;
        EXPECT_EQ(f.columns, c.columns) << c.what;
        EXPECT_EQ(f.rows, c.rows) << c.what;
        EXPECT_EQ(f.cell, c.cell) << c.what;
        // The spawn column defaults to half the columns, 10 / 2 = 5, and is held to the last one:
        // 40 becomes 9.
        EXPECT_EQ(f.spawnCol, c.spawnCol) << c.what;
        // The goal row defaults to three less than the number of rows, 18 - 3 = 15 or 6 - 3 = 3,
        // and a negative one becomes 0.
        EXPECT_EQ(f.goalRow, c.goalRow) << c.what;
        EXPECT_EQ(f.pieces.size(), c.pieces) << c.what;
    }
    // The last case is read once more, because the table checks only how many pieces there are and
    // not where they end up.
    Json scene = {{"id", "caida"},
                  {"name", "Caída"},
                  {"family", "fall"},
                  {"start", true},
                  {"width", 1280},
                  {"height", 720},
                  {"board", {{"kind", "fall"}, {"fall", cases.back().fall}}}};
    // The record is copied because the parsed world is a temporary that ends with this statement;
    // a reference into it would be left dangling.
    const FallRecord f = *parseWorld(worldText({scene})).project.scenes[0].board()->fall;
    // A piece 3 wide at column 9 would end beyond column 10, so it moves back to 10 - 3 = 7. In
    // the same way row 17 with height 2 becomes 18 - 2 = 16.
    EXPECT_EQ(f.pieces[0].col, 7);
    EXPECT_EQ(f.pieces[0].row, 16);
    // "lava" is not a known kind and falls back to "platform"; the known "hazard" below is kept.
    EXPECT_EQ(f.pieces[0].kind, "platform");
    EXPECT_EQ(f.pieces[1].col, 0);
    EXPECT_EQ(f.pieces[1].w, 1);
    EXPECT_EQ(f.pieces[1].kind, "hazard");
}

TEST(ValidateWorld, MessagesInOrder) {
    WorldProject w = sampleWorld();
    EXPECT_TRUE(validateWorld(w).empty());

    // Three scenes now share the id pueblo and one has none. The first holder of an id is not
    // reported, so two repeats give two messages, and the empty id gives its own.
    WorldProject dup = w;
    dup.scenes[1].id = "pueblo";
    dup.scenes[3].id = "pueblo";
    dup.scenes[4].id = "";
    const auto m = validateWorld(dup);
    // Only these messages are counted, as changed ids can also break portals and add other
    // messages to the list.
    EXPECT_EQ(std::count(m.begin(), m.end(), "Escena duplicada o sin id: pueblo"), 2); // once per repeat
    EXPECT_EQ(std::count(m.begin(), m.end(), "Escena duplicada o sin id: "), 1);
    WorldProject two = w;
    two.scenes[1].id = "pueblo";
    const auto twoMessages = validateWorld(two);
    EXPECT_EQ(std::count_if(twoMessages.begin(), twoMessages.end(),
                            [](const std::string& s) { return s.rfind("Escena duplicada", 0) == 0; }),
              1);

    WorldProject bad = w;
    bad.scenes[0].as<TopdownScene>()->doc.reset();
    MapDocument noMasks = *w.scenes[1].doc();
    // A map with one emptied mask counts as having no terrain, the same as a scene without any
    // map.
    noMasks.masks[2].clear();
    bad.scenes[1].as<TopdownScene>()->doc = std::make_shared<const MapDocument>(noMasks);
    bad.scenes[2].platform()->platforms.clear();
    bad.scenes[2].platform()->doors.clear();
    bad.scenes[4].board()->chess->squares = 7;
    bad.scenes[4].board()->chess->cell = 0;
    bad.scenes[0].start = false;
    bad.portals[0].target.x = NAN;
    // This portal repeats the id p1 and also links pueblo to itself. Both faults are reported, the
    // duplicate first.
    bad.portals.push_back(portal("p1", "pueblo", "pueblo"));
    // All faults come back in one list, where parseWorld stops with one message. The order is
    // fixed: the scenes in their order, then the start scene, then the portals.
    EXPECT_EQ(validateWorld(bad),
              (std::vector<std::string>{
                  "La escena Pueblo no tiene terreno", "La escena Taberna no tiene terreno",
                  "La escena Cornisas no tiene plataformas", "La escena Cornisas no tiene puertas",
                  "El tablero de Ajedrez debe tener 8 escaques por lado",
                  "El tablero de Ajedrez no tiene tamaño de escaque", "El mundo no tiene escena inicial",
                  "Portal p1: entrada inválida", "Portal duplicado: p1", "Portal p1: enlaza consigo mismo"}));
}

TEST(ValidateWorld, FamilyChecks) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<std::string> messages;
    };
    // A level may have no platforms if it has art, and then it needs no doors either. As soon as
    // it has platforms, doors are required, with or without art.
    const std::vector<Case> platform{
        {"art and no bodies passes without doors",
         [](Scene& s) {
             s.platform()->platforms.clear();
             s.platform()->doors.clear();
             s.platform()->art = ArtImage{"ART-1", "Fondo", 2, 2, "AAAA", std::nullopt, Json::object()};
         },
         {}},
        {"bodies without doors",
         [](Scene& s) { s.platform()->doors.clear(); },
         {"La escena Cornisas no tiene puertas"}},
        {"art with bodies still needs doors",
         [](Scene& s) {
             s.platform()->doors.clear();
             s.platform()->art = ArtImage{};
         },
         {"La escena Cornisas no tiene puertas"}},
        {"no level at all",
         [](Scene& s) { s.as<PlatformScene>()->platform.reset(); },
         {"La escena Cornisas no tiene plataformas", "La escena Cornisas no tiene puertas"}},
    };
    for (const Case& c : platform) {
        // Each case starts from a fresh sample world, so its messages cannot come from an earlier
        // change.
        WorldProject w = sampleWorld();
        c.change(w.scenes[2]);
        EXPECT_EQ(validateWorld(w), c.messages) << c.what;
    }
    // The board's kind decides whether it is a chess board, even if a chess record is still
    // inside. A position must be neither negative nor push the board past the scene: x = 200 is
    // refused, while 160 on both axes is accepted.
    const std::vector<Case> chess{
        {"not a chess board",
         [](Scene& s) { s.board()->kind = "track"; },
         {"La escena Ajedrez no tiene un tablero de ajedrez válido"}},
        {"no board",
         [](Scene& s) { s.as<ChessScene>()->board.reset(); },
         {"La escena Ajedrez no tiene un tablero de ajedrez válido"}},
        {"off the scene",
         [](Scene& s) { s.board()->chess->board.x = 200; },
         {"El tablero de Ajedrez se sale de la escena"}},
        {"negative position",
         [](Scene& s) { s.board()->chess->board.y = -1; },
         {"El tablero de Ajedrez se sale de la escena"}},
        {"exactly fitting",
         [](Scene& s) {
             s.board()->chess->board = {160, 160};
         },
         {}},
        {"a position without the black king",
         [](Scene& s) { s.board()->chess->fen = "8/8/8/8/8/8/8/K7 w - - 0 1"; },
         {"La escena Ajedrez tiene una FEN inválida: La FEN debe tener un rey por bando"}},
    };
    for (const Case& c : chess) {
        WorldProject w = sampleWorld();
        c.change(w.scenes[4]);
        EXPECT_EQ(validateWorld(w), c.messages) << c.what;
    }

    // The arena generator plugs in its check.
    WorldProject w = sampleWorld();
    Scene arena = platformScene("crashers-1", "pueblo");
    arena.name = "Patio";
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    w.scenes.push_back(arena);
    // Without an installed check an arena passes, since this part knows no arena rules of its own.
    EXPECT_TRUE(validateWorld(w).empty());
    // The check is set for the whole program, not for one world. Each text it returns becomes a
    // separate message with the arena's name in front.
    setArenaCheck([](const Scene&) { return std::vector<std::string>{"sin jefe", "sin oleadas"}; });
    EXPECT_EQ(validateWorld(w),
              (std::vector<std::string>{"La arena Patio: sin jefe", "La arena Patio: sin oleadas"}));
    // An empty function takes the check out again; otherwise later tests with an arena would get
    // these two messages.
    setArenaCheck({});
}

TEST(SceneTypes, LabelsAndEditing) {
    WorldProject w = sampleWorld();
    Scene arena = w.scenes[2];
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    Scene shooter = w.scenes[0];
    shooter.as<TopdownScene>()->game = ShooterRecord{};
    // Starts as a copy of the shooter and replaces its game, which must change the label from
    // "Naves" to "Arkanoid".
    Scene bricks = shooter;
    bricks.as<TopdownScene>()->game = ArkanoidRecord{};
    Scene odd("rara", "Rara", OtherScene{"voxel"});
    struct Case {
        Scene scene;
        std::string label, family;
        bool editable, bindable;
    };
    // Only top-down scenes are editable. To be bindable a scene must also hold neither a shooter
    // nor an Arkanoid game; an adventure does not prevent it.
    const std::vector<Case> cases{
        {w.scenes[0], "Exterior", "topdown", true, true},
        {w.scenes[1], "Aventura", "topdown", true, true},
        {w.scenes[2], "Plataformas", "platform", false, false},
        {arena, "Arena Castle Crashers", "platform", false, false},
        {w.scenes[3], "Caída arcade", "fall", false, false},
        {w.scenes[4], "Ajedrez", "chess", false, false},
        {trackScene("t"), "Tablero", "track", false, false},
        {odd, "Tablero", "voxel", false, false},
        {shooter, "Naves", "topdown", true, false},
        {bricks, "Arkanoid", "topdown", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sceneTypeKey(c.scene), c.label) << c.label;
        EXPECT_EQ(c.scene.family(), c.family) << c.label;
        EXPECT_EQ(isEditableScene(c.scene), c.editable) << c.label;
        EXPECT_EQ(canBindScene(c.scene), c.bindable) << c.label;
    }
    Scene interior = w.scenes[0];
    // The kind changes the label of a plain top-down scene from "Exterior" to "Sala cenital".
    interior.as<TopdownScene>()->sceneKind = "interior";
    EXPECT_EQ(sceneTypeKey(interior), "Sala cenital");

    // The id is the given number between fixed parts, followed by four lower-case letters or
    // digits. The prefix "escena-7-" has 9 characters, which is where the check of the ending
    // starts.
    const std::string id = addedSceneId(7);
    EXPECT_EQ(id.rfind("escena-7-", 0), 0u);
    EXPECT_EQ(id.size(), std::string("escena-7-").size() + 4);
    for (char c : id.substr(9))
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'));
}

TEST(ParseWorld, DamagedFilesFailCleanly) {
    // Bytes flipped, cut or repeated anywhere: the reader answers a world or a message, never more.
    WorldProject w = sampleWorld();
    w.scenes[2].extra["fondo"] = std::string(40000, 'B'); // one long string on the fast path
    const std::string text = serializeWorld(w, std::string("pueblo"), {"pueblo"});
    // The seed is fixed and the C++ standard defines this generator's output, so a failure comes
    // back with the same damage on every run.
    std::mt19937 rng(7);
    int read = 0, refused = 0;
    for (int n = 0; n < 400; ++n) {
        std::string t = text;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // Four edits remove at most 4 * 64 = 256 characters from a text of over 40000, so the
            // size is never zero and the modulo is always defined.
            const std::size_t at = rng() % t.size();
            switch (rng() % 4) {
            case 0:
                t[at] = char(rng() % 256);
                break;
            case 1:
                t.erase(at, 1 + rng() % 64);
                break;
            case 2:
                // substr makes its own copy before the insertion, so taking the piece from the
                // same text is well defined.
                t.insert(at, t.substr(rng() % t.size(), 1 + rng() % 64));
                break;
            default:
                // The nine characters are JSON's own marks and a digit, which break the structure
                // far more often than a random byte would.
                t[at] = "\"\\{}[],:0"[rng() % 9];
                break;
            }
        }
        try {
            const ParsedWorld p = parseWorld(t);
            // A damaged text that is still accepted must also give a world that can be written, so
            // the writer runs on it too.
            serializeWorld(p.project, p.sceneId, p.openSceneIds);
            ++read;
        } catch (const KalidoraError& e) {
            EXPECT_STRNE(e.what(), "");
            ++refused;
        }
    }
    // Each round ends in exactly one of the two counts. An exception of another type would leave
    // the loop and fail the test.
    EXPECT_EQ(read + refused, 400);
}

TEST(ParseWorld, RefusalsKeepTheirKeyForTranslation) {
    Json town = sceneJson(sampleWorld().scenes[0]);
    town["start"] = false;
    try {
        parseWorld(worldText({town}));
        FAIL() << "a world without a start scene was read";
    } catch (const WorldError& e) {
        // A refusal keeps its untranslated key apart from its values; this message has no
        // placeholders, so its values are empty.
        EXPECT_EQ(e.message(), (WorldMessage{"El mundo no tiene escena inicial", {}}));
    }
    WorldProject w = sampleWorld();
    w.portals[1].toSceneId = "nada";
    try {
        // serializeWorld writes the world without checking its portals, which is how the test gets
        // a text that the reader must refuse.
        parseWorld(serializeWorld(w, std::nullopt, {}));
        FAIL() << "a portal to nowhere was read";
    } catch (const WorldError& e) {
        EXPECT_EQ(e.message().key, "Portal {id}: destino inexistente");
        EXPECT_EQ(e.message().values, (MessageValues{{"id", "p2"}}));
        EXPECT_STREQ(e.what(), "Portal p2: destino inexistente");
    }
    // A placeholder without a value stays as it was written, and a value that itself looks like a
    // placeholder is put in unchanged.
    EXPECT_EQ(fillPlaceholders("{a} y {b} y {c}", {{"a", "1"}, {"b", "{c}"}}), "1 y {c} y {c}");
}
