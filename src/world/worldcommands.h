#pragma once
// The world commands of the program's command line: a summary of a world file, and a world made
// from map files. The program's dispatcher calls these; they print to the standard streams and
// answer the exit status (0 done, 1 failed, 2 wrong use).

#include <string>
#include <vector>

namespace kalidora {

// `info FILE.kmundo`: {"kind":"world","name","family","scenes":[{"id","name","family","type"}...],
// "portals","valid","messages"}. A world that cannot be read prints the reason on stderr.
int runWorldInfo(const std::string& path, const std::string& text);

// `world new -o FILE.kmundo [--name TEXT] MAP.kmap...`: one top-down scene per map, the first is
// the start. `args` are the words after "world".
int runWorldCommand(const std::vector<std::string>& args);

inline constexpr const char* kWorldUsage = "world new -o ARCHIVO.kmundo [--name TEXTO] MAPA.kmap...";

} // namespace kalidora
