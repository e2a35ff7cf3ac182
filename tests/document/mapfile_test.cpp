/*
 * Holds the map file format in place: the JSON text a map becomes, how that text is read back, and
 * how image refs change on saving and opening. Writing is checked byte for byte, against literals
 * and a stored file. Reading is checked for tolerance, with defaults and limits for odd values,
 * and for refusal of damaged or foreign text with a KalidoraError. prepareMapSave turns disk
 * images into project refs plus a list of files to copy, and resolveMapRefs turns them back into
 * paths once the folder is known. Most tests build small files through fileWith and compare whole
 * documents.
 */
#include "document/mapfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/base64.h"
#include "base/zlibstream.h"

using namespace kalidora;

namespace {

// The form masks take in a file: the raw bytes deflated as one zlib stream, then base64.
std::string masksText(const std::string& bytes) {
    const std::string z = zlibDeflate(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return base64Encode(z);
}

// A file around a `doc` object, with optional masks text.
std::string fileWith(const Json& doc, const std::optional<std::string>& masks = std::nullopt) {
    Json f = {{"app", "kalidora-maps"}, {"version", 1}, {"name", "Prueba"}, {"doc", doc}};
    // This tests presence, not content: an empty string still writes a `masks` member, which
    // differs from leaving it out.
    if (masks) f["masks"] = *masks;
    return f.dump();
}

MapDocument parseDoc(const Json& doc, const std::optional<std::string>& masks = std::nullopt) {
    return parseMap(fileWith(doc, masks)).doc;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps line ends as they are, which byte comparisons need. A file that cannot be
    // opened reads as an empty string, so callers have to check for that.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string dataPath(const std::string& name) {
    // Without the variable the path is relative to the working directory, so the tests must then
    // be started from the folder that holds tests/data.
    const char* root = std::getenv("KALIDORA_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/document/" + name;
}

MapObject fileObject(const std::string& path, const std::string& id) {
    MapObject o;
    o.id = id;
    o.name = "Árbol";
    o.ref = {"file", path};
    o.key = "file:" + path;
    o.x = 10;
    o.y = 20;
    return o;
}

// A small map holding one record of every kind, with the optional fields and unknown members.
MapDocument everyRecordMap() {
    // every-record.kmap holds exactly this map, so changing a value here breaks the golden test.
    // Width and height differ so that swapping them would show.
    MapDocument d = newMapDocument(256, 300, 48, "iso");
    // These strokes fill the masks with varied bytes. They also tie the stored file to the brush
    // formula, because a different rounding there changes the masks.
    paintEllipse(d, MaskChannel::Earth, 60, 80, 40, 30);
    paintEllipse(d, MaskChannel::Water, 200, 200, 50, 70, 0.6, 1.6);
    d.materialScale = {310.5, 270, 330};
    d.grid.originX = 3.25;
    d.grid.visible = false;

    MapObject tree;
    tree.id = "o-1";
    tree.name = "Roble";
    tree.ref = {"demo", "topdown/roble.svg"};
    tree.key = "demo:topdown/roble.svg";
    tree.x = 120.5;
    tree.y = 88;
    tree.scale = 0.75;
    tree.rot = -1.25;
    tree.flipX = true;
    tree.opacity = 0.8;
    tree.w = 128;
    tree.h = 160;
    tree.anchor = {0.5, 1};
    tree.tint = "#336699";
    tree.tintAmt = 0.35;
    // Members the reader does not know, nested on purpose: they have to survive reading and
    // writing, and come out after the known ones.
    tree.extra = {{"locked", true}, {"note", {{"a", 1.5}, {"b", Json::array({1, "x"})}}}};
    d.objects.push_back(tree);
    // Has no tint and leaves most fields at their defaults, to show which members are left out and
    // which are written anyway.
    MapObject hidden;
    hidden.id = "o-2";
    hidden.name = "Mesa";
    hidden.ref = {"project", "assets/mesa.png"};
    hidden.key = "project:assets/mesa.png";
    hidden.visible = false;
    d.objects.push_back(hidden);

    Wall wall = makeWall(0, 0, 100, 0.5, "door", "wood", 12);
    // Fixed ids: the map is built anew for each comparison, and random ids would make two builds
    // unequal.
    wall.id = "w-1";
    wall.extra = {{"hp", 3}};
    d.walls.push_back(wall);
    Floor floor;
    floor.id = "f-1";
    floor.x = 5;
    floor.y = 6;
    floor.w = 70;
    floor.h = 80;
    floor.material = "carpet";
    floor.rot = 0.5;
    d.floors.push_back(floor);
    // The same floor again without a rotation, so one record has the optional member and the other
    // lacks it.
    floor.id = "f-2";
    floor.rot.reset();
    d.floors.push_back(floor);
    Roof roof;
    roof.id = "r-1";
    roof.x = -20;
    // Small enough to be written with an exponent, a form the number has to survive.
    roof.y = 1e-7;
    roof.w = 110;
    roof.h = 120;
    roof.style = "thatch";
    roof.visible = false;
    roof.rot = 3.14159;
    d.roofs.push_back(roof);
    Light light;
    light.id = "l-1";
    light.x = 40;
    light.y = 50;
    light.color = "#a0ffee";
    light.intensity = 0.45;
    light.shadows = false;
    light.extra = {{"flicker", 0.2}};
    d.lights.push_back(light);
    // These four values are the opposite of, or differ from, what the reader assumes, so a member
    // lost in writing would not pass unnoticed.
    d.ambient = 0.6;
    d.showRoofs = false;
    d.depth25 = true;
    d.shadows = false;
    ArtImage art;
    art.key = "ART-7Q";
    art.name = "Fondo";
    art.w = 320;
    art.h = 200;
    art.b64 = "iVBORw0KGgo=";
    art.mime = "image/png";
    art.extra = {{"seed", "abc"}};
    d.art = art;
    d.extra = {{"future", {{"layer", 2}}}};
    return d;
}

// An empty `message` means some other error: the text must be neither empty nor the general
// refusal, so that a damaged map is not reported as a foreign file.
void expectRefused(const std::string& text, const std::string& message) {
    try {
        parseMap(text);
        // Cut to 80 characters because some inputs are a million long.
        ADD_FAILURE() << "accepted: " << text.substr(0, 80);
    } catch (const KalidoraError& e) {
        if (message.empty()) {
            EXPECT_STRNE(e.what(), "");
            EXPECT_STRNE(e.what(), kNotAMapMessage) << text.substr(0, 80);
        } else {
            EXPECT_EQ(std::string(e.what()), message) << text.substr(0, 80);
        }
    }
}

} // namespace

TEST(SerializeMap, WritesKeysInFileOrderCompactly) {
    const MapDocument d = newMapDocument(256, 256);
    const std::string text = serializeMap(d, "Mi mapa");
    // Whole numbers are written without a decimal part, and no `art` member appears when there is
    // none. `masks` comes last, so the head is the complete text before it.
    const std::string head =
        R"({"app":"kalidora-maps","version":1,"name":"Mi mapa","doc":{"width":256,"height":256,"projection":"top",)"
        R"("grid":{"tileW":64,"tileH":64,"originX":0,"originY":0,"visible":true,"snap":true},)"
        R"("materialScale":[300,270,330],"maskW":128,"maskH":128,"objects":[],"walls":[],"floors":[],"roofs":[],)"
        R"("lights":[],"ambient":0.25,"showRoofs":true,"depth25":false,"shadows":true},"masks":")";
    // An ASSERT, since the slicing below counts on the head having exactly this length.
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - 2), "\"}");
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // The masks are one zlib stream of mask 0, 1 and 2 end to end.
    const std::string b64 = text.substr(head.size(), text.size() - head.size() - 2);
    // What is left after the head, less the closing quote and brace, is the base64 text alone.
    const auto bytes = zlibInflate(*base64Decode(b64));
    ASSERT_TRUE(bytes);
    // Three masks of 128 * 128 cells make 49152 bytes, with no header or separator between them.
    std::string expected(d.masks[0].begin(), d.masks[0].end());
    expected.append(d.masks[1].begin(), d.masks[1].end());
    expected.append(d.masks[2].begin(), d.masks[2].end());
    EXPECT_EQ(*bytes, expected);
}

