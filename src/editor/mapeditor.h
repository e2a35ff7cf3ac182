#pragma once
// The controller of the map stage: it owns the open document, the camera, the active tool, the
// selection, the undo history, the dirty flag and the autosave timer. It turns the stage's
// pointer, wheel and key input into tool actions, publishes what the interface shows into the
// AppStore and reads the tool settings back from it. The stage (mapstage.h) draws its frames.

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "editor/edithistory.h"
#include "editor/objectsnapshot.h"
#include "editor/editortool.h"
#include "editor/stageview.h"
#include "editor/terrainstroke.h"
#include "host/storagecommands.h"

class QPainter;
class QKeyEvent;

namespace kalidora {

class AppStore;
struct EditOutcome;
struct ThemedMapRequest;
struct ObjectChanges;
class BuildingPlacement;
class EditorToolHost;
class MapRenderer;
class MapStage;
class Surface;

// The stage's layers, for frame requests.
enum StageLayer : unsigned { kMapLayer = 1, kLightLayer = 2, kOverlayLayer = 4, kAllLayers = 7 };

struct SetDocOptions {
    bool dirty = false;
    bool keepHistory = false;
};

struct GridChange {
    std::optional<double> tileW, tileH, originX, originY;
};

struct StructureSelection {
    std::string kind; // "wall", "door" or "roof"
    std::string id;
    bool operator==(const StructureSelection&) const = default;
};

// The band selection in progress, in view pixels.
struct BandDrag {
    Point start;
    Point current;
    bool additive = false;
    bool moved = false;
    std::vector<std::string> base;
    std::optional<std::string> basePrimary;
};

class MapEditor : public QObject {
    Q_OBJECT
public:
    // The editor on `stage` (which draws its frames; may be null for a headless editor in tests).
    MapEditor(AppStore& store, MapStage* stage = nullptr, QObject* parent = nullptr);
    ~MapEditor() override;

    AppStore& store() const { return store_; }
    MapRenderer& renderer() const { return *renderer_; }
    MapStage* stage() const { return stage_; }

    // --- Document lifecycle.
    MapDocument* doc() { return doc_.get(); }
    const MapDocument* doc() const { return doc_.get(); }
    const QString& projectName() const { return projectName_; }
    const std::optional<QString>& projectPath() const { return projectPath_; }
    void setDoc(MapDocument doc, const QString& name, const std::optional<QString>& path = std::nullopt,
                SetDocOptions options = {});
    void newMap(double width, double height, double tile = 64, const std::string& projection = "top");
    // Runs the themed generator off the interface thread, then adds its map as a scene (a loose
    // map without the world), marks dirty and toasts the seed. The future finishes once it is in.
    QFuture<void> generate(const ThemedMapRequest& request);
    bool generating() const { return generating_; }
    // Asks for a file with the dialog; any failure toasts "No se pudo abrir: {msg}".
    void open();
    // Opens a file known by path, as `open` does with the chosen file (command line, desktop).
    QFuture<void> openPath(const std::string& path);
    QFuture<void> save(bool saveAs = false);
    void loadUserFolder();
    void refreshAssets();

    // --- The world project around the editor (installed by the shell). While it is set, new maps
    // and opened maps become scenes of the world, opened worlds replace it and saves save the world;
    // without it the editor works on one loose map.
    struct ProjectHooks {
        std::function<void(const MapDocument& doc, const QString& name)> addScene;
        std::function<void(const std::string& path, const std::string& dir, const std::string& text)> openFile;
        // Answers none when no world is open: the editor saves its map.
        std::function<std::optional<QFuture<void>>(bool saveAs)> save;
    };
    void setProjectHooks(ProjectHooks hooks) { projectHooks_ = std::move(hooks); }
    const ProjectHooks& projectHooks() const { return projectHooks_; }

    // --- View.
    const StageView& view() const { return view_; }
    void resize(double width, double height, double platformRatio);
    void fit();
    void zoomBy(double factor);
    void setZoom(double zoom);
    void setCamera(const Camera& camera);
    Point screenToWorld(Point view) const { return view_.screenToWorld(view); }
    Point worldToScreen(Point map) const { return view_.worldToScreen(map); }
    void wheel(Point pointer, double delta);

