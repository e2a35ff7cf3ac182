/*
 * Ties pointer input, tools, undo history, drawing and saving to one MapDocument. A left press
 * goes to panning, then to an armed building, then to the active tool; edits enter history_, whose
 * onChange publishes the undo state and marks the document dirty, which starts the autosave timer.
 * The AppStore holds copies of document values, so code that changes doc_ must publish them again.
 * mode_ names the running gesture and decides where moves and releases go. Changes only request a
 * frame; the document and the changed mask rectangles reach the renderer in drawMapLayer.
 */
#include "editor/mapeditor.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/assetcatalog.h"
#include "assets/buildings.h"
#include "assets/sceneartstore.h"
#include "base/numeric.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "editor/objectedits.h"
#include "editor/objectgeometry.h"
#include "editor/pathtool.h"
#include "editor/terrainbrushtool.h"
#include "editor/toolhostadapter.h"
#include "render/catalogimagesource.h"
#include "render/lightinglayer.h"
#include "render/maprenderer.h"
#include "render/materialtextures.h"
#include "render/surface/surface.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// Side of a water index block in mask cells. The index holds one flag for each block of 32 × 32
// cells, so animating can look for water without scanning the mask.
constexpr int kWaterBlock = 32;

// Eight bytes at a time: the water index is refreshed after every stamp and every undo.
bool anyNonZero(const std::uint8_t* p, int n) {
    std::uint64_t acc = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Copying the bytes into a word works at any address; reading them through a wider pointer
        // would need alignment.
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        acc |= word;
    }
    for (; i < n; ++i)
        acc |= p[i];
    return acc != 0;
}

bool hasModifierForAdd(Qt::KeyboardModifiers m) {
    return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
}

// The file name without ".kmap" in any letter case.
QString stemOfMapFile(const std::string& path) {
    QString name = QString::fromStdString(bridge::baseName(path));
    if (name.endsWith(QLatin1String(".kmap"), Qt::CaseInsensitive)) name.chop(5);
    return name;
}

// Projects p on the segment's line and clamps the position t to the ends. For p = (5, 3) and the
// segment (0, 0) to (4, 0), t = 20 / 16 = 1.25 becomes 1, so the distance is measured from (4, 0)
// and is about 3.16. A segment of no length gives t = 0, which makes it the distance to a point
// and avoids a division by zero.
double distanceToSegment(Point p, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - x1) * dx + (p.y - y1) * dy) / len2 : 0;
    t = clampValue(t, 0, 1);
    return std::hypot(p.x - (x1 + t * dx), p.y - (y1 + t * dy));
}

} // namespace

// Answers the untranslated key for a structure. Doors live among the walls, so a wall that is a
// door answers "Puerta" whatever kind the selection carries. When the id is no longer in the
// document, the kind alone decides, with tiles and stone as the defaults.
QString structureName(const MapDocument& doc, const StructureSelection& s) {
    auto key = [](const char* k) { return QString::fromUtf8(k); };
    if (s.kind == "roof") {
        for (const auto& r : doc.roofs)
            if (r.id == s.id)
                return r.style == "wood"     ? key(ktr("Tejado de tablones"))
                       : r.style == "thatch" ? key(ktr("Tejado de paja"))
                                             : key(ktr("Tejado de tejas"));
        return key(ktr("Tejado de tejas"));
    }
    for (const auto& w : doc.walls) {
        if (w.id != s.id) continue;
        if (w.isDoor()) return key(ktr("Puerta"));
        return w.material == "wood"      ? key(ktr("Muro de madera"))
               : w.material == "plaster" ? key(ktr("Muro de yeso"))
                                         : key(ktr("Muro de piedra"));
    }
    return s.kind == "door" ? key(ktr("Puerta")) : key(ktr("Muro de piedra"));
}

// Builds the label by lower-casing the name, so "Muro de yeso" gives "Eliminar muro de yeso". The
// result has to be one of the keys listed below: a new name in structureName needs its own entry
// here, and the assertion catches a missing one in debug builds.
QString deleteStructureLabel(const QString& name) {
    // Each label is a key of its own, so every language can word it.
    [[maybe_unused]] static const char* const kLabels[] = {
        ktr("Eliminar tejado de tablones"), ktr("Eliminar tejado de paja"),
        ktr("Eliminar tejado de tejas"),    ktr("Eliminar puerta"),
        ktr("Eliminar muro de madera"),     ktr("Eliminar muro de yeso"),
        ktr("Eliminar muro de piedra")};
    const QString label = QStringLiteral("Eliminar ") + name.toLower();
    Q_ASSERT(std::any_of(std::begin(kLabels), std::end(kLabels),
                         [&](const char* k) { return label == QString::fromUtf8(k); }));
    return label;
}

// Prepares the renderer, the tools and the callbacks, but no document: doc_ stays null until
// setDoc, which is why most methods begin by testing it.
MapEditor::MapEditor(AppStore& store, MapStage* stage, QObject* parent)
    : QObject(parent), store_(store), stage_(stage), renderer_(std::make_unique<MapRenderer>(
          RenderSources{catalogImageSource(AssetCatalog::instance()), &SceneArtStore::instance()})) {
    // The images are kept as a member because the renderer asks for them again with each document
    // it is given.
    for (auto& t : makeTerrainTextures())
        terrainImages_.push_back(t.image);
    for (auto& [key, image] : makeStructureTextures())
        renderer_->registerCanvasTexture(key, image);

    // The host must exist before the tools, since the building placement and the adapted tools are
    // constructed with a reference to it.
    toolHost_ = std::make_unique<EditorToolHost>(*this);
    buildingPlacement_ = std::make_unique<BuildingPlacement>(*toolHost_);
    // Wraps a tool written against the host interface, so that tools_ can hold it beside those
    // that use the editor directly. The second argument is the mode name given to the adapter.
    auto stageTool = [this](std::unique_ptr<StageTool> tool, const char* mode) {
        return std::make_unique<StageToolAdapter>(*this, std::move(tool), mode);
    };
    tools_[toolid::kSelect] = stageTool(std::make_unique<SelectMoveTool>(*toolHost_), "move");
    tools_[toolid::kTerrain] = std::make_unique<TerrainBrushTool>(*this);
    tools_[toolid::kPath] = std::make_unique<PathTool>(*this);
    tools_[toolid::kPlace] = stageTool(std::make_unique<PlaceTool>(*toolHost_), "none");
    tools_[toolid::kScatter] = stageTool(std::make_unique<ScatterTool>(*toolHost_), "none");
    tools_[toolid::kWall] = stageTool(std::make_unique<WallTool>(*toolHost_), "shape");
    tools_[toolid::kRoom] = stageTool(std::make_unique<RoomTool>(*toolHost_), "shape");
    tools_[toolid::kDoor] = stageTool(std::make_unique<DoorTool>(*toolHost_), "none");
    tools_[toolid::kLight] = stageTool(std::make_unique<LightTool>(*toolHost_), "none");
    // The select tool is current from the start without an activate call, so tool_ is valid before
    // the first setTool.
    tool_ = tools_[toolid::kSelect].get();

    // Runs after a push, an undo, a redo and a clear. Sorting here covers both directions of a
    // history step, so an undo that puts objects back at old indices still ends in depth order.
    history_.onChange = [this] {
        // In 2.5D every change keeps the depth order: lower on the map is in front.
        if (doc_ && doc_->depth25) sortDepthNow(*doc_);
        syncHistory();
        if (!quiet_) markDirty();
    };
    autosaveTimer_.setSingleShot(true);
    connect(&autosaveTimer_, &QTimer::timeout, this, [this] { autosave(); });
    autosaveWriter_ = [](const std::string& text) { return bridge::autosaveWriteResult(text); };

    // Images that finish preparing appear on the next frame.
    connect(&AssetCatalog::instance(), &AssetCatalog::entryPrepared, this,
            [this] { requestFrame(kMapLayer); });
    connect(&SceneArtStore::instance(), &SceneArtStore::artReady, this, [this] { requestFrame(kMapLayer); });
}

MapEditor::~MapEditor() = default;

// ---------------------------------------------------------------------------------------------
// Document lifecycle

