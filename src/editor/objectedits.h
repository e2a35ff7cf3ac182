#pragma once
// Edits of placed objects that are not pointer drags: placing an armed asset, property edits of
// the primary object, visibility, order, duplicate and delete, and the 2.5D depth order. Each one
// applies its change and answers the one undo entry it makes (none when nothing changed).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/alignguides.h"
#include "editor/objectsnapshot.h"
#include "editor/tooledit.h"

namespace kalidora {

// What placing needs to know of a catalogue entry.
struct PlacementAsset {
    std::string key;
    std::string name;
    AssetRef ref;
    int imageW = 0, imageH = 0; // the prepared image's size; 0 while it is not loaded (or failed)
    std::optional<double> scale;
    std::optional<std::array<double, 2>> anchor;
    bool ready() const { return imageW > 0 && imageH > 0; }
};

struct PlacementSettings {
    bool guides = true;
    bool autoOrient = true;
    double zoom = 1;
};

// The object as a click at (x, y) would place it, and the guides it shows; none while the image is
// not available. Used for the preview and by placeAt.
struct PlacementPreview {
    MapObject object; // no id yet
    AlignGuides guides;
};
std::optional<PlacementPreview> previewPlacement(const MapDocument& doc, const PlacementAsset& asset,
                                                 double x, double y, const PlacementSettings& settings);
// Places the asset; the new object becomes the only selected one. "Añadir objeto".
EditOutcome placeObject(MapDocument& doc, ToolSelection& selection, const PlacementAsset& asset, double x,
                        double y, const PlacementSettings& settings);

// A property edit of the primary object; absent fields are left alone.
struct ObjectChanges {
    std::optional<double> x, y, scale, rot, opacity, tintAmt;
    std::optional<bool> flipX, visible;
    std::optional<std::string> tint;
    bool clearTint = false; // removes tint and tintAmt
};
// Applies the changes (non-finite numbers ignored; scale 0.03..8, opacity and tint strength 0..1,
// tints other than "#" and six hexadecimal digits ignored). Returns whether the object changed.
bool applyObjectChanges(MapObject& o, const ObjectChanges& changes);

// Applies changes to the primary object and, with `commit`, answers "Editar objeto" when its state
// differs from `before` (the state before this call when not given).
EditOutcome updateSelected(MapDocument& doc, const ToolSelection& selection, const ObjectChanges& changes,
                           bool commit = true, std::optional<ObjectSnapshot> before = std::nullopt);
// The entry for a bracketed edit (slider, dial) that began at `before`.
EditOutcome endUiEdit(MapDocument& doc, const ToolSelection& selection, const ObjectSnapshot& before);
EditOutcome rotateSelected(MapDocument& doc, const ToolSelection& selection, double degrees);
// Sets the rotation, normalised to 0..360 degrees.
EditOutcome setSelectedRotation(MapDocument& doc, const ToolSelection& selection, double degrees,
                                bool commit);
EditOutcome flipSelected(MapDocument& doc, const ToolSelection& selection);

// "Mostrar objeto" / "Ocultar objeto".
EditOutcome toggleObjectVisible(MapDocument& doc, const std::string& id);
// "up", "down", "front", "back" for the primary object. "Reordenar objeto".
EditOutcome reorderSelected(MapDocument& doc, const ToolSelection& selection, const std::string& where);
// Copies moved by (+36, +24), appended and selected. "Duplicar objeto" / "Duplicar {n} objetos".
EditOutcome duplicateSelected(MapDocument& doc, ToolSelection& selection);
// "Eliminar objeto" / "Eliminar {n} objetos"; undo puts each back at its former index.
EditOutcome deleteSelectedObjects(MapDocument& doc, ToolSelection& selection);

// A copy of an object under a new id.
MapObject copyObject(const MapObject& o, const std::string& nameSuffix = "");

// 2.5D depth order.
std::vector<std::string> sortDepthNow(MapDocument& doc);
void setObjectOrder(MapDocument& doc, const std::vector<std::string>& ids);
std::vector<std::string> objectOrder(const MapDocument& doc);
// Flips `depth25`; turning it on sorts and answers "Profundidad 2.5D" when the order changed. The
// toast says which way it went.
EditOutcome toggleDepth25(MapDocument& doc);

} // namespace kalidora
