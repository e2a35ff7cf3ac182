/*
 * Moves groups of objects and places copies of one object, changing the document at once and
 * returning an entry that can undo and redo the change. Aligning and distributing measure bounding
 * boxes and hand one offset per object to moveBy. Formations and fills append copies and build
 * their entry in the same helper. The scatter brush keeps state between calls: begin, then
 * scatterTo along the drag, then commit, which makes one entry of the whole stroke. A call that
 * cannot apply returns an empty outcome.
 */
#include "editor/objectarrangement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <unordered_map>

#include "base/numeric.h"
#include "editor/objectedits.h"
#include "editor/objectgeometry.h"
#include "editor/objectsnapshot.h"

namespace kalidora {

namespace {

// The result follows the order of the selection, not of the document, and ids without an object
// are dropped. The pointers lead into doc.objects, so they hold only until something is added or
// removed there.
std::vector<MapObject*> selectedObjects(MapDocument& doc, const ToolSelection& selection) {
    std::unordered_map<std::string, MapObject*> byId;
    byId.reserve(doc.objects.size());
    for (MapObject& o : doc.objects)
        byId.emplace(o.id, &o);
    std::vector<MapObject*> out;
    for (const std::string& id : selection.ids)
        if (auto it = byId.find(id); it != byId.end()) out.push_back(it->second);
    return out;
}

// Applies per-object offsets and answers the entry for those that moved.
EditOutcome moveBy(const std::string& label, const std::vector<MapObject*>& objects,
                   const std::vector<Point>& offsets) {
    std::vector<SnapshotChange> changes;
    // offsets is paired with objects by index and must be at least as long.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        MapObject& o = *objects[i];
        const ObjectSnapshot before = snapshotOf(o);
        o.x += offsets[i].x;
        o.y += offsets[i].y;
        changes.push_back({o.id, before, snapshotOf(o)});
    }
    return {snapshotEdit(label, std::move(changes)), std::nullopt};
}

// Copies appended after a gesture on `source`: undo removes them and selects the source alone,
// redo appends them and selects the source with them.
DocEdit appendedCopiesEdit(const std::string& label, const std::string& sourceId,
                           std::vector<MapObject> copies) {
    // Undo and redo share one immutable list, which lives as long as the entry and is not stored
    // twice.
    auto shared = std::make_shared<const std::vector<MapObject>>(std::move(copies));
    auto selectAll = [shared, sourceId](const MapDocument& d, ToolSelection& sel) {
        std::vector<std::string> ids;
        if (indexOfId(d.objects, sourceId) >= 0) ids.push_back(sourceId);
        for (const MapObject& c : *shared)
            ids.push_back(c.id);
        sel.set(ids);
    };
    return {label,
            [shared, sourceId](MapDocument& d, ToolSelection& sel) {
                for (const MapObject& c : *shared)
                    eraseById(d.objects, c.id);
                // The source is looked up again by id, since it may be gone by the time the entry
                // runs.
                if (indexOfId(d.objects, sourceId) >= 0)
                    sel.only(sourceId);
                else
                    sel.clear();
            },
            [shared, selectAll](MapDocument& d, ToolSelection& sel) {
                appendMissing(d.objects, *shared);
                selectAll(d, sel);
            }};
}

void selectSourceAndCopies(ToolSelection& selection, const std::string& sourceId,
                           const std::vector<MapObject>& copies) {
    std::vector<std::string> ids{sourceId};
    for (const MapObject& c : copies)
        ids.push_back(c.id);
    selection.set(ids);
}

// A copy is kept when its box stays inside the document and off every visible object's box.
bool freeSpot(const MapDocument& doc, const Bounds& b, bool checkWalls) {
    // Hidden objects do not block a spot. Walls count only with checkWalls: the fill asks for it,
    // the brush does not.
    if (!boxInsideDocument(b, doc)) return false;
    for (const MapObject& o : doc.objects)
        if (o.visible && boxesOverlap(b, objectBounds(o))) return false;
    if (checkWalls)
        for (const Wall& w : doc.walls)
            if (boxesOverlap(b, wallBox(w))) return false;
    return true;
}

} // namespace

