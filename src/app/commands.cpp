// Every subcommand of the program, in the order --help lists them.
#include "app/commandline.h"
#include "assets/assetscommand.h"
#include "export/rendercommands.h"
#include "export/zipcommand.h"
#include "generate/generatecommand.h"
#include "generate/scenes/scenecommands.h"
#include "prompts/artcommand.h"
#include "world/worldcommands.h"

#include <iostream>

namespace kalidora::cli {

// Both are defined in mapcommands.cpp and declared here so the table below can point at them.
int runNew(const Args& args);
int runInfo(const Args& args);

namespace {

// Maps and dungeons need the built-in packs; worlds of game scenes are numbers only.
int runGenerate(const Args& args) {
    // The scene check comes first and sees the whole argument list; whatever it declines goes to
    // the map and dungeon generator.
    if (kalidora::isSceneGenerateCommand(args))
        return kalidora::runSceneGenerateCommand(args, std::cout, std::cerr);
    return kalidora::runGenerateCommand(args);
}

// The string is static because the table keeps its c_str() for the life of the program.
// usageText() puts the program name before the first line of a usage, so the second line brings
// its own.
const std::string& generateUsage() {
    static const std::string usage =
        std::string(kalidora::kGenerateUsage) + "\n  kalidora-maps " + kalidora::kSceneGenerateUsage;
    return usage;
}

} // namespace

// Built on the first call and then unchanged, so the pointers findCommand() returns stay valid.
// The bool is fixed per command, not per argument list: generate gets a QApplication even when it
// makes scenes.
const std::vector<Command>& commands() {
    static const std::vector<Command> list{
        {"new", "new -o ARCHIVO [--width N] [--height N] [--tile N] [--projection top|iso] [--name TEXTO]",
         false, runNew},
        {"info", "info ARCHIVO [--scene ID]            resumen JSON de un mapa, un mundo o una escena", false,
         runInfo},
        {"world", kalidora::kWorldUsage, false, kalidora::runWorldCommand},
        {"sample", kalidora::kSampleUsage, true, kalidora::runSampleCommand},
        {"assets", kalidora::kAssetsUsage, true, kalidora::runAssetsCommand},
        {"render", kalidora::kRenderUsage, true, kalidora::runRenderCommand},
        {"vtt", kalidora::kVttUsage, true, kalidora::runVttCommand},
        {"generate", generateUsage().c_str(), true, runGenerate},
        {"zip", kalidora::kZipUsage, false, kalidora::runZipCommand},
        {"art", kalidora::kArtUsage, true, kalidora::runArtCommand},
    };
    return list;
}

} // namespace kalidora::cli