TEST(SerializeMap, RecordFieldsInOrderAndOptionalsLeftOut) {
    const MapDocument d = everyRecordMap();
    const Json doc = Json::parse(serializeMap(d, "x"))["doc"];
    std::vector<std::string> keys;
    // Json keeps members in the order of the text, so this loop sees the order in the file. The
    // unknown `future` comes after all known members.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"width", "height", "projection", "grid", "materialScale", "maskW",
                                        "maskH", "objects", "walls", "floors", "roofs", "lights", "ambient",
                                        "showRoofs", "depth25", "shadows", "art", "future"}));
    EXPECT_EQ(
        doc["objects"][0].dump(),
        R"({"id":"o-1","name":"Roble","ref":{"kind":"demo","path":"topdown/roble.svg"},)"
        R"("key":"demo:topdown/roble.svg","x":120.5,"y":88,"scale":0.75,"rot":-1.25,"flipX":true,)"
        R"("opacity":0.8,"visible":true,"w":128,"h":160,"anchor":[0.5,1],"tint":"#336699","tintAmt":0.35,)"
        R"("locked":true,"note":{"a":1.5,"b":[1,"x"]}})");
    // An unset optional is left out altogether; it is not written as null.
    EXPECT_FALSE(doc["objects"][1].contains("tint"));
    EXPECT_FALSE(doc["objects"][1].contains("tintAmt"));
    EXPECT_EQ(
        doc["walls"][0].dump(),
        R"({"id":"w-1","x1":0,"y1":0,"x2":100,"y2":0.5,"thickness":12,"kind":"door","material":"wood","hp":3})");
    EXPECT_EQ(doc["floors"][0].dump(),
              R"({"id":"f-1","x":5,"y":6,"w":70,"h":80,"material":"carpet","rot":0.5})");
    EXPECT_FALSE(doc["floors"][1].contains("rot"));
    EXPECT_EQ(
        doc["roofs"][0].dump(),
        R"({"id":"r-1","x":-20,"y":1e-07,"w":110,"h":120,"style":"thatch","visible":false,"rot":3.14159})");
    EXPECT_EQ(doc["lights"][0].dump(), R"({"id":"l-1","x":40,"y":50,"radius":240,"color":"#a0ffee",)"
                                       R"("intensity":0.45,"shadows":false,"flicker":0.2})");
    EXPECT_EQ(doc["art"].dump(), R"({"key":"ART-7Q","name":"Fondo","w":320,"h":200,"b64":"iVBORw0KGgo=",)"
                                 R"("mime":"image/png","seed":"abc"})");
    EXPECT_EQ(doc["depth25"], true);
    EXPECT_EQ(doc["shadows"], false);
}

