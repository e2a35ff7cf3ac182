/*
 * Runs the picture exports from the command line, from the words typed to an exit status. Each
 * command parses and checks its options, reads the map or world, prepares the images it needs and
 * splits the output path into a folder and a base name. Maps and top-down scenes then go through
 * the map exports, while platform and board scenes are painted to PNG bytes and given straight to
 * the current export writer. Errors thrown while parsing or exporting are caught here and become a
 * message and status 1.
 */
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
#include "sceneart/boardpainter.h"
#include "sceneart/platformpainter.h"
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

// What one command draws with: a catalogue and an art store of its own, for the one map it exports.
struct Images {
    // The sources handed out below point at this art store and are made from this catalogue, so
    // the object must stay alive and in place until the export returns.
    AssetCatalog catalog;
    SceneArtStore art;
    ExportSources sources() {
        ExportSources s;
        s.images = preparedImageSource(catalog);
        s.art = &art;
        return s;
    }
};

// The built-in packs prepared and the map's own images, beside the file at `path`, made known
// to the catalogue.
void prepareImages(MapDocument& doc, const std::string& path, AssetCatalog& catalog) {
    // The blocking load keeps the export that follows from starting before the packs are there.
    catalog.loadDemoBlocking();
    for (const AssetRef& ref : resolveMapRefs(doc, bridge::dirName(path))) {
        // The search does not stop at the first match: when several objects share an image, the
        // last one's name is used, and with no match the name stays empty.
        std::string name;
        for (const auto& o : doc.objects)
            if (o.ref == ref) name = o.name;
        catalog.registerProjectRef(ref, name);
    }
}

// The map read, with its images ready.
std::optional<MapDocument> loadMap(const std::string& path, AssetCatalog& catalog, std::string* error) {
    const auto r = host::fileRead(pathFromUtf8(path));
    if (!r.ok) {
        *error = r.error;
        return std::nullopt;
    }
    try {
        // Preparing the images sits inside the try as well, so an exception from it is reported as
        // a failure to open the map.
        ParsedMap parsed = parseMap(r.value);
        prepareImages(parsed.doc, path, catalog);
        // The document is a member of a local, which return would copy; the explicit move avoids
        // that.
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
    // Made absolute against the working directory, so a bare file name gives a real folder and not
    // the empty one that selects the bridge's download fallback.
    std::string folder = info.absolutePath().toStdString();
    // Strictly longer, so a file called just ".png" keeps its name and the base is not left empty.
    // "Mapa.PNG" gives "Mapa", while "mapa.jpg" stays whole and is later written as
    // "mapa.jpg.png".
    if (name.size() > ext.size()) {
        // Only this tail is lowered, so `ext` must be given in lower case. The cast matters
        // because std::tolower is undefined for negative char values, which UTF-8 names can
        // contain.
        std::string tail = name.substr(name.size() - ext.size());
        for (auto& c : tail)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ext) name.resize(name.size() - ext.size());
    }
    return {folder, name};
}

int exportMap(MapDocument& doc, const RenderArgs& a, const ExportSources& sources) {
    auto [folder, base] = splitOutput(a.out, ".png");
    try {
        // No hooks are passed: the render runs on the calling thread, without progress or a way to
        // stop, and writes through the current export writer.
        exportPng(doc, folder, base, a.scale, a.layers, a.lights, sources);
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar: ") + e.what());
    }
    return 0;
}

