/*
 * Pairs a platform scene's doors with its existing door portals and returns a new portal list,
 * leaving the world as it is. First the doors claim portals, then the old list is copied in order
 * with claimed portals moved and unclaimed ones left out, and last come new portals for doors
 * still without one. `served` and `taken` record a claim from both sides and must change together.
 */
#include "generate/scenes/doorportalsync.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/numeric.h"

namespace kalidora {

namespace {

Point centreOf(const PlatformDoor& d) {
    return {d.x + d.w / 2, d.y + d.h / 2};
}

// The tolerance of 1 is needed because portals hold rounded centres: a door centred at 100.5 may
// have its portal at 101.
bool onPoint(const Portal& p, Point c) {
    return std::fabs(p.x - c.x) <= 1 && std::fabs(p.y - c.y) <= 1;
}

} // namespace

std::optional<std::string> doorPortalFallback(const WorldProject& world, const std::string& sceneId) {
    for (const Scene& s : world.scenes)
        if (s.start && s.id != sceneId) return s.id;
    for (const Scene& s : world.scenes)
        if (s.id != sceneId) return s.id;
    return std::nullopt;
}

std::vector<Portal> syncDoorPortals(const WorldProject& world, const std::string& sceneId,
                                    const PlatformLevel& oldLevel, const PlatformLevel& newLevel,
                                    const PortalSuffix& suffix) {
    const std::vector<Portal>& portals = world.portals;
    std::vector<std::size_t> mine; // this scene's door portals, as they were
    // The indices come out ascending, which the copying loop below relies on.
    for (std::size_t i = 0; i < portals.size(); ++i)
        if (portals[i].fromSceneId == sceneId && portals[i].kind == "door") mine.push_back(i);

    const std::vector<PlatformDoor>& doors = newLevel.doors;
    std::vector<std::optional<std::size_t>> served(doors.size()); // door → position in `mine`
    std::vector<bool> taken(mine.size(), false);
    // Gives the door the first free portal that matches, in list order. On false nothing has been
    // changed, so the next rule can be tried.
    auto claim = [&](std::size_t door, auto&& matches) {
        for (std::size_t m = 0; m < mine.size(); ++m)
            if (!taken[m] && matches(portals[mine[m]])) {
                taken[m] = true;
                served[door] = m;
                return true;
            }
        return false;
    };
    // A door that did not move keeps its own portal first, so deleting or adding a door elsewhere
    // does not hand portals from one door to the next.
    for (std::size_t k = 0; k < doors.size(); ++k)
        claim(k, [&](const Portal& p) { return onPoint(p, centreOf(doors[k])); });
    // Starts only after every unmoved door has had its turn. If doors stood at x 100 and 300 and
    // the first is deleted, the other now has index 0 but already holds the portal at 300.
    for (std::size_t k = 0; k < doors.size(); ++k) {
        if (served[k]) continue;
        if (k < oldLevel.doors.size()) {
            if (claim(k, [&](const Portal& p) { return onPoint(p, centreOf(oldLevel.doors[k])); })) continue;
        } else if (claim(k, [](const Portal&) { return true; })) {
            continue;
        }
        if (claim(k, [&](const Portal& p) { return p.label == doors[k].label; })) continue;
        // The last resort goes by position among this scene's door portals, not in the world's
        // list.
        if (k < mine.size() && !taken[k]) {
            taken[k] = true;
            served[k] = k;
        }
    }

    // The claims turned round, from portal to door; an empty entry marks a portal to drop.
    std::vector<std::optional<std::size_t>> doorOf(mine.size());
    for (std::size_t k = 0; k < doors.size(); ++k)
        if (served[k]) doorOf[*served[k]] = k;
    std::vector<Portal> out;
    std::set<std::string> ids;
    std::size_t m = 0;
    for (std::size_t i = 0; i < portals.size(); ++i) {
        // Since `mine` ascends, one cursor is enough to tell this scene's door portals from the
        // rest.
        if (m < mine.size() && mine[m] == i) {
            const auto door = doorOf[m++];
            // Skips the insertion below too, so a dropped portal's id is not reserved.
            if (!door) continue;
            // Starting from a copy keeps the id, the destination scene and the arrival point; only
            // place, size and label follow the door.
            Portal p = portals[i];
            const PlatformDoor& d = doors[*door];
            const Point c = centreOf(d);
            p.x = roundHalfUp(c.x);
            p.y = roundHalfUp(c.y);
            p.w = d.w;
            p.h = d.h;
            p.label = d.label;
            out.push_back(std::move(p));
        } else {
            out.push_back(portals[i]);
        }
        ids.insert(out.back().id);
    }

    const std::optional<std::string> fallback = doorPortalFallback(world, sceneId);
    for (std::size_t k = 0; k < doors.size(); ++k) {
        if (served[k]) continue;
        const PlatformDoor& d = doors[k];
        std::optional<std::string> to = fallback;
        // A door that names its own scene or an unknown one keeps the fallback.
        if (d.targetSceneId && *d.targetSceneId != sceneId && world.findScene(*d.targetSceneId))
            to = d.targetSceneId;
        if (!to) continue;
        Portal p;
        const std::string stem = "portal-" + sceneId + "-" + std::to_string(k) + "-";
        // An empty std::function tests false, and then the random suffix is used.
        auto draw = [&] { return suffix ? suffix() : randomBase36(4); };
        p.id = stem + draw();
        // A suffix that keeps repeating still ends: after a while a count makes the id unique.
        for (int n = 2; ids.count(p.id); ++n)
            p.id = stem + draw() + (n > 64 ? "-" + std::to_string(n) : "");
        ids.insert(p.id);
        p.fromSceneId = sceneId;
        p.toSceneId = *to;
        p.kind = "door";
        const Point c = centreOf(d);
        p.x = roundHalfUp(c.x);
        p.y = roundHalfUp(c.y);
        p.w = d.w;
        p.h = d.h;
        p.label = d.label;
        p.target = {100, 100};
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace kalidora
