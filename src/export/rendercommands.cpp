#include "export/rendercommands.h"

#include <QFileInfo>

#include <iostream>
#include <optional>

#include "assets/assetcatalog.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "export/mapimageexport.h"
#include "host/storagecommands.h"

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
    std::cerr << message << "\n"
              << "uso: kalidora-maps " << form << "\n";
    return 2;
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

} // namespace

int runRenderCommand(const std::vector<std::string>& args) {
    RenderArgs a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& w = args[i];
        if (w == "-o" || w == "--scale") {
            if (i + 1 >= args.size()) return usage("falta el valor de " + w, kRenderUsage);
            const std::string& v = args[++i];
            if (w == "-o") {
                a.out = v;
            } else if (v == "1" || v == "2") {
                a.scale = v == "2" ? 2 : 1;
            } else {
                return usage("la escala es 1 o 2", kRenderUsage);
            }
        } else if (w == "--layers") {
            a.layers = true;
        } else if (w == "--no-lights") {
            a.lights = false;
        } else if (!w.empty() && w[0] == '-') {
            return usage("opción desconocida: " + w, kRenderUsage);
        } else if (a.map.empty()) {
            a.map = w;
        } else {
            return usage("sobra un argumento: " + w, kRenderUsage);
        }
    }
    if (a.map.empty() || a.out.empty())
        return usage("render necesita MAPA.kmap y -o SALIDA.png", kRenderUsage);
    std::string error;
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
    std::string map, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& w = args[i];
        if (w == "-o") {
            if (i + 1 >= args.size()) return usage("falta el valor de -o", kVttUsage);
            out = args[++i];
        } else if (!w.empty() && w[0] == '-') {
            return usage("opción desconocida: " + w, kVttUsage);
        } else if (map.empty()) {
            map = w;
        } else {
            return usage("sobra un argumento: " + w, kVttUsage);
        }
    }
    if (map.empty() || out.empty()) return usage("vtt necesita MAPA.kmap y -o SALIDA.dd2vtt", kVttUsage);
    std::string error;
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
