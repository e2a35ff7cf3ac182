// Every subcommand of the program, in the order --help lists them.
#include "app/commandline.h"
#include "assets/assetscommand.h"

namespace kalidora::cli {

int runNew(const Args& args);
int runInfo(const Args& args);

const std::vector<Command>& commands() {
    static const std::vector<Command> list{
        {"new", "new -o ARCHIVO [--width N] [--height N] [--tile N] [--projection top|iso] [--name TEXTO]", false, runNew},
        {"info", "info ARCHIVO                         resumen JSON de un mapa o un mundo", false, runInfo},
        {"sample", kalidora::kSampleUsage, true, kalidora::runSampleCommand},
        {"assets", kalidora::kAssetsUsage, true, kalidora::runAssetsCommand},
    };
    return list;
}

} // namespace kalidora::cli