// One scene of a world: a top-down map through the map export, a platform level (an arena's
// too) through the platform painter, a track or chess board through the board painter; the other
// families have no painter yet.
int renderScene(const RenderArgs& a, const std::string& sceneId, bool noDynamics, bool mapOptions,
                bool overlay) {
    const auto r = host::fileRead(pathFromUtf8(a.map));
    if (!r.ok) return failure("No se pudo abrir: " + r.error);
    ParsedWorld world;
    try {
        world = parseWorld(r.value);
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo abrir: ") + e.what());
    }
    // Points into `world`, which therefore has to outlive the rendering below.
    Scene* scene = world.project.findScene(sceneId);
    if (!scene) return failure("El mundo no tiene ninguna escena con el id " + sceneId);
    // Options that do not fit the scene's family are refused as bad usage, not ignored. This test
    // comes first, so the branches after the board one can take overlay as false.
    if (overlay && scene->family() != "track")
        return usage("--overlay es para tableros de casillas", kRenderUsage);
    if (scene->family() == "track" || scene->family() == "chess") {
        if (mapOptions)
            return usage("--scale, --layers y --no-lights son para escenas cenitales", kRenderUsage);
        if (noDynamics) return usage("--no-dynamics es para escenas de plataformas", kRenderUsage);
        auto [folder, base] = splitOutput(a.out, ".png");
        try {
            BoardPaintOptions options;
            options.overlay = overlay;
            // The picture is painted before the writer is called, so a painting error leaves no
            // file.
            exportWriter().savePng(folder, base + ".png", renderBoardScenePng(*scene, options));
        } catch (const std::exception& e) {
            return failure(std::string("No se pudo exportar: ") + e.what());
        }
        return 0;
    }
    if (scene->platform()) {
        if (mapOptions)
            return usage("--scale, --layers y --no-lights son para escenas cenitales", kRenderUsage);
        auto [folder, base] = splitOutput(a.out, ".png");
        try {
            PlatformPaintOptions options;
            options.noDynamics = noDynamics;
            const QByteArray png = renderPlatformScenePng(*scene->platform(), options);
            exportWriter().savePng(folder, base + ".png", png);
        } catch (const std::exception& e) {
            return failure(std::string("No se pudo exportar: ") + e.what());
        }
        return 0;
    }
    if (canBindScene(*scene) && scene->doc()) {
        if (noDynamics) return usage("--no-dynamics es para escenas de plataformas", kRenderUsage);
        // A copy, because preparing the images takes a document it may change; the world's own
        // scene stays as parsed.
        MapDocument doc = *scene->doc();
        // Made only on this branch: the board and platform painters above are given no catalogue
        // or art store.
        Images images;
        prepareImages(doc, a.map, images.catalog);
        return exportMap(doc, a, images.sources());
    }
    return failure("La escena " + sceneId + " (" + sceneTypeKey(*scene) + ") todavía no se puede pintar");
}

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args,
                    {.valued = {"--output", "--scale", "--scene"},
                     .flags = {"--layers", "--no-lights", "--no-dynamics", "--overlay"},
                     .aliases = {{"-o", "--output"}},
                     .maxPositional = 1},
                    &error))
        return usage(error, kRenderUsage);
    RenderArgs a;
    // A missing word becomes an empty path, which the checks below refuse together with a missing
    // output.
    a.map = opts.positional().empty() ? std::string() : opts.positional().front();
    a.out = opts.value("--output");
    if (opts.has("--scale")) {
        const std::string scale = opts.value("--scale");
        // Compared as text, so "02" or "1.0" is refused too.
        if (scale != "1" && scale != "2") return usage("la escala es 1 o 2", kRenderUsage);
        a.scale = scale == "2" ? 2 : 1;
    }
    a.layers = opts.has("--layers");
    a.lights = !opts.has("--no-lights");
    if (opts.has("--scene")) {
        const std::string scene = opts.value("--scene");
        if (a.map.empty() || a.out.empty() || scene.empty())
            return usage("render --scene necesita MUNDO.kmundo, el id de la escena y -o SALIDA.png",
                         kRenderUsage);
        // The map options count as given by their presence: "--scale 1" is refused for a platform
        // or board scene although it equals the default.
        return renderScene(a, scene, opts.has("--no-dynamics"), opts.has("--scale") || a.layers || !a.lights,
                           opts.has("--overlay"));
    }
    // Without --scene there is no board or platform level these two could apply to.
    if (opts.has("--overlay")) return usage("--overlay es para tableros de casillas", kRenderUsage);
    if (opts.has("--no-dynamics")) return usage("--no-dynamics es para escenas de plataformas", kRenderUsage);
    if (a.map.empty() || a.out.empty())
        return usage("render necesita MAPA.kmap y -o SALIDA.png", kRenderUsage);
    // Declared before the document is loaded and kept to the end, since loading fills the
    // catalogue that the export then draws from.
    Images images;
    auto doc = loadMap(a.map, images.catalog, &error);
    if (!doc) return failure("No se pudo abrir: " + error);
    return exportMap(*doc, a, images.sources());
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
    // The base name serves both files: "Mapa.dd2vtt" also produces "Mapa.png" in the same folder,
    // and an output with another ending keeps it in front of both suffixes.
    auto [folder, base] = splitOutput(out, ".dd2vtt");
    try {
        exportVtt(*doc, folder, base, images.sources());
    } catch (const std::exception& e) {
        return failure(std::string("No se pudo exportar UVTT: ") + e.what());
    }
    return 0;
}

} // namespace kalidora
