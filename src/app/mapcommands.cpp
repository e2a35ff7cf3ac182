// "new" and "info": blank maps and a summary of a map file, through the storage commands.
#include <cmath>
#include <iostream>

#include "app/commandline.h"
#include "base/commandoptions.h"
#include "base/jsonvalue.h"
#include "document/mapfile.h"
#include "generate/scenes/scenesummary.h"
#include "host/storagecommands.h"
#include "world/worldcommands.h"
#include "world/worldfile.h"

namespace kalidora::cli {

// Validates everything before touching the disk: bad options give status 2, a failed save gives
// status 1.
int runNew(const Args& args) {
    CommandOptions o;
    std::string error;
    if (!o.parse(args,
                 {.valued = {"--output", "--width", "--height", "--tile", "--projection", "--name"},
                  .flags = {},
                  .aliases = {{"-o", "--output"}},
                  .maxPositional = 0},
                 &error))
        return usageError(error);
    if (o.value("--output").empty()) return usageError("new necesita -o ARCHIVO");
    // These values stand for the options left out: 1920 by 1280 with tiles of 64 is 30 by 20
    // tiles.
    double width = 1920, height = 1280, tile = 64;
    if (!o.number("--width", &width, &error) || !o.number("--height", &height, &error) ||
        !o.number("--tile", &tile, &error))
        return usageError(error);
    const std::string projection = o.value("--projection", "top");
    if (projection != "top" && projection != "iso") return usageError("la proyección es top o iso");
    // Small sizes are raised without a message, so --tile 4, zero and negative numbers all become
    // 8.
    if (tile < 8) tile = 8;
    const MapDocument doc = newMapDocument(width, height, tile, projection);
    const auto r = host::fileSave(pathFromUtf8(o.value("--output")),
                                  serializeMap(doc, o.value("--name", "Mapa sin título")));
    if (!r.ok) return failWith(r.error);
    return kOk;
}

// Shared by a plain map and by the map inside a world's scene, so a key added here appears in both
// outputs.
Json mapSummary(const MapDocument& doc, const std::string& name) {
    // Doors are stored among the walls and counted apart: 12 stored walls of which 3 are doors
    // give "walls" 9 and "doors" 3.
    std::size_t doors = 0;
    for (const auto& w : doc.walls)
        doors += w.isDoor() ? 1 : 0;
    Json j = Json::object();
    j["kind"] = "map";
    j["name"] = name;
    j["width"] = doc.width;
    j["height"] = doc.height;
    j["projection"] = doc.projection;
    j["tileW"] = jsonNumber(doc.grid.tileW);
    j["tileH"] = jsonNumber(doc.grid.tileH);
    j["maskW"] = doc.maskW;
    j["maskH"] = doc.maskH;
    j["objects"] = doc.objects.size();
    j["walls"] = doc.walls.size() - doors;
    j["doors"] = doors;
    j["floors"] = doc.floors.size();
    j["roofs"] = doc.roofs.size();
    j["lights"] = doc.lights.size();
    j["ambient"] = jsonNumber(doc.ambient);
    return j;
}

namespace {

// One scene of a world: its head, then the counts of its parts (a map's, or its family's).
int runSceneInfo(const std::string& text, const std::string& id) {
    // Declared outside the try block because the scene pointer below points into this project and
    // must not outlive it.
    ParsedWorld parsed;
    try {
        parsed = parseWorld(text);
    } catch (const std::exception& e) {
        return failWith(e.what());
    }
    const Scene* s = parsed.project.findScene(id);
    if (!s) return failWith("El mundo no tiene ninguna escena " + id);
    Json j = Json::object();
    j["kind"] = "scene";
    j["id"] = s->id;
    j["name"] = s->name;
    j["family"] = s->family();
    j["type"] = sceneTypeKey(*s);
    // A scene without a map document starts from an empty object and gets its counts from
    // gameSceneSummary() alone; on a shared key, update() lets that summary win.
    Json parts = s->doc() ? mapSummary(*s->doc(), s->name) : Json::object();
    parts.update(gameSceneSummary(*s));
    // A map summary carries its own "kind" and "name"; copying them would turn "scene" back into
    // "map". The other keys are copied over the head.
    for (auto it = parts.begin(); it != parts.end(); ++it)
        if (it.key() != "kind" && it.key() != "name") j[it.key()] = it.value();
    std::cout << dumpCompact(j) << "\n";
    return kOk;
}

} // namespace

// Reads the file once, then picks the summary by content: one scene, a whole world, or a map.
// Wrong usage gives 2, an unreadable or unparsable map gives 1.
int runInfo(const Args& args) {
    CommandOptions o;
    std::string error;
    if (!o.parse(args, {.valued = {"--scene"}, .flags = {}}, &error)) return usageError(error);
    if (o.positional().size() != 1) return usageError("info necesita un ARCHIVO");
    const std::string& path = o.positional()[0];
    const auto r = host::fileRead(pathFromUtf8(path));
    if (!r.ok) return failWith(r.error);
    const std::string& text = r.value;
    // Both the path and the text go into the decision, so it has to wait until the file has been
    // read.
    const bool world = looksLikeWorldFile(path, text);
    if (o.has("--scene")) {
        // Checked before any parsing, so asking a map for a scene is a usage error and not a parse
        // failure.
        if (!world) return usageError("--scene necesita un mundo (.kmundo)");
        return runSceneInfo(text, o.value("--scene"));
    }
    if (world) return runWorldInfo(path, text);
    try {
        const ParsedMap parsed = parseMap(text);
        std::cout << dumpCompact(mapSummary(parsed.doc, parsed.name)) << "\n";
        return kOk;
    } catch (const std::exception& e) {
        return failWith(e.what());
    }
}

} // namespace kalidora::cli