    // --- Input from the overlay.
    void pointerDown(const StagePointer& p);
    void pointerMove(const StagePointer& p);
    void pointerUp(const StagePointer& p);
    void pointerLeave();
    void setSpaceHeld(bool held);
    bool spaceHeld() const { return space_; }
    bool pointerOver() const { return pointerOver_; }
    const QString& mode() const { return mode_; }
    void setMode(const QString& mode) { mode_ = mode; }
    const std::optional<Point>& lastScreen() const { return lastScreen_; }
    const std::optional<Point>& lastWorld() const { return lastWorld_; }
    const std::optional<BandDrag>& band() const { return band_; }

    // --- Tools and selection.
    void setTool(const QString& tool);
    QString toolId() const;
    EditorTool& tool() const;
    void select(const std::optional<std::string>& id);
    void toggleSelected(const std::string& id);
    std::vector<const MapObject*> selectedObjects() const;
    const std::optional<std::string>& selectedId() const { return selectedId_; }
    const std::vector<std::string>& selectedIds() const { return selectedIds_; }
    const std::optional<StructureSelection>& selectedStructure() const { return selectedStruct_; }
    void setStructureSelection(const std::string& kind, const std::string& id);
    void clearStructureSelection();
    void syncSelection();
    void syncStructures();
    void syncHistory();
    void deleteSelected();
    // Sets the object selection (ids in order, the primary or the last of them) and publishes it.
    void setObjectSelection(const std::vector<std::string>& ids, const std::optional<std::string>& primary);
    // Copies of the selected objects beside them (Ctrl+D).
    void duplicateSelected();
    // Turns every selected object by `degrees` (clockwise) as one entry "Rotar objeto".
    void rotateSelection(double degrees);
    // The topmost visible object under a map point, and the structure near it (`tolerance` in
    // view pixels).
    const MapObject* objectAt(Point map) const;
    std::optional<StructureSelection> structureAt(Point map, double tolerance) const;

    void armAsset(const std::string& key);
    void cancelPlacement();
    void armBuilding(const std::string& id);
    void cancelBuilding();
    void rotateBuilding(int direction);

    // --- Object, structure and light commands of the panels, the ribbon and the keys. Each pushes
    // one entry when it changed something (nothing otherwise).
    void updateSelected(const ObjectChanges& changes, bool commit = false);
    void beginUiEdit();
    void endUiEdit();
    void rotateSelected(double degrees);
    void setSelectedRotation(double degrees);
    void flipSelected();
    void toggleObjectVisible(const std::string& id);
    void reorderSelected(const std::string& where);
    void alignSelected(const std::string& how);
    void distributeSelected(const std::string& axis);
    void formSelected(const std::string& shape, double count, double spacing);
    void scatterSelected(double count, double radius);
    void beginScatter();
    void toggleDepth25();
    void toggleRoofVisible(const std::string& id);
    void toggleRoofs();
    void deleteLight(const std::string& id);
    void toggleLightSource(const std::string& id);
    void setAmbient(double value);
    void toggleLights();
    void toggleShadows();

    // --- Band selection (select tool).
    void startBand(const StagePointer& p);
    void updateBand(Point view);
    void finishBand();

    // --- Terrain brush.
    void startStroke(Point map);
    void strokeTo(Point map);
    void endStroke(const QString& label = QStringLiteral("Pincel de terreno"));
    void stampAt(Point map);
    void addDirtyRect(double x, double y, double w, double h);
    const TerrainStroke& stroke() const { return stroke_; }

    // --- Paths.
    void startPath(std::optional<int> material = std::nullopt);
    void addPathPoint(Point map);
    void finishPath();
    void cancelPath(bool silent = false);
    const std::vector<Point>& pathPoints() const { return pathPoints_; }

    // --- History.
    EditHistory& history() { return history_; }
    std::optional<QString> undo();
    std::optional<QString> redo();
    void pushEdit(EditEntry entry) { history_.push(std::move(entry)); }

    // --- Grid and aids.
    void toggleGrid();
    void toggleSnap();
    void toggleGuides();
    void setGrid(const GridChange& change);
    void beginGridEdit();
    void updateGrid(const GridChange& change);
    void endGridEdit();

