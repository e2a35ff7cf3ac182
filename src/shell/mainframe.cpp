/*
 * Assembles the application window around one AppStore and one FrameActions, and keeps at most one
 * dialog in step with the store's modal value. The first constructor creates the map stage, the
 * world binding and its own actions; the second borrows the caller's actions and leaves the stage
 * and world null. Both then call build(), which reads actions_ and world_, so those must be set
 * before it. Dialogs are opened by setting the store's modal, which leads to syncModal(), and they
 * report back through their finished signal.
 */
#include "shell/mainframe.h"

#include <QApplication>
#include <QVBoxLayout>

#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "export/exportactivity.h"
#include "shell/actionregistry.h"
#include "shell/assetpalette.h"
#include "shell/bootsequence.h"
#include "shell/brushpanel.h"
#include "shell/dockworkspace.h"
#include "shell/editoractions.h"
#include "shell/frameactions.h"
#include "shell/generatedialog.h"
#include "shell/globalshortcuts.h"
#include "shell/helpdialog.h"
#include "shell/layerspanel.h"
#include "shell/loadingscreen.h"
#include "shell/newprojectdialog.h"
#include "shell/newscenedialog.h"
#include "shell/propertiespanel.h"
#include "shell/ribbon.h"
#include "shell/sceneobjectspanel.h"
#include "shell/scenespanel.h"
#include "shell/scenetabs.h"
#include "shell/sectionspanel.h"
#include "shell/stagearea.h"
#include "shell/state/appstore.h"
#include "shell/statusline.h"
#include "shell/theme.h"
#include "shell/toastlist.h"
#include "shell/worldbinding.h"

namespace kalidora {

// The order is needed: the world binding takes the stage's editor, the actions take the editor and
// the world's projects, and build() passes the actions to the controls.
MainFrame::MainFrame(AppStore& store, QWidget* parent, bool gpu)
    : QWidget(parent), store_(store), exports_(std::make_unique<ExportActivity>()) {
    mapStage_ = new MapStage(store_, nullptr, StageOptions{gpu});
    store_.setEditor(&mapStage_->editor());
    world_ = new WorldBinding(mapStage_->editor(), store_, this, this);
    ownActions_ =
        std::make_unique<EditorActions>(mapStage_->editor(), store_, &world_->projects(), exports_.get());
    actions_ = ownActions_.get();
    build();
    // stage_ exists only after build(), so the map stage is put into it here.
    stage_->setSurface(mapStage_);
    // The drop position arrives in stage_ coordinates and is mapped to the map stage, which
    // dropAsset() is given.
    stage_->onAssetDropped = [this](const QString& key, QPointF at) {
        ownActions_->dropAsset(key, mapStage_->mapFrom(stage_, at));
    };
    // The loading screen covers everything until the application is ready.
    loading_ = new LoadingScreen(store_, this);
    loading_->raise();
}

MainFrame::MainFrame(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), exports_(std::make_unique<ExportActivity>()), actions_(&actions) {
    build();
}

void MainFrame::build() {
    setObjectName(QStringLiteral("MainFrame"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The theme is in place before anything is drawn.
    applyTheme(*qApp, themeById(readThemeId()), this);

    FrameActions& actions = *actions_;
    workspace_ = new DockWorkspace(store_, this);
    // The registry takes the workspace, and the ribbon takes both, so they are created in this
    // order.
    actionRegistry_ = new ActionRegistry(store_, actions, workspace_, this);
    ribbon_ = new Ribbon(store_, *actionRegistry_, *workspace_, this);
    ribbon_->onThemeChosen = [this](const QString& id) { chooseTheme(id); };
    stage_ = new StageArea(store_, actions, *workspace_, workspace_);
    workspace_->setCanvas(stage_);
    workspace_->setPanelContent(QStringLiteral("assets"), new AssetPalette(store_, actions));
    workspace_->setPanelContent(QStringLiteral("brush"), new BrushPanel(store_, actions));
    workspace_->setPanelContent(QStringLiteral("props"), new PropertiesPanel(store_, actions));
    workspace_->setPanelContent(QStringLiteral("scene-objects"), new SceneObjectsPanel(store_, actions));
    workspace_->setPanelContent(QStringLiteral("sections"), new SectionsPanel(store_));
    workspace_->setPanelContent(QStringLiteral("layers"), new LayersPanel(store_, actions));
    status_ = new StatusLine(store_, actions, *exports_, this);

    // The world's scenes: their panel, the open-scene tabs and the cards on the stage. A frame
    // without a world (fake actions) has no store and shows none of them.
    ProjectStore* projects = world_ ? &world_->projects() : nullptr;
    workspace_->setPanelContent(QStringLiteral("scenes"), new ScenesPanel(store_, actions, projects));
    sceneTabs_ = new SceneTabs(store_, projects, this);
    stage_->setProjects(projects);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ribbon_);
    column->addWidget(sceneTabs_);
    column->addWidget(workspace_, 1);
    column->addWidget(status_);

    shortcuts_ = new GlobalShortcuts(*actionRegistry_, this);
    toasts_ = new ToastList(store_, this);
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("modal")) syncModal();
    });
}

