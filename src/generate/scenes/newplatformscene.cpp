/*
 * Builds a one-scene world around a generated platform level with a single return door, and works
 * out where a player lands in a scene of any family. The two meet in the return portal: its target
 * is sceneArrival of the scene it leads back to.
 */
#include "generate/scenes/newplatformscene.h"

#include <cmath>

#include "base/numeric.h"
#include "generate/scenes/platformlevel.h"
#include "generate/scenes/routeworld.h"

namespace kalidora {

namespace {

// Centres a 48 × 64 player box on the spawn and keeps the whole box inside the scene. A spawn at
// (10, 300) gives x = -14, raised to 0, and y = 268.
Point aroundSpawn(Point spawn, double width, double height) {
    return {clampValue(roundHalfUp(spawn.x - 24), 0, width - 48),
            clampValue(roundHalfUp(spawn.y - 32), 0, height - 64)};
}

} // namespace

Point sceneArrival(const Scene& scene) {
    if (const auto& doc = scene.doc()) {
        const double w = doc->width, h = doc->height;
        return aroundSpawn(scene.spawn().value_or(Point{roundHalfUp(w / 2), roundHalfUp(h / 2)}), w, h);
    }
    if (const PlatformLevel* level = scene.platform()) {
        const PlatformLevel& l = *level;
        // A door wins over the level's spawn, and only the first door counts.
        if (!l.doors.empty()) return platformDoorArrival(l, l.doors.front());
        return aroundSpawn(l.spawn, l.width, l.height);
    }
    const BoardScene* board = scene.boardScene();
    const double w = board ? board->width.value_or(1280) : 1280;
    const double h = board ? board->height.value_or(720) : 720;
    return {roundHalfUp(w / 2), roundHalfUp(h / 2)};
}

WorldProject newPlatformSceneWorld(const NewSceneOptions& options, const WorldProject* world) {
    const NewSceneKind& kind = *findNewSceneKind("platform");
    auto within = [](double v, double fallback, int lo, int hi) {
        return std::isfinite(v) ? clampValue(roundHalfUp(v), lo, hi) : fallback;
    };
    const std::string name = options.name.empty() ? defaultSceneName("platform", world) : options.name;

    PlatformSceneInput input;
    input.seed = options.seed + ":mirador";
    input.index = 0;
    input.theme = options.theme;
    input.ambient = options.ambient;
    input.width = within(options.width, kind.width, kind.minW, kind.maxW);
    input.height = within(options.height, kind.height, kind.minH, kind.maxH);
    // The single label asks for the one door that the return portal takes with doors.front().
    input.doors = {"Volver"};
    input.name = name;

    Scene scene = platformLevelScene(kNewSceneId, name, generatePlatformScene(input));
    scene.storyRole = "nivel";

    WorldProject out = emptyWorld(name);
    out.family = "mixed";
    out.seed = options.seed;
    out.ambient = options.ambient;
    out.theme = options.theme;
    if (world && !world->scenes.empty()) {
        // The first scene is the way back when none is marked as start. With no world or an empty
        // one, no portal is made.
        const Scene* back = &world->scenes.front();
        for (const Scene& s : world->scenes)
            if (s.start) {
                back = &s;
                break;
            }
        out.portals.push_back(platformDoorPortal("nueva-volver", kNewSceneId, back->id,
                                                 scene.platform()->doors.front(), sceneArrival(*back)));
    }
    // Moved only now, because the portal above still reads the scene's door.
    out.scenes.push_back(std::move(scene));
    return out;
}

} // namespace kalidora
