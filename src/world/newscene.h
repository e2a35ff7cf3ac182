#pragma once
// One new scene of one of twelve kinds, made as a one-scene world for appendWorld: the kinds'
// table (names, labels, sizes, groups), the default scene name in a world and the generator for
// the kinds whose generators exist. The texts in the table are translation keys.

#include <optional>
#include <string>
#include <vector>

#include "generate/assetlookup.h"
#include "world/worldmessage.h"
#include "world/worldproject.h"

namespace kalidora {

struct NewSceneKind {
    const char* id;
    const char* name; // default scene name
    const char* label;
    const char* hint;
    int width, height; // default size
    int minW, maxW, minH, maxH;
    const char* group;
    // Whether this build can make it; the others are not offered.
    bool available;
};

// In the dialog's order.
const std::vector<NewSceneKind>& newSceneKinds();
const NewSceneKind* findNewSceneKind(const std::string& id);
// "Mapas editables", "Subterráneo", "Escenas jugables", "Retos".
const std::vector<const char*>& newSceneGroups();

struct NewSceneOptions {
    std::string name;
    std::string seed;
    std::string theme = "aldea";
    std::string ambient = "dia";
    double width = 1600;
    double height = 1100;
    double density = 0.8;
    double tile = 64;
    std::string chessTheme = "wood";
};

struct NewSceneResult {
    std::optional<WorldProject> world;
    std::optional<WorldMessage> error;
};

inline constexpr const char* kNewSceneId = "nueva";

// The one-scene world of `kind` (its scene id "nueva", replaced when appended). Sizes are clamped
// to the kind's limits; an unknown or unavailable kind answers an error.
NewSceneResult generateNewScene(const std::string& kind, const NewSceneOptions& options,
                                const WorldProject* world, const AssetLookup& assets);

// The kind's default name when no scene of the world has it, else "Mapa 2", "Mapa 3", … up to 99,
// else the name and the current time in base 36.
std::string defaultSceneName(const std::string& kind, const WorldProject* world);
// The base name when no scene of the world has it, else the first of "{base} 2" … "{base} 99" not in
// use, else the name and the current time in base 36.
std::string unusedSceneName(const std::string& base, const WorldProject* world);

} // namespace kalidora
