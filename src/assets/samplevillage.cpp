#include "assets/assetcatalog.h"
#include "base/stablesort.h"

namespace kalidora {

namespace {

struct Piece {
    const char* file;
    double x, y;
    double factor;
    double rot;
    bool mirrored = false;
};

// Three houses with their doors to the south: A (760,430 340x260) on the main road, B (1210,560
// 440x300) the store at the end of the east road, C (430,340 250x200) the hut above the pond.
constexpr Piece kPieces[] = {
    // Trees along the edges, clear of the roads and the stream.
    {"roble.svg", 90, 110, 1.15, 0.3},
    {"roble.svg", 310, 80, 1.0, 1.9},
    {"roble.svg", 1180, 85, 1.2, 2.6},
    {"roble.svg", 1510, 105, 1.05, 0.9, true},
    {"roble.svg", 1840, 150, 1.25, 2.2},
    {"roble.svg", 1855, 430, 0.95, 1.2},
    {"roble.svg", 1850, 960, 1.1, 3.1},
    {"roble.svg", 1480, 1250, 1.0, 0.5, true},
    {"roble.svg", 120, 560, 1.2, 2.9},
    {"pino-topdown.svg", 760, 80, 1.1, 0.0},
    {"pino-topdown.svg", 985, 70, 0.95, 1.4},
    {"pino-topdown.svg", 1865, 735, 1.2, 2.4},
    {"pino-topdown.svg", 1765, 1215, 1.0, -0.4},
    {"pino-topdown.svg", 1215, 1250, 1.15, 0.8},
    {"pino-topdown.svg", 60, 330, 0.9, 1.7},
    // Undergrowth, stones and flowers.
    {"arbusto.svg", 360, 610, 1.1, 0.4},
    {"arbusto.svg", 1340, 1215, 0.95, 2.0},
    {"arbusto.svg", 690, 1190, 1.2, 1.1, true},
    {"arbusto.svg", 1705, 990, 1.0, -0.2},
    {"roca-grande.svg", 655, 1110, 1.0, 0.6},
    {"roca-grande.svg", 1770, 300, 1.15, 2.7},
    {"roca-pequena.svg", 600, 1165, 0.9, 1.3},
    {"roca-pequena.svg", 1705, 355, 1.05, -0.3},
    {"roca-pequena.svg", 1095, 1185, 1.2, 2.1},
    {"tocon.svg", 235, 225, 1.0, 0.7},
    {"flores.svg", 625, 600, 1.0, 0.0},
    {"flores.svg", 1130, 715, 1.1, 1.6},
    {"flores.svg", 1690, 880, 0.9, 2.8},
    {"setas.svg", 170, 620, 1.0, 0.2},
    // The village: well in the middle yard, statue by the crossroads, campfire on the pond shore;
    // south of the store a market rug with its goods, the cart and a fence.
    {"pozo.svg", 1060, 800, 1.0, 0.0},
    {"estatua.svg", 990, 1000, 1.05, 0.0},
    {"hoguera.svg", 520, 960, 1.0, 0.0},
    {"alfombra.svg", 1215, 1030, 0.9, 3.1},
    {"saco.svg", 1160, 1045, 1.0, 1.2},
    {"cajon.svg", 1270, 1050, 0.95, 0.25},
    {"barril.svg", 1225, 1065, 0.95, 0.0},
    {"carreta.svg", 1560, 975, 1.0, -0.3},
    {"valla.svg", 1470, 1080, 0.9, 0.0},
    {"valla.svg", 1642, 1080, 0.9, 0.0, true},
    {"valla.svg", 1814, 1080, 0.9, 0.0},
    // Torches beside the south doors.
    {"antorcha.svg", 884, 714, 1.0, 0.0},
    {"antorcha.svg", 976, 714, 1.0, 0.0},
    {"antorcha.svg", 1380, 884, 1.05, 0.0},
    {"antorcha.svg", 515, 564, 0.95, 0.0},
    // House A: bed and chest along the west wall, shelf on the north wall, a table with two chairs.
    {"cama.svg", 815, 505, 1.0, 0.0},
    {"cofre.svg", 815, 620, 0.95, 0.0},
    {"estanteria.svg", 1020, 466, 1.0, 0.0},
    {"mesa.svg", 950, 578, 1.0, 0.0},
    {"silla.svg", 893, 580, 1.0, 1.57},
    {"silla.svg", 1007, 580, 1.0, 3.1},
    {"barril.svg", 1068, 655, 0.9, 0.0},
    // House B, the store: barrels on the north wall, a glowing chest, a table with chairs on the
    // rug, a smaller table and stacked crates by the west wall.
    {"barril.svg", 1380, 600, 1.0, 0.0},
    {"barril.svg", 1436, 604, 0.9, 0.4},
    {"cofre.svg", 1598, 612, 1.0, 0.0},
    {"alfombra.svg", 1470, 745, 0.9, 0.0},
    {"mesa.svg", 1470, 752, 1.0, 0.0},
    {"silla.svg", 1393, 754, 1.0, 1.57},
    {"silla.svg", 1547, 754, 1.0, 3.1},
    {"mesa.svg", 1264, 640, 1.0, 1.57},
    {"silla.svg", 1264, 722, 1.0, 0.0},
    {"cajon.svg", 1250, 798, 1.0, 0.0},
    {"cajon.svg", 1281, 815, 0.9, 0.3},
    // House C, the hut: bed, shelf with its books, a sack of grain.
    {"cama.svg", 480, 415, 0.9, 0.0},
    {"estanteria.svg", 610, 375, 0.9, 0.0},
    {"libros.svg", 610, 442, 1.0, 0.5},
    {"saco.svg", 645, 505, 0.95, -0.2},
};
static_assert(std::size(kPieces) == 66);

} // namespace

MapDocument sampleVillage(const AssetCatalog& catalog) {
    MapDocument doc = newMapDocument(1920, 1280, 64, "top");

    // Roads of trodden earth.
    paintStroke(doc, MaskChannel::Earth, {{930, 1270}, {900, 1120}, {860, 980}, {880, 860}, {930, 736}}, 66,
                1);
    paintStroke(doc, MaskChannel::Earth,
                {{560, 915}, {700, 890}, {860, 880}, {1040, 900}, {1230, 922}, {1430, 906}}, 42, 0.9);
    paintStroke(doc, MaskChannel::Earth, {{1430, 906}, {1520, 820}, {1580, 700}, {1600, 600}}, 36, 0.75);

    // The stream: a bed of earth, then its water.
    const std::vector<Point> stream{{-30, 760}, {70, 816}, {140, 878}, {210, 938}, {270, 986}, {330, 1015}};
    paintStroke(doc, MaskChannel::Earth, stream, 64, 0.95);
    paintStroke(doc, MaskChannel::Water, stream, 46, 1);

    // The pond.
    paintEllipse(doc, MaskChannel::Earth, 330, 1015, 300, 190, 1, 1.2);
    paintEllipse(doc, MaskChannel::Water, 330, 1015, 255, 150, 1, 0.9);
    paintEllipse(doc, MaskChannel::Water, 300, 1040, 205, 115, 1, 1.3);
    paintEllipse(doc, MaskChannel::Water, 420, 980, 120, 80, 1, 1.5);

    // Trodden earth around the houses and yards.
    paintEllipse(doc, MaskChannel::Earth, 930, 560, 310, 230, 0.9, 1.5);
    paintEllipse(doc, MaskChannel::Earth, 1430, 710, 340, 250, 0.9, 1.5);
    paintEllipse(doc, MaskChannel::Earth, 555, 440, 230, 170, 0.85, 1.6);
    paintEllipse(doc, MaskChannel::Earth, 560, 950, 240, 160, 0.8, 1.6);
    paintEllipse(doc, MaskChannel::Earth, 1060, 800, 220, 160, 0.35, 1.8);

    RoomOptions a;
    a.floor = "wood";
    a.roof = "tiles";
    a.wall = "stone";
    addRoom(doc, 760, 430, 340, 260, a);
    RoomOptions b;
    b.floor = "wood";
    b.roof = "wood";
    b.wall = "plaster";
    addRoom(doc, 1210, 560, 440, 300, b);
    RoomOptions c;
    c.floor = "stone";
    c.roof = "thatch";
    c.wall = "wood";
    addRoom(doc, 430, 340, 250, 200, c);

    addLight(doc, 930, 738, 250, "#ffb766", 0.95);
    addLight(doc, 1430, 908, 260, "#ffc478", 0.95);
    addLight(doc, 555, 588, 200, "#ffb45e", 0.85);
    addLight(doc, 520, 960, 330, "#ff9a4a", 1);
    addLight(doc, 1600, 600, 140, "#9fd8ff", 0.55);

    for (const Piece& p : kPieces)
        placeDemoPiece(catalog, doc, p.file, p.x, p.y, p.factor, p.mirrored, p.rot);

    doc.showRoofs = false;
    stableSort(doc.objects, [](const MapObject& l, const MapObject& r) { return l.y < r.y; });
    return doc;
}

} // namespace kalidora
