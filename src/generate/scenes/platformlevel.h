#pragma once
// Side-view platform levels from a seed: a ground strip with doors, up to seven ledges laid out by
// one of twelve grammars, one-way walkways, ladders that make every ledge reachable, hazards, coins,
// patrolling enemies and props. The same input gives the same level on every machine.

#include <optional>
#include <string>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

inline constexpr double PLATFORM_DOOR_W = 72;
inline constexpr double PLATFORM_DOOR_H = 112;
inline constexpr double PLATFORM_LADDER_W = 48;
inline constexpr double kPlatformDoorGap = 24;

struct PlatformSceneInput {
    std::string seed;
    int index = 0; // the level's place in its route
    std::string theme = "bosque";
    std::string ambient = "dia";
    double width = 1600;
    double height = 900;
    std::vector<std::string> doors; // labels; "Puerta 1", "Puerta 2" when empty
    std::string name;               // not used by the generator
};

PlatformLevel generatePlatformScene(const PlatformSceneInput& input);

// "mazmorra" and "cripta".
bool isDarkPlatformTheme(const std::string& theme);
std::string platformGroundStyleFor(const std::string& theme);
std::string platformLedgeStyleFor(const std::string& theme);
Sky platformSkyFor(const std::string& theme, const std::string& ambient);
// Height in px at scale 1 of a prop kind (0 for a kind that is not a prop).
double platformPropHeight(const std::string& kind);

// A new level in place of `old`: generated from `input` with the old doors' labels in order, keeping
// what the user attached to the old one (its picture, unnamed members, the scene each door leads to).
PlatformLevel remakePlatformLevel(const PlatformLevel& old, PlatformSceneInput input);

// A platform scene (without an arena) made again with the seed text: the old level's theme, ambient,
// size and door labels; the scene's spawn follows the new level. None for other scenes.
std::optional<Scene> regeneratePlatformScene(const Scene& scene, const std::string& seed);

} // namespace kalidora