UniformSource unseededUniform() {
    // std::function copies its target, so the engine is shared: copies of the source go on with
    // one sequence instead of each repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

EditOutcome alignSelected(MapDocument& doc, const ToolSelection& selection, const std::string& how) {
    const std::vector<MapObject*> objects = selectedObjects(doc, selection);
    if (objects.size() < 2) return {};
    // The group box is taken once, before anything moves, so all offsets are measured against the
    // same edges. With left edges at 10 and 40, "left" gives offsets 0 and -30.
    const Bounds group = unionBounds({objects.begin(), objects.end()});
    std::vector<Point> offsets;
    for (const MapObject* o : objects) {
        const Bounds b = objectBounds(*o);
        Point d;
        // An unknown word returns from inside the loop, before moveBy, so no object has moved by
        // then.
        if (how == "left")
            d.x = group.left - b.left;
        else if (how == "right")
            d.x = group.right - b.right;
        else if (how == "center")
            d.x = (group.left + group.right) / 2 - (b.left + b.right) / 2;
        else if (how == "top")
            d.y = group.top - b.top;
        else if (how == "bottom")
            d.y = group.bottom - b.bottom;
        else if (how == "middle")
            d.y = (group.top + group.bottom) / 2 - (b.top + b.bottom) / 2;
        else
            return {};
        offsets.push_back(d);
    }
    const bool centre = how == "center" || how == "middle";
    return moveBy(centre ? "Centrar objetos" : "Alinear objetos", objects, offsets);
}

EditOutcome distributeSelected(MapDocument& doc, const ToolSelection& selection, const std::string& axis) {
    std::vector<MapObject*> objects = selectedObjects(doc, selection);
    if (objects.size() < 3 || (axis != "x" && axis != "y")) return {};
    const bool horizontal = axis == "x";
    auto centreOf = [horizontal](const MapObject* o) {
        const Bounds b = objectBounds(*o);
        return horizontal ? (b.left + b.right) / 2 : (b.top + b.bottom) / 2;
    };
    // Objects take their places in the order of their present centres; equal centres keep the
    // order of the selection.
    std::stable_sort(objects.begin(), objects.end(),
                     [&](const MapObject* a, const MapObject* b) { return centreOf(a) < centreOf(b); });
    const double first = centreOf(objects.front()), last = centreOf(objects.back());
    const double n = double(objects.size());
    std::vector<Point> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // The outermost centres stay and the others are spread evenly between them. Centres 0, 10
        // and 100 give the middle one the target 0 + 1 * 100 / 2 = 50, a shift of 40. At least
        // three objects keep n - 1 above zero.
        const double shift = first + double(k) * (last - first) / (n - 1) - centreOf(objects[k]);
        offsets.push_back(horizontal ? Point{shift, 0} : Point{0, shift});
    }
    return moveBy(horizontal ? "Distribuir en horizontal" : "Distribuir en vertical", objects, offsets);
}

