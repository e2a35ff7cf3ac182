#include "export/rendercommands.h"

#include <QFileInfo>

#include <iostream>
#include <optional>

#include "assets/assetcatalog.h"
#include "base/commandoptions.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "export/mapimageexport.h"
#include "host/storagecommands.h"
#include "sceneart/boardpainter.h"
#include "world/worldfile.h"

namespace kalidora {

namespace {

struct RenderArgs {
    std::string map;
    std::string out;
    int scale = 1;
    bool layers = false;
    bool lights = true;
};

int usage(const std::string& message, const char* form) {
    return usageFailure(message, form);
}

int failure(const std::string& message) {
    std::cerr << message << "\n";
    return 1;
}

// The map read, its own images made known to the catalogue and the built-in packs prepared.
std::optional<MapDocument> loadMap(const std::string& path, std::string* error) {
    const CommandResult r = host::fileRead(path);
    if (!r.ok) {
        *error = r.error;
        return std::nullopt;
    }
    try {
        ParsedMap parsed = parseMap(r.value.get<std::string>());
        auto& catalog = AssetCatalog::instance();
        catalog.loadDemoBlocking();
        for (const AssetRef& ref : resolveMapRefs(parsed.doc, bridge::dirName(path))) {
            std::string name;
            for (const auto& o : parsed.doc.objects)
                if (o.ref == ref) name = o.name;
            catalog.registerProjectRef(ref, name);
        }
        return std::move(parsed.doc);
    } catch (const std::exception& e) {
        *error = e.what();
        return std::nullopt;
    }
}

// OUT.png -> (folder, "OUT"); the extension is dropped only when it is the expected one.
std::pair<std::string, std::string> splitOutput(const std::string& out, const std::string& ext) {
    const QFileInfo info(QString::fromStdString(out));
    std::string name = info.fileName().toStdString();
    std::string folder = info.absolutePath().toStdString();
    if (name.size() > ext.size()) {
        std::string tail = name.substr(name.size() - ext.size());
        for (auto& c : tail)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ext) name.resize(name.size() - ext.size());
    }
    return {folder, name};
}

// One scene of a world through its family's painter.
int renderScene(const std::string& path, const std::string& sceneId, const std::string& out, bool overlay) {
    const CommandResult r = host::fileRead(path);
    if (!r.ok) return failure("No se pudo abrir: " + r.error);
    ParsedWorld world;
    try {
        world = parseWorld(r.value.get<std::string>());
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo abrir: ") + e.what());
    }
    const Scene* scene = world.project.findScene(sceneId);
    if (!scene) return failure("El mundo no tiene ninguna escena con el id " + sceneId);
    if (scene->family != "track" && scene->family != "chess")
        return failure("La escena " + sceneId + " (" + sceneTypeKey(*scene) + ") todavía no se puede pintar");
    if (overlay && scene->family != "track")
        return usage("--overlay es para tableros de casillas", kRenderUsage);
    auto [folder, base] = splitOutput(out, ".png");
    try {
        BoardPaintOptions options;
        options.overlay = overlay;
        exportWriter().savePng(folder, base + ".png", renderBoardScenePng(*scene, options));
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar: ") + e.what());
    }
    return 0;
}

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args,
                    {.valued = {"--output", "--scale", "--scene"},
                     .flags = {"--layers", "--no-lights", "--overlay"},
                     .aliases = {{"-o", "--output"}},
                     .maxPositional = 1},
                    &error))
        return usage(error, kRenderUsage);
    RenderArgs a;
    a.map = opts.positional().empty() ? std::string() : opts.positional().front();
    a.out = opts.value("--output");
    if (opts.has("--scale")) {
        const std::string scale = opts.value("--scale");
        if (scale != "1" && scale != "2") return usage("la escala es 1 o 2", kRenderUsage);
        a.scale = scale == "2" ? 2 : 1;
    }
    a.layers = opts.has("--layers");
    a.lights = !opts.has("--no-lights");
    if (opts.has("--scene")) {
        if (a.map.empty() || a.out.empty() || opts.value("--scene").empty())
            return usage("render --scene necesita MUNDO.kmundo, el id de la escena y -o SALIDA.png",
                         kRenderUsage);
        if (opts.has("--scale") || a.layers || !a.lights)
            return usage("--scale, --layers y --no-lights son para mapas", kRenderUsage);
        return renderScene(a.map, opts.value("--scene"), a.out, opts.has("--overlay"));
    }
    if (opts.has("--overlay")) return usage("--overlay es para tableros de casillas", kRenderUsage);
    if (a.map.empty() || a.out.empty())
        return usage("render necesita MAPA.kmap y -o SALIDA.png", kRenderUsage);
    auto doc = loadMap(a.map, &error);
    if (!doc) return failure("No se pudo abrir: " + error);
    auto [folder, base] = splitOutput(a.out, ".png");
    try {
        exportPng(*doc, folder, base, a.scale, a.layers, a.lights);
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar: ") + e.what());
    }
    return 0;
}

int runVttCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args,
                    {.valued = {"--output"}, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 1},
                    &error))
        return usage(error, kVttUsage);
    const std::string map = opts.positional().empty() ? std::string() : opts.positional().front();
    const std::string out = opts.value("--output");
    if (map.empty() || out.empty()) return usage("vtt necesita MAPA.kmap y -o SALIDA.dd2vtt", kVttUsage);
    auto doc = loadMap(map, &error);
    if (!doc) return failure("No se pudo abrir: " + error);
    auto [folder, base] = splitOutput(out, ".dd2vtt");
    try {
        exportVtt(*doc, folder, base);
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar UVTT: ") + e.what());
    }
    return 0;
}

} // namespace kalidora
