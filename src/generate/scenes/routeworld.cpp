/*
 * Builds a whole route world in two passes: first every level is generated, then neighbouring
 * levels are joined by pairs of portals. The passes are tied by door order: a scene's first door
 * leads back and its last door leads on. A single story act then lists the scenes in route order.
 */
#include "generate/scenes/routeworld.h"

#include <cmath>

#include "base/numeric.h"
#include "generate/scenes/platformlevel.h"

namespace kalidora {

namespace {

// NaN is caught before rounding and takes the fallback; other values are pulled into the range, so
// 9 scenes become 5.
double roundedWithin(double v, double fallback, double lo, double hi) {
    return std::isnan(v) ? fallback : clampValue(roundHalfUp(v), lo, hi);
}

} // namespace

Point platformDoorArrival(const PlatformLevel& level, const PlatformDoor& door) {
    // 24 is half the box's width, and the 8 leaves its bottom above the door's foot. A 72 × 112
    // door at (100, 388) gives (112, 428), where the box ends at y 492 and the foot is at 500.
    const double x = clampValue(roundHalfUp(door.x + door.w / 2 - 24), 0, level.width - 48);
    const double y = clampValue(roundHalfUp(door.y + door.h - 64 - 8), 0, level.height - 64);
    return {x, y};
}

Portal platformDoorPortal(const std::string& id, const std::string& from, const std::string& to,
                          const PlatformDoor& door, Point target) {
    Portal p;
    p.id = id;
    p.fromSceneId = from;
    p.toSceneId = to;
    p.kind = "door";
    // The portal is placed by its centre while w and h stay full sizes, so its left edge is x − w
    // / 2, not x.
    p.x = roundHalfUp(door.x + door.w / 2);
    p.y = roundHalfUp(door.y + door.h / 2);
    p.w = door.w;
    p.h = door.h;
    p.label = door.label;
    p.target = target;
    return p;
}

WorldProject generatePlatformWorld(const PlatformWorldInput& input) {
    // The lower bound of 2 keeps the first and last scene distinct, which the door choice below
    // depends on.
    const int n = static_cast<int>(roundedWithin(input.scenes, 3, 2, 5));
    const double W = roundedWithin(input.width, 2048, 1280, 4096);
    const double H = roundedWithin(input.height, 1100, 720, 2048);

    WorldProject world = emptyWorld(input.name);
    world.seed = input.seed;
    world.family = "platform";
    world.ambient = input.ambient;
    world.theme = input.theme;
    for (int u = 0; u < n; ++u) {
        PlatformSceneInput level;
        level.seed = input.seed + ":ruta";
        level.index = u;
        level.theme = input.theme;
        level.ambient = input.ambient;
        level.width = W;
        level.height = H;
        // Keep "Volver" before "Avanzar": the portal loop tells them apart by front() and back(),
        // not by label. An end scene has one door, which is both.
        if (u == 0)
            level.doors = {"Avanzar"};
        else if (u == n - 1)
            level.doors = {"Volver"};
        else
            level.doors = {"Volver", "Avanzar"};
        Scene s = platformLevelScene("plat-" + std::to_string(u + 1), "Mirador " + std::to_string(u + 1),
                                     generatePlatformScene(level));
        s.start = u == 0;
        s.storyRole = u == n - 1 ? "final" : "level";
        world.scenes.push_back(std::move(s));
    }
    // A second pass, because a portal's target needs the neighbour's finished level. The scene
    // list no longer grows here, so the references into it stay valid. Three scenes give four
    // portals.
    for (int u = 0; u < n; ++u) {
        const Scene& here = world.scenes[static_cast<std::size_t>(u)];
        const PlatformLevel& level = *here.platform();
        const std::string number = std::to_string(u + 1);
        if (u + 1 < n) {
            const Scene& next = world.scenes[static_cast<std::size_t>(u + 1)];
            world.portals.push_back(
                platformDoorPortal("plat-" + number + "-next", here.id, next.id, level.doors.back(),
                                   platformDoorArrival(*next.platform(), next.platform()->doors.front())));
        }
        // Going back lands at the previous scene's last door, the one its forward portal starts
        // from.
        if (u > 0) {
            const Scene& prev = world.scenes[static_cast<std::size_t>(u - 1)];
            world.portals.push_back(
                platformDoorPortal("plat-" + number + "-back", here.id, prev.id, level.doors.front(),
                                   platformDoorArrival(*prev.platform(), prev.platform()->doors.back())));
        }
    }
    world.story.title = input.name;
    world.story.premise =
        "Una ruta de miradores laterales: corre, salta y trepa hasta cruzar cada puerta. La última "
        "te espera al final del camino.";
    StoryAct act;
    act.title = "Acto I · Los miradores";
    act.goal = "Atraviesa los miradores en orden; cada puerta Avanzar abre el siguiente.";
    for (const Scene& s : world.scenes)
        act.scenes.push_back(s.id);
    world.story.acts.push_back(std::move(act));
    return world;
}

} // namespace kalidora
