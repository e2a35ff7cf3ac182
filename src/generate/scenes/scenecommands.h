#pragma once
// The headless commands that make game-scene worlds:
//   generate world -o FILE.kmundo --kind route|pueblo|campana|adventure|hybrid|track|chess [its options]
//   generate scene platform|track|chess -o FILE.kmundo [--into WORLD.kmundo] [the level options]
// Each writes a world file and prints one JSON line about it.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "generate/assetlookup.h"
#include "world/worldfile.h"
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
    "      [--theme ID] [--ambient A] [--width N] [--height N]   añade un mirador de plataformas\n"
    "  kalidora-maps generate world -o ARCHIVO.kmundo --kind track|chess [--preset oca|serpientes|circuito]\n"
    "      [--fen TEXTO] [--chess-theme wood|marble|neon] [--players N] [--name TEXTO] [--seed TEXTO]\n"
    "      [--theme ID] [--ambient A] [--width N] [--height N]   genera un tablero de casillas o de ajedrez\n"
    "  kalidora-maps generate scene track|chess -o ARCHIVO.kmundo [--into MUNDO.kmundo]\n"
    "      [las mismas opciones]   añade un tablero";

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

// ---- shared by the families' scene commands ---------------------------------------------------------

// The options every scene command takes.
extern const std::vector<std::string> kLevelOptions;

struct LevelOptions {
    std::string seed, theme = "aldea", ambient = "dia";
    double width = 0, height = 0;
};

// The value given for an option before the words are parsed (the last one counts); "" when absent.
std::string optionValue(const std::vector<std::string>& args, const std::string& name);
// Reads the options of kLevelOptions; false (bad use, exit status 2) with the reason on `err`. The
// sizes stay as given when absent.
bool readLevelOptions(const CommandOptions& options, LevelOptions& level, std::ostream& err);
// The first 12 scene ids, the tabs a generated world opens with.
std::vector<std::string> firstTabs(const WorldProject& world);
// Writes the world file; 1 with the reason on `err` when it cannot.
int saveGeneratedWorld(const std::string& path, const WorldProject& world,
                       const std::optional<std::string>& sceneId, const std::vector<std::string>& tabs,
                       std::ostream& err);
// The world of --into, when given; 1 with the reason on `err` when it cannot be read.
int readIntoWorld(const CommandOptions& options, std::optional<ParsedWorld>& into, std::ostream& err);
// A one-scene world appended to `into` (or on its own, its scene the start), written to `output`,
// and the JSON line {"seed","scene","name","scenes","portals"}.
int writeNewScene(const std::string& output, const std::string& seed, WorldProject incoming,
                  std::optional<ParsedWorld> into, std::ostream& out, std::ostream& err);

} // namespace kalidora
