// Ladders up to the wide ledges, the repair that makes every body reachable from the ground, and
// the limits that keep moving bodies clear of doors and ladders.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/stablesort.h"
#include "generate/scenes/platformbuild.h"
#include "generate/scenes/platformreachability.h"

namespace kalidora::platformbuild {

namespace {

constexpr double kLadderW = 48;

// Space between two spans on the x axis; 0 when they overlap.
double spanGap(double ax, double aw, double bx, double bw) {
    return std::max({0.0, bx - (ax + aw), ax - (bx + bw)});
}

// True when the ladder stands wholly to one side of the object with the margin free; exactly the
// margin is enough. For an object at 300, 70 wide, with margin 30, x must be at most 222 or at
// least 400.
bool keepsClear(double x, double ox, double ow, double margin) {
    return x + kLadderW + margin <= ox || x >= ox + ow + margin;
}

} // namespace

// Returns the left edge of a ladder on this ledge, kept 12 px from both ends. That needs a ledge
// of 72 px (12 + 48 + 12); a narrower one gives nullopt. Spots are tried every 8 px from the left.
std::optional<double> ladderSpot(LevelFrame& f, const PlatformBody& ledge, const std::vector<Ladder>& ladders,
                                 const std::vector<PlatformDoor>& doors) {
    const double lo = roundHalfUp(ledge.x + 12);
    const double hi = roundHalfUp(rightEnd(ledge) - 12 - kLadderW);
    if (!(lo <= hi)) return std::nullopt;
    std::vector<double> candidates;
    for (double x = lo; x <= hi; x += 8) {
        const bool clear = std::all_of(doors.begin(), doors.end(),
                                       [&](const PlatformDoor& d) { return keepsClear(x, d.x, d.w, 30); }) &&
                           std::all_of(ladders.begin(), ladders.end(),
                                       [&](const Ladder& l) { return keepsClear(x, l.x, l.w, 8); });
        if (clear) candidates.push_back(x);
    }
    // Taking the first or last free spot puts the ladder near an end of the ledge. The draw
    // happens only when a free spot exists.
    if (!candidates.empty()) return f.c(0.5) ? candidates.front() : candidates.back();
    // Every spot is close to a door: the one farthest from its nearest door.
    double best = lo;
    // Starting below zero lets the first spot win even if it lies right on a door. Ties keep the
    // earlier spot, so with no doors at all the answer is lo.
    double bestDistance = -1;
    for (double x = lo; x <= hi; x += 8) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const PlatformDoor& d : doors)
            nearest = std::min(nearest, spanGap(x, kLadderW, d.x, d.w));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = x;
        }
    }
    return best;
}

// Gives one or two wide ledges a ladder down to the ground, lowest ledges first. The result runs
// parallel to ledges and marks those served here.
std::vector<bool> placeLadders(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                               std::vector<Ladder>& ladders, const std::vector<PlatformDoor>& doors) {
    std::vector<bool> laddered(ledges.size(), false);
    std::vector<std::size_t> wide;
    for (std::size_t i = 0; i < ledges.size(); ++i) {
        const PlatformBody& l = ledges[i];
        if (l.kind == "platform" && l.w >= 144 && f.G - l.y >= 110) wide.push_back(i);
    }
    stableSort(wide, [&](std::size_t a, std::size_t b) {
        if (ledges[a].y != ledges[b].y) return ledges[a].y > ledges[b].y;
        return ledges[a].x < ledges[b].x;
    });
    // The second ladder is drawn for only when three or more ledges qualify; with fewer, no random
    // number is used.
    const int wanted = wide.size() >= 3 && f.c(0.6) ? 2 : 1;
    int placed = 0;
    for (std::size_t i : wide) {
        if (placed >= wanted) break;
        const PlatformBody& l = ledges[i];
        const auto x = ladderSpot(f, l, ladders, doors);
        if (!x) continue;
        // The ladder's top is the ledge's top and its foot the ground: with G = 720 and a ledge at
        // 590 it is 130 px high.
        ladders.push_back({*x, l.y, kLadderW, f.G - l.y, Json::object()});
        laddered[i] = true;
        ++placed;
    }
    return laddered;
}

