/*
 * Furnishes rooms by kind, hangs torches beside doors and puts whole houses together. buildHouse
 * runs the full path: it adds the room, furnishes its inside, lights it, places the torch and
 * records the door. furnishRoom and addDoorTorch also work alone on a room that already exists.
 * Everything goes into the shared MapBuild, while the random generator is advanced in code order,
 * so adding, removing or moving a draw changes what follows for the same seed.
 */
#include <cmath>

#include "generate/mapbuilding.h"

namespace kalidora {

namespace {

// The first door in list order wins, and a null result means there is none. The pointer is into
// the given vector and holds only while that vector lives unchanged.
const Wall* firstDoor(const std::vector<Wall>& walls) {
    for (const Wall& w : walls)
        if (w.isDoor()) return &w;
    return nullptr;
}

// Positions are absolute map coordinates, already worked out from the room by the caller.
struct Piece {
    const char* file;
    double x, y, scale, rot;
};

// Places the pieces in list order. The positions are not varied here; the generator is only passed
// on to placeAsset.
void placeFixed(MapBuild& b, SeededRandom& rng, std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces)
        placeAsset(b, rng, p.file, p.x, p.y, p.scale, p.rot);
}

// A house gets one of three layouts; every position wobbles by up to 5 % of the room.
void furnishHouse(MapBuild& b, SeededRandom& rng, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2;
    // The three draws inside happen only when the rug appears, so its presence also shifts the
    // random values the furniture gets.
    if (chance(rng, 0.7)) {
        // Each draw has its own statement because C++ leaves the order of evaluating call
        // arguments open; drawing inside the call could give different houses from one seed.
        const double rx = cx + randRange(rng, -14, 14);
        const double ry = cy + randRange(rng, -12, 12);
        const double s = randRange(rng, 0.66, 0.92);
        placeAsset(b, rng, "alfombra.svg", rx, ry, s, 0.0);
    }
    // Takes a fraction of the room and returns a map position. With x = 100 and w = 400, X(0.24)
    // is 196 give or take 20. Each call draws anew, so two calls with the same fraction differ.
    auto X = [&](double f) { return x + w * (f + randRange(rng, -0.05, 0.05)); };
    auto Y = [&](double f) { return y + h * (f + randRange(rng, -0.05, 0.05)); };
    // Each piece draws its x, y, then scale and rotation when they vary, then its placement.
    auto put = [&](const char* file, double px, double py, double scale, double rot) {
        placeAsset(b, rng, file, px, py, scale, rot);
    };
    const int layout = randInt(rng, 0, 2);
    if (layout == 0) {
        {
            // Declarators in one statement are evaluated left to right, so x is drawn before y.
            const double px = X(0.24), py = Y(0.3);
            const double s = randRange(rng, 0.88, 1);
            const double r = randRange(rng, -0.15, 0.15);
            put("cama.svg", px, py, s, r);
        }
        {
            const double px = X(0.68), py = Y(0.34);
            const double s = randRange(rng, 0.8, 0.92);
            put("mesa.svg", px, py, s, 0);
        }
        {
            const double px = X(0.56), py = Y(0.34);
            put("silla.svg", px, py, 0.9, 1.5);
        }
        {
            const double px = X(0.8), py = Y(0.72);
            const double s = randRange(rng, 0.85, 0.95);
            put("cofre.svg", px, py, s, 0);
        }
        {
            const double px = X(0.22), py = Y(0.74);
            put("barril.svg", px, py, 0.9, 0);
        }
    } else if (layout == 1) {
        {
            const double px = X(0.5), py = Y(0.4);
            const double s = randRange(rng, 0.95, 1.1);
            put("mesa.svg", px, py, s, 0);
        }
        {
            // This is a fresh draw, not the table's own x. In a room 400 wide each of the two
            // wobbles by up to 20, so the chair ends up 18 to 98 units to the left of the table.
            const double px = X(0.5) - 58, py = Y(0.4);
            put("silla.svg", px, py, 1, 1.5);
        }
        {
            const double px = X(0.5) + 58, py = Y(0.4);
            put("silla.svg", px, py, 1, -1.5);
        }
        {
            const double px = X(0.18), py = Y(0.7);
            const double s = randRange(rng, 0.88, 1.05);
            put("barril.svg", px, py, s, 0);
        }
        {
            const double px = X(0.28), py = Y(0.78);
            put("barril.svg", px, py, 0.85, 0.4);
        }
        {
            const double px = X(0.82), py = Y(0.7);
            const double r = randRange(rng, -0.3, 0.3);
            put("cajon.svg", px, py, 0.95, r);
        }
    } else {
        const struct {
            const char* file;
            double fx, fy, scale, rot;
        } pieces[] = {{"estanteria.svg", 0.2, 0.16, 1, 0}, {"estanteria.svg", 0.64, 0.16, 0.95, 0},
                      {"mesa.svg", 0.46, 0.5, 1, 0},       {"libros.svg", 0.46, 0.64, 0.9, 0.2},
                      {"cofre.svg", 0.8, 0.74, 0.85, 0},   {"silla.svg", 0.3, 0.5, 0.95, 1.5}};
        // Scale and rotation are fixed in this layout, so each piece draws only its x and y before
        // its placement.
        for (const auto& p : pieces) {
            const double px = X(p.fx), py = Y(p.fy);
            put(p.file, px, py, p.scale, p.rot);
        }
    }
}

} // namespace

