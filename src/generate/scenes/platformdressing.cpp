// What is laid on a finished layout: the spawn point, hazards, coins, enemies and props. Each keeps
// clear of what came before it, so the order of the steps shapes the level.
#include <algorithm>
#include <cmath>

#include "base/stablemath.h"
#include "base/stablesort.h"
#include "generate/scenes/platformbuild.h"
#include "generate/scenes/platformlevel.h"

namespace kalidora::platformbuild {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Range {
    double lo, hi;
    bool holds(double x) const { return x >= lo && x <= hi; }
};

// Two spans closer than `margin` (or overlapping).
bool near(double ax, double aw, double bx, double bw, double margin) {
    // Strict comparisons, so spans exactly `margin` apart do not count as near: 0–100 and 110–130
    // with a margin of 10 are clear of each other.
    return ax < bx + bw + margin && bx < ax + aw + margin;
}

double centreOf(const PlatformDoor& d) {
    return d.x + d.w / 2;
}

// ---- spawn -------------------------------------------------------------------------------------------

double freePosition(const LevelFrame& f, double preferred, const std::vector<Range>& blocked) {
    // Free means at least 120 px from both level sides and outside every range; range ends count
    // as blocked.
    auto isFree = [&](double x) {
        if (x < 120 || x > f.W - 120) return false;
        return std::none_of(blocked.begin(), blocked.end(), [&](const Range& r) { return r.holds(x); });
    };
    if (isFree(preferred)) return preferred;
    // Walks outwards in steps of 8, left before right, so the nearest free step wins and a tie
    // goes left. With 780–830 blocked and 800 preferred it tries 792, 808, 784 and 816, then
    // answers 776.
    for (double d = 8; d <= f.W; d += 8) {
        if (isFree(preferred - d)) return preferred - d;
        if (isFree(preferred + d)) return preferred + d;
    }
    // With no free step the answer may still lie in a blocked range, which is why chooseSpawnX
    // checks it again.
    return clamp(preferred, 120, f.W - 120);
}

} // namespace

// Aims for the middle of the central gap between doors, which must come ordered from left to
// right: doors at 300–364 and 1200–1264 give 782. The search for a free place near it then loosens
// its demands step by step. It draws nothing from the generator, so changes here leave the random
// stream as it was.
double chooseSpawnX(const LevelFrame& f, const std::vector<PlatformDoor>& doors,
                    const std::vector<Ladder>& ladders) {
    double preferred = f.W / 2;
    if (doors.size() >= 2) {
        const std::size_t h = doors.size() / 2;
        preferred = (rightEnd(doors[h - 1]) + doors[h].x) / 2;
    } else if (doors.size() == 1) {
        preferred = rightEnd(doors[0]) + 230;
    }
    auto doorRanges = [&](double widen) {
        std::vector<Range> r;
        for (const PlatformDoor& d : doors)
            r.push_back({d.x - widen, d.x + d.w + widen});
        return r;
    };
    auto nearDoor = [&](double x) {
        return std::any_of(doors.begin(), doors.end(),
                           [&](const PlatformDoor& d) { return std::fabs(x - centreOf(d)) < 100; });
    };
    std::vector<Range> blocked = doorRanges(68);
    for (const Ladder& l : ladders)
        blocked.push_back({l.x - 92, l.x + l.w + 92});
    double x = freePosition(f, preferred, blocked);
    // Ladders are given up first, then most of the distance to doors (68 px down to 6). Each retry
    // starts again from the preferred point, and only when the last answer is within 100 px of a
    // door's centre.
    if (nearDoor(x)) x = freePosition(f, preferred, doorRanges(68));
    if (nearDoor(x)) x = freePosition(f, preferred, doorRanges(6));
    return roundHalfUp(clamp(x, 120, f.W - 120));
}

