#include "generate/scenes/scenecommands.h"

#include <algorithm>
#include <ostream>

#include "assets/assetcatalog.h"
#include "base/commandoptions.h"
#include "base/jsonvalue.h"
#include "base/seededrandom.h"
#include "generate/generatecommand.h"
#include "generate/scenes/boardcommands.h"
#include "generate/scenes/campaigncommands.h"
#include "generate/scenes/newplatformscene.h"
#include "generate/scenes/routeworld.h"
#include "host/storagecommands.h"
#include "world/worldappend.h"
#include "world/worldfile.h"

namespace kalidora {

namespace {

int usage(const std::string& message, std::ostream& err) {
    return usageFailure(message, kSceneGenerateUsage, err);
}

// The route of lookouts: side-view levels only, no pack images.
WorldKindCommand routeKind() {
    return {"route",
            {"--scenes", "--theme", "--width", "--height"},
            false,
            [](const CommandOptions& p, const std::string& seed, const std::string& ambient,
               const AssetLookup&, WorldProject& world, std::ostream& err) {
                PlatformWorldInput input;
                input.seed = seed;
                input.ambient = ambient;
                if (!readThemeOption(p, input.theme, err)) return false;
                if (!readNumberOptions(
                        p,
                        {{"--scenes", &input.scenes}, {"--width", &input.width}, {"--height", &input.height}},
                        err))
                    return false;
                world = generatePlatformWorld(input);
                return true;
            }};
}

std::string kindList() {
    std::string list;
    for (const WorldKindCommand& k : worldKindCommands())
        list += (list.empty() ? "" : ", ") + std::string(k.id);
    return list;
}

int generateWorld(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The boards read their own options.
    const std::string board = optionValue({args.begin() + 1, args.end()}, "--kind");
    if (board == "track" || board == "chess") return runBoardWorldCommand(args, out, err);
    std::vector<std::string> valued{"--output", "--kind", "--seed", "--ambient"};
    const std::size_t common = valued.size();
    for (const WorldKindCommand& k : worldKindCommands())
        for (const std::string& o : k.options)
            if (std::find(valued.begin(), valued.end(), o) == valued.end()) valued.push_back(o);
    CommandOptions p;
    std::string error;
    if (!p.parse({args.begin() + 1, args.end()},
                 {.valued = valued, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 0},
                 &error))
        return usage(error, err);
    if (!p.has("--kind"))
        return usage(
            "generate world necesita --kind route, pueblo, campana, adventure, hybrid, track o chess", err);
    const std::string kindId = p.value("--kind");
    const auto kind = std::find_if(worldKindCommands().begin(), worldKindCommands().end(),
                                   [&](const WorldKindCommand& k) { return kindId == k.id; });
    if (kind == worldKindCommands().end()) {
        err << "Tipo de mundo desconocido: " << kindId << " (" << kindList() << ", track o chess)\n";
        return 2;
    }
    // An option another kind reads would be ignored here: say so rather than make something else.
    for (std::size_t i = common; i < valued.size(); ++i)
        if (p.has(valued[i]) &&
            std::find(kind->options.begin(), kind->options.end(), valued[i]) == kind->options.end())
            return usage("La opción " + valued[i] + " no sirve para --kind " + kindId, err);
    if (p.value("--output").empty()) return usage("Falta el archivo de salida (-o ARCHIVO.kmundo)", err);
    std::string ambient = "dia";
    if (!readAmbientOption(p, ambient, err)) return 2;
    const std::string seed = seedOption(p);
    AssetCatalog catalog;
    if (kind->needsPacks && !preparePacks(catalog, err)) return 1;
    const AssetLookup assets = kind->needsPacks ? catalogAssetLookup(catalog) : AssetLookup{};
    WorldProject world;
    try {
        if (!kind->make(p, seed, ambient, assets, world, err)) return 2;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
    if (const int failed =
            saveGeneratedWorld(p.value("--output"), world, world.scenes.front().id, firstTabs(world), err))
        return failed;
    Json line = Json::object();
    line["seed"] = world.seed;
    line["scenes"] = world.scenes.size();
    line["portals"] = world.portals.size();
    out << dumpCompact(line) << std::endl;
    return 0;
}

int generateScene(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && (args[1] == "track" || args[1] == "chess"))
        return runBoardSceneCommand(args, out, err);
    if (args.size() < 2 || args[1] != "platform")
        return usage(args.size() < 2
                         ? "generate scene necesita un tipo: platform, track o chess"
                         : "Tipo de escena desconocido: " + args[1] + " (platform, track o chess)",
                     err);
    std::vector<std::string> valued = kLevelOptions;
    valued.push_back("--into");
    CommandOptions p;
    std::string error;
    if (!p.parse({args.begin() + 2, args.end()},
                 {.valued = valued, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 0},
                 &error))
        return usage(error, err);
    const NewSceneKind& kind = *findNewSceneKind("platform");
    LevelOptions o;
    o.width = kind.width;
    o.height = kind.height;
    if (!readLevelOptions(p, o, err)) return 2;
    std::optional<ParsedWorld> into;
    if (const int failed = readIntoWorld(p, into, err)) return failed;
    NewSceneOptions options;
    options.seed = o.seed;
    options.theme = o.theme;
    options.ambient = o.ambient;
    options.width = o.width;
    options.height = o.height;
    WorldProject incoming = newPlatformSceneWorld(options, into ? &into->project : nullptr);
    return writeNewScene(p.value("--output"), o.seed, std::move(incoming), std::move(into), out, err);
}

} // namespace

const std::vector<std::string> kLevelOptions = {"--output",  "--seed",  "--theme",
                                                "--ambient", "--width", "--height"};

std::string optionValue(const std::vector<std::string>& args, const std::string& name) {
    std::string value;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name && i + 1 < args.size())
            value = args[i + 1];
        else if (args[i].rfind(name + "=", 0) == 0)
            value = args[i].substr(name.size() + 1);
    }
    return value;
}

