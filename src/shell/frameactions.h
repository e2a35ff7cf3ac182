#pragma once
// What the frame's controls do. The ribbon, status bar, shortcuts and panels call these
// operations; the editor and the world store answer them. A control appears only when its
// feature is available, so the frame grows with the editor without dead buttons.

#include <QString>

#include <optional>
#include <string>

namespace kalidora {

enum class FrameFeature {
    OpenFile,     // open a map or world
    SaveMap,      // save / save as of the map
    SaveWorld,    // save / save as of the world project
    History,      // undo and redo
    TerrainBrush, // terrain tool and materials
    Paths,        // road and river paths
    Structures,   // room, wall and door tools, roofs
    LightTool,    // placing lights
    Lighting,     // lighting layer, darkness, shadows
    Rotate,       // turning the selection
    Depth25,      // the map's 2.5D depth
    Scatter,      // scatter tool
    View,         // zoom and fit
    GridCell,     // changing the grid cell
    Selection,    // selecting, deleting and clearing the selection
    ObjectEdit,   // editing the primary object's properties
    Placement,    // arming catalogue entries and ending placement
    Buildings,    // arming buildings
    LoadFolder,   // loading a folder of images into the palette
    ExportMap,    // PNG and PNG with layers
    ExportVtt,    // Universal VTT
    // --- Selection bar.
    Arrange, // order, align, distribute, formations and fill of the selected objects
};

// A change to the primary selected object; only the fields that hold a value change. One such
// change is one "Editar objeto" history entry.
struct ObjectEdit {
    std::optional<double> x = std::nullopt;
    std::optional<double> y = std::nullopt;
    std::optional<double> scale = std::nullopt;
    std::optional<double> rot = std::nullopt; // radians
    std::optional<double> opacity = std::nullopt;
    std::optional<bool> flipX = std::nullopt;
    std::optional<std::optional<std::string>> tint = std::nullopt; // an empty inner value removes the tint
    std::optional<std::optional<double>> tintAmt = std::nullopt;
};

class FrameActions {
public:
    virtual ~FrameActions() = default;

    virtual bool supports(FrameFeature feature) const = 0;
    // Whether the dialog named by a `modal` value exists.
    virtual bool hasDialog(const QString& modal) const = 0;
    // A world project is open (saving goes to the world file).
    virtual bool hasWorldProject() const { return false; }

    virtual void openFile() {}
    virtual void saveMap(bool /*saveAs*/) {}
    virtual void saveWorld(bool /*saveAs*/) {}
    virtual void undo() {}
    virtual void redo() {}

    // "select", "terrain", "wall", "room", "door", "light".
    virtual void setTool(const QString& /*tool*/) {}
    // Chooses a terrain material and the terrain tool.
    virtual void chooseMaterial(int /*material*/) {}
    virtual void startPath(int /*material*/) {}
    virtual void finishPath() {}
    virtual void cancelPath() {}

    virtual void toggleRoofs() {}
    virtual void toggleLighting() {}
    virtual void setAmbient(double /*darkness*/) {}
    virtual void toggleShadows() {}
    virtual void toggleDepth25() {}
    virtual void toggleLightShadows(const QString& /*lightId*/) {}
    virtual void deleteLight(const QString& /*lightId*/) {}
    virtual void rotateSelection(double /*degrees*/) {}
    virtual void setSelectionAngle(double /*degrees*/) {}
    virtual void startScatter() {}

    virtual void zoomBy(double /*factor*/) {}
    virtual void setZoom(double /*zoom*/) {}
    virtual void fitView() {}
    virtual void setGridCell(int /*w*/, int /*h*/) {}

    // Chooses the select tool and selects the object; `toggle` adds or removes it instead.
    virtual void selectObject(const QString& /*id*/, bool /*toggle*/) {}
    virtual void toggleObjectVisibility(const QString& /*id*/) {}
    virtual void editObject(const ObjectEdit& /*edit*/) {}
    virtual void deleteSelection() {}
    virtual void duplicateSelection() {}
    // Space held down: dragging pans the stage.
    virtual void setSpaceHeld(bool /*held*/) {}
    virtual void clearSelection() {}
    virtual void cancelArmedBuilding() {}
    virtual void turnArmedBuilding(int /*steps*/) {}
    virtual void endPlacement() {}
    virtual void armAsset(const QString& /*key*/) {}
    virtual void armBuilding(const QString& /*id*/) {}
    virtual void loadFolder() {}

    virtual void exportPng(int /*scale*/) {}
    virtual void exportLayers(int /*scale*/) {}
    virtual void exportVtt() {}

    // --- Selection bar, its organise and tint pop-ups, and the structure bar.
    // Brackets a continuous edit of the primary object (a slider or dial drag, a typed angle):
    // `editObject` and `setSelectionAngle` in between make one history entry, at the end.
    virtual void beginObjectEdit() {}
    virtual void endObjectEdit() {}
    // "front" or "back" for the primary object.
    virtual void reorderSelection(const QString& /*where*/) {}
    // "left", "center", "right", "top", "middle", "bottom".
    virtual void alignSelection(const QString& /*how*/) {}
    // "x" or "y".
    virtual void distributeSelection(const QString& /*axis*/) {}
    // "row", "column", "grid" or "circle"; count and spacing as entered (the editor limits them).
    virtual void formSelection(const QString& /*shape*/, int /*count*/, int /*spacing*/) {}
    virtual void fillSelection(int /*count*/, int /*radius*/) {}
    // Shows or hides one roof.
    virtual void toggleRoof(const QString& /*id*/) {}
};

} // namespace kalidora
