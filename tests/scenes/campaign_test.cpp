// Towns and campaigns: counts and wiring of scenes and portals, the sweep that every generated
// campaign passes its own checks and makes a sound world, repeatability, names, the exterior's
// cabins, landings and road points, and the interiors of each kind.
#include "generate/scenes/campaign.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "assets/assetcatalog.h"

#include "generate/scenes/campaignbuild.h"
#include "generate/scenes/campaignvalidation.h"
#include "testassets.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// Built on the first call and then shared by reference, so the tests that call it generate from
// the same table of pictures and their results differ only through their input.
const AssetLookup& assets() {
    static const AssetLookup lookup = kalidora::testing::packTableAssets();
    return lookup;
}

// Name, ambient and density keep the defaults of CampaignInput. The counts go in as given, since
// the generator normalises them itself: a town asked for 0 zones still gets one.
Campaign make(const std::string& mode, double buildings, double zones, const std::string& seed,
              double w = 1600, double h = 1100) {
    CampaignInput in;
    in.mode = mode;
    in.buildings = buildings;
    in.zones = zones;
    in.seed = seed;
    in.width = w;
    in.height = h;
    return generateCampaign(in, assets());
}

std::size_t count(const std::vector<Portal>& portals, const std::string& kind) {
    std::size_t n = 0;
    for (const Portal& p : portals)
        n += p.kind == kind;
    return n;
}

// The first portal with that id, as a reference into the campaign, which must outlive it. A
// missing id throws, so a test stops with the id in its message instead of reading a portal that
// isn't there.
const Portal& portal(const Campaign& c, const std::string& id) {
    for (const Portal& p : c.portals)
        if (p.id == id) return p;
    throw std::runtime_error("no portal " + id);
}

// The pointers lead into doc.walls, not into the returned list. They outlast the list, but hold
// only while the document lives and its walls are neither added to nor removed.
std::vector<const Wall*> doorWalls(const MapDocument& doc) {
    std::vector<const Wall*> doors;
    for (const Wall& w : doc.walls)
        if (w.isDoor()) doors.push_back(&w);
    return doors;
}

} // namespace

TEST(Campaign, ATownHasOneInteriorPerBuildingJoinedBothWays) {
    // One exterior and two interiors make three scenes, and each interior has an entry and an
    // exit, so four doors.
    const Campaign c = make("pueblo", 2, 0, "musgo");
    ASSERT_EQ(c.scenes.size(), 3u);
    EXPECT_EQ(c.portals.size(), 4u);
    EXPECT_EQ(count(c.portals, "door"), 4u);
    EXPECT_EQ(c.scenes[0].id, "z0-exterior");
    EXPECT_EQ(c.scenes[0].name, "Aldea — Plaza");
    EXPECT_TRUE(c.scenes[0].start);
    EXPECT_EQ(c.scenes[1].id, "z0-b0-interior");
    EXPECT_EQ(c.scenes[1].name, "Casa 1");
    EXPECT_EQ(c.scenes[2].name, "Taberna");
    EXPECT_EQ(c.scenes[2].theme, "taberna");
    EXPECT_FALSE(c.scenes[1].start || c.scenes[2].start);

    const Portal& in = portal(c, "z0-exterior-b1-entry");
    EXPECT_EQ(in.fromSceneId, "z0-exterior");
    EXPECT_EQ(in.toSceneId, "z0-b1-interior");
    EXPECT_EQ(in.label, "Entrar en la taberna");
    // A portal keeps its target in tenths of a pixel while the spawn keeps its full value, so the
    // spawn is rounded before the two are compared.
    EXPECT_EQ(in.target, (Point{roundTenth(c.scenes[2].spawn->x), roundTenth(c.scenes[2].spawn->y)}));
    const Portal& out = portal(c, "z0-b1-interior-exit");
    EXPECT_EQ(out.toSceneId, "z0-exterior");
    EXPECT_EQ(out.label, "Salir a la aldea");
    EXPECT_EQ(out.h, 76);
    // The exit sits on the interior's one door, the spawn 48 px above it.
    const Wall& door = *doorWalls(*c.scenes[2].doc).front();
    EXPECT_DOUBLE_EQ(out.x, roundTenth((door.x1 + door.x2) / 2));
    EXPECT_DOUBLE_EQ(out.y, roundTenth(door.y1));
    EXPECT_DOUBLE_EQ(c.scenes[2].spawn->y, door.y1 - 48);
}

