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
struct AutosaveSlot;

class BootSequence : public QObject {
    Q_OBJECT
public:
    BootSequence(MapEditor& editor, AppStore& store, QObject* parent = nullptr);

    // Runs once; the future finishes when the application is ready. `fileToOpen` (a map given
    // on the command line or by the desktop) is opened after the restore, as `open` would.
    QFuture<void> run(const std::string& fileToOpen = {});

signals:
    void finished();

private:
    void restoreOrSample(const AutosaveSlot& slot);
    void finish(const std::string& fileToOpen);
    void failed(const std::string& why, const std::string& fileToOpen);

    MapEditor& editor_;
    AppStore& store_;
};

} // namespace kalidora