void MapEditor::setDoc(MapDocument doc, const QString& name, const std::optional<QString>& path,
                       SetDocOptions options) {
    // A stroke still being painted belongs to the document about to be replaced. It is ended
    // without one, and no history entry is made for it.
    if (mode_ == QLatin1String("paint")) stroke_.end(nullptr);
    doc_ = std::make_unique<MapDocument>(std::move(doc));
    projectName_ = name;
    projectPath_ = path;
    selectedId_.reset();
    selectedIds_.clear();
    selectedStruct_.reset();
    band_.reset();
    gridEditBefore_.reset();
    mode_ = QStringLiteral("none");
    // A rectangle still waiting for upload refers to the old masks, so it is thrown away; the next
    // frame sends the new masks whole.
    stroke_.takeUpload();
    if (!options.keepHistory) {
        // Clearing the history fires onChange, which would mark the new document dirty and start
        // an autosave. quiet_ holds that back while the undo state is still published.
        quiet_ = true;
        history_.clear();
        quiet_ = false;
    }
    // The GPU side takes the document at the next frame, with the map layer's context current.
    rendererDocPending_ = true;
    rebuildWaterIndex();

    store_.setProjectName(name);
    store_.setProjectPath(path);
    store_.setDirty(options.dirty);
    publishDocument(options.dirty);
    setTool(QString::fromLatin1(toolid::kSelect));
    pathPoints_.clear();
    store_.setPathPoints(0);
    syncHistory();
    setWindowTitleFor(name);
    fit();
    // Setting the store's flag does not start the autosave timer, so a document that begins dirty,
    // such as a new map, goes through markDirty as well.
    if (options.dirty) markDirty();
    requestFrame();
    emit documentChanged();
}

// Copies the new document's state into the store and drops what belonged to the previous one:
// selection, structure and armed asset. The lights are switched on again for each document,
// whatever the user had chosen before.
void MapEditor::publishDocument(bool) {
    const MapDocument& d = *doc_;
    store_.setSelection(std::nullopt);
    store_.setSelectionIds({});
    store_.setStructure(std::nullopt);
    store_.setObjects(d.objects);
    store_.setDocW(d.width);
    store_.setDocH(d.height);
    store_.setTileW(d.grid.tileW);
    store_.setTileH(d.grid.tileH);
    store_.setGridVisible(d.grid.visible);
    store_.setSnap(d.grid.snap);
    store_.setArmedKey(std::nullopt);
    store_.setProjection(QString::fromStdString(d.projection));
    store_.setAmbient(d.ambient);
    store_.setShowRoofs(d.showRoofs);
    store_.setDepth25(d.depth25);
    store_.setShadows(d.shadows);
    store_.setLightsOn(true);
    publishStructures();
}

// Refreshes the lights, the structure counts and the selected structure in the store. Only a roof
// takes its visibility from the document; walls and doors are reported as visible.
void MapEditor::publishStructures() {
    if (!doc_) return;
    store_.setLights(doc_->lights);
    store_.setWallCount(int(doc_->walls.size()));
    store_.setFloorCount(int(doc_->floors.size()));
    store_.setRoofCount(int(doc_->roofs.size()));
    if (selectedStruct_) {
        StructureRef ref{selectedStruct_->kind, selectedStruct_->id, structureName(*doc_, *selectedStruct_),
                         true};
        if (selectedStruct_->kind == "roof")
            for (const auto& r : doc_->roofs)
                if (r.id == selectedStruct_->id) ref.visible = r.visible;
        store_.setStructure(ref);
    } else {
        store_.setStructure(std::nullopt);
    }
}

void MapEditor::setWindowTitleFor(const QString& name) {
    bridge::setWindowTitle((name + QStringLiteral(" — Kalidora Maps")).toStdString());
}

// Without values the key itself goes to the store. With values the text is translated and filled
// in here first, so the store receives a finished sentence.
void MapEditor::toast(const QString& key, const std::vector<std::pair<QString, QString>>& values) {
    if (values.empty()) {
        store_.toast(key);
        return;
    }
    TrValues tv;
    for (const auto& [name, value] : values)
        tv.emplace_back(name, TrArg(value));
    store_.toast(store_.text(key, tv));
}

// With a project hook the blank map becomes a scene of the open project and the editor only marks
// the change. Without one it replaces the current document, has no path yet and starts dirty.
void MapEditor::newMap(double width, double height, double tile, const std::string& projection) {
    MapDocument blank = newMapDocument(width, height, tile, projection);
    if (projectHooks_.addScene) {
        projectHooks_.addScene(blank, QStringLiteral("Mapa sin título"));
        markDirty();
    } else {
        setDoc(std::move(blank), QStringLiteral("Mapa sin título"), std::nullopt, {.dirty = true});
    }
    toast(QString::fromUtf8(ktr("Escena creada y añadida al proyecto")));
}

