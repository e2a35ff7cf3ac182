/*
 * Copies an object's editable state into a snapshot and back, and turns a list of before and after
 * snapshots into one undo entry. The undo and redo steps find their objects by id when they run,
 * so they hold no pointers into the document.
 */
#include "editor/objectsnapshot.h"

#include <memory>
#include <unordered_map>

namespace kalidora {

ObjectSnapshot snapshotOf(const MapObject& o) {
    return {o.x, o.y, o.scale, o.rot, o.flipX, o.opacity, o.visible, o.tint, o.tintAmt};
}

void applySnapshot(MapObject& o, const ObjectSnapshot& s) {
    o.x = s.x;
    o.y = s.y;
    o.scale = s.scale;
    o.rot = s.rot;
    o.flipX = s.flipX;
    o.opacity = s.opacity;
    o.visible = s.visible;
    o.tint = s.tint;
    o.tintAmt = s.tintAmt;
}

namespace {

// One id lookup table per application: a move of thousands of objects stays linear.
void applyAll(MapDocument& doc, const std::vector<SnapshotChange>& changes, bool after) {
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(doc.objects.size());
    // emplace keeps the first index when two objects share an id.
    for (std::size_t i = 0; i < doc.objects.size(); ++i)
        index.emplace(doc.objects[i].id, i);
    for (const SnapshotChange& c : changes) {
        auto it = index.find(c.id);
        // An id no longer in the document is skipped, and the other changes still apply.
        if (it != index.end()) applySnapshot(doc.objects[it->second], after ? c.after : c.before);
    }
}

} // namespace

std::optional<DocEdit> snapshotEdit(const std::string& label, std::vector<SnapshotChange> changes) {
    std::erase_if(changes, [](const SnapshotChange& c) { return c.before == c.after; });
    if (changes.empty()) return std::nullopt;
    // Both steps share one constant list, so copying the entry does not copy the snapshots.
    auto shared = std::make_shared<const std::vector<SnapshotChange>>(std::move(changes));
    return DocEdit{label, [shared](MapDocument& doc, ToolSelection&) { applyAll(doc, *shared, false); },
                   [shared](MapDocument& doc, ToolSelection&) { applyAll(doc, *shared, true); }};
}

} // namespace kalidora
