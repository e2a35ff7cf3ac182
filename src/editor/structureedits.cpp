/*
 * Edits the walls, doors, rooms, roofs and stamped buildings of a document. An edit returns an
 * outcome holding an undo entry, a message for the user, both, or neither when nothing happened.
 * Undo and redo steps keep copies of the structures and find live ones by id, because pointers
 * into the lists may no longer hold. A new shape stays outside the document until commitShape,
 * while a StructureDrag moves the real structure and commit records the difference.
 */
#include "editor/structureedits.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/numeric.h"
#include "editor/objectgeometry.h"

namespace kalidora {

namespace {

std::vector<std::string> idsOf(const std::vector<Wall>& walls) {
    std::vector<std::string> ids;
    for (const Wall& w : walls)
        ids.push_back(w.id);
    return ids;
}

void eraseIds(std::vector<Wall>& walls, const std::vector<std::string>& ids) {
    std::erase_if(walls, [&](const Wall& w) { return std::find(ids.begin(), ids.end(), w.id) != ids.end(); });
}

std::string lowerFirst(std::string s) {
    // Structure names begin with an ASCII capital ("Muro", "Puerta", "Tejado").
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = char(s[0] - 'A' + 'a');
    return s;
}

} // namespace

ShapeDrag beginShape(const MapDocument& doc, const std::string& kind, Point p) {
    const Point c = snapToCorner(doc.grid, p.x, p.y);
    return {kind, c.x, c.y, c.x, c.y};
}

void updateShape(const MapDocument& doc, ShapeDrag& shape, Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const Point c = snapToCorner(doc.grid, p.x, p.y);
    shape.x2 = c.x;
    shape.y2 = c.y;
}

// Checks the size, adds the shape to the document and returns its entry. A refused shape gives a
// message and changes nothing. Kinds other than "wall" are built as a room.
EditOutcome commitShape(MapDocument& doc, const ShapeDrag& s) {
    if (s.kind == "wall") {
        if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) < 24)
            return {std::nullopt, ToolToast{"El muro es demasiado corto", {}}};
        const Wall wall = makeWall(s.x1, s.y1, s.x2, s.y2, "wall", "stone", 18);
        doc.walls.push_back(wall);
        // The wall is captured whole with its id, so redo brings it back under the same id and
        // later entries that name it still find it.
        return {DocEdit{"Añadir muro",
                        [wall](MapDocument& d, ToolSelection&) { eraseById(d.walls, wall.id); },
                        [wall](MapDocument& d, ToolSelection&) { appendMissing(d.walls, {wall}); }},
                std::nullopt};
    }
    // min and abs allow a drag in any direction: from (300, 200) to (100, 50) gives x 100, y 50, w
    // 200, h 150.
    const double x = std::min(s.x1, s.x2), y = std::min(s.y1, s.y2);
    const double w = std::abs(s.x2 - s.x1), h = std::abs(s.y2 - s.y1);
    if (w < doc.grid.tileW || h < doc.grid.tileH)
        return {std::nullopt, ToolToast{"Arrastra al menos una celda para la sala", {}}};
    RoomOptions options;
    options.floor = "wood";
    options.roof = "tiles";
    options.wall = "stone";
    options.doorSide = "south";
    options.withRoof = true;
    const AddedRoom room = addRoom(doc, x, y, w, h, options);
    auto shared = std::make_shared<const AddedRoom>(room);
    return {DocEdit{"Crear sala",
                    [shared](MapDocument& d, ToolSelection&) {
                        eraseIds(d.walls, idsOf(shared->walls));
                        eraseById(d.floors, shared->floor.id);
                        if (shared->roof) eraseById(d.roofs, shared->roof->id);
                    },
                    [shared](MapDocument& d, ToolSelection&) {
                        appendMissing(d.walls, shared->walls);
                        appendMissing(d.floors, {shared->floor});
                        if (shared->roof) appendMissing(d.roofs, {*shared->roof});
                    }},
            std::nullopt};
}

