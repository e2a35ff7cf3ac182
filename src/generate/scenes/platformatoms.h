#pragma once
// The editing operations of a platform scene, as pure functions on the scene record: each answers a
// new scene (the given one stays untouched), or none when the key names nothing or nothing applies.
// The scene editor wraps them as commands and commits the result with the door–portal sync.

#include <optional>
#include <string>
#include <vector>

#include "base/jsonvalue.h"
#include "generate/scenes/sceneatoms.h"
#include "world/worldproject.h"

namespace kalidora {

// Smallest side of a door, ladder, body or prop figure, as the canvas keeps it.
inline constexpr double kMinAtomSide = 12;

// In order: the spawn, doors, ladders, props, then every body of `platforms`. Arenas leave out
// ladders and bodies (their own atoms come from the arena's operations).
std::vector<SceneAtom> platformAtoms(const Scene& scene);
std::optional<SceneAtom> hitTestPlatformAtom(const Scene& scene, Point point, double pad);

// Moves or resizes the atom to the rectangle: the spawn takes its bottom centre, a prop its bottom
// centre and a scale from its width; doors, ladders and bodies take it rounded, each side at least 12
// and at most the level's size.
std::optional<Scene> movePlatformAtom(const Scene& scene, const std::string& key, const AtomRect& rect);

// Sets the fields given in `values` (an object) that the atom has: a door's "label"; a prop's
// "kind" (one of the prop kinds), "scale" (0.35–3) and "flip"; a body's "kind" (one of the body kinds,
// "ground" only for the one ground), "style", "invisible" and "motion"; and "x", "y", "w", "h" under
// the rules of movePlatformAtom. Values of the wrong kind are ignored; none when nothing was set.
std::optional<Scene> setPlatformAtomProperties(const Scene& scene, const std::string& key,
                                               const Json& values);

// "platform", "ladder" or "prop" at a point (the canvas's double-click, the add buttons).
std::optional<AtomEdit> addPlatformAtom(const Scene& scene, const std::string& kind, double x, double y);
// The canvas tools: a ladder at the centre, 0.55 of the height down; an invisible solid at 0.6.
std::optional<AtomEdit> addClimbableLadder(const Scene& scene);
std::optional<AtomEdit> addInvisibleSolid(const Scene& scene);

// A body 40 px right and down, a ladder, door or prop 40 px right; the spawn has no copy.
std::optional<AtomEdit> duplicatePlatformAtom(const Scene& scene, const std::string& key);

// Why the atom cannot be deleted (a translation key), or none.
std::optional<std::string> platformDeleteGuard(const Scene& scene, const std::string& key);
// None when the guard refuses or the key names nothing.
std::optional<Scene> deletePlatformAtom(const Scene& scene, const std::string& key);

// The kinds and styles the properties accept, in the order the panel offers them.
const std::vector<std::string>& platformBodyKinds();
const std::vector<std::string>& platformBodyStyles();
const std::vector<std::string>& platformPropKinds();

} // namespace kalidora