TEST(Campaign, ACampaignJoinsItsZonesAtTheirEdges) {
    const Campaign c = make("campana", 2, 3, "musgo");
    // Three zones of one exterior and two interiors give 9 scenes. The six interiors have two
    // doors each, 12 in all, and the two pairs of neighbouring zones have an edge in each
    // direction, 4 in all.
    ASSERT_EQ(c.scenes.size(), 9u);
    EXPECT_EQ(count(c.portals, "door"), 12u);
    EXPECT_EQ(count(c.portals, "edge"), 4u);
    const CampaignScene& a = c.scenes[0];
    // Scenes are listed zone by zone with the exterior first. With two buildings a zone takes
    // three places, which puts the second exterior at index 3.
    const CampaignScene& b = c.scenes[3];
    ASSERT_EQ(b.id, "z1-exterior");
    EXPECT_NE(b.theme, "aldea");
    const Portal& forth = portal(c, "edge-z0-exterior-z1-exterior");
    EXPECT_EQ(forth.label, "Ir a " + b.name);
    // x is the middle of the portal: 72 wide around width - 44, it ends 8 px short of the map's
    // right border.
    EXPECT_EQ(forth.x, a.doc->width - 44);
    EXPECT_EQ(forth.w, 72);
    EXPECT_EQ(forth.h, 120);
    EXPECT_EQ(forth.target.x, 96);
    const Portal& back = portal(c, "edge-z1-exterior-z0-exterior");
    EXPECT_EQ(back.label, "Volver a " + a.name);
    EXPECT_EQ(back.x, 44);
    // The exit on this side begins at width - 44 - 36 = width - 80. Arriving at width - 96 leaves
    // 16 px before it, so the traveller doesn't land on the portal that leads back.
    EXPECT_EQ(back.target.x, a.doc->width - 96);
    EXPECT_EQ(back.target.y, forth.y); // arriving beside the exit it came through
    EXPECT_EQ(forth.target.y, back.y);
    EXPECT_FALSE(c.portals.end() !=
                 std::find_if(c.portals.begin(), c.portals.end(),
                              [](const Portal& p) { return p.id == "edge-z0-exterior-z2-exterior"; }))
        << "only neighbouring zones are joined";
}

TEST(Campaign, EveryGeneratedCampaignIsSoundAndMakesASoundWorld) {
    struct Case {
        const char* mode;
        double buildings, zones, w, h;
    } cases[] = {
        {"pueblo", 2, 1, 1200, 900},   {"pueblo", 6, 1, 1600, 1100},  {"pueblo", 4, 1, 2600, 1800},
        {"campana", 1, 2, 1200, 900},  {"campana", 3, 4, 1600, 1100}, {"campana", 6, 3, 1900, 1300},
        {"campana", 2, 6, 1400, 1000},
    };
    // Seven shapes with four seeds each, 28 campaigns. They run from small to large maps and from
    // one to six buildings, and the last seed brings in accents and a space.
    for (const Case& k : cases)
        for (const char* seed : {"a", "musgo", "k3f9a0zq", "Ñandú 7"}) {
            const Campaign c = make(k.mode, k.buildings, k.zones, seed, k.w, k.h);
            const std::string what = std::string(k.mode) + " " + seed + " " + std::to_string(int(k.w));
            // Comparing with an empty list, rather than asking whether it is empty, makes a
            // failure print the problems themselves.
            EXPECT_EQ(validateCampaign(c), std::vector<std::string>{}) << what;
            EXPECT_EQ(validateWorld(campaignToWorld(c)), std::vector<std::string>{}) << what;
            for (const CampaignScene& s : c.scenes) {
                if (s.kind != "interior") continue;
                const auto doors = doorWalls(*s.doc);
                // Must stop the test on failure, because doors[0] is read just below.
                ASSERT_EQ(doors.size(), 1u) << what << " " << s.id;
                // The room is the first floor of an interior's document. The spawn is measured
                // from its lower edge, and any floor placed ahead of it would upset these checks.
                const Floor& room = s.doc->floors.front();
                EXPECT_DOUBLE_EQ(s.spawn->y, room.y + room.h - 48) << what << " " << s.id;
                EXPECT_DOUBLE_EQ(s.spawn->x, (doors[0]->x1 + doors[0]->x2) / 2) << what << " " << s.id;
            }
        }
}

