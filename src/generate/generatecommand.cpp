#include "generate/generatecommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

#include "assets/assetcatalog.h"
#include "base/jsonvalue.h"
#include "document/mapfile.h"
#include "generate/dungeonmap.h"
#include "generate/seededrandom.h"
#include "generate/stableids.h"
#include "generate/themedmap.h"
#include "host/storagecommands.h"

namespace kalidora {

namespace {

struct Parsed {
    std::map<std::string, std::string> values;
    std::string error;
};

// "--name value" or "--name=value"; "-o" is the output file.
Parsed parseOptions(const std::vector<std::string>& args, std::size_t first,
                    const std::vector<std::string>& known) {
    Parsed p;
    for (std::size_t i = first; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name == "-o") name = "--output";
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            p.error = "Opción desconocida: " + args[i];
            return p;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                p.error = "Falta el valor de " + args[i];
                return p;
            }
            value = args[++i];
        }
        p.values[name] = value;
    }
    return p;
}

std::optional<double> parseNumber(const std::string& text) {
    const std::string t = trimText(text);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool readNumberOption(const Parsed& p, const std::string& name, double& target, std::ostream& err) {
    const auto it = p.values.find(name);
    if (it == p.values.end()) return true;
    const auto v = parseNumber(it->second);
    if (!v) {
        err << "El valor de " << name << " no es un número: " << it->second << "\n";
        return false;
    }
    target = *v;
    return true;
}

bool checkAmbient(const Parsed& p, std::string& ambient, std::ostream& err) {
    const auto it = p.values.find("--ambient");
    if (it == p.values.end()) return true;
    for (const MapAmbient& a : mapAmbients())
        if (it->second == a.id) {
            ambient = a.id;
            return true;
        }
    err << "Ambiente desconocido: " << it->second << " (dia, atardecer o noche)\n";
    return false;
}

std::string seedOption(const Parsed& p) {
    const auto it = p.values.find("--seed");
    const std::string seed = it == p.values.end() ? std::string() : trimText(it->second);
    return seed.empty() ? randomSeedText() : seed;
}

bool preparePacks(std::ostream& err) {
    AssetCatalog& catalog = AssetCatalog::instance();
    catalog.loadDemoBlocking();
    if (catalog.list().empty()) {
        err << "No se pudieron cargar los paquetes de imágenes integrados\n";
        return false;
    }
    return true;
}

int save(const std::string& path, const MapDocument& doc, const std::string& name, std::ostream& err) {
    const CommandResult saved = host::fileSave(path, serializeMap(doc, name));
    if (!saved.ok) {
        err << "No se pudo guardar: " << saved.error << "\n";
        return 1;
    }
    return 0;
}

const std::string kUsage = std::string("Uso:\n  kalidora-maps ") + kGenerateUsage + "\n";

int generateMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool loadPacks) {
    const Parsed p = parseOptions(
        args, 1,
        {"--output", "--theme", "--ambient", "--seed", "--width", "--height", "--density", "--buildings"});
    if (!p.error.empty()) {
        err << p.error << "\n" << kUsage;
        return 2;
    }
    ThemedMapRequest request; // the dialog's defaults
    if (!p.values.count("--output") || p.values.at("--output").empty()) {
        err << "Falta el archivo de salida (-o ARCHIVO)\n" << kUsage;
        return 2;
    }
    if (auto it = p.values.find("--theme"); it != p.values.end()) {
        if (!findMapTheme(it->second)) {
            err << "Tema desconocido: " << it->second
                << " (bosque, aldea, mazmorra, cripta, costa, pantano, taberna o biblioteca)\n";
            return 2;
        }
        request.theme = it->second;
    }
    if (!checkAmbient(p, request.ambient, err)) return 2;
    if (!readNumberOption(p, "--width", request.width, err) ||
        !readNumberOption(p, "--height", request.height, err) ||
        !readNumberOption(p, "--density", request.density, err) ||
        !readNumberOption(p, "--buildings", request.buildings, err))
        return 2;
    request.seed = seedOption(p);
    if (loadPacks && !preparePacks(err)) return 1;

    const ThemedMapResult result = generateThemedMap(request, catalogAssetLookup(AssetCatalog::instance()));
    if (const int failed = save(p.values.at("--output"), result.doc, result.name, err)) return failed;
    Json line = Json::object();
    line["name"] = result.name;
    line["seed"] = result.seed;
    line["width"] = result.doc.width;
    line["height"] = result.doc.height;
    out << dumpCompact(line) << std::endl;
    return 0;
}

int generateDungeon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool loadPacks) {
    const Parsed p =
        parseOptions(args, 1, {"--output", "--style", "--seed", "--width", "--height", "--ambient"});
    if (!p.error.empty()) {
        err << p.error << "\n" << kUsage;
        return 2;
    }
    if (!p.values.count("--output") || p.values.at("--output").empty()) {
        err << "Falta el archivo de salida (-o ARCHIVO)\n" << kUsage;
        return 2;
    }
    DungeonRequest request;
    if (auto it = p.values.find("--style"); it != p.values.end()) {
        if (it->second != "dungeon" && it->second != "cave") {
            err << "Estilo desconocido: " << it->second << " (dungeon o cave)\n";
            return 2;
        }
        request.style = it->second;
    }
    if (!checkAmbient(p, request.ambient, err)) return 2;
    if (!readNumberOption(p, "--width", request.width, err) ||
        !readNumberOption(p, "--height", request.height, err))
        return 2;
    request.seed = seedOption(p);
    if (loadPacks && !preparePacks(err)) return 1;

    const DungeonResult result = generateDungeonMap(request, catalogAssetLookup(AssetCatalog::instance()));
    const std::string name =
        std::string(request.style == "cave" ? "Cueva" : "Mazmorra") + " · " + leadingUnits(request.seed, 8);
    if (const int failed = save(p.values.at("--output"), result.doc, name, err)) return failed;
    Json line = Json::object();
    line["name"] = name;
    line["seed"] = request.seed;
    line["width"] = result.doc.width;
    line["height"] = result.doc.height;
    line["rooms"] = result.rooms;
    line["doors"] = result.doors;
    out << dumpCompact(line) << std::endl;
    return 0;
}

} // namespace

int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       bool loadPacks) {
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    if (args[0] == "map") return generateMap(args, out, err, loadPacks);
    if (args[0] == "dungeon") return generateDungeon(args, out, err, loadPacks);
    err << "Generador desconocido: " << args[0] << "\n" << kUsage;
    return 2;
}

int runGenerateCommand(const std::vector<std::string>& args) {
    return runGenerateCommand(args, std::cout, std::cerr, true);
}

} // namespace kalidora