    // --- Saving state.
    void markDirty();
    void requestAutosave();
    // Writes the autosave now; the future finishes once the outcome is handled.
    QFuture<void> autosave();
    bool autosavePending() const;
    qint64 lastChangeAt() const { return lastChangeAt_; }
    // Set by the world project: the world file text to autosave instead of the map, made off the
    // interface thread. An empty text gives the slot back to the map.
    std::function<QFuture<std::string>()> worldAutosave;
    using AutosaveWriter = std::function<QFuture<CommandResult>(const std::string& text)>;
    void setAutosaveWriter(AutosaveWriter writer) { autosaveWriter_ = std::move(writer); }

    static constexpr int kAutosaveDelayMs = 1600;
    static constexpr int kAutosaveSoonMs = 500;
    static constexpr int kAutosaveQuietMs = 1900;

    // --- Frames.
    void requestFrame(unsigned layers = kAllLayers);
    // With the map layer's GL context current: sends the pending mask rectangle, then draws.
    void drawMapLayer(double time);
    void drawLightingLayer(QPainter& painter);
    void drawOverlay(QPainter& painter);
    // True while water is on screen: its animation needs a frame on every display refresh.
    bool animating() const;
    // Bytes of mask data handed to the GPU so far (three planes of each uploaded rectangle).
    std::size_t uploadedMaskBytes() const { return uploadedBytes_; }
    std::size_t lastFrameUploadBytes() const { return lastFrameUpload_; }

    // The cursor the stage shows now.
    Qt::CursorShape cursorShape() const { return cursor_; }
    void updateHoverCursor();

signals:
    void documentChanged();
    void frameRequested(unsigned layers);
    void cursorChanged(Qt::CursorShape shape);

private:
    void publishDocument(bool dirty);
    void publishStructures();
    void publishCursor(Point map);
    void setCursorShape(Qt::CursorShape shape);
    void setWindowTitleFor(const QString& name);
    void toast(const QString& key, const std::vector<std::pair<QString, QString>>& values = {});
    void recordStroke(const QString& label);
    void rebuildWaterIndex();
    void updateWaterIndex(const MaskRect& r);
    void applyGrid(const Grid& grid);
    void openFile(const std::string& path, const std::string& dir, const std::string& text);

    AppStore& store_;
    MapStage* stage_ = nullptr;
    std::unique_ptr<MapRenderer> renderer_;
    std::vector<QImage> terrainImages_;
    bool rendererDocPending_ = false;
    std::unique_ptr<Surface> lighting_;
    std::unique_ptr<MapDocument> doc_;
    QString projectName_ = QStringLiteral("Mapa sin título");
    std::optional<QString> projectPath_;
    StageView view_;
    QString mode_ = QStringLiteral("none");
    bool space_ = false;
    bool pointerOver_ = false;
    std::optional<Point> lastScreen_, lastWorld_;
    struct PanStart {
        Point view;
        Camera camera;
    };
    std::optional<PanStart> panStart_;
    std::optional<BandDrag> band_;
    std::optional<std::string> selectedId_;
    std::vector<std::string> selectedIds_;
    std::optional<StructureSelection> selectedStruct_;
    void applyOutcome(EditOutcome outcome);
    std::unique_ptr<EditorToolHost> toolHost_;
    std::optional<ObjectSnapshot> uiEditBefore_;
    std::unique_ptr<BuildingPlacement> buildingPlacement_;
    std::map<std::string, std::unique_ptr<EditorTool>> tools_;
    EditorTool* tool_ = nullptr;
    TerrainStroke stroke_;
    std::vector<Point> pathPoints_;
    EditHistory history_;
    bool quiet_ = false;
    std::optional<Grid> gridEditBefore_;
    QTimer autosaveTimer_;
    qint64 lastChangeAt_ = 0;
    AutosaveWriter autosaveWriter_;
    ProjectHooks projectHooks_;
    bool autosaveFailureShown_ = false;
    bool generating_ = false;
    std::size_t uploadedBytes_ = 0;
    std::size_t lastFrameUpload_ = 0;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    // Largest water weight per block of 32 × 32 mask cells: a frame can tell at once whether
    // water is on screen.
    std::vector<std::uint8_t> waterBlocks_;
    int waterCols_ = 0, waterRows_ = 0;
};

// The name a structure shows: "Puerta", "Muro de piedra", "Tejado de tejas"...
QString structureName(const MapDocument& doc, const StructureSelection& s);
// "Eliminar " and the structure's name in lower case: the history label of its deletion.
QString deleteStructureLabel(const QString& name);

} // namespace kalidora
