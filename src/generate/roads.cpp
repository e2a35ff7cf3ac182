/*
 * Paints roads into the earth mask, lays wooden bridges where they cross water and links doors to
 * the nearest usable road. paintRoad also records each road in b.notes.roads, and the other two
 * entry points work from that list, so roads come first. Both measure water with waterAlong and
 * pass the wet stretch, as fractions of the segment, to buildBridge.
 */
#include <cmath>

#include "base/stablemath.h"
#include "base/stablesort.h"
#include "generate/mapbuilding.h"

namespace kalidora {

namespace {

double length(Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

// Lays a narrower, weaker stroke over a wider one so the middle is denser: width 40 gives strokes
// of 22 and 14.4. The notes keep the full width, which roadClearance halves.
void paintRoad(MapBuild& b, const std::vector<Point>& pts, double width, double strength,
               const std::string& tag) {
    paintStroke(b.doc, MaskChannel::Earth, pts, 0.55 * width, strength);
    paintStroke(b.doc, MaskChannel::Earth, pts, 0.36 * width, 0.75 * strength);
    b.notes.roads.push_back({pts, width, tag});
}

// Samples 35 inner points and leaves out both ends. first and last enclose every wet sample,
// including dry ground between two channels, and first stays negative when no sample exceeds 0.25.
WaterSpan waterAlong(const MapDocument& doc, Point a, Point b) {
    WaterSpan span;
    for (int k = 1; k <= 35; ++k) {
        const double t = k / 36.0;
        const Point p = lerp(a, b, t);
        const double w = waterAt(doc, p.x, p.y);
        span.max = std::fmax(span.max, w);
        if (w > 0.25) {
            if (span.first < 0) span.first = t;
            span.last = t;
        }
    }
    return span;
}

// Extends the wet stretch by 0.02 at both ends so the deck reaches land. From (0,0) to (400,0)
// with 0.4 to 0.6 wet, P is at 152 and Q at 248, so the deck is 130 long and centred on 200. The
// rectangle is stored unturned around that centre, with the angle in rot.
void buildBridge(MapBuild& b, Point a, Point c, double roadWidth, double first, double last) {
    const double s = clampValue(first - 0.02, 0, 1), e = clampValue(last + 0.02, 0, 1);
    const Point P = lerp(a, c, s), Q = lerp(a, c, e);
    const Point C{(P.x + Q.x) / 2, (P.y + Q.y) / 2};
    double L = length(P, Q);
    if (L == 0) L = 1;
    Floor f;
    f.id = newId();
    f.x = C.x - (L + 34) / 2;
    f.y = C.y - (roadWidth + 16) / 2;
    f.w = L + 34;
    f.h = roadWidth + 16;
    f.material = "wood";
    f.rot = stableAtan2(Q.y - P.y, Q.x - P.x);
    b.doc.floors.push_back(f);

    // The posts draw from their own generator so a bridge looks the same wherever it is built from.
    SeededRandom posts = makeSeededRandom("puente:" + shortestNumber(roundHalfUp(C.x)) + ":" +
                                          shortestNumber(roundHalfUp(C.y)));
    // Unit vector across the bridge. A road 30 wide puts one post 37 from the centre line on
    // either side.
    const Point n{-(Q.y - P.y) / L, (Q.x - P.x) / L};
    const double off = (roadWidth + 16) / 2 + 14;
    placeAsset(b, posts, "tocon.svg", C.x + n.x * off, C.y + n.y * off, 0.85, 0.0);
    placeAsset(b, posts, "tocon.svg", C.x - n.x * off, C.y - n.y * off, 0.85, 0.0);
}

int bridgeRoads(MapBuild& b) {
    if (b.notes.roads.empty()) return 0;
    std::vector<Point> existing;
    for (const Floor& f : b.doc.floors)
        // Every bridge carries its angle, even a level one (0); piers and jetties carry none.
        if (f.material == "wood" && f.rot) existing.push_back({f.x + f.w / 2, f.y + f.h / 2});
    int built = 0;
    for (const AnnotatedRoad& road : b.notes.roads) {
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i) {
            const Point A = road.pts[i], B = road.pts[i + 1];
            const WaterSpan span = waterAlong(b.doc, A, B);
            if (span.max <= 0.25 || span.first < 0) continue;
            // buildBridge centres its deck on this same point, so a later run finds the bridge
            // within 70 and does not build it again.
            const Point M = lerp(A, B, (span.first + span.last) / 2);
            bool near = false;
            for (const Point& c : existing)
                if (length(c, M) < 70) near = true;
            if (near) continue;
            buildBridge(b, A, B, std::fmax(24, road.width > 0 ? road.width : 30), span.first, span.last);
            ++built;
        }
    }
    if (built > 0) stableSortByKey(b.doc.floors, [](const Floor& f) { return f.y; });
    return built;
}

bool connectDoorToRoad(MapBuild& b, double x, double y, double width) {
    if (b.notes.roads.empty()) return false;
    const Point door{x, y};
    struct Candidate {
        Point p;
        double d;
    };
    std::vector<Candidate> candidates;
    auto consider = [&](Point p) {
        const double d = length(door, p);
        if (d > 0.8 * width) candidates.push_back({p, d});
    };
    for (const AnnotatedRoad& road : b.notes.roads) {
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i) {
            const Point A = road.pts[i], B = road.pts[i + 1];
            // Steps are at least 24 long on longer segments: length 100 gives 4 steps of 25. The
            // segment's end is left out because the next segment starts there; the road's last
            // point is added after the loop.
            const int n = std::max(1, static_cast<int>(std::floor(length(A, B) / 24)));
            for (int k = 0; k < n; ++k)
                consider(lerp(A, B, static_cast<double>(k) / n));
        }
        if (!road.pts.empty()) consider(road.pts.back());
    }
    stableSortByKey(candidates, [](const Candidate& c) { return c.d; });
    // Each candidate costs a full water walk, so only the 24 nearest are tried.
    if (candidates.size() > 24) candidates.resize(24);

    std::optional<Candidate> bestWet;
    WaterSpan bestSpan;
    double bestLength = std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
        const WaterSpan span = waterAlong(b.doc, door, c.p);
        // Candidates are sorted by distance, so the first dry one is also the shortest dry path.
        if (span.max <= 0.22) {
            paintRoad(b, {door, c.p}, width, 0.9, "door");
            return true;
        }
        // Water between 0.22 and 0.25 leaves no span to bridge. Its infinite length cannot beat
        // the starting value, so such a candidate is not chosen.
        const double wet = span.first < 0 ? std::numeric_limits<double>::infinity() : span.last - span.first;
        if (wet < bestLength) {
            bestLength = wet;
            bestWet = c;
            bestSpan = span;
        }
    }
    if (!bestWet) return false;
    buildBridge(b, door, bestWet->p, width, bestSpan.first, bestSpan.last);
    paintRoad(b, {door, bestWet->p}, width, 0.9, "door");
    return true;
}

} // namespace kalidora
