#pragma once
// The data side of "Configurar escena" for a platform scene: the dialog's starting values and the
// scene it makes. The level is generated again with the chosen seed, theme, ambient and size while
// the doors keep their labels, the scenes they lead to and their portals.

#include <optional>
#include <string>

#include "generate/scenes/platformcommit.h"
#include "world/worldproject.h"

namespace kalidora {

struct PlatformConfig {
    std::string name;
    std::string seed; // empty: a fresh one
    std::string theme = "bosque";
    std::string ambient = "dia";
    double width = 2048;
    double height = 960;
};

struct PlatformSizePreset {
    int width, height;
};
// The dialog's size buttons: 1600 × 900, 2048 × 960, 2560 × 1080.
const std::vector<PlatformSizePreset>& platformSizePresets();

// The scene's name, a fresh seed text, the level's theme and ambient, and its size (2048 × 960
// without one).
PlatformConfig platformConfigDefaults(const Scene& scene);

struct PlatformConfigResult {
    std::optional<PlatformCommit> commit; // the scene and portals to store as one undoable entry
    std::string seed;                     // the seed text used
    std::optional<std::string> error;     // a translation key
};

// "Aplicar y regenerar". The width is kept to 1280–3072 and the height to 720–1080; an empty name
// keeps the scene's. Fails for a scene that is not a platform level or is an arena.
PlatformConfigResult configurePlatformScene(const WorldProject& world, const std::string& sceneId,
                                            const PlatformConfig& config);

} // namespace kalidora
