// "new" and "info": blank maps and a summary of a map file, through the storage commands.
#include <cmath>
#include <iostream>

#include "app/commandline.h"
#include "base/jsonvalue.h"
#include "document/mapfile.h"
#include "host/storagecommands.h"
#include "world/worldcommands.h"

namespace kalidora::cli {

namespace {

bool parseNumber(const std::string& text, double* out) {
    const auto v = readNumber(Json(text));
    if (!v || text.empty()) return false;
    *out = *v;
    return true;
}

} // namespace

int runNew(const Args& args) {
    Options o;
    std::string error;
    if (!o.parse(args, {"-o", "--width", "--height", "--tile", "--projection", "--name"}, {}, &error))
        return usageError(error);
    if (!o.has("-o") || !o.positional().empty()) return usageError("new necesita -o ARCHIVO");
    double width = 1920, height = 1280, tile = 64;
    if ((o.has("--width") && !parseNumber(o.value("--width"), &width)) ||
        (o.has("--height") && !parseNumber(o.value("--height"), &height)) ||
        (o.has("--tile") && !parseNumber(o.value("--tile"), &tile)))
        return usageError("tamaño no válido");
    const std::string projection = o.value("--projection", "top");
    if (projection != "top" && projection != "iso") return usageError("la proyección es top o iso");
    if (tile < 8) tile = 8;
    const MapDocument doc = newMapDocument(width, height, tile, projection);
    const auto r = host::fileSave(o.value("-o"), serializeMap(doc, o.value("--name", "Mapa sin título")));
    if (!r.ok) return failWith(r.error);
    return kOk;
}

Json mapSummary(const MapDocument& doc, const std::string& name) {
    std::size_t doors = 0;
    for (const auto& w : doc.walls) doors += w.isDoor() ? 1 : 0;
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


int runInfo(const Args& args) {
    Options o;
    std::string error;
    if (!o.parse(args, {}, {}, &error)) return usageError(error);
    if (o.positional().size() != 1) return usageError("info necesita un ARCHIVO");
    const std::string& path = o.positional()[0];
    const auto r = host::fileRead(path);
    if (!r.ok) return failWith(r.error);
    const std::string text = r.value.get<std::string>();
    if (looksLikeWorldFile(path, text)) return runWorldInfo(path, text);
    try {
        const ParsedMap parsed = parseMap(text);
        std::cout << dumpCompact(mapSummary(parsed.doc, parsed.name)) << "\n";
        return kOk;
    } catch (const std::exception& e) {
        return failWith(e.what());
    }
}

} // namespace kalidora::cli
