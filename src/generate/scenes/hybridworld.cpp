/*
 * Generates a town campaign, keeps only its interior scenes and hangs them behind the doors of one
 * generated platform level, the hub. The room list fixes the order for everything after it: door
 * labels, scenes and portals all use the same index, so door k belongs to room k. The hub is
 * stored first and the rooms follow, which puts the last room at the end of the scene list, where
 * the boss is set. Each connected room gets a pair of portals, one in and one back.
 */
#include "generate/scenes/hybridworld.h"

#include <cmath>

#include "base/error.h"
#include "base/numeric.h"
#include "generate/scenes/campaign.h"
#include "generate/scenes/platformlevel.h"
#include "generate/scenes/routeworld.h"
#include "generate/stableids.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// The fallback replaces an unusable number before rounding and clamping. For the room count
// (fallback 3, range 2 to 4), 0 gives 3 and 7 gives 4.
double roundedWithin(double v, double fallback, double lo, double hi) {
    return clampValue(roundHalfUp(numberOr(v, fallback)), lo, hi);
}

// Takes the first door portal that starts in the room, or null when it has none. The result points
// into the given vector, so it must not outlive it.
const Portal* exitOf(const std::vector<Portal>& portals, const std::string& room) {
    for (const Portal& p : portals)
        if (p.kind == "door" && p.fromSceneId == room) return &p;
    return nullptr;
}

} // namespace

WorldProject generateHybridWorld(const HybridWorldInput& input, const AssetLookup& assets) {
    CampaignInput town;
    town.mode = "pueblo";
    town.name = input.name;
    town.seed = input.seed;
    town.ambient = input.ambient;
    town.buildings = roundedWithin(input.buildings, 3, 2, 4);
    town.zones = 1;
    town.density = input.density;
    town.width = input.width;
    town.height = input.height;
    const Campaign campaign = generateCampaign(town, assets);
    // Holds pointers into campaign.scenes, so the campaign has to stay alive and unchanged until
    // the rooms are copied below.
    std::vector<const CampaignScene*> rooms;
    for (const CampaignScene& s : campaign.scenes)
        if (s.kind == "interior") rooms.push_back(&s);
    // Without this stop the hub would have no doors, and the boss would be placed in the hub, then
    // the last scene.
    if (rooms.empty()) throw KalidoraError(ktr("La campaña no generó interiores para el mundo híbrido"));

    PlatformSceneInput hubInput;
    hubInput.seed = campaign.seed;
    hubInput.index = 0;
    hubInput.theme = input.theme;
    hubInput.ambient = campaign.ambient;
    hubInput.width = roundedWithin(input.hubWidth, 1920, 1280, 3072);
    hubInput.height = roundedWithin(input.hubHeight, 900, 720, 1080);
    for (const CampaignScene* room : rooms)
        hubInput.doors.push_back(room->name);
    const PlatformLevel hub = generatePlatformScene(hubInput);

    const std::string name = trimText(input.name);
    WorldProject world = emptyWorld(name.empty() ? "Mundo híbrido" : name);
    world.seed = campaign.seed;
    world.family = "hybrid";
    world.ambient = campaign.ambient;
    world.theme = input.theme;

    Scene hubScene = platformLevelScene("hib-hub", "Puerta del mundo", hub);
    hubScene.start = true;
    hubScene.storyRole = "hub";
    world.scenes.push_back(std::move(hubScene));
    for (std::size_t k = 0; k < rooms.size(); ++k) {
        const CampaignScene& room = *rooms[k];
        Scene s(room.id, room.name, TopdownScene{room.doc, room.spawn, "interior", {}});
        // With three rooms, 0 and 1 are "interior" and 2 is "final"; a single room is "final" at
        // once.
        s.storyRole = k + 1 == rooms.size() ? "final" : "interior";
        world.scenes.push_back(std::move(s));
    }

    // Rooms beyond the doors the hub could hold stay without a way in.
    for (std::size_t k = 0; k < rooms.size() && k < hub.doors.size(); ++k) {
        const CampaignScene& room = *rooms[k];
        const PlatformDoor& door = hub.doors[k];
        const std::string n = std::to_string(k);
        const Point spawn = *room.spawn;
        // A portal target is the top-left corner of the player box, so the spawn is shifted by
        // half of a 48 × 64 box: a spawn at (600, 900) gives (576, 868), if the room's limits
        // allow it.
        const Point arrival{clampValue(roundHalfUp(spawn.x - 24), 24, room.doc->width - 24),
                            clampValue(roundHalfUp(spawn.y - 32), 24, room.doc->height - 24)};
        world.portals.push_back(platformDoorPortal("hib-" + n + "-en", "hib-hub", room.id, door, arrival));

        Portal back;
        back.id = "hib-" + n + "-back";
        back.fromSceneId = room.id;
        back.toSceneId = "hib-hub";
        back.kind = "door";
        // Only the rectangle and label of the campaign's own exit are reused; its destination is
        // replaced by the hub.
        if (const Portal* exit = exitOf(campaign.portals, room.id)) {
            back.x = exit->x;
            back.y = exit->y;
            back.w = exit->w;
            back.h = exit->h;
            back.label = exit->label;
        } else {
            // With no exit to copy, the way back sits at the spawn and borrows the hub door's
            // size.
            back.x = spawn.x;
            back.y = spawn.y;
            back.w = door.w;
            back.h = door.h;
            back.label = "Salir de " + room.name;
        }
        // Uses the same door that led in, so leaving room k returns to door k.
        back.target = platformDoorArrival(hub, door);
        world.portals.push_back(std::move(back));
    }

    world.story.title = world.name;
    world.story.premise =
        "El mundo se parte en dos: un mirador de plataformas y las salas interiores que esconde. Cada puerta "
        "abre una escena distinta y cada salida devuelve al mismo umbral.";
    StoryAct act;
    act.title = "Acto I · El mirador";
    act.goal =
        "Recorre el mirador, elige una puerta y entra en cada sala para descubrir qué guarda el mundo.";
    for (const Scene& s : world.scenes)
        act.scenes.push_back(s.id);
    world.story.acts.push_back(std::move(act));
    StoryBoss boss;
    boss.name = "El guardián del umbral";
    // This is the scene marked "final" above, as the rooms were pushed after the hub and there is
    // at least one.
    boss.sceneId = world.scenes.back().id;
    boss.hint =
        "La última sala es la arena natural del jefe: añade el enemigo y su puerta de salida en Studio.";
    world.story.bosses.push_back(std::move(boss));
    return world;
}

} // namespace kalidora
