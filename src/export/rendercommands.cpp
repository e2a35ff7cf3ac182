#include "export/rendercommands.h"

#include <QFileInfo>

#include <iostream>
#include <optional>

#include "assets/assetcatalog.h"
#include "assets/sceneartstore.h"
#include "base/commandoptions.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "export/mapimageexport.h"
#include "host/storagecommands.h"
#include "render/catalogimagesource.h"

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

// What one command draws with: a catalogue and an art store of its own, for the one map it exports.
struct Images {
    AssetCatalog catalog;
    SceneArtStore art;
    ExportSources sources() {
        ExportSources s;
        s.images = preparedImageSource(catalog);
        s.art = &art;
        return s;
    }
};

// The map read, its own images made known to the catalogue and the built-in packs prepared.
std::optional<MapDocument> loadMap(const std::string& path, AssetCatalog& catalog, std::string* error) {
    const auto r = host::fileRead(pathFromUtf8(path));
    if (!r.ok) {
        *error = r.error;
        return std::nullopt;
    }
    try {
        ParsedMap parsed = parseMap(r.value);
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

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args,
                    {.valued = {"--output", "--scale"},
                     .flags = {"--layers", "--no-lights"},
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
    if (a.map.empty() || a.out.empty())
        return usage("render necesita MAPA.kmap y -o SALIDA.png", kRenderUsage);
    Images images;
    auto doc = loadMap(a.map, images.catalog, &error);
    if (!doc) return failure("No se pudo abrir: " + error);
    auto [folder, base] = splitOutput(a.out, ".png");
    try {
        exportPng(*doc, folder, base, a.scale, a.layers, a.lights, images.sources());
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar: ") + e.what());
    }
    return 0;
}

int runVttCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(
            args, {.valued = {"--output"}, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 1},
            &error))
        return usage(error, kVttUsage);
    const std::string map = opts.positional().empty() ? std::string() : opts.positional().front();
    const std::string out = opts.value("--output");
    if (map.empty() || out.empty()) return usage("vtt necesita MAPA.kmap y -o SALIDA.dd2vtt", kVttUsage);
    Images images;
    auto doc = loadMap(map, images.catalog, &error);
    if (!doc) return failure("No se pudo abrir: " + error);
    auto [folder, base] = splitOutput(out, ".dd2vtt");
    try {
        exportVtt(*doc, folder, base, images.sources());
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar UVTT: ") + e.what());
    }
    return 0;
}

} // namespace kalidora
