#pragma once
// The one main window "main" and the desktop services the interface reaches through the bridge.

#include <QMainWindow>

#include "document/bridge.h"

namespace kalidora {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kInitialWidth = 1480;
    static constexpr int kInitialHeight = 920;
    static constexpr int kMinimumWidth = 1120;
    static constexpr int kMinimumHeight = 700;

    explicit HostWindow(QWidget* parent = nullptr);

    // The interface's show request: maximise, show and focus. The first one makes the window visible.
    void showRequested();
    bool shownOnce() const { return shownOnce_; }

private:
    bool shownOnce_ = false;
};

// Native dialogs, opening paths with the system's handler, and the window operations.
class DesktopServices : public DesktopHost {
public:
    explicit DesktopServices(HostWindow* window) : window_(window) {}
    std::optional<std::string> openFileDialog(const std::string& title, const std::vector<FileFilter>& filters) override;
    std::optional<std::string> saveFileDialog(const std::string& title, const std::string& defaultName,
                                              const std::vector<FileFilter>& filters) override;
    std::optional<std::string> folderDialog(const std::string& title) override;
    void openPath(const std::string& path) override;
    void setWindowTitle(const std::string& title) override;
    void showWindow() override;

private:
    HostWindow* window_;
};

// Qt's filter text for the dialogs: "Mapa Kalidora (*.kmap);;Mundo Kalidora (*.kmundo)".
QString dialogFilterText(const std::vector<FileFilter>& filters);

} // namespace kalidora