// An answer without a file changes nothing and shows no message. Errors can arrive in two ways,
// thrown by the call itself or carried by the future, and both end in the same toast. The QPointer
// covers an editor destroyed while the answer is still on its way.
void MapEditor::open() {
    QPointer<MapEditor> self(this);
    try {
        bridge::openProjectFile()
            .then(this,
                  [self](std::optional<bridge::OpenedFile> f) {
                      if (self && f) self->openFile(f->path, f->dir, f->text);
                  })
            .onFailed(this, [self](const std::exception& e) {
                if (self)
                    self->toast(QString::fromUtf8(ktr("No se pudo abrir: {msg}")),
                                {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
            });
    } catch (const std::exception& e) {
        toast(QString::fromUtf8(ktr("No se pudo abrir: {msg}")),
              {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
    }
}

QFuture<void> MapEditor::openPath(const std::string& path) {
    QPointer<MapEditor> self(this);
    return bridge::readProjectFile(path)
        .then(this,
              [self](bridge::OpenedFile f) {
                  if (self) self->openFile(f.path, f.dir, f.text);
              })
        .onFailed(this, [self](const std::exception& e) {
            if (self)
                self->toast(QString::fromUtf8(ktr("No se pudo abrir: {msg}")),
                            {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
        });
}

// A project hook takes the file over completely. Otherwise the text is parsed before the current
// document is touched, so a file that fails to parse leaves the open map as it was and only shows
// a toast.
void MapEditor::openFile(const std::string& path, const std::string& dir, const std::string& text) {
    if (projectHooks_.openFile) {
        projectHooks_.openFile(path, dir, text);
        return;
    }
    // Without a world project a world file reads as a file that is not a map, and nothing changes.
    try {
        ParsedMap parsed = parseMap(text);
        // References are rewritten against the file's folder first, because the catalogue is then
        // given those rewritten references.
        resolveMapRefs(parsed.doc, dir);
        auto& catalog = AssetCatalog::instance();
        for (const auto& o : parsed.doc.objects)
            catalog.registerProjectRef(o.ref, o.name);
        QString name = QString::fromStdString(parsed.name);
        // A blank name inside the file falls back to the file name: "bosque.kmap" gives "bosque".
        if (name.trimmed().isEmpty()) name = stemOfMapFile(path);
        setDoc(std::move(parsed.doc), name, QString::fromStdString(path));
        refreshAssets();
        toast(QString::fromUtf8(ktr("Mapa añadido al proyecto")));
    } catch (const std::exception& e) {
        toast(QString::fromUtf8(ktr("No se pudo abrir: {msg}")),
              {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
    }
}

// The project hook may take the save over by returning a future; an empty answer falls through to
// saving this map alone. Name, path and dirty flag change only after the save has answered with a
// path, so a failed save, or one that answers nothing, leaves them as they were.
QFuture<void> MapEditor::save(bool saveAs) {
    if (projectHooks_.save)
        if (auto world = projectHooks_.save(saveAs)) return *world;
    if (!doc_) return QtFuture::makeReadyFuture();
    QPointer<MapEditor> self(this);
    auto fail = [self](const std::exception& e) {
        if (self)
            self->toast(QString::fromUtf8(ktr("No se pudo guardar: {msg}")),
                        {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
    };
    try {
        return bridge::saveProjectFile(*doc_, projectName_.toStdString(),
                                       projectPath_ ? projectPath_->toStdString() : std::string(), saveAs)
            .then(this,
                  [self](std::optional<bridge::SavedProject> saved) {
                      if (!self || !saved) return;
                      MapEditor& e = *self;
                      // The project takes the name of the file it was saved to, so saving under
                      // another file name also renames the map. The old name stays if the stem is
                      // empty.
                      QString name = stemOfMapFile(saved->path);
                      if (name.isEmpty()) name = e.projectName_;
                      e.projectPath_ = QString::fromStdString(saved->path);
                      e.projectName_ = name;
                      e.store_.setProjectPath(e.projectPath_);
                      e.store_.setProjectName(name);
                      e.store_.setDirty(false);
                      e.setWindowTitleFor(name);
                      const std::string folder = bridge::dirName(saved->path);
                      // A path without a separator names no folder, so the toast then leaves out
                      // the button that opens it.
                      if (saved->path.find_first_of("/\\") != std::string::npos)
                          e.store_.toast(QString::fromUtf8(ktr("Mapa guardado")),
                                         QString::fromUtf8(ktr("Abrir carpeta")),
                                         [folder] { bridge::openFolder(folder); });
                      else
                          e.store_.toast(QString::fromUtf8(ktr("Mapa guardado")));
                      // Only the first warning is shown, even if the save reported several.
                      if (!saved->warnings.empty())
                          e.toast(QString::fromUtf8(ktr("Avisos: {msg}")),
                                  {{QStringLiteral("msg"), QString::fromStdString(saved->warnings.front())}});
                  })
            .onFailed(this, fail);
    } catch (const std::exception& e) {
        fail(e);
        return QtFuture::makeReadyFuture();
    }
}

void MapEditor::loadUserFolder() {
    if (!bridge::desktopHost()) {
        toast(QString::fromUtf8(ktr("Cargar carpetas está disponible en la app de escritorio")));
        return;
    }
    QPointer<MapEditor> self(this);
    bridge::scanAssetsFolder()
        .then(this,
              [self](std::optional<bridge::ScannedFolder> folder) {
                  // An answer without a folder ends quietly, with no toast.
                  if (!self || !folder) return;
                  auto added = AssetCatalog::instance().addScanned(folder->hits, "Mi carpeta");
                  self->refreshAssets();
                  // Thumbnails arrive while the entries prepare.
                  QTimer::singleShot(1200, self.data(), [self] {
                      if (self) self->refreshAssets();
                  });
                  if (added.empty())
                      self->toast(QString::fromUtf8(ktr("No hay objetos nuevos en esa carpeta")));
                  else
                      self->toast(QString::fromUtf8(ktr("{n} objetos añadidos")),
                                  {{QStringLiteral("n"), QString::number(added.size())}});
              })
        .onFailed(this, [self](const std::exception& e) {
            if (self)
                self->toast(QString::fromUtf8(ktr("No se pudo cargar la carpeta: {msg}")),
                            {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
        });
}

void MapEditor::refreshAssets() {
    store_.setAssets(AssetCatalog::instance().list());
}

// ---------------------------------------------------------------------------------------------
// View

void MapEditor::resize(double width, double height, double platformRatio) {
    // A view at most 1 wide or high has had no useful size yet, and a camera fitted to it would be
    // meaningless. The first resize after that fits the map; later ones keep the camera the user
    // has chosen. The sizes below never drop under 1.
    const bool wasTiny = view_.viewW <= 1 || view_.viewH <= 1;
    view_.viewW = std::max(1.0, roundHalfUp(width));
    view_.viewH = std::max(1.0, roundHalfUp(height));
    view_.dpr = stageDpr(platformRatio);
    renderer_->resize(view_.viewW, view_.viewH, view_.dpr);
    if (wasTiny && doc_) fit();
    requestFrame();
}

void MapEditor::fit() {
    if (!doc_) return;
    setCamera(fitCamera(view_.viewW, view_.viewH, doc_->width, doc_->height));
}

void MapEditor::zoomBy(double factor) {
    Camera c = view_.camera;
    c.zoom = clampZoom(c.zoom * factor);
    setCamera(c);
}

void MapEditor::setZoom(double zoom) {
    Camera c = view_.camera;
    c.zoom = clampZoom(zoom);
    setCamera(c);
}

// Camera changes from fitting, zooming, the wheel and panning all come through here, so that the
// stored zoom and the view agree. A camera with a value that is not finite is ignored whole and
// the previous one stays.
void MapEditor::setCamera(const Camera& camera) {
    if (!std::isfinite(camera.x) || !std::isfinite(camera.y) || !std::isfinite(camera.zoom)) return;
    view_.camera = camera;
    store_.setZoom(camera.zoom);
    requestFrame();
}

void MapEditor::wheel(Point pointer, double delta) {
    if (!doc_) return;
    setCamera(wheelZoom(view_, pointer, delta));
}

// ---------------------------------------------------------------------------------------------
// Input

void MapEditor::pointerDown(const StagePointer& p) {
    if (!doc_) return;
    // The last position is kept so that updateHoverCursor can ask the tool for a cursor when no
    // pointer event is at hand, for instance after the space key changes.
    lastScreen_ = p.view;
    lastWorld_ = p.map;
    pointerOver_ = true;
    // The middle button, or the left one with space held, pans with any tool. The tool is not told
    // of this press.
    if (p.button == Qt::MiddleButton || (p.button == Qt::LeftButton && space_)) {
        mode_ = QStringLiteral("pan");
        panStart_ = PanStart{p.view, view_.camera};
        setCursorShape(Qt::ClosedHandCursor);
        return;
    }
    // The right button cancels one thing at a time, with an armed building ahead of placement and
    // path, and never reaches the tool.
    if (p.button == Qt::RightButton) {
        if (store_.armedBuilding())
            cancelBuilding();
        else if (toolId() == QLatin1String(toolid::kPlace))
            cancelPlacement();
        else if (toolId() == QLatin1String(toolid::kPath))
            cancelPath();
        return;
    }
    if (p.button != Qt::LeftButton) return;
    // An armed building takes the click.
    if (buildingPlacement_->pointerDown(toolPointer(p))) return;
    tool_->pointerDown(p);
    requestFrame(kOverlayLayer);
}

void MapEditor::pointerMove(const StagePointer& p) {
    lastScreen_ = p.view;
    lastWorld_ = p.map;
    pointerOver_ = true;
    if (!doc_) return;
    publishCursor(p.map);
    if (mode_ == QLatin1String("pan") && panStart_) {
        // The offset is taken from the camera and pointer saved at the press, not from the
        // previous move, so rounding errors cannot build up. View pixels become map pixels by
        // dividing by the zoom: at zoom 2, dragging 100 pixels to the right lowers camera.x by 50.
        Camera c = panStart_->camera;
        c.x = panStart_->camera.x - (p.view.x - panStart_->view.x) / c.zoom;
        c.y = panStart_->camera.y - (p.view.y - panStart_->view.y) / c.zoom;
        setCamera(c);
        return;
    }
    if (store_.armedBuilding()) buildingPlacement_->hover(toolPointer(p));
    tool_->pointerMove(p);
    if (mode_ == QLatin1String("none")) updateHoverCursor();
    requestFrame(kOverlayLayer);
}

// A pan ends without a word to the tool, which never saw its press. Otherwise the tool gets the
// release while a gesture runs, or when it says that it is busy without having set a mode. mode_
// and the band are reset only afterwards, because endStroke and finishBand still read them.
void MapEditor::pointerUp(const StagePointer& p) {
    if (!doc_) return;
    lastScreen_ = p.view;
    lastWorld_ = p.map;
    if (mode_ == QLatin1String("pan")) {
        panStart_.reset();
    } else if (mode_ != QLatin1String("none") || tool_->busy()) {
        tool_->pointerUp(p);
    }
    mode_ = QStringLiteral("none");
    band_.reset();
    updateHoverCursor();
    requestFrame(kOverlayLayer);
}

void MapEditor::pointerLeave() {
    pointerOver_ = false;
    store_.setCursor(std::nullopt);
    requestFrame(kOverlayLayer);
}

void MapEditor::setSpaceHeld(bool held) {
    if (space_ == held) return;
    space_ = held;
    updateHoverCursor();
}

void MapEditor::publishCursor(Point map) {
    if (!doc_) return;
    // The readout shows the map position rounded to whole pixels, while the cell comes from the
    // unrounded point.
    const Point cell = toCell(doc_->grid, doc_->projection, map.x, map.y);
    store_.setCursor(CursorReadout{roundHalfUp(map.x), roundHalfUp(map.y), cell.x, cell.y});
}

void MapEditor::setCursorShape(Qt::CursorShape shape) {
    if (cursor_ == shape) return;
    cursor_ = shape;
    emit cursorChanged(shape);
}

// Picks the cursor by priority: a running pan, then a held space key, then an armed building, then
// the tool's own choice. While any other gesture runs it changes nothing, so the blank cursor set
// by startStroke survives the moves of the stroke.
void MapEditor::updateHoverCursor() {
    if (mode_ == QLatin1String("pan")) return setCursorShape(Qt::ClosedHandCursor);
    if (mode_ != QLatin1String("none")) return;
    if (space_) return setCursorShape(Qt::OpenHandCursor);
    if (store_.armedBuilding()) return setCursorShape(Qt::DragCopyCursor);
    StagePointer p;
    if (lastScreen_) p.view = *lastScreen_;
    if (lastWorld_) p.map = *lastWorld_;
    setCursorShape(tool_->hoverCursor(p));
}

// ---------------------------------------------------------------------------------------------
// Tools and selection

QString MapEditor::toolId() const {
    return QString::fromLatin1(tool_->id());
}
EditorTool& MapEditor::tool() const {
    return *tool_;
}

// Ends whatever the previous tool left open. Choosing the current tool again skips deactivate and
// activate but still does the clearing around them. An armed building and its steps are dropped on
// every successful call, so a caller that arms one must do it after setTool. An unknown id changes
// nothing.
void MapEditor::setTool(const QString& tool) {
    auto it = tools_.find(tool.toStdString());
    if (it == tools_.end()) return;
    // Points set so far survive only a switch to the path tool itself; any other tool drops the
    // unfinished path.
    if (tool != QLatin1String(toolid::kPath) && !pathPoints_.empty()) {
        pathPoints_.clear();
        store_.setPathPoints(0);
    }
    if (tool_ != it->second.get()) {
        tool_->deactivate();
        tool_ = it->second.get();
        tool_->activate();
    }
    store_.setTool(tool);
    if (tool != QLatin1String(toolid::kPlace)) store_.setArmedKey(std::nullopt);
    store_.setArmedBuilding(std::nullopt);
    store_.setBuildingSteps(0);
    // Only the select and scatter tools keep a selection; the others start without one.
    if (tool != QLatin1String(toolid::kSelect) && tool != QLatin1String(toolid::kScatter)) {
        if (!selectedIds_.empty() || selectedId_) select(std::nullopt);
        if (selectedStruct_) clearStructureSelection();
    }
    updateHoverCursor();
    requestFrame(kOverlayLayer);
}

// Makes this object the whole selection, or clears it when there is no id. Objects and structures
// are never selected together, so a selected structure is dropped as well.
void MapEditor::select(const std::optional<std::string>& id) {
    selectedId_ = id;
    selectedIds_.clear();
    if (id) selectedIds_.push_back(*id);
    selectedStruct_.reset();
    syncSelection();
    publishStructures();
    requestFrame(kOverlayLayer);
}

// Adds or removes one object and keeps the rest. An added object becomes the primary one; when the
// primary is removed, the last of the remaining ids takes its place. An id that is not in the
// document is ignored.
void MapEditor::toggleSelected(const std::string& id) {
    if (!doc_) return;
    if (std::none_of(doc_->objects.begin(), doc_->objects.end(),
                     [&](const MapObject& o) { return o.id == id; }))
        return;
    selectedStruct_.reset();
    auto it = std::find(selectedIds_.begin(), selectedIds_.end(), id);
    if (it != selectedIds_.end()) {
        selectedIds_.erase(it);
        if (selectedId_ == id)
            selectedId_ =
                selectedIds_.empty() ? std::nullopt : std::optional<std::string>(selectedIds_.back());
    } else {
        selectedIds_.push_back(id);
        selectedId_ = id;
    }
    syncSelection();
    publishStructures();
    requestFrame(kOverlayLayer);
}

// Answers in the order of selection, not in document order. The pointers lead into doc_->objects,
// so they are good only until that vector changes or the document is replaced.
std::vector<const MapObject*> MapEditor::selectedObjects() const {
    std::vector<const MapObject*> out;
    if (!doc_) return out;
    for (const auto& id : selectedIds_)
        for (const auto& o : doc_->objects)
            if (o.id == id) out.push_back(&o);
    return out;
}

void MapEditor::setStructureSelection(const std::string& kind, const std::string& id) {
    selectedId_.reset();
    selectedIds_.clear();
    selectedStruct_ = StructureSelection{kind, id};
    syncSelection();
    publishStructures();
    requestFrame(kOverlayLayer);
}

void MapEditor::clearStructureSelection() {
    selectedStruct_.reset();
    publishStructures();
    requestFrame(kOverlayLayer);
}

// Takes a ready-made selection. The primary is kept only when it is among the ids; otherwise the
// last id becomes primary, so ids {a, b} with primary c select a and b with b as primary. A
// selected structure gives way only when there are ids to select.
void MapEditor::setObjectSelection(const std::vector<std::string>& ids,
                                   const std::optional<std::string>& primary) {
    selectedIds_ = ids;
    selectedId_ = primary && std::find(ids.begin(), ids.end(), *primary) != ids.end()
                      ? primary
                      : (ids.empty() ? std::nullopt : std::optional<std::string>(ids.back()));
    if (!ids.empty() && selectedStruct_) {
        selectedStruct_.reset();
        publishStructures();
    }
    syncSelection();
    requestFrame(kOverlayLayer);
}

void MapEditor::duplicateSelected() {
    if (!doc_) return;
    // The edit works on its own copy of the selection. It is written back only when copies were
    // made, and before the push, so the new objects are already selected when onChange runs.
    ToolSelection sel = toolHost_->toolSelection();
    EditOutcome outcome = kalidora::duplicateSelected(*doc_, sel);
    if (!outcome.edit) return;
    setObjectSelection(sel.ids, sel.primary);
    toolHost_->pushToolEdit(std::move(*outcome.edit));
}

// Brings the selection back in line with the document and publishes both. Ids whose objects are
// gone are dropped, and a lost primary is replaced by the last id left. The store gets copies of
// the objects, so this must run after a change to doc_->objects or the store will show the old
// state.
void MapEditor::syncSelection() {
    if (!doc_) return;
    auto exists = [&](const std::string& id) {
        return std::any_of(doc_->objects.begin(), doc_->objects.end(),
                           [&](const MapObject& o) { return o.id == id; });
    };
    std::erase_if(selectedIds_, [&](const std::string& id) { return !exists(id); });
    if (selectedId_ && !exists(*selectedId_)) selectedId_.reset();
    if (!selectedId_ && !selectedIds_.empty()) selectedId_ = selectedIds_.back();
    std::optional<MapObject> primary;
    if (selectedId_)
        for (const auto& o : doc_->objects)
            if (o.id == *selectedId_) primary = o;
    store_.setSelection(primary);
    store_.setSelectionIds(selectedIds_);
    store_.setObjects(doc_->objects);
}

// Follows a change to roofs or walls: it drops a selection whose structure no longer exists, then
// publishes, marks the document dirty and asks for a frame. The kinds "door" and "wall" are both
// looked up among the walls.
void MapEditor::syncStructures() {
    if (selectedStruct_ && doc_) {
        const auto& s = *selectedStruct_;
        bool found = s.kind == "roof" ? std::any_of(doc_->roofs.begin(), doc_->roofs.end(),
                                                    [&](const Roof& r) { return r.id == s.id; })
                                      : std::any_of(doc_->walls.begin(), doc_->walls.end(),
                                                    [&](const Wall& w) { return w.id == s.id; });
        if (!found) selectedStruct_.reset();
    }
    publishStructures();
    markDirty();
    requestFrame();
}

void MapEditor::syncHistory() {
    store_.setCanUndo(history_.canUndo());
    store_.setCanRedo(history_.canRedo());
    store_.setUndoLabel(history_.undoLabel());
    store_.setRedoLabel(history_.redoLabel());
}

// Deletes the selected objects or, when there are none, the selected structure. The change is made
// first and then pushed, because push only records an entry and does not run its redo.
void MapEditor::deleteSelected() {
    if (!doc_) return;
    if (!selectedIds_.empty()) {
        // Objects leave with their positions, so undo puts each back where it was.
        std::vector<std::pair<std::size_t, MapObject>> removed;
        for (std::size_t i = 0; i < doc_->objects.size(); ++i)
            if (std::find(selectedIds_.begin(), selectedIds_.end(), doc_->objects[i].id) !=
                selectedIds_.end())
                removed.emplace_back(i, doc_->objects[i]);
        if (removed.empty()) return;
        std::erase_if(doc_->objects, [&](const MapObject& o) {
            return std::find(selectedIds_.begin(), selectedIds_.end(), o.id) != selectedIds_.end();
        });
        const QString label = removed.size() == 1 ? QStringLiteral("Eliminar objeto")
                                                  : QStringLiteral("Eliminar %1 objetos").arg(removed.size());
        // Besides clearing the selection, this publishes the shortened object list through
        // syncSelection.
        select(std::nullopt);
        // The indices were collected in rising order and must go back in that order. From A B C D
        // E without B (1) and D (3), A C E remains; inserting B at 1 and then D at 3 gives the old
        // order, while D first would land behind E. The min keeps the insertion inside a list that
        // is now shorter.
        auto restore = [this, removed] {
            for (const auto& [index, object] : removed)
                doc_->objects.insert(
                    doc_->objects.begin() + std::ptrdiff_t(std::min(index, doc_->objects.size())), object);
            syncSelection();
            requestFrame();
        };
        // Redo goes by id rather than by index, because sorting by depth may have moved the
        // objects since.
        auto removeAgain = [this, removed] {
            std::erase_if(doc_->objects, [&](const MapObject& o) {
                return std::any_of(removed.begin(), removed.end(),
                                   [&](const auto& r) { return r.second.id == o.id; });
            });
            syncSelection();
            requestFrame();
        };
        history_.push({label, restore, removeAgain, removed.size() * sizeof(MapObject)});
        requestFrame();
        return;
    }
    if (!selectedStruct_) return;
    // A copy is needed, because selectedStruct_ is reset below while the id is still used for the
    // redo step.
    const StructureSelection s = *selectedStruct_;
    // The name has to be read before the erase, since it is looked up in the document.
    const QString label = deleteStructureLabel(structureName(*doc_, s));
    if (s.kind == "roof") {
        auto it =
            std::find_if(doc_->roofs.begin(), doc_->roofs.end(), [&](const Roof& r) { return r.id == s.id; });
        if (it == doc_->roofs.end()) return;
        const std::size_t index = std::size_t(it - doc_->roofs.begin());
        const Roof roof = *it;
        doc_->roofs.erase(it);
        selectedStruct_.reset();
        // Undo only publishes, because a returning roof cannot invalidate a selection. Redo goes
        // through syncStructures, which lets go of the roof if it was selected again in the
        // meantime.
        history_.push({label,
                       [this, index, roof] {
                           doc_->roofs.insert(doc_->roofs.begin() +
                                                  std::ptrdiff_t(std::min(index, doc_->roofs.size())),
                                              roof);
                           publishStructures();
                           requestFrame();
                       },
                       [this, id = s.id] {
                           std::erase_if(doc_->roofs, [&](const Roof& r) { return r.id == id; });
                           syncStructures();
                       },
                       sizeof(Roof)});
    } else {
        auto it =
            std::find_if(doc_->walls.begin(), doc_->walls.end(), [&](const Wall& w) { return w.id == s.id; });
        if (it == doc_->walls.end()) return;
        const std::size_t index = std::size_t(it - doc_->walls.begin());
        const Wall wall = *it;
        doc_->walls.erase(it);
        selectedStruct_.reset();
        // Same scheme as for roofs; a door is stored as a wall, so it takes this branch too.
        history_.push({label,
                       [this, index, wall] {
                           doc_->walls.insert(doc_->walls.begin() +
                                                  std::ptrdiff_t(std::min(index, doc_->walls.size())),
                                              wall);
                           publishStructures();
                           requestFrame();
                       },
                       [this, id = s.id] {
                           std::erase_if(doc_->walls, [&](const Wall& w) { return w.id == id; });
                           syncStructures();
                       },
                       sizeof(Wall)});
    }
    syncStructures();
}

// Turns each selected object about its own position by the same angle, given in degrees and stored
// in radians. A value that is not finite is refused, since it would spoil the angles for good.
void MapEditor::rotateSelection(double degrees) {
    if (!doc_ || selectedIds_.empty() || !std::isfinite(degrees)) return;
    const double turn = degrees * M_PI / 180;
    std::vector<std::pair<std::string, double>> before;
    for (auto& o : doc_->objects)
        if (std::find(selectedIds_.begin(), selectedIds_.end(), o.id) != selectedIds_.end()) {
            before.emplace_back(o.id, o.rot);
            o.rot += turn;
        }
    if (before.empty()) return;
    // Both directions start from the saved angles: offset 0 restores them exactly and offset turn
    // gives the rotated ones. Subtracting the turn instead could leave a rounding error after each
    // undo.
    auto setAngles = [this, before](double offset) {
        for (auto& o : doc_->objects)
            for (const auto& [id, rot] : before)
                if (o.id == id) o.rot = rot + offset;
        syncSelection();
        requestFrame();
    };
    // The 48 bytes for each object are an estimate for the history's budget, not a measured size.
    history_.push({QStringLiteral("Rotar objeto"), [setAngles] { setAngles(0); },
                   [setAngles, turn] { setAngles(turn); }, before.size() * 48});
    syncSelection();
    requestFrame();
}

const MapObject* MapEditor::objectAt(Point map) const {
    if (!doc_) return nullptr;
    const int i = hitTestObject(*doc_, map);
    return i < 0 ? nullptr : &doc_->objects[std::size_t(i)];
}

// Looks for a roof first and only then for the nearest wall or door, so a visible roof covers the
// walls under it. With showRoofs off, roofs are passed over and the walls below can be picked.
std::optional<StructureSelection> MapEditor::structureAt(Point p, double tolerance) const {
    if (!doc_) return std::nullopt;
    if (doc_->showRoofs) {
        // Goes from the last roof to the first, so that where roofs overlap the later one in the
        // list is picked.
        for (auto it = doc_->roofs.rbegin(); it != doc_->roofs.rend(); ++it)
            if (it->visible && p.x >= it->x && p.x <= it->x + it->w && p.y >= it->y && p.y <= it->y + it->h)
                return StructureSelection{"roof", it->id};
    }
    // The tolerance is given in view pixels and divided by the zoom: 10 pixels reach 20 map pixels
    // at zoom 0.5, while at zoom 4 the result of 2.5 is raised to the minimum of 5.
    const double s = std::max(5.0, tolerance / std::max(kMinZoom, view_.camera.zoom));
    std::optional<StructureSelection> best;
    double bestDistance = 0;
    for (const auto& w : doc_->walls) {
        const double d = distanceToSegment(p, w.x1, w.y1, w.x2, w.y2);
        // The reach is measured from the wall's centre line. A wall 12 thick with s = 5 is hit
        // within 11 map pixels and a door of the same thickness within 16, which makes doors
        // easier to catch.
        const double reach = w.thickness / 2 + s + (w.isDoor() ? 5 : 0);
        // Among the walls in reach the nearest wins; at equal distance the earlier one in the list
        // stays.
        if (d <= reach && (!best || d < bestDistance)) {
            best = StructureSelection{w.isDoor() ? "door" : "wall", w.id};
            bestDistance = d;
        }
    }
    return best;
}

void MapEditor::armAsset(const std::string& key) {
    // The image starts loading now so that the first click usually finds it ready.
    if (AssetCatalog::instance().get(key)) AssetCatalog::instance().ensure(key);
    // setTool comes before the key is stored. It also drops an armed building, so an asset and a
    // building are not armed together.
    setTool(QString::fromLatin1(toolid::kPlace));
    store_.setArmedKey(key);
    updateHoverCursor();
}

// Leaves the place tool only when it is the current one, so clearing the armed asset does not
// disturb another tool.
void MapEditor::cancelPlacement() {
    store_.setArmedKey(std::nullopt);
    if (toolId() == QLatin1String(toolid::kPlace)) setTool(QString::fromLatin1(toolid::kSelect));
}

void MapEditor::armBuilding(const std::string& id) {
    // Only buildings of the catalogue can be armed.
    if (!findBuilding(id)) return;
    select(std::nullopt);
    // The select tool stays active underneath an armed building. setTool clears the armed building
    // and its steps, so both are set after it.
    setTool(QString::fromLatin1(toolid::kSelect));
    store_.setArmedKey(std::nullopt);
    store_.setArmedBuilding(id);
    store_.setBuildingSteps(0);
    updateHoverCursor();
    requestFrame(kOverlayLayer);
}

void MapEditor::cancelBuilding() {
    store_.setArmedBuilding(std::nullopt);
    store_.setBuildingSteps(0);
    updateHoverCursor();
    requestFrame(kOverlayLayer);
}

// Turns by one of eight steps and wraps at both ends: 7 plus 1 gives 0, and 0 minus 1 gives -1,
// which the added 8 turns into 7. Without it the remainder would stay negative, as C++ keeps the
// sign. A direction of 0 counts as forward.
void MapEditor::rotateBuilding(int direction) {
    if (!store_.armedBuilding()) return;
    store_.setBuildingSteps(((store_.buildingSteps() + (direction < 0 ? -1 : 1)) % 8 + 8) % 8);
    requestFrame(kOverlayLayer);
}

// ---------------------------------------------------------------------------------------------
// Band selection

void MapEditor::startBand(const StagePointer& p) {
    BandDrag band;
    band.start = band.current = p.view;
    band.additive = hasModifierForAdd(p.modifiers);
    // The selection at the press is kept, because an additive band is worked out again from it on
    // every move.
    band.base = selectedIds_;
    band.basePrimary = selectedId_;
    band_ = band;
    mode_ = QStringLiteral("band");
    // Starting a band lets go of a selected structure at once, even if the pointer never moves.
    if (selectedStruct_) clearStructureSelection();
}

// Recomputes the selection from scratch on each move, so objects leave it again when the band
// shrinks. Touching is enough: an object counts when its bounds overlap the band. Invisible
// objects are passed over.
void MapEditor::updateBand(Point v) {
    if (!band_ || !doc_) return;
    BandDrag& b = *band_;
    b.current = v;
    // A band counts only after 3 view pixels of travel, so an unsteady click does not select. Once
    // passed, the flag stays set even if the pointer returns to its start.
    if (!b.moved && std::hypot(v.x - b.start.x, v.y - b.start.y) >= 3) b.moved = true;
    if (!b.moved) return;
    // The corners are converted to map pixels here because object bounds are in map pixels; the
    // band itself stays in view pixels.
    const Point a = screenToWorld(b.start), c = screenToWorld(b.current);
    const double left = std::min(a.x, c.x), right = std::max(a.x, c.x);
    const double top = std::min(a.y, c.y), bottom = std::max(a.y, c.y);
    std::vector<std::string> ids = b.additive ? b.base : std::vector<std::string>{};
    std::optional<std::string> lastHit;
    for (const auto& o : doc_->objects) {
        if (!o.visible) continue;
        const Bounds bb = objectBounds(o);
        if (bb.right < left || bb.left > right || bb.bottom < top || bb.top > bottom) continue;
        lastHit = o.id;
        if (std::find(ids.begin(), ids.end(), o.id) == ids.end()) ids.push_back(o.id);
    }
    selectedIds_ = ids;
    // The last object hit in document order becomes primary. With no hit the current primary stays
    // if it is still selected, otherwise the last id takes over.
    if (lastHit)
        selectedId_ = lastHit;
    else if (!(selectedId_ && std::find(ids.begin(), ids.end(), *selectedId_) != ids.end()))
        selectedId_ = ids.empty() ? std::nullopt : std::optional<std::string>(ids.back());
    syncSelection();
    requestFrame(kOverlayLayer);
}

// A press and release that never became a band is a click on empty ground: it clears the
// selection, unless a modifier asked to add to it. After a real band, the selection made by
// updateBand stands.
void MapEditor::finishBand() {
    if (!band_) return;
    const bool moved = band_->moved, additive = band_->additive;
    band_.reset();
    mode_ = QStringLiteral("none");
    if (!moved && !additive) select(std::nullopt);
    requestFrame(kOverlayLayer);
}

// ---------------------------------------------------------------------------------------------
// Terrain brush

void MapEditor::startStroke(Point p) {
    if (!doc_) return;
    // The stroke must begin before the first stamp, while the masks still hold their old state.
    stroke_.begin(*doc_);
    stroke_.lastPaint = p;
    mode_ = QStringLiteral("paint");
    setCursorShape(Qt::BlankCursor);
    stampAt(p);
}

// Fills the way from the last painted point with evenly spaced stamps, so a fast pointer leaves no
// gaps. With a brush size of 40, r is 20 and the spacing 4.4; a move from x = 0 to x = 10 gives n
// = 2 and stamps at 5 and 10.
void MapEditor::strokeTo(Point p) {
    if (!doc_ || mode_ != QLatin1String("paint") || !stroke_.lastPaint) return;
    const double r = std::max(3.0, store_.brushSize() / 2);
    const double spacing = std::max(2.5, 0.22 * r);
    const Point last = *stroke_.lastPaint;
    const double distance = std::hypot(p.x - last.x, p.y - last.y);
    // Shorter moves return without moving lastPaint, so they add up until a stamp is due. Written
    // with a negation, the test also turns away a distance that is not a number.
    if (!(distance >= spacing)) return;
    const int n = int(std::floor(distance / spacing));
    for (int k = 1; k <= n; ++k) {
        const double t = double(k) / n;
        // The last stamp uses p itself, so the painted end and lastPaint agree without rounding.
        stampAt(k == n ? p : Point{last.x + (p.x - last.x) * t, last.y + (p.y - last.y) * t});
    }
    stroke_.lastPaint = p;
}

// The mode is reset before recording, so the gesture is over by the time the history calls back.
void MapEditor::endStroke(const QString& label) {
    if (mode_ == QLatin1String("paint")) mode_ = QStringLiteral("none");
    recordStroke(label);
}

void MapEditor::stampAt(Point p) {
    if (!doc_) return;
    const double r = std::max(3.0, store_.brushSize() / 2);
    // Hardness 1 gives a falloff of 1, hardness 0.5 gives 2.3 and hardness 0 gives 3.6.
    const double falloff = 1 + (1 - clampValue(store_.hardness(), 0, 1)) * 2.6;
    // One stamp applies only about a third of the opacity, since neighbouring stamps overlap:
    // opacity 0.5 gives 0.17. The floor of 0.05 keeps a very low opacity from painting nothing.
    const double strength = std::max(0.05, store_.opacity() * 0.34);
    paintEllipse(*doc_, maskChannelAt(store_.material()), p.x, p.y, r, r, strength, falloff);
    // Mask cells are two map pixels wide, hence the halves; two cells are added on each side as a
    // margin. For p.x = 100 and r = 20 the rectangle runs from 38 to 62, around the painted 40 to
    // 60.
    addDirtyRect(p.x / 2 - r / 2 - 2, p.y / 2 - r / 2 - 2, r + 4, r + 4);
}

// Takes a rectangle in mask cells and tells both the stroke and the water index about it. Each
// change to the masks has to be reported, or it will be missing from the upload and the water
// animation.
void MapEditor::addDirtyRect(double x, double y, double w, double h) {
    if (!doc_) return;
    stroke_.addDirtyRect(*doc_, x, y, w, h);
    const MaskRect r = clampToMask(*doc_, x, y, w, h);
    if (!r.empty()) updateWaterIndex(r);
    requestFrame(kMapLayer);
}

// Turns the finished stroke into one history entry holding only the changed rectangle, before and
// after. The masks already show the result, so nothing is applied now. When end returns nothing,
// no entry is made.
void MapEditor::recordStroke(const QString& label) {
    auto finished = stroke_.end(doc_.get());
    if (!finished) return;
    struct Rects {
        MaskRect rect;
        std::vector<std::uint8_t> before, after;
    };
    // Undo and redo share one block of data, so copying the callbacks does not copy the pixels.
    auto data = std::make_shared<const Rects>(
        Rects{finished->rect, std::move(finished->before), std::move(finished->after)});
    const std::size_t bytes = data->before.size() + data->after.size();
    // Writes the saved bytes back and then repeats the follow-up work of a stamp: upload, water
    // index and frame.
    auto apply = [this](const MaskRect& r, const std::vector<std::uint8_t>& bytes) {
        if (!doc_) return;
        writeMaskRect(*doc_, r, bytes);
        stroke_.requestUpload(r);
        updateWaterIndex(r);
        requestFrame(kMapLayer);
    };
    history_.push({label, [apply, data] { apply(data->rect, data->before); },
                   [apply, data] { apply(data->rect, data->after); }, bytes});
    requestFrame(kMapLayer);
}

// ---------------------------------------------------------------------------------------------
// Paths

void MapEditor::startPath(std::optional<int> material) {
    setTool(QString::fromLatin1(toolid::kPath));
    store_.setArmedKey(std::nullopt);
    // setTool does not clear the points when the path tool is the one chosen, so a restarted path
    // is emptied here.
    pathPoints_.clear();
    store_.setPathPoints(0);
    // Materials run from 0 to 2, and a number outside is moved to the nearest end. Without a
    // material the store keeps its current one.
    if (material) store_.setMaterial(std::clamp(*material, 0, 2));
    select(std::nullopt);
    setCursorShape(Qt::CrossCursor);
}

void MapEditor::addPathPoint(Point p) {
    if (!doc_) return;
    pathPoints_.push_back({roundHalfUp(p.x), roundHalfUp(p.y)});
    store_.setPathPoints(int(pathPoints_.size()));
    requestFrame(kOverlayLayer);
}

// Paints the clicked points as one smoothed stroke and records it as a single undo step. The path
// tool stays active with an empty list, ready for the next path.
void MapEditor::finishPath() {
    if (!doc_) return;
    if (pathPoints_.size() < 2) {
        // The silent form is used so that only the message below appears. It also returns to the
        // select tool.
        cancelPath(true);
        toast(QString::fromUtf8(ktr("Marca al menos dos puntos para el camino")));
        return;
    }
    const std::vector<Point> points = smoothPath(pathPoints_, 2);
    const MaskChannel material = maskChannelAt(store_.material());
    const double r = std::max(8.0, store_.brushSize() / 2);
    // As with the brush, begin comes before painting, and recordStroke then closes the stroke.
    stroke_.begin(*doc_);
    paintStroke(*doc_, material, points, r, 0.95, 1);
    // The box is taken from the smoothed points, since those are what was painted.
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The box grows by the radius, is halved to mask cells and gets a margin of two. Points from x
    // = 100 to 300 with r = 20 give a start of 38 and a width of 124, so cells 38 to 162 around
    // the painted 40 to 160.
    addDirtyRect((minX - r) / 2 - 2, (minY - r) / 2 - 2, (maxX - minX + 2 * r) / 2 + 4,
                 (maxY - minY + 2 * r) / 2 + 4);
    const char* nameKey = material == MaskChannel::Water   ? ktr("Río")
                          : material == MaskChannel::Earth ? ktr("Camino")
                                                           : ktr("Sendero");
    const QString name = store_.text(QString::fromUtf8(nameKey));
    // The material's name is translated first and then put into the translated sentence, so both
    // parts are in the same language.
    const QString label =
        store_.text(QString::fromUtf8(ktr("{name} trazado")), {{QStringLiteral("name"), name}});
    recordStroke(label);
    pathPoints_.clear();
    store_.setPathPoints(0);
    store_.toast(label);
    requestFrame();
}

void MapEditor::cancelPath(bool silent) {
    // This must be read before the points are cleared: the message appears only if there was
    // something to cancel.
    const bool had = !pathPoints_.empty();
    pathPoints_.clear();
    store_.setPathPoints(0);
    if (toolId() == QLatin1String(toolid::kPath)) setTool(QString::fromLatin1(toolid::kSelect));
    updateHoverCursor();
    if (!silent && had) toast(QString::fromUtf8(ktr("Trazo cancelado")));
    requestFrame(kOverlayLayer);
}

// ---------------------------------------------------------------------------------------------
// History

std::optional<QString> MapEditor::undo() {
    if (!doc_) return std::nullopt;
    auto label = history_.undo();
    if (label) {
        // The entry's callback may have changed objects or structures, so both are published again
        // and selected ids that no longer exist are dropped.
        syncSelection();
        publishStructures();
        requestFrame();
    }
    return label;
}

// Mirrors undo, including the refresh. Without an entry to redo nothing is published.
std::optional<QString> MapEditor::redo() {
    if (!doc_) return std::nullopt;
    auto label = history_.redo();
    if (label) {
        syncSelection();
        publishStructures();
        requestFrame();
    }
    return label;
}

// ---------------------------------------------------------------------------------------------
// Grid and aids

void MapEditor::toggleGrid() {
    if (!doc_) return;
    doc_->grid.visible = !doc_->grid.visible;
    store_.setGridVisible(doc_->grid.visible);
    // Showing the grid is saved with the map but is not an undo step, so the document is marked
    // dirty directly instead of through the history.
    markDirty();
    requestFrame(kMapLayer);
}

void MapEditor::toggleSnap() {
    if (!doc_) return;
    doc_->grid.snap = !doc_->grid.snap;
    store_.setSnap(doc_->grid.snap);
    markDirty();
}

void MapEditor::toggleGuides() {
    // The guides switch lives in the store alone, so it does not make the document dirty.
    store_.setGuides(!store_.guides());
}

// Puts a whole grid in place for undo and redo. It does not mark the document dirty itself, as the
// history's onChange does so right after the callback.
void MapEditor::applyGrid(const Grid& grid) {
    if (!doc_) return;
    doc_->grid = grid;
    store_.setTileW(grid.tileW);
    store_.setTileH(grid.tileH);
    store_.setGridVisible(grid.visible);
    store_.setSnap(grid.snap);
    requestFrame(kMapLayer);
}

// Opens a grid edit by saving the grid as it is. Any number of updateGrid calls may follow, for
// example while a value is being dragged, and endGridEdit folds them into one undo step.
void MapEditor::beginGridEdit() {
    if (doc_) gridEditBefore_ = doc_->grid;
}

void MapEditor::updateGrid(const GridChange& change) {
    if (!doc_) return;
    // A missing or non-finite value leaves its field alone; the others are rounded and limited. A
    // tile width of 600 becomes 512, and 7.6 becomes 8.
    auto apply = [](double& field, const std::optional<double>& value, double lo, double hi) {
        if (value && std::isfinite(*value)) field = clampValue(roundHalfUp(*value), lo, hi);
    };
    apply(doc_->grid.tileW, change.tileW, 8, 512);
    apply(doc_->grid.tileH, change.tileH, 8, 512);
    apply(doc_->grid.originX, change.originX, -4096, 4096);
    apply(doc_->grid.originY, change.originY, -4096, 4096);
    store_.setTileW(doc_->grid.tileW);
    store_.setTileH(doc_->grid.tileH);
    requestFrame(kMapLayer);
}

// Does nothing without a matching beginGridEdit, and adds no history entry when the grid ended as
// it began.
void MapEditor::endGridEdit() {
    if (!doc_ || !gridEditBefore_) return;
    const Grid before = *gridEditBefore_, after = doc_->grid;
    gridEditBefore_.reset();
    if (before == after) return;
    history_.push({QStringLiteral("Cambiar rejilla"), [this, before] { applyGrid(before); },
                   [this, after] { applyGrid(after); }, 2 * sizeof(Grid)});
}

// A single change is run through the same three steps, so it too gives one undo step or none.
void MapEditor::setGrid(const GridChange& change) {
    beginGridEdit();
    updateGrid(change);
    endGridEdit();
}

// ---------------------------------------------------------------------------------------------
// Saving state

void MapEditor::markDirty() {
    lastChangeAt_ = store_.clock().now();
    store_.setDirty(true);
    autosaveTimer_.start(kAutosaveDelayMs);
}

// Brings an autosave forward without marking the document dirty or touching the time of the last
// change.
void MapEditor::requestAutosave() {
    autosaveTimer_.start(kAutosaveSoonMs);
}

bool MapEditor::autosavePending() const {
    return autosaveTimer_.isActive();
}

// Runs in three steps: make the text, write it, report the result. A world hook supplies the text
// when it is set; if its text is empty and a map is open, the map is serialized instead. The timer
// is stopped first, since this run already covers what it was waiting for.
QFuture<void> MapEditor::autosave() {
    autosaveTimer_.stop();
    // A world is saved even while no map is on the canvas (a scene of another family is shown).
    if (!doc_ && !worldAutosave) return QtFuture::makeReadyFuture();
    // The text is made off the interface thread from a copy taken now.
    auto mapText = [](const MapDocument& doc, const QString& name) {
        // The document and its name are captured by value, so the worker never touches doc_, which
        // may be edited or replaced meanwhile.
        return QtConcurrent::run([doc, name = name.toStdString()] { return serializeMap(doc, name); });
    };
    QPointer<MapEditor> self(this);
    QFuture<std::string> text;
    if (worldAutosave) {
        // The world's text can be large: it is moved out of its future, never copied.
        text = worldAutosave()
                   .then(this,
                         [self, mapText](QFuture<std::string> f) {
                             std::string t = f.takeResult();
                             if (!t.empty() || !self || !self->doc_)
                                 return QtFuture::makeReadyFuture(std::move(t));
                             return mapText(*self->doc_, self->projectName_);
                         })
                   .unwrap();
    } else {
        text = mapText(*doc_, projectName_);
    }
    // The writer is copied out of the editor, so the write step does not depend on the editor's
    // member.
    AutosaveWriter writer = autosaveWriter_;
    return text
        .then(this,
              [writer](QFuture<std::string> f) {
                  // Nothing to keep is never written over what the slot holds.
                  std::string t = f.takeResult();
                  if (t.empty()) return QtFuture::makeReadyFuture(CommandResult::success());
                  return writer(t);
              })
        .unwrap()
        .then(this,
              [self](CommandResult r) {
                  if (!self) return;
                  if (!r.ok) {
                      // Said once, and again only after a write has worked in between.
                      if (!self->autosaveFailureShown_) {
                          self->autosaveFailureShown_ = true;
                          self->toast(QString::fromUtf8(ktr("No se pudo autoguardar: {msg}")),
                                      {{QStringLiteral("msg"), QString::fromStdString(r.error)}});
                      }
                      return;
                  }
                  self->autosaveFailureShown_ = false;
                  // After a change this recent, the text just written may lack the latest edit, so
                  // the autosave time is not shown as current. The change has started the timer
                  // again, and a later run will publish it.
                  if (self->store_.clock().now() - self->lastChangeAt_ < kAutosaveQuietMs) return;
                  self->store_.setAutoSavedAt(QDateTime::currentMSecsSinceEpoch());
              })
        .onFailed(this, [] {});
}

// ---------------------------------------------------------------------------------------------
// Frames

void MapEditor::requestFrame(unsigned layers) {
    emit frameRequested(layers);
}

// Hands pending work to the renderer before drawing. A new document goes up whole; otherwise only
// the rectangle gathered since the last frame is sent. Comparing the pointers as well catches a
// renderer that still holds another document.
void MapEditor::drawMapLayer(double time) {
    lastFrameUpload_ = 0;
    if (!doc_) return;
    if (rendererDocPending_ || renderer_->document() != doc_.get()) {
        renderer_->setDoc(doc_.get(), terrainImages_);
        rendererDocPending_ = false;
        stroke_.takeUpload(); // the whole masks went up just now
    }
    if (auto r = stroke_.takeUpload()) {
        renderer_->updateMasksRect(r->x, r->y, r->w, r->h);
        // Counts three bytes for each mask cell, one for each terrain mask. The figure is reset at
        // every frame, while uploadedBytes_ keeps the running total.
        lastFrameUpload_ = std::size_t(r->w) * std::size_t(r->h) * 3;
        uploadedBytes_ += lastFrameUpload_;
    }
    DrawOptions options;
    options.time = time;
    options.grid = store_.gridVisible();
    renderer_->draw(*doc_, view_.camera, {view_.viewW, view_.viewH}, options);
}

// Draws nothing while the lights are off. The surface is kept between frames and made again only
// when its size in device pixels changes, so it has to be cleared each time.
void MapEditor::drawLightingLayer(QPainter& painter) {
    if (!doc_ || !store_.lightsOn()) return;
    // The layer is drawn on its own surface at the backing size, then shown at the view size.
    const double dpr = view_.dpr;
    const int w = std::max(1, int(roundHalfUp(view_.viewW * dpr))),
              h = std::max(1, int(roundHalfUp(view_.viewH * dpr)));
    if (!lighting_ || lighting_->width() != w || lighting_->height() != h)
        lighting_ = std::make_unique<Surface>(w, h);
    Surface& s = *lighting_;
    s.resetTransform();
    s.clearRect(0, 0, w, h);
    const Camera& c = view_.camera;
    // Places the camera's point in the middle of the surface. With zoom 2, dpr 1, a view 800 wide
    // and c.x = 100 the offset is 400 - 200 = 200, so map x = 100 lands at 200 + 200 = 400.
    s.setTransform(c.zoom * dpr, 0, 0, c.zoom * dpr, dpr * (view_.viewW / 2 - c.x * c.zoom),
                   dpr * (view_.viewH / 2 - c.y * c.zoom));
    kalidora::drawLightingLayer(s, *doc_);
    s.resetTransform();
    painter.drawImage(QRectF(0, 0, view_.viewW, view_.viewH), s.image());
}

// Sizes the index for the current masks and fills it completely. Dividing with rounding up gives a
// partly used block at the edge its own flag: a mask 100 wide needs (100 + 31) / 32 = 4 columns.
// Without a mask the index stays empty, and animating answers false.
void MapEditor::rebuildWaterIndex() {
    waterBlocks_.clear();
    waterCols_ = waterRows_ = 0;
    if (!doc_ || doc_->maskW <= 0 || doc_->maskH <= 0) return;
    waterCols_ = (doc_->maskW + kWaterBlock - 1) / kWaterBlock;
    waterRows_ = (doc_->maskH + kWaterBlock - 1) / kWaterBlock;
    waterBlocks_.assign(std::size_t(waterCols_) * std::size_t(waterRows_), 0);
    updateWaterIndex({0, 0, doc_->maskW, doc_->maskH});
}

// Refreshes the blocks that a rectangle of mask cells touches. Each is scanned in full, not just
// inside the rectangle, because water elsewhere in the block must keep the flag set after the
// changed part has dried. A mask whose size does not match the document is left alone.
void MapEditor::updateWaterIndex(const MaskRect& r) {
    if (!doc_ || waterBlocks_.empty()) return;
    const auto& water = doc_->mask(MaskChannel::Water);
    if (water.size() != std::size_t(doc_->maskW) * std::size_t(doc_->maskH)) return;
    const int bx0 = r.x / kWaterBlock, by0 = r.y / kWaterBlock;
    // The last cell is r.x + r.w - 1: a rectangle at x = 30 with width 4 ends at cell 33 and so
    // touches blocks 0 and 1.
    const int bx1 = std::min(waterCols_ - 1, (r.x + r.w - 1) / kWaterBlock);
    const int by1 = std::min(waterRows_ - 1, (r.y + r.h - 1) / kWaterBlock);
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx) {
            const int y1 = std::min(doc_->maskH, (by + 1) * kWaterBlock);
            const int x0 = bx * kWaterBlock, x1 = std::min(doc_->maskW, x0 + kWaterBlock);
            bool wet = false;
            for (int y = by * kWaterBlock; y < y1 && !wet; ++y)
                wet = anyNonZero(water.data() + std::size_t(y) * doc_->maskW + x0, x1 - x0);
            waterBlocks_[std::size_t(by) * waterCols_ + bx] = wet ? 1 : 0;
        }
}

// Tells whether water may be in view, so that continuous redrawing is needed only then. The answer
// is coarse: a block counts as a whole, so water just outside the view can also give true.
bool MapEditor::animating() const {
    if (!doc_ || waterBlocks_.empty()) return false;
    const Point a = screenToWorld({0, 0}), b = screenToWorld({view_.viewW, view_.viewH});
    // Cells on screen, with a margin for the shore that the shader draws beside the water.
    const int cx0 = std::max(0, int(std::floor(a.x / 2)) - 8),
              cy0 = std::max(0, int(std::floor(a.y / 2)) - 8);
    const int cx1 = std::min(doc_->maskW - 1, int(std::ceil(b.x / 2)) + 8);
    const int cy1 = std::min(doc_->maskH - 1, int(std::ceil(b.y / 2)) + 8);
    // The map lies completely outside the view, so there is no block to look at.
    if (cx1 < cx0 || cy1 < cy0) return false;
    for (int by = cy0 / kWaterBlock; by <= cy1 / kWaterBlock; ++by)
        for (int bx = cx0 / kWaterBlock; bx <= cx1 / kWaterBlock; ++bx)
            if (waterBlocks_[std::size_t(by) * waterCols_ + bx]) return true;
    return false;
}

} // namespace kalidora
