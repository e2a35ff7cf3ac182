/*
 * Carries an edited or regenerated platform scene to the project store. An edit is first turned
 * into a scene and its full portal list, and only then handed over in one call, so an edit refused
 * here never reaches the store. Regeneration goes through two callbacks left with the store: the
 * first makes the new scene from a seed, the second works out portals from the old and new levels.
 */
#include "generate/scenes/platformcommit.h"

#include "generate/scenes/doorportalsync.h"
#include "generate/scenes/platformlevel.h"

namespace kalidora {

std::optional<PlatformCommit> preparePlatformCommit(const WorldProject& world, const std::string& sceneId,
                                                    Scene edited) {
    const Scene* old = world.findScene(sceneId);
    if (!old || !edited.platform()) return std::nullopt;
    // The scene record has a spawn next to the level's; copying it here keeps the two equal
    // whatever the edit changed.
    edited.as<PlatformScene>()->spawn = edited.platform()->spawn;
    std::vector<Portal> portals = world.portals;
    // Without an old level there are no doors to sync from, so the world's portals then pass
    // through unchanged.
    if (!edited.crashers() && old->platform())
        portals = syncDoorPortals(world, sceneId, *old->platform(), *edited.platform());
    return PlatformCommit{std::move(edited), std::move(portals)};
}

bool commitPlatformSceneEdit(ProjectStore& store, const std::string& sceneId, Scene edited) {
    const WorldProject* world = store.project();
    if (!world) return false;
    auto commit = preparePlatformCommit(*world, sceneId, std::move(edited));
    if (!commit) return false;
    return store.commitSceneEdit(sceneId, std::move(commit->scene), std::move(commit->portals));
}

void installPlatformRegenerator(ProjectStore& store) {
    store.setRegenerator(
        "platform",
        [](const WorldProject&, const Scene& scene, const std::string& seed) {
            return regeneratePlatformScene(scene, seed);
        },
        [](const WorldProject& world, const Scene& old,
           const Scene& fresh) -> std::optional<std::vector<Portal>> {
            if (!old.platform() || !fresh.platform() || fresh.crashers()) return std::nullopt;
            return syncDoorPortals(world, old.id, *old.platform(), *fresh.platform());
        });
}

} // namespace kalidora
