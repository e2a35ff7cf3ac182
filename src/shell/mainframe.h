#pragma once
// The application frame: ribbon, docking workspace with the stage and the side panels, status
// bar, the help dialog and the toasts, with the theme applied before the first frame; over the
// real editor it also hosts the map stage and, while the program starts, the loading screen.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

namespace kalidora {

class ActionRegistry;
class AppStore;
class BootSequence;
class DockWorkspace;
class EditorActions;
class ExportActivity;
class FrameActions;
class GlobalShortcuts;
class HelpDialog;
class LoadingScreen;
class MapEditor;
class MapStage;
class ProjectStore;
class Ribbon;
class SceneTabs;
class StageArea;
class StatusLine;
class ToastList;
class WorldBinding;

class MainFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 1120;
    static constexpr int kMinimumHeight = 700;

    // The program's frame: the stage hosts the editor and every control calls it.
    explicit MainFrame(AppStore& store, QWidget* parent = nullptr, bool gpu = true);
    // A frame whose controls call `actions`, without a map stage.
    MainFrame(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);
    ~MainFrame() override;

    // Restores the layout; call once the frame is shown.
    void start();

    // Applies, stores and redraws with a theme; an unknown id gives "candy".
    void chooseTheme(const QString& themeId);

    Ribbon* ribbon() const { return ribbon_; }
    DockWorkspace* workspace() const { return workspace_; }
    StageArea* stage() const { return stage_; }
    SceneTabs* sceneTabs() const { return sceneTabs_; }
    StatusLine* statusLine() const { return status_; }
    GlobalShortcuts* shortcuts() const { return shortcuts_; }
    // The frame's commands, from which the ribbon and the keys are built.
    ActionRegistry& actionRegistry() const { return *actionRegistry_; }
    HelpDialog* helpDialog() const;
    // The dialog shown for the store's `modal`, or null.
    QDialog* modalDialog() const { return dialog_; }
    ToastList* toasts() const { return toasts_; }
    LoadingScreen* loadingScreen() const { return loading_; }
    FrameActions& actions() const { return *actions_; }

    // The editor's stage and the editor (only for the program's frame).
    MapStage& mapStage() const { return *mapStage_; }
    MapEditor& editor() const;
    // The open world and the adapter that binds it to the editor (only for the program's frame).
    WorldBinding& world() const { return *world_; }
    ProjectStore& projects() const;

    // Starts the editor's boot sequence (once).
    void boot(const std::string& fileToOpen = {});
    BootSequence* bootSequence() const { return boot_; }

private:
    void build();
    void syncModal();
    // The dialog for a `modal` value; null when this frame has none for it.
    QDialog* makeDialog(const QString& value);

    AppStore& store_;
    // Before the actions: a job they stop on their way out still reports to it.
    std::unique_ptr<ExportActivity> exports_;
    std::unique_ptr<EditorActions> ownActions_;
    FrameActions* actions_ = nullptr;
    MapStage* mapStage_ = nullptr;
    ActionRegistry* actionRegistry_ = nullptr;
    Ribbon* ribbon_;
    DockWorkspace* workspace_;
    StageArea* stage_;
    SceneTabs* sceneTabs_ = nullptr;
    StatusLine* status_;
    GlobalShortcuts* shortcuts_;
    ToastList* toasts_;
    LoadingScreen* loading_ = nullptr;
    QPointer<QDialog> dialog_;
    QString dialogModal_;
    BootSequence* boot_ = nullptr;
    WorldBinding* world_ = nullptr;
};

} // namespace kalidora
