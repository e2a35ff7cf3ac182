/*
 * Turns the words after "generate" into a map file and one JSON line. The dispatcher picks a
 * generator by the first word, and both generators follow the same order: parse and check options,
 * settle the seed, load the image packs, generate, save, print. Bad arguments end with 2 before
 * packs are loaded, while missing packs or a failed save end with 1. Diagnostics go to `err` and
 * the JSON line to `out`, so a caller can parse the latter by itself.
 */
#include "generate/generatecommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

#include "assets/assetcatalog.h"
#include "base/commandoptions.h"
#include "base/jsonvalue.h"
#include "base/seededrandom.h"
#include "document/mapfile.h"
#include "generate/dungeonmap.h"
#include "generate/stableids.h"
#include "generate/themedmap.h"
#include "host/storagecommands.h"

namespace kalidora {

namespace {

// An option must be listed here to be parsed and also be read in generateMap to have an effect. No
// positional words are accepted, so the output path has to come through -o or --output.
const OptionRules kMapOptions{.valued = {"--output", "--theme", "--ambient", "--seed", "--width", "--height",
                                         "--density", "--buildings"},
                              .flags = {},
                              .aliases = {{"-o", "--output"}},
                              .maxPositional = 0};
const OptionRules kDungeonOptions{
    .valued = {"--output", "--style", "--seed", "--width", "--height", "--ambient"},
    .flags = {},
    .aliases = {{"-o", "--output"}},
    .maxPositional = 0};

// Stops at the first field that fails, after earlier ones may already have been written; callers
// must then drop the request, as both do by returning 2.
bool readNumbers(const CommandOptions& p, std::initializer_list<std::pair<const char*, double*>> fields,
                 std::ostream& err) {
    std::string error;
    for (const auto& [name, target] : fields)
        if (!p.number(name, target, &error)) {
            err << error << "\n";
            return false;
        }
    return true;
}

// Judges success by the catalogue's contents after the blocking load: an empty list means there
// are no images to place, and the caller exits with 1.
bool preparePacks(AssetCatalog& catalog, std::ostream& err) {
    catalog.loadDemoBlocking();
    if (catalog.list().empty()) {
        err << "No se pudieron cargar los paquetes de imágenes integrados\n";
        return false;
    }
    return true;
}

// Returns an exit code rather than a bool, so callers can test it in an `if` and pass a nonzero
// value straight on.
int save(const std::string& path, const MapDocument& doc, const std::string& name, std::ostream& err) {
    const CommandResult saved = host::fileSave(pathFromUtf8(path), serializeMap(doc, name));
    if (!saved.ok) {
        err << "No se pudo guardar: " << saved.error << "\n";
        return 1;
    }
    return 0;
}

// Expects args[0] to be the word "map" and parses from the second word on; the dispatcher
// guarantees that it exists.
int generateMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                AssetCatalog& catalog) {
    CommandOptions p;
    std::string error;
    if (!p.parse({args.begin() + 1, args.end()}, kMapOptions, &error)) {
        return usageFailure(error, kGenerateUsage, err);
    }
    ThemedMapRequest request; // the dialog's defaults
    // An absent --output and an empty one are treated alike.
    if (p.value("--output").empty()) {
        return usageFailure("Falta el archivo de salida (-o ARCHIVO)", kGenerateUsage, err);
    }
    // The first bad option ends the run, so only one of the two reasons is printed.
    if (!readThemeOption(p, request.theme, err) || !readAmbientOption(p, request.ambient, err)) return 2;
    if (!readNumbers(p,
                     {{"--width", &request.width},
                      {"--height", &request.height},
                      {"--density", &request.density},
                      {"--buildings", &request.buildings}},
                     err))
        return 2;
    request.seed = seedOption(p);
    if (!preparePacks(catalog, err)) return 1;

    const ThemedMapResult result = generateThemedMap(request, catalogAssetLookup(catalog));
    if (const int failed = save(p.value("--output"), result.doc, result.name, err)) return failed;
    // Printed only after the save succeeded, so a line on `out` means the file was written.
    Json line = Json::object();
    line["name"] = result.name;
    line["seed"] = result.seed;
    line["width"] = result.doc.width;
    line["height"] = result.doc.height;
    out << dumpCompact(line) << std::endl;
    return 0;
}

int generateDungeon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    AssetCatalog& catalog) {
    CommandOptions p;
    std::string error;
    if (!p.parse({args.begin() + 1, args.end()}, kDungeonOptions, &error)) {
        return usageFailure(error, kGenerateUsage, err);
    }
    if (p.value("--output").empty()) {
        return usageFailure("Falta el archivo de salida (-o ARCHIVO)", kGenerateUsage, err);
    }
    DungeonRequest request;
    // Checked here because generateDungeonMap takes anything but "cave" as a dungeon: a typo such
    // as "caves" would otherwise quietly produce the wrong kind of map.
    if (p.has("--style")) {
        const std::string style = p.value("--style");
        if (style != "dungeon" && style != "cave") {
            err << "Estilo desconocido: " << style << " (dungeon o cave)\n";
            return 2;
        }
        request.style = style;
    }
    if (!readAmbientOption(p, request.ambient, err)) return 2;
    if (!readNumbers(p, {{"--width", &request.width}, {"--height", &request.height}}, err)) return 2;
    request.seed = seedOption(p);
    if (!preparePacks(catalog, err)) return 1;

    const DungeonResult result = generateDungeonMap(request, catalogAssetLookup(catalog));
    // The name carries only the start of the seed, cut by leadingUnits to 8, while the JSON line
    // below gives the whole seed so the map can be generated again.
    const std::string name =
        std::string(request.style == "cave" ? "Cueva" : "Mazmorra") + " · " + leadingUnits(request.seed, 8);
    if (const int failed = save(p.value("--output"), result.doc, name, err)) return failed;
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

bool readAmbientOption(const CommandOptions& p, std::string& ambient, std::ostream& err) {
    if (!p.has("--ambient")) return true;
    const std::string given = p.value("--ambient");
    // Accepts whatever mapAmbients lists, but the ids in the message below are written by hand and
    // need updating along with that list. `ambient` is untouched on failure.
    for (const MapAmbient& a : mapAmbients())
        if (given == a.id) {
            ambient = a.id;
            return true;
        }
    err << "Ambiente desconocido: " << given << " (dia, atardecer o noche)\n";
    return false;
}

bool readThemeOption(const CommandOptions& p, std::string& theme, std::ostream& err) {
    if (!p.has("--theme")) return true;
    const std::string given = p.value("--theme");
    // findMapTheme decides what is valid; the message repeats the ids by hand, so a new theme must
    // be added there too.
    if (!findMapTheme(given)) {
        err << "Tema desconocido: " << given
            << " (bosque, aldea, mazmorra, cripta, costa, pantano, taberna o biblioteca)\n";
        return false;
    }
    theme = given;
    return true;
}

std::string seedOption(const CommandOptions& p) {
    // Trimming comes before the test, so a seed of blanks counts as none and gets a random one,
    // while " abc " becomes "abc". Callers report the seed in use, or a random map could not be
    // repeated.
    const std::string seed = trimText(p.value("--seed"));
    return seed.empty() ? randomSeedText() : seed;
}

int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       AssetCatalog& catalog) {
    // This guard also protects the generators, which skip args[0] with begin() + 1.
    if (args.empty()) return usageFailure({}, kGenerateUsage, err);
    if (args[0] == "map") return generateMap(args, out, err, catalog);
    if (args[0] == "dungeon") return generateDungeon(args, out, err, catalog);
    return usageFailure("Generador desconocido: " + args[0], kGenerateUsage, err);
}

// Uses a catalogue of its own that lasts for this one call, so the packs are loaded on every run.
int runGenerateCommand(const std::vector<std::string>& args) {
    AssetCatalog catalog;
    return runGenerateCommand(args, std::cout, std::cerr, catalog);
}

} // namespace kalidora
