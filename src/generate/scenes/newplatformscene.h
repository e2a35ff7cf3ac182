#pragma once
// A single new platform lookout, as a one-scene world for appending: one door "Volver" whose portal
// leads back to the world's start scene.

#include "world/newscene.h"
#include "world/worldproject.h"

namespace kalidora {

// The scene (id "nueva", named by the options or the kind's default name in `world`), sized within
// 1280–3072 × 720–1080, and the portal "nueva-volver" when `world` has a scene to return to.
WorldProject newPlatformSceneWorld(const NewSceneOptions& options, const WorldProject* world);

// Where a portal into the scene sets the player box (its top-left corner): around the spawn of a
// top-down scene, at the first door of a platform level (around its spawn without doors), else at
// the scene's centre.
Point sceneArrival(const Scene& scene);

} // namespace kalidora
