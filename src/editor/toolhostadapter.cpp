/*
 * Connects the stage tools to the map editor in both directions. EditorToolHost answers the tools'
 * questions from the editor, its store and the asset catalogue, and turns their edits into undo
 * entries. StageToolAdapter carries the stage's pointer events the other way, converting them with
 * toolPointer. A press that the tool declines starts the editor's band selection, and while the
 * mode is "band" moves and the release go to the band instead of the tool.
 */
#include "editor/toolhostadapter.h"

#include <QPainter>

#include "assets/assetcatalog.h"
#include "assets/buildings.h"
#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

MapDocument* EditorToolHost::document() {
    return editor_.doc();
}

ViewMapping EditorToolHost::viewMapping() const {
    const StageView& v = editor_.view();
    return {v.camera.x, v.camera.y, v.camera.zoom, v.viewW, v.viewH};
}

ToolSelection EditorToolHost::toolSelection() const {
    return {editor_.selectedIds(), editor_.selectedId()};
}

void EditorToolHost::setToolSelection(const ToolSelection& s) {
    editor_.setObjectSelection(s.ids, s.primary);
}

std::optional<StructureHit> EditorToolHost::selectedStructure() const {
    const auto& s = editor_.selectedStructure();
    if (!s) return std::nullopt;
    return StructureHit{s->kind, s->id};
}

void EditorToolHost::selectStructure(const std::optional<StructureHit>& s) {
    if (s)
        editor_.setStructureSelection(s->kind, s->id);
    else
        editor_.clearStructureSelection();
}

void EditorToolHost::pushToolEdit(DocEdit edit) {
    // Both callbacks of the undo entry need the same DocEdit, so it lives in one shared constant
    // object that stays alive as long as either callback does. They also capture this, so the host
    // must outlive the entries it pushes.
    auto shared = std::make_shared<const DocEdit>(std::move(edit));
    auto run = [this, shared](bool redo) {
        MapDocument* doc = editor_.doc();
        // The document is looked up on each run rather than captured, so an entry run while none
        // is open does nothing.
        if (!doc) return;
        ToolSelection sel = toolSelection();
        (redo ? shared->redo : shared->undo)(*doc, sel);
        // Undoing or redoing may remove objects the selection still names, so missing ids are
        // dropped before the editor receives it.
        sel.prune(*doc);
        editor_.setObjectSelection(sel.ids, sel.primary);
        editor_.syncStructures();
    };
    editor_.pushEdit(
        {QString::fromStdString(shared->label), [run] { run(false); }, [run] { run(true); }, 256});
    // The change is in the document already, so the entry is not run here; these calls bring the
    // editor's selection and structure state up to date with it.
    editor_.syncSelection();
    editor_.syncStructures();
}

void EditorToolHost::showToast(const ToolToast& toast) {
    AppStore& store = editor_.store();
    TrValues values;
    for (const auto& [name, value] : toast.values)
        values.emplace_back(QString::fromStdString(name), TrArg(QString::fromStdString(value)));
    store.toast(store.text(QString::fromStdString(toast.key), values));
}

void EditorToolHost::objectsChanged() {
    editor_.syncSelection();
    // No undo entry accompanies this change, so the document is marked dirty by hand.
    editor_.markDirty();
    editor_.requestFrame();
}

void EditorToolHost::structuresChanged() {
    editor_.syncStructures();
}

void EditorToolHost::requestOverlay() {
    // Only the overlay layer is asked for, as tool feedback leaves the map itself unchanged.
    editor_.requestFrame(kOverlayLayer);
}

bool EditorToolHost::guidesOn() const {
    return editor_.store().guides();
}
bool EditorToolHost::autoOrientOn() const {
    return editor_.store().autoOrient();
}

