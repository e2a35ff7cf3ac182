#pragma once
// The frame's controls over the real editor: every FrameActions operation goes to MapEditor (or
// the store), and the exports run with their folder question, toasts and `exporting` guard.
// While a card covers the stage (`canvasCovered`) the editor holds a map that belongs to no
// scene: the operations that would edit or export it do nothing.

#include <QObject>
#include <QPointF>

#include <memory>

#include "shell/frameactions.h"

namespace kalidora {

class AppStore;
class MapEditor;
class MapExportJob;
struct MapExportRequest;
class ExportActivity;
class ProjectStore;

class EditorActions : public QObject, public FrameActions {
    Q_OBJECT
public:
    // `projects` (may be null) is the world project the saves go to while one is open; map exports
    // report how far they got to `exports` (may be null; it must outlive these actions).
    EditorActions(MapEditor& editor, AppStore& store, ProjectStore* projects = nullptr,
                  ExportActivity* exports = nullptr, QObject* parent = nullptr);
    // An export still running is stopped after its current step and waited for.
    ~EditorActions() override;

    bool supports(FrameFeature feature) const override;
    bool hasDialog(const QString& modal) const override;
    bool hasWorldProject() const override;

    void openFile() override;
    void saveMap(bool saveAs) override;
    void saveWorld(bool saveAs) override;
    void undo() override;
    void redo() override;

    void setTool(const QString& tool) override;
    void chooseMaterial(int material) override;
    void startPath(int material) override;
    void finishPath() override;
    void cancelPath() override;

    void toggleRoofs() override;
    void toggleLighting() override;
    void setAmbient(double darkness) override;
    void toggleShadows() override;
    void toggleDepth25() override;
    void toggleLightShadows(const QString& lightId) override;
    void deleteLight(const QString& lightId) override;
    void rotateSelection(double degrees) override;
    void setSelectionAngle(double degrees) override;
    void startScatter() override;

    void zoomBy(double factor) override;
    void setZoom(double zoom) override;
    void fitView() override;
    void setGridCell(int w, int h) override;

    void selectObject(const QString& id, bool toggle) override;
    void toggleObjectVisibility(const QString& id) override;
    void editObject(const ObjectEdit& edit) override;
    void deleteSelection() override;
    void duplicateSelection() override;
    void setSpaceHeld(bool held) override;
    void clearSelection() override;
    void cancelArmedBuilding() override;
    void turnArmedBuilding(int steps) override;
    void endPlacement() override;
    void armAsset(const QString& key) override;
    void armBuilding(const QString& id) override;
    void loadFolder() override;

    void exportPng(int scale) override;
    void exportLayers(int scale) override;
    void exportVtt() override;

    // --- Selection bar, organise and tint pop-ups, structure bar.
    void beginObjectEdit() override;
    void endObjectEdit() override;
    void reorderSelection(const QString& where) override;
    void alignSelection(const QString& how) override;
    void distributeSelection(const QString& axis) override;
    void formSelection(const QString& shape, int count, int spacing) override;
    void fillSelection(int count, int radius) override;
    void toggleRoof(const QString& id) override;

    // Places a catalogue entry dropped on the stage at a point of the stage (view coordinates).
    void dropAsset(const QString& key, QPointF view);

    // The export running now (null when none), for tests.
    MapExportJob* runningExport() const { return export_.get(); }

private:
    void exportPicture(int scale, bool layers);
    // Asks for the folder and starts the job; false when nothing was started.
    bool startExport(MapExportRequest request, bool tabletop);

    MapEditor& editor_;
    AppStore& store_;
    ProjectStore* projects_;
    ExportActivity* exports_;
    bool objectEditOpen_ = false; // inside beginObjectEdit / endObjectEdit
    std::unique_ptr<MapExportJob> export_;
};

} // namespace kalidora