TEST(Campaign, TheSameInputWritesTheSameWorld) {
    // Runs the whole path, from generation through conversion to the file's text, so a difference
    // in any written field shows up, not only in those a test would think to compare.
    auto text = [](const std::string& seed, double w) {
        const WorldProject world = campaignToWorld(make("campana", 3, 3, seed, w));
        return serializeWorld(world, world.scenes.front().id, {});
    };
    const std::string first = text("repite", 1700);
    EXPECT_EQ(first, text("repite", 1700));
    // Guards the check above: a generator that ignored its seed would pass that one too.
    EXPECT_NE(first, text("repite2", 1700));
    // The zone themes follow the seed text alone.
    const std::vector<std::string> themes = campaignZoneThemes("campana", "repite", 6);
    ASSERT_EQ(themes.size(), 6u);
    EXPECT_EQ(themes[0], "aldea");
    // After the village come the other three themes in an order drawn from the seed, so they are
    // compared as a set. Beyond them the same order starts again, which is why the fifth zone
    // repeats the second and the sixth the third.
    EXPECT_EQ(std::set<std::string>(themes.begin() + 1, themes.begin() + 4),
              (std::set<std::string>{"bosque", "costa", "pantano"}));
    EXPECT_EQ(themes[4], themes[1]);
    EXPECT_EQ(themes[5], themes[2]);
    // Another map size and fewer zones than the six asked for above. The themes must still be the
    // first three of that list, so adding zones or resizing never changes the zones already there.
    const Campaign small = make("campana", 1, 3, "repite", 1200, 900);
    EXPECT_EQ(small.scenes.front().theme, "aldea");
    std::vector<std::string> exteriors;
    for (const CampaignScene& s : small.scenes)
        if (s.kind == "exterior") exteriors.push_back(s.theme);
    EXPECT_EQ(exteriors, std::vector<std::string>(themes.begin(), themes.begin() + 3));
    // A town has one zone, even when six are asked for.
    EXPECT_EQ(campaignZoneThemes("pueblo", "repite", 6), std::vector<std::string>{"aldea"});
}

TEST(Campaign, InputIsNormalised) {
    struct Case {
        CampaignInput in;
        CampaignInput expected;
    };
    // The arguments run in the order mode, name, seed, ambient, width, height, density, buildings,
    // zones, and the rows below are read the same way.
    auto input = [](const char* mode, const char* name, const char* seed, const char* ambient, double w,
                    double h, double d, double b, double z) {
        CampaignInput i;
        i.mode = mode;
        i.name = name;
        i.seed = seed;
        i.ambient = ambient;
        i.width = w;
        i.height = h;
        i.density = d;
        i.buildings = b;
        i.zones = z;
        return i;
    };
    // Comparisons with NaN are false, so plain clamping could let it through. The second row
    // expects the defaults instead.
    const double nan = std::nan("");
    // Zero and NaN take the default, which for zones depends on the mode: 1 for a town, 3 for a
    // campaign. Other numbers are brought into range: width 100 becomes 1200, height 9000 becomes
    // 4096, density 5 becomes 1.4. Sizes and counts are whole, so 1799.5 gives 1800 and 6.6
    // buildings give 6. A town has at least two buildings, a campaign zone at least one. Names and
    // seeds lose their outer spaces, and an unknown ambient becomes "dia".
    const Case cases[] = {
        {input("", "", "", "", 0, 0, 0, 0, 0),
         input("pueblo", "Pueblo de Kalidora", "kalidora", "dia", 1600, 1100, 0.8, 3, 1)},
        {input("campana", "  Norte ", " s ", "noche", nan, nan, nan, nan, nan),
         input("campana", "Norte", "s", "noche", 1600, 1100, 0.8, 3, 3)},
        {input("campana", "", "x", "atardecer", 100, 9000, 5, 0.4, 9),
         input("campana", "Campaña de Kalidora", "x", "atardecer", 1200, 4096, 1.4, 1, 6)},
        {input("pueblo", "", "x", "lluvia", 1799.5, 900.4, 0.01, 1, 4),
         input("pueblo", "Pueblo de Kalidora", "x", "dia", 1800, 900, 0.2, 2, 1)},
        {input("campana", "", "x", "dia", 2000, 2000, 1, 6.6, 1.4),
         input("campana", "Campaña de Kalidora", "x", "dia", 2000, 2000, 1, 6, 2)},
    };
    for (const Case& c : cases) {
        const CampaignInput n = normalizeCampaignInput(c.in);
        const std::string what = c.in.mode + "/" + c.in.seed;
        EXPECT_EQ(n.mode, c.expected.mode) << what;
        EXPECT_EQ(n.name, c.expected.name) << what;
        EXPECT_EQ(n.seed, c.expected.seed) << what;
        EXPECT_EQ(n.ambient, c.expected.ambient) << what;
        EXPECT_EQ(n.width, c.expected.width) << what;
        EXPECT_EQ(n.height, c.expected.height) << what;
        EXPECT_EQ(n.density, c.expected.density) << what;
        EXPECT_EQ(n.buildings, c.expected.buildings) << what;
        EXPECT_EQ(n.zones, c.expected.zones) << what;
    }
}