bool readLevelOptions(const CommandOptions& p, LevelOptions& o, std::ostream& err) {
    if (p.value("--output").empty()) {
        usage("Falta el archivo de salida (-o ARCHIVO.kmundo)", err);
        return false;
    }
    if (!readThemeOption(p, o.theme, err) || !readAmbientOption(p, o.ambient, err)) return false;
    std::string error;
    if (!p.number("--width", &o.width, &error) || !p.number("--height", &o.height, &error)) {
        err << error << "\n";
        return false;
    }
    o.seed = seedOption(p);
    return true;
}

int saveGeneratedWorld(const std::string& path, const WorldProject& world,
                       const std::optional<std::string>& sceneId, const std::vector<std::string>& tabs,
                       std::ostream& err) {
    const CommandResult saved = host::fileSave(pathFromUtf8(path), serializeWorld(world, sceneId, tabs));
    if (!saved.ok) {
        err << "No se pudo guardar: " << saved.error << "\n";
        return 1;
    }
    return 0;
}

int readIntoWorld(const CommandOptions& p, std::optional<ParsedWorld>& into, std::ostream& err) {
    if (!p.has("--into")) return 0;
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
    return 0;
}

int writeNewScene(const std::string& output, const std::string& seed, WorldProject incoming,
                  std::optional<ParsedWorld> into, std::ostream& out, std::ostream& err) {
    WorldProject world;
    std::optional<std::string> shown;
    std::vector<std::string> tabs;
    std::string added;
    if (into) {
        world = std::move(into->project);
        // The same world and seed give the same ids, so the written file repeats too.
        const std::string prefix =
            unusedScenePrefix(world, hashSeedText(seed + ":escena:" + std::to_string(world.scenes.size())));
        added = world.scenes[appendWorldRecords(world, incoming, prefix).front()].id;
        shown = into->sceneId;
        tabs = into->openSceneIds;
        tabs.push_back(added);
        if (tabs.size() > 12) tabs.erase(tabs.begin(), tabs.end() - 12);
    } else {
        // On its own the scene is a new project: its one scene is the start.
        world = std::move(incoming);
        world.scenes.front().id = kFirstSceneId;
        world.scenes.front().start = true;
        added = kFirstSceneId;
        shown = added;
        tabs = {added};
    }
    if (const int failed = saveGeneratedWorld(output, world, shown, tabs, err)) return failed;
    const Scene& scene = *world.findScene(added);
    Json line = Json::object();
    line["seed"] = seed;
    line["scene"] = scene.id;
    line["name"] = scene.name;
    line["scenes"] = world.scenes.size();
    line["portals"] = world.portals.size();
    out << dumpCompact(line) << std::endl;
    return 0;
}

std::vector<std::string> firstTabs(const WorldProject& world) {
    std::vector<std::string> tabs;
    for (const Scene& s : world.scenes)
        if (tabs.size() < 12) tabs.push_back(s.id);
    return tabs;
}

const std::vector<WorldKindCommand>& worldKindCommands() {
    static const std::vector<WorldKindCommand> kinds = [] {
        std::vector<WorldKindCommand> all{routeKind()};
        for (WorldKindCommand& k : campaignWorldKinds())
            all.push_back(std::move(k));
        return all;
    }();
    return kinds;
}

bool isSceneGenerateCommand(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "world" || args[0] == "scene");
}

int runSceneGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!isSceneGenerateCommand(args)) return usage({}, err);
    return args[0] == "world" ? generateWorld(args, out, err) : generateScene(args, out, err);
}

} // namespace kalidora
