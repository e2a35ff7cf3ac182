/*
 * Turns the frame's controls into calls on the map editor, the store and the world project. Most
 * operations are a check followed by a single forwarded call: those that edit or export the map
 * return at once while the store reports the stage as covered, whereas view, cancel and save
 * operations go through regardless. Grid and snap changes travel from the store into the document
 * through observers set up in the constructor. Exports snapshot the document into a request, ask
 * for a folder and hand over to a job whose completion callback shows the toast and clears the
 * running state.
 */
#include "shell/editoractions.h"

#include <cmath>
#include <exception>

#include "assets/assetcatalog.h"
#include "assets/sceneartstore.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "editor/editortool.h"
#include "editor/mapeditor.h"
#include "editor/objectedits.h"
#include "export/exportbasename.h"
#include "export/mapexportjob.h"
#include "export/mapimageexport.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"

namespace kalidora {

namespace {

// Translation keys contain accented letters, as in "Exportación cancelada", so the bytes have to
// be read as UTF-8; a Latin-1 reading would give a different key.
QString key(const char* k) {
    return QString::fromUtf8(k);
}

} // namespace

EditorActions::EditorActions(MapEditor& editor, AppStore& store, ProjectStore* projects,
                             ExportActivity* exports, QObject* parent)
    : QObject(parent), editor_(editor), store_(store), projects_(projects), exports_(exports) {
    // The grid switches and the snap live in the document: a control that flips the store's
    // field is carried into the map (and its history of dirt) here.
    store_.observe(this, {"gridVisible"}, [this] {
        // On a covered stage the document wins and the store's field is put back to match it.
        // Otherwise the store wins, but the editor only offers a flip, so the values are compared
        // first: with the grid visible in both, an unconditional toggle would hide it. Without a
        // document nothing is carried over.
        const MapDocument* doc = editor_.doc();
        if (doc && store_.canvasCovered())
            store_.setGridVisible(doc->grid.visible);
        else if (doc && doc->grid.visible != store_.gridVisible())
            editor_.toggleGrid();
    });
    // Same rule as for the grid: covered, the store takes the document's snap; uncovered, the
    // document is flipped only when the two differ.
    store_.observe(this, {"snap"}, [this] {
        const MapDocument* doc = editor_.doc();
        if (doc && store_.canvasCovered())
            store_.setSnap(doc->grid.snap);
        else if (doc && doc->grid.snap != store_.snap())
            editor_.toggleSnap();
    });
    // The brush outline follows the size.
    store_.observe(this, {"brushSize", "hardness", "opacity"},
                   [this] { editor_.requestFrame(kOverlayLayer); });
}

// Defined here because the header only forward-declares MapExportJob, and destroying the
// unique_ptr needs the complete type.
EditorActions::~EditorActions() = default;

// World saving depends on a project store having been supplied, not on a project being open at the
// moment; hasWorldProject checks both.
bool EditorActions::supports(FrameFeature feature) const {
    switch (feature) {
    case FrameFeature::SaveWorld:
        return projects_ != nullptr;
    default:
        return true;
    }
}

// Exact, case-sensitive match against the four dialogs listed; any other value, including an empty
// one, gives false.
bool EditorActions::hasDialog(const QString& value) const {
    for (const char* shown : {modal::kHelp, modal::kGenerate, modal::kNewScene, modal::kNewProject})
        if (value == QLatin1String(shown)) return true;
    return false;
}

void EditorActions::openFile() {
    editor_.open();
}

void EditorActions::saveMap(bool saveAs) {
    editor_.save(saveAs);
}

bool EditorActions::hasWorldProject() const {
    return projects_ && projects_->project();
}

// With no project open, the request falls back to saving the map, so the same control works in
// both situations.
void EditorActions::saveWorld(bool saveAs) {
    if (hasWorldProject())
        projects_->saveWorld(saveAs);
    else
        editor_.save(saveAs);
}

void EditorActions::undo() {
    if (store_.canvasCovered()) return;
    editor_.undo();
}

void EditorActions::redo() {
    if (store_.canvasCovered()) return;
    editor_.redo();
}

void EditorActions::setTool(const QString& tool) {
    if (store_.canvasCovered()) return;
    editor_.setTool(tool);
}

void EditorActions::chooseMaterial(int material) {
    if (store_.canvasCovered()) return;
    // The material is stored before the tool changes, so the terrain tool comes on with the new
    // choice already in the store.
    store_.setMaterial(material);
    editor_.setTool(QString::fromLatin1(toolid::kTerrain));
}

void EditorActions::startPath(int material) {
    if (store_.canvasCovered()) return;
    editor_.startPath(material);
}

void EditorActions::finishPath() {
    if (store_.canvasCovered()) return;
    editor_.finishPath();
}

// Unlike finishPath this has no covered check, so a path in progress can still be abandoned;
// cancelArmedBuilding and endPlacement behave the same way.
void EditorActions::cancelPath() {
    editor_.cancelPath();
}

void EditorActions::toggleRoofs() {
    if (store_.canvasCovered()) return;
    editor_.toggleRoofs();
}

void EditorActions::toggleLighting() {
    if (store_.canvasCovered()) return;
    editor_.toggleLights();
}

void EditorActions::setAmbient(double darkness) {
    if (store_.canvasCovered()) return;
    editor_.setAmbient(darkness);
}

void EditorActions::toggleShadows() {
    if (store_.canvasCovered()) return;
    editor_.toggleShadows();
}

void EditorActions::toggleDepth25() {
    if (store_.canvasCovered()) return;
    editor_.toggleDepth25();
}

void EditorActions::toggleLightShadows(const QString& lightId) {
    if (store_.canvasCovered()) return;
    editor_.toggleLightSource(lightId.toStdString());
}

void EditorActions::deleteLight(const QString& lightId) {
    if (store_.canvasCovered()) return;
    editor_.deleteLight(lightId.toStdString());
}

void EditorActions::rotateSelection(double degrees) {
    if (store_.canvasCovered()) return;
    editor_.rotateSelected(degrees);
}

void EditorActions::setSelectionAngle(double degrees) {
    if (store_.canvasCovered()) return;
    editor_.setSelectedRotation(degrees);
}

void EditorActions::startScatter() {
    if (store_.canvasCovered()) return;
    editor_.beginScatter();
}

void EditorActions::zoomBy(double factor) {
    editor_.zoomBy(factor);
}

void EditorActions::setZoom(double zoom) {
    editor_.setZoom(zoom);
}

void EditorActions::fitView() {
    editor_.fit();
}

void EditorActions::setGridCell(int w, int h) {
    if (store_.canvasCovered()) return;
    // Only the cell size is filled in; the other fields of the change keep their defaults.
    GridChange change;
    change.tileW = w;
    change.tileH = h;
    editor_.setGrid(change);
}

void EditorActions::selectObject(const QString& id, bool toggle) {
    if (store_.canvasCovered()) return;
    // The tool is switched before the selection is touched, and only when another tool is active.
    if (editor_.toolId() != QLatin1String(toolid::kSelect))
        editor_.setTool(QString::fromLatin1(toolid::kSelect));
    if (toggle)
        editor_.toggleSelected(id.toStdString());
    else
        editor_.select(id.toStdString());
}

void EditorActions::toggleObjectVisibility(const QString& id) {
    if (store_.canvasCovered()) return;
    editor_.toggleObjectVisible(id.toStdString());
}

void EditorActions::editObject(const ObjectEdit& edit) {
    if (store_.canvasCovered()) return;
    ObjectChanges c;
    c.x = edit.x;
    c.y = edit.y;
    c.scale = edit.scale;
    // Radians here, while setSelectionAngle takes degrees: a quarter turn is about 1.571 in this
    // field and 90 there.
    c.rot = edit.rot;
    c.opacity = edit.opacity;
    c.flipX = edit.flipX;
    // The outer optional says whether the tint changes at all, the inner one what it becomes.
    // Outer empty leaves the tint alone, an inner colour sets it, and an inner empty value sets
    // clearTint, since an unset c.tint could not be told apart from no change.
    if (edit.tint) {
        if (*edit.tint)
            c.tint = **edit.tint;
        else
            c.clearTint = true;
    }
    // An empty inner amount is treated as no change; there is no clearing flag as there is for the
    // tint.
    if (edit.tintAmt && *edit.tintAmt) c.tintAmt = **edit.tintAmt;
    // The second argument is false inside a beginObjectEdit bracket, where the whole drag has to
    // end up as one history entry, and true for a single edit standing alone.
    editor_.updateSelected(c, !objectEditOpen_);
}

void EditorActions::deleteSelection() {
    if (store_.canvasCovered()) return;
    editor_.deleteSelected();
}

void EditorActions::duplicateSelection() {
    if (store_.canvasCovered()) return;
    editor_.duplicateSelected();
}

// Passed on even when the stage is covered: if the stage became covered while the key was down, a
// dropped release would leave the editor believing space is still held.
void EditorActions::setSpaceHeld(bool held) {
    editor_.setSpaceHeld(held);
}

void EditorActions::clearSelection() {
    editor_.select(std::nullopt);
}

void EditorActions::cancelArmedBuilding() {
    editor_.cancelBuilding();
}

void EditorActions::turnArmedBuilding(int steps) {
    editor_.rotateBuilding(steps);
}

void EditorActions::endPlacement() {
    editor_.cancelPlacement();
}

void EditorActions::armAsset(const QString& key) {
    if (store_.canvasCovered()) return;
    editor_.armAsset(key.toStdString());
}

void EditorActions::armBuilding(const QString& id) {
    if (store_.canvasCovered()) return;
    editor_.armBuilding(id.toStdString());
}

void EditorActions::loadFolder() {
    editor_.loadUserFolder();
}

// A drop is replayed as an ordinary click: the asset is armed, then the pointer moves to the spot,
// presses and releases. Placement therefore takes the same route as a click by hand. The document
// is checked first so that nothing stays armed when there is no map to place it on.
void EditorActions::dropAsset(const QString& key, QPointF view) {
    if (store_.canvasCovered()) return;
    if (!editor_.doc()) return;
    editor_.armAsset(key.toStdString());
    StagePointer p;
    p.view = Point{view.x(), view.y()};
    p.map = editor_.screenToWorld(p.view);
    p.button = Qt::LeftButton;
    p.buttons = Qt::LeftButton;
    editor_.pointerMove(p);
    editor_.pointerDown(p);
    // On release the left button is still the one that caused the event, but it no longer counts
    // as held, as in Qt's own mouse events.
    p.buttons = Qt::NoButton;
    editor_.pointerUp(p);
}

void EditorActions::exportPng(int scale) {
    exportPicture(scale, false);
}

void EditorActions::exportLayers(int scale) {
    exportPicture(scale, true);
}

void EditorActions::exportPicture(int scale, bool layers) {
    if (store_.canvasCovered()) return;
    const MapDocument* doc = editor_.doc();
    // Two guards are needed: the store's flag already holds while the folder is being chosen,
    // before a job exists, and export_ holds while a job is owned here.
    if (!doc || store_.exporting() || export_) return;
    MapExportRequest request;
    request.doc = *doc; // the picture is the map as it is now; editing goes on meanwhile
    // Zero and negative scales become 1, so a request for 0 exports at scale 1.
    request.scale = std::max(1, scale);
    request.layers = layers;
    request.lightsOn = store_.lightsOn();
    startExport(std::move(request), false);
}

void EditorActions::exportVtt() {
    if (store_.canvasCovered()) return;
    const MapDocument* doc = editor_.doc();
    if (!doc || store_.exporting() || export_) return;
    // Scale, layers and lighting are left at the request's defaults; only the document copy is
    // set, and startExport adds the rest.
    MapExportRequest request;
    request.doc = *doc;
    startExport(std::move(request), true);
}

bool EditorActions::startExport(MapExportRequest request, bool tabletop) {
    // Raised before the folder question so that a second export asked for meanwhile is refused.
    // Each way out has to lower it again: the cancelled branch below, or onFinished once the job
    // ends.
    store_.setExporting(true);
    // Without a desktop host the files go to the download fallback, with no folder.
    const bool desktop = bridge::desktopHost() != nullptr;
    // No value means the choice was cancelled. Without a desktop host the folder is an empty
    // string, which is a valid value here and passes the check below; with a host, an empty string
    // counts as cancelled.
    const std::optional<std::string> folder = desktop ? bridge::pickExportFolder() : std::string();
    // An empty choice would make every file ask for its own place, from the worker.
    if (!folder || (desktop && folder->empty())) {
        store_.toast(store_.text(key(ktr("Exportación cancelada"))));
        store_.setExporting(false);
        return false;
    }
    request.folder = *folder;
    request.baseName = exportBaseName(editor_.projectName().toStdString());
    request.tabletop = tabletop;
    // The request is moved into the job and must not be read afterwards, which is why the folder
    // is copied again for the callback.
    export_ = std::make_unique<MapExportJob>(std::move(request), AssetCatalog::instance(),
                                             SceneArtStore::instance(), exports_);
    const std::string where = *folder;
    // Assigned before start() so that the job cannot finish without a callback. The captures are
    // copies because the toast's folder button may be pressed long after this function has
    // returned.
    export_->onFinished = [this, desktop, tabletop, where](const MapExportResult& result) {
        if (result.error) {
            const char* failed =
                tabletop ? ktr("No se pudo exportar UVTT: {msg}") : ktr("No se pudo exportar: {msg}");
            store_.toast(
                store_.text(key(failed), {{QStringLiteral("msg"), QString::fromStdString(*result.error)}}));
        } else if (!desktop) {
            store_.toast(store_.text(key(tabletop ? ktr("UVTT descargado") : ktr("Mapa descargado"))));
        } else {
            store_.toast(store_.text(key(tabletop ? ktr("PNG y UVTT exportados") : ktr("Mapa exportado"))),
                         store_.text(key(ktr("Abrir carpeta"))), [where] { bridge::openFolder(where); });
        }
        // The job is inside its own call now: it goes once that returns.
        export_.release()->deleteLater();
        // Lowered after export_ has been emptied, so anything reacting to the flag finds both
        // guards open and can start the next export.
        store_.setExporting(false);
    };
    export_->start();
    return true;
}

// --- Selection bar, organise and tint pop-ups, structure bar.

void EditorActions::beginObjectEdit() {
    if (store_.canvasCovered()) return;
    // A bracket left open (a drag whose release never came) is closed before the next one.
    if (objectEditOpen_) endObjectEdit();
    objectEditOpen_ = true;
    editor_.beginUiEdit();
}

// No covered check: a bracket opened before the stage was covered must still be closed, or the
// editor would stay inside the edit. A call without an open bracket does nothing, so begin and end
// calls reach the editor in pairs.
void EditorActions::endObjectEdit() {
    if (!objectEditOpen_) return;
    objectEditOpen_ = false;
    editor_.endUiEdit();
}

void EditorActions::reorderSelection(const QString& where) {
    if (store_.canvasCovered()) return;
    editor_.reorderSelected(where.toStdString());
}

void EditorActions::alignSelection(const QString& how) {
    if (store_.canvasCovered()) return;
    editor_.alignSelected(how.toStdString());
}

void EditorActions::distributeSelection(const QString& axis) {
    if (store_.canvasCovered()) return;
    editor_.distributeSelected(axis.toStdString());
}

void EditorActions::formSelection(const QString& shape, int count, int spacing) {
    if (store_.canvasCovered()) return;
    editor_.formSelected(shape.toStdString(), count, spacing);
}

void EditorActions::fillSelection(int count, int radius) {
    if (store_.canvasCovered()) return;
    editor_.scatterSelected(count, radius);
}

void EditorActions::toggleRoof(const QString& id) {
    if (store_.canvasCovered()) return;
    editor_.toggleRoofVisible(id.toStdString());
}

} // namespace kalidora
