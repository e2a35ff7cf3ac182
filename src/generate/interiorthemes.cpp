/*
 * Builds the indoor themes, each as a single roofless room inset from the map's edges, and then
 * furnishes it, lights it and strews props over its floor. buildVault cuts the room into
 * side-by-side chambers and repeats the decoration in each, while buildHall treats it as one
 * space; a flag in each switches materials, colours and files between two themes. Positions are
 * worked out from the room's fixed insets, so changing an addRoom rectangle means changing the
 * offsets that follow it.
 */
#include <cmath>

#include "generate/themerecipes.h"

namespace kalidora {

// One stone hall split into chambers by walls with doors; the crypt with colder light.
void buildVault(MapBuild& b, SeededRandom& rng, const ThemeInput& in, bool crypt) {
    const double W = in.W, H = in.H, d = in.d;
    RoomOptions hallOptions;
    hallOptions.floor = "stone";
    hallOptions.wall = "stone";
    hallOptions.doorSide = "south";
    hallOptions.thickness = 22;
    hallOptions.withRoof = false;
    const AddedRoom hall = addRoom(b.doc, 150, 150, W - 300, H - 300, hallOptions);

    // One to four equal chambers, one per requested building. With W = 1800 and three buildings,
    // cw is 500 and the dividing walls stand at x = 650 and 1150; a single chamber gets none.
    const int n = static_cast<int>(clampValue(std::max(in.b, 1), 1, 4));
    const double cw = (W - 300) / n;
    const double top = 150, bottom = H - 150, middle = H / 2;
    for (int i = 1; i < n; ++i) {
        const double x = 150 + cw * i;
        // Each divider is three pieces sharing end points: wall, a 96 px door centred on the
        // hall's middle, wall. The ends must keep meeting or a gap opens between chambers.
        b.doc.walls.push_back(makeWall(x, top, x, middle - 48, "wall", "stone", 20));
        b.doc.walls.push_back(makeWall(x, middle - 48, x, middle + 48, "door", "stone", 20));
        b.doc.walls.push_back(makeWall(x, middle + 48, x, bottom, "wall", "stone", 20));
    }

    const Files props = crypt ? Files{"estatua.svg", "libros.svg", "cofre.svg"}
                              : Files{"cofre.svg", "barril.svg", "cajon.svg", "saco.svg"};
    for (int i = 0; i < n; ++i) {
        const double left = 150 + i * cw;
        furnishRoom(b, rng, left + 50, 200, cw - 100, H - 400, crypt ? "crypt" : "dungeon");
        addLight(b.doc, left + cw / 2, H / 2, 300, crypt ? "#b7c9ff" : "#ffb45e", 0.85);
        // From the second chamber on, `left` is the dividing wall's x, so this light falls on the
        // door between two chambers.
        if (i > 0) addLight(b.doc, left, H / 2, 240, crypt ? "#a7c0ff" : "#ff9d4d", 0.9);
        placeAsset(b, rng, "antorcha.svg", left + 50, 220);
        placeAsset(b, rng, "antorcha.svg", 150 + (i + 1) * cw - 50, 220);
        const int count = roundCount(1 + 3 * d);
        for (int k = 0; k < count; ++k) {
            const double x = left + randRange(rng, 80, cw - 80);
            // Keeps props out of the top 30% of the hall, where the torches are, and 90 px off the
            // south wall. With H = 1280, y runs from 444 to 1040 and the wall is at 1130.
            const double y = 150 + randRange(rng, 0.3 * (H - 300), H - 300 - 90);
            const std::string& file = pick(rng, props);
            placeAsset(b, rng, file, x, y);
        }
    }
    // Passes only the outer room's walls, so the torch goes to the entrance and not to a chamber
    // door.
    addDoorTorch(b, hall.walls, "south", crypt ? "#b7c9ff" : "#ffb45e", 240);

    Floor carpet;
    carpet.id = newId();
    carpet.x = 150 + 0.45 * (W - 300);
    carpet.y = 150 + 0.46 * (H - 300);
    carpet.w = 100;
    carpet.h = 100;
    carpet.material = "carpet";
    b.doc.floors.push_back(carpet);
}

// One large room furnished as a tavern or a library, lamps along the north wall.
void buildHall(MapBuild& b, SeededRandom& rng, const ThemeInput& in, bool library) {
    const double W = in.W, H = in.H, d = in.d;
    RoomOptions room;
    room.withRoof = false;
    room.doorSide = "south";
    room.thickness = 20;
    room.floor = library ? "stone" : "wood";
    room.wall = library ? "stone" : "plaster";
    const AddedRoom hall = addRoom(b.doc, 90, 80, W - 180, H - 160, room);

    furnishRoom(b, rng, 140, 130, W - 280, H - 260, library ? "library" : "tavern");

    const int lamps = library ? 5 : 4;
    for (int k = 0; k < lamps; ++k) {
        // Spreads the lamps evenly from x = 190 to W - 190. With W = 1900 and four lamps they
        // stand about 507 px apart; the count must stay above one, or the divisor becomes zero.
        const double x = 190 + (W - 380) * k / (lamps - 1);
        addLight(b.doc, x, 170, 260, library ? "#ffd89a" : "#ffb45e", 0.85);
        placeAsset(b, rng, "antorcha.svg", x, 150);
    }
    addDoorTorch(b, hall.walls, "south", "#ffc478", 220);

    const Files props =
        library ? Files{"libros.svg", "estanteria.svg"} : Files{"barril.svg", "cajon.svg", "saco.svg"};
    const int count = roundCount(2 + 5 * d);
    for (int k = 0; k < count; ++k) {
        // The limits include the room's own offset: x stays 80 px and y 90 px inside the walls,
        // giving 170 to W - 170 and 170 to H - 170.
        const double x = 90 + randRange(rng, 80, W - 260);
        const double y = 80 + randRange(rng, 90, H - 250);
        const std::string& file = pick(rng, props);
        placeAsset(b, rng, file, x, y);
    }
}

} // namespace kalidora
