// Platform levels from a seed: repeatability, doors, the sweep over seeds, themes and sizes that
// checks what every level promises, and the reachability functions on small levels.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "base/seededrandom.h"
#include "generate/scenes/platformgrammar.h"
#include "generate/scenes/platformlevel.h"
#include "generate/scenes/platformreachability.h"
#include "generate/scenes/scenesummary.h"

using namespace kalidora;

namespace {

// The sweep goes through all of these; tests for unknown themes pass their own name instead.
const char* const kThemes[] = {"bosque",   "aldea",  "costa",   "pantano",
                               "mazmorra", "cripta", "taberna", "biblioteca"};

// The defaults describe an ordinary lookout with two doors, so each test names only what it
// varies. An empty door list is passed on as it is, which makes the generator use its own labels.
PlatformSceneInput input(const std::string& seed, std::vector<std::string> doors = {"Volver", "Avanzar"},
                         double width = 1920, double height = 960, const std::string& theme = "bosque") {
    PlatformSceneInput in;
    in.seed = seed;
    in.theme = theme;
    in.width = width;
    in.height = height;
    in.doors = std::move(doors);
    return in;
}

// Numbers start at 1, so door k of a level is expected to read "Puerta k + 1".
std::vector<std::string> labels(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("Puerta " + std::to_string(i));
    return out;
}

// The y is the top edge, the surface one stands on; the height reaches down from it and plays no
// part in how far a jump has to go.
PlatformBody body(double x, double y, double w, const char* kind = "platform", double h = 24) {
    PlatformBody b;
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = h;
    b.kind = kind;
    return b;
}

// A level with a ground at y 600 from 0 to 1000 and the spawn on it.
PlatformLevel flatLevel(std::vector<PlatformBody> ledges, std::vector<Ladder> ladders = {}) {
    PlatformLevel l;
    l.width = 1000;
    l.height = 720;
    l.groundY = 600;
    // The ground is always index 0, so the first ledge given by a test is index 1 in the lists of
    // reachable and unreachable bodies.
    l.platforms = {body(0, 600, 1000, "ground", 120)};
    l.platforms.insert(l.platforms.end(), ledges.begin(), ledges.end());
    l.ladders = std::move(ladders);
    l.spawn = {500, 600};
    return l;
}

// Ranges that only touch do not overlap: 0 to 10 and 10 to 20 give false, because 10 < 10 fails.
bool overlaps(double a0, double a1, double b0, double b1) {
    return a0 < b1 && b0 < a1;
}

} // namespace

TEST(PlatformLevel, SameInputSameLevelAndTheLabelsSeedTheLayoutButNotTheGrammar) {
    const PlatformLevel a = generatePlatformScene(input("musgo"));
    EXPECT_EQ(toJson(a).dump(), toJson(generatePlatformScene(input("musgo"))).dump());

    const PlatformLevel relabelled = generatePlatformScene(input("musgo", {"Volver", "Seguir"}));
    // One changed label is enough for another layout under the same seed, so renaming a door and
    // generating again is not a neutral step.
    EXPECT_NE(toJson(a).dump(), toJson(relabelled).dump());
    EXPECT_EQ(relabelled.doors[1].label, "Seguir");
    // The grammar is the seed's and the index's alone.
    EXPECT_STREQ(platformGrammarFor("musgo", 0).id, platformGrammarFor("musgo", 0).id);
    std::set<std::string> grammars;
    // 48 indices under one seed must meet all twelve grammars, so a choice stuck on a few of them
    // would fail here.
    for (int i = 0; i < 48; ++i)
        grammars.insert(platformGrammarFor("ruta", i).id);
    EXPECT_EQ(grammars.size(), 12u);
    EXPECT_STREQ(platformGrammars()[8].id, "pasarelas-oneway-encadenadas");
    EXPECT_STREQ(platformGrammars()[8].label, "Pasarelas encadenadas");
}