// Members are destroyed before QWidget deletes its children. Controls that refer to the actions or
// the export activity are therefore deleted by hand here, while both still exist.
MainFrame::~MainFrame() {
    // The status line watches the export activity, which goes with the members.
    delete status_;
    status_ = nullptr;
    if (!mapStage_) return;
    // The store must not reach an editor that is gone, and the controls go before the actions
    // they call.
    if (store_.editor() == &mapStage_->editor()) store_.setEditor(nullptr);
    // Shortcuts and ribbon were built on the registry and the registry on the workspace, so users
    // go before what they use.
    delete shortcuts_;
    delete loading_;
    delete ribbon_;
    delete actionRegistry_;
    delete workspace_;
}

MapEditor& MainFrame::editor() const {
    return mapStage_->editor();
}

ProjectStore& MainFrame::projects() const {
    return world_->projects();
}

// boot_ is set before run() and not cleared afterwards, so a repeated call does nothing, during
// the boot or after it. A frame without a map stage ignores the call.
void MainFrame::boot(const std::string& fileToOpen) {
    if (boot_ || !mapStage_) return;
    boot_ = new BootSequence(editor(), store_, this);
    boot_->setProjectStore(&world_->projects());
    boot_->run(fileToOpen);
}

void MainFrame::start() {
    workspace_->start();
}

void MainFrame::chooseTheme(const QString& themeId) {
    const Theme& theme = themeById(themeId);
    // Stores the id of the theme actually found, not the argument, so an unknown id is not saved.
    storeThemeId(QString::fromLatin1(theme.id));
    applyTheme(*qApp, theme, this);
    ribbon_->refreshTheme();
}

HelpDialog* MainFrame::helpDialog() const {
    return qobject_cast<HelpDialog*>(dialog_.data());
}

// A null result makes syncModal() return without a dialog and leaves the store's modal value as it
// is.
QDialog* MainFrame::makeDialog(const QString& value) {
    if (value == QLatin1String(modal::kHelp)) return new HelpDialog(store_, this);
    // The creation dialogs work on the real editor and its world.
    if (!mapStage_) return nullptr;
    if (value == QLatin1String(modal::kGenerate)) return new GenerateDialog(store_, editor(), *world_, this);
    if (value == QLatin1String(modal::kNewScene))
        return new NewSceneDialog(store_, editor(), projects(), this);
    if (value == QLatin1String(modal::kNewProject)) return new NewProjectDialog(store_, projects(), this);
    return nullptr;
}

// Brings the open dialog in line with the store. Switching from help to generate runs nested:
// close() emits finished, whose handler clears dialog_ and calls syncModal() again, which opens
// the generate dialog. The outer call then finds dialog_ set and returns.
void MainFrame::syncModal() {
    const std::optional<QString>& wanted = store_.modal();
    // A dialog that is working refuses to close and stays until it is done.
    if (dialog_ && wanted != dialogModal_) dialog_->close();
    // Also reached when the old dialog refused to close; its finished handler will then open what
    // is wanted.
    if (dialog_ || !wanted) return;
    QDialog* dialog = makeDialog(*wanted);
    if (!dialog) return;
    dialog_ = dialog;
    dialogModal_ = *wanted;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (dialog_ == dialog) {
            // If the user closed the dialog, the store still names it and is cleared. If the store
            // already names another dialog, that request is kept.
            if (store_.modal() == dialogModal_) store_.setModal(std::nullopt);
            dialog_ = nullptr;
            dialogModal_.clear();
        }
        // The handler runs inside the dialog's own signal, so deletion waits for the event loop.
        dialog->deleteLater();
        // Another dialog may have been asked for meanwhile.
        syncModal();
    });
    // open() returns at once, without an event loop of its own; the result arrives through
    // finished.
    dialog->open();
}

} // namespace kalidora