TEST(SerializeMap, WriteReadWriteIsByteIdentical) {
    for (const MapDocument& d : {newMapDocument(256, 256), everyRecordMap()}) {
        // Quotes and a letter outside ASCII in the name take the text through escaping and UTF-8
        // both ways.
        const std::string first = serializeMap(d, "Mapa \"uno\" ñ");
        const ParsedMap read = parseMap(first);
        // Equal documents show that reading loses nothing. Equal text below also catches a change
        // of order or number format, which comparing documents could miss.
        EXPECT_EQ(read.doc, d);
        EXPECT_EQ(read.name, "Mapa \"uno\" ñ");
        EXPECT_EQ(serializeMap(read.doc, read.name), first);
    }
}

// every-record.kmap was written by this writer once; reading and writing it again must give the
// same bytes, whatever changes in the code in between.
TEST(MapFileGolden, ReadsAndWritesBackUnchanged) {
    const std::string golden = readFile(dataPath("every-record.kmap"));
    // readFile gives an empty string for a missing file; stopping here makes that failure clear.
    ASSERT_FALSE(golden.empty());
    const ParsedMap read = parseMap(golden);
    // Compared with the map built in code too: a reader and writer that agreed on a wrong meaning
    // would still give the same bytes back.
    EXPECT_EQ(read.doc, everyRecordMap());
    EXPECT_EQ(serializeMap(read.doc, read.name), golden);
}

TEST(SerializeMap, ShortMaskIsPaddedNotMisread) {
    MapDocument d = newMapDocument(256, 256);
    // Shrinks the mask to ten cells. The 7 is used only when growing, so the cells left are 0.
    // Written as it is, the mask would let the bytes of mask 2 slide into its place.
    d.masks[1].resize(10, 7);
    const MapDocument back = parseMap(serializeMap(d, "x")).doc;
    EXPECT_EQ(back.masks[0], d.masks[0]);
    ASSERT_EQ(back.masks[1].size(), d.masks[0].size());
    EXPECT_EQ(back.masks[1][9], 0);
    EXPECT_EQ(std::count(back.masks[1].begin(), back.masks[1].end(), 0),
              std::ptrdiff_t(back.masks[1].size()));
}

TEST(ParseMap, RefusesOtherFiles) {
    const Json doc = Json::object();
    const std::string notMap = kNotAMapMessage;
    // The first cases each break one condition: version 2, version as a string, another program, a
    // world file, no `doc`, and a `doc` that is no object. The last two are not objects at all.
    expectRefused(R"({"app":"kalidora-maps","version":2,"doc":{}})", notMap);
    expectRefused(R"({"app":"kalidora-maps","version":"1","doc":{}})", notMap);
    expectRefused(R"({"app":"otro-programa","version":1,"doc":{}})", notMap);
    expectRefused(R"({"app":"kalidora-maps-world","version":1,"scenes":[]})", notMap);
    expectRefused(R"({"app":"kalidora-maps","version":1})", notMap);
    expectRefused(R"({"app":"kalidora-maps","version":1,"doc":5})", notMap);
    expectRefused(R"([1,2,3])", notMap);
    expectRefused(R"("kalidora-maps")", notMap);
    // The version is compared as a number, so 1.0 counts as 1. An empty `doc` is a valid map made
    // of defaults.
    EXPECT_NO_THROW(parseMap(R"({"app":"kalidora-maps","version":1.0,"doc":{}})"));
}

TEST(ParseMap, DamagedFilesFailWithTheDecodersMessage) {
    const std::string good = serializeMap(newMapDocument(256, 256), "x");
    // The inputs fail at different stages: reading the JSON, decoding the base64 or inflating the
    // masks. The message must come from the stage that failed, not from the check for foreign
    // files.
    const std::string cases[] = {
        "",                                      // 0-byte file
        "{\"app\":\"kalidora-maps\",",           // truncated JSON
        good.substr(0, good.size() / 2),         // truncated file
        "{app: kalidora}",                       // damaged JSON
        "\xEF\xBB\xBF{\"bad\":\"\xFF\"}",        // invalid UTF-8
        fileWith(Json::object(), "not base64!"), // bad base64
        fileWith(Json::object(), "QUJD"),        // base64 of "ABC": not a zlib stream
        fileWith(Json::object(), masksText(std::string(50000, 'a')).substr(0, 24)), // cut zlib stream
        std::string(100000, '[') + std::string(100000, ']'), // nesting that would exhaust the stack
    };
    for (const auto& text : cases)
        expectRefused(text, "");
    try {
        parseMap(fileWith(Json::object(), "QUJD"));
        ADD_FAILURE() << "accepted masks that are not zlib";
    } catch (const KalidoraError& e) {
        // The prefix tells which decoder refused; the words after it are left open.
        EXPECT_EQ(std::string(e.what()).rfind("zlib: ", 0), 0u) << e.what();
    }
}

