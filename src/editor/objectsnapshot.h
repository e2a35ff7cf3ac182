#pragma once
// The editable state of one placed object, kept before and after by move, transform and edit
// entries; and the entry that swaps such states for the objects a gesture changed.

#include <optional>
#include <string>
#include <vector>

#include "editor/tooledit.h"

namespace kalidora {

struct ObjectSnapshot {
    double x = 0, y = 0;
    double scale = 1;
    double rot = 0;
    bool flipX = false;
    double opacity = 1;
    bool visible = true;
    std::optional<std::string> tint;
    std::optional<double> tintAmt;
    bool operator==(const ObjectSnapshot&) const = default;
};

ObjectSnapshot snapshotOf(const MapObject& o);
// Copies all nine fields back; a snapshot without tint removes the object's tint.
void applySnapshot(MapObject& o, const ObjectSnapshot& s);

struct SnapshotChange {
    std::string id;
    ObjectSnapshot before, after;
};

// The entry for the changes whose before and after differ; none when nothing changed.
std::optional<DocEdit> snapshotEdit(const std::string& label, std::vector<SnapshotChange> changes);

} // namespace kalidora
