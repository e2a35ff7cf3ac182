/*
 * Reduces a scene to a JSON object of sizes and part counts. gameSceneSummary tests the scene's
 * kind in a fixed order and returns at the first match: top-down, platform, then track or chess,
 * which go to boardSceneSummary. What is left gets its board size, plus the fall grid when there
 * is one. platformLevelSummary also runs platformReachability, so it does more than count.
 */
#include "generate/scenes/scenesummary.h"

#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardsummary.h"
#include "generate/scenes/platformreachability.h"

namespace kalidora {

Json platformLevelSummary(const PlatformLevel& level) {
    Json kinds = Json::object();
    // These five kinds start at 0 so their keys are present even in a level with no such body.
    // Another kind gets its key when its first body is met.
    for (const char* k : {"ground", "platform", "moving", "oneway", "water"})
        kinds[k] = 0;
    std::size_t hazards = 0;
    for (const PlatformBody& b : level.platforms) {
        if (b.kind == "hazard") {
            ++hazards;
            continue;
        }
        kinds[b.kind] = kinds.value(b.kind, 0) + 1;
    }
    const Reachability reach = platformReachability(level);
    Json j = Json::object();
    j["width"] = jsonNumber(level.width);
    j["height"] = jsonNumber(level.height);
    j["groundY"] = jsonNumber(level.groundY);
    j["platforms"] = std::move(kinds);
    j["ladders"] = level.ladders.size();
    j["doors"] = level.doors.size();
    j["coins"] = level.coins.size();
    j["enemies"] = level.enemies.size();
    j["props"] = level.props.size();
    j["hazards"] = hazards;
    j["spawn"] = Json{{"x", jsonNumber(level.spawn.x)}, {"y", jsonNumber(level.spawn.y)}};
    // Needs at least one reached entry as well as none unreached, so a level where both lists are
    // empty reports false.
    j["reachable"] = reach.unreachable.empty() && !reach.reachable.empty();
    j["unreachable"] = reach.unreachable.size();
    return j;
}

Json gameSceneSummary(const Scene& s) {
    if (const TopdownScene* t = s.as<TopdownScene>()) {
        Json j = Json::object();
        if (t->sceneKind) j["sceneKind"] = *t->sceneKind;
        if (t->spawn) j["spawn"] = Json{{"x", jsonNumber(t->spawn->x)}, {"y", jsonNumber(t->spawn->y)}};
        if (const AdventureRecord* adventure = s.adventure()) {
            Json next = Json::array();
            for (const Hotspot& h : adventure->hotspots) {
                // One hotspot can add two ids, its use target before its tap target. Repeated
                // targets are kept, so the list can be longer than the set of scenes it names.
                if (h.use && h.use->gotoSceneId) next.push_back(*h.use->gotoSceneId);
                if (h.tapGotoSceneId) next.push_back(*h.tapGotoSceneId);
            }
            j["hotspots"] = adventure->hotspots.size();
            j["items"] = adventure->items.size();
            j["gotoSceneIds"] = std::move(next);
        }
        return j;
    }
    if (s.is<PlatformScene>()) {
        Json j = s.platform() ? platformLevelSummary(*s.platform()) : Json::object();
        if (s.crashers()) {
            j["waves"] = s.crashers()->waves.groups.size();
            j["blueprints"] = s.crashers()->blueprints.size();
        }
        return j;
    }
    if (sceneTrack(s) || sceneChess(s)) return boardSceneSummary(s);
    Json j = Json::object();
    const BoardScene* board = s.boardScene();
    // A scene without board data, or a board without a stored size, reports 0 here, so both keys
    // are present on this path.
    j["width"] = jsonNumber(board ? board->width.value_or(0) : 0);
    j["height"] = jsonNumber(board ? board->height.value_or(0) : 0);
    if (!s.board()) return j;
    if (s.board()->fall) {
        j["columns"] = jsonNumber(s.board()->fall->columns);
        j["rows"] = jsonNumber(s.board()->fall->rows);
        j["pieces"] = s.board()->fall->pieces.size();
    }
    return j;
}

} // namespace kalidora
