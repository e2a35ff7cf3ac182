#pragma once
// How a changed platform scene reaches the world: its spawn follows the level and its door portals
// follow the doors (arenas keep their portals), stored as one entry of the scene's history.

#include <optional>
#include <string>
#include <vector>

#include "world/projectstore.h"
#include "world/worldproject.h"

namespace kalidora {

struct PlatformCommit {
    Scene scene;
    std::vector<Portal> portals;
};

// What to store for `edited` in place of the world's scene `sceneId`; none when there is no such scene
// or the edited scene has no level.
std::optional<PlatformCommit> preparePlatformCommit(const WorldProject& world, const std::string& sceneId,
                                                    Scene edited);

// preparePlatformCommit, then commitSceneEdit; false when nothing was stored.
bool commitPlatformSceneEdit(ProjectStore& store, const std::string& sceneId, Scene edited);

// Lets the store regenerate platform scenes ("Regenerar con otra semilla"), their portals following
// the new doors. The application calls it once where it makes its store.
void installPlatformRegenerator(ProjectStore& store);

} // namespace kalidora