// The reader's work grows with the text: one array of a million records used to take hours, as the
// JSON reader rescanned the array after each of them. Nesting is bounded, and a syntax error before
// the deep part is still reported as that error.
TEST(ParseMap, WideAndDeepFiles) {
    std::string walls = "[{}";
    for (int i = 1; i < 1000000; ++i)
        walls += ",{}";
    walls += "]";
    const std::string head = R"({"app":"kalidora-maps","version":1,"doc":{"deep":)";
    // The records have no position and are all dropped, so the empty result is expected. What
    // counts is that a million of them are read in reasonable time.
    EXPECT_TRUE(parseMap(head + "0,\"walls\":" + walls + "}}").doc.walls.empty());

    const std::string deep = "El archivo tiene demasiados niveles anidados";
    // The arrays sit in a member the reader does not know, so they reach `extra` unchanged and can
    // be measured there: 254 brackets on either side and one digit.
    auto nested = [&](int arrays) {
        return head + std::string(arrays, '[') + "1" + std::string(arrays, ']') + "}}";
    };
    // The file's object and `doc` are two of the 256 levels.
    EXPECT_EQ(parseMap(nested(254)).doc.extra["deep"].dump().size(), 254u * 2 + 1);
    // One array more makes 257 levels and is refused.
    expectRefused(nested(255), deep);
    // A million open brackets and no end: the depth must be noticed on the way, before recursion
    // uses up the stack and before the text is found to be incomplete.
    expectRefused(std::string(1000000, '['), deep);
    try {
        parseMap("{app" + std::string(1000, '['));
        ADD_FAILURE() << "accepted a damaged file";
    } catch (const KalidoraError& e) {
        EXPECT_NE(std::string(e.what()), deep);
        EXPECT_NE(std::string(e.what()).find("syntax error"), std::string::npos) << e.what();
    }
}

// Files written by other tools may spread, reorder or repeat members; each form reads the same.
TEST(ParseMap, ReadsTheSameWhateverTheLayout) {
    const MapDocument d = everyRecordMap();
    const std::string compact = serializeMap(d, "x");
    const Json parsed = Json::parse(compact);
    // Puts `masks` before everything else. The update then finds the member there and leaves it in
    // first place.
    Json first = {{"masks", parsed["masks"]}};
    first.update(parsed);
    std::string repeated = compact;
    // "QUJD" is not a zlib stream, so the file would be refused if the first of the two counted.
    repeated.insert(repeated.find(",\"doc\""), R"(,"masks":"QUJD")"); // the last one counts
    // The same content indented, with `masks` first, with `masks` twice, and with blanks around
    // the closing brace.
    const std::string forms[] = {
        parsed.dump(2),
        first.dump(),
        repeated,
        compact.substr(0, compact.size() - 1) + " \n}\n",
    };
    for (const auto& text : forms)
        EXPECT_EQ(parseMap(text).doc, d) << text.substr(0, 60);

    // Text that only looks like the masks at the end.
    const std::string head = R"({"app":"kalidora-maps","version":1,"doc":{"width":64,"height":64},)";
    // The value of "n" ends like a `masks` member but lies inside a string. The file thus has no
    // masks, and a map of 64 by 64 gets 32 * 32 = 1024 cells of grass.
    EXPECT_EQ(parseMap(head + R"("n":"x,\"masks\":\"QUJD"})").doc.masks[0],
              std::vector<std::uint8_t>(1024, 255));
    expectRefused(head + "\"masks\":\"QU\x01JD\"}", "");  // control character: the reader's message
    expectRefused(head + R"("masks":"QUJD\"})", "");      // unterminated string
    expectRefused(head + R"("masks":"QU\u0041JD"})", ""); // escapes are not base64
    try {
        // A blank is legal in a JSON string but not in this base64, so the refusal comes from the
        // decoder.
        parseMap(head + R"("masks":"QU JD"})");
        ADD_FAILURE() << "accepted a space in the masks";
    } catch (const KalidoraError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("base64: ", 0), 0u) << e.what();
    }
}

