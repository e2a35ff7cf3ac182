/*
 * Edits placed objects and answers each change with the undo entry for it. A function first
 * changes the document, then builds undo and redo closures that hold their own copies of what they
 * need and find objects again by id, since positions and pointers don't outlast other edits.
 * Property edits of the primary object run through updateSelected, which compares snapshots, while
 * placing, reordering, copying and deleting build their entries by hand. An empty outcome means
 * there is nothing to undo.
 */
#include "editor/objectedits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "base/numeric.h"
#include "base/stablesort.h"
#include "editor/objectgeometry.h"
#include "editor/structuregeometry.h"

namespace kalidora {

namespace {

// A lower limit above zero keeps an edited object from collapsing to nothing: at 0.03 an image 200
// wide still measures 6.
constexpr double kMinScale = 0.03;
constexpr double kMaxScale = 8;

bool isHexColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    // isxdigit is undefined for negative values, which non-ASCII bytes have where char is signed,
    // hence the cast.
    return std::all_of(s.begin() + 1, s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The pointer leads into doc.objects, so it holds only until that list grows, shrinks or is
// reordered. Callers check for null.
MapObject* primaryObject(MapDocument& doc, const ToolSelection& selection) {
    return selection.primary ? findById(doc.objects, *selection.primary) : nullptr;
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

std::optional<PlacementPreview> previewPlacement(const MapDocument& doc, const PlacementAsset& asset,
                                                 double x, double y, const PlacementSettings& settings) {
    // A NaN or infinite coordinate would otherwise be stored as the object's position.
    if (!asset.ready() || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    PlacementPreview p;
    MapObject& o = p.object;
    o.name = asset.name;
    o.ref = asset.ref;
    o.key = asset.key;
    o.w = asset.imageW;
    o.h = asset.imageH;
    // A missing, non-finite, zero or negative scale falls back to 0.5, so a 200 × 100 image is
    // placed at 100 × 50.
    o.scale = asset.scale && std::isfinite(*asset.scale) && *asset.scale > 0 ? *asset.scale : 0.5;
    // The default anchor is the middle of the bottom edge, so the object stands on the clicked
    // point.
    o.anchor = asset.anchor ? *asset.anchor : std::array<double, 2>{0.5, 1};
    // The order matters: the guides start from the snapped point and may move it again, and the
    // automatic rotation below is looked up at the final position.
    Point at = cellSnapIf(doc, {x, y}, doc.grid.snap);
    if (settings.guides) {
        const AlignResult a =
            alignFor(doc, at.x, at.y, o.w * o.scale, o.h * o.scale, o.anchor, std::string(), settings.zoom);
        at = {a.x, a.y};
        p.guides = a.guides;
    }
    o.x = at.x;
    o.y = at.y;
    o.rot = settings.autoOrient ? autoRotationAt(doc, at.x, at.y) : 0;
    return p;
}

EditOutcome placeObject(MapDocument& doc, ToolSelection& selection, const PlacementAsset& asset, double x,
                        double y, const PlacementSettings& settings) {
    auto preview = previewPlacement(doc, asset, x, y, settings);
    if (!preview) return {};
    MapObject o = std::move(preview->object);
    // The id is given before the closures copy the object, so redo brings it back under the same
    // id and later entries can still find it.
    o.id = newId();
    doc.objects.push_back(o);
    selection.only(o.id);
    return {DocEdit{"Añadir objeto",
                    [o](MapDocument& d, ToolSelection& sel) {
                        eraseById(d.objects, o.id);
                        if (sel.primary == o.id) sel.clear();
                    },
                    [o](MapDocument& d, ToolSelection&) { appendMissing(d.objects, {o}); }},
            std::nullopt};
}

// Comparing snapshots, rather than noting assignments, means a value that ends up where it was
// counts as no change: asking for scale 20 on an object already at 8 returns false.
bool applyObjectChanges(MapObject& o, const ObjectChanges& c) {
    const ObjectSnapshot before = snapshotOf(o);
    auto finite = [](const std::optional<double>& v) { return v && std::isfinite(*v); };
    if (finite(c.x)) o.x = *c.x;
    if (finite(c.y)) o.y = *c.y;
    if (finite(c.scale)) o.scale = clampValue(*c.scale, kMinScale, kMaxScale);
    if (finite(c.rot)) o.rot = *c.rot;
    if (finite(c.opacity)) o.opacity = clampValue(*c.opacity, 0, 1);
    if (c.flipX) o.flipX = *c.flipX;
    if (c.visible) o.visible = *c.visible;
    // Clearing wins over a tint or strength passed in the same call, as neither is then read.
    if (c.clearTint) {
        o.tint.reset();
        o.tintAmt.reset();
    } else {
        if (c.tint && isHexColour(*c.tint)) o.tint = *c.tint;
        if (finite(c.tintAmt)) o.tintAmt = clampValue(*c.tintAmt, 0, 1);
    }
    return !(snapshotOf(o) == before);
}

// Without `commit` the document changes but no entry is made. A slider can therefore apply many
// steps and finish with one committed call, passing as `before` the snapshot taken ahead of the
// first step so that undo spans them all.
EditOutcome updateSelected(MapDocument& doc, const ToolSelection& selection, const ObjectChanges& changes,
                           bool commit, std::optional<ObjectSnapshot> before) {
    MapObject* o = primaryObject(doc, selection);
    if (!o) return {};
    // Must be read before the changes are applied, or start and end would be equal.
    const ObjectSnapshot start = before ? *before : snapshotOf(*o);
    applyObjectChanges(*o, changes);
    if (!commit) return {};
    return {snapshotEdit("Editar objeto", {{o->id, start, snapshotOf(*o)}}), std::nullopt};
}

EditOutcome endUiEdit(MapDocument& doc, const ToolSelection& selection, const ObjectSnapshot& before) {
    // The empty changes alter nothing; the call only compares the object as it stands with
    // `before`.
    return updateSelected(doc, selection, {}, true, before);
}

EditOutcome rotateSelected(MapDocument& doc, const ToolSelection& selection, double degrees) {
    MapObject* o = primaryObject(doc, selection);
    if (!o || !std::isfinite(degrees)) return {};
    ObjectChanges c;
    // The turn adds to the stored radians without wrapping: 350° turned by 15° is kept as 365°.
    c.rot = o->rot + toRadians(degrees);
    return updateSelected(doc, selection, c);
}

EditOutcome setSelectedRotation(MapDocument& doc, const ToolSelection& selection, double degrees,
                                bool commit) {
    if (!std::isfinite(degrees)) return {};
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -90 becomes
    // 270, 725 becomes 5, and 360 becomes 0.
    const double normal = std::fmod(std::fmod(degrees, 360) + 360, 360);
    ObjectChanges c;
    c.rot = toRadians(normal);
    return updateSelected(doc, selection, c, commit);
}

EditOutcome flipSelected(MapDocument& doc, const ToolSelection& selection) {
    MapObject* o = primaryObject(doc, selection);
    if (!o) return {};
    ObjectChanges c;
    c.flipX = !o->flipX;
    return updateSelected(doc, selection, c);
}

EditOutcome toggleObjectVisible(MapDocument& doc, const std::string& id) {
    MapObject* o = findById(doc.objects, id);
    if (!o) return {};
    const ObjectSnapshot before = snapshotOf(*o);
    o->visible = !o->visible;
    // The flag has already flipped here, so the label names the new state.
    return {snapshotEdit(o->visible ? "Mostrar objeto" : "Ocultar objeto", {{id, before, snapshotOf(*o)}}),
            std::nullopt};
}

EditOutcome reorderSelected(MapDocument& doc, const ToolSelection& selection, const std::string& where) {
    if (!selection.primary) return {};
    const int from = indexOfId(doc.objects, *selection.primary);
    if (from < 0) return {};
    const int last = int(doc.objects.size()) - 1;
    // An unknown word leaves `to` equal to `from` and so makes no edit, as does moving up an
    // object that is already last. The end of the list is the front.
    int to = from;
    if (where == "up")
        to = std::min(last, from + 1);
    else if (where == "down")
        to = std::max(0, from - 1);
    else if (where == "front")
        to = last;
    else if (where == "back")
        to = 0;
    if (to == from) return {};
    // The index counts positions after the object has been taken out. In A B C D, moving B from 1
    // to 3 leaves A C D and then gives A C D B; undo takes B out and inserts it at 1, restoring
    // the order.
    auto move = [](MapDocument& d, const std::string& id, int index) {
        const int at = indexOfId(d.objects, id);
        if (at < 0) return;
        MapObject o = std::move(d.objects[std::size_t(at)]);
        d.objects.erase(d.objects.begin() + at);
        insertAt(d.objects, std::size_t(std::max(0, index)), o);
    };
    move(doc, *selection.primary, to);
    const std::string id = *selection.primary;
    return {DocEdit{"Reordenar objeto", [=](MapDocument& d, ToolSelection&) { move(d, id, from); },
                    [=](MapDocument& d, ToolSelection&) { move(d, id, to); }},
            std::nullopt};
}

MapObject copyObject(const MapObject& o, const std::string& nameSuffix) {
    MapObject c = o;
    // Objects are looked up by id, so a copy sharing its source's id could not be told apart from
    // it.
    c.id = newId();
    c.name += nameSuffix;
    return c;
}

namespace {

// Copies appended at the end: undo removes them and selects their sources, redo appends and
// selects them again.
DocEdit copiesEdit(const std::string& label, std::vector<MapObject> copies, std::vector<std::string> sources,
                   std::optional<std::string> primarySource) {
    // Undo and redo share one constant list, so copying the closures doesn't copy the objects.
    auto shared = std::make_shared<const std::vector<MapObject>>(std::move(copies));
    return {label,
            [shared, sources, primarySource](MapDocument& d, ToolSelection& sel) {
                for (const MapObject& c : *shared)
                    eraseById(d.objects, c.id);
                // A source may no longer be in the document, so only those still found are
                // selected again.
                std::vector<std::string> kept;
                for (const std::string& id : sources)
                    if (indexOfId(d.objects, id) >= 0) kept.push_back(id);
                sel.set(kept, primarySource);
            },
            [shared](MapDocument& d, ToolSelection& sel) {
                appendMissing(d.objects, *shared);
                std::vector<std::string> ids;
                for (const MapObject& c : *shared)
                    ids.push_back(c.id);
                sel.set(ids);
            }};
}

// The result follows the selection's order, not the drawing order, and skips ids without an
// object. The map avoids scanning the whole document for each selected id. The pointers lead into
// doc.objects and must not be used after it changes.
std::vector<const MapObject*> selectedInOrder(const MapDocument& doc, const ToolSelection& selection) {
    std::unordered_map<std::string, const MapObject*> byId;
    byId.reserve(doc.objects.size());
    for (const MapObject& o : doc.objects)
        byId.emplace(o.id, &o);
    std::vector<const MapObject*> out;
    for (const std::string& id : selection.ids)
        if (auto it = byId.find(id); it != byId.end()) out.push_back(it->second);
    return out;
}

} // namespace

EditOutcome duplicateSelected(MapDocument& doc, ToolSelection& selection) {
    std::vector<MapObject> copies;
    std::vector<std::string> sources;
    // All copies are gathered before any is appended, because push_back may reallocate doc.objects
    // and leave these pointers dangling.
    for (const MapObject* o : selectedInOrder(doc, selection)) {
        MapObject c = copyObject(*o, " copia");
        c.x += 36;
        c.y += 24;
        copies.push_back(std::move(c));
        sources.push_back(o->id);
    }
    if (copies.empty()) return {};
    std::vector<std::string> ids;
    for (const MapObject& c : copies) {
        doc.objects.push_back(c);
        ids.push_back(c.id);
    }
    // Kept before the selection is replaced, so undo can make the same source primary again.
    const std::optional<std::string> primary = selection.primary;
    selection.set(ids);
    // The count has to be read before `copies` is moved away in the next statement.
    const std::string label = countLabel("Duplicar objeto", "Duplicar {n} objetos", copies.size());
    return {copiesEdit(label, std::move(copies), std::move(sources), primary), std::nullopt};
}

EditOutcome deleteSelectedObjects(MapDocument& doc, ToolSelection& selection) {
    if (selection.empty()) return {};
    // Each index is the one before any removal. Deleting B and D from A B C D stores 1 and 3; undo
    // inserts B at 1 into A C, then D at 3 into A B C.
    std::vector<std::pair<std::size_t, MapObject>> removed;
    std::vector<MapObject> kept;
    kept.reserve(doc.objects.size());
    for (std::size_t i = 0; i < doc.objects.size(); ++i) {
        if (selection.contains(doc.objects[i].id))
            removed.emplace_back(i, std::move(doc.objects[i]));
        else
            kept.push_back(std::move(doc.objects[i]));
    }
    // Needed even when nothing matched, since the loop has moved every object out of the old list.
    doc.objects = std::move(kept);
    if (removed.empty()) return {};
    const ToolSelection before = selection;
    selection.clear();
    auto shared = std::make_shared<const std::vector<std::pair<std::size_t, MapObject>>>(std::move(removed));
    return {DocEdit{countLabel("Eliminar objeto", "Eliminar {n} objetos", shared->size()),
                    [shared, before](MapDocument& d, ToolSelection& sel) {
                        // Ascending, so each lands at the index it had.
                        for (const auto& [index, o] : *shared)
                            insertAt(d.objects, index, o);
                        sel = before;
                        sel.prune(d);
                    },
                    [shared](MapDocument& d, ToolSelection& sel) {
                        // Redo matches by id instead of stored index, with one lookup per object.
                        std::unordered_map<std::string, bool> gone;
                        for (const auto& r : *shared)
                            gone.emplace(r.second.id, true);
                        std::erase_if(d.objects, [&](const MapObject& o) { return gone.count(o.id) > 0; });
                        sel.clear();
                    }},
            std::nullopt};
}

std::vector<std::string> objectOrder(const MapDocument& doc) {
    std::vector<std::string> ids;
    ids.reserve(doc.objects.size());
    for (const MapObject& o : doc.objects)
        ids.push_back(o.id);
    return ids;
}

std::vector<std::string> sortDepthNow(MapDocument& doc) {
    // Objects whose bottom edge is higher on the map come first and so lie behind: one ending at y
    // 80 goes before one ending at 120.
    stableSortByKey(doc.objects, [](const MapObject& o) { return depthBase(o); });
    return objectOrder(doc);
}

// Objects missing from `ids` share the rank after the last listed one, and the stable sort keeps
// their relative order: A B X C with ids C, A, B becomes C A B X.
void setObjectOrder(MapDocument& doc, const std::vector<std::string>& ids) {
    std::unordered_map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < ids.size(); ++i)
        rank.emplace(ids[i], i);
    std::stable_sort(doc.objects.begin(), doc.objects.end(), [&](const MapObject& a, const MapObject& b) {
        auto ra = rank.find(a.id), rb = rank.find(b.id);
        const std::size_t ka = ra == rank.end() ? ids.size() : ra->second;
        const std::size_t kb = rb == rank.end() ? ids.size() : rb->second;
        return ka < kb;
    });
}

EditOutcome toggleDepth25(MapDocument& doc) {
    doc.depth25 = !doc.depth25;
    // Turning it off leaves the objects in their sorted order and makes no undo entry.
    if (!doc.depth25) return {std::nullopt, ToolToast{"Profundidad 2.5D desactivada", {}}};
    const ToolToast toast{"Profundidad 2.5D activada: lo más alto queda detrás", {}};
    const std::vector<std::string> before = objectOrder(doc);
    const std::vector<std::string> after = sortDepthNow(doc);
    if (before == after) return {std::nullopt, toast};
    return {DocEdit{"Profundidad 2.5D",
                    [before](MapDocument& d, ToolSelection&) {
                        d.depth25 = false;
                        setObjectOrder(d, before);
                    },
                    [after](MapDocument& d, ToolSelection&) {
                        // Redo restores the flag together with the recorded order instead of
                        // sorting again.
                        d.depth25 = true;
                        setObjectOrder(d, after);
                    }},
            toast};
}

} // namespace kalidora