TEST(Campaign, RepeatedZoneAndBuildingNamesStayApart) {
    std::string seed;
    // Looks for a seed that gives two forests. Of six zones the last two repeat the second and
    // third, so the loop ends at the first seed that puts "bosque" in one of those two places.
    for (int i = 0; seed.empty(); ++i) {
        const auto themes = campaignZoneThemes("campana", "nombres-" + std::to_string(i), 6);
        if (std::count(themes.begin(), themes.end(), "bosque") == 2) seed = "nombres-" + std::to_string(i);
    }
    const Campaign c = make("campana", 1, 6, seed);
    std::set<std::string> names;
    std::vector<std::string> forest, cabins;
    for (const CampaignScene& s : c.scenes) {
        // insert reports false for a name already in the set, so one repeat among exteriors and
        // interiors together is enough to fail.
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        if (s.kind == "exterior" && s.theme == "bosque") forest.push_back(s.name);
        // A match at position 0 means the name starts with these words, which catches both the
        // plain name and the one with a numeral after it.
        if (s.name.rfind("Cabaña 1", 0) == 0) cabins.push_back(s.name);
    }
    // Repeats are told apart in two ways: a second forest gets another place name, while a second
    // cabin keeps its name and gains a numeral.
    EXPECT_EQ(forest, (std::vector<std::string>{"Bosque — Sendero", "Bosque — Claro"}));
    EXPECT_EQ(cabins, (std::vector<std::string>{"Cabaña 1", "Cabaña 1 II"}));
}

TEST(CampaignZone, AnExitOverWaterGetsADryLanding) {
    // The sea lies east of a coast: its right exit always starts in the water.
    ZoneRequest request;
    request.theme = "costa";
    request.seed = "orilla:zone:1:costa";
    request.ambient = "dia";
    request.buildings = 1;
    // Built before linkRight is set, to show what lies under the exit without a link and to give
    // the floor count that the linked zone is measured against.
    const ZoneExterior open = buildZoneExterior(request, assets());
    // If this exit were dry, the checks on the linked zone would prove nothing, so the test stops
    // here.
    ASSERT_GT(waterAt(open.doc, open.rightPortal.x, open.rightPortal.y), 0.35);
    request.linkRight = true;
    const ZoneExterior linked = buildZoneExterior(request, assets());
    for (const Point& p : {linked.rightPortal, linked.rightLanding}) {
        EXPECT_LE(waterAt(linked.doc, p.x, p.y), 0.35) << p.x << "," << p.y;
        // A floor is stored by its top left corner, so half its size is added to find the middle.
        // The planks must be centred on the point exactly, not merely cover it.
        EXPECT_TRUE(std::any_of(linked.doc.floors.begin(), linked.doc.floors.end(),
                                [&](const Floor& f) {
                                    return f.material == "wood" && f.x + f.w / 2 == p.x &&
                                           f.y + f.h / 2 == p.y;
                                }))
            << "planks under " << p.x;
    }
    // One floor under the portal and one under the landing, and no others: the link may not change
    // the rest of the zone's floors.
    EXPECT_EQ(linked.doc.floors.size(), open.doc.floors.size() + 2);
}