TEST(ParseMap, SizesReadTolerantly) {
    // A size may be a number or numeric text, is rounded and held to 64..8192. Zero and values
    // that are no number take the default 1600, whereas -300 is a number and is raised to 64. The
    // limits are wider than those for new maps.
    struct Case {
        Json width;
        int expected;
    } cases[] = {
        {20, 64},        {"900", 900}, {0, 1600},      {"0", 1600}, {nullptr, 1600},
        {"ancho", 1600}, {9000, 8192}, {1000.5, 1001}, {-300, 64},  {true, 1600},
    };
    for (const auto& c : cases) {
        const MapDocument d = parseDoc({{"width", c.width}});
        EXPECT_EQ(d.width, c.expected) << c.width.dump();
        // Half, rounded up: a width of 1001 gives 501 cells.
        EXPECT_EQ(d.maskW, (c.expected + 1) / 2) << c.width.dump();
        // The height is not in the file, so its own default of 1100 applies whatever the width.
        EXPECT_EQ(d.height, 1100);
        EXPECT_EQ(d.maskH, 550);
        for (const auto& m : d.masks)
            EXPECT_EQ(m.size(), std::size_t(d.maskW) * d.maskH);
    }
}

TEST(ParseMap, Masks) {
    const Json doc = {{"width", 64}, {"height", 64}};
    const std::size_t cells = 32 * 32;

    // Without masks the map is plain grass, and an empty string counts as no masks.
    const MapDocument grass = parseDoc(doc);
    EXPECT_EQ(grass.masks[0], std::vector<std::uint8_t>(cells, 255));
    EXPECT_EQ(grass.masks[1], std::vector<std::uint8_t>(cells, 0));
    EXPECT_EQ(parseDoc(doc, "").masks, grass.masks);

    // A different value for each mask, so that a wrong order or a wrong offset would show.
    std::string bytes(cells, char(10));
    bytes += std::string(cells, char(20));
    bytes += std::string(cells, char(30));
    const MapDocument painted = parseDoc(doc, masksText(bytes + "extra bytes are ignored"));
    EXPECT_EQ(painted.masks[0], std::vector<std::uint8_t>(cells, 10));
    EXPECT_EQ(painted.masks[1], std::vector<std::uint8_t>(cells, 20));
    EXPECT_EQ(painted.masks[2], std::vector<std::uint8_t>(cells, 30));

    // One byte short of 3072. Nothing of the stream is used and all three masks are 0, which is
    // not the grass of a file without masks.
    const MapDocument shortMasks = parseDoc(doc, masksText(bytes.substr(0, 3 * cells - 1)));
    for (const auto& m : shortMasks.masks)
        EXPECT_EQ(m, std::vector<std::uint8_t>(cells, 0));
}

TEST(ParseMap, MaskSizeNeverBreaksTheInvariant) {
    // `usable` says whether the file's bytes reach the masks. If a mask would be larger than the
    // map calls for, both sides go back to the map's own 32 by 32 and the bytes are ignored.
    struct Case {
        Json maskW, maskH;
        int w, h;
        bool usable;
    } cases[] = {
        {16, 8, 16, 8, true},      // smaller masks are the file's own business
        {33, 32, 32, 32, false},   // wider than the map: its own size, nothing painted
        {32, 1e12, 32, 32, false}, // would ask for terabytes
        {0, "0", 32, 32, true},    // 0 takes the default
        {-5, 0.2, 1, 1, true},     // at least one cell
    };
    for (const auto& c : cases) {
        const Json doc = {{"width", 64}, {"height", 64}, {"maskW", c.maskW}, {"maskH", c.maskH}};
        const std::size_t cells = std::size_t(c.w) * c.h;
        // Enough bytes for the expected size in every case. The refused sizes therefore stay at 0
        // because of the size and not because the stream is short.
        const std::string bytes(3 * cells, char(9));
        const MapDocument d = parseDoc(doc, masksText(bytes));
        EXPECT_EQ(d.maskW, c.w) << c.maskW.dump();
        EXPECT_EQ(d.maskH, c.h) << c.maskH.dump();
        for (const auto& m : d.masks)
            EXPECT_EQ(m, std::vector<std::uint8_t>(cells, c.usable ? 9 : 0));
    }
}

TEST(ParseMap, InflatesNoMoreThanTheMasksNeed) {
    // 64 MB of zeros packs into a few kilobytes; only 3 × 32 × 32 bytes may come out.
    const std::string bomb = masksText(std::string(64 << 20, '\0'));
    EXPECT_LT(bomb.size(), 200000u);
    const MapDocument d = parseDoc({{"width", 64}, {"height", 64}}, bomb);
    // 0 and not 255: the masks in the file were taken into account, as grass would be 255.
    EXPECT_EQ(d.masks[0], std::vector<std::uint8_t>(32 * 32, 0));
}

