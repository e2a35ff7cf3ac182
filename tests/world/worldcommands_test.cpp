// The world commands of the command line: the summary of a world and a world made from maps.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "document/mapfile.h"
#include "host/storagecommands.h"
#include "world/worldcommands.h"
#include "world/worldfile.h"
#include "worldfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// What a command leaves behind: the status it returned and the text it wrote to each standard
// stream.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs f with both standard streams redirected and hands back what it wrote. GoogleTest allows one
// capture of each stream at a time, so calls must not be nested.
template <typename F> Outcome capture(F f) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = f();
    // Reading a captured stream also ends its capture, so both must be read even when a test looks
    // at only one.
    Outcome r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
}

} // namespace

TEST(WorldInfo, SummarisesAWorld) {
    const std::string text = serializeWorld(sampleWorld(), std::nullopt, {});
    const Outcome r = capture([&] { return runWorldInfo("reino.kmundo", text); });
    EXPECT_EQ(r.status, 0);
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["kind"], "world");
    EXPECT_EQ(j["name"], "Reino");
    EXPECT_EQ(j["family"], "mixed");
    ASSERT_EQ(j["scenes"].size(), 5u);
    EXPECT_EQ(j["scenes"][1],
              (Json{{"id", "taberna"}, {"name", "Taberna"}, {"family", "topdown"}, {"type", "Aventura"}}));
    EXPECT_EQ(j["portals"], 3);
    EXPECT_EQ(j["valid"], true);
    EXPECT_EQ(j["messages"], Json::array());

    // An empty world is read but is not a sound world.
    const Outcome empty = capture(
        [] { return runWorldInfo("x.kmundo", R"({"app":"kalidora-maps-world","version":1,"scenes":[]})"); });
    // Status 0 says only that the text could be read; whether the world is sound is told by
    // "valid" and "messages".
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(Json::parse(empty.out)["valid"], false);
    EXPECT_EQ(Json::parse(empty.out)["messages"], Json::array({"El mundo no tiene escena inicial"}));

    // Half of the text leaves its JSON object unclosed, so reading fails. The message goes to the
    // error stream and standard output stays empty, so no partial summary is printed.
    const Outcome bad = capture([&] { return runWorldInfo("x.kmundo", text.substr(0, text.size() / 2)); });
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_FALSE(bad.err.empty());
}

TEST(WorldNew, OneSceneForEachMap) {
    QTemporaryDir dir;
    auto at = [&](const char* name) { return QDir(dir.path()).filePath(name).toStdString(); };
    MapDocument cave = smallMap(300, MaskChannel::Earth);
    MapObject o;
    // The reference starts as a "project" path relative to the map. The new world must hold it as
    // a "file" reference with the full path, because the world does not share the map's project.
    o.ref = {"project", "assets/roca.png"};
    cave.objects = {o};
    ASSERT_TRUE(host::fileSave(at("pueblo.kmap"), serializeMap(smallMap(), "Pueblo")).ok);
    ASSERT_TRUE(host::fileSave(at("cueva.kmap"), serializeMap(cave, "Cueva")).ok);
    // This file exists and can be read but is not complete JSON. It serves the status 1 case
    // below.
    ASSERT_TRUE(host::fileSave(at("roto.kmap"), "{").ok);

    const Outcome r = capture([&] {
        // Scenes follow the order of the maps on the command line, so pueblo becomes scene 0 and
        // cueva scene 1.
        return runWorldCommand(
            {"new", "-o", at("reino.kmundo"), "--name", "Reino", at("pueblo.kmap"), at("cueva.kmap")});
    });
    ASSERT_EQ(r.status, 0) << r.err;
    const auto read = host::fileRead(at("reino.kmundo"));
    ASSERT_TRUE(read.ok);
    const ParsedWorld w = parseWorld(read.value);
    EXPECT_EQ(w.project.name, "Reino");
    ASSERT_EQ(w.project.scenes.size(), 2u);
    EXPECT_EQ(w.project.scenes[0].id, "escena-1");
    // The first map alone becomes the start scene. parseWorld refuses a world that has scenes but
    // no start, so the file would not open without it.
    EXPECT_TRUE(w.project.scenes[0].start);
    EXPECT_FALSE(w.project.scenes[1].start);
    EXPECT_EQ(w.project.scenes[1].name, "Cueva");
    // The spawn is half of the 300 given to smallMap for the cave: 300 / 2 = 150 on both axes.
    EXPECT_EQ(w.project.scenes[1].spawn(), (Point{150, 150}));
    // The cave's image keeps pointing at the file beside the map.
    EXPECT_EQ(w.project.scenes[1].doc()->objects[0].ref, (AssetRef{"file", at("assets/roca.png")}));
    EXPECT_EQ(w.sceneId, std::optional<std::string>("escena-1"));
    EXPECT_EQ(w.openSceneIds.size(), 2u);

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 is for wrong arguments: no or unknown subcommand, no output, no maps, "-o" without
    // a value, an unknown option. Status 1 is for well-formed arguments naming a map that cannot
    // be read.
    const std::vector<Case> cases{
        {{}, 2},
        {{"old"}, 2},
        {{"new", at("pueblo.kmap")}, 2},
        {{"new", "-o", at("x.kmundo")}, 2},
        {{"new", "-o"}, 2},
        {{"new", "--bogus", "-o", at("x.kmundo"), at("pueblo.kmap")}, 2},
        {{"new", "-o", at("x.kmundo"), at("roto.kmap")}, 1},
        {{"new", "-o", at("x.kmundo"), at("falta.kmap")}, 1},
    };
    for (const Case& c : cases) {
        const Outcome bad = capture([&] { return runWorldCommand(c.args); });
        EXPECT_EQ(bad.status, c.status) << testing::PrintToString(c.args);
        EXPECT_FALSE(bad.err.empty());
    }
    EXPECT_FALSE(host::fileRead(at("x.kmundo")).ok); // nothing written by a failed command
}
