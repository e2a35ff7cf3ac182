#pragma once
// The headless commands that make game-scene worlds:
//   generate world -o FILE.kmundo --kind route [--scenes N] [--seed TEXT] [--theme ID] [--ambient A]
//                  [--width N] [--height N]
//   generate scene platform -o FILE.kmundo [--into WORLD.kmundo] [the same options but --kind, --scenes]
// Each writes a world file and prints one JSON line about it.

#include <iosfwd>
#include <string>
#include <vector>

namespace kalidora {

// For --help after "  kalidora-maps ".
inline constexpr const char* kSceneGenerateUsage =
    "generate world -o ARCHIVO.kmundo --kind route [--scenes N] [--seed TEXTO] [--theme ID]\n"
    "      [--ambient dia|atardecer|noche] [--width N] [--height N]   genera una ruta de miradores\n"
    "  kalidora-maps generate scene platform -o ARCHIVO.kmundo [--into MUNDO.kmundo] [--seed TEXTO]\n"
    "      [--theme ID] [--ambient A] [--width N] [--height N]   añade un mirador de plataformas";

// True for the words after "generate" that these commands answer ("world", "scene").
bool isSceneGenerateCommand(const std::vector<std::string>& args);

// `args` are the words after "generate". Answers 0 done, 1 failed (message on `err`), 2 wrong use.
int runSceneGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kalidora
