#pragma once
// The file base name of a map's exports, made from its project name.

#include <string>

namespace kalidora {

// Accents dropped (canonical decomposition without U+0300..U+036F), lower case, every run of
// characters other than a-z and 0-9 one hyphen, no hyphen at either end; "mapa" when nothing is left.
// "Torre del Águila 2" -> "torre-del-aguila-2".
std::string exportBaseName(const std::string& projectName);

} // namespace kalidora