std::optional<PlacementAsset> EditorToolHost::armedAsset() const {
    const auto& key = editor_.store().armedKey();
    if (!key) return std::nullopt;
    const AssetCatalog& catalog = AssetCatalog::instance();
    const AssetEntry* entry = catalog.get(*key);
    if (!entry) return std::nullopt;
    PlacementAsset a;
    a.key = entry->key;
    a.name = entry->name;
    a.ref = entry->ref;
    a.scale = entry->meta.scale;
    a.anchor = entry->meta.anchor;
    // Until the image has loaded, the entry is still returned, with imageW and imageH left at
    // their defaults.
    if (const PreparedImagePtr image = catalog.loaded(*key)) {
        a.imageW = image->w;
        a.imageH = image->h;
    }
    return a;
}

QImage EditorToolHost::armedImage() const {
    const auto& key = editor_.store().armedKey();
    if (!key) return {};
    const PreparedImagePtr image = AssetCatalog::instance().loaded(*key);
    return image ? image->image : QImage();
}

void EditorToolHost::whenArmedImageReady(std::function<void()> fn) {
    const auto& key = editor_.store().armedKey();
    if (!key) return;
    // The key is copied because the store's value may change before the image arrives; the copy is
    // what the callback compares with.
    const std::string k = *key;
    // Passing the editor as context makes the continuation run on the editor's thread, and Qt
    // drops it if the editor is destroyed first.
    AssetCatalog::instance().ensure(k).then(&editor_, [this, k, fn](PreparedImagePtr image) {
        // Still armed with the same entry when it arrives.
        if (image && editor_.store().armedKey() == k) fn();
    });
}

const Building* EditorToolHost::armedBuilding() const {
    const auto& id = editor_.store().armedBuilding();
    return id ? findBuilding(*id) : nullptr;
}

int EditorToolHost::buildingSteps() const {
    return editor_.store().buildingSteps();
}
void EditorToolHost::disarmBuilding() {
    editor_.cancelBuilding();
}
BuildingAssets EditorToolHost::buildingAssets() const {
    return buildingAssetsOf(AssetCatalog::instance());
}
QString EditorToolHost::translated(const QString& key) const {
    return editor_.store().text(key);
}

ToolPointer toolPointer(const StagePointer& p) {
    ToolPointer t;
    t.view = p.view;
    t.map = p.map;
    t.shift = p.modifiers & Qt::ShiftModifier;
    // On macOS Qt reports Cmd as ControlModifier and the Control key as MetaModifier, so either
    // one sets ctrl.
    t.ctrl = p.modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    t.alt = p.modifiers & Qt::AltModifier;
    t.clicks = p.clicks;
    return t;
}

// Takes ownership of the tool but stores gestureMode as a bare pointer, so that text must outlive
// the adapter; a string literal does.
StageToolAdapter::StageToolAdapter(MapEditor& editor, std::unique_ptr<StageTool> tool,
                                   const char* gestureMode)
    : EditorTool(editor), tool_(std::move(tool)), gestureMode_(gestureMode) {}

void StageToolAdapter::pointerDown(const StagePointer& p) {
    const bool handled = tool_->pointerDown(toolPointer(p));
    if (!handled) {
        editor_.startBand(p);
        return;
    }
    // A press can be handled without starting a drag, and then the mode stays as it was. The
    // select tool names its own mode because it has several gestures; the others use the fixed
    // gestureMode_.
    if (tool_->busy()) {
        auto* select = dynamic_cast<SelectMoveTool*>(tool_.get());
        editor_.setMode(QString::fromLatin1(select ? select->mode() : gestureMode_));
    }
}

void StageToolAdapter::pointerMove(const StagePointer& p) {
    // The band is checked first because the tool declined that press and is not busy, so the move
    // would otherwise reach it as a hover.
    if (editor_.mode() == QLatin1String("band")) {
        editor_.updateBand(p.view);
        return;
    }
    if (tool_->busy())
        tool_->pointerMove(toolPointer(p));
    else
        tool_->hover(toolPointer(p));
}

void StageToolAdapter::pointerUp(const StagePointer& p) {
    if (editor_.mode() == QLatin1String("band")) {
        // The release point is applied before finishing, so the band ends where the button was let
        // go even if no move came before.
        editor_.updateBand(p.view);
        editor_.finishBand();
        return;
    }
    tool_->pointerUp(toolPointer(p));
}

} // namespace kalidora
