#pragma once
// The pieces the platform level generator is built from: the frame every step shares (the level's
// generator, its sizes and tiers), the ledge makers and the span spreader, and the steps that run
// after the layout. Internal to the generator; the draws of each function are part of the level a
// seed gives, so their order must not change.

#include <optional>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/seededrandom.h"
#include "world/worldproject.h"

namespace kalidora::platformbuild {

// Rounds to 2 decimals, as coins and prop scales are stored.
inline double q2(double v) {
    return roundHalfUp(v * 100) / 100;
}

struct LevelFrame {
    SeededRandom rng;
    double W = 1600, H = 900, G = 720;
    double T1 = 0, T2 = 0, T3 = 0;
    std::string theme;
    std::string ledgeStyle = "wood";

    double r(double a, double b) { return randRange(rng, a, b); }
    bool c(double p) { return chance(rng, p); }
    double tier(int k) const { return k <= 1 ? T1 : (k == 2 ? T2 : T3); }
};

// ---- ledges ------------------------------------------------------------------------------------------

PlatformBody makeLedge(LevelFrame& f, double x, double y, double w, const std::string& kind = "platform",
                       std::optional<double> h = std::nullopt);
PlatformBody makeMovingLedge(LevelFrame& f, double x, double y, double w, const std::string& axis,
                             double range, double speed, std::optional<double> h = std::nullopt);
// Turns a made ledge into a moving one (its range and speed rounded), then keeps the travel inside the
// level; a travel under 12 px leaves a plain platform.
void setMotion(const LevelFrame& f, PlatformBody& ledge, const std::string& axis, double range, double speed);
void dropMotion(PlatformBody& body);

struct Span {
    double x = 0, w = 0;
};
std::vector<Span> spreadSpans(LevelFrame& f, int n, double xmin, double xmax, double wmin, double wmax,
                              double gapMin, double gapMax);

inline double rightEnd(const PlatformBody& b) {
    return b.x + b.w;
}
inline double rightEnd(const PlatformDoor& d) {
    return d.x + d.w;
}

// ---- layout ------------------------------------------------------------------------------------------

struct GrammarLayout {
    std::vector<PlatformBody> ledges;
    std::vector<PlatformBody> walkways;
    std::vector<Point> coins;
};

GrammarLayout runGrammar(int index, LevelFrame& f);

// One walkway across the widest gap between ledges, else a short one near the middle.
PlatformBody walkwayBridge(LevelFrame& f, const std::vector<PlatformBody>& ledges);

// ---- ladders and reachability ------------------------------------------------------------------------

std::optional<double> ladderSpot(LevelFrame& f, const PlatformBody& ledge, const std::vector<Ladder>& ladders,
                                 const std::vector<PlatformDoor>& doors);
// Ladders for the lowest wide ledges; answers, per ledge, whether it got one.
std::vector<bool> placeLadders(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                               std::vector<Ladder>& ladders, const std::vector<PlatformDoor>& doors);
// Up to 10 rounds of fixing the lowest body that cannot be reached from the ground. `laddered` follows
// the ledges it removes.
void repairReachability(LevelFrame& f, const PlatformBody& ground, std::vector<PlatformBody>& ledges,
                        std::vector<bool>& laddered, std::vector<PlatformBody>& walkways,
                        std::vector<Ladder>& ladders, const std::vector<PlatformDoor>& doors);
// Shortens the travel of moving bodies that would run into a door or a ladder.
void limitMotions(std::vector<PlatformBody>& bodies, const std::vector<PlatformDoor>& doors,
                  const std::vector<Ladder>& ladders);

// ---- what stands on the layout -----------------------------------------------------------------------

double chooseSpawnX(const LevelFrame& f, const std::vector<PlatformDoor>& doors,
                    const std::vector<Ladder>& ladders);

struct Dressing {
    std::vector<PlatformBody> hazards;
    std::vector<Point> coins;
    std::vector<Enemy> enemies;
    std::vector<Prop> props;
};

// Hazards, coins, enemies and props, in that order of draws. `laddered` holds the ledges the ladder
// placement served.
Dressing dressLevel(LevelFrame& f, const std::vector<PlatformBody>& ledges,
                    const std::vector<PlatformBody>& walkways, const std::vector<Ladder>& ladders,
                    const std::vector<PlatformDoor>& doors, const std::vector<bool>& laddered, Point spawn,
                    std::vector<Point> grammarCoins);

} // namespace kalidora::platformbuild
