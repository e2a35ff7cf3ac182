#pragma once
// The application frame: ribbon, docking workspace with the stage and the side panels, status
// bar, the help dialog and the toasts, with the theme applied before the first frame.

#include <QWidget>

#include <memory>

namespace kalidora {

class AppStore;
class DockWorkspace;
class FrameActions;
class GlobalShortcuts;
class HelpDialog;
class Ribbon;
class StageArea;
class StatusLine;
class ToastList;

class MainFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 1120;
    static constexpr int kMinimumHeight = 700;

    MainFrame(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);
    ~MainFrame() override;

    // Restores the layout; call once the frame is shown.
    void start();

    // Applies, stores and redraws with a theme; an unknown id gives "candy".
    void chooseTheme(const QString& themeId);

    Ribbon* ribbon() const { return ribbon_; }
    DockWorkspace* workspace() const { return workspace_; }
    StageArea* stage() const { return stage_; }
    StatusLine* statusLine() const { return status_; }
    GlobalShortcuts* shortcuts() const { return shortcuts_; }
    HelpDialog* helpDialog() const { return help_; }

private:
    void syncModal();

    AppStore& store_;
    FrameActions& actions_;
    Ribbon* ribbon_;
    DockWorkspace* workspace_;
    StageArea* stage_;
    StatusLine* status_;
    GlobalShortcuts* shortcuts_;
    ToastList* toasts_;
    HelpDialog* help_ = nullptr;
};

} // namespace kalidora