// Cuts the nearest wall into up to three pieces: what is left before the door, the door, and what
// is left after it. Doors are skipped in the search, so a door is not cut into another.
EditOutcome addDoorAt(MapDocument& doc, Point p) {
    const ToolToast refuse{"Acerca la puerta a un muro", {}};
    int best = -1;
    WallDistance nearest;
    for (std::size_t i = 0; i < doc.walls.size(); ++i) {
        if (doc.walls[i].kind != "wall") continue;
        const WallDistance d = wallDistance(p.x, p.y, doc.walls[i]);
        if (best < 0 || d.distance < nearest.distance) {
            best = int(i);
            nearest = d;
        }
    }
    // The negated test also refuses a NaN distance. The minimum length of 60 keeps the divisions
    // by L below away from zero.
    if (best < 0 || !(nearest.distance <= 42) || nearest.length < 60) return {std::nullopt, refuse};
    const Wall wall = doc.walls[std::size_t(best)];
    const double L = nearest.length;
    // The door is 72 long, or 55% of a shorter wall: a wall of 100 gets 55. `half` is then at most
    // 0.275, so the limits for t below stay in order.
    const double D = std::min(72.0, 0.55 * L);
    const double half = D / 2 / L;
    // Keeps the door inside the wall with 2% to spare at both ends. On a wall from (0, 0) to (200,
    // 0) pressed at t = 0.1, half is 0.18, so t becomes 0.2 and the door runs from x = 4 to x =
    // 76.
    const double t = clampValue(nearest.t, half + 0.02, 1 - half - 0.02);
    const double ux = (wall.x2 - wall.x1) / L, uy = (wall.y2 - wall.y1) / L;
    const double cx = wall.x1 + t * (wall.x2 - wall.x1), cy = wall.y1 + t * (wall.y2 - wall.y1);
    const double sx = cx - ux * D / 2, sy = cy - uy * D / 2, ex = cx + ux * D / 2, ey = cy + uy * D / 2;
    std::vector<Wall> pieces;
    // Leftovers of 8 or less are dropped: in that example the 4 before the door goes and the 124
    // after it stays.
    if (std::hypot(sx - wall.x1, sy - wall.y1) > 8)
        pieces.push_back(makeWall(wall.x1, wall.y1, sx, sy, "wall", wall.material, wall.thickness));
    pieces.push_back(makeWall(sx, sy, ex, ey, "door", wall.material, wall.thickness));
    if (std::hypot(wall.x2 - ex, wall.y2 - ey) > 8)
        pieces.push_back(makeWall(ex, ey, wall.x2, wall.y2, "wall", wall.material, wall.thickness));
    const std::size_t index = std::size_t(best);
    doc.walls.erase(doc.walls.begin() + best);
    for (const Wall& w : pieces)
        doc.walls.push_back(w);
    const std::vector<std::string> ids = idsOf(pieces);
    return {DocEdit{"Añadir puerta",
                    [=](MapDocument& d, ToolSelection&) {
                        eraseIds(d.walls, ids);
                        // Undo puts the wall back at its old place in the list; the id test
                        // prevents a second copy.
                        if (indexOfId(d.walls, wall.id) < 0) insertAt(d.walls, index, wall);
                    },
                    [=](MapDocument& d, ToolSelection&) {
                        eraseById(d.walls, wall.id);
                        appendMissing(d.walls, pieces);
                    }},
            ToolToast{"Puerta colocada", {}}};
}

// Takes a copy of the structure as it stands; which of the two copies is filled decides the branch
// move and commit take. When the id is not found the drag stays inactive.
bool StructureDrag::begin(const MapDocument& doc, const StructureHit& hit, Point p) {
    *this = StructureDrag();
    if (hit.kind == "roof") {
        const int i = indexOfId(doc.roofs, hit.id);
        if (i < 0) return false;
        roofBefore_ = doc.roofs[std::size_t(i)];
    } else {
        const int i = indexOfId(doc.walls, hit.id);
        if (i < 0) return false;
        wallBefore_ = doc.walls[std::size_t(i)];
    }
    hit_ = hit;
    start_ = p;
    active_ = true;
    return true;
}

