/*
 * Prepares the settings dialog's values from a scene and turns the chosen ones back into a level.
 * The settings are made usable first (seed filled in, sizes bounded), then the level is remade on
 * a copy of the scene, and the result goes through the same commit preparation as hand edits.
 * Nothing is stored here: the caller gets the commit, or an error.
 */
#include "generate/scenes/platformconfig.h"

#include <cmath>

#include "base/numeric.h"
#include "base/seededrandom.h"
#include "generate/scenes/platformlevel.h"
#include "generate/stableids.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// Rounds first, then clamps: a width of 1500.5 becomes 1501 and 5000 becomes 3072. NaN or an
// infinity takes the fallback, not a bound.
double within(double v, double fallback, double lo, double hi) {
    return std::isfinite(v) ? clampValue(roundHalfUp(v), lo, hi) : fallback;
}

} // namespace

const std::vector<PlatformSizePreset>& platformSizePresets() {
    static const std::vector<PlatformSizePreset> presets = {{1600, 900}, {2048, 960}, {2560, 1080}};
    return presets;
}

PlatformConfig platformConfigDefaults(const Scene& scene) {
    PlatformConfig c;
    c.name = scene.name;
    c.seed = randomSeedText();
    if (const PlatformLevel* level = scene.platform()) {
        const PlatformLevel& l = *level;
        if (!l.theme.empty()) c.theme = l.theme;
        if (!l.ambient.empty()) c.ambient = l.ambient;
        // The size is taken as a pair; if either side is zero or less, both defaults stay.
        if (l.width > 0 && l.height > 0) {
            c.width = l.width;
            c.height = l.height;
        }
    }
    return c;
}

PlatformConfigResult configurePlatformScene(const WorldProject& world, const std::string& sceneId,
                                            const PlatformConfig& config) {
    PlatformConfigResult out;
    const Scene* scene = world.findScene(sceneId);
    if (!scene || !scene->platform() || scene->crashers()) {
        out.error = ktr("Esta escena no se puede configurar como plataformas");
        return out;
    }
    out.seed = trimText(config.seed);
    // Settled before the level is made, so the seed reported back is the one that was used.
    if (out.seed.empty()) out.seed = randomSeedText();

    PlatformSceneInput input;
    input.seed = out.seed;
    input.index = 0;
    input.theme = config.theme;
    input.ambient = config.ambient;
    input.width = within(config.width, 2048, 1280, 3072);
    input.height = within(config.height, 960, 720, 1080);
    input.name = config.name;

    Scene edited = *scene;
    const std::string name = trimText(config.name);
    if (!name.empty()) edited.name = name;
    *edited.platform() = remakePlatformLevel(*scene->platform(), input);
    out.commit = preparePlatformCommit(world, sceneId, std::move(edited));
    return out;
}

} // namespace kalidora
