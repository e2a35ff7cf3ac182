// The inside of a building: one room sized from the building's footprint, furnished and lit by its
// kind (house, tavern, library, forge, fisher's house, store, crypt, lighthouse), with its one door
// on the south wall leading back out.
#include <algorithm>
#include <cmath>

#include "generate/scenes/campaignbuild.h"
#include "generate/themedmap.h"

namespace kalidora {

namespace {

// Built once and kept for the whole run, so references to its rows stay valid. The first row is
// also the fallback for an unknown id, so another row must not be put before it. The values are
// positional and have to follow the field order of InteriorKind.
const std::vector<InteriorKind>& interiorKinds() {
    static const std::vector<InteriorKind> kinds{
        {"casa",
         "#ffc478",
         250,
         0.82,
         0,
         {"libros.svg", "flores.svg", "barril.svg", "saco.svg"},
         {"wood", "stone"},
         0.65,
         {"plaster", "wood", "stone"},
         0.45,
         "house",
         "aldea"},
        {"taberna",
         "#ffb45e",
         285,
         0.95,
         1,
         {"barril.svg", "cajon.svg", "saco.svg", "libros.svg"},
         {"wood"},
         0,
         {"plaster", "wood"},
         1,
         "tavern",
         "taberna"},
        {"biblioteca",
         "#ffd89a",
         270,
         0.88,
         1,
         {"libros.svg", "estanteria.svg", "mesa.svg"},
         {"stone"},
         0,
         {"stone"},
         1,
         "library",
         "biblioteca"},
        {"herreria",
         "#ff8a3d",
         285,
         1,
         0,
         {"barril.svg", "cajon.svg", "saco.svg", "roca-pequena.svg"},
         {"stone"},
         0,
         {"stone", "wood"},
         0,
         "dungeon",
         "aldea"},
        {"pescador",
         "#9fd8ff",
         250,
         0.72,
         0,
         {"barril.svg", "cajon.svg", "saco.svg", "roca-pequena.svg"},
         {"wood"},
         0,
         {"wood"},
         0,
         "house",
         "aldea"},
        {"almacen",
         "#ffb45e",
         230,
         0.76,
         0,
         {"barril.svg", "cajon.svg", "saco.svg"},
         {"stone", "wood"},
         0,
         {"wood"},
         0,
         "dungeon",
         "aldea"},
        {"cripta",
         "#b7c9ff",
         265,
         0.82,
         0,
         {"estatua.svg", "cofre.svg", "libros.svg", "estanteria.svg"},
         {"stone"},
         0,
         {"stone"},
         1,
         "crypt",
         "cripta"},
        {"faro",
         "#ffd89a",
         300,
         0.92,
         1,
         {"libros.svg", "estanteria.svg", "barril.svg", "saco.svg"},
         {"stone"},
         0,
         {"stone", "plaster"},
         0,
         "house",
         "aldea"},
    };
    return kinds;
}

// A fixed material draws nothing; two with a chance take the first with that chance; else a pick.
std::string drawMaterial(SeededRandom& rng, const std::vector<std::string>& options, double firstChance) {
    // Returns before touching the generator, so a kind with one material leaves the later draws
    // where they were.
    if (options.size() == 1) return options.front();
    // Needs two options. The house floor, with 0.65, is wood in about 65 of 100 rooms and stone in
    // the rest.
    if (firstChance > 0) return chance(rng, firstChance) ? options[0] : options[1];
    return pick(rng, options);
}

// A chance of 1 or 0 is settled without a draw; of the kinds above, only the house, at 0.45, uses
// the generator here.
bool drawCarpet(SeededRandom& rng, double carpetChance) {
    if (carpetChance >= 1) return true;
    if (carpetChance <= 0) return false;
    return chance(rng, carpetChance);
}

struct InteriorSize {
    double width, height;
};

// The footprint's area sets the longer side and its proportions set the other. For 190 × 160 the
// ratio is 1.1875 and the base is 900 + 1.5 × 174.36, rounded to 1162, so the room's map is 1162 ×
// 979. Very long footprints are first held to a ratio of 1.7, very tall ones to 0.85, and neither
// side ends below 800.
InteriorSize interiorSize(const Rect& r) {
    const double a = clampValue(r.w / r.h, 0.85, 1.7);
    const double base = clampValue(roundHalfUp(900 + 1.5 * std::sqrt(r.w * r.h)), 1000, 1400);
    const double width = a >= 1 ? base : roundHalfUp(base * a);
    const double height = a >= 1 ? roundHalfUp(base / a) : base;
    return {clampValue(width, 800, 1400), clampValue(height, 800, 1400)};
}

// The layouts are drawn for pieces at their pack size; grown to the room's scale, a shelf against a
// wall would reach through it. The piece moves back inside the walls (centred when it is wider).
void keepInside(MapObject& o, const Rect& inner) {
    const Bounds b = objectBounds(o);
    // Gives the offset for one axis: a span from 5 to 45 in a range from 10 to 100 moves by 5, and
    // one already inside moves by 0. The width test comes first, because a span that is too wide
    // cannot satisfy both edges.
    auto shift = [](double low, double high, double from, double to) {
        if (high - low >= to - from) return (from + to) / 2 - (low + high) / 2;
        if (low < from) return from - low;
        if (high > to) return to - high;
        return 0.0;
    };
    o.x += shift(b.left, b.right, inner.x, inner.x + inner.w);
    o.y += shift(b.top, b.bottom, inner.y, inner.y + inner.h);
}

} // namespace

// An unknown id falls back to the house instead of failing, so callers always get a usable row.
const InteriorKind& interiorKind(const std::string& id) {
    for (const InteriorKind& k : interiorKinds())
        if (id == k.id) return k;
    return interiorKinds().front();
}

Interior buildInterior(const InteriorRequest& request, const AssetLookup& assets) {
    const InteriorKind& kind = interiorKind(request.kind);
    // A footprint that is not a finite, positive size is read as the smallest house.
    Rect footprint = request.buildingRect;
    // The negated comparisons also catch NaN, and the product check catches infinite sides and an
    // overflowing area. The ratio and square root in interiorSize depend on this.
    if (!(footprint.w > 0) || !(footprint.h > 0) || !std::isfinite(footprint.w * footprint.h))
        footprint = {0, 0, 190, 160};
    const InteriorSize size = interiorSize(footprint);

    Interior out;
    MapDocument& doc = out.doc;
    doc = newMapDocument(size.width, size.height, 64, "top");
    doc.grid.visible = false;
    doc.showRoofs = false;
    fillWithMaterial(doc, MaskChannel::Earth);
    doc.ambient = clampValue(0.65 * ambientDarkness(request.ambient, true), 0.18, 0.5);

    MapAnnotations notes;
    // The build helpers need the notes, but nothing from them is put into the returned Interior.
    MapBuild b{doc, notes, assets};
    // Zone, building and kind are part of the seed, so a room comes out the same whichever
    // interiors are built before it. The resolved kind id is used, so an unknown kind draws
    // exactly like a house. From here the order of draws matters: an extra one changes everything
    // drawn after it.
    SeededRandom rng = makeSeededRandom(request.zoneSeed + ":interior:" + std::to_string(request.zone) + ":" +
                                        std::to_string(request.building) + ":" + kind.id);
    RoomOptions room;
    room.floor = drawMaterial(rng, kind.floors, kind.floorChance);
    room.wall = drawMaterial(rng, kind.walls, 0);
    const bool carpet = drawCarpet(rng, kind.carpetChance);
    room.doorSide = "south";
    room.thickness = 20;
    room.withRoof = false;
    const double W = doc.width, H = doc.height;
    // The margin around the room is 8% of the side, from 64 to 110. A 1162 × 979 map gets 93 and
    // 78, leaving a room of 976 × 823.
    const double p = clampValue(roundHalfUp(0.08 * W), 64, 110);
    const double q = clampValue(roundHalfUp(0.08 * H), 64, 110);
    const Rect r{p, q, W - 2 * p, H - 2 * q};
    const AddedRoom added = addRoom(doc, r.x, r.y, r.w, r.h, room);
    const double bottom = r.y + r.h, right = r.x + r.w, cx = r.x + r.w / 2;

    // Stands in as a centred door, 76 wide, until the loop finds the real door among the added
    // walls and takes its midpoint and length.
    out.door = {cx, bottom, "south", 76};
    for (const Wall& w : added.walls)
        if (w.isDoor()) {
            out.door = {(w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2, "south", lengthOf(w.x2 - w.x1, w.y2 - w.y1)};
            break;
        }
    const Point D{out.door.x, out.door.y};
    out.spawn = {D.x, bottom - 48};

    if (carpet) {
        // The shares centre the rug: 22 + 56 + 22 across and 28 + 44 + 28 down.
        Floor rug;
        rug.x = r.x + roundHalfUp(0.22 * r.w);
        rug.y = r.y + roundHalfUp(0.28 * r.h);
        rug.w = roundHalfUp(0.56 * r.w);
        rug.h = roundHalfUp(0.44 * r.h);
        rug.material = "carpet";
        doc.floors.push_back(rug);
    }
    furnishRoom(b, rng, r.x + 50, r.y + 50, r.w - 100, r.h - 100, kind.furniture);

    const std::string id = kind.id;
    if (id == "herreria") {
        // The fire stands near the south-west corner, at most 150 from the west wall and 170 from
        // the south wall, and closer in small rooms. Its light shares the same point.
        const double fx = r.x + std::fmin(150, 0.2 * r.w), fy = bottom - std::fmin(170, 0.24 * r.h);
        placeAsset(b, rng, "hoguera.svg", fx, fy, 0.8, 0.0);
        addLight(doc, fx, fy, 255, "#ff7a35", 1);
    } else if (id == "pescador") {
        addLight(doc, right - 120, r.y + 0.35 * r.h, 220, "#7fc8ff", 0.65);
    } else if (id == "faro") {
        addLight(doc, cx, r.y + 80, 260, "#9fd8ff", 0.6);
    }

    const double area = r.w * r.h;
    // A 976 × 823 room without a bonus gives 2 + 5.35, rounded to 7 and cut to 6.
    const int lamps = static_cast<int>(clampValue(roundHalfUp(2 + area / 150000 + kind.lampBonus), 2, 6));
    for (int i = 0; i < lamps; ++i) {
        // Each lamp sits in the middle of its equal share of the width, moved by up to 18 either
        // way. Odd ones hang lower, while every torch stays on the north wall at its lamp's x.
        const double x = r.x + r.w * (i + 0.5) / lamps + randRange(rng, -18, 18);
        addLight(doc, x, r.y + 76 + (i % 2) * std::fmin(96, 0.12 * r.h), kind.lampRadius, kind.lampColour,
                 kind.lampIntensity);
        placeAsset(b, rng, "antorcha.svg", x, r.y + 34, 1, 0.0);
    }
    addLight(doc, cx, r.y + 0.55 * r.h, 0.78 * std::fmax(r.w, r.h), kind.lampColour, 0.34);
    // back() has to be the fill light just added, so no other light may be added between these two
    // lines.
    doc.lights.back().shadows = false; // a soft fill, not a second sun
    placeAsset(b, rng, "antorcha.svg", D.x - 64, D.y - 26, 1, 0.0);
    placeAsset(b, rng, "antorcha.svg", D.x + 64, D.y - 26, 1, 0.0);
    addLight(doc, D.x, D.y - 58, 205, "#ffc478", 0.9);

    // With density 0.8 and a draw of 0.5 this is 1 + 3.2 + 1, rounded to 5. There is at least one
    // prop even at a density of 0.
    const int props = std::max(1, static_cast<int>(roundHalfUp(1 + 4 * request.density + rng.next() * 2)));
    for (int i = 0; i < props; ++i)
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double x = r.x + randRange(rng, 74, r.w - 74);
            const double y = r.y + randRange(rng, 96, r.h - 112);
            // Keeps the entry free. A prop whose eight tries all land within 92 of the spawn is
            // left out.
            if (lengthOf(x - out.spawn.x, y - out.spawn.y) < 92) continue;
            placeAsset(b, rng, pick(rng, kind.props), x, y);
            break;
        }

    // Runs after all pieces are placed, so furniture, torches and props grow alike; a 976 × 823
    // room gives about 1.89. Lights keep their radius and position.
    const double grow = clampValue(std::sqrt(area / 225000), 1.25, 2.6);
    for (MapObject& o : doc.objects) {
        // The scale must change before keepInside, which measures the grown bounds.
        o.scale *= grow;
        keepInside(o, {r.x + 10, r.y + 10, r.w - 20, r.h - 20});
    }
    renumberMapIds(doc);
    return out;
}

} // namespace kalidora
