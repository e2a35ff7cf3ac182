#pragma once
// The recipes of the themed maps, each built from the map building operations. Internal to the
// themed map generator.

#include "generate/mapbuilding.h"

namespace kalidora {

struct ThemeInput {
    double W = 0, H = 0; // map size
    double d = 0;        // decoration density
    int b = 0;           // building count
};

void buildForest(MapBuild& b, SeededRandom& rng, const ThemeInput& in);
void buildVillage(MapBuild& b, SeededRandom& rng, const ThemeInput& in);
void buildCoast(MapBuild& b, SeededRandom& rng, const ThemeInput& in);
void buildSwamp(MapBuild& b, SeededRandom& rng, const ThemeInput& in);
void buildVault(MapBuild& b, SeededRandom& rng, const ThemeInput& in, bool crypt);
void buildHall(MapBuild& b, SeededRandom& rng, const ThemeInput& in, bool library);

inline int roundCount(double v) {
    return static_cast<int>(roundHalfUp(v));
}

} // namespace kalidora