EditOutcome formSelected(MapDocument& doc, ToolSelection& selection, const std::string& shape, double count,
                         double spacing) {
    if (!selection.primary) return {};
    const int si = indexOfId(doc.objects, *selection.primary);
    if (si < 0) return {};
    // Taken by value: the push_back calls below may reallocate doc.objects, which would leave a
    // reference dangling.
    const MapObject source = doc.objects[std::size_t(si)];
    // The count includes the source, so the loop makes n - 1 copies starting at k = 1. A
    // non-finite count becomes 6; 1 is raised to 2 and 30 cut to 24.
    const int n = int(clampValue(roundHalfUp(std::isfinite(count) ? count : 6), 2, 24));
    const double d = clampValue(roundHalfUp(std::isfinite(spacing) ? spacing : 96), 8, 512);
    // Columns of the grid, the side of the smallest square that holds n: for n = 6 the root is
    // 2.45, so 3 columns and 2 rows.
    const int g = int(std::ceil(std::sqrt(double(n))));
    // Radius of the ring around the source: a circumference of d * n keeps neighbouring slots d
    // apart along the arc, but never less than d. With d = 96, n = 12 gives about 183, while n = 6
    // would give 92 and is raised to 96.
    const double radius = std::max(d, d * n / (2 * std::numbers::pi));
    std::vector<MapObject> copies;
    for (int k = 1; k < n; ++k) {
        MapObject c = copyObject(source);
        if (shape == "row") {
            c.x = source.x + d * k;
        } else if (shape == "column") {
            c.y = source.y + d * k;
        } else if (shape == "grid") {
            // Slot 0 is the source's own place. With g = 3, k = 4 lands one column right and one
            // row down.
            c.x = source.x + d * (k % g);
            c.y = source.y + d * (k / g);
        } else {
            const double a = 2 * std::numbers::pi * k / n;
            c.x = source.x + radius * std::cos(a);
            c.y = source.y + radius * std::sin(a);
        }
        // Copies may overlap, but none lands outside the document.
        if (boxInsideDocument(objectBounds(c), doc)) copies.push_back(std::move(c));
    }
    // When no copy fits, the document and the selection are still untouched.
    if (copies.empty()) return {};
    for (const MapObject& c : copies)
        doc.objects.push_back(c);
    // The selection and the label read copies before it is moved into the entry.
    selectSourceAndCopies(selection, source.id, copies);
    const std::string label = fillPlaceholder("Formación de {n}", "n", std::to_string(copies.size() + 1));
    return {appendedCopiesEdit(label, source.id, std::move(copies)), std::nullopt};
}

EditOutcome scatterSelected(MapDocument& doc, ToolSelection& selection, double count, double radius,
                            const UniformSource& uniform) {
    if (!selection.primary) return {};
    const int si = indexOfId(doc.objects, *selection.primary);
    if (si < 0) return {};
    const MapObject source = doc.objects[std::size_t(si)];
    const int n = int(clampValue(roundHalfUp(std::isfinite(count) ? count : 14), 1, 200));
    const double r = clampValue(roundHalfUp(std::isfinite(radius) ? radius : 220), 24, 2000);
    std::vector<MapObject> accepted;
    // A rejected spot is tried again elsewhere, with at most 8 attempts per wanted copy. A crowded
    // area thus ends with fewer copies instead of looping on: n = 14 allows 112 attempts.
    for (int attempt = 0; attempt < 8 * n && int(accepted.size()) < n; ++attempt) {
        // An attempt draws five numbers in a fixed order (angle, distance, turn, scale, flip)
        // before its spot is judged. Changing that order changes what a repeatable source
        // produces.
        const double angle = uniform() * 2 * std::numbers::pi;
        // The root spreads copies evenly over the disc's area. A draw of 0.25 gives half the
        // radius, and the disc of half the radius holds a quarter of the area; without the root
        // they would crowd the centre.
        const double distance = std::sqrt(uniform()) * r;
        MapObject c = copyObject(source);
        c.x = source.x + std::cos(angle) * distance;
        c.y = source.y + std::sin(angle) * distance;
        // The turn stays within 22.5 degrees either way, and the scale between 0.85 and 1.15 of
        // the source's.
        c.rot = source.rot + (uniform() - 0.5) * std::numbers::pi / 4;
        c.scale = source.scale * (0.85 + 0.3 * uniform());
        if (uniform() < 0.5) c.flipX = !source.flipX;
        // Accepted copies are in the document already, so later ones keep off them too.
        if (!freeSpot(doc, objectBounds(c), true)) continue;
        doc.objects.push_back(c);
        accepted.push_back(std::move(c));
    }
    if (accepted.empty()) return {};
    selectSourceAndCopies(selection, source.id, accepted);
    const std::string label =
        fillPlaceholder("Rellenar con {n} objetos", "n", std::to_string(accepted.size()));
    return {appendedCopiesEdit(label, source.id, std::move(accepted)), std::nullopt};
}

