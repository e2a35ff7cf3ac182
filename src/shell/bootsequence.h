#pragma once
// The editor's start-up: load and prepare the built-in packs with progress on the loading
// screen, restore the autosave (else the sample village), then mark the application ready.
// Whatever fails on the way, it ends with a usable editor.

#include <QFuture>
#include <QObject>

#include <string>

namespace kalidora {

class AppStore;
class MapEditor;
class ProjectStore;
struct AutosaveSlot;

class BootSequence : public QObject {
    Q_OBJECT
public:
    BootSequence(MapEditor& editor, AppStore& store, QObject* parent = nullptr);

    // Runs once; the future finishes when the application is ready. `fileToOpen` (a map given
    // on the command line or by the desktop) is opened after the restore, as `open` would.
    QFuture<void> run(const std::string& fileToOpen = {});

    // The world project: the restore tries the autosave as a world first, and the start ends with
    // a world around the editor's document. Without one the editor starts on a loose map.
    void setProjectStore(ProjectStore* projects) { projects_ = projects; }

signals:
    void finished();

private:
    void restoreOrSample(const AutosaveSlot& slot);
    void finish(const std::string& fileToOpen);
    void failed(const std::string& why, const std::string& fileToOpen);

    MapEditor& editor_;
    AppStore& store_;
    ProjectStore* projects_ = nullptr;
};

} // namespace kalidora
