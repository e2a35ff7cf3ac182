/*
 * Breadth-first walks over a level's walkable bodies, both seeded with the bodies under the spawn
 * and sharing the gap and standing tests below. bodyReachability spreads by jumps and ladders
 * until the queue is empty, then sorts the bodies into two lists. doorReachableFromSpawn ignores
 * ladders and stops at the first body under the door. platformSurfaceAt stands apart: it is a
 * plain scan for the surface at one x.
 */
#include "generate/scenes/platformreachability.h"

#include <algorithm>
#include <deque>

namespace kalidora {

namespace {

// A body whose span is not a number is out of every jump's reach.
double horizontalGap(const PlatformBody& a, const PlatformBody& b) {
    // Without this test a NaN would lose every comparison inside std::max, leaving 0.0, and the
    // body would count as touching.
    if (std::isnan(a.x + a.w + b.x + b.w)) return std::numeric_limits<double>::infinity();
    // Spans 0–100 and 180–260 give max(0, 80, −260) = 80; overlapping spans make both differences
    // negative, so 0.
    return std::max({0.0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
}

// Strict on both sides: a ladder starting at x 100 does not overlap a body that ends at 100.
bool overlapsX(double ax, double aw, double bx, double bw) {
    return ax < bx + bw && bx < ax + aw;
}

// Bodies standing under a point: x within the span ± 2 and the top within 6 of y.
bool standsOn(const PlatformBody& b, Point p) {
    return p.x >= b.x - 2 && p.x <= b.x + b.w + 2 && std::fabs(b.y - p.y) <= 6;
}

} // namespace

bool isWalkableBody(const PlatformBody& body) {
    return body.kind == "ground" || body.kind == "platform" || body.kind == "oneway" || body.kind == "moving";
}

std::optional<double> platformSurfaceAt(const PlatformLevel& level, double x, double minY) {
    std::optional<double> best;
    for (const PlatformBody& b : level.platforms) {
        if (!isWalkableBody(b)) continue;
        // The negated form skips a body whose numbers are NaN, so best never becomes NaN.
        if (!(x >= b.x - 0.01 && x <= b.x + b.w + 0.01)) continue;
        if (!(b.y >= minY - 0.01)) continue;
        if (!best || b.y < *best) best = b.y;
    }
    return best;
}

Reachability bodyReachability(const std::vector<PlatformBody>& bodies, const std::vector<Ladder>& ladders,
                              Point spawn, ReachOptions options) {
    const std::size_t n = bodies.size();
    std::vector<bool> walkable(n), reached(n, false);
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < n; ++i) {
        walkable[i] = isWalkableBody(bodies[i]);
        // Several bodies may start the walk; with none under the spawn, every walkable body ends
        // up unreachable.
        if (walkable[i] && standsOn(bodies[i], spawn)) {
            reached[i] = true;
            queue.push_back(i);
        }
    }
    // Each newly reached body is tried once against every body not yet reached and every ladder not
    // yet climbed: the same closure as repeating the rules until nothing changes, in O(n²).
    std::vector<bool> climbed(ladders.size(), false);
    // The ladder loop offers bodies without checking them, so the test is made here. Marking
    // before queueing keeps each body from being queued twice.
    auto reach = [&](std::size_t j) {
        if (!walkable[j] || reached[j]) return;
        reached[j] = true;
        queue.push_back(j);
    };
    while (!queue.empty()) {
        const PlatformBody& a = bodies[queue.front()];
        queue.pop_front();
        // y grows downward, so only the rise is limited: by default a body at y 500 leads to tops
        // at 360 or anywhere lower.
        for (std::size_t j = 0; j < n; ++j)
            if (walkable[j] && !reached[j] && horizontalGap(a, bodies[j]) <= options.maxGap &&
                bodies[j].y >= a.y - options.maxRise)
                reach(j);
        for (std::size_t k = 0; k < ladders.size(); ++k) {
            const Ladder& l = ladders[k];
            // Ladders are taken only from the foot. One whose foot does not match stays unclimbed
            // and is tried again from later bodies.
            if (climbed[k] || !overlapsX(a.x, a.w, l.x, l.w) || !(std::fabs(a.y - (l.y + l.h)) <= 6))
                continue;
            climbed[k] = true;
            for (std::size_t j = 0; j < n; ++j)
                if (overlapsX(bodies[j].x, bodies[j].w, l.x, l.w) && std::fabs(bodies[j].y - l.y) <= 6)
                    reach(j);
        }
    }
    Reachability out;
    for (std::size_t i = 0; i < n; ++i)
        if (walkable[i]) (reached[i] ? out.reachable : out.unreachable).push_back(i);
    return out;
}

Reachability platformReachability(const PlatformLevel& level, ReachOptions options) {
    return bodyReachability(level.platforms, level.ladders, level.spawn, options);
}

bool doorReachableFromSpawn(const PlatformLevel& level, const PlatformDoor& door, double maxGap) {
    const auto& bodies = level.platforms;
    // A door at (100, 388) of 72 × 112 has its foot at (136, 500).
    const Point foot{door.x + door.w / 2, door.y + door.h};
    std::vector<bool> seen(bodies.size(), false), goal(bodies.size(), false);
    std::deque<std::size_t> queue;
    bool anyGoal = false;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!isWalkableBody(bodies[i])) continue;
        goal[i] = standsOn(bodies[i], foot);
        anyGoal = anyGoal || goal[i];
        if (standsOn(bodies[i], level.spawn)) {
            seen[i] = true;
            queue.push_back(i);
        }
    }
    if (!anyGoal) return false;
    while (!queue.empty()) {
        const std::size_t i = queue.front();
        queue.pop_front();
        if (goal[i]) return true;
        for (std::size_t j = 0; j < bodies.size(); ++j) {
            if (seen[j] || !isWalkableBody(bodies[j])) continue;
            // Height counts both ways here, so a drop of 200 is refused although bodyReachability
            // would allow it.
            if (horizontalGap(bodies[i], bodies[j]) <= maxGap &&
                std::fabs(bodies[i].y - bodies[j].y) <= 160) {
                seen[j] = true;
                queue.push_back(j);
            }
        }
    }
    return false;
}

} // namespace kalidora
