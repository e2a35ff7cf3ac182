#pragma once
// The working frame of the main window: the stage as the central area with the status line
// below it, the toasts and, on top of everything while the program starts, the loading screen.
// The ribbon and the docking workspace take their places around the stage later.

#include <QWidget>

#include <string>

namespace kalidora {

class AppStore;
class BootSequence;
class LoadingScreen;
class MapEditor;
class MapStage;
class StatusLine;
class ToastList;
class ProjectStore;
class WorldBinding;

class MainFrame : public QWidget {
    Q_OBJECT
public:
    MainFrame(AppStore& store, QWidget* parent = nullptr, bool gpu = true);

    MapStage& stage() const { return *stage_; }
    MapEditor& editor() const;
    StatusLine& statusLine() const { return *status_; }
    LoadingScreen* loadingScreen() const { return loading_; }
    ToastList& toasts() const { return *toasts_; }
    // The open world and the adapter that binds it to the editor.
    WorldBinding& world() const { return *world_; }
    ProjectStore& projects() const;

    // Starts the editor's boot sequence (once).
    void boot(const std::string& fileToOpen = {});
    BootSequence* bootSequence() const { return boot_; }

private:
    AppStore& store_;
    MapStage* stage_;
    StatusLine* status_;
    ToastList* toasts_;
    LoadingScreen* loading_;
    BootSequence* boot_ = nullptr;
    WorldBinding* world_ = nullptr;
};

} // namespace kalidora
