#pragma once
// Appending one world to another: the incoming scenes take fresh ids "{prefix}-{i}", their portals
// "{prefix}-{id}", and every reference among them follows. The store's appendWorld and the command
// line's `generate scene --into` share it.

#include <map>
#include <string>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

// Rewrites every scene reference held by a scene's records through the map (ids not in it stay).
void rewriteSceneRefs(Scene& scene, const std::map<std::string, std::string>& ids);

// Appends the scenes, portals, acts and bosses of `incoming`. None of the incoming scenes is the
// start; the first scene of `world` becomes it when no scene is. Answers the indices of the added
// scenes in `world.scenes`.
std::vector<std::size_t> appendWorldRecords(WorldProject& world, const WorldProject& incoming,
                                            const std::string& prefix);

// A prefix "w" + base-36 digits of `seed`, counted up until no scene id of the world starts with it.
std::string unusedScenePrefix(const WorldProject& world, unsigned long long seed);

} // namespace kalidora
