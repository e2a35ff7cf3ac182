/*
 * Checks the building catalogue and what stamping a building adds to a map document. The catalogue
 * tests compare records, palette order, expanded shorthands and search results with fixed values.
 * The stamp tests place a record at a point, turned in steps of 45 degrees, and compare both the
 * returned records and those in the document. Map positions are turned back into the building's
 * own axes, where the footprint is centred on (0, 0), so one record serves as the expectation for
 * all eight orientations. Stamps run without a catalogue, and a separate test covers the lookup of
 * pieces through catalogue callbacks.
 */
#include "assets/buildings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace kalidora;

namespace {

// Tolerance for values that went through a sine or cosine. Where the tests use an exact comparison
// instead, the result has to be reproduced to the last bit.
constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;

// An unknown id is recorded as a failure, but the test goes on with the first record, so callers
// can use the reference without a null check.
const Building& building(const std::string& id) {
    const Building* b = findBuilding(id);
    EXPECT_NE(b, nullptr) << id;
    return b ? *b : BUILDINGS.front();
}

// No catalogue: every piece falls back to its file name.
const BuildingAssets kNoAssets{};

// Each call gives a fresh document, so counts taken after a stamp cover only what that stamp
// added.
MapDocument emptyDoc() {
    MapDocument doc;
    doc.width = doc.height = 4096;
    return doc;
}

// Back from map pixels to the building's own axes.
Point toLocal(double x, double y, double cx, double cy, int steps) {
    // The remainder of a negative number is negative in C++, so 8 is added before the second
    // remainder: -3 gives -3, then 5, which is 225 degrees.
    const double a = (((steps % 8) + 8) % 8) * kPi / 4;
    const double dx = x - cx, dy = y - cy;
    // This rotates by the opposite angle, undoing the stamp's turn. With two steps around (1000,
    // 1000), the map point (770, 1000) has dx = -230 and dy = 0, and comes back as (0, 230), the
    // middle of the park's south edge.
    return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

// Half a turn is a reflection through the centre, which needs no sine or cosine: around x = 1234,
// a point at 1300 goes to 1168.
Point turnedHalf(double x, double y, double cx, double cy) {
    return {2 * cx - x, 2 * cy - y};
}

// Compares the axes separately, so each coordinate may be off by eps. The text in what names the
// building and orientation, since most callers run inside loops.
void expectNear(Point got, Point want, double eps, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
}

} // namespace

// The list fixes both the set of ids and their order. Adding, removing or moving a record in the
// catalogue means changing it here too.
TEST(BuildingCatalogue, RecordsInPaletteOrder) {
    const std::vector<std::string> ids = {"casa-pequena",
                                          "casa-mediana",
                                          "casa-grande",
                                          "cabana",
                                          "casa-dos-plantas",
                                          "villa-jardin",
                                          "tienda",
                                          "taberna",
                                          "herreria",
                                          "panaderia",
                                          "ayuntamiento",
                                          "posada",
                                          "torre",
                                          "mirador",
                                          "parque",
                                          "jardin",
                                          "patio",
                                          "huerto",
                                          "cancha-futbol",
                                          "cancha-tenis",
                                          "plaza-fuente",
                                          "tejado-dos-aguas",
                                          "azotea-transitable",
                                          "atico-balcon"};
    // The sizes must agree before the loop below indexes both lists with the same i.
    ASSERT_EQ(BUILDINGS.size(), ids.size());
    std::set<std::string> kinds;
    for (const auto& g : kBuildingGroups)
        kinds.insert(g.kind);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(BUILDINGS[i].id, ids[i]);
        EXPECT_TRUE(kinds.count(BUILDINGS[i].kind)) << ids[i];
        // Compares addresses, not contents: the lookup has to return the catalogue's own element
        // rather than a copy, and an id that occurred twice would fail for one of its two
        // positions.
        EXPECT_EQ(findBuilding(ids[i]), &BUILDINGS[i]);
    }
    EXPECT_EQ(findBuilding("castillo"), nullptr);
    // Every group of the palette has at least one record.
    for (const auto& g : kBuildingGroups) {
        int n = 0;
        for (const auto& b : BUILDINGS)
            n += b.kind == g.kind;
        EXPECT_GT(n, 0) << g.kind;
    }
}

