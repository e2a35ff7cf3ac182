/*
 * Builds a whole platform level from a seed, a theme, an ambient, a size and door labels, and
 * remakes an existing level without losing the user's own data. One seeded random generator in the
 * LevelFrame feeds the steps, so their order is part of the result: moving a draw changes what
 * comes after it. Ground and doors come first, then the tiers and the grammar's ledges and
 * walkways, then ladders, repairs and motion limits, and last the spawn and the dressing. Remaking
 * a level or a scene goes through the same generator and then restores what must survive.
 */
#include "generate/scenes/platformlevel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "generate/scenes/platformbuild.h"
#include "generate/scenes/platformgrammar.h"

namespace kalidora {

using namespace platformbuild;

bool isDarkPlatformTheme(const std::string& theme) {
    return theme == "mazmorra" || theme == "cripta";
}

std::string platformGroundStyleFor(const std::string& theme) {
    if (theme == "mazmorra" || theme == "cripta" || theme == "biblioteca") return "stone";
    if (theme == "taberna") return "wood";
    return "grass";
}

std::string platformLedgeStyleFor(const std::string& theme) {
    if (theme == "mazmorra") return "metal";
    if (theme == "cripta" || theme == "biblioteca") return "stone";
    return "wood";
}

// Night and dusk look only at whether the theme is dark. Any other ambient counts as day and uses
// the theme's own colours, with "bosque" standing in for an unknown theme.
Sky platformSkyFor(const std::string& theme, const std::string& ambient) {
    const bool dark = isDarkPlatformTheme(theme);
    Sky sky;
    if (ambient == "noche") {
        sky.top = dark ? "#070910" : "#0b1226";
        sky.bottom = dark ? "#1e1a2c" : "#26365c";
        sky.stars = true;
        sky.moon = true;
        return sky;
    }
    if (ambient == "atardecer") {
        sky.top = dark ? "#2a1f30" : "#5c3f74";
        sky.bottom = dark ? "#7a4335" : "#f0a058";
        return sky;
    }
    static const std::map<std::string, std::pair<const char*, const char*>> day = {
        {"bosque", {"#84c6e8", "#e6f3d4"}},   {"aldea", {"#8ec9ea", "#f6e7c4"}},
        {"costa", {"#67c1e6", "#f8ecc8"}},    {"pantano", {"#8dbb99", "#dbe6b7"}},
        {"mazmorra", {"#3c3a54", "#6f5c6a"}}, {"cripta", {"#30334c", "#5c5470"}},
        {"taberna", {"#6f88a8", "#eccfa2"}},  {"biblioteca", {"#586f80", "#d9ccae"}},
    };
    const auto it = day.find(theme);
    const auto& pair = it == day.end() ? day.at("bosque") : it->second;
    sky.top = pair.first;
    sky.bottom = pair.second;
    return sky;
}

// An unknown kind has height 0 rather than raising an error.
double platformPropHeight(const std::string& kind) {
    static const std::map<std::string, double> heights = {
        {"pine", 118},  {"tree", 124}, {"rock", 40}, {"bush", 34},     {"torch", 76},      {"crate", 34},
        {"barrel", 40}, {"sign", 52},  {"lamp", 92}, {"mushroom", 22}, {"stalactite", 60},
    };
    const auto it = heights.find(kind);
    return it == heights.end() ? 0 : it->second;
}

namespace {

// Spreads the doors along the ground between two side margins. Labels beyond the number that fits,
// eight at most, are dropped. Callers pass at least one label.
std::vector<PlatformDoor> placeDoors(LevelFrame& f, const std::vector<std::string>& labels) {
    const double p = roundHalfUp(clamp(0.15 * f.W, 140, 260));
    const double span = f.W - 2 * p - PLATFORM_DOOR_W;
    const double fits = std::max(1.0, std::min(8.0, std::floor((span - 96) / 96)));
    const std::size_t m = std::min(labels.size(), static_cast<std::size_t>(fits));
    std::vector<PlatformDoor> doors;
    auto door = [&](double x, const std::string& label) {
        PlatformDoor d;
        d.x = x;
        d.y = f.G - PLATFORM_DOOR_H;
        d.w = PLATFORM_DOOR_W;
        d.h = PLATFORM_DOOR_H;
        d.label = label;
        return d;
    };
    // A lone door goes in the middle. Returning here also keeps the divisions by M - 1 below away
    // from zero.
    if (m == 1) {
        doors.push_back(door(roundHalfUp((f.W - PLATFORM_DOOR_W) / 2), labels[0]));
        return doors;
    }
    const double M = static_cast<double>(m);
    const double e = PLATFORM_DOOR_W * M + kPlatformDoorGap * (M - 1);
    const double centralGap = std::min(120.0, std::max(0.0, span - e));
    // The free room first feeds the central gap, up to 120 px, and the rest is shared equally
    // between the doors.
    const double extra = std::max(0.0, span - e - centralGap) / (M - 1);
    const std::size_t h = m / 2;
    // Two neighbours can close in by at most 2j, which stays under extra, so the basic gap between
    // them survives. With extra = 10, j is 4 and they lose at most 8.
    const double j = std::max(0.0, std::min(8.0, extra / 2 - 1));
    // The two middle doors frame the central gap where the player starts; only the others wander.
    double v = p;
    for (std::size_t k = 0; k < m; ++k) {
        // With five doors h is 2: doors 0 and 4 are the ends, 1 and 2 the middle pair, and only
        // door 3 wanders.
        const bool inner = k > 0 && k + 1 < m && k + 1 != h && k != h;
        const double jitter = inner && j > 0 ? f.r(-j, j) : 0;
        doors.push_back(door(roundHalfUp(clamp(v + jitter, 30, f.W - 102)), labels[k]));
        v += PLATFORM_DOOR_W + kPlatformDoorGap + extra;
        if (k + 1 == h) v += centralGap;
    }
    return doors;
}

// The height h is not compared, since makeLedge draws it at random and two ledges in the same
// place may differ in it alone.
bool sameLedge(const PlatformBody& a, const PlatformBody& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.kind == b.kind;
}

} // namespace

PlatformLevel generatePlatformScene(const PlatformSceneInput& input) {
    LevelFrame f;
    // NaN stands for a size not given and has to be caught before clamping, as it compares false
    // with both limits.
    f.W = std::isnan(input.width) ? 1600 : roundHalfUp(clamp(input.width, 1280, 3072));
    f.H = std::isnan(input.height) ? 900 : roundHalfUp(clamp(input.height, 720, 1080));
    const std::vector<std::string> labels =
        input.doors.empty() ? std::vector<std::string>{"Puerta 1", "Puerta 2"} : input.doors;
    std::string joined;
    for (std::size_t i = 0; i < labels.size(); ++i)
        joined += (i ? "|" : "") + labels[i];
    // Size, theme, ambient and door labels are all in the seed text, so changing one redraws the
    // details. The scene's name is not, so renaming leaves the level alone.
    f.rng = makeSeededRandom(input.seed + ":" + std::to_string(input.index) + ":" + input.theme + ":" +
                             input.ambient + ":" + shortestNumber(f.W) + "x" + shortestNumber(f.H) + ":" +
                             joined);
    f.theme = input.theme;
    f.ledgeStyle = platformLedgeStyleFor(input.theme);

    // For H = 900 the ground is 153 to 189 px thick; for H = 720 the lower end, 122.4, is raised
    // to 124.
    const double g = roundHalfUp(clamp(f.r(0.17 * f.H, 0.21 * f.H), 124, 210));
    f.G = f.H - g;
    PlatformBody ground;
    ground.x = 0;
    ground.y = f.G;
    ground.w = f.W;
    ground.h = g;
    ground.kind = "ground";
    ground.style = platformGroundStyleFor(input.theme);

    const std::vector<PlatformDoor> doors = placeDoors(f, labels);

    const int grammar = platformGrammarIndexFor(input.seed, input.index);
    // Tiers are measured upwards from the ground, each from the one below, so y shrinks from T1 to
    // T3. They must be set before runGrammar, which places ledges by them.
    f.T1 = f.G - roundHalfUp(f.r(122, 138));
    f.T2 = std::max(100.0, f.T1 - roundHalfUp(f.r(92, 114)));
    f.T3 = std::max(100.0, f.T2 - roundHalfUp(f.r(92, 114)));

    GrammarLayout layout = runGrammar(grammar, f);
    std::vector<PlatformBody> ledges;
    for (const PlatformBody& l : layout.ledges) {
        // Seven ledges at most, in the grammar's order; later ones are dropped.
        if (ledges.size() >= 7) break;
        if (std::none_of(ledges.begin(), ledges.end(),
                         [&](const PlatformBody& k) { return sameLedge(k, l); }))
            ledges.push_back(l);
    }
    if (ledges.size() < 2) {
        const double w = roundHalfUp(f.r(170, 240));
        ledges.push_back(makeLedge(f, 80, f.T1, w));
        ledges.push_back(makeLedge(f, f.W - 80 - w, f.T2, w));
    }

    std::vector<PlatformBody> walkways;
    for (const PlatformBody& w : layout.walkways)
        if (w.x >= 0 && w.x + w.w <= f.W) walkways.push_back(w);
    // Guarantees the level at least one walkway going into the repair, which may still remove it.
    if (walkways.empty()) walkways.push_back(walkwayBridge(f, ledges));

    std::vector<Ladder> ladders;
    std::vector<bool> laddered = placeLadders(f, ledges, ladders, doors);
    repairReachability(f, ground, ledges, laddered, walkways, ladders, doors);
    // Runs after the repair, because that can add ladders which a moving body must also avoid.
    limitMotions(ledges, doors, ladders);
    limitMotions(walkways, doors, ladders);
    // The repair may have removed every ledge. The new one gets its flag too, so laddered keeps
    // the length of ledges.
    if (ledges.empty()) {
        const double w = roundHalfUp(f.r(170, 240));
        ledges.push_back(makeLedge(f, 80, f.T1, w));
        laddered.push_back(false);
    }

    const Point spawn{chooseSpawnX(f, doors, ladders), f.G};
    Dressing dressing =
        dressLevel(f, ledges, walkways, ladders, doors, laddered, spawn, std::move(layout.coins));

    PlatformLevel level;
    level.width = f.W;
    level.height = f.H;
    level.theme = input.theme;
    level.ambient = input.ambient;
    level.sky = platformSkyFor(input.theme, input.ambient);
    level.groundY = f.G;
    level.platforms.push_back(ground);
    for (auto* list : {&ledges, &walkways, &dressing.hazards})
        level.platforms.insert(level.platforms.end(), list->begin(), list->end());
    level.ladders = std::move(ladders);
    level.doors = doors;
    level.props = std::move(dressing.props);
    level.spawn = spawn;
    level.coins = std::move(dressing.coins);
    level.enemies = std::move(dressing.enemies);
    return level;
}

// Takes the input by value because the old level's labels replace its doors. A level without doors
// therefore gets the two default ones.
PlatformLevel remakePlatformLevel(const PlatformLevel& old, PlatformSceneInput input) {
    input.doors.clear();
    for (const PlatformDoor& d : old.doors)
        input.doors.push_back(d.label);
    PlatformLevel level = generatePlatformScene(input);
    // The background picture, the members this program does not name and the doors' destinations are
    // the user's, not the generator's.
    level.art = old.art;
    level.extra = old.extra;
    // Destinations are matched by position, which works because the labels were passed on in the
    // old order. The double bound covers a new level with fewer or more doors.
    for (std::size_t i = 0; i < level.doors.size() && i < old.doors.size(); ++i)
        level.doors[i].targetSceneId = old.doors[i].targetSceneId;
    return level;
}

// Works on a copy, so the given scene stays as it was. A scene without a platform level, or one
// with crashers, gives nullopt.
std::optional<Scene> regeneratePlatformScene(const Scene& scene, const std::string& seed) {
    if (!scene.platform() || scene.crashers()) return std::nullopt;
    const PlatformLevel& old = *scene.platform();
    PlatformSceneInput input;
    input.seed = seed;
    input.index = 0;
    input.theme = old.theme;
    input.ambient = old.ambient;
    input.width = old.width;
    input.height = old.height;
    input.name = scene.name;
    Scene out = scene;
    *out.platform() = remakePlatformLevel(old, input);
    // The scene keeps a spawn of its own beside the level's, and the two must agree after the
    // level is replaced.
    out.as<PlatformScene>()->spawn = out.platform()->spawn;
    return out;
}

} // namespace kalidora
