#pragma once
// The command-line form of the art prompt composer:
//   art prompt --family F --target T --lang es|en [--seed TEXTO] [--created-at ISO] [--name TEXTO]
//              [--size ID] [--format ID] [--width N --height N] [--guide ARCHIVO.png]
// prints one JSON object: the family, target, language, format and request size, the prompt texts
// {image, negative, summary} and the schema. The same seed and time give the same text. --guide
// also writes the guide picture (the key in its PNG text chunk) and its JSON sidecar beside it.
// Exit status 0 on success, 1 on a failure (its message on stderr), 2 on bad usage.

#include <string>
#include <vector>

namespace kalidora {

inline constexpr const char* kArtUsage =
    "art prompt --family F --target T --lang es|en [--seed TEXTO] [--created-at ISO] [--name TEXTO]\n"
    "      [--size ID] [--format ID] [--width N --height N] [--guide ARCHIVO.png]   prompt de arte (un "
    "objeto JSON)";

// `args` are the words after "art".
int runArtCommand(const std::vector<std::string>& args);

} // namespace kalidora