// The rectangle is the area to furnish, and positions mix fractions of it with fixed distances
// from its centre or edges. An unknown kind places nothing and reports no error.
void furnishRoom(MapBuild& b, SeededRandom& rng, double x, double y, double w, double h,
                 const std::string& kind) {
    const double cx = x + w / 2, cy = y + h / 2;
    if (kind == "crypt") {
        placeFixed(b, rng,
                   {{"alfombra.svg", cx, cy, 1.05, 0},
                    {"estatua.svg", x + 0.24 * w, y + 0.3 * h, 1.1, 0},
                    {"cofre.svg", x + 0.78 * w, y + 0.7 * h, 1, 0},
                    {"libros.svg", x + 0.7 * w, y + 0.28 * h, 1, 0.3},
                    {"estanteria.svg", x + 0.22 * w, y + 0.76 * h, 1, 0}});
    } else if (kind == "dungeon") {
        placeFixed(b, rng,
                   {{"alfombra.svg", cx, cy, 0.9, 0},
                    {"mesa.svg", x + 0.34 * w, y + 0.42 * h, 0.9, 0},
                    {"silla.svg", x + 0.34 * w - 52, y + 0.42 * h, 0.9, 0.4},
                    {"cofre.svg", x + 0.78 * w, y + 0.7 * h, 1, 0},
                    {"barril.svg", x + 0.2 * w, y + 0.74 * h, 1, 0},
                    {"cajon.svg", x + 0.28 * w, y + 0.8 * h, 0.95, 0.2}});
    } else if (kind == "library") {
        placeAsset(b, rng, "alfombra.svg", cx, cy, 1.15, 0.0);
        // Spreads four shelves evenly, 50 units in from each side. With w = 400 they stand at x +
        // 50, 150, 250 and 350.
        for (int i = 0; i < 4; ++i)
            placeAsset(b, rng, "estanteria.svg", x + 50 + i * (w - 100) / 3, y + 60, 1, 0.0);
        placeFixed(b, rng,
                   {{"mesa.svg", cx, cy + 10, 1.1, 0},
                    {"silla.svg", cx - 60, cy + 10, 1, 1.4},
                    {"silla.svg", cx + 60, cy + 10, 1, -1.4},
                    {"libros.svg", cx + 10, cy + 60, 1, 0.2},
                    {"libros.svg", cx - 120, cy + 30, 0.9, -0.3}});
    } else if (kind == "tavern") {
        placeFixed(b, rng,
                   {{"alfombra.svg", cx, cy, 1.1, 0},
                    {"mesa.svg", cx - 80, cy - 20, 1.05, 0},
                    {"mesa.svg", cx + 100, cy + 40, 1, 0},
                    {"silla.svg", cx - 140, cy - 20, 1, 1.4},
                    {"silla.svg", cx - 20, cy - 20, 1, -1.4},
                    {"silla.svg", cx + 40, cy + 40, 1, 1.4},
                    {"silla.svg", cx + 160, cy + 40, 1, -1.4},
                    {"barril.svg", x + 50, y + 60, 1, 0},
                    {"barril.svg", x + 90, y + 74, 1, 0},
                    {"cajon.svg", x + w - 70, y + 60, 1, 0.3},
                    {"hoguera.svg", x + w - 60, cy + 70, 0.8, 0}});
        // Uses the same point as the "hoguera.svg" piece above, so the two must be moved together.
        addLight(b.doc, x + w - 60, cy + 70, 220, "#ffa95e", 0.9);
    } else if (kind == "house") {
        furnishHouse(b, rng, x, y, w, h);
    }
}