namespace {

// ---- hazards -----------------------------------------------------------------------------------------

PlatformBody hazard(double x, double y, double w, double h, const char* style) {
    PlatformBody b;
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = h;
    b.kind = "hazard";
    b.style = style;
    return b;
}

// Works in three passes: ground hazards in the outer stretches, spikes on one ledge, then lava on
// another for dark themes that got none on the ground. Only the ground pass draws random numbers.
// `laddered` is read by ledge index, so it must match `ledges` in length and order.
std::vector<PlatformBody> layHazards(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                                     const std::vector<Ladder>& ladders,
                                     const std::vector<PlatformDoor>& doors,
                                     const std::vector<bool>& laddered, Point spawn) {
    std::vector<PlatformBody> out;
    struct Stretch {
        double lo, hi, cursor;
    };
    // Ground hazards go only to the outer sides of the doors and the spawn, at least 64 px from
    // both, so the ground between the doors stays free. With the first door at 300 and the spawn
    // further right, the left stretch runs from 26 to 236. Stretches under 64 px are dropped.
    std::vector<Stretch> stretches;
    if (!doors.empty()) {
        const double before = std::min(spawn.x, doors.front().x) - 64;
        if (before - 26 >= 64) stretches.push_back({26, before, 26});
        const double after = std::max(spawn.x, rightEnd(doors.back())) + 64;
        if (f.W - 26 - after >= 64) stretches.push_back({after, f.W - 26, after});
    }
    // The first stretch is tried first, so this flip decides which side gets the hazards. It is
    // drawn only when both sides exist; one stretch uses no draw, which shifts all later ones.
    if (stretches.size() == 2 && f.c(0.5)) std::swap(stretches[0], stretches[1]);

    struct Wanted {
        double w, h, y;
        const char* style;
    };
    std::vector<Wanted> wanted;
    // Stands on the ground, its bottom edge at G.
    wanted.push_back({roundHalfUp(clamp(f.r(64, 92), 56, 120)), 16, f.G - 16, "metal"});
    // A dark theme skips the chance draw, because the left side of the test already decides.
    if (isDarkPlatformTheme(f.theme) || f.c(0.5))
        wanted.push_back(
            {roundHalfUp(clamp(f.r(84, 120), 72, 150)), 30, f.G - 6, "lava"}); // sunk into the ground
    bool groundLava = false;
    for (const Wanted& want : wanted) {
        for (Stretch& s : stretches) {
            if (s.hi - s.lo < want.w + 24) continue;
            // A ladder near any part of the stretch rules out the whole stretch, not just the
            // piece beside it.
            const bool ladderNear = std::any_of(ladders.begin(), ladders.end(), [&](const Ladder& l) {
                return near(s.lo, s.hi - s.lo, l.x, l.w, 8);
            });
            if (ladderNear || s.hi - s.cursor < want.w) continue;
            const double x = roundHalfUp(std::min(s.cursor, s.hi - want.w));
            if (x >= 20 && x + want.w <= f.W - 20) {
                out.push_back(hazard(x, want.y, want.w, want.h, want.style));
                groundLava = groundLava || std::string(want.style) == "lava";
                // Leaves 16 px before the next hazard in this stretch. In 26–236 an 80 px metal
                // strip lands at 26 and moves the cursor to 122, where 100 px of lava still fits.
                s.cursor = x + want.w + 16;
            }
            // Each wanted hazard is placed at most once, in the first stretch that has room; with
            // no such stretch it is left out.
            break;
        }
    }

    // Spikes on the lowest wide ledge that has no ladder of its own.
    std::optional<std::size_t> spiked;
    for (std::size_t i = 0; i < ledges.size(); ++i) {
        const PlatformBody& l = ledges[i];
        if (l.kind != "platform" || laddered[i] || l.w < 150) continue;
        if (!spiked || l.y > ledges[*spiked].y || (l.y == ledges[*spiked].y && l.x < ledges[*spiked].x))
            spiked = i;
    }
    if (spiked) {
        const PlatformBody& l = ledges[*spiked];
        // Spikes sit near the right end, leaving the rest of the top clear to land on: a 200 px
        // ledge at 400 gets them from 506 to 576.
        const double s = std::min(70.0, l.w - 60);
        out.push_back(hazard(l.x + l.w - 24 - s, l.y - 14, s, 14, "metal"));
    }
    // Dark levels always burn somewhere: on a second ledge when the ground had no room. A hazard rides
    // only on a fixed ledge, since hazards do not move with their body.
    if (isDarkPlatformTheme(f.theme) && !groundLava) {
        for (std::size_t i = 0; i < ledges.size(); ++i) {
            const PlatformBody& l = ledges[i];
            if (spiked && i == *spiked) continue;
            // Takes the first fitting ledge in list order, not the lowest, and skips the spiked
            // one so that no ledge carries both.
            if (l.kind != "platform" || laddered[i] || l.w < 120) continue;
            const double s = std::min(88.0, l.w - 46);
            out.push_back(hazard(roundHalfUp(l.x + l.w - 16 - s), l.y - 16, s, 16, "lava"));
            break;
        }
    }
    return out;
}

// ---- coins -------------------------------------------------------------------------------------------

std::vector<Point> layCoins(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                            const std::vector<PlatformBody>& walkways, const std::vector<Ladder>& ladders,
                            const std::vector<PlatformDoor>& doors, const std::vector<PlatformBody>& hazards,
                            std::vector<Point> coins) {
    for (Point& c : coins)
        c = {q2(c.x), q2(c.y)};
    // The roll gives 3 to 6, raised to the number of coins the layout brought and capped at 6.
    // Five layout coins and a roll of 4 make a target of 5. The draw is made even when the
    // layout's coins settle the number.
    const std::size_t target = static_cast<std::size_t>(
        clamp(std::max(3 + std::floor(f.rng.next() * 4), double(coins.size())), 3, 6));
    auto inHazard = [&](Point p) {
        return std::any_of(hazards.begin(), hazards.end(), [&](const PlatformBody& h) {
            return p.x >= h.x - 12 && p.x <= h.x + h.w + 12 && p.y >= h.y - 18 && p.y <= h.y + h.h + 12;
        });
    };
    // Spreads n coins evenly without using the ends, rising from 34 px above `top` towards 56 in
    // the middle. Three over a 200 px ledge at 400 stand at 450, 500 and 550. Coins too near the
    // level's top or a hazard are skipped, so fewer than n may appear.
    auto arc = [&](double x, double top, double w, std::size_t n) {
        for (std::size_t k = 1; k <= n; ++k) {
            const double t = double(k) / double(n + 1);
            const Point p{q2(x + w * t), q2(top - 34 - 22 * stableSin(kPi * t))};
            if (p.y < 30 || inHazard(p)) continue;
            coins.push_back(p);
        }
    };

    std::vector<PlatformBody> bodies;
    // Moving bodies are left out, since a coin is a fixed point and would not travel with them.
    for (const auto* list : {&ledges, &walkways})
        for (const PlatformBody& b : *list)
            if ((b.kind == "platform" || b.kind == "oneway") && b.w >= 120) bodies.push_back(b);
    // Widest first, then higher, then further left, so the order does not hang on which list a
    // body came from unless all three are equal.
    stableSort(bodies, [](const PlatformBody& a, const PlatformBody& b) {
        if (a.w != b.w) return a.w > b.w;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    for (const PlatformBody& b : bodies) {
        if (coins.size() >= target) break;
        const bool covered = std::any_of(coins.begin(), coins.end(), [&](Point c) {
            return c.x >= b.x - 8 && c.x <= b.x + b.w + 8 && c.y >= b.y - 100 && c.y <= b.y;
        });
        // The break above ensures the target exceeds the count here, so the unsigned subtraction
        // cannot wrap.
        if (!covered) arc(b.x, b.y, b.w, std::min<std::size_t>(3, target - coins.size()));
    }
    // Below three coins, arcs 170 px wide are tried on the ground, clear of doors, ladders,
    // hazards and other coins. Each try costs one draw, whether it succeeds or not.
    for (int tries = 0; tries < 16 && coins.size() < 3; ++tries) {
        const double j = roundHalfUp(f.r(70, f.W - 240));
        const bool clear =
            std::none_of(doors.begin(), doors.end(),
                         [&](const PlatformDoor& d) { return near(j, 170, d.x, d.w, 20); }) &&
            std::none_of(ladders.begin(), ladders.end(),
                         [&](const Ladder& l) { return near(j, 170, l.x, l.w, 16); }) &&
            std::none_of(hazards.begin(), hazards.end(),
                         [&](const PlatformBody& h) { return near(j, 170, h.x, h.w, 12); }) &&
            std::all_of(coins.begin(), coins.end(), [&](Point c) { return std::fabs(j + 85 - c.x) > 90; });
        if (clear) arc(j, f.G, 170, 3 - coins.size());
    }
    // Last resort, with no clearance checks: each pass adds a coin, so the level ends with at
    // least three.
    for (int tries = 0; tries < 40 && coins.size() < 3; ++tries)
        coins.push_back({q2(f.r(80, f.W - 80)), q2(f.G - 38)});
    // Only coins brought by the layout can exceed six; those added here stop at the target or at
    // three.
    if (coins.size() > 6) coins.resize(6);
    return coins;
}

// ---- enemies -----------------------------------------------------------------------------------------

std::vector<Enemy> layEnemies(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                              const std::vector<Ladder>& ladders, const std::vector<PlatformBody>& hazards) {
    std::vector<PlatformBody> candidates;
    for (const PlatformBody& l : ledges) {
        // Enemies need a fixed ledge at least 190 px wide and 150 px above the ground.
        if (l.kind != "platform" || l.w < 190 || f.G - l.y < 150) continue;
        if (std::any_of(ladders.begin(), ladders.end(),
                        [&](const Ladder& d) { return near(l.x, l.w, d.x, d.w, 12); }))
            continue;
        const bool hazardOver = std::any_of(hazards.begin(), hazards.end(), [&](const PlatformBody& h) {
            // Counts hazards that overlap the ledge sideways and whose top lies between 60 px
            // above its surface and 20 px below its underside.
            return h.x < l.x + l.w && l.x < h.x + h.w && h.y >= l.y - 60 && h.y <= l.y + l.h + 20;
        });
        if (!hazardOver) candidates.push_back(l);
    }
    stableSort(candidates, [](const PlatformBody& a, const PlatformBody& b) {
        if (a.w != b.w) return a.w > b.w;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    std::vector<Enemy> out;
    // Without candidates the chance is not drawn; with them, about a third of levels still get no
    // enemies.
    if (candidates.empty() || !f.c(0.65)) return out;
    const std::size_t count = std::min<std::size_t>(f.c(0.4) ? 2 : 1, candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        const PlatformBody& l = candidates[i];
        Enemy e;
        e.x = roundHalfUp(l.x + l.w / 2);
        e.y = roundHalfUp(l.y);
        // The distance walked to either side of the middle: a 200 px ledge gives 60, and a 500 px
        // one stops at 140.
        e.patrol = std::max(24.0, std::min({140.0, roundHalfUp(0.3 * l.w), std::floor(l.w / 2) - 16}));
        out.push_back(e);
    }
    return out;
}

// ---- props -------------------------------------------------------------------------------------------

const std::vector<std::string>& groundPropSet(const std::string& theme) {
    static const std::vector<std::string> dark = {"rock", "crate", "barrel", "torch"};
    static const std::vector<std::string> aldea = {"tree", "bush", "crate", "barrel", "sign", "lamp"};
    static const std::vector<std::string> costa = {"pine", "bush", "rock", "crate", "barrel"};
    static const std::vector<std::string> pantano = {"tree", "bush", "mushroom", "rock"};
    static const std::vector<std::string> indoors = {"crate", "barrel", "bush", "lamp"};
    // Pine is listed twice to come up more often. Order and repeats in these lists affect which
    // props a seed gives.
    static const std::vector<std::string> wild = {"pine", "tree", "pine", "bush", "rock", "mushroom"};
    if (isDarkPlatformTheme(theme)) return dark;
    if (theme == "aldea") return aldea;
    if (theme == "costa") return costa;
    if (theme == "pantano") return pantano;
    if (theme == "taberna" || theme == "biblioteca") return indoors;
    return wild;
}

// Places props in one pass over the finished level, checking each candidate against what already
// stands there. It keeps references to the caller's lists, which must outlive it, and draws from
// the shared generator. One object serves one call of lay().
class PropLayer {
public:
    PropLayer(LevelFrame& f, const std::vector<PlatformBody>& ledges,
              const std::vector<PlatformBody>& walkways, const std::vector<Ladder>& ladders,
              const std::vector<PlatformDoor>& doors, const std::vector<PlatformBody>& hazards,
              const std::vector<Point>& coins, const std::vector<Enemy>& enemies, Point spawn)
        : f_(f), ledges_(ledges), walkways_(walkways), ladders_(ladders), doors_(doors), hazards_(hazards),
          coins_(coins), enemies_(enemies), spawn_(spawn) {}

    std::vector<Prop> lay() {
        for (const PlatformDoor& d : doors_)
            doorProps(d);
        groundProps();
        for (const PlatformBody& l : ledges_)
            if (l.kind == "platform") ledgeProps(l);
        // Sorting moves the props but not their radii, so the two lists no longer match and
        // tooClose must not be used after this.
        stableSort(props_, [](const Prop& a, const Prop& b) {
            if (a.y != b.y) return a.y < b.y;
            return a.x < b.x;
        });
        return props_;
    }

private:
    // Hazards and ladders block their whole column, whatever the height of the prop, while coins
    // and enemies block only near their own height.
    bool blocked(double x, double y) const {
        if (std::any_of(coins_.begin(), coins_.end(),
                        [&](Point c) { return std::fabs(c.x - x) <= 18 && std::fabs(c.y - y) <= 76; }))
            return true;
        if (std::any_of(enemies_.begin(), enemies_.end(), [&](const Enemy& e) {
                return std::fabs(x - e.x) <= e.patrol + 20 && std::fabs(y - e.y) < 10;
            }))
            return true;
        if (std::any_of(hazards_.begin(), hazards_.end(),
                        [&](const PlatformBody& h) { return x >= h.x - 22 && x <= h.x + h.w + 22; }))
            return true;
        if (std::any_of(ladders_.begin(), ladders_.end(),
                        [&](const Ladder& l) { return x >= l.x - 24 && x <= l.x + l.w + 24; }))
            return true;
        // Doors and the spawn matter only to props on the ground, so ledge props stop here.
        if (y < f_.G - 2) return false;
        if (std::any_of(doors_.begin(), doors_.end(),
                        [&](const PlatformDoor& d) { return x >= d.x - 42 && x <= d.x + d.w + 42; }))
            return true;
        return std::fabs(x - spawn_.x) <= 74;
    }

    // A pine or a tree must not grow through a ledge or walkway above it (moving ones over their travel).
    bool tallFits(double x, double height) const {
        for (const auto* list : {&ledges_, &walkways_})
            for (const PlatformBody& b : *list) {
                const double travel =
                    b.kind == "moving" && b.motion && b.motion->axis == "x" ? b.motion->range : 0;
                const bool spans = b.x - travel < x + 6 && x - 6 < b.x + b.w + travel;
                // With the ground at 720 and a tree of 150, any body above it whose underside is
                // at 564 or lower rejects the place.
                if (spans && b.y + b.h >= f_.G - height - 6) return false;
            }
        return true;
    }

    // Each prop brings its own radius, so two ground props keep more than 68 px apart, but a
    // ground prop needs only 34 from a door's torch, whose radius is 0. Props more than 40 px
    // apart in height never clash.
    bool tooClose(double x, double y, double radius) const {
        for (std::size_t i = 0; i < props_.size(); ++i)
            if (std::fabs(props_[i].y - y) <= 40 && std::fabs(props_[i].x - x) <= radii_[i] + radius)
                return true;
        return false;
    }

    void add(Prop p, double radius) {
        props_.push_back(std::move(p));
        radii_.push_back(radius);
    }

    void doorProps(const PlatformDoor& d) {
        const double scale = q2(f_.r(0.92, 1.08));
        // Both torches share one scale, and one that would stand too close to the level's side is
        // left out.
        for (double x : {d.x - 30, rightEnd(d) + 30})
            if (x >= 26 && x <= f_.W - 26) add({"torch", x, f_.G, scale, std::nullopt, Json::object()}, 0);
        if (!f_.c(0.8)) return;
        static const std::vector<std::string> boxes = {"crate", "barrel"};
        const std::string kind = pick(f_.rng, boxes);
        const double x = f_.c(0.5) ? d.x - 64 : rightEnd(d) + 64;
        // Leaving here or at the ladder check skips the scale and flip draws, so moving these
        // tests would change everything laid afterwards.
        if (x < 30 || x > f_.W - 30) return;
        if (std::any_of(ladders_.begin(), ladders_.end(),
                        [&](const Ladder& l) { return x >= l.x - 30 && x <= l.x + l.w + 30; }))
            return;
        const double scale2 = q2(f_.r(0.9, 1.1));
        const bool flip = f_.c(0.5);
        add({kind, x, f_.G, scale2, flip, Json::object()}, 0);
    }

    void groundProps() {
        const std::vector<std::string>& set = groundPropSet(f_.theme);
        // About one prop per 200 px: 2048 gives 10, and narrow levels still get 6. The limit of 14
        // tries per prop ends the search on crowded ground, with fewer props than wanted.
        const int n = static_cast<int>(roundHalfUp(clamp(f_.W / 200, 6, 18)));
        int placed = 0;
        for (int tries = 0; tries < 14 * n && placed < n; ++tries) {
            const std::string kind = pick(f_.rng, set);
            const double k = f_.r(0.82, 1.18);
            // Kind, scale and place are drawn before any test, so a rejected try uses them up too;
            // the flip is drawn only for a prop that is kept.
            const double x = roundHalfUp(f_.r(44, f_.W - 44));
            if (blocked(x, f_.G)) continue;
            if ((kind == "pine" || kind == "tree") && !tallFits(x, platformPropHeight(kind) * k)) continue;
            if (tooClose(x, f_.G, 34)) continue;
            add({kind, x, f_.G, q2(k), f_.c(0.5), Json::object()}, 34);
            ++placed;
        }
    }

    void ledgeProps(const PlatformBody& l) {
        static const std::vector<std::string> kinds = {"bush",   "rock",     "crate",
                                                       "barrel", "mushroom", "torch"};
        const int count = f_.c(0.65) ? 2 : 1;
        // A rejected place is not tried again, so a crowded ledge may stay bare.
        for (int i = 0; i < count; ++i) {
            const std::string kind = pick(f_.rng, kinds);
            const double scale = q2(f_.r(0.78, 1.05));
            const double x = roundHalfUp(f_.r(l.x + 22, l.x + l.w - 22));
            if (blocked(x, l.y) || tooClose(x, l.y, 22)) continue;
            add({kind, x, l.y, scale, f_.c(0.5), Json::object()}, 22);
        }
    }

    LevelFrame& f_;
    const std::vector<PlatformBody>& ledges_;
    const std::vector<PlatformBody>& walkways_;
    const std::vector<Ladder>& ladders_;
    const std::vector<PlatformDoor>& doors_;
    const std::vector<PlatformBody>& hazards_;
    const std::vector<Point>& coins_;
    const std::vector<Enemy>& enemies_;
    Point spawn_;
    std::vector<Prop> props_;
    // Runs parallel to props_ while props are being placed; add() is what keeps the two in step.
    std::vector<double> radii_;
};

} // namespace

// Hands each step's result to the next: coins avoid the hazards, enemies avoid ledges with
// hazards, and props avoid all three. `laddered` affects only the hazards.
Dressing dressLevel(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                    const std::vector<PlatformBody>& walkways, const std::vector<Ladder>& ladders,
                    const std::vector<PlatformDoor>& doors, const std::vector<bool>& laddered, Point spawn,
                    std::vector<Point> grammarCoins) {
    Dressing d;
    d.hazards = layHazards(f, ledges, ladders, doors, laddered, spawn);
    d.coins = layCoins(f, ledges, walkways, ladders, doors, d.hazards, std::move(grammarCoins));
    d.enemies = layEnemies(f, ledges, ladders, d.hazards);
    d.props = PropLayer(f, ledges, walkways, ladders, doors, d.hazards, d.coins, d.enemies, spawn).lay();
    return d;
}

} // namespace kalidora::platformbuild