TEST(PlatformLevel, SizesAreRoundedAndClampedAndDefaultLabelsAreTwoDoors) {
    struct Case {
        double width, height, wantW, wantH;
    } cases[] = {
        {1920.4, 960.5, 1920, 961},
        {100, 100, 1280, 720},
        {1e9, 1e9, 3072, 1080},
        {NAN, NAN, 1600, 900},
        {-INFINITY, INFINITY, 1280, 1080},
    };
    // Finite values are rounded and then clamped, 960.5 to 961 and 100 to the lower limit.
    // Infinities end at the limit on their side, while a value that is not a number has no side
    // and takes the default 1600 × 900.
    for (const Case& c : cases) {
        const PlatformLevel l = generatePlatformScene(input("tamaño", {}, c.width, c.height));
        EXPECT_EQ(l.width, c.wantW) << c.width;
        EXPECT_EQ(l.height, c.wantH) << c.height;
        ASSERT_EQ(l.doors.size(), 2u);
        EXPECT_EQ(l.doors[0].label, "Puerta 1");
        // The ground comes first in the list and spans the full width after clamping, not the
        // width that was asked for.
        EXPECT_EQ(l.platforms.front().w, c.wantW);
        EXPECT_EQ(l.platforms.front().kind, "ground");
    }
}

TEST(PlatformLevel, DoorsFitTheWidthAndStandOnTheGround) {
    struct Case {
        double width;
        int labels;
        std::size_t doors;
    } cases[] = {
        {1280, 9, 7}, // floor((1280 − 384 − 72 − 96) / 96) = 7: the first seven labels stay
        {1280, 1, 1},
        {1600, 3, 3},
        {3072, 9, 8}, // the widest level holds eight
    };
    for (const Case& c : cases) {
        const PlatformLevel l = generatePlatformScene(input("puertas", labels(c.labels), c.width, 720));
        ASSERT_EQ(l.doors.size(), c.doors) << c.width << " " << c.labels;
        for (std::size_t k = 0; k < l.doors.size(); ++k) {
            const PlatformDoor& d = l.doors[k];
            // When there are too many labels the surplus is cut from the end, and the order from
            // left to right is that of the labels.
            EXPECT_EQ(d.label, "Puerta " + std::to_string(k + 1));
            EXPECT_EQ(d.w, PLATFORM_DOOR_W);
            EXPECT_EQ(d.h, PLATFORM_DOOR_H);
            EXPECT_EQ(d.y, l.groundY - 112);
            EXPECT_GE(d.x, 30);
            // 102 is the door's width of 72 plus the same margin of 30 that is kept on the left.
            EXPECT_LE(d.x, c.width - 102);
            if (k > 0) {
                EXPECT_GE(d.x, l.doors[k - 1].x + 72 + 24 - 16) << "doors keep apart"; // jitter ≤ 8 each
            }
        }
    }
}

TEST(PlatformLevel, TheSpawnStandsInTheCentralGapOrRightOfALoneDoor) {
    int loneChecked = 0;
    for (int s = 0; s < 40; ++s) {
        const PlatformLevel two = generatePlatformScene(input("hueco-" + std::to_string(s)));
        // The gap runs from the right edge of the left door to the left edge of the right one, so
        // the player does not start in front of either.
        const double gapFrom = two.doors[0].x + 72, gapTo = two.doors[1].x;
        EXPECT_GT(two.spawn.x, gapFrom) << s;
        EXPECT_LT(two.spawn.x, gapTo) << s;

        const PlatformLevel one = generatePlatformScene(input("solo-" + std::to_string(s), {"Volver"}));
        ASSERT_EQ(one.doors.size(), 1u);
        // A lone door is centred: (1920 − 72) / 2 = 924. The preferred spawn is then 924 + 72 +
        // 230 = 1226.
        EXPECT_EQ(one.doors[0].x, std::floor((1920 - 72) / 2.0 + 0.5));
        const double wanted = one.doors[0].x + 72 + 230;
        bool blocked = false;
        // A ladder within 92 px on either side of the preferred place makes the generator choose
        // another one, so the exact position can only be expected where no ladder is that near.
        for (const Ladder& l : one.ladders)
            blocked = blocked || (wanted >= l.x - 92 && wanted <= l.x + l.w + 92);
        if (!blocked) {
            EXPECT_EQ(one.spawn.x, wanted) << s;
            ++loneChecked;
        }
    }
    // Guards the test against proving nothing: if ladders blocked almost every seed, the check
    // above would hardly ever run.
    EXPECT_GT(loneChecked, 10);
}

