// The editor's commands over objects, roofs and lights, as the panels, the ribbon and the keys
// call them: each applies its edit and records its one entry.

#include "editor/lightedits.h"
#include "editor/mapeditor.h"
#include "editor/objectarrangement.h"
#include "editor/objectedits.h"
#include "editor/structureedits.h"
#include "editor/toolhostadapter.h"
#include "shell/state/appstore.h"

namespace kalidora {

// Common last step of the commands. The toast and the entry are both optional, but a frame is
// requested in any case, because the document may have changed without an entry, as during a
// bracketed edit.
void MapEditor::applyOutcome(EditOutcome outcome) {
    if (outcome.toast) toolHost_->showToast(*outcome.toast);
    if (outcome.edit) toolHost_->pushToolEdit(std::move(*outcome.edit));
    requestFrame();
}

void MapEditor::updateSelected(const ObjectChanges& changes, bool commit) {
    if (!doc_) return;
    // The namespace prefix is needed: inside the class the plain name finds this member, which
    // hides the free function.
    applyOutcome(kalidora::updateSelected(*doc_, toolHost_->toolSelection(), changes, commit));
    syncSelection();
}

// Opens a bracket around several changes to the primary object. While uiEditBefore_ is set the
// bracket counts as open; a new begin drops an unfinished one, and without a selected object none
// is opened.
void MapEditor::beginUiEdit() {
    uiEditBefore_.reset();
    if (!doc_ || !selectedId_) return;
    if (const MapObject* o = findById(doc_->objects, *selectedId_)) uiEditBefore_ = snapshotOf(*o);
}

void MapEditor::endUiEdit() {
    if (!doc_ || !uiEditBefore_) return;
    // The bracket is closed before the entry is recorded, so code reached through applyOutcome
    // already finds it closed.
    const ObjectSnapshot before = *uiEditBefore_;
    uiEditBefore_.reset();
    applyOutcome(kalidora::endUiEdit(*doc_, toolHost_->toolSelection(), before));
}

void MapEditor::rotateSelected(double degrees) {
    if (doc_) applyOutcome(kalidora::rotateSelected(*doc_, toolHost_->toolSelection(), degrees));
}

void MapEditor::setSelectedRotation(double degrees) {
    if (!doc_) return;
    // Inside a bracketed edit the entry comes at its end.
    applyOutcome(kalidora::setSelectedRotation(*doc_, toolHost_->toolSelection(), degrees, !uiEditBefore_));
    syncSelection();
}

void MapEditor::flipSelected() {
    if (doc_) applyOutcome(kalidora::flipSelected(*doc_, toolHost_->toolSelection()));
}

void MapEditor::toggleObjectVisible(const std::string& id) {
    if (doc_) applyOutcome(kalidora::toggleObjectVisible(*doc_, id));
}

void MapEditor::reorderSelected(const std::string& where) {
    if (doc_) applyOutcome(kalidora::reorderSelected(*doc_, toolHost_->toolSelection(), where));
}

void MapEditor::alignSelected(const std::string& how) {
    if (doc_) applyOutcome(kalidora::alignSelected(*doc_, toolHost_->toolSelection(), how));
}

void MapEditor::distributeSelected(const std::string& axis) {
    if (doc_) applyOutcome(kalidora::distributeSelected(*doc_, toolHost_->toolSelection(), axis));
}

void MapEditor::formSelected(const std::string& shape, double count, double spacing) {
    if (!doc_) return;
    // The free function changes this copy of the selection. The editor takes it over only when
    // there is an entry, and before that entry is recorded.
    ToolSelection sel = toolHost_->toolSelection();
    EditOutcome outcome = kalidora::formSelected(*doc_, sel, shape, count, spacing);
    if (outcome.edit) setObjectSelection(sel.ids, sel.primary);
    applyOutcome(std::move(outcome));
}

void MapEditor::scatterSelected(double count, double radius) {
    if (!doc_) return;
    ToolSelection sel = toolHost_->toolSelection();
    // No number source is passed, so the unseeded default applies and the same count and radius
    // give a different fill each time.
    EditOutcome outcome = kalidora::scatterSelected(*doc_, sel, count, radius);
    if (outcome.edit) setObjectSelection(sel.ids, sel.primary);
    applyOutcome(std::move(outcome));
}

void MapEditor::beginScatter() {
    if (!doc_) return;
    // The command is a toggle: called under the scatter tool, it goes back to the select tool.
    if (toolId() == QLatin1String(toolid::kScatter)) {
        setTool(QString::fromLatin1(toolid::kSelect));
        return;
    }
    if (!kalidora::beginScatter(*toolHost_, toolId().toStdString())) return;
    // The source stays selected under the scatter tool.
    const std::vector<std::string> ids = selectedIds_;
    const std::optional<std::string> primary = selectedId_;
    setTool(QString::fromLatin1(toolid::kScatter));
    setObjectSelection(primary ? std::vector<std::string>{*primary} : ids, primary);
}

void MapEditor::toggleDepth25() {
    if (!doc_) return;
    EditOutcome outcome = kalidora::toggleDepth25(*doc_);
    store_.setDepth25(doc_->depth25);
    // Without an entry to record, the document is marked as changed here.
    if (!outcome.edit) markDirty();
    applyOutcome(std::move(outcome));
    syncSelection();
}

void MapEditor::toggleRoofVisible(const std::string& id) {
    if (doc_) applyOutcome(kalidora::toggleRoofVisible(*doc_, id));
}

void MapEditor::toggleRoofs() {
    if (!doc_) return;
    // The flag is flipped in place, with no undo entry; the store then gets the same value.
    doc_->showRoofs = !doc_->showRoofs;
    store_.setShowRoofs(doc_->showRoofs);
    // A roof does not stay selected once roofs are hidden; a selected structure of another kind
    // does.
    if (!doc_->showRoofs && selectedStruct_ && selectedStruct_->kind == "roof") clearStructureSelection();
    syncStructures();
}

void MapEditor::deleteLight(const std::string& id) {
    if (doc_) applyOutcome(kalidora::deleteLight(*doc_, id));
}

void MapEditor::toggleLightSource(const std::string& id) {
    if (doc_) applyOutcome(kalidora::toggleLightSource(*doc_, id));
}

void MapEditor::setAmbient(double value) {
    if (!doc_ || !kalidora::setAmbient(*doc_, value)) return;
    // The store gets the value the document now holds, not the argument. When setAmbient answers
    // false, nothing is stored, marked or redrawn.
    store_.setAmbient(doc_->ambient);
    markDirty();
    requestFrame(kLightLayer);
}

void MapEditor::toggleLights() {
    // This switch lives in the store alone, so it works without a document and does not mark one
    // as changed.
    store_.setLightsOn(!store_.lightsOn());
    requestFrame(kLightLayer);
}

void MapEditor::toggleShadows() {
    if (!doc_) return;
    // The result is a toast without an entry, so the document is marked as changed here rather
    // than through applyOutcome.
    const ToolToast toast = kalidora::toggleShadows(*doc_);
    store_.setShadows(doc_->shadows);
    toolHost_->showToast(toast);
    markDirty();
    requestFrame();
}

} // namespace kalidora
