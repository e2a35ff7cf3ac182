// "kalidora-maps art prompt" as a user runs it: one JSON object, the same text for the same inputs,
// the guide picture and its sidecar on request, and usage errors for words it does not know.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/jsonvalue.h"
#include "prompts/artmetadata.h"

using namespace kalidora;

namespace {

// Filled by position in run(), so the order of status, out and err must match the order of the
// values returned there.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes the words after "art". The list comes by value, so prepending "art" changes a private copy
// and the caller's list can serve for a second run.
RunResult run(QStringList args) {
    QProcess p;
    args.prepend("art");
    p.start(KALIDORA_MAPS_BINARY, args);
    // The exit code and both streams are complete only once the process has ended, so the wait has
    // to come before they are read. It gives up after 60 seconds.
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// Goes at the end of a command. The key is made from the seed, and the date is written into the
// schema, so leaving either to the program would make the output differ between runs.
const QStringList kFixed = {"--seed", "musgo", "--created-at", "2024-05-01T10:00:00.000Z"};

} // namespace

TEST(ArtCommand, PrintsThePromptAndTheSchemaTheSameWayEveryTime) {
    const QStringList args =
        QStringList{"prompt", "--family", "platform", "--target", "flow", "--lang", "es"} + kFixed;
    // Two separate processes, so a value taken from the clock or from chance would show up as a
    // difference.
    const RunResult first = run(args), second = run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const Json j = Json::parse(first.out);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    // Compares names and order together, and also proves that no "sidecar" member is printed when
    // no guide was asked for.
    EXPECT_EQ(keys, (std::vector<std::string>{"family", "target", "lang", "format", "request", "prompt",
                                              "schema"}));
    EXPECT_EQ(j["format"], "f-169");
    EXPECT_EQ(j["request"], (Json{{"w", 1280}, {"h", 720}, {"aspect", "16:9"}, {"exact", true}}));
    EXPECT_NE(j["prompt"]["image"].get<std::string>().find("lienzo 1280 × 720 px con aspecto 16:9"),
              std::string::npos);
    // The same key that artKey gives for "platform" and "musgo", so the seed reaches it unchanged.
    EXPECT_EQ(j["schema"]["key"], "PLT-ESF9");
    EXPECT_EQ(j["schema"]["createdAt"], "2024-05-01T10:00:00.000Z");

    const Json en = Json::parse(
        run(QStringList{"prompt", "--family", "arena", "--target", "midjourney", "--lang", "en"} + kFixed)
            .out);
    const std::string image = en["prompt"]["image"];
    // The suffix is 11 characters: two newlines and the nine of "--ar 16:9". It has to be the very
    // end of the prompt.
    EXPECT_EQ(image.substr(image.size() - 11), "\n\n--ar 16:9");
    EXPECT_EQ(en["prompt"]["negative"].get<std::string>().find("text, letters"), 0u);
    EXPECT_EQ(en["schema"]["options"]["negative"], en["prompt"]["negative"]);
}

TEST(ArtCommand, FreeSizesAndChosenFormats) {
    const Json free = Json::parse(run(QStringList{"prompt", "--family", "tablero", "--target", "generico",
                                                  "--lang", "es", "--width", "5000", "--height", "100"} +
                                      kFixed)
                                      .out);
    EXPECT_EQ(free["format"], nullptr);
    // The size is clamped before the ratio is worked out: 5000 drops to 4096, 100 rises to 256,
    // and 4096 / 256 gives 16:1 rather than 50:1.
    EXPECT_EQ(free["request"], (Json{{"w", 4096}, {"h", 256}, {"aspect", "16:1"}, {"exact", true}}));
    // Without a size the free target takes the scene's, kept to a multiple of 16.
    const Json scene = Json::parse(run(QStringList{"prompt", "--family", "topdown-interior", "--target",
                                                   "generico", "--lang", "es", "--size", "sala"} +
                                       kFixed)
                                       .out);
    // 1280 is 80 × 16 and 896 is 56 × 16. "sala" is named because this family otherwise starts at
    // "valle", 1600 × 1100.
    EXPECT_EQ(scene["request"]["w"], 1280);
    EXPECT_EQ(scene["request"]["h"], 896);
    const Json chosen = Json::parse(run(QStringList{"prompt", "--family", "platform", "--target", "dalle",
                                                    "--lang", "en", "--format", "d-11"} +
                                        kFixed)
                                        .out);
    // Left to itself the 1920 × 960 scene would get d-32 from this target, so d-11 shows that the
    // option wins over the nearest ratio.
    EXPECT_EQ(chosen["format"], "d-11");
    EXPECT_EQ(chosen["request"]["w"], 1024);
}

TEST(ArtCommand, WritesTheGuideAndItsSidecar) {
    // The folder and both files in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    const QString guide = dir.filePath("guia.png");
    const RunResult r =
        run(QStringList{"prompt", "--family", "arena", "--target", "flow", "--lang", "en", "--guide", guide} +
            kFixed);
    ASSERT_EQ(r.status, 0) << r.err;
    QFile png(guide), side(dir.filePath("guia.json"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    const Json j = Json::parse(r.out);
    // The key in the picture, the sidecar and the printed schema must agree, or a picture could
    // not be traced back to its schema.
    EXPECT_EQ(readArtKeyFromPng(png.readAll()), j["schema"]["key"].get<std::string>());
    EXPECT_EQ(artSchemaToJson(readArtSidecar(side.readAll().toStdString())), j["schema"]);
    EXPECT_EQ(j["sidecar"], dir.filePath("guia.json").toStdString());
}

TEST(ArtCommand, RefusesWordsItDoesNotKnow) {
    // Complete and valid by itself, so in the cases built on it the added option is the one cause
    // of the refusal.
    const QStringList base = {"prompt", "--family", "platform", "--target", "flow", "--lang", "es"};
    // "says" is a fragment to find in the error stream, not the whole message.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "art necesita prompt"},
        {{"scene"}, "art necesita prompt"},
        {{"prompt", "--family", "dragon", "--target", "flow", "--lang", "es"},
         "--family es una de: platform,"},
        {{"prompt", "--family", "platform", "--lang", "es"},
         "--target es uno de: flow, midjourney, dalle, generico"},
        {{"prompt", "--family", "platform", "--target", "flow", "--lang", "fr"}, "--lang es es o en"},
        {base + QStringList{"--size", "valle"}, "--size de platform es uno de: wide, cinema, classic, cozy"},
        {base + QStringList{"--format", "m-169"}, "--format de flow es uno de: f-169"},
        {base + QStringList{"--width", "800"}, "--width y --height solo valen"},
        {base + QStringList{"--created-at", "ayer"}, "--created-at no es una fecha ISO 8601"},
        {base + QStringList{"--colour", "#fff"}, "--colour"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        // Usage errors end with 2, while a successful run ends with 0.
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}
