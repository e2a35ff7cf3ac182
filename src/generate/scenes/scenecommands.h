#pragma once
// The headless commands that make game-scene worlds:
//   generate world -o FILE.kmundo --kind route [--scenes N] [--seed TEXT] [--theme ID] [--ambient A]
//                  [--width N] [--height N]
//   generate scene platform -o FILE.kmundo [--into WORLD.kmundo] [the same options but --kind, --scenes]
// Each writes a world file and prints one JSON line about it.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "generate/assetlookup.h"
#include "world/worldproject.h"

namespace kalidora {

class CommandOptions;

// For --help after "  kalidora-maps ".
inline constexpr const char* kSceneGenerateUsage =
    "generate world -o ARCHIVO.kmundo --kind route [--scenes N] [--seed TEXTO] [--theme ID]\n"
    "      [--ambient dia|atardecer|noche] [--width N] [--height N]   genera una ruta de miradores\n"
    "  kalidora-maps generate world -o ARCHIVO.kmundo --kind pueblo|campana [--zones N] [--buildings N]\n"
    "      [--density X] [--name TEXTO] [--seed TEXTO] [--ambient A] [--width N] [--height N]\n"
    "      genera un pueblo o una campaña por zonas con sus interiores\n"
    "  kalidora-maps generate world -o ARCHIVO.kmundo --kind adventure|hybrid [--rooms N] [--theme ID]\n"
    "      [--density X] [--name TEXTO] [--seed TEXTO] [--ambient A] [--width N] [--height N]\n"
    "      [--hub-width N] [--hub-height N]   genera una aventura o un mirador con salas interiores\n"
    "  kalidora-maps generate scene platform -o ARCHIVO.kmundo [--into MUNDO.kmundo] [--seed TEXTO]\n"
    "      [--theme ID] [--ambient A] [--width N] [--height N]   añade un mirador de plataformas";

// One kind of `generate world`: the options it reads besides -o, --kind, --seed and --ambient,
// whether its generator places pack images (a catalogue of the command's own is then loaded), and
// how it makes its world. `make` answers false, with
// the reason on `err`, for a value it cannot use (bad use); a generator's failure throws
// KalidoraError.
struct WorldKindCommand {
    const char* id;
    std::vector<std::string> options;
    bool needsPacks;
    // `assets` answers from the built-in packs when the kind needs them, else knows no file.
    std::function<bool(const CommandOptions& options, const std::string& seed, const std::string& ambient,
                       const AssetLookup& assets, WorldProject& world, std::ostream& err)>
        make;
};

// The kinds in the order the messages list them.
const std::vector<WorldKindCommand>& worldKindCommands();

// True for the words after "generate" that these commands answer ("world", "scene").
bool isSceneGenerateCommand(const std::vector<std::string>& args);

// `args` are the words after "generate". Answers 0 done, 1 failed (message on `err`), 2 wrong use.
int runSceneGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kalidora
