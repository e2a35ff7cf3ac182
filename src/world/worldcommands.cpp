/*
 * Prints a JSON summary of a world file, and builds a world file from maps, for the command line.
 * Building reads each map in argument order and turns it into a scene; the output is saved only
 * after the last map succeeded, so a bad map leaves an existing output file as it was.
 */
#include "world/worldcommands.h"

#include <iostream>

#include "base/commandoptions.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "host/storagecommands.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

namespace kalidora {

namespace {

int usage(const std::string& message) {
    return usageFailure(message, kWorldUsage);
}

int failed(const std::string& message) {
    std::cerr << message << "\n";
    return 1;
}

} // namespace

int runWorldInfo(const std::string& path, const std::string& text) {
    ParsedWorld parsed;
    try {
        parsed = parseWorld(text);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    const WorldProject& w = parsed.project;
    Json scenes = Json::array();
    for (const Scene& s : w.scenes)
        scenes.push_back(
            Json{{"id", s.id}, {"name", s.name}, {"family", s.family()}, {"type", sceneTypeKey(s)}});
    const auto messages = validateWorld(w);
    Json out = Json::object();
    out["kind"] = "world";
    out["name"] = w.name;
    out["family"] = w.family;
    out["scenes"] = std::move(scenes);
    out["portals"] = w.portals.size();
    // Validation messages do not change the exit status: a file that parses answers 0 even when
    // "valid" is false.
    out["valid"] = messages.empty();
    out["messages"] = messages;
    std::cout << dumpCompact(out) << "\n";
    return 0;
}

int runWorldCommand(const std::vector<std::string>& words) {
    std::vector<std::string> args = words;
    // The leading "world" may be there or already removed; both forms lead to the same check
    // below.
    if (!args.empty() && args.front() == "world") args.erase(args.begin());
    if (args.empty() || args.front() != "new") return usage("world necesita una orden: new");
    CommandOptions opts;
    std::string error;
    if (!opts.parse({args.begin() + 1, args.end()},
                    {.valued = {"--output", "--name"}, .flags = {}, .aliases = {{"-o", "--output"}}}, &error))
        return usage(error);
    const std::string output = opts.value("--output");
    const std::string name = opts.value("--name", "Mi proyecto");
    const std::vector<std::string>& maps = opts.positional();
    if (output.empty()) return usage("world new necesita -o ARCHIVO.kmundo");
    if (maps.empty()) return usage("world new necesita al menos un MAPA.kmap");

    WorldProject world = emptyWorld(name);
    std::vector<std::string> tabs;
    for (const std::string& path : maps) {
        const auto read = host::fileRead(pathFromUtf8(path));
        if (!read.ok) return failed(path + ": " + read.error);
        ParsedMap map;
        try {
            map = parseMap(read.value);
        } catch (const std::exception& e) {
            return failed(path + ": " + e.what());
        }
        // References relative to the map's folder would lose their folder inside the world.
        resolveMapRefs(map.doc, bridge::dirName(path));
        // The count passed includes the scene being made, so the second map asks with 2. When that
        // id is taken the loop asks again with the same count, and so relies on addedSceneId
        // giving another id on a later call.
        std::string id =
            world.scenes.empty() ? std::string(kFirstSceneId) : addedSceneId(world.scenes.size() + 1);
        while (world.scenes.size() > 0 && world.findScene(id))
            id = addedSceneId(world.scenes.size() + 1);
        Scene s = exteriorMapScene(id, map.name.empty() ? bridge::baseName(path) : map.name,
                                   std::make_shared<const MapDocument>(std::move(map.doc)));
        s.start = world.scenes.empty();
        // Maps past the twelfth still become scenes, only without a tab: 15 maps give 15 scenes
        // and 12 tabs, the same limit as kMaxSceneTabs.
        if (tabs.size() < 12) tabs.push_back(s.id);
        world.scenes.push_back(std::move(s));
    }
    // `maps` was checked not to be empty and each map added a scene, so front() exists.
    const std::string text = serializeWorld(world, world.scenes.front().id, tabs);
    const auto saved = host::fileSave(pathFromUtf8(output), text);
    if (!saved.ok) return failed(saved.error);
    return 0;
}

} // namespace kalidora