// Every level of 200 seeds × 8 themes × two sizes: what the generator promises, and how often the
// repair had to stop with a body still out of reach (printed).
TEST(PlatformLevel, SweepOfSeedsThemesAndSizes) {
    int levels = 0, unreachable = 0, darkWithoutLava = 0, moving = 0;
    std::set<int> grammars;
    for (int s = 0; s < 200; ++s)
        for (const char* theme : kThemes)
            for (auto [w, h] : {std::pair{1280.0, 720.0}, {3072.0, 1080.0}}) {
                // The remainders vary the number of doors from 1 to 7, the index from 0 to 4 and
                // the ambient along with the seed, so they add no further loops to the 3200
                // levels.
                PlatformSceneInput in = input("barrido-" + std::to_string(s), labels(1 + s % 7), w, h, theme);
                in.index = s % 5;
                in.ambient = s % 3 == 0 ? "noche" : "dia";
                grammars.insert(platformGrammarIndexFor(in.seed, in.index));
                const PlatformLevel l = generatePlatformScene(in);
                const Json info = platformLevelSummary(l);
                const std::string where = in.seed + " " + theme + " " + std::to_string(int(w));
                ++levels;

                // Moving bodies count as ledges too, since a ledge that was given a travel changes
                // its kind.
                const int ledges =
                    info["platforms"]["platform"].get<int>() + info["platforms"]["moving"].get<int>();
                EXPECT_GE(ledges, 1) << where;
                EXPECT_LE(ledges, 7) << where;
                EXPECT_GE(l.coins.size(), 3u) << where;
                EXPECT_LE(l.coins.size(), 6u) << where;
                EXPECT_LE(l.doors.size(), 7u) << where;
                EXPECT_EQ(l.spawn.y, l.groundY) << where;
                // Looking down from the spawn, the first surface must be the ground itself, so the
                // player starts on it and not in the air.
                EXPECT_EQ(platformSurfaceAt(l, l.spawn.x, l.spawn.y), std::optional<double>(l.groundY))
                    << where;
                EXPECT_GE(l.spawn.x, 120) << where;
                EXPECT_LE(l.spawn.x, w - 120) << where;
                // Only counted, not failed: the repair may stop with a body still out of reach, so
                // a level like this is allowed.
                if (!info["reachable"].get<bool>()) ++unreachable;

                bool lava = false;
                for (const PlatformBody& b : l.platforms) {
                    lava = lava || (b.kind == "hazard" && b.style == "lava");
                    // Kind and travel must agree both ways: a moving body without a travel is as
                    // wrong as a still one that has one.
                    EXPECT_EQ(b.kind == "moving", b.motion.has_value()) << where;
                    if (!b.motion) continue;
                    ++moving;
                    // A travel left in the level is at least 12 px and clear of doors and ladders.
                    EXPECT_GE(b.motion->range, 12) << where;
                    // Only sideways travel is tested against doors and ladders; bodies that move
                    // along another axis have passed the range check above and are done.
                    if (b.motion->axis != "x") continue;
                    // The body is widened by its range on both sides: at x 400 with width 100 and
                    // range 50 it sweeps 350 to 550. The figure is clear if it misses either this
                    // stretch or the body's height.
                    auto clear = [&](double x, double y, double dw, double dh) {
                        return !overlaps(b.y, b.y + b.h, y, y + dh) ||
                               !overlaps(b.x - b.motion->range, b.x + b.w + b.motion->range, x, x + dw);
                    };
                    for (const PlatformDoor& d : l.doors)
                        EXPECT_TRUE(clear(d.x, d.y, d.w, d.h)) << where;
                    for (const Ladder& d : l.ladders)
                        EXPECT_TRUE(clear(d.x, d.y, d.w, d.h)) << where;
                }
                // Dark levels burn somewhere unless neither the ground nor a second free ledge had room.
                if (isDarkPlatformTheme(theme) && !lava) {
                    ++darkWithoutLava;
                    int freeLedges = 0;
                    for (const PlatformBody& b : l.platforms) {
                        // Only still ledges at least 120 px wide could have taken lava, so
                        // narrower ones do not count as missed chances.
                        if (b.kind != "platform" || b.w < 120) continue;
                        bool laddered = false;
                        for (const Ladder& d : l.ladders)
                            laddered = laddered || (d.y == b.y && d.x >= b.x && d.x <= b.x + b.w);
                        freeLedges += laddered ? 0 : 1;
                    }
                    EXPECT_LE(freeLedges, 1) << where;
                }
            }
    // Shows that the sweep really covered every grammar, so its promises do not rest on a few of
    // them.
    EXPECT_EQ(grammars.size(), 12u);
    EXPECT_GT(moving, 0);
    std::printf("platform sweep: %d levels, %d with a body out of reach after the repair, %d dark ones "
                "without lava\n",
                levels, unreachable, darkWithoutLava);
}