// Spot checks of complete records. The floor, wall and roof names are checked even where the
// building has no roof, so the defaults count as well: the park has withRoof false and still
// carries "tiles".
TEST(BuildingCatalogue, NumbersOfSomeRecords) {
    struct Case {
        const char* id;
        const char* label;
        const char* kind;
        double w, h;
        const char* floor;
        const char* wall;
        const char* roof;
        bool withRoof, roofOnly;
        // The counts are taken after expansion. For casa-mediana, nine single pieces, four torches
        // and two flower beds make 15.
        std::size_t pieces, lines; // shorthands expanded
    } cases[] = {
        {"casa-mediana", "Casa mediana", "house", 340, 260, "wood", "stone", "tiles", true, false, 15, 0},
        {"taberna", "Taberna", "shop", 420, 300, "wood", "plaster", "wood", true, false, 15, 0},
        {"torre", "Torre", "tower", 200, 200, "stone", "stone", "tiles", true, false, 8, 0},
        {"parque", "Parque", "park", 620, 460, "stone", "stone", "tiles", false, false, 24, 4},
        {"jardin", "Jardín", "garden", 480, 380, "stone", "stone", "tiles", false, false, 28, 2},
        {"cancha-futbol", "Cancha de fútbol", "court", 600, 400, "stone", "wood", "tiles", false, false, 6,
         15},
        {"tejado-dos-aguas", "Tejado a dos aguas", "roof", 420, 300, "wood", "wood", "tiles", true, true, 0,
         0},
        {"atico-balcon", "Ático con balcón", "roof", 440, 320, "wood", "plaster", "tiles", true, false, 11,
         4},
    };
    for (const auto& c : cases) {
        const Building& b = building(c.id);
        EXPECT_EQ(b.label, c.label) << c.id;
        EXPECT_EQ(b.kind, c.kind) << c.id;
        EXPECT_EQ(b.w, c.w) << c.id;
        EXPECT_EQ(b.h, c.h) << c.id;
        EXPECT_EQ(b.floor, c.floor) << c.id;
        EXPECT_EQ(b.wall, c.wall) << c.id;
        EXPECT_EQ(b.roof, c.roof) << c.id;
        EXPECT_EQ(b.withRoof, c.withRoof) << c.id;
        EXPECT_EQ(b.roofOnly, c.roofOnly) << c.id;
        EXPECT_EQ(b.pieces.size(), c.pieces) << c.id;
        EXPECT_EQ(b.lines.size(), c.lines) << c.id;
    }
}

TEST(BuildingCatalogue, ShorthandsExpandInPlace) {
    // casa-mediana: nine pieces, then the four corner torches, then two flower beds.
    const auto& mediana = building("casa-mediana").pieces;
    // The torches stand 30 px outside the footprint's corners. The house is 340 by 260, so dx is
    // 170 + 30 = 200 and dy is 130 + 30 = 160. The two on the right are mirrored.
    struct Torch {
        double dx, dy;
        bool flip;
    } torches[] = {{-200, -160, false}, {200, -160, true}, {-200, 160, false}, {200, 160, true}};
    // Expansion keeps the place of the shorthand in the list, so the torches take indices 9 to 12
    // in the order top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
        const auto& p = mediana[9 + i];
        EXPECT_EQ(p.file, "antorcha.svg");
        EXPECT_EQ(p.dx, torches[i].dx);
        EXPECT_EQ(p.dy, torches[i].dy);
        EXPECT_EQ(p.flipX, torches[i].flip);
        EXPECT_EQ(p.scale, 0.55);
    }
    EXPECT_EQ(mediana[13].file, "flores.svg");

    // parque: the first table set follows the fourteen single pieces.
    const auto& parque = building("parque").pieces;
    // A table set becomes the table followed by two more pieces. These share the table's group at
    // indices 15 and 16, 60 px apart in x (-150 and -90), with opposite tilts of 0.15 and -0.15
    // radians.
    EXPECT_EQ(parque[14].file, "mesa.svg");
    EXPECT_EQ(parque[14].scale, 0.46);
    EXPECT_EQ(parque[15].dx, -150);
    EXPECT_EQ(parque[15].dy, 102);
    EXPECT_EQ(parque[15].rot, 0.15);
    EXPECT_EQ(parque[16].dx, -90);
    EXPECT_EQ(parque[16].rot, -0.15);

    // jardin: the rock ring around (-110, -60), radius 78, each rock turned to its angle.
    const auto& jardin = building("jardin").pieces;
    // The ring fills indices 9 to 16 in steps of 45 degrees, starting to the right of the centre.
    // For k = 2 the angle is 90 degrees, which puts the rock at (-110, 18), since y grows
    // downwards.
    for (int k = 0; k < 8; ++k) {
        const auto& rock = jardin[9 + k];
        const double angle = k * kPi / 4;
        EXPECT_EQ(rock.file, "roca-pequena.svg");
        EXPECT_NEAR(rock.dx, -110 + 78 * std::cos(angle), kEps);
        EXPECT_NEAR(rock.dy, -60 + 78 * std::sin(angle), kEps);
        EXPECT_NEAR(rock.rot, angle, kEps);
        EXPECT_EQ(rock.scale, 0.35);
    }
    // Index 17 comes directly after the eight rocks, which shows that the ring added no further
    // piece.
    EXPECT_EQ(jardin[17].file, "p_waterlilies.png");
}

