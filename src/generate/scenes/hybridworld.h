#pragma once
// The hybrid world: one side-view lookout whose doors lead into the furnished rooms of a town,
// each room with its way back to the same door; the last room is the boss's.

#include <string>

#include "generate/assetlookup.h"
#include "world/worldproject.h"

namespace kalidora {

// Numbers that are 0 or not a number take their defaults (3 rooms, density 0.8, rooms from a
// 1600 × 1100 town, a 1920 × 900 hub).
struct HybridWorldInput {
    std::string name;
    std::string seed;
    std::string theme = "aldea";
    std::string ambient = "dia";
    double buildings = 0; // rooms, 2–4
    double density = 0;
    double width = 0;
    double height = 0;
    double hubWidth = 0;
    double hubHeight = 0;
};

// Throws KalidoraError("La campaña no generó interiores para el mundo híbrido") when the town
// yields no room.
WorldProject generateHybridWorld(const HybridWorldInput& input, const AssetLookup& assets);

} // namespace kalidora
