/*
 * Defines the fixed list of building templates and answers small questions about them. Short
 * helpers produce pieces and lines, join merges groups of pieces, and make combines them with a
 * Plan into one Building; makeCatalogue does this for each template while BUILDINGS is
 * initialised. Positions are offsets from the centre of the footprint, so a plan of width 340
 * spans x from -170 to 170, and pieces may lie outside it on purpose. Rotations are in radians.
 * After initialisation the list is constant, and the lookup and size functions only read it.
 */
#include "assets/buildings.h"

#include <QString>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace kalidora {

namespace {

using Pieces = std::vector<BuildingPiece>;
using Lines = std::vector<BuildingLine>;

// Values are passed on by position, so the argument order here must match the field order of
// BuildingPiece.
BuildingPiece P(const char* file, double dx, double dy, double scale, double rot = 0, bool flipX = false) {
    return {file, dx, dy, scale, rot, flipX};
}
// Mirrors without rotation; a piece that needs both goes through P with its last argument set.
BuildingPiece flipped(const char* file, double dx, double dy, double scale) {
    return {file, dx, dy, scale, 0, true};
}

// Keeps the order of the groups and of the pieces inside them, so where a helper's result stands
// in the list decides where its pieces end up.
Pieces join(std::initializer_list<Pieces> parts) {
    Pieces all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A table with a chair on each side of its front.
Pieces tableSet(double x, double y) {
    // The chairs turn by equal and opposite angles, about 8.6 degrees. A set at (-120, 60) puts
    // them at (-150, 102) and (-90, 102).
    return {P("mesa.svg", x, y, 0.46), P("silla.svg", x - 30, y + 42, 0.4, 0.15),
            P("silla.svg", x + 30, y + 42, 0.4, -0.15)};
}

// A torch outside each corner of the footprint, the right-hand ones mirrored.
Pieces cornerTorches(double w, double h, double margin, double scale) {
    // Half the size plus the margin: a 340 by 260 plan with margin 30 puts the torches at x 200
    // and y 160 on either side of the centre.
    const double a = w / 2 + margin;
    const double b = h / 2 + margin;
    return {P("antorcha.svg", -a, -b, scale), flipped("antorcha.svg", a, -b, scale),
            P("antorcha.svg", -a, b, scale), flipped("antorcha.svg", a, b, scale)};
}

// Eight small rocks around a pond, each turned to face outwards.
Pieces rockRing(double x, double y, double radius) {
    Pieces ring;
    for (int k = 0; k < 8; ++k) {
        // Steps of 45 degrees, used both for the position and for the rotation. With centre (-110,
        // -60) and radius 78, k = 0 gives (-32, -60) unturned and k = 2 gives (-110, 18) turned a
        // quarter.
        const double angle = k * std::numbers::pi / 4;
        ring.push_back(
            P("roca-pequena.svg", x + radius * std::cos(angle), y + radius * std::sin(angle), 0.35, angle));
    }
    return ring;
}

// Every line made here carries the type "wall", including court markings and railings; only
// thickness and material tell them apart.
BuildingLine L(double x1, double y1, double x2, double y2, double thickness, const char* material) {
    return {x1, y1, x2, y2, thickness, std::string(material), "wall"};
}

// The fixed part of a template, filled by position from string literals. w and h are full extents,
// not halves, and kind is more than a caption: buildingPerimeterThickness compares it with
// "tower".
struct Plan {
    const char* id;
    const char* label;
    const char* kind;
    double w, h;
    const char* floor;
    const char* wall;
    const char* roof;
};

// The defaults describe an ordinary roofed building without extra lines. Since the arguments are
// positional, an open template must spell out its lines, even as an empty list, to reach withRoof,
// and roofOnly needs withRoof before it.
Building make(const Plan& s, Pieces pieces, Lines lines = {}, bool withRoof = true, bool roofOnly = false) {
    Building b;
    b.id = s.id;
    b.label = s.label;
    b.kind = s.kind;
    b.w = s.w;
    b.h = s.h;
    b.floor = s.floor;
    b.wall = s.wall;
    b.roof = s.roof;
    b.pieces = std::move(pieces);
    b.lines = std::move(lines);
    b.withRoof = withRoof;
    b.roofOnly = roofOnly;
    return b;
}

constexpr double kPi = std::numbers::pi;
// Stands for the withRoof argument of make, so that a bare false does not have to be decoded at
// each call.
constexpr bool kNoRoof = false;

// The order of the calls is the order of BUILDINGS. Ids must stay unique, because findBuilding
// returns the first match and a second template with the same id could not be reached by it.
std::vector<Building> makeCatalogue() {
    std::vector<Building> all;

    // The footprint ends at x 110 and y 90, so the barrel at y -130 and both flower beds at y 130
    // stand outside the walls.
    all.push_back(make({"casa-pequena", "Casa pequeña", "house", 220, 180, "wood", "wood", "thatch"},
                       {P("alfombra.svg", 0, 0, 0.34), P("cama.svg", -48, -30, 0.42),
                        P("mesa.svg", 42, -34, 0.38), P("silla.svg", 42, 2, 0.4, -0.25),
                        P("cofre.svg", -42, 42, 0.4), P("barril.svg", 96, -130, 0.45),
                        P("flores.svg", -96, 130, 0.42), P("flores.svg", 96, 130, 0.42)}));

    // The inner braces make separate groups for join: the furniture, the computed corner torches,
    // and the flowers 35 beyond the lower edge at y 130. Changing the size means changing the
    // torch arguments too, as they repeat it.
    all.push_back(make(
        {"casa-mediana", "Casa mediana", "house", 340, 260, "wood", "stone", "tiles"},
        join({{P("alfombra.svg", 0, 10, 0.45), P("mesa.svg", -70, -40, 0.5),
               P("silla.svg", -108, -8, 0.45, 0.3), P("silla.svg", -34, -8, 0.45, -0.3),
               P("cama.svg", 100, -55, 0.5), P("estanteria.svg", -125, -98, 0.55),
               P("cofre.svg", 122, 62, 0.45), P("barril.svg", 150, 110, 0.5), P("libros.svg", -60, 95, 0.45)},
              cornerTorches(340, 260, 30, 0.55),
              {P("flores.svg", -110, 165, 0.45), P("flores.svg", 110, 165, 0.45)}})));

    // The torches land at x 290 and y 220 on either side, so the flowers at y 215 are almost level
    // with the lower pair and well between them.
    all.push_back(make({"casa-grande", "Casa grande", "house", 520, 380, "wood", "plaster", "tiles"},
                       join({{P("alfombra.svg", -120, 20, 0.55), P("alfombra.svg", 120, 20, 0.55),
                              P("mesa.svg", 0, -55, 0.55), P("silla.svg", -48, -88, 0.48, 0.35),
                              P("silla.svg", 48, -88, 0.48, -0.35), P("cama.svg", 180, -70, 0.6),
                              P("estanteria.svg", -215, -135, 0.62), P("estanteria.svg", 215, -135, 0.62),
                              P("cofre.svg", 180, 110, 0.5), P("silla.svg", 100, 140, 0.45, 0.4),
                              P("libros.svg", -120, 100, 0.5), P("barril.svg", 235, 140, 0.5)},
                             cornerTorches(520, 380, 30, 0.6),
                             {P("flores.svg", -160, 215, 0.45), P("flores.svg", 160, 215, 0.45)}})));

    // Bonfire, flowers and fence lie past the lower edge at y 110; this plan has no torches, so
    // the fire is its only light piece.
    all.push_back(make(
        {"cabana", "Cabaña", "house", 280, 220, "wood", "wood", "thatch"},
        {P("alfombra.svg", 0, -5, 0.3), P("cama.svg", -50, -35, 0.45), P("mesa.svg", 55, -45, 0.42),
         P("silla.svg", 55, -8, 0.4, 0.3), P("saco.svg", 95, 45, 0.42), P("barril.svg", 95, 80, 0.42),
         P("hoguera.svg", -100, 150, 0.6), P("flores.svg", 115, 145, 0.4), P("valla.svg", -150, 150, 0.35)}));

    // Both storeys share one plan: a Building built here has no field for a level, so the two beds
    // and the two rugs simply lie side by side in the same 420 by 360 area.
    all.push_back(
        make({"casa-dos-plantas", "Casa de dos plantas", "house", 420, 360, "wood", "plaster", "tiles"},
             join({{P("alfombra.svg", -105, 15, 0.55), P("alfombra.svg", 105, 15, 0.55),
                    P("mesa.svg", -105, -65, 0.5), P("silla.svg", -140, -30, 0.45, 0.3),
                    P("silla.svg", -70, -30, 0.45, -0.3), P("cama.svg", 125, -95, 0.55),
                    P("cama.svg", 140, 75, 0.5), P("estanteria.svg", -175, -125, 0.6),
                    P("estanteria.svg", 180, -125, 0.6), P("cofre.svg", -60, 120, 0.45),
                    P("libros.svg", -120, 120, 0.42), P("barril.svg", 170, 130, 0.45)},
                   cornerTorches(420, 360, 30, 0.55),
                   {P("flores.svg", -150, 215, 0.42), P("flores.svg", 150, 215, 0.42)}})));

    // The size covers the garden as well as the house, so trees, fences, well and statue are all
    // inside the 620 by 480 footprint. Only the pair of torches at y 275 stands outside, 35 past
    // the lower edge, which is why they are placed by hand instead of by cornerTorches.
    all.push_back(make({"villa-jardin", "Villa con jardín", "house", 620, 480, "stone", "stone", "tiles"},
                       {P("alfombra.svg", -130, 10, 0.6),     P("mesa.svg", -130, -70, 0.55),
                        P("silla.svg", -165, -35, 0.45, 0.3), P("silla.svg", -95, -35, 0.45, -0.3),
                        P("cama.svg", 150, -90, 0.6),         P("estanteria.svg", -60, -165, 0.6),
                        P("cofre.svg", 220, -160, 0.5),       P("libros.svg", -230, 60, 0.45),
                        P("pozo.svg", -215, 140, 0.8),        P("estatua.svg", 215, 140, 0.75),
                        P("roble.svg", -240, -190, 1),        P("roble.svg", 240, -190, 1),
                        P("pino-topdown.svg", -240, 190, 1),  P("arbusto.svg", 240, 190, 0.8),
                        P("flores.svg", -110, 190, 0.5),      P("flores.svg", 110, 190, 0.5),
                        P("valla.svg", -110, -225, 0.38),     P("valla.svg", 110, -225, 0.38),
                        P("valla.svg", -110, 225, 0.38),      P("valla.svg", 110, 225, 0.38),
                        P("carreta.svg", -250, 150, 0.6),     P("antorcha.svg", -70, 275, 0.5),
                        flipped("antorcha.svg", 70, 275, 0.5)}));

    // The torches use the same 30 margin as cornerTorches (150 + 30 and 110 + 30) but only at the
    // two upper corners, so they are written out and must be moved by hand if the size changes.
    all.push_back(
        make({"tienda", "Tienda", "shop", 300, 220, "wood", "wood", "thatch"},
             {P("mesa.svg", -75, -45, 0.48), P("barril.svg", -120, 5, 0.45), P("barril.svg", -90, 40, 0.45),
              P("cajon.svg", -60, 65, 0.42), P("saco.svg", 55, 65, 0.42), P("estanteria.svg", 105, -55, 0.52),
              P("silla.svg", 105, 70, 0.38, 0.2), P("libros.svg", 55, -70, 0.4),
              P("antorcha.svg", -180, -140, 0.5), flipped("antorcha.svg", 180, -140, 0.5),
              P("flores.svg", 130, 145, 0.4)}));

    // Two table groups mirror each other about x 0, each with chairs 35 to the left and right of
    // its table. The torches mark the lower corners only, at 210 + 30 and 150 + 30.
    all.push_back(make({"taberna", "Taberna", "shop", 420, 300, "wood", "plaster", "wood"},
                       {P("alfombra.svg", 0, 0, 0.5), P("mesa.svg", -115, -50, 0.48),
                        P("silla.svg", -150, -12, 0.42, 0.25), P("silla.svg", -80, -12, 0.42, -0.25),
                        P("mesa.svg", 115, -50, 0.48), P("silla.svg", 80, -12, 0.42, 0.25),
                        P("silla.svg", 150, -12, 0.42, -0.25), P("estanteria.svg", -190, -105, 0.55),
                        P("estanteria.svg", 190, -105, 0.55), P("barril.svg", -185, 65, 0.45),
                        P("barril.svg", -150, 105, 0.45), P("barril.svg", 185, 110, 0.45),
                        P("libros.svg", 75, -115, 0.4), P("antorcha.svg", -240, 180, 0.55),
                        flipped("antorcha.svg", 240, 180, 0.55)}));

    // The cart at y 165 is outside, past the lower edge at y 140, next to the torch pair that
    // marks the lower corners with a margin of 30.
    all.push_back(
        make({"herreria", "Herrería", "shop", 360, 280, "stone", "stone", "tiles"},
             {P("hoguera.svg", -95, -55, 0.65), P("roca-pequena.svg", -30, -80, 0.45),
              P("roca-grande.svg", -110, 20, 0.5), P("barril.svg", 120, -70, 0.5),
              P("barril.svg", 150, -95, 0.5), P("cajon.svg", 115, 55, 0.48), P("saco.svg", 60, 85, 0.42),
              P("estanteria.svg", 160, -115, 0.5), P("antorcha.svg", -210, 170, 0.5),
              flipped("antorcha.svg", 210, 170, 0.5), P("carreta.svg", -150, 165, 0.6)}));

    // A single torch stands off the upper left corner, at -(160 + 30) and -(120 + 30); the flowers
    // lie past the lower edge at y 120.
    all.push_back(
        make({"panaderia", "Panadería", "shop", 320, 240, "stone", "plaster", "thatch"},
             {P("mesa.svg", -65, -45, 0.48), P("saco.svg", -115, 10, 0.42), P("saco.svg", -80, 60, 0.42),
              P("saco.svg", 65, 70, 0.42), P("cajon.svg", 120, -55, 0.45), P("estanteria.svg", 110, 25, 0.5),
              P("libros.svg", 55, -85, 0.38), P("flores.svg", 150, 150, 0.4),
              P("antorcha.svg", -190, -150, 0.5)}));

    // The widest plan of the list. Its torches flank the middle of the lower edge, 35 outside it
    // and 160 apart, rather than the corners; well and statue are inside the footprint.
    all.push_back(make({"ayuntamiento", "Ayuntamiento", "shop", 640, 460, "stone", "stone", "tiles"},
                       {P("alfombra.svg", 0, -50, 0.6), P("mesa.svg", -150, -140, 0.5),
                        P("silla.svg", -150, -100, 0.45, 0.2), P("silla.svg", -190, -170, 0.45, -0.3),
                        P("estanteria.svg", -255, -190, 0.55), P("estanteria.svg", 255, -190, 0.55),
                        P("cofre.svg", 170, -170, 0.5), P("libros.svg", -70, -185, 0.42),
                        P("estatua.svg", -170, 150, 0.85), P("pozo.svg", 170, 150, 0.85),
                        P("mesa.svg", -265, 145, 0.45), P("silla.svg", -265, 105, 0.42),
                        P("flores.svg", -230, 205, 0.42), P("flores.svg", 230, 205, 0.42),
                        P("antorcha.svg", -80, 265, 0.55), flipped("antorcha.svg", 80, 265, 0.55)}));

    // The cart at (250, 180) is just inside the corner at (260, 190), while the nearest torch is
    // at (290, 220), so the two do not share a position.
    all.push_back(make({"posada", "Posada", "shop", 520, 380, "wood", "plaster", "tiles"},
                       join({{P("alfombra.svg", 0, 10, 0.6), P("cama.svg", -160, -80, 0.55),
                              P("cama.svg", 160, -80, 0.55), P("mesa.svg", 0, -70, 0.5),
                              P("silla.svg", -45, -30, 0.42, 0.35), P("silla.svg", 45, -30, 0.42, -0.35),
                              P("mesa.svg", -170, 90, 0.45), P("silla.svg", -205, 125, 0.4, 0.3),
                              P("silla.svg", -135, 125, 0.4, -0.3), P("barril.svg", 205, 95, 0.5),
                              P("barril.svg", 235, 130, 0.5), P("estanteria.svg", -235, -70, 0.55),
                              P("cofre.svg", 90, 140, 0.45), P("libros.svg", 150, 145, 0.4)},
                             cornerTorches(520, 380, 30, 0.55),
                             {P("carreta.svg", 250, 180, 0.55)}})));

    // The kind "tower" selects the thicker perimeter of 20, and 0.2 * 200 = 40 is raised to the
    // smallest door length, 44.
    all.push_back(make({"torre", "Torre", "tower", 200, 200, "stone", "stone", "tiles"},
                       join({{P("alfombra.svg", 0, 0, 0.25), P("cofre.svg", 48, 55, 0.38),
                              P("barril.svg", -50, 48, 0.4), P("libros.svg", -45, -50, 0.35)},
                             cornerTorches(200, 200, 30, 0.5)})));

    // The wooden lines form a railing 12 outside the upper edge at y -100. It leaves a gap of 110
    // between x -55 and 55, and its short ends turn back to y -92, inside the footprint.
    all.push_back(make({"mirador", "Mirador", "tower", 240, 200, "wood", "wood", "wood"},
                       {P("mesa.svg", -50, 0, 0.42), P("silla.svg", -50, 40, 0.4),
                        P("silla.svg", 0, 0, 0.4, -1.4), P("silla.svg", 40, 30, 0.38, 0.4),
                        P("antorcha.svg", -150, 130, 0.45), flipped("antorcha.svg", 150, 130, 0.45),
                        P("flores.svg", 95, 75, 0.38), P("saco.svg", -90, 65, 0.38)},
                       {L(-118, -112, -55, -112, 6, "wood"), L(55, -112, 118, -112, 6, "wood"),
                        L(-118, -112, -118, -92, 6, "wood"), L(118, -112, 118, -92, 6, "wood")}));

    // Four lines at x -60 and 60 border a path 120 wide from the upper and lower edges towards the
    // well. They stop 20 short of the centre line on both sides, which leaves the crossing open.
    all.push_back(make(
        {"parque", "Parque", "park", 620, 460, "stone", "stone", "tiles"},
        join({{P("pozo.svg", 0, 0, 1.5), P("roble.svg", -235, -155, 1.15), P("roble.svg", 235, -155, 1.15),
               P("roble.svg", -240, 160, 1.1), P("pino-topdown.svg", 240, 160, 1.05),
               P("pino-topdown.svg", -200, 10, 0.95), P("pino-topdown.svg", 200, 10, 0.95),
               P("arbusto.svg", -150, 160, 0.8), P("arbusto.svg", 150, 160, 0.8),
               P("flores.svg", -230, 20, 0.55), P("flores.svg", 230, 20, 0.55),
               P("flores.svg", -90, 195, 0.5), P("flores.svg", 90, 195, 0.5), P("estatua.svg", 0, -115, 0.8)},
              tableSet(-120, 60),
              tableSet(120, 60),
              cornerTorches(620, 460, 30, 0.5)}),
        {L(-60, 230, -60, 20, 5, "stone"), L(60, 230, 60, 20, 5, "stone"), L(-60, -230, -60, -20, 5, "stone"),
         L(60, -230, 60, -20, 5, "stone")},
        kNoRoof));

    // The rock ring and the water lilies share the centre (-110, -60), and the reeds are placed
    // around it, so moving the pond means changing all of these together. The two lines border a
    // path 110 wide that runs from the lower edge at y 190 up to y 60.
    all.push_back(make({"jardin", "Jardín", "garden", 480, 380, "stone", "stone", "tiles"},
                       join({{P("roble.svg", 195, -150, 1.05), P("arbusto.svg", -205, -130, 0.65),
                              P("arbusto.svg", 190, 125, 0.6), P("estatua.svg", 70, 30, 0.75),
                              P("flores.svg", -190, 80, 0.5), P("flores.svg", -120, 125, 0.45),
                              P("flores.svg", 60, 115, 0.45), P("flores.svg", 175, -90, 0.45),
                              P("flores.svg", 205, 45, 0.4)},
                             rockRing(-110, -60, 78),
                             {P("p_waterlilies.png", -110, -60, 0.5), P("p_reed_1.png", -165, -35, 0.4),
                              P("p_reed_2.png", -60, -135, 0.4), P("valla.svg", -160, -165, 0.38),
                              P("valla.svg", 160, -165, 0.38), P("valla.svg", -160, 165, 0.38),
                              P("valla.svg", 160, 165, 0.38)},
                             cornerTorches(480, 380, 30, 0.5)}),
                       {L(-55, 190, -55, 60, 4, "stone"), L(55, 190, 55, 60, 4, "stone")}, kNoRoof));

    // The four chairs of the list stand around the central table, the last of them behind it
    // without rotation. The fences are 20 past the lower edge at y 150.
    all.push_back(make(
        {"patio", "Patio", "patio", 360, 300, "stone", "stone", "tiles"},
        join({{P("mesa.svg", 0, 0, 0.5), P("silla.svg", -40, 40, 0.4, 0.3), P("silla.svg", 40, 40, 0.4, -0.3),
               P("silla.svg", 0, -42, 0.4), P("pozo.svg", -125, 85, 0.65), P("flores.svg", 125, 85, 0.42),
               P("flores.svg", -120, -85, 0.4), P("arbusto.svg", 130, -75, 0.55),
               P("valla.svg", -125, 170, 0.38), P("valla.svg", 125, 170, 0.38)},
              cornerTorches(360, 300, 30, 0.48)}),
        {}, kNoRoof));

    // Bushes line the upper, left and right sides and leave the middle free. The fences at x -225
    // and 225 are turned by a quarter so that they run along the sides, 15 outside the footprint.
    all.push_back(make(
        {"huerto", "Huerto", "garden", 420, 320, "wood", "wood", "thatch"},
        join({{P("arbusto.svg", -140, -90, 0.5), P("arbusto.svg", -70, -90, 0.5),
               P("arbusto.svg", 70, -90, 0.5), P("arbusto.svg", 140, -90, 0.5),
               P("arbusto.svg", -140, 0, 0.5), P("arbusto.svg", 140, 0, 0.5), P("arbusto.svg", -140, 85, 0.5),
               P("arbusto.svg", 140, 85, 0.5), P("flores.svg", 0, 15, 0.35), P("setas.svg", 70, 40, 0.35),
               P("saco.svg", -60, 110, 0.4), P("cajon.svg", 40, 115, 0.4), P("carreta.svg", 150, 110, 0.5),
               P("barril.svg", -180, 110, 0.42), P("pozo.svg", -170, -110, 0.55),
               P("valla.svg", -225, 10, 0.4, kPi / 2), P("valla.svg", 225, 10, 0.4, kPi / 2)},
              cornerTorches(420, 320, 30, 0.45)}),
        {}, kNoRoof));

    // The markings are plaster and mirror each other about x 0: a halfway line, a cross 28 wide at
    // the centre and, at each end, an area 110 deep and 160 high. The goals are thicker wooden
    // lines, 96 wide and 14 deep, set on the edges at x -300 and 300. The chairs stand 30 outside
    // and are turned a quarter in opposite directions.
    all.push_back(make({"cancha-futbol", "Cancha de fútbol", "court", 600, 400, "stone", "wood", "tiles"},
                       join({{P("silla.svg", -330, 0, 0.45, kPi / 2), P("silla.svg", 330, 0, 0.45, -kPi / 2)},
                             cornerTorches(600, 400, 30, 0.6)}),
                       {L(0, -190, 0, 190, 6, "plaster"), L(-14, 0, 14, 0, 5, "plaster"),
                        L(0, -14, 0, 14, 5, "plaster"), L(-300, -80, -190, -80, 6, "plaster"),
                        L(-300, 80, -190, 80, 6, "plaster"), L(-190, -80, -190, 80, 6, "plaster"),
                        L(300, -80, 190, -80, 6, "plaster"), L(300, 80, 190, 80, 6, "plaster"),
                        L(190, -80, 190, 80, 6, "plaster"), L(-286, -48, -286, 48, 10, "wood"),
                        L(-300, -48, -286, -48, 10, "wood"), L(-300, 48, -286, 48, 10, "wood"),
                        L(286, -48, 286, 48, 10, "wood"), L(300, -48, 286, -48, 10, "wood"),
                        L(300, 48, 286, 48, 10, "wood")},
                       kNoRoof));

    // The outer markings enclose 420 by 240. The wooden line at y 0 is twice as thick as the
    // plaster ones and extends 30 past them at both ends, to x -240 and 240.
    all.push_back(make({"cancha-tenis", "Cancha de tenis", "court", 520, 300, "stone", "wood", "tiles"},
                       join({{P("silla.svg", -280, 0, 0.42, kPi / 2), P("silla.svg", 280, 0, 0.42, -kPi / 2)},
                             cornerTorches(520, 300, 30, 0.5)}),
                       {L(-210, -120, 210, -120, 5, "plaster"), L(-210, 120, 210, 120, 5, "plaster"),
                        L(-210, -120, -210, 120, 5, "plaster"), L(210, -120, 210, 120, 5, "plaster"),
                        L(-210, -60, 210, -60, 5, "plaster"), L(-210, 60, 210, 60, 5, "plaster"),
                        L(0, -60, 0, 60, 5, "plaster"), L(-240, 0, 240, 0, 10, "wood")},
                       kNoRoof));

    // The well at scale 1.7 is the largest piece scale in the list. The two lines border a path
    // 110 wide from the lower edge at y 220 and end at y 40, short of the centre.
    all.push_back(make({"plaza-fuente", "Plaza con fuente", "plaza", 560, 440, "stone", "stone", "tiles"},
                       join({{P("pozo.svg", 0, 0, 1.7), P("estatua.svg", -160, -130, 0.85),
                              P("roble.svg", -250, -185, 1.1), P("roble.svg", 250, -185, 1.1),
                              P("roble.svg", -250, 185, 1), P("pino-topdown.svg", 250, 185, 1)},
                             tableSet(-180, 60),
                             tableSet(180, 60),
                             {P("flores.svg", -100, 165, 0.5), P("flores.svg", 100, 165, 0.5),
                              P("flores.svg", -100, -165, 0.5), P("flores.svg", 100, -165, 0.5)},
                             cornerTorches(560, 440, 30, 0.6)}),
                       {L(-55, 220, -55, 40, 6, "stone"), L(55, 220, 55, 40, 6, "stone")}, kNoRoof));

    // The only template with roofOnly set. It has neither pieces nor lines, and both empty lists
    // and withRoof must be written to reach that last argument.
    all.push_back(make({"tejado-dos-aguas", "Tejado a dos aguas", "roof", 420, 300, "wood", "wood", "tiles"},
                       {}, {}, true, true));

    // Belongs to the kind "roof" but has no roof of its own, so its perimeter thickness is 8. The
    // three crates form a column at x -240, 50 apart and outside the left edge at x -220; the
    // wooden line beside them, from y 80 to -60, covers all three.
    all.push_back(
        make({"azotea-transitable", "Azotea transitable", "roof", 440, 340, "stone", "stone", "tiles"},
             {P("alfombra.svg", 0, 0, 0.5), P("mesa.svg", 90, 30, 0.48), P("silla.svg", 55, 70, 0.4, 0.3),
              P("silla.svg", 125, 70, 0.4, -0.3), P("flores.svg", -160, -120, 0.45),
              P("flores.svg", 160, -120, 0.45), P("barril.svg", -170, 110, 0.45),
              P("cajon.svg", -240, 60, 0.38), P("cajon.svg", -240, 10, 0.38), P("cajon.svg", -240, -40, 0.38),
              P("antorcha.svg", 190, 140, 0.45), P("antorcha.svg", -190, -150, 0.45)},
             {L(-218, 80, -218, -60, 5, "wood")}, kNoRoof));

    // The balcony is drawn with lines only: it reaches 30 past the lower edge, from y 160 to 190,
    // and the front rail leaves a gap of 140 between x -70 and 70. It lies outside w and h, so
    // code that needs the full extent must look at the lines too. The chair on the rail is turned
    // half a circle.
    all.push_back(
        make({"atico-balcon", "Ático con balcón", "roof", 440, 320, "wood", "plaster", "tiles"},
             {P("alfombra.svg", 0, 0, 0.5), P("cama.svg", -120, -60, 0.55), P("mesa.svg", 100, -55, 0.48),
              P("silla.svg", 65, -15, 0.4, 0.3), P("silla.svg", 135, -15, 0.4, -0.3),
              P("estanteria.svg", -185, 30, 0.55), P("cofre.svg", 180, 35, 0.45),
              P("libros.svg", -60, 80, 0.4), P("flores.svg", -120, 190, 0.4),
              P("silla.svg", 110, 190, 0.42, kPi), P("antorcha.svg", 170, 190, 0.45)},
             {L(-200, 190, -70, 190, 6, "wood"), L(70, 190, 200, 190, 6, "wood"),
              L(-200, 160, -200, 190, 6, "wood"), L(200, 160, 200, 190, 6, "wood")}));

    return all;
}

} // namespace

// Initialised dynamically, so initialisers of globals in other source files must not use it: the
// order between source files is not fixed and the list could still be empty.
const std::vector<Building> BUILDINGS = makeCatalogue();

// Compares ids exactly, including case, and gives null for an unknown one. The pointer stays valid
// while the program runs normally, because the constant vector never grows.
const Building* findBuilding(const std::string& id) {
    for (const auto& b : BUILDINGS)
        if (b.id == id) return &b;
    return nullptr;
}

// Only the label is searched, ignoring case but not accents: "HERRERÍA" finds "Herrería" and
// "herreria" does not. An empty query matches every building, while spaces in the query count as
// text.
bool buildingMatches(const Building& building, const std::string& query) {
    const QString needle = QString::fromStdString(query).toLower();
    return QString::fromStdString(building.label).toLower().contains(needle);
}

double buildingPerimeterThickness(const Building& building) {
    // The roof is tested before the kind, so an open template gets 8 whatever its kind is; with a
    // roof, a tower gets 20 and the rest 18.
    if (!building.withRoof) return 8;
    return building.kind == "tower" ? 20 : 18;
}

double buildingDoorLength(const Building& building) {
    // A fifth of the width, held between 44 and 76: width 200 gives 40 and is raised to 44, 300
    // gives 60, and from 380 upwards the result stays at 76.
    return std::fmin(76, std::fmax(44, 0.2 * building.w));
}

} // namespace kalidora
