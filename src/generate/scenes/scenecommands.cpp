/*
 * Two commands that turn a list of words into a saved world file. Both parse their words, read the
 * shared level options, build the world in memory and save it; the JSON line is printed only after
 * the save succeeded. generateWorld makes a complete route, while generateScene makes one platform
 * scene that either becomes a project of its own or joins the world named by --into.
 */
#include "generate/scenes/scenecommands.h"

#include <ostream>

#include "base/commandoptions.h"
#include "base/jsonvalue.h"
#include "base/seededrandom.h"
#include "generate/generatecommand.h"
#include "generate/scenes/newplatformscene.h"
#include "generate/scenes/routeworld.h"
#include "host/storagecommands.h"
#include "world/worldappend.h"
#include "world/worldfile.h"

namespace kalidora {

namespace {

const std::vector<std::string> kLevelOptions = {"--output",  "--seed",  "--theme",
                                                "--ambient", "--width", "--height"};

// Each command puts its own default width and height here before calling readLevelOptions; the
// zeros are not a usable size.
struct LevelOptions {
    std::string seed, theme = "aldea", ambient = "dia";
    double width = 0, height = 0;
};

int usage(const std::string& message, std::ostream& err) {
    return usageFailure(message, kSceneGenerateUsage, err);
}

// Reads the options both commands share; false (bad use, exit status 2) with the reason on `err`.
bool readLevelOptions(const CommandOptions& p, LevelOptions& o, std::ostream& err) {
    if (p.value("--output").empty()) {
        // The status from usage() is dropped because the callers answer 2 themselves on false.
        usage("Falta el archivo de salida (-o ARCHIVO.kmundo)", err);
        return false;
    }
    if (!readThemeOption(p, o.theme, err) || !readAmbientOption(p, o.ambient, err)) return false;
    std::string error;
    // The || stops at the first bad number, so `error` holds the message for that one.
    if (!p.number("--width", &o.width, &error) || !p.number("--height", &o.height, &error)) {
        err << error << "\n";
        return false;
    }
    o.seed = seedOption(p);
    return true;
}

int save(const std::string& path, const WorldProject& world, const std::optional<std::string>& sceneId,
         const std::vector<std::string>& tabs, std::ostream& err) {
    const CommandResult saved = host::fileSave(pathFromUtf8(path), serializeWorld(world, sceneId, tabs));
    if (!saved.ok) {
        err << "No se pudo guardar: " << saved.error << "\n";
        return 1;
    }
    return 0;
}

// At most twelve tabs, in scene order. A route has no more than five scenes, so all of them get
// one.
std::vector<std::string> firstTabs(const WorldProject& world) {
    std::vector<std::string> tabs;
    for (const Scene& s : world.scenes)
        if (tabs.size() < 12) tabs.push_back(s.id);
    return tabs;
}

int generateWorld(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> valued = kLevelOptions;
    valued.insert(valued.end(), {"--kind", "--scenes"});
    CommandOptions p;
    std::string error;
    // args[0] is the command word, already checked by runSceneGenerateCommand, so begin() + 1 is
    // valid even when nothing follows.
    if (!p.parse({args.begin() + 1, args.end()},
                 {.valued = valued, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 0},
                 &error))
        return usage(error, err);
    if (!p.has("--kind")) return usage("generate world necesita --kind route", err);
    if (p.value("--kind") != "route") {
        err << "Tipo de mundo desconocido: " << p.value("--kind") << " (route)\n";
        return 2;
    }
    PlatformWorldInput input;
    LevelOptions o;
    o.width = input.width;
    o.height = input.height;
    if (!readLevelOptions(p, o, err)) return 2;
    // Any number that parses is accepted here; generatePlatformWorld rounds and limits it. With
    // --scenes 9 the world has 5, and the JSON line reports those 5 because it counts the scenes
    // made.
    if (!p.number("--scenes", &input.scenes, &error)) {
        err << error << "\n";
        return 2;
    }
    input.seed = o.seed;
    input.theme = o.theme;
    input.ambient = o.ambient;
    input.width = o.width;
    input.height = o.height;
    const WorldProject world = generatePlatformWorld(input);
    // front() is valid because a route has at least two scenes; the first is the one recorded as
    // shown.
    if (const int failed = save(p.value("--output"), world, world.scenes.front().id, firstTabs(world), err))
        return failed;
    Json line = Json::object();
    line["seed"] = world.seed;
    line["scenes"] = world.scenes.size();
    line["portals"] = world.portals.size();
    out << dumpCompact(line) << std::endl;
    return 0;
}

int generateScene(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The size is tested first so that args[1] is read only when it exists, both in the condition
    // and in the message.
    if (args.size() < 2 || args[1] != "platform")
        return usage(args.size() < 2 ? "generate scene necesita un tipo: platform"
                                     : "Tipo de escena desconocido: " + args[1] + " (platform)",
                     err);
    std::vector<std::string> valued = kLevelOptions;
    valued.push_back("--into");
    CommandOptions p;
    std::string error;
    if (!p.parse({args.begin() + 2, args.end()},
                 {.valued = valued, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 0},
                 &error))
        return usage(error, err);
    // The pointer is used unchecked, so "platform" has to remain a kind that findNewSceneKind
    // knows.
    const NewSceneKind& kind = *findNewSceneKind("platform");
    LevelOptions o;
    o.width = kind.width;
    o.height = kind.height;
    if (!readLevelOptions(p, o, err)) return 2;

    // The receiving world is read before anything is generated or saved: if it can't be read or
    // parsed, the command ends with 1 and the output file is not touched.
    std::optional<ParsedWorld> into;
    if (p.has("--into")) {
        const auto read = host::fileRead(pathFromUtf8(p.value("--into")));
        if (!read.ok) {
            err << read.error << "\n";
            return 1;
        }
        try {
            into = parseWorld(read.value);
        } catch (const std::exception& e) {
            err << p.value("--into") << ": " << e.what() << "\n";
            return 1;
        }
    }
    NewSceneOptions options;
    options.seed = o.seed;
    options.theme = o.theme;
    options.ambient = o.ambient;
    options.width = o.width;
    options.height = o.height;
    // This must come before into->project is moved from below, since the new scene is made with a
    // view of the world it will join. Without --into the pointer is null.
    WorldProject incoming = newPlatformSceneWorld(options, into ? &into->project : nullptr);

    WorldProject world;
    std::optional<std::string> shown;
    std::vector<std::string> tabs;
    std::string added;
    if (into) {
        // Only the project is moved out; sceneId and openSceneIds are still read from `into`
        // further down. From here on use `world`, not into->project.
        world = std::move(into->project);
        // The same world and seed give the same ids, so the written file repeats too.
        const std::string prefix =
            unusedScenePrefix(world, hashSeedText(o.seed + ":escena:" + std::to_string(world.scenes.size())));
        // The append runs before the lookup, so the returned index refers to the grown scene list.
        added = world.scenes[appendWorldRecords(world, incoming, prefix).front()].id;
        // The world stays on the scene it was showing; the new one only gains a tab at the end.
        shown = into->sceneId;
        tabs = into->openSceneIds;
        tabs.push_back(added);
        // Tabs are dropped from the front, so the new one always survives: 12 open tabs plus this
        // one make 13, and the first goes.
        if (tabs.size() > 12) tabs.erase(tabs.begin(), tabs.end() - 12);
    } else {
        // On its own the lookout is a new project: its one scene is the start.
        world = std::move(incoming);
        // The same id is given to the scene, the shown scene and the tab; findScene below also
        // looks it up, so they must change together.
        world.scenes.front().id = kFirstSceneId;
        world.scenes.front().start = true;
        added = kFirstSceneId;
        shown = added;
        tabs = {added};
    }
    if (const int failed = save(p.value("--output"), world, shown, tabs, err)) return failed;
    const Scene& scene = *world.findScene(added);
    Json line = Json::object();
    // The level's own seed, not world.seed: with --into that field comes with the receiving world.
    line["seed"] = o.seed;
    line["scene"] = scene.id;
    line["name"] = scene.name;
    line["scenes"] = world.scenes.size();
    line["portals"] = world.portals.size();
    out << dumpCompact(line) << std::endl;
    return 0;
}

} // namespace

bool isSceneGenerateCommand(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "world" || args[0] == "scene");
}

int runSceneGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Both commands skip args[0] without checking the size, so an empty list has to be turned away
    // here.
    if (!isSceneGenerateCommand(args)) return usage({}, err);
    // Only "world" and "scene" pass the test above, so the other branch means "scene". A new
    // command word needs a change in both places.
    return args[0] == "world" ? generateWorld(args, out, err) : generateScene(args, out, err);
}

} // namespace kalidora