TEST(PlatformLevel, SkiesAndStylesFollowThemeAndAmbient) {
    struct Case {
        const char *theme, *ambient, *top, *bottom;
        bool stars;
    } cases[] = {
        {"cripta", "noche", "#070910", "#1e1a2c", true},
        {"costa", "noche", "#0b1226", "#26365c", true},
        {"mazmorra", "atardecer", "#2a1f30", "#7a4335", false},
        {"aldea", "atardecer", "#5c3f74", "#f0a058", false},
        {"pantano", "dia", "#8dbb99", "#dbe6b7", false},
        {"desconocido", "niebla", "#84c6e8", "#e6f3d4", false},
    };
    // An unknown theme with an unknown ambient still gets a day sky. In these cases stars and moon
    // appear together, and only at night.
    for (const Case& c : cases) {
        const Sky sky = platformSkyFor(c.theme, c.ambient);
        EXPECT_EQ(sky.top, c.top) << c.theme;
        EXPECT_EQ(sky.bottom, c.bottom) << c.theme;
        EXPECT_EQ(sky.stars, c.stars) << c.theme;
        EXPECT_EQ(sky.moon, c.stars) << c.theme;
    }
    const PlatformLevel crypt = generatePlatformScene(input("estilo", {"Volver"}, 1600, 900, "cripta"));
    EXPECT_EQ(crypt.platforms.front().style, "stone");
    // Only platforms and moving bodies have to follow the ledge style; other kinds, such as
    // hazards, keep one of their own.
    for (const PlatformBody& b : crypt.platforms)
        EXPECT_TRUE((b.kind != "platform" && b.kind != "moving") || b.style == "stone") << b.kind;
    EXPECT_EQ(platformGroundStyleFor("taberna"), "wood");
    EXPECT_EQ(platformLedgeStyleFor("mazmorra"), "metal");
}

TEST(PlatformReachability, JumpsLaddersAndDrops) {
    struct Case {
        const char* name;
        PlatformLevel level;
        std::vector<std::size_t> unreachable;
    } cases[] = {
        {"a low ledge is one jump up", flatLevel({body(400, 470, 200)}), {}},
        {"141 px up is too high", flatLevel({body(400, 459, 200)}), {1}},
        {"a ladder from the ground",
         flatLevel({body(400, 300, 200)}, {Ladder{420, 300, 48, 300, Json::object()}}),
         {}},
        {"a ladder that misses the ledge",
         flatLevel({body(400, 300, 200)}, {Ladder{620, 300, 48, 300, Json::object()}}),
         {1}},
        {"up a chain: 100 px across is still a jump",
         flatLevel({body(400, 470, 200), body(700, 340, 100)}),
         {}},
        {"101 px across is not", flatLevel({body(400, 470, 200), body(701, 340, 100)}), {2}},
    };
    // Heights are measured from the ground at 600: a ledge at 470 is 130 px up, one at 459 is 141.
    // In the chain the first ledge ends at 600, so the next one at 700 is 100 px across and at 701
    // one too many. The stray ladder at 620 stands beyond that same edge.
    for (const Case& c : cases) {
        const Reachability r = platformReachability(c.level);
        EXPECT_EQ(r.unreachable, c.unreachable) << c.name;
    }
    // Hazards and water are not surfaces; a spawn in the air reaches nothing.
    PlatformLevel l = flatLevel({body(400, 470, 200, "hazard"), body(0, 590, 50, "water")});
    // The hazard and the water are missing from the unreachable list too, so they do not make a
    // level count as broken.
    EXPECT_EQ(platformReachability(l).reachable, std::vector<std::size_t>{0});
    l.spawn = {500, 100};
    EXPECT_TRUE(platformReachability(l).reachable.empty());
    EXPECT_EQ(platformReachability(l).unreachable, std::vector<std::size_t>{0});
}

