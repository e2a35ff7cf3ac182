#pragma once
// The headless "generate" command of the program:
//   generate map -o FILE --theme ID [--ambient dia|atardecer|noche] [--seed TEXT] [--width N]
//                [--height N] [--density X] [--buildings N]
//   generate dungeon -o FILE [--style dungeon|cave] [--seed TEXT] [--width N] [--height N]
//                [--ambient dia|atardecer|noche]
// It loads the built-in packs, writes an ordinary map file and prints one JSON line describing it.

#include <iosfwd>
#include <string>
#include <vector>

namespace kalidora {

class AssetCatalog;
class CommandOptions;

// For --help after "  kalidora-maps ": the two forms, each with its continuation line.
inline constexpr const char* kGenerateUsage =
    "generate map -o ARCHIVO [--theme ID] [--ambient dia|atardecer|noche] [--seed TEXTO]\n"
    "      [--width N] [--height N] [--density X] [--buildings N]   genera un mapa temático\n"
    "  kalidora-maps generate dungeon -o ARCHIVO [--style dungeon|cave] [--seed TEXTO]\n"
    "      [--width N] [--height N] [--ambient dia|atardecer|noche]   genera una mazmorra o una cueva";

// `args` are the words after "generate". Answers the process exit code (0 success, 2 bad
// arguments, 1 a failed save). Needs a Qt application object for the catalogue.
int runGenerateCommand(const std::vector<std::string>& args);

// The options every generating command reads alike. False, with the reason on `err`, for a theme or
// ambient that is not in its list; the value stays as it was when the option is absent.
bool readThemeOption(const CommandOptions& options, std::string& theme, std::ostream& err);
bool readAmbientOption(const CommandOptions& options, std::string& ambient, std::ostream& err);
// The trimmed --seed, or a fresh seed text.
std::string seedOption(const CommandOptions& options);

// The same with the streams given, placing images from `catalog` (its built-in packs are loaded
// once the arguments are understood; a catalogue that has them already keeps them).
int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       AssetCatalog& catalog);

} // namespace kalidora
