#include "render/visibilitypolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalidora {

double distanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    double len2 = dx * dx + dy * dy;
    if (std::sqrt(len2) < 0.001) return std::hypot(px - x1, py - y1);
    double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

double intoTurn(double a) {
    a = std::fmod(a, kTurn);
    if (a < 0) a += kTurn;
    if (a >= kTurn) a -= kTurn;
    return a;
}

struct Candidate {
    const Wall* wall;
    double distance;
};

} // namespace

std::vector<Point> visibilityPolygon(const Light& light, const std::vector<const Wall*>& occluders,
                                     double radius) {
    const double lx = light.x, ly = light.y;
    std::vector<Candidate> near;
    for (const Wall* w : occluders) {
        double d = distanceToSegment(lx, ly, w->x1, w->y1, w->x2, w->y2);
        if (d < radius + 40) near.push_back({w, d});
    }
    if (near.empty()) return {};
    // Nearest walls first: a ray can stop testing once the next wall is no closer than its best hit,
    // which gives the same points as testing every wall and keeps crowded rooms fast.
    std::stable_sort(near.begin(), near.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

    std::vector<double> angles;
    angles.reserve(40 + near.size() * 6);
    for (int k = 0; k < 40; ++k)
        angles.push_back(k * kTurn / 40);
    for (const auto& c : near) {
        for (auto [ex, ey] : {std::pair{c.wall->x1, c.wall->y1}, std::pair{c.wall->x2, c.wall->y2}}) {
            double a = std::atan2(ey - ly, ex - lx);
            for (double off : {0.0, -0.00025, 0.00025})
                angles.push_back(intoTurn(a + off));
        }
    }
    std::sort(angles.begin(), angles.end());

    // Walls are also filed by the directions they cover as seen from the light, so a ray only
    // tests the walls it can meet. A wall passing within 1 px of the light may cover any direction.
    const int bins = std::clamp(int(near.size()), 64, 4096);
    const double perBin = bins / kTurn;
    std::vector<std::vector<const Candidate*>> binned(bins);
    for (const auto& c : near) {
        const Wall& w = *c.wall;
        double a1 = std::atan2(w.y1 - ly, w.x1 - lx), a2 = std::atan2(w.y2 - ly, w.x2 - lx);
        double span = std::remainder(a2 - a1, kTurn);
        if (c.distance < 1.0 || !std::isfinite(span)) {
            for (auto& b : binned)
                b.push_back(&c);
            continue;
        }
        double from = intoTurn(span >= 0 ? a1 : a2) - 1e-6;
        double to = from + std::abs(span) + 2e-6;
        long first = long(std::floor(from * perBin)), last = long(std::floor(to * perBin));
        for (long b = first; b <= last && b < first + bins; ++b)
            binned[((b % bins) + bins) % bins].push_back(&c);
    }

    std::vector<Point> points;
    points.reserve(angles.size());
    for (double a : angles) {
        double dx = std::cos(a), dy = std::sin(a);
        double best = 100000;
        int bin = std::clamp(int(std::floor(a * perBin)), 0, bins - 1);
        for (const Candidate* c : binned[bin]) {
            if (c->distance >= best || c->distance >= radius) break;
            const Wall& w = *c->wall;
            double ex = w.x2 - w.x1, ey = w.y2 - w.y1;
            double cross = dx * ey - dy * ex;
            if (std::abs(cross) < 0.000000001) continue;
            double wx = w.x1 - lx, wy = w.y1 - ly;
            double m = (wx * ey - wy * ex) / cross;
            double p = (wx * dy - wy * dx) / cross;
            if (m > 0.5 && p >= 0 && p <= 1 && m < best) best = m;
        }
        double reach = std::min(best, radius);
        points.push_back({lx + dx * reach, ly + dy * reach});
    }
    return points;
}

} // namespace kalidora
