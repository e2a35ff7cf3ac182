/*
 * Merges the records of one world into another. appendWorldRecords first maps old scene ids to
 * fresh ones, then rewrites its own copies of the incoming records through that map, and only then
 * moves them into the target, so `incoming` stays as it was. unusedScenePrefix picks a prefix
 * whose fresh ids meet no scene already there.
 */
#include "world/worldappend.h"

#include <algorithm>

#include "base/numeric.h"

namespace kalidora {

void rewriteSceneRefs(Scene& s, const std::map<std::string, std::string>& ids) {
    auto rewrite = [&](std::optional<std::string>& ref) {
        if (!ref) return;
        // Each reference is looked up once, so a fresh id that equals some other old id is not
        // rewritten again.
        if (auto it = ids.find(*ref); it != ids.end()) ref = it->second;
    };
    if (AdventureRecord* adventure = s.adventure())
        for (Hotspot& h : adventure->hotspots) {
            rewrite(h.tapGotoSceneId);
            if (h.use) rewrite(h.use->gotoSceneId);
        }
    if (PlatformLevel* level = s.platform())
        for (PlatformDoor& d : level->doors)
            rewrite(d.targetSceneId);
}

std::vector<std::size_t> appendWorldRecords(WorldProject& w, const WorldProject& incoming,
                                            const std::string& prefix) {
    std::map<std::string, std::string> ids;
    std::vector<Scene> scenes = incoming.scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // Numbers follow the incoming order: with prefix "w5" the third scene becomes "w5-3".
        const std::string fresh = prefix + "-" + std::to_string(i + 1);
        ids.emplace(scenes[i].id, fresh); // the first scene of a repeated id keeps the references
        scenes[i].id = fresh;
        scenes[i].start = false;
    }
    auto rewrite = [&](std::string& ref) {
        if (auto it = ids.find(ref); it != ids.end()) ref = it->second;
    };
    for (Scene& s : scenes)
        rewriteSceneRefs(s, ids);
    std::vector<Portal> portals = incoming.portals;
    for (Portal& p : portals) {
        rewrite(p.fromSceneId);
        rewrite(p.toSceneId);
        p.id = prefix + "-" + p.id;
    }
    std::vector<StoryAct> acts = incoming.story.acts;
    for (StoryAct& a : acts)
        for (std::string& id : a.scenes)
            rewrite(id);
    std::vector<StoryBoss> bosses = incoming.story.bosses;
    for (StoryBoss& b : bosses)
        rewrite(b.sceneId);

    std::vector<std::size_t> added;
    for (Scene& s : scenes) {
        // The size before the push is the index the scene takes: two scenes added to three answer
        // 3 and 4.
        added.push_back(w.scenes.size());
        w.scenes.push_back(std::move(s));
    }
    for (Portal& p : portals)
        w.portals.push_back(std::move(p));
    for (StoryAct& a : acts)
        w.story.acts.push_back(std::move(a));
    for (StoryBoss& b : bosses)
        w.story.bosses.push_back(std::move(b));
    // Checked after the append, so an empty target gets its start from the first incoming scene.
    if (!w.scenes.empty() &&
        std::none_of(w.scenes.begin(), w.scenes.end(), [](const Scene& s) { return s.start; }))
        w.scenes.front().start = true;
    return added;
}

std::string unusedScenePrefix(const WorldProject& world, unsigned long long seed) {
    while (true) {
        const std::string prefix = "w" + toBase(seed, 36);
        // The dash is part of the test: "w1-" does not match "w10-1", so "w1" stays free beside
        // "w10".
        const bool used = std::any_of(world.scenes.begin(), world.scenes.end(),
                                      [&](const Scene& s) { return s.id.rfind(prefix + "-", 0) == 0; });
        if (!used) return prefix;
        ++seed;
    }
}

} // namespace kalidora