TEST(CampaignZone, CabinsFillAZoneWhoseThemeBuiltTooFew) {
    // A coast builds one house; the scan adds the rest, apart from each other and the reserved pier.
    ZoneRequest request;
    request.theme = "costa";
    request.seed = "cabanas";
    request.ambient = "dia";
    request.width = 2000;
    request.height = 1400;
    request.buildings = 4;
    const ZoneExterior zone = buildZoneExterior(request, assets());
    ASSERT_EQ(zone.buildings.size(), 4u);
    // Must be given the same theme and size as the request, or it would describe the pier of
    // another map.
    const Rect reserved = reservedArea("costa", 2000, 1400);
    for (std::size_t i = 0; i < zone.buildings.size(); ++i) {
        const CampaignBuilding& b = zone.buildings[i];
        if (i > 0) {
            EXPECT_LE(zone.buildings[i - 1].rect.x, b.rect.x) << "ordered by x";
        }
        // Comparing with the earlier buildings only takes each pair once. Roofs are compared here,
        // while the reserved area below is checked against the building's own rectangle.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(rectsOverlap(b.roof, zone.buildings[j].roof)) << i << " " << j;
        EXPECT_LE(waterAt(zone.doc, b.outside.x, b.outside.y), 0.25) << i;
        // The step outside a door must be free of all the buildings, its own included, or the
        // player would come out inside a house.
        EXPECT_FALSE(insideBuilding(zone.buildings, 4, b.outside.x, b.outside.y)) << i;
        EXPECT_FALSE(rectsOverlap(b.rect, reserved)) << i;
    }
}

TEST(CampaignCabins, ACabinStandsBesideTheRoadNotOnItAndJoinsIt) {
    MapDocument doc = newMapDocument(1600, 1100);
    MapAnnotations notes;
    // b works on doc and notes themselves, not on copies, so the street and the cabin can be read
    // back from both afterwards.
    MapBuild b{doc, notes, assets()};
    // A width of 60 around x = 1000 covers 970 to 1030, the two limits used below.
    paintRoad(b, {{1000, 8}, {1000, 1092}}, 60, 1, "calle");
    // Copied before the cabin is added. The cabin's own road starts at its door, so measuring
    // clearance against notes would find that road at distance nothing; the copy holds the street
    // alone.
    const MapAnnotations street = notes;
    // Has to come after the street is painted, since road points are found from the earth on the
    // map.
    const RoadPoints roads(doc);
    std::vector<CampaignBuilding> buildings;
    CabinContext context{"aldea", {0, 0, 1, 1}, roads, buildings};
    SeededRandom rng = makeSeededRandom("cabaña");
    ASSERT_TRUE(addCabin(b, rng, context));
    ASSERT_EQ(buildings.size(), 1u);
    const CampaignBuilding& c = buildings[0];
    // The best distance from a road, 130 px from the centre, is less than half a cabin's width: the
    // cabin still keeps off the street (970–1030) and stands as near it as that allows.
    const bool west = c.rect.x + c.rect.w <= 970, east = c.rect.x >= 1030;
    EXPECT_TRUE(west || east) << c.rect.x << "+" << c.rect.w;
    // The gap between the cabin and the street on whichever side it stands. A cabin to the west
    // that ends at x = 950 leaves 20 px and passes; one that ends at 935 leaves 35 and fails.
    EXPECT_LT(west ? 970 - (c.rect.x + c.rect.w) : c.rect.x - 1030, 32 + 1) << "one scan step at most";
    // The direction that leads out of the house through its door, so 70 * o is a point 70 px
    // straight ahead. Both the door and that point must keep clear of the street.
    const Point o = outward(c.door.side);
    EXPECT_GE(roadClearance(street, c.door.x, c.door.y), 24);
    EXPECT_GE(roadClearance(street, c.door.x + 70 * o.x, c.door.y + 70 * o.y), 26);
    ASSERT_EQ(notes.roads.size(), 2u) << "the door's own road";
    EXPECT_EQ(notes.roads.back().tag, "door");
    EXPECT_EQ(notes.roads.back().pts.front(), (Point{c.door.x, c.door.y}));
    EXPECT_EQ(notes.doors.size(), 1u);
    EXPECT_EQ(doorWalls(doc).size(), 1u);
    EXPECT_EQ(doc.roofs.size(), 1u);
}

