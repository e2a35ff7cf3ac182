#pragma once
// The command-line check of a canonical ZIP:
//   zip check ARCHIVO   one JSON object {"entries", "bytes", "files": [{"path", "size", "crc32"}]}
// Exit status 0 when the archive is canonical, 1 with the reader's message when it is refused,
// 2 on bad usage.

#include <string>
#include <vector>

namespace kalidora {

inline constexpr const char* kZipUsage =
    "zip check ARCHIVO                    comprueba un ZIP canónico y lista sus entradas (un objeto JSON)";

// `args` are the words after "zip".
int runZipCommand(const std::vector<std::string>& args);

} // namespace kalidora