void StructureDrag::move(MapDocument& doc, Point p, bool alt) {
    if (!active_ || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Measured from the press and added to the stored copy, so successive moves do not add up and
    // rounding does not drift.
    double dx = p.x - start_.x, dy = p.y - start_.y;
    const bool snap = doc.grid.snap && !alt;
    if (wallBefore_) {
        Wall* w = findById(doc.walls, hit_.id);
        if (!w) return;
        if (snap) {
            // Snapping applies to the first end, and the second gets the same shift, so length and
            // angle hold. If x1 is 10, dx is 25 and the corner for 35 is 32, both ends move by 22.
            const Point c = snapToCorner(doc.grid, wallBefore_->x1 + dx, wallBefore_->y1 + dy);
            dx = c.x - wallBefore_->x1;
            dy = c.y - wallBefore_->y1;
        }
        w->x1 = wallBefore_->x1 + dx;
        w->y1 = wallBefore_->y1 + dy;
        w->x2 = wallBefore_->x2 + dx;
        w->y2 = wallBefore_->y2 + dy;
    } else if (roofBefore_) {
        Roof* r = findById(doc.roofs, hit_.id);
        if (!r) return;
        if (snap) {
            const Point c = snapToCorner(doc.grid, roofBefore_->x + dx, roofBefore_->y + dy);
            dx = c.x - roofBefore_->x;
            dy = c.y - roofBefore_->y;
        }
        r->x = roofBefore_->x + dx;
        r->y = roofBefore_->y + dy;
    }
}

EditOutcome StructureDrag::commit(MapDocument& doc) {
    if (!active_) return {};
    active_ = false;
    if (wallBefore_) {
        const Wall* w = findById(doc.walls, hit_.id);
        if (!w) return {};
        const Wall before = *wallBefore_, after = *w;
        // A drag that ends where it began leaves no undo entry.
        if (before.x1 == after.x1 && before.y1 == after.y1 && before.x2 == after.x2 && before.y2 == after.y2)
            return {};
        // Writes just the four coordinates, so other changes to the wall, such as its material,
        // survive undo and redo.
        auto place = [](MapDocument& d, const Wall& from) {
            if (Wall* t = findById(d.walls, from.id)) {
                t->x1 = from.x1;
                t->y1 = from.y1;
                t->x2 = from.x2;
                t->y2 = from.y2;
            }
        };
        return {DocEdit{after.isDoor() ? "Mover puerta" : "Mover muro",
                        [=](MapDocument& d, ToolSelection&) { place(d, before); },
                        [=](MapDocument& d, ToolSelection&) { place(d, after); }},
                std::nullopt};
    }
    const Roof* r = findById(doc.roofs, hit_.id);
    if (!r || !roofBefore_) return {};
    const Roof before = *roofBefore_, after = *r;
    if (before.x == after.x && before.y == after.y) return {};
    auto place = [](MapDocument& d, const Roof& from) {
        if (Roof* t = findById(d.roofs, from.id)) {
            t->x = from.x;
            t->y = from.y;
        }
    };
    return {DocEdit{"Mover tejado", [=](MapDocument& d, ToolSelection&) { place(d, before); },
                    [=](MapDocument& d, ToolSelection&) { place(d, after); }},
            std::nullopt};
}

EditOutcome deleteStructure(MapDocument& doc, const StructureHit& s) {
    const std::string name = structureLabel(doc, s);
    // An empty name stops here. The index lookups below are not tested for -1, so an unknown id
    // must not get past this line.
    if (name.empty()) return {};
    const std::string label = "Eliminar " + lowerFirst(name);
    if (s.kind == "roof") {
        const int i = indexOfId(doc.roofs, s.id);
        const Roof roof = doc.roofs[std::size_t(i)];
        doc.roofs.erase(doc.roofs.begin() + i);
        // The old index goes with the copy, so undo restores the roof's place in the list too.
        return {DocEdit{label,
                        [=](MapDocument& d, ToolSelection&) { insertAt(d.roofs, std::size_t(i), roof); },
                        [=](MapDocument& d, ToolSelection&) { eraseById(d.roofs, roof.id); }},
                std::nullopt};
    }
    const int i = indexOfId(doc.walls, s.id);
    const Wall wall = doc.walls[std::size_t(i)];
    doc.walls.erase(doc.walls.begin() + i);
    return {DocEdit{label, [=](MapDocument& d, ToolSelection&) { insertAt(d.walls, std::size_t(i), wall); },
                    [=](MapDocument& d, ToolSelection&) { eraseById(d.walls, wall.id); }},
            std::nullopt};
}

EditOutcome toggleRoofVisible(MapDocument& doc, const std::string& id) {
    Roof* r = findById(doc.roofs, id);
    if (!r) return {};
    r->visible = !r->visible;
    const bool visible = r->visible;
    // Sets a given state instead of flipping it, so running a step twice has the same result as
    // once.
    auto set = [id](MapDocument& d, bool v) {
        if (Roof* t = findById(d.roofs, id)) t->visible = v;
    };
    return {DocEdit{visible ? "Mostrar tejado" : "Ocultar tejado",
                    [=](MapDocument& d, ToolSelection&) { set(d, !visible); },
                    [=](MapDocument& d, ToolSelection&) { set(d, visible); }},
            std::nullopt};
}

EditOutcome placeBuilding(MapDocument& doc, const Building& building, Point anchor, int steps,
                          const BuildingAssets& assets) {
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return {};
    auto stamped = std::make_shared<const StampedBuilding>(
        stampBuildingRotated(doc, building, anchor.x, anchor.y, steps, assets));
    // Taken as a value, since `building` is a reference that may be gone when redo runs.
    const bool withFloor = !building.roofOnly;
    return {DocEdit{"Colocar edificio",
                    [stamped](MapDocument& d, ToolSelection& sel) {
                        eraseIds(d.walls, idsOf(stamped->walls));
                        eraseById(d.floors, stamped->floor.id);
                        if (stamped->roof) eraseById(d.roofs, stamped->roof->id);
                        for (const MapObject& o : stamped->objects)
                            eraseById(d.objects, o.id);
                        // Runs after the erasing, since the selection may still name objects that
                        // are now gone.
                        sel.prune(d);
                    },
                    [stamped, withFloor](MapDocument& d, ToolSelection&) {
                        if (withFloor) appendMissing(d.floors, {stamped->floor});
                        appendMissing(d.walls, stamped->walls);
                        if (stamped->roof) appendMissing(d.roofs, {*stamped->roof});
                        appendMissing(d.objects, stamped->objects);
                    }},
            std::nullopt};
}

Point buildingAnchor(const MapDocument& doc, Point p) {
    return cellSnapIf(doc, p, doc.grid.snap);
}

int turnBuildingSteps(int steps, int direction) {
    // The first remainder can be negative in C++, so adding 8 and reducing again gives 0 to 7: -3
    // becomes 5.
    const int s = ((steps % 8) + 8) % 8;
    // Adding 7 is one step back without going below zero: 0 becomes 7, and forward 7 becomes 0. A
    // direction of 0 counts as forward.
    return direction < 0 ? (s + 7) % 8 : (s + 1) % 8;
}

} // namespace kalidora