TEST(CampaignCabins, NoCabinStandsInWater) {
    MapDocument doc = newMapDocument(1600, 1100);
    fillWithMaterial(doc, MaskChannel::Water);
    // Taken after the flooding, so the comparison at the end sees only what addCabin did.
    const MapDocument before = doc;
    MapAnnotations notes;
    MapBuild b{doc, notes, assets()};
    const RoadPoints roads(doc);
    std::vector<CampaignBuilding> buildings;
    CabinContext context{"pantano", {0, 0, 1, 1}, roads, buildings};
    SeededRandom rng = makeSeededRandom("charca");
    EXPECT_FALSE(addCabin(b, rng, context));
    EXPECT_TRUE(buildings.empty());
    // A refused cabin leaves the map untouched, with no floor, wall or roof behind, so a caller
    // can go on after a refusal without clearing up.
    EXPECT_EQ(doc, before);
}

TEST(CampaignRoads, TheNearestRoadPointIsTheFirstOfTheNearest) {
    MapDocument doc = newMapDocument(1500, 1000);
    SeededRandom rng = makeSeededRandom("manchas");
    for (int k = 0; k < 6; ++k)
        paintEllipse(doc, MaskChannel::Earth, randRange(rng, 0, 1500), randRange(rng, 0, 1000),
                     randRange(rng, 10, 90), randRange(rng, 10, 90), 1, 1);
    const RoadPoints roads(doc);
    // The slow but plain answer to compare with.
    std::vector<Point> points; // row by row, as the grid is read
    for (double y = 24; y < 1000; y += 24)
        for (double x = 24; x < 1500; x += 24)
            if (dirtAt(doc, x, y) > 0.45) points.push_back({x, y});
    // With only a few points almost any search would be right, so the test insists on a real
    // choice.
    ASSERT_GT(points.size(), 10u);
    // Corners, points far outside the map, and ties: {36, 36} is equally far from the four grid
    // points at 24 and 48, and {612, 480} lies halfway between x = 600 and x = 624.
    const Point queries[] = {{0, 0}, {750, 500}, {-300, 2000}, {1499, 12}, {36, 36}, {612, 480}, {5000, -40}};
    std::vector<Point> all(std::begin(queries), std::end(queries));
    for (int k = 0; k < 300; ++k)
        all.push_back({randRange(rng, -100, 1600), randRange(rng, -100, 1100)});
    for (const Point& q : all) {
        // A strict comparison keeps the earlier point when two are equally near, so the order of
        // the list above decides ties and the search must agree with it.
        Point best{};
        double bestD = INFINITY;
        for (const Point& p : points)
            if (lengthOf(p.x - q.x, p.y - q.y) < bestD) {
                bestD = lengthOf(p.x - q.x, p.y - q.y);
                best = p;
            }
        Point got{};
        double d = 0;
        ASSERT_TRUE(roads.nearest(q.x, q.y, &got, &d));
        EXPECT_EQ(got, best) << q.x << "," << q.y;
        // Compared exactly: the search may save work, but not round or estimate the distance.
        EXPECT_EQ(d, bestD);
    }
    // A new map has no earth, so there is no nearest point and the answer is false.
    EXPECT_FALSE(RoadPoints(newMapDocument(1200, 900)).nearest(1, 1, nullptr, nullptr));
}