// Mends one body per round, then asks bodyReachability again, because one ladder or removal can
// change the answer for the others. A narrow body is removed and a wide one gets a ladder. It
// stops when all are reached, or after ten rounds.
void repairReachability(LevelFrame& f, const PlatformBody& ground, std::vector<PlatformBody>& ledges,
                        std::vector<bool>& laddered, std::vector<PlatformBody>& walkways,
                        std::vector<Ladder>& ladders, const std::vector<PlatformDoor>& doors) {
    for (int round = 0; round < 10; ++round) {
        std::vector<PlatformBody> bodies{ground};
        bodies.insert(bodies.end(), ledges.begin(), ledges.end());
        bodies.insert(bodies.end(), walkways.begin(), walkways.end());
        const Reachability reach = bodyReachability(bodies, ladders, {f.W / 2, f.G}, {100, 140});
        if (reach.unreachable.empty()) return;
        std::size_t lowest = reach.unreachable.front();
        for (std::size_t i : reach.unreachable) {
            const PlatformBody& b = bodies[i];
            const PlatformBody& l = bodies[lowest];
            // The lowest body goes first, leftmost on a tie, since a ladder to it may open the way
            // to those above.
            if (b.y > l.y || (b.y == l.y && b.x < l.x)) lowest = i;
        }
        if (lowest == 0) return; // the ground itself: nothing here can mend it
        const bool isLedge = lowest - 1 < ledges.size();
        // Index 0 in bodies is the ground, then come ledges, then walkways. With five ledges,
        // index 7 is walkways[7 - 1 - 5], the second one.
        const std::size_t at = isLedge ? lowest - 1 : lowest - 1 - ledges.size();
        PlatformBody& body = isLedge ? ledges[at] : walkways[at];
        // The body must stand still before it gets a ladder, whose top is fixed at body.y.
        if (body.kind == "moving") dropMotion(body);
        if (body.w < 120) {
            if (isLedge) {
                ledges.erase(ledges.begin() + static_cast<std::ptrdiff_t>(at));
                // The flags are matched to ledges by position, so both must lose the same entry.
                laddered.erase(laddered.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                walkways.erase(walkways.begin() + static_cast<std::ptrdiff_t>(at));
            }
            // body now refers to an erased place and the indices have shifted, so the round ends
            // here and everything is rebuilt.
            continue;
        }
        const auto x = ladderSpot(f, body, ladders, doors);
        if (!x) return;
        ladders.push_back({*x, body.y, kLadderW, f.G - body.y, Json::object()});
        stableSort(ladders, [](const Ladder& a, const Ladder& b) { return a.x < b.x; });
    }
}

// Shortens each travel so the body stops 10 px short of doors and ladders. Call it once the
// ladders are final, as a ladder added later would not be counted.
void limitMotions(std::vector<PlatformBody>& bodies, const std::vector<PlatformDoor>& doors,
                  const std::vector<Ladder>& ladders) {
    struct Box {
        double x, y, w, h;
    };
    std::vector<Box> obstacles;
    for (const PlatformDoor& d : doors)
        obstacles.push_back({d.x, d.y, d.w, d.h});
    for (const Ladder& l : ladders)
        obstacles.push_back({l.x, l.y, l.w, l.h});
    for (PlatformBody& b : bodies) {
        if (b.kind != "moving" || !b.motion) continue;
        const bool alongX = b.motion->axis == "x";
        double limit = b.motion->range;
        for (const Box& o : obstacles) {
            // The obstacle must share the body's band across the travel to be in its way.
            const bool across =
                alongX ? (b.y < o.y + o.h && o.y < b.y + b.h) : (b.x < o.x + o.w && o.x < b.x + b.w);
            if (!across) continue;
            const double gap = alongX ? spanGap(b.x, b.w, o.x, o.w) : spanGap(b.y, b.h, o.y, o.h);
            const bool overlap =
                alongX ? (b.x < o.x + o.w && o.x < b.x + b.w) : (b.y < o.y + o.h && o.y < b.y + b.h);
            // A gap of 40 px allows a range of 30. A body already touching the obstacle gets 0 and
            // so becomes fixed below.
            limit = std::min(limit, overlap ? 0.0 : gap - 10);
        }
        const double range = roundHalfUp(std::max(0.0, limit));
        // The same 12 px minimum as in setMotion: a gap of 22 still moves, one of 21 does not.
        if (range < 12)
            dropMotion(b);
        else
            b.motion->range = range;
    }
}

} // namespace kalidora::platformbuild
