#pragma once
// Keeps a platform scene's door portals in step with its doors whenever the level changes: each
// door keeps (or gets) exactly one portal on it, portals of vanished doors go, and portal ids stay
// unique in the world.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

// Where a new door portal of the scene leads: the world's start scene when it is another scene,
// else the first other scene, else none.
std::optional<std::string> doorPortalFallback(const WorldProject& world, const std::string& sceneId);

// Four random base-36 characters for the id of a new portal (tests give their own).
using PortalSuffix = std::function<std::string()>;

// The world's portal list after the scene's level changed from `oldLevel` to `newLevel`.
// 1. Portals of other scenes, and this scene's portals of a kind other than "door", stay.
// 2. Each door of the new level takes one of this scene's door portals (each portal serves one door):
//    first one still on the door's own centre (the door did not move), then one on the centre of the
//    old level's door at the same index (the door moved; with no such old door, the first portal
//    left), then one with the door's label, then the portal at the door's index. A portal found is
//    moved onto the door (rounded centre, the door's size) and takes its label.
// 3. A door left without a portal gets a new one "portal-{scene}-{k}-{4 base-36}" leading to the
//    door's `targetSceneId` when that names another scene, else to the fallback; arriving at
//    (100, 100). Without a destination it gets none.
// 4. Door portals of this scene that no door took are dropped.
std::vector<Portal> syncDoorPortals(const WorldProject& world, const std::string& sceneId,
                                    const PlatformLevel& oldLevel, const PlatformLevel& newLevel,
                                    const PortalSuffix& suffix = {});

} // namespace kalidora
