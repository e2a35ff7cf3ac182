#pragma once
// The command-line forms of the map picture exports (they need a GUI application with GL):
//   render MAP.kmap -o OUT.png [--scale 1|2] [--layers] [--no-lights]
//   render WORLD.kmundo --scene ID -o OUT.png [--no-dynamics]   (a top-down scene takes the map options)
//   vtt MAP.kmap -o OUT.dd2vtt
// Exit status 0 on success, 1 on a failure (its message on stderr), 2 on bad usage.

#include <string>
#include <vector>

namespace kalidora {

inline constexpr const char* kRenderUsage =
    "render MAPA.kmap -o SALIDA.png [--scale 1|2] [--layers] [--no-lights]\n"
    "  kalidora-maps render MUNDO.kmundo --scene ID -o SALIDA.png [--no-dynamics]   una escena del mundo";
inline constexpr const char* kVttUsage = "vtt MAPA.kmap -o SALIDA.dd2vtt";

// `args` are the words after the subcommand name.
int runRenderCommand(const std::vector<std::string>& args);
int runVttCommand(const std::vector<std::string>& args);

} // namespace kalidora
