#pragma once
// The twelve layout grammars of platform levels. The grammar of a level depends only on the seed
// text and the level's place in its route, so a route keeps its shapes when its theme or size changes.

#include <string>
#include <vector>

namespace kalidora {

struct PlatformGrammar {
    const char* id;    // "cornisas-alternas", …
    const char* label; // translation key
};

// In their fixed order; a grammar is chosen by its position.
const std::vector<PlatformGrammar>& platformGrammars();

// The entry at hashSeedText("plataforma-gramatica:" + seed + ":" + index) modulo 12.
const PlatformGrammar& platformGrammarFor(const std::string& seed, int index);
int platformGrammarIndexFor(const std::string& seed, int index);

} // namespace kalidora
