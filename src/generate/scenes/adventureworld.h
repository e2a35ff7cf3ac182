#pragma once
// The point-and-click adventure: two to four furnished rooms of a town, joined by hotspots that send
// the player on once the right item is used on them (a key on a door, a lever on a machine).

#include <string>

#include "generate/assetlookup.h"
#include "world/worldproject.h"

namespace kalidora {

// Numbers that are 0 or not a number take their defaults (3 rooms, density 0.8, 1600 × 1100).
struct AdventureWorldInput {
    std::string name;
    std::string seed;
    std::string theme = "aldea";
    std::string ambient = "dia";
    double rooms = 0;
    double density = 0;
    double width = 0;
    double height = 0;
};

// Throws KalidoraError("No se pudieron generar las salas de la aventura") when the town yields
// fewer than two rooms.
WorldProject generateAdventureWorld(const AdventureWorldInput& input, const AssetLookup& assets);

} // namespace kalidora
