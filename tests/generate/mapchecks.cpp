/*
 * Searches generated maps for defects and returns them as text, so that a caller can report
 * several at once. mapProblems() examines the document in memory, fileProblems() the serialized
 * text, wallsClose() the outline of a rectangle, and dungeonReachProblems() walks the dungeon from
 * its spawn through doors but not through walls. The functions work independently, keep no state
 * between calls and leave their input unchanged.
 */
#include "mapchecks.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kalidora::testing {

namespace {

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

std::string where(double x, double y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

std::vector<std::string> mapProblems(const MapDocument& doc) {
    std::vector<std::string> problems;
    const double W = doc.width, H = doc.height;
    // The far edges count as on the map. A NaN fails these comparisons, so an object with a NaN
    // position is reported twice, as non-finite and as off the map.
    auto onMap = [&](double x, double y) { return x >= 0 && y >= 0 && x <= W && y <= H; };
    std::set<std::string> ids;
    // One set serves objects, lights, walls, floors and roofs, so a wall that repeats an object's
    // id is caught as well. insert() answers false in .second when the id was already there.
    auto id = [&](const std::string& v, const char* what) {
        if (v.empty() || !ids.insert(v).second)
            problems.push_back(std::string("repeated or empty id in ") + what);
    };
    for (const MapObject& o : doc.objects) {
        id(o.id, "objects");
        if (!finite({o.x, o.y, o.scale, o.rot, o.w, o.h, o.anchor[0], o.anchor[1], o.opacity}))
            problems.push_back("object with a non-finite number: " + o.key);
        if (!onMap(o.x, o.y)) problems.push_back("object off the map: " + o.key + " at " + where(o.x, o.y));
        if (o.w <= 0 || o.h <= 0 || o.scale <= 0) problems.push_back("object without a size: " + o.key);
    }
    for (const Light& l : doc.lights) {
        id(l.id, "lights");
        if (!finite({l.x, l.y, l.radius, l.intensity})) problems.push_back("light with a non-finite number");
        if (!onMap(l.x, l.y)) problems.push_back("light off the map at " + where(l.x, l.y));
    }
    for (const Wall& w : doc.walls) {
        id(w.id, "walls");
        if (!finite({w.x1, w.y1, w.x2, w.y2, w.thickness}))
            problems.push_back("wall with a non-finite number");
        if (!onMap(w.x1, w.y1) || !onMap(w.x2, w.y2))
            problems.push_back("wall off the map from " + where(w.x1, w.y1) + " to " + where(w.x2, w.y2));
    }
    for (const Floor& f : doc.floors) {
        id(f.id, "floors");
        if (!finite({f.x, f.y, f.w, f.h, f.rot.value_or(0)}))
            problems.push_back("floor with a non-finite number");
        // Just the centre is tested, so a floor may overhang the border; roofs below get no
        // position test at all.
        if (!onMap(f.x + f.w / 2, f.y + f.h / 2)) problems.push_back("floor centred off the map");
    }
    for (const Roof& r : doc.roofs) {
        id(r.id, "roofs");
        if (!finite({r.x, r.y, r.w, r.h})) problems.push_back("roof with a non-finite number");
    }
    if (!std::isfinite(doc.ambient)) problems.push_back("non-finite ambient");
    // Masks are indexed as row * maskW + column, so a wrong size would mean reads out of bounds or
    // skewed rows. The cast makes the product unsigned and wide before it is compared.
    for (const auto& m : doc.masks)
        if (m.size() != static_cast<std::size_t>(doc.maskW) * doc.maskH)
            problems.push_back("mask of the wrong size");
    return problems;
}

std::vector<std::string> fileProblems(const std::string& text) {
    std::vector<std::string> problems;
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        return {std::string("the file is not valid JSON: ") + e.what()};
    }
    // An explicit stack instead of recursion keeps deep nesting off the call stack. The pointers
    // stay valid because json is not changed during the walk.
    std::vector<const Json*> stack{&json};
    while (!stack.empty()) {
        const Json* v = stack.back();
        stack.pop_back();
        // JSON has no literal for NaN, and writers often put null in its place, so a null is
        // treated as a lost number.
        if (v->is_null()) problems.push_back("a null in the file");
        if (v->is_number_float() && !std::isfinite(v->get<double>()))
            problems.push_back("a non-finite number");
        if (v->is_structured())
            for (const auto& child : *v)
                stack.push_back(&child);
    }
    return problems;
}

// Each edge is checked as an interval: the walls on its line are sorted by start and swept, moving
// reach to the furthest end covered so far. For an edge from 0 to 300, pieces 0-120, 120-180 and
// 180-300 take reach to 300; without the middle one the sweep stops at 120 and the answer is
// false.
bool wallsClose(const MapDocument& doc, const Rect& r) {
    struct Edge {
        bool horizontal;
        double at, from, to;
    };
    const Edge edges[4] = {{true, r.y, r.x, r.x + r.w},
                           {true, r.y + r.h, r.x, r.x + r.w},
                           {false, r.x, r.y, r.y + r.h},
                           {false, r.x + r.w, r.y, r.y + r.h}};
    for (const Edge& e : edges) {
        std::vector<std::pair<double, double>> pieces;
        for (const Wall& w : doc.walls) {
            // The coordinates must match exactly, so a wall even slightly off the edge does not
            // count. Doors are not filtered out and close their part of the edge.
            const bool onLine =
                e.horizontal ? (w.y1 == e.at && w.y2 == e.at) : (w.x1 == e.at && w.x2 == e.at);
            if (!onLine) continue;
            const double a = e.horizontal ? std::min(w.x1, w.x2) : std::min(w.y1, w.y2);
            const double b = e.horizontal ? std::max(w.x1, w.x2) : std::max(w.y1, w.y2);
            pieces.push_back({a, b});
        }
        // The sweep needs the pieces in order of their start; unsorted, a later piece could look
        // like a gap.
        std::sort(pieces.begin(), pieces.end());
        double reach = e.from;
        for (const auto& [a, b] : pieces) {
            if (a > reach + 1e-9) break;
            // max() keeps a short piece lying inside a longer one from pulling reach back.
            reach = std::max(reach, b);
        }
        if (reach < e.to - 1e-9) return false;
    }
    return true;
}

std::vector<std::string> dungeonReachProblems(const DungeonResult& result) {
    std::vector<std::string> problems;
    const DungeonLayout& g = result.layout;
    const MapDocument& doc = result.doc;
    // A wall blocks the step between two neighbouring cells when its centre line crosses the
    // segment joining their centres (walls lie on the centres of rock cells).
    auto blocked = [&](int c, int r) {
        // Only the centre of the cell being entered is tested, for example x = 168 for column 3,
        // so a wall must cover that point within 0.5 px to stop the step.
        const double x = c * 48 + 24, y = r * 48 + 24;
        for (const Wall& w : doc.walls) {
            if (w.isDoor()) continue;
            const double minX = std::min(w.x1, w.x2), maxX = std::max(w.x1, w.x2);
            const double minY = std::min(w.y1, w.y2), maxY = std::max(w.y1, w.y2);
            if (x >= minX - 0.5 && x <= maxX + 0.5 && y >= minY - 0.5 && y <= maxY + 0.5) return true;
        }
        return false;
    };
    // Takes the larger of the layout and the map in cells, so both fit in seen. A 256 px map has
    // 256 / 48 + 1 = 6 columns, but its 8-column layout wins.
    const int cols = std::max(g.cols, doc.width / 48 + 1), rows = std::max(g.rows, doc.height / 48 + 1);
    std::vector<char> seen(static_cast<std::size_t>(cols) * rows, 0);
    const int c0 = static_cast<int>(std::floor(result.spawn.x / 48)),
              r0 = static_cast<int>(std::floor(result.spawn.y / 48));
    if (!g.isFloor(c0, r0)) problems.push_back("the spawn is not on the floor");
    std::vector<std::pair<int, int>> queue{{c0, r0}};
    seen[static_cast<std::size_t>(r0) * cols + c0] = 1;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        // The pair is copied, not referenced, because push_back below may move the vector's
        // storage. The loop uses an index for the same reason.
        const auto [c, r] = queue[k];
        // The flood got into rock, so some wall is missing. It stops at the first such cell, as
        // going on would spread through the rock and repeat the same report.
        if (!g.isFloor(c, r)) {
            problems.push_back("walls leave an opening into rock at cell " + std::to_string(c) + ", " +
                               std::to_string(r));
            return problems;
        }
        const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
        for (const auto& n : next) {
            // Has to come before the lookup in seen, which would otherwise be indexed out of
            // range.
            if (n[0] < 0 || n[1] < 0 || n[0] >= cols || n[1] >= rows) {
                problems.push_back("the flood leaves the map");
                return problems;
            }
            char& s = seen[static_cast<std::size_t>(n[1]) * cols + n[0]];
            if (s || blocked(n[0], n[1])) continue;
            // Marked when queued rather than when taken out, so a cell with several open
            // neighbours enters the queue once.
            s = 1;
            queue.push_back({n[0], n[1]});
        }
    }
    for (const Point& p : result.roomCentres) {
        const int c = static_cast<int>(std::floor(p.x / 48)), r = static_cast<int>(std::floor(p.y / 48));
        // Reached when the flood ended without a leak, so an unseen centre means the room is cut
        // off from the spawn even with its doors open.
        if (!seen[static_cast<std::size_t>(r) * cols + c])
            problems.push_back("room at cell " + std::to_string(c) + ", " + std::to_string(r) +
                               " out of reach");
    }
    return problems;
}

} // namespace kalidora::testing
