#pragma once
// Which surfaces of a platform level the player can get to: by jumps from the ground under the
// spawn, and by climbing ladders. Used by the level generator's repair, by the arena check and by
// `info --scene`. Every loop is bounded by the record's own lists; a level read from a file with
// non-finite numbers simply has bodies that nothing reaches.

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

// Kinds the player stands on: "ground", "platform", "oneway", "moving".
bool isWalkableBody(const PlatformBody& body);

// The smallest y among walkable bodies whose span holds x (0.01 px tolerance) and whose top is at
// least minY − 0.01: the surface at or below a height. None when nothing lies there.
std::optional<double> platformSurfaceAt(const PlatformLevel& level, double x,
                                        double minY = -std::numeric_limits<double>::infinity());

struct ReachOptions {
    double maxGap = 100;  // px across
    double maxRise = 140; // px up; any drop is allowed
};

// Indices into the body list; bodies that are not walkable are in neither list.
struct Reachability {
    std::vector<std::size_t> reachable;
    std::vector<std::size_t> unreachable;
};

Reachability platformReachability(const PlatformLevel& level, ReachOptions options = {});
// The same over any list of bodies, ladders and a spawn point (the generator's repair uses it on the
// level it is building).
Reachability bodyReachability(const std::vector<PlatformBody>& bodies, const std::vector<Ladder>& ladders,
                              Point spawn, ReachOptions options = {});

// A walk without ladders from the body under the spawn to the body under the door's foot, stepping
// between bodies at most maxGap apart whose tops differ by at most 160.
bool doorReachableFromSpawn(const PlatformLevel& level, const PlatformDoor& door, double maxGap = 80);

} // namespace kalidora