TEST(PlatformReachability, SurfaceAtAndDoorsFromTheSpawn) {
    PlatformLevel l = flatLevel({body(400, 470, 200), body(450, 300, 100, "hazard")});
    // The hazard at 300 is higher but is passed over, so the first surface is the ledge at 470. A
    // search that starts at 471, just below it, finds the ground.
    EXPECT_EQ(platformSurfaceAt(l, 500), std::optional<double>(470));
    EXPECT_EQ(platformSurfaceAt(l, 500, 471), std::optional<double>(600));
    EXPECT_EQ(platformSurfaceAt(l, 600.005), std::optional<double>(470)); // within the tolerance
    EXPECT_EQ(platformSurfaceAt(l, 1200), std::nullopt);
    EXPECT_EQ(platformSurfaceAt(l, NAN), std::nullopt);

    PlatformDoor ground{800, 488, 72, 112, "Volver", std::nullopt, Json::object()};
    // Its foot is at 200 + 100 = 300, where no body lies until the ledge is added below. A door is
    // reached through the surface under its foot.
    PlatformDoor high{420, 200, 72, 100, "Arriba", std::nullopt, Json::object()};
    l.platforms.push_back(body(400, 300, 200)); // 170 above the ledge at 470: no step without a ladder
    EXPECT_TRUE(doorReachableFromSpawn(l, ground));
    EXPECT_FALSE(doorReachableFromSpawn(l, high));
    l.platforms.push_back(body(650, 400, 80)); // 600 → 470 → 400 → 300, each under 160
    EXPECT_TRUE(doorReachableFromSpawn(l, high));
    PlatformDoor floating = high;
    // The foot is now at 110 with nothing beneath it to stand on, so the door stays out of reach
    // although the ledge below can be climbed.
    floating.y = 10;
    EXPECT_FALSE(doorReachableFromSpawn(l, floating));
}

TEST(PlatformLevel, RegenerationKeepsWhatTheUserAttached) {
    PlatformSceneInput in = input("viejo", {"Volver", "Avanzar"}, 2048, 960, "costa");
    in.ambient = "atardecer";
    Scene s = platformLevelScene("plat-1", "Mirador", generatePlatformScene(in));
    s.platform()->doors[1].targetSceneId = "sala";
    // A field the generator knows nothing about, standing for whatever a file may carry along. It
    // must survive although the level is built anew.
    s.platform()->extra["notas"] = "mías";

    // Theme, ambient, size and door labels are taken from the old level, so the new seed is the
    // only input that changes.
    const auto fresh = regeneratePlatformScene(s, "nuevo");
    ASSERT_TRUE(fresh);
    const PlatformLevel& l = *fresh->platform();
    EXPECT_EQ(l.theme, "costa");
    EXPECT_EQ(l.ambient, "atardecer");
    EXPECT_EQ(l.width, 2048);
    EXPECT_EQ(l.height, 960);
    ASSERT_EQ(l.doors.size(), 2u);
    EXPECT_EQ(l.doors[1].label, "Avanzar");
    EXPECT_EQ(l.doors[1].targetSceneId, std::optional<std::string>("sala"));
    EXPECT_EQ(l.extra["notas"], "mías");
    EXPECT_EQ(fresh->spawn(), std::optional<Point>(l.spawn));
    // Makes sure that a new layout was really made and the old level was not just returned.
    EXPECT_NE(toJson(l).dump(), toJson(*s.platform()).dump());

    Scene arena = s;
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    // An arena and a top-down map have no generated layout to replace, so the caller gets nothing
    // and must keep the scene it has.
    EXPECT_FALSE(regeneratePlatformScene(arena, "nuevo"));
    Scene map = s;
    map.data = TopdownScene{};
    EXPECT_FALSE(regeneratePlatformScene(map, "nuevo"));
}

// Records from a file are not clamped: the summary and the reachability take them as they are and
// end, with nothing reached where numbers are not finite.
TEST(PlatformReachability, HostileLevelsAreSummarised) {
    PlatformLevel l =
        flatLevel({body(NAN, 470, 200), body(400, 470, 1e300), body(400, NAN, 200)},
                  {Ladder{420, 300, 48, 1e300, Json::object()}, Ladder{NAN, NAN, NAN, NAN, Json::object()}});
    l.width = 1e9;
    // Three thousand ledges close together test that the search ends in reasonable time. The
    // heights repeat every 200, from 470 up to 271.
    for (int i = 0; i < 3000; ++i)
        l.platforms.push_back(body(i * 7.0, 470 - i % 200, 50));
    Json info = platformLevelSummary(l);
    EXPECT_EQ(info["width"], 1e9);
    EXPECT_FALSE(info["reachable"].get<bool>());
    // At least the two bodies with a coordinate that is not a number stay out of reach, since
    // comparisons with NaN are false.
    EXPECT_GE(info["unreachable"].get<int>(), 2);

    l.spawn = {NAN, NAN};
    info = platformLevelSummary(l);
    // A coordinate that is not finite is written as null. Without a usable spawn no body can be
    // reached, so the count equals the whole list.
    EXPECT_TRUE(info["spawn"]["x"].is_null());
    EXPECT_EQ(info["unreachable"].get<std::size_t>(), l.platforms.size());
    EXPECT_FALSE(platformSurfaceAt(l, NAN));
    EXPECT_FALSE(doorReachableFromSpawn(l, PlatformDoor{}));
}