TEST(CampaignInteriors, EachKindIsAFurnishedRoomWithOneWayOut) {
    struct Kind {
        const char* id;
        bool carpet; // always or never; "casa" draws it
        const char* extra;
    } kinds[] = {{"taberna", true, nullptr},   {"biblioteca", true, nullptr}, {"herreria", false, "Hoguera"},
                 {"pescador", false, nullptr}, {"almacen", false, nullptr},   {"cripta", true, nullptr},
                 {"faro", false, nullptr},     {"casa", false, nullptr}};
    // A wide house, a tall one and one far smaller than any room, which must still grow to at
    // least 800 px each way.
    const Rect footprints[] = {{0, 0, 430, 250}, {0, 0, 190, 320}, {0, 0, 80, 60}};
    for (const Kind& k : kinds)
        for (const Rect& f : footprints) {
            InteriorRequest r;
            r.zoneSeed = "sala";
            r.kind = k.id;
            r.buildingRect = f;
            r.ambient = "noche";
            const Interior in = buildInterior(r, assets());
            const MapDocument& d = in.doc;
            const std::string what = std::string(k.id) + " " + std::to_string(int(f.w));
            EXPECT_GE(d.width, 800) << what;
            EXPECT_LE(d.width, 1400) << what;
            EXPECT_GE(d.height, 800) << what;
            EXPECT_LE(d.height, 1400) << what;
            // The room keeps the way its building lies: 190 by 320 gives a room taller than it is
            // wide.
            EXPECT_EQ(d.width >= d.height, f.w >= f.h) << what;
            ASSERT_EQ(doorWalls(d).size(), 1u) << what;
            EXPECT_EQ(in.door.side, "south");
            const Floor& room = d.floors.front();
            EXPECT_EQ(in.spawn, (Point{in.door.x, room.y + room.h - 48})) << what;
            const bool carpet = std::any_of(d.floors.begin(), d.floors.end(),
                                            [](const Floor& f) { return f.material == "carpet"; });
            if (std::string(k.id) != "casa") {
                EXPECT_EQ(carpet, k.carpet) << what;
            }
            if (k.extra) {
                EXPECT_TRUE(std::any_of(d.objects.begin(), d.objects.end(), [&](const MapObject& o) {
                    return o.name == k.extra;
                })) << what;
            }
            EXPECT_GE(d.objects.size(), 8u) << what;
            // Drawn in list order: a rug first, so no table or chair vanishes under it.
            bool pastRugs = false;
            for (const MapObject& o : d.objects) {
                // Stays true from the first piece that isn't a rug, so a rug anywhere later in the
                // list is caught.
                if (!isRug(o)) pastRugs = true;
                EXPECT_FALSE(pastRugs && isRug(o)) << what << ": a piece lies under the rug";
            }
            // Grown to the room's scale, no piece reaches through a wall (20 px thick).
            for (const MapObject& o : d.objects) {
                // The walls are centred on the room's edge, so half their 20 px, 10, reaches
                // inside. The missing 0.01 allows for rounding.
                const Bounds ob = objectBounds(o);
                EXPECT_TRUE(ob.left >= room.x + 9.99 && ob.right <= room.x + room.w - 9.99 &&
                            ob.top >= room.y + 9.99 && ob.bottom <= room.y + room.h - 9.99)
                    << what << " " << o.name << " " << ob.left << ".." << ob.right;
            }
            EXPECT_TRUE(std::any_of(d.lights.begin(), d.lights.end(), [](const Light& l) {
                return !l.shadows;
            })) << "the fill light casts no shadows";
            EXPECT_GE(d.ambient, 0.18);
            EXPECT_LE(d.ambient, 0.5);
            EXPECT_EQ(d.objects.front().id, "o0");
        }
}

TEST(CampaignThreads, AWorkerWithAFrozenCatalogueMakesTheSameCampaign) {
    // The catalogue is filled before either lookup is made from it, so both answer from the same
    // loaded packs.
    AssetCatalog catalog;
    catalog.loadDemoBlocking();
    const AssetLookup live = catalogAssetLookup(catalog);
    // Made here, before the thread starts, so that the worker uses the frozen lookup and not the
    // live one.
    const AssetLookup frozen = frozenCatalogAssetLookup(catalog);
    CampaignInput in;
    in.mode = "pueblo";
    in.seed = "hilo";
    in.buildings = 3;
    std::string onWorker;
    // The lambda holds in, frozen and onWorker by reference, so all three must outlive the thread.
    std::thread worker([&] {
        const WorldProject w = campaignToWorld(generateCampaign(in, frozen));
        onWorker = serializeWorld(w, std::nullopt, {});
    });
    // Must come before onWorker is read: joining is what makes the worker's text complete and
    // visible here.
    worker.join();
    const WorldProject here = campaignToWorld(generateCampaign(in, live));
    EXPECT_EQ(onWorker, serializeWorld(here, std::nullopt, {}));
    // Two lookups that both found nothing would also give equal texts. Objects in the first
    // interior show that the comparison had something to compare.
    EXPECT_GT(here.scenes[1].doc()->objects.size(), 5u) << "the packs placed their pictures";
}
