// Every subcommand of the program, in the order --help lists them.
#include "app/commandline.h"
#include "assets/assetscommand.h"
#include "world/worldcommands.h"
#include "export/rendercommands.h"
#include "export/zipcommand.h"
#include "generate/generatecommand.h"
#include "prompts/artcommand.h"

namespace kalidora::cli {

int runNew(const Args& args);
int runInfo(const Args& args);

const std::vector<Command>& commands() {
    static const std::vector<Command> list{
        {"new", "new -o ARCHIVO [--width N] [--height N] [--tile N] [--projection top|iso] [--name TEXTO]", false, runNew},
        {"info", "info ARCHIVO                         resumen JSON de un mapa o un mundo", false, runInfo},
        {"world", kalidora::kWorldUsage, false, kalidora::runWorldCommand},
        {"sample", kalidora::kSampleUsage, true, kalidora::runSampleCommand},
        {"assets", kalidora::kAssetsUsage, true, kalidora::runAssetsCommand},
        {"render", kalidora::kRenderUsage, true, kalidora::runRenderCommand},
        {"vtt", kalidora::kVttUsage, true, kalidora::runVttCommand},
        {"generate", kalidora::kGenerateUsage, true, [](const Args& a) { return kalidora::runGenerateCommand(a); }},
        {"zip", kalidora::kZipUsage, false, kalidora::runZipCommand},
        {"art", kalidora::kArtUsage, true, kalidora::runArtCommand},
    };
    return list;
}

} // namespace kalidora::cli