// Case is folded for accented letters too, but the accents themselves count: "FÚTBOL" finds the
// label "Cancha de fútbol", while "futbol" finds nothing. That also shows the id "cancha-futbol"
// is not searched. An empty query matches.
TEST(BuildingCatalogue, PaletteSearchIgnoresCase) {
    struct Case {
        const char* id;
        const char* query;
        bool match;
    } cases[] = {
        {"torre", "torre", true},           {"torre", "TORRE", true},   {"cancha-futbol", "FÚTBOL", true},
        {"cancha-futbol", "futbol", false}, {"casa-pequena", "", true}, {"posada", "casa", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildingMatches(building(c.id), c.query), c.match) << c.query;
}

// The placement point is the centre of the footprint. At (1000, 1000) the 200 by 200 tower starts
// at 1000 - 100 = 900 on both axes, and whole numbers can be compared exactly because nothing is
// turned.
TEST(BuildingStamp, TowerAtRestMatchesTheWorkedExample) {
    MapDocument doc = emptyDoc();
    const StampedBuilding s = stampBuildingRotated(doc, building("torre"), 1000, 1000, 0, kNoAssets);

    EXPECT_EQ(s.floor.x, 900);
    EXPECT_EQ(s.floor.y, 900);
    EXPECT_EQ(s.floor.w, 200);
    EXPECT_EQ(s.floor.h, 200);
    EXPECT_EQ(s.floor.material, "stone");
    ASSERT_EQ(s.walls.size(), 6u);
    for (const Wall& w : s.walls) {
        EXPECT_EQ(w.thickness, 20);
        EXPECT_EQ(w.material, "stone");
    }
    // The door is the fourth of the six perimeter pieces. It runs from east to west along the
    // south edge, 44 px long: from 1000 + 22 to 1000 - 22 at y = 1000 + 100.
    const Wall& door = s.walls[3];
    EXPECT_EQ(door.kind, "door");
    EXPECT_EQ(door.x1, 1022);
    EXPECT_EQ(door.y1, 1100);
    EXPECT_EQ(door.x2, 978);
    EXPECT_EQ(door.y2, 1100);
    ASSERT_TRUE(s.roof.has_value());
    // The roof overhangs the footprint by 20 px on each side, so its size is 200 + 40 = 240 and
    // its corner lies at 900 - 20 = 880.
    EXPECT_EQ(s.roof->x, 880);
    EXPECT_EQ(s.roof->y, 880);
    EXPECT_EQ(s.roof->w, 240);
    EXPECT_EQ(s.roof->h, 240);
    EXPECT_EQ(s.roof->style, "tiles");
    EXPECT_TRUE(s.roof->visible);

    ASSERT_EQ(s.objects.size(), 8u);
    int torches = 0;
    for (const MapObject& o : s.objects) {
        // Torches are found by name because the stamp sorts its objects by y, so their index in
        // the piece list is lost. Without a catalogue the name is made from the file name,
        // antorcha.svg.
        if (o.name != "Antorcha") continue;
        ++torches;
        EXPECT_EQ(std::abs(o.x - 1000), 130);
        EXPECT_EQ(std::abs(o.y - 1000), 130);
        // Only the two torches east of the centre are mirrored, as in the record.
        EXPECT_EQ(o.flipX, o.x > 1000);
    }
    EXPECT_EQ(torches, 4);
    EXPECT_EQ(doc.floors.size(), 1u);
    EXPECT_EQ(doc.walls.size(), 6u);
    EXPECT_EQ(doc.roofs.size(), 1u);
    EXPECT_EQ(doc.objects.size(), 8u);
}

// Two steps make a quarter turn. Of the ten walls, the first six are the perimeter and the last
// four are the lines of the park's record.
TEST(BuildingStamp, ParkTurnedAQuarterHasItsDoorWest) {
    MapDocument doc = emptyDoc();
    const Building& park = building("parque");
    const StampedBuilding s = stampBuildingRotated(doc, park, 1000, 1000, 2, kNoAssets);

    EXPECT_FALSE(s.roof.has_value());
    EXPECT_TRUE(doc.roofs.empty());
    ASSERT_EQ(s.walls.size(), 10u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.walls[i].thickness, 8);
    const Wall& door = s.walls[3];
    // Local south (v = +230) turned by 90° clockwise on screen lands on x = 1000 - 230.
    EXPECT_EQ(door.x1, 770);
    EXPECT_EQ(door.x2, 770);
    // Only the length is checked here, so the direction in which the turned door runs does not
    // matter.
    EXPECT_EQ(std::abs(door.y2 - door.y1), 76);
    EXPECT_DOUBLE_EQ(*s.floor.rot, kPi / 2);

    // Objects come back in order of y, not in the order of the pieces, so rotations are compared
    // as sorted collections. A multiset keeps equal rotations, which a set would merge. The same
    // quarter turn is added to each piece, so pairing the sorted values one by one is valid.
    std::multiset<double> wantRots, gotRots;
    for (const auto& p : park.pieces)
        wantRots.insert(p.rot + kPi / 2);
    for (const auto& o : s.objects)
        gotRots.insert(o.rot);
    ASSERT_EQ(gotRots.size(), wantRots.size());
    for (auto g = gotRots.begin(), w = wantRots.begin(); g != gotRots.end(); ++g, ++w)
        EXPECT_NEAR(*g, *w, kEps);
}

TEST(BuildingStamp, RoofOnlyAddsOnlyItsRoof) {
    MapDocument doc = emptyDoc();
    const StampedBuilding s = stampBuildingRotated(doc, building("tejado-dos-aguas"), 500, 400, 0, kNoAssets);
    ASSERT_EQ(doc.roofs.size(), 1u);
    // The 40 px of overhang also apply here: 420 + 40 = 460 and 300 + 40 = 340. Centred on (500,
    // 400), the corner is at 500 - 230 = 270 and 400 - 170 = 230.
    EXPECT_EQ(doc.roofs[0].w, 460);
    EXPECT_EQ(doc.roofs[0].h, 340);
    EXPECT_EQ(doc.roofs[0].x, 270);
    EXPECT_EQ(doc.roofs[0].y, 230);
    EXPECT_TRUE(doc.floors.empty());
    EXPECT_TRUE(doc.walls.empty());
    EXPECT_TRUE(doc.objects.empty());
    // The floor is still answered, for the caller's preview and history.
    EXPECT_EQ(s.floor.w, 420);
    EXPECT_TRUE(s.walls.empty());
    ASSERT_TRUE(s.roof.has_value());
    // The returned roof and the one in the document carry the same id, so a caller can find the
    // added record again from the result.
    EXPECT_EQ(s.roof->id, doc.roofs[0].id);
}

TEST(BuildingStamp, FootballCourtMarkings) {
    MapDocument doc = emptyDoc();
    const StampedBuilding s = stampBuildingRotated(doc, building("cancha-futbol"), 1000, 1000, 0, kNoAssets);
    // Six perimeter pieces and the 15 lines of the record. Lines are stored as ordinary walls
    // after the perimeter, which is why the loop below starts at 6.
    ASSERT_EQ(s.walls.size(), 21u);
    int goalPosts = 0;
    for (std::size_t i = 6; i < s.walls.size(); ++i) {
        EXPECT_EQ(s.walls[i].kind, "wall");
        // Thickness tells the two sorts of line apart: those 10 px thick are wooden, the rest are
        // plaster.
        if (s.walls[i].thickness == 10) {
            ++goalPosts;
            EXPECT_EQ(s.walls[i].material, "wood");
        } else {
            EXPECT_EQ(s.walls[i].material, "plaster");
        }
    }
    EXPECT_EQ(goalPosts, 6);
    // The half-way line from (0, -190) to (0, 190).
    EXPECT_EQ(s.walls[6].x1, 1000);
    // The line stops 10 px short of the footprint's edges, which are at 800 and 1200: 1000 - 190 =
    // 810 and 1000 + 190 = 1190.
    EXPECT_EQ(s.walls[6].y1, 810);
    EXPECT_EQ(s.walls[6].y2, 1190);
    EXPECT_EQ(s.walls[6].thickness, 6);
}

TEST(BuildingStamp, PieceWithAndWithoutCatalogueEntry) {
    AssetEntry chair;
    chair.key = "demo:topdown/silla.svg";
    chair.name = "Silla";
    chair.ref = {"demo", "topdown/silla.svg"};
    chair.meta.scale = 0.3;
    // An anchor that differs from the default (0.5, 0.5) shows whether the entry's own value
    // reaches the object.
    chair.meta.anchor = std::array<double, 2>{0.5, 1.0};
    auto image = std::make_shared<PreparedImage>();
    image->w = 200;
    image->h = 120;
    // The first callback finds an entry by file name, the second a prepared image by key. Both
    // capture by reference, so chair and image must outlive assets, and resetting image further
    // down changes what the second one returns.
    const BuildingAssets assets{
        [&](const std::string& f) { return f == "silla.svg" ? &chair : nullptr; },
        [&](const std::string& k) -> PreparedImagePtr { return k == chair.key ? image : nullptr; }};

    // The piece has an offset of (0, 0) and a rotation of 0.3, yet the object gets (10, 20) and
    // 1.5: position and rotation come from the arguments, already turned by the caller. The scale
    // is the entry's times the piece's, 0.3 * 0.4 = 0.12.
    const MapObject known = objectFromPiece({"silla.svg", 0, 0, 0.4, 0.3, true}, 10, 20, 1.5, assets);
    EXPECT_EQ(known.name, "Silla");
    EXPECT_EQ(known.ref, chair.ref);
    EXPECT_EQ(known.key, chair.key);
    EXPECT_DOUBLE_EQ(known.scale, 0.3 * 0.4);
    EXPECT_EQ(known.anchor[1], 1.0);
    EXPECT_EQ(known.w, 200);
    EXPECT_EQ(known.h, 120);
    EXPECT_EQ(known.rot, 1.5);
    EXPECT_TRUE(known.flipX);
    EXPECT_EQ(known.x, 10);
    EXPECT_EQ(known.y, 20);

    // Without an entry the name is built from the file name: the extension goes, runs of hyphens
    // and underscores become one space, the ends are trimmed and the first letter is capitalised,
    // accented or not. The stored path keeps the file name unchanged.
    struct Case {
        const char* file;
        const char* name;
        const char* path;
    } missing[] = {
        {"p_reed_1.png", "P reed 1", "pack/p_reed_1.png"},
        {"roca-pequena.svg", "Roca pequena", "topdown/roca-pequena.svg"},
        {"pino--topdown__alto.svg", "Pino topdown alto", "topdown/pino--topdown__alto.svg"},
        {"-_ésta_.svg", "Ésta", "topdown/-_ésta_.svg"},
    };
    for (const auto& c : missing) {
        const MapObject o = objectFromPiece({c.file, 0, 0, 0.8}, 0, 0, 0, assets);
        EXPECT_EQ(o.name, c.name) << c.file;
        EXPECT_EQ(o.ref.kind, "demo");
        EXPECT_EQ(o.ref.path, c.path);
        EXPECT_EQ(o.key, std::string("demo:") + c.path);
        // The fallbacks are a size of 512 by 512, a centred anchor and a base scale of 0.5, which
        // the piece's 0.8 turns into 0.4.
        EXPECT_EQ(o.w, 512);
        EXPECT_EQ(o.h, 512);
        EXPECT_DOUBLE_EQ(o.scale, 0.5 * 0.8);
        EXPECT_EQ(o.anchor[0], 0.5);
        EXPECT_EQ(o.anchor[1], 0.5);
        EXPECT_EQ(o.opacity, 1);
        EXPECT_TRUE(o.visible);
    }

    // An entry whose image is not prepared yet keeps its name but takes the default size.
    image.reset();
    const MapObject unloaded = objectFromPiece({"silla.svg", 0, 0, 1}, 0, 0, 0, assets);
    EXPECT_EQ(unloaded.name, "Silla");
    EXPECT_EQ(unloaded.w, 512);
}

// Every building at every orientation: what comes out is the record turned about the placement point.
TEST(BuildingStamp, EveryBuildingAtEveryOrientation) {
    const double cx = 2000, cy = 1500;
    for (const Building& b : BUILDINGS) {
        // Half the footprint's width and height. In the building's own axes the edges lie at x =
        // ±m and y = ±p.
        const double m = b.w / 2, p = b.h / 2;
        const double D = buildingDoorLength(b);
        for (int steps = 0; steps < 8; ++steps) {
            const std::string what = b.id + " @" + std::to_string(steps * 45);
            MapDocument doc = emptyDoc();
            const StampedBuilding s = stampBuildingRotated(doc, b, cx, cy, steps, kNoAssets);

            // A roof-only building has no perimeter, so this is also the index at which the wall
            // for its first line would stand.
            const std::size_t perimeter = b.roofOnly ? 0 : 6;
            ASSERT_EQ(s.walls.size(), perimeter + b.lines.size()) << what;
            ASSERT_EQ(s.objects.size(), b.pieces.size()) << what;
            EXPECT_EQ(s.roof.has_value(), b.withRoof) << what;
            // The document was empty, so the returned walls and objects must equal its whole
            // lists, including their order and ids.
            EXPECT_EQ(doc.walls, s.walls) << what;
            EXPECT_EQ(doc.objects, s.objects) << what;
            // A roof-only stamp returns a floor but does not add it to the document, so the count
            // here differs from what s.floor suggests.
            EXPECT_EQ(doc.floors.size(), b.roofOnly ? 0u : 1u) << what;
            EXPECT_EQ(doc.roofs.size(), b.withRoof ? 1u : 0u) << what;

            // Floor and roof keep their size and turn about their centre, the placement point.
            EXPECT_EQ(s.floor.x + s.floor.w / 2, cx) << what;
            EXPECT_EQ(s.floor.y + s.floor.h / 2, cy) << what;
            EXPECT_DOUBLE_EQ(*s.floor.rot, steps * kPi / 4) << what;
            if (s.roof) {
                EXPECT_EQ(s.roof->w, b.w + 40) << what;
                EXPECT_EQ(s.roof->x + s.roof->w / 2, cx) << what;
                EXPECT_EQ(s.roof->y + s.roof->h / 2, cy) << what;
                // Both hold the same optional angle, so the roof cannot drift from the floor it
                // covers.
                EXPECT_EQ(s.roof->rot, s.floor.rot) << what;
            }

            // The perimeter lies on the footprint's edge; the door sits in the south wall's line.
            for (std::size_t i = 0; i < perimeter; ++i) {
                const Wall& w = s.walls[i];
                for (Point e : {toLocal(w.x1, w.y1, cx, cy, steps), toLocal(w.x2, w.y2, cx, cy, steps)}) {
                    EXPECT_LE(std::abs(e.x), m + kEps) << what;
                    EXPECT_LE(std::abs(e.y), p + kEps) << what;
                    // Both coordinates were bounded above. This adds that at least one of them
                    // reaches its edge, so an endpoint inside the footprint fails.
                    EXPECT_TRUE(std::abs(std::abs(e.x) - m) < kEps || std::abs(std::abs(e.y) - p) < kEps)
                        << what;
                }
                EXPECT_EQ(w.kind, i == 3 ? "door" : "wall") << what;
                EXPECT_EQ(w.thickness, buildingPerimeterThickness(b)) << what;
            }
            if (perimeter) {
                const Wall& east = s.walls[2];
                const Wall& door = s.walls[3];
                const Wall& west = s.walls[4];
                // Exact on purpose even at odd orientations: neighbouring pieces have to share the
                // same computed corner, otherwise a tiny gap could open between door and wall.
                EXPECT_EQ(door.x1, east.x2) << what;
                EXPECT_EQ(door.y1, east.y2) << what;
                EXPECT_EQ(door.x2, west.x1) << what;
                EXPECT_EQ(door.y2, west.y1) << what;
                EXPECT_NEAR(std::hypot(door.x2 - door.x1, door.y2 - door.y1), D, kEps) << what;
                const Point a = toLocal(door.x1, door.y1, cx, cy, steps);
                const Point z = toLocal(door.x2, door.y2, cx, cy, steps);
                // The door is centred in the south edge and starts at its eastern end, at every
                // orientation once the turn is undone.
                expectNear(a, {D / 2, p}, 1e-6, what + " door start");
                expectNear(z, {-D / 2, p}, 1e-6, what + " door end");
                // Collinear with both south wall pieces.
                const Point e1 = toLocal(east.x1, east.y1, cx, cy, steps);
                const Point w2 = toLocal(west.x2, west.y2, cx, cy, steps);
                EXPECT_NEAR(e1.y, p, 1e-6) << what;
                EXPECT_NEAR(w2.y, p, 1e-6) << what;
            }
            // Lines keep the order of the record, so wall perimeter + i belongs to line i and both
            // endpoints can be compared in order.
            for (std::size_t i = 0; i < b.lines.size(); ++i) {
                const BuildingLine& l = b.lines[i];
                const Wall& w = s.walls[perimeter + i];
                expectNear(toLocal(w.x1, w.y1, cx, cy, steps), {l.x1, l.y1}, 1e-6, what + " line");
                expectNear(toLocal(w.x2, w.y2, cx, cy, steps), {l.x2, l.y2}, 1e-6, what + " line");
                EXPECT_EQ(w.thickness, l.thickness) << what;
                // The material is asked of the building, not read from the line alone.
                EXPECT_EQ(w.material, b.lineMaterial(l)) << what;
            }

            // Objects: sorted by y, each one a piece turned into place (matched by offset and file).
            std::vector<bool> used(b.pieces.size(), false);
            std::set<std::string> ids;
            for (std::size_t i = 0; i < s.objects.size(); ++i) {
                const MapObject& o = s.objects[i];
                if (i > 0) {
                    // Equal values are allowed, since several pieces can share one y.
                    EXPECT_LE(s.objects[i - 1].y, o.y) << what;
                }
                ids.insert(o.id);
                const Point local = toLocal(o.x, o.y, cx, cy, steps);
                bool found = false;
                for (std::size_t j = 0; j < b.pieces.size() && !found; ++j) {
                    const BuildingPiece& piece = b.pieces[j];
                    if (used[j] || pieceRefFromFile(piece.file) != o.ref) continue;
                    if (std::abs(local.x - piece.dx) > 1e-6 || std::abs(local.y - piece.dy) > 1e-6) continue;
                    // Rotations are added without being wrapped to one full turn: a piece at 0.15
                    // with seven steps has to give 0.15 + 5.498 = 5.648.
                    if (std::abs(o.rot - (piece.rot + steps * kPi / 4)) > kEps || o.flipX != piece.flipX)
                        continue;
                    used[j] = found = true;
                }
                EXPECT_TRUE(found) << what << " object " << o.name;
            }
            // A set drops duplicates, so equal sizes mean that no two objects share an id.
            EXPECT_EQ(ids.size(), s.objects.size()) << what;
        }
    }
}

// Half a turn applied twice gets back where it started, and steps are taken mod 8.
TEST(BuildingStamp, HalfTurnsAndStepsWrap) {
    const double cx = 1234, cy = 987;
    auto stamp = [&](const Building& b, int steps) {
        // A new document for each stamp keeps the compared stamps independent of each other.
        MapDocument doc = emptyDoc();
        return stampBuildingRotated(doc, b, cx, cy, steps, kNoAssets);
    };
    // Compares places only, since ids and rotations may differ between two stamps. An ASSERT that
    // fails in here leaves this lambda, not the whole test.
    auto samePlaces = [&](const StampedBuilding& a, const StampedBuilding& b, bool halfTurn,
                          const std::string& what) {
        ASSERT_EQ(a.walls.size(), b.walls.size()) << what;
        for (std::size_t i = 0; i < a.walls.size(); ++i) {
            Point p1{a.walls[i].x1, a.walls[i].y1}, p2{a.walls[i].x2, a.walls[i].y2};
            // Walls are not sorted, so wall i of one stamp corresponds to wall i of the other even
            // after half a turn.
            if (halfTurn) p1 = turnedHalf(p1.x, p1.y, cx, cy), p2 = turnedHalf(p2.x, p2.y, cx, cy);
            expectNear(p1, {b.walls[i].x1, b.walls[i].y1}, 1e-9, what);
            expectNear(p2, {b.walls[i].x2, b.walls[i].y2}, 1e-9, what);
        }
        ASSERT_EQ(a.objects.size(), b.objects.size()) << what;
        // Half a turn reverses the order in y, so objects cannot be paired by index and their
        // positions are compared as collections instead.
        std::multiset<std::pair<double, double>> pa, pb;
        // Collections compare exactly, so positions are first rounded to a millionth of a pixel,
        // which removes the small differences left by sine and cosine.
        auto snap = [](double v) { return std::round(v * 1e6) / 1e6; };
        for (const auto& o : a.objects) {
            const Point q = halfTurn ? turnedHalf(o.x, o.y, cx, cy) : Point{o.x, o.y};
            pa.insert({snap(q.x), snap(q.y)});
        }
        for (const auto& o : b.objects)
            pb.insert({snap(o.x), snap(o.y)});
        EXPECT_EQ(pa, pb) << what;
    };
    for (const Building& b : BUILDINGS) {
        for (int steps = 0; steps < 8; ++steps) {
            const std::string what = b.id + " @" + std::to_string(steps);
            const auto base = stamp(b, steps);
            // From steps = 4 on, this passes 8 or more, so wrapping is exercised here as well.
            const auto twice = stamp(b, steps + 4);
            // Turning the half-turned stamp by another half turn gives the original.
            samePlaces(twice, base, true, what);
            samePlaces(stamp(b, steps + 8), base, false, what + " +8");
            // Negative step counts must wrap upwards: 3 - 8 = -5 has to behave like 3.
            samePlaces(stamp(b, steps - 8), base, false, what + " -8");
            // Two full turns back must give the same angle, not one that is smaller by 4 pi.
            EXPECT_DOUBLE_EQ(*stamp(b, steps - 16).floor.rot, *base.floor.rot) << what;
        }
    }
}

TEST(BuildingStamp, AppendsAfterExistingRecords) {
    MapDocument doc = emptyDoc();
    doc.walls.push_back(makeWall(0, 0, 100, 0));
    MapObject first;
    first.id = "keep";
    first.y = 5000; // below everything the stamp adds: the stamp sorts only its own objects
    doc.objects.push_back(first);
    const StampedBuilding s = stampBuildingRotated(doc, building("cabana"), 600, 600, 1, kNoAssets);
    // One wall from before and six for the perimeter, as the cabin has no extra lines.
    ASSERT_EQ(doc.walls.size(), 7u);
    EXPECT_EQ(doc.walls[0].x2, 100);
    ASSERT_EQ(doc.objects.size(), 1 + s.objects.size());
    // The old object keeps index 0 even with the largest y. Sorting the whole list would have
    // moved it to the end.
    EXPECT_EQ(doc.objects[0].id, "keep");
}