TEST(ParseMap, DocumentFieldsAndDefaults) {
    // The defaults for reading are not those of a new map: the projection is "iso" and the
    // material scales are 230, 250 and 260.
    const MapDocument d = parseDoc(Json::object());
    EXPECT_EQ(d.projection, "iso");
    EXPECT_EQ(d.grid.tileW, 64);
    EXPECT_EQ(d.grid.tileH, 32);
    EXPECT_EQ(d.materialScale, (std::array<double, 3>{230, 250, 260}));
    EXPECT_EQ(d.ambient, 0.25);
    EXPECT_TRUE(d.showRoofs && d.shadows && !d.depth25);
    EXPECT_FALSE(d.art);
    // A name that is not a string is replaced by "Mapa".
    EXPECT_EQ(parseMap(R"({"app":"kalidora-maps","version":1,"doc":{},"name":7})").name, "Mapa");

    // Each case puts one member into an empty `doc`. Flags change only for a real true or false,
    // so 0, 1 and "false" leave the default. `ambient` must be a number, not text, and is held to
    // 0..0.92. Any projection other than exactly "top" is "iso".
    struct Case {
        const char* key;
        Json value;
        std::function<bool(const MapDocument&)> check;
    } cases[] = {
        {"projection", "top", [](auto& d) { return d.projection == "top"; }},
        {"projection", "isometric", [](auto& d) { return d.projection == "iso"; }},
        {"projection", "TOP", [](auto& d) { return d.projection == "iso"; }},
        {"ambient", 1.5, [](auto& d) { return d.ambient == 0.92; }},
        {"ambient", "0.5", [](auto& d) { return d.ambient == 0.25; }},
        {"ambient", -1, [](auto& d) { return d.ambient == 0; }},
        {"ambient", 0, [](auto& d) { return d.ambient == 0; }},
        {"ambient", 0.4, [](auto& d) { return d.ambient == 0.4; }},
        {"showRoofs", false, [](auto& d) { return !d.showRoofs; }},
        {"showRoofs", 0, [](auto& d) { return d.showRoofs; }},
        {"shadows", false, [](auto& d) { return !d.shadows; }},
        {"shadows", "false", [](auto& d) { return d.shadows; }},
        {"depth25", true, [](auto& d) { return d.depth25; }},
        {"depth25", 1, [](auto& d) { return !d.depth25; }},
        {"materialScale", Json::array({100, 0, "90"}),
         [](auto& d) {
             // Each scale is judged by itself: 0 takes the default 250, and the text "90" is read
             // as a number.
             return d.materialScale == std::array<double, 3>{100, 250, 90};
         }},
        {"materialScale", Json::array({100}),
         [](auto& d) {
             // Entries that are not there take their own defaults.
             return d.materialScale == std::array<double, 3>{100, 250, 260};
         }},
        {"materialScale", "300",
         [](auto& d) {
             return d.materialScale == std::array<double, 3>{230, 250, 260};
         }},
        {"grid", Json{{"tileW", 4}, {"tileH", "40.5"}, {"originX", "3"}, {"visible", false}, {"snap", 0}},
         [](auto& d) {
             // A tile is at least 8 wide, so 4 is raised. "40.5" is read and rounded to 41, and
             // `snap` stays on because 0 is not false.
             return d.grid.tileW == 8 && d.grid.tileH == 41 && d.grid.originX == 3 && d.grid.originY == 0 &&
                    !d.grid.visible && d.grid.snap;
         }},
        {"grid", Json{{"tileW", 0}, {"tileH", 0}},
         [](auto& d) { return d.grid.tileW == 64 && d.grid.tileH == 32; }},
        {"objects", "none", [](auto& d) { return d.objects.empty(); }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.check(parseDoc({{c.key, c.value}}))) << c.key << " " << c.value.dump();
}

TEST(ParseMap, StructuresNeedFiniteNumberPositions) {
    // A wall needs a start, and floors, roofs and lights a position, given as real numbers; text,
    // null and true do not count and the record is dropped. Other fields are read more loosely,
    // such as a thickness of "9".
    const Json doc = {
        {"walls",
         Json::array({Json{{"x1", 1}, {"y1", 2}, {"x2", 30}}, Json{{"x1", "1"}, {"y1", 2}}, Json{{"y1", 2}},
                      5, Json{{"x1", 0}, {"y1", 0}, {"kind", "door"}, {"thickness", "9"}}})},
        {"floors", Json::array({Json{{"x", 1}, {"y", 2}}, Json{{"x", nullptr}, {"y", 2}}})},
        {"roofs", Json::array({Json{{"x", 1}}, Json{{"x", 1}, {"y", 2}, {"visible", 0}}})},
        {"lights", Json::array({Json{{"x", 1}, {"y", 2}, {"radius", "300"}}, Json{{"x", true}, {"y", 2}}})},
        {"objects", Json::array({Json::object(), 3,
                                 Json{{"x", "12"},
                                      {"key", "demo:topdown/roble.svg"},
                                      {"anchor", Json::array({0.25})},
                                      {"z", 1}}})},
    };
    const MapDocument d = parseDoc(doc);
    // Of five entries the first and the last remain. The last has a start and no end, so it is a
    // door of no length.
    ASSERT_EQ(d.walls.size(), 2u);
    EXPECT_EQ(d.walls[0].x2, 30);
    EXPECT_EQ(d.walls[0].y2, 2); // a missing end stays on the start
    EXPECT_EQ(d.walls[0].thickness, 18);
    EXPECT_EQ(d.walls[0].material, "stone");
    EXPECT_TRUE(d.walls[1].isDoor());
    EXPECT_EQ(d.walls[1].thickness, 9);
    ASSERT_EQ(d.floors.size(), 1u);
    EXPECT_EQ(d.floors[0].material, "wood");
    EXPECT_FALSE(d.floors[0].rot);
    ASSERT_EQ(d.roofs.size(), 1u);
    // `visible` is 0 here, which is not false, so the roof stays visible.
    EXPECT_TRUE(d.roofs[0].visible);
    ASSERT_EQ(d.lights.size(), 1u);
    EXPECT_EQ(d.lights[0].radius, 300);
    EXPECT_EQ(d.lights[0].color, "#ffb45e");
    EXPECT_TRUE(d.lights[0].shadows);

    // Objects are taken as they come, with defaults where fields are missing.
    ASSERT_EQ(d.objects.size(), 2u);
    EXPECT_EQ(d.objects[0], MapObject{});
    const MapObject& o = d.objects[1];
    EXPECT_EQ(o.x, 12);
    // The file gives only a key; the ref is rebuilt from it by splitting kind and path at the
    // colon.
    EXPECT_EQ(o.ref, (AssetRef{"demo", "topdown/roble.svg"}));
    // The second half of the anchor is not in the file and takes the default 0.5.
    EXPECT_EQ(o.anchor, (std::array<double, 2>{0.25, 0.5}));
    // Only the unknown member lands in `extra`; the known ones would otherwise be written twice.
    EXPECT_EQ(o.extra, (Json{{"z", 1}}));
}

TEST(ParseMap, ArtRules) {
    struct Case {
        Json art;
        // Empty means that the art is dropped, which happens when `b64` is not a string with
        // content. Bad values in the other fields fall back to defaults and the image is kept.
        std::optional<ArtImage> expected;
    };
    ArtImage plain;
    plain.b64 = "QUJD";
    ArtImage named = plain;
    named.key = "ART-9";
    named.name = "Cielo";
    // 12.5 rounds up to 13, and the unreadable height "x" becomes 1.
    named.w = 13;
    named.h = 1;
    named.mime = "image/webp";
    const Case cases[] = {
        {Json{{"b64", "QUJD"}}, plain},
        {Json{{"b64", ""}}, std::nullopt},
        {Json{{"b64", 5}}, std::nullopt},
        {"QUJD", std::nullopt},
        {Json{{"b64", "QUJD"}, {"key", ""}, {"name", 3}, {"w", "0.2"}, {"h", -4}, {"mime", "text/plain"}},
         plain},
        {Json{{"b64", "QUJD"},
              {"key", "ART-9"},
              {"name", "Cielo"},
              {"w", 12.5},
              {"h", "x"},
              {"mime", "image/webp"}},
         named},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDoc({{"art", c.art}}).art, c.expected) << c.art.dump();
}

TEST(PrepareMapSave, CopiesEachDiskImageOnce) {
    MapDocument d = newMapDocument(256, 256);
    // Names are given out in object order, so moving a line changes the expected result. Object c
    // repeats the path of a and gets no copy of its own: ten disk images, nine copies.
    d.objects = {fileObject("C:\\mapas\\bosque\\tree.png", "a"),
                 fileObject("/home/ana/otros/tree.png", "b"),
                 fileObject("C:\\mapas\\bosque\\tree.png", "c"),
                 fileObject("/img/Tree.png", "d"),
                 fileObject("/img/tree-2.png", "e"),
                 fileObject("/img/mi   casa\t.png", "f"),
                 fileObject("/img/a<b>:c|d?.png", "g"),
                 fileObject("/img/", "h"),
                 fileObject("/img/ .hidden", "i"),
                 fileObject("/img/  ", "j")};
    MapObject demo;
    demo.id = "k";
    demo.ref = {"demo", "topdown/roble.svg"};
    demo.key = "demo:topdown/roble.svg";
    d.objects.push_back(demo);
    // A copy for the check that prepareMapSave writes its new refs into the saved text alone.
    const MapDocument before = d;

    const PreparedMapSave saved = prepareMapSave(d, "Bosque");
    // A taken name gets the first free number. Tree.png clashes with tree.png and with tree-2.png,
    // so it becomes Tree-3.png. Runs of spaces shrink to one, spaces at the start go, and
    // characters not allowed in file names, tabs included, become underscores. A name with nothing
    // left is called asset.
    const std::vector<CopyPair> expected = {
        {"C:\\mapas\\bosque\\tree.png", "assets/tree.png"},
        {"/home/ana/otros/tree.png", "assets/tree-2.png"},
        {"/img/Tree.png", "assets/Tree-3.png"}, // same file as tree.png where letter case does not count
        {"/img/tree-2.png", "assets/tree-2-2.png"},
        {"/img/mi   casa\t.png", "assets/mi casa_.png"},
        {"/img/a<b>:c|d?.png", "assets/a_b__c_d_.png"},
        {"/img/", "assets/asset.png"},
        {"/img/ .hidden", "assets/.hidden"},
        {"/img/  ", "assets/asset"},
    };
    EXPECT_EQ(saved.copies, expected);
    EXPECT_EQ(d, before); // the document in memory is not changed

    const MapDocument written = parseMap(saved.text).doc;
    // Guards the indexing below: saving must keep all objects, also those that share an image.
    ASSERT_EQ(written.objects.size(), d.objects.size());
    EXPECT_EQ(written.objects[0].ref, (AssetRef{"project", "assets/tree.png"}));
    // Object c gets the same project key as a, since both came from one disk image.
    EXPECT_EQ(written.objects[2].key, "project:assets/tree.png");
    EXPECT_EQ(written.objects[1].key, "project:assets/tree-2.png");
    // Demo refs are no disk images, so they are neither copied nor rewritten.
    EXPECT_EQ(written.objects[10].ref, demo.ref);
}

TEST(ResolveMapRefs, ProjectRefsFollowTheFolder) {
    struct Case {
        const char* folder;
        const char* path;
    } cases[] = {
        {"C:\\mapas\\", "C:\\mapas\\assets\\sub\\tree.png"},
        {"/home/ana/mapas//", "/home/ana/mapas/assets/sub/tree.png"},
        {"", "assets/sub/tree.png"},
    };
    for (const auto& c : cases) {
        MapDocument d = newMapDocument(256, 256);
        MapObject p;
        p.ref = {"project", "assets/sub/tree.png"};
        p.key = "project:assets/sub/tree.png";
        MapObject f = fileObject("/abs/x.png", "f");
        // A key that disagrees with its ref; it must be worked out again from the ref even when
        // the path itself does not change.
        f.key = "stale";
        MapObject demo;
        demo.ref = {"demo", "topdown/mesa.svg"};
        demo.key = "demo:topdown/mesa.svg";
        d.objects = {p, f, demo};
        // The list holds the images on disk in object order; the demo object is not part of it.
        const auto files = resolveMapRefs(d, c.folder);
        EXPECT_EQ(d.objects[0].ref, (AssetRef{"file", c.path})) << c.folder;
        EXPECT_EQ(d.objects[0].key, std::string("file:") + c.path);
        EXPECT_EQ(d.objects[1].key, "file:/abs/x.png");
        EXPECT_EQ(d.objects[2].key, "demo:topdown/mesa.svg");
        EXPECT_EQ(files, (std::vector<AssetRef>{{"file", c.path}, {"file", "/abs/x.png"}}));
    }
}

TEST(MapFile, SavedAndReadBackIsTheSameMap) {
    MapDocument d = everyRecordMap();
    // Together with the records above this gives all three kinds of ref: demo, project and file.
    d.objects.push_back(fileObject("/home/ana/img/pozo.png", "p"));
    const PreparedMapSave saved = prepareMapSave(d, "Aldea");
    ParsedMap read = parseMap(saved.text);
    // The steps of opening a map: parse first, then resolve against the folder, because the text
    // itself holds only paths relative to it.
    resolveMapRefs(read.doc, "/home/ana/mapas");
    // Apart from the two refs changed below, everything has to come back equal. The demo object at
    // index 0 keeps its ref.
    MapDocument expected = d;
    expected.objects[1].ref = {"file", "/home/ana/mapas/assets/mesa.png"}; // it was a project ref already
    expected.objects[1].key = "file:/home/ana/mapas/assets/mesa.png";
    // The image now lies in the map's assets folder, so the path differs from the one that was
    // saved.
    expected.objects[2].ref = {"file", "/home/ana/mapas/assets/pozo.png"};
    expected.objects[2].key = "file:/home/ana/mapas/assets/pozo.png";
    EXPECT_EQ(read.doc, expected);
    EXPECT_EQ(read.name, "Aldea");
}

TEST(MapFile, WorldFilesAndNetworkPaths) {
    // Either sign is enough: the extension in any letter case, or the app name inside the text
    // when the name says .kmap, as with an autosave.
    EXPECT_TRUE(looksLikeWorldFile("C:/x/mundo.kmundo", "{}"));
    EXPECT_TRUE(looksLikeWorldFile("C:/x/MUNDO.KMUNDO", "{}"));
    EXPECT_TRUE(looksLikeWorldFile("autosave.kmap", R"({"app":"kalidora-maps-world"})"));
    EXPECT_FALSE(looksLikeWorldFile("a.kmap", R"({"app":"kalidora-maps"})"));
    // No dot, so no extension, and the bare words are not a file's `app` member.
    EXPECT_FALSE(looksLikeWorldFile("kmundo", "kalidora-maps-world"));

    // Two leading separators of either kind mark a network share, and a scheme followed by ://
    // counts in any letter case, file included.
    for (const char* p : {"\\\\server\\share\\a.png", "//server/share/a.png", "http://x/a.png",
                          "smb://nas/a.png", "file:///C:/a.png", "HTTPS://x"})
        EXPECT_TRUE(isNetworkPath(p)) << p;
    for (const char* p : {"C:\\a.png", "C://a.png", "/home/a.png", "assets/a.png", "", "a:b", "\\single"})
        EXPECT_FALSE(isNetworkPath(p)) << p;
}