// --- Scatter brush.

bool ScatterStroke::begin(MapDocument& doc, const std::string& sourceId, Point p, UniformSource uniform) {
    *this = ScatterStroke();
    // An earlier stroke's state has been dropped by now, even if the source is not found.
    const int si = indexOfId(doc.objects, sourceId);
    if (si < 0) return false;
    // The stroke keeps its own copy of the source, so appending to doc.objects or changing the
    // source later does not affect it.
    source_ = doc.objects[std::size_t(si)];
    uniform_ = std::move(uniform);
    active_ = true;
    last_ = p;
    // The result is ignored: the stroke starts even when the spot under the press is taken.
    scatterAt(doc, p);
    return true;
}

bool ScatterStroke::scatterAt(MapDocument& doc, Point p) {
    if (!active_ || copies_.size() >= kMaxCopies || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // Side of the square around P in which a copy may stray. A 100 by 60 object at scale 1 gives
    // 60 * 0.45 = 27, so up to 13.5 either way on each axis.
    const double spread = std::max(24.0, std::min(source_.w, source_.h) * source_.scale) * 0.45;
    MapObject c = copyObject(source_);
    c.x = p.x + (uniform_() - 0.5) * spread;
    c.y = p.y + (uniform_() - 0.5) * spread;
    // Up to 0.35 radians either way, about 20 degrees; the scale runs from 0.82 to 1.22 of the
    // source's.
    c.rot = source_.rot + (uniform_() - 0.5) * 0.7;
    c.scale = source_.scale * (0.82 + 0.4 * uniform_());
    if (uniform_() < 0.5) c.flipX = !source_.flipX;
    if (!freeSpot(doc, objectBounds(c), false)) return false;
    doc.objects.push_back(c);
    copies_.push_back(std::move(c));
    return true;
}

void ScatterStroke::scatterTo(MapDocument& doc, Point p) {
    if (!active_ || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Attempts are about half the object's smaller scaled side apart, and at least 14 units.
    const double step = std::max(14.0, std::min(source_.w, source_.h) * source_.scale * 0.5);
    const double length = std::hypot(p.x - last_.x, p.y - last_.y);
    // A drag far outside the map would ask for millions of attempts: past the cap none can land.
    const double steps = std::min(std::floor(length / step), double(kMaxCopies) * 8);
    // Even a move shorter than a step makes one attempt, at P itself. For a length of 100 and a
    // step of 30, n is 3 and the attempts fall at one third, two thirds and the end.
    const int n = std::max(1, int(steps));
    const Point from = last_;
    for (int k = 1; k <= n && copies_.size() < kMaxCopies; ++k)
        scatterAt(doc, {from.x + (p.x - from.x) * k / n, from.y + (p.y - from.y) * k / n});
    last_ = p;
}

EditOutcome ScatterStroke::commit(MapDocument& doc, ToolSelection& selection) {
    if (!active_) return {};
    // Cleared first, so a second commit of the same stroke returns nothing.
    active_ = false;
    if (copies_.empty()) return {};
    // The source stays selected so that the next stroke scatters the same object.
    const std::size_t n = copies_.size();
    auto shared = std::make_shared<const std::vector<MapObject>>(std::move(copies_));
    // Makes copies() answer 0 after the stroke, whatever the move left behind.
    copies_.clear();
    // The copies are in the document already, so the entry only describes how to take them out and
    // append them again. Unlike a formation's entry, its redo does not select them.
    DocEdit edit{countLabel("Dispersar objeto", "Dispersar {n} objetos", n),
                 [shared](MapDocument& d, ToolSelection& sel) {
                     for (const MapObject& c : *shared)
                         eraseById(d.objects, c.id);
                     sel.prune(d);
                 },
                 [shared](MapDocument& d, ToolSelection&) { appendMissing(d.objects, *shared); }};
    return {std::move(edit), ToolToast{"Dispersados {n} objetos", {{"n", std::to_string(n)}}}};
}

} // namespace kalidora