// For callers who want the torch to leave their own random sequence alone. Without a door it does
// nothing.
void addDoorTorch(MapBuild& b, const std::vector<Wall>& roomWalls, const std::string& side,
                  const std::string& colour, double radius) {
    const Wall* door = firstDoor(roomWalls);
    if (!door) return;
    const double mx = (door->x1 + door->x2) / 2, my = (door->y1 + door->y2) / 2;
    // Its own generator, so the torch's mirror flip depends on where the door is and nothing else.
    SeededRandom torch =
        makeSeededRandom(shortestNumber(roundHalfUp(mx)) + ":" + shortestNumber(roundHalfUp(my)) + ":torch");
    addDoorTorch(b, torch, roomWalls, side, colour, radius);
}

// The side should name the wall that holds the door, because the direction is taken from it and
// not from the door's own coordinates. Without a door neither light nor torch is added.
void addDoorTorch(MapBuild& b, SeededRandom& flipRng, const std::vector<Wall>& roomWalls,
                  const std::string& side, const std::string& colour, double radius) {
    const Wall* door = firstDoor(roomWalls);
    if (!door) return;
    const double mx = (door->x1 + door->x2) / 2, my = (door->y1 + door->y2) / 2;
    const double ddx = door->x2 - door->x1, ddy = door->y2 - door->y1;
    const double len = std::sqrt(ddx * ddx + ddy * ddy);
    const double dx = side == "east" ? 1 : side == "west" ? -1 : 0;
    const double dy = side == "south" ? 1 : side == "north" ? -1 : 0;
    // Half the door plus 14 puts the torch just past the end of the opening. A south door from
    // (100, 200) to (160, 200) has its midpoint at (130, 200) and g = 30 + 14 = 44, so the torch
    // hangs at (174, 208).
    const double g = len / 2 + 14;
    // The shift of g runs along the wall and the 8 units go towards the named side. A side that is
    // none of the four leaves both at zero, so the torch lands on the door's midpoint.
    const double tx = mx + (dy != 0 ? g : 0) + 8 * dx;
    const double ty = my + (dx != 0 ? g : 0) + 8 * dy;
    addLight(b.doc, tx, ty, radius, colour, 0.95);
    placeAsset(b, flipRng, "antorcha.svg", tx, ty, 1, 0.0);
}

// The result is empty when the room got no door; the house itself has been added to the map all
// the same.
std::optional<HouseDoor> buildHouse(MapBuild& b, SeededRandom& rng, double x, double y, double w, double h,
                                    const HouseOptions& o) {
    RoomOptions room;
    room.thickness = 18;
    room.wall = o.wall;
    room.doorSide = o.side;
    room.floor = o.floor;
    room.roof = o.roof;
    room.withRoof = true;
    const AddedRoom added = addRoom(b.doc, x, y, w, h, room);
    // Keeps the furniture 40 units clear of each edge, so a 400 by 300 house is furnished over 320
    // by 220. Width and height must exceed 80 to leave a positive area.
    furnishRoom(b, rng, x + 40, y + 40, w - 80, h - 80, "house");
    addLight(b.doc, x + w / 2, y + h / 2, 180, "#ffc478", 0.55);
    // This overload seeds its own generator, so the torch does not alter what rng gives the next
    // house.
    addDoorTorch(b, added.walls, o.side, "#ffb45e", 235);
    const Wall* door = firstDoor(added.walls);
    if (!door) return std::nullopt;
    HouseDoor result{(door->x1 + door->x2) / 2, (door->y1 + door->y2) / 2, o.side};
    // The door's midpoint is noted in the build as well as returned, so later steps can find it
    // without the result.
    b.notes.doors.push_back({result.x, result.y});
    return result;
}

} // namespace kalidora
