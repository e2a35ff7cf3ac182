/*
 * Turns a building record into map records: a floor, perimeter walls with a door gap, a roof,
 * extra wall lines and furniture. A step count becomes an angle with its cosine and sine, and
 * these carry points from the building's centred axes onto the map. Walls and furniture get
 * positions that are already turned, while floor and roof keep an upright rectangle plus a
 * separate angle. The records go into the document and are also returned, so the caller knows what
 * was added.
 */
#include "assets/buildings.h"

#include "base/stablesort.h"

#include <QString>

#include <cmath>
#include <numbers>

namespace kalidora {

namespace {

// Quarter turns take exact cosines and sines so that axis-aligned placements stay on whole pixels.
struct Turn {
    double angle = 0, c = 1, s = 0;
};

// Adding 8 after the first remainder brings negative steps into 0 to 7: -1 becomes 7, which is
// 315°, and 10 becomes 2, which is 90°.
Turn turnFor(int steps) {
    const int k = ((steps % 8) + 8) % 8;
    Turn t;
    t.angle = k * std::numbers::pi / 4;
    switch (k) {
    case 0:
        t.c = 1, t.s = 0;
        break;
    case 2:
        t.c = 0, t.s = 1;
        break;
    case 4:
        t.c = -1, t.s = 0;
        break;
    case 6:
        t.c = 0, t.s = -1;
        break;
    default:
        t.c = std::cos(t.angle), t.s = std::sin(t.angle);
        break;
    }
    return t;
}

// Maps building axes (u to the right, v downwards, origin at the centre) to map points by rotating
// first and then shifting. With a quarter turn, the local south point (0, 100) lands at (x - 100,
// y), so the door side then faces west.
struct Placement {
    double x, y;
    Turn turn;
    Point at(double u, double v) const { return {x + u * turn.c - v * turn.s, y + u * turn.s + v * turn.c}; }
    Wall wall(double u1, double v1, double u2, double v2, const std::string& kind,
              const std::string& material, double thickness) const {
        const Point a = at(u1, v1);
        const Point b = at(u2, v2);
        return makeWall(a.x, a.y, b.x, b.y, kind, material, thickness);
    }
};

} // namespace

std::string pieceNameFromFile(const std::string& file) {
    QString name = QString::fromStdString(file);
    const qsizetype dot = name.lastIndexOf('.');
    // A dot in first position is not treated as the start of an extension, since cutting there
    // would leave an empty name.
    if (dot > 0) name.truncate(dot);
    name.replace('-', ' ').replace('_', ' ');
    name = name.simplified();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name.toStdString();
}

AssetRef pieceRefFromFile(const std::string& file) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    const bool isoPack = file.rfind("p_", 0) == 0;
    return {"demo", (isoPack ? "pack/" : "topdown/") + file};
}

MapObject objectFromPiece(const BuildingPiece& piece, double x, double y, double rot,
                          const BuildingAssets& assets) {
    // Both lookups are optional functions, so each is tested before the call. Without an entry
    // there is no key to ask an image for, and the fallbacks below apply.
    const AssetEntry* entry = assets.find ? assets.find(piece.file) : nullptr;
    const PreparedImagePtr image = entry && assets.loaded ? assets.loaded(entry->key) : nullptr;

    MapObject o;
    o.id = newId();
    if (entry) {
        o.name = entry->name;
        o.ref = entry->ref;
        o.key = entry->key;
    } else {
        o.name = pieceNameFromFile(piece.file);
        o.ref = pieceRefFromFile(piece.file);
        o.key = o.ref.key();
    }
    o.x = x;
    o.y = y;
    // The piece's scale multiplies the catalogue's default, or 0.5 when there is none: a piece
    // scale of 1.2 then gives 0.6.
    const double baseScale = entry && entry->meta.scale ? *entry->meta.scale : 0.5;
    o.scale = baseScale * piece.scale;
    o.rot = rot;
    o.flipX = piece.flipX;
    o.opacity = 1;
    o.visible = true;
    if (image && image->w > 0 && image->h > 0) {
        o.w = image->w;
        o.h = image->h;
    } else {
        o.w = 512;
        o.h = 512;
    }
    o.anchor = entry && entry->meta.anchor ? *entry->meta.anchor : std::array<double, 2>{0.5, 0.5};
    return o;
}

StampedBuilding stampBuildingRotated(MapDocument& doc, const Building& b, double x, double y, int steps,
                                     const BuildingAssets& assets) {
    const Placement at{x, y, turnFor(steps)};
    const double a = at.turn.angle;
    const double m = b.w / 2;
    const double p = b.h / 2;
    const double T = buildingPerimeterThickness(b);

    StampedBuilding out;
    out.floor.id = newId();
    out.floor.x = x - m;
    out.floor.y = y - p;
    out.floor.w = b.w;
    out.floor.h = b.h;
    out.floor.material = b.floor;
    out.floor.rot = a;

    // The door always sits in the middle of the local south edge, between the two south wall pieces.
    const double D = buildingDoorLength(b);
    std::vector<Wall> perimeter;
    perimeter.push_back(at.wall(-m, -p, m, -p, "wall", b.wall, T));
    perimeter.push_back(at.wall(m, -p, m, p, "wall", b.wall, T));
    // With a width of 400 and a door of 80, this piece runs from 200 to 40, the door from 40 to
    // -40 and the next piece from -40 to -200, so the outline closes without overlap.
    perimeter.push_back(at.wall(m, p, D / 2, p, "wall", b.wall, T));
    perimeter.push_back(at.wall(D / 2, p, -D / 2, p, "door", b.wall, T));
    perimeter.push_back(at.wall(-D / 2, p, -m, p, "wall", b.wall, T));
    perimeter.push_back(at.wall(-m, p, -m, -p, "wall", b.wall, T));

    if (b.withRoof) {
        Roof roof;
        roof.id = newId();
        // The roof overhangs by 20 on each side, hence 40 more in width and height, which keeps it
        // centred on the building.
        roof.x = x - m - 20;
        roof.y = y - p - 20;
        roof.w = b.w + 40;
        roof.h = b.h + 40;
        roof.style = b.roof;
        roof.visible = true;
        roof.rot = a;
        out.roof = roof;
    }

    if (!b.roofOnly) {
        doc.floors.push_back(out.floor);
        doc.walls.insert(doc.walls.end(), perimeter.begin(), perimeter.end());
        out.walls = perimeter;
    }
    if (out.roof) doc.roofs.push_back(*out.roof);

    for (const BuildingLine& line : b.lines) {
        Wall w = at.wall(line.x1, line.y1, line.x2, line.y2, line.kind, b.lineMaterial(line), line.thickness);
        doc.walls.push_back(w);
        out.walls.push_back(std::move(w));
    }

    out.objects.reserve(b.pieces.size());
    for (const BuildingPiece& piece : b.pieces) {
        const Point pos = at.at(piece.dx, piece.dy);
        // The building's angle is added to the piece's own, so furniture turns along with the
        // walls.
        out.objects.push_back(objectFromPiece(piece, pos.x, pos.y, piece.rot + a, assets));
    }
    // Sorting uses the map y after the turn, because a rotation changes which piece is lower. Ties
    // keep the catalogue order, and objects already in the document are not reordered.
    stableSortByKey(out.objects, [](const MapObject& o) { return o.y; });
    doc.objects.insert(doc.objects.end(), out.objects.begin(), out.objects.end());
    return out;
}

} // namespace kalidora
