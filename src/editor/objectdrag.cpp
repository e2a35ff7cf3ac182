/*
 * Turns pointer gestures on objects into document changes: moving or cloning the selection,
 * turning by the knob and scaling by the corners. Each drag runs through press, move and release:
 * press stores the starting state, move works from that state and writes straight into the
 * document, and release returns at most one entry for the whole gesture. Because positions come
 * from the start and not from the previous move, rounding errors do not pile up. The handles are
 * laid out in view pixels, and hit testing uses that same layout.
 */
#include "editor/objectdrag.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "base/numeric.h"
#include "editor/objectedits.h"

namespace kalidora {

namespace {

constexpr double kCloneDistance = 3; // view pixels before a Ctrl press becomes a clone

// The index is only a hint, checked against the id; if the list has shifted, the object is
// searched for. The pointer holds until doc.objects changes size.
const MapObject* objectAtIndex(const MapDocument& doc, std::size_t index, const std::string& id) {
    if (index < doc.objects.size() && doc.objects[index].id == id) return &doc.objects[index];
    const int i = indexOfId(doc.objects, id);
    return i < 0 ? nullptr : &doc.objects[std::size_t(i)];
}

} // namespace

bool ObjectMoveDrag::press(MapDocument& doc, ToolSelection& selection, const std::string& pressedId,
                           Point view, Point map, DragModifiers mods) {
    *this = ObjectMoveDrag();
    if (indexOfId(doc.objects, pressedId) < 0) return false;
    pressedId_ = pressedId;
    pressView_ = view;
    pressMap_ = map;
    // Ctrl changes neither the document nor the selection yet. Whether this is a click or a clone
    // is decided by the first move of at least kCloneDistance, or by the release.
    if (mods.ctrl) {
        cloneArmed_ = true;
        if (selection.contains(pressedId))
            cloneSources_ = selection.ids;
        else
            cloneSources_ = {pressedId};
        active_ = true;
        return true;
    }
    if (mods.shift) {
        selection.toggle(pressedId);
        // The toggle took the pressed object out of the selection, so there is nothing to drag.
        if (!selection.contains(pressedId)) return false;
    } else if (!selection.contains(pressedId) || selection.ids.size() < 2) {
        selection.only(pressedId);
    } else {
        // Pressing a member of a larger selection keeps the group, so that it can be dragged
        // together. If nothing has moved at release, the selection shrinks to this object.
        selection.primary = pressedId;
        collapseOnClick_ = true;
    }
    startMove(doc, selection);
    active_ = true;
    return true;
}

void ObjectMoveDrag::startMove(const MapDocument& doc, const ToolSelection& selection) {
    moved_.clear();
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(doc.objects.size());
    for (std::size_t i = 0; i < doc.objects.size(); ++i)
        index.emplace(doc.objects[i].id, i);
    // Records the start snapshot of each selected object and its index, which spares move() a
    // search. Ids without an object are skipped. pressedStart_ is the point the whole drag is
    // measured from.
    for (const std::string& id : selection.ids) {
        auto it = index.find(id);
        if (it == index.end()) continue;
        moved_.push_back({id, it->second, snapshotOf(doc.objects[it->second])});
        if (id == pressedId_) pressedStart_ = {doc.objects[it->second].x, doc.objects[it->second].y};
    }
}

void ObjectMoveDrag::makeClones(MapDocument& doc, ToolSelection& selection) {
    // Each copy goes right after its source; walk from the end so earlier indices hold.
    std::vector<std::pair<std::size_t, const std::string*>> sources;
    for (const std::string& id : cloneSources_) {
        const int i = indexOfId(doc.objects, id);
        if (i >= 0) sources.emplace_back(std::size_t(i), &id);
    }
    // With sources at 2 and 5, the copy of 5 goes in at 6 and then the copy of 2 at 3; the other
    // way round, the first insertion would push the second source to 6.
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::unordered_map<std::string, std::string> copyOf;
    for (const auto& [i, id] : sources) {
        MapObject c = copyObject(doc.objects[i], " copia");
        copyOf.emplace(*id, c.id);
        doc.objects.insert(doc.objects.begin() + std::ptrdiff_t(i + 1), std::move(c));
    }
    // The new ids follow the order of cloneSources_ again, not the descending order used for
    // inserting.
    std::vector<std::string> ids;
    for (const std::string& id : cloneSources_)
        if (auto it = copyOf.find(id); it != copyOf.end()) ids.push_back(it->second);
    const std::string pressedCopy = copyOf.count(pressedId_) ? copyOf[pressedId_] : std::string();
    selection.set(ids, pressedCopy);
    // From here on the drag belongs to the copies and the originals stay put. startMove reads both
    // this id and the new selection, so it has to come last.
    pressedId_ = pressedCopy;
    cloned_ = true;
    cloneArmed_ = false;
    startMove(doc, selection);
}

void ObjectMoveDrag::move(MapDocument& doc, ToolSelection& selection, Point view, Point map,
                          DragModifiers mods, const DragSettings& settings) {
    if (!active_) return;
    if (cloneArmed_) {
        // Measured in view pixels, so the zoom does not matter: a move of (2, 2) is 2.83 and still
        // a click, (3, 0) starts the clone.
        if (std::hypot(view.x - pressView_.x, view.y - pressView_.y) < kCloneDistance) return;
        makeClones(doc, selection);
        if (moved_.empty()) {
            active_ = false;
            return;
        }
    }
    // The pressed object leads the drag; if it is gone from the document, nothing moves.
    const MapObject* pressed = nullptr;
    for (const Moved& m : moved_)
        if (m.id == pressedId_) pressed = objectAtIndex(doc, m.index, m.id);
    if (!pressed) return;
    // Start position plus the pointer's whole way since the press: a start of 100, a press at 110
    // and a pointer at 150 give 140. The grip on the object is kept, and it does not jump to the
    // pointer.
    Point candidate{pressedStart_.x + (map.x - pressMap_.x), pressedStart_.y + (map.y - pressMap_.y)};
    if (!std::isfinite(candidate.x) || !std::isfinite(candidate.y)) return;
    if (doc.grid.snap && !mods.alt)
        candidate = snapToCellCentre(doc.grid, candidate.x, candidate.y, doc.projection);
    // Cleared on each move, so guides of an earlier position do not linger.
    guides_ = {};
    if (settings.guides) {
        const Point size = objectSize(*pressed);
        // Runs on the candidate after grid snapping, so an alignment has the last word and may
        // take the object off the cell centre.
        const AlignResult a = alignFor(doc, candidate.x, candidate.y, size.x, size.y, pressed->anchor,
                                       pressedId_, settings.view.zoom);
        candidate = {a.x, a.y};
        guides_ = a.guides;
    }
    // Only the pressed object is snapped and aligned; the others get the same offset, so the group
    // keeps its shape.
    const double dx = candidate.x - pressedStart_.x, dy = candidate.y - pressedStart_.y;
    for (Moved& m : moved_) {
        // The stored index is checked by id and repaired if the list has shifted; an object that
        // is gone is skipped.
        if (!(m.index < doc.objects.size() && doc.objects[m.index].id == m.id)) {
            const int i = indexOfId(doc.objects, m.id);
            if (i < 0) continue;
            m.index = std::size_t(i);
        }
        doc.objects[m.index].x = m.start.x + dx;
        doc.objects[m.index].y = m.start.y + dy;
    }
}

EditOutcome ObjectMoveDrag::release(MapDocument& doc, ToolSelection& selection) {
    if (!active_) return {};
    active_ = false;
    guides_ = {};
    if (cloneArmed_) {
        // Released before moving: the press was a Ctrl click.
        selection.toggle(pressedId_);
        return {};
    }
    if (cloned_) {
        // The copies are read back from the document at their final positions, so redo puts them
        // where they were dropped.
        std::vector<MapObject> copies;
        for (const Moved& m : moved_)
            if (const MapObject* o = objectAtIndex(doc, m.index, m.id)) copies.push_back(*o);
        if (copies.empty()) return {};
        auto shared = std::make_shared<const std::vector<MapObject>>(std::move(copies));
        const std::vector<std::string> sources = cloneSources_;
        const std::string label = countLabel("Clonar objeto", "Clonar {n} objetos", shared->size());
        return {DocEdit{label,
                        [shared, sources](MapDocument& d, ToolSelection& sel) {
                            for (const MapObject& c : *shared)
                                eraseById(d.objects, c.id);
                            std::vector<std::string> kept;
                            // Undo selects the originals again, leaving out those no longer in the
                            // document.
                            for (const std::string& id : sources)
                                if (indexOfId(d.objects, id) >= 0) kept.push_back(id);
                            sel.set(kept);
                        },
                        [shared](MapDocument& d, ToolSelection& sel) {
                            appendMissing(d.objects, *shared);
                            std::vector<std::string> ids;
                            for (const MapObject& c : *shared)
                                ids.push_back(c.id);
                            sel.set(ids);
                        }},
                std::nullopt};
    }
    std::vector<SnapshotChange> changes;
    for (const Moved& m : moved_)
        if (const MapObject* o = objectAtIndex(doc, m.index, m.id)) {
            ObjectSnapshot now = snapshotOf(*o);
            // Compared with the start of the drag, so an object brought back to its exact starting
            // state counts as not moved.
            if (!(now == m.start)) changes.push_back({m.id, m.start, std::move(now)});
        }
    if (changes.empty()) {
        if (collapseOnClick_) selection.only(pressedId_);
        return {};
    }
    // Read before the call, because the order in which arguments are evaluated is not fixed and
    // changes is moved in the same expression.
    const std::size_t n = changes.size();
    return {snapshotEdit(countLabel("Mover objeto", "Mover {n} objetos", n), std::move(changes)),
            std::nullopt};
}

// --- Rotation knob.

bool ObjectRotateDrag::press(const MapDocument& doc, const std::string& id, Point map) {
    const int i = indexOfId(doc.objects, id);
    if (i < 0) return false;
    const MapObject& o = doc.objects[std::size_t(i)];
    id_ = id;
    centre_ = selectionCenter(o);
    // The angle of the press is the zero point, so grabbing the knob off its middle does not turn
    // the object.
    startAngle_ = std::atan2(map.y - centre_.y, map.x - centre_.x);
    before_ = snapshotOf(o);
    return true;
}

void ObjectRotateDrag::move(MapDocument& doc, Point map, bool shift) {
    MapObject* o = findById(doc.objects, id_);
    if (!o || !std::isfinite(map.x) || !std::isfinite(map.y)) return;
    // Starting at rotation 0 with a press at -90 degrees, a pointer at 0 degrees gives +90. The
    // centre is the one stored at the press.
    double rot = before_.rot + (std::atan2(map.y - centre_.y, map.x - centre_.x) - startAngle_);
    if (shift) {
        const double step = std::numbers::pi / 12;
        // Steps of 15 degrees apply to the final rotation, not to the turn made: 50 degrees
        // becomes 45, whatever the object started at.
        rot = roundHalfUp(rot / step) * step;
    }
    o->rot = rot;
}

EditOutcome ObjectRotateDrag::release(MapDocument& doc) {
    const MapObject* o = findById(doc.objects, id_);
    if (!o) return {};
    return {snapshotEdit("Rotar objeto", {{id_, before_, snapshotOf(*o)}}), std::nullopt};
}

// --- Scale corners.

bool ObjectScaleDrag::press(const MapDocument& doc, const std::string& id, Point map) {
    const int i = indexOfId(doc.objects, id);
    if (i < 0) return false;
    const MapObject& o = doc.objects[std::size_t(i)];
    id_ = id;
    centre_ = selectionCenter(o);
    // At least 1, because move() divides by it; a press right on the centre would otherwise give
    // zero.
    startDistance_ = std::max(1.0, std::hypot(map.x - centre_.x, map.y - centre_.y));
    before_ = snapshotOf(o);
    return true;
}

void ObjectScaleDrag::move(MapDocument& doc, Point map) {
    MapObject* o = findById(doc.objects, id_);
    if (!o) return;
    const double d = std::max(1.0, std::hypot(map.x - centre_.x, map.y - centre_.y));
    if (!std::isfinite(d)) return;
    // The scale follows the ratio of the distances: scale 2, pressed at 50 and dragged to 75,
    // becomes 3. The limits keep the object from vanishing or growing without bound.
    o->scale = clampValue(before_.scale * d / startDistance_, 0.03, 8);
}

EditOutcome ObjectScaleDrag::release(MapDocument& doc) {
    const MapObject* o = findById(doc.objects, id_);
    if (!o) return {};
    return {snapshotEdit("Escalar objeto", {{id_, before_, snapshotOf(*o)}}), std::nullopt};
}

// --- Handles.

SelectionHandles selectionHandles(const MapObject& o, const ViewMapping& view) {
    SelectionHandles h;
    const auto corners = objectCorners(o);
    for (std::size_t k = 0; k < 4; ++k)
        h.corners[k] = view.toView(corners[k]);
    const Point centre = view.toView(selectionCenter(o));
    h.topMid = {(h.corners[0].x + h.corners[1].x) / 2, (h.corners[0].y + h.corners[1].y) / 2};
    const double dx = h.topMid.x - centre.x, dy = h.topMid.y - centre.y;
    const double len = std::hypot(dx, dy);
    // The knob stands 30 view pixels beyond the top edge, on the line from the centre, so it turns
    // with the object. Centre (100, 100) and top middle (100, 60) give (100, 30). Where the two
    // points coincide there is no direction, and the knob stays at the top middle.
    h.knob = len > 1e-9 ? Point{h.topMid.x + dx / len * 30, h.topMid.y + dy / len * 30} : h.topMid;
    // Keeps the knob 16 pixels inside the view, so it can be reached when the object's top is off
    // screen. The inner max keeps the range valid in a tiny view: a width of 20 gives the upper
    // limit 16, not 4.
    h.knob.x = clampValue(h.knob.x, 16, std::max(16.0, view.viewW - 16));
    h.knob.y = clampValue(h.knob.y, 16, std::max(16.0, view.viewH - 16));
    double minX = h.corners[0].x, maxX = minX, minY = h.corners[0].y, maxY = minY;
    for (const Point& c : h.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Judged by the upright box around the corners on screen; both sides need 30 pixels. hitHandle
    // offers no scale corners below that, where they would cover most of the object.
    h.large = maxX - minX >= 30 && maxY - minY >= 30;
    return h;
}

std::optional<HandleHit> hitHandle(const MapObject& o, const ViewMapping& view, Point p) {
    const SelectionHandles h = selectionHandles(o, view);
    // The knob is tested first, so it wins where it overlaps a corner, and it answers at any
    // object size. Its radius is 13 pixels, a corner's 10.
    if (std::hypot(p.x - h.knob.x, p.y - h.knob.y) <= 13) return HandleHit{HandleHit::Rotate, -1};
    if (!h.large) return std::nullopt;
    // Where several corners are in reach, the lowest index wins, not the nearest.
    for (int k = 0; k < 4; ++k)
        if (std::hypot(p.x - h.corners[std::size_t(k)].x, p.y - h.corners[std::size_t(k)].y) <= 10)
            return HandleHit{HandleHit::Scale, k};
    return std::nullopt;
}

} // namespace kalidora
