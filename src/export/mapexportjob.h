#pragma once
// A map picture or tabletop export run on a thread of its own, so that the interface keeps working
// and can show how far it got. The job works on a copy of the document and on copies of the images
// it draws, taken on the interface thread when it is made: the picture is the map as it was then,
// whatever the user edits meanwhile, and the worker never touches the catalogue or the art store.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "export/mapimageexport.h"

class QThread;

namespace kalidora {

class AssetCatalog;
class ExportActivity;
class LentSurface;
class SceneArtStore;

struct MapExportRequest {
    MapDocument doc;
    std::string folder;   // empty: the bridge's download fallback
    std::string baseName; // file names without their suffix
    int scale = 1;        // 1 or 2; the tabletop picture is always at 1
    bool layers = false;  // "+ Capas": the layer pictures too
    bool lightsOn = true;
    bool tabletop = false; // "VTT": the picture and the tabletop map
};

struct MapExportResult {
    std::vector<std::string> files;   // written, in order
    std::optional<std::string> error; // the failure's message; nothing when it went through
};

class MapExportJob : public QObject {
public:
    // On the interface thread, with the catalogue and the art store of that thread, which the
    // images are copied from. The files go through the export writer that is current now. The
    // progress is reported to `activity` when one is given (it must outlive the job).
    MapExportJob(MapExportRequest request, AssetCatalog& catalog, SceneArtStore& art,
                 ExportActivity* activity = nullptr, QObject* parent = nullptr);
    // Stops the work after the step it is in (files written so far stay) and waits for it.
    ~MapExportJob() override;

    // Called on the interface thread while the job runs and once when it ended (not when it was
    // stopped by its destruction). `onFinished` may delete the job with deleteLater.
    std::function<void(const ExportProgress&)> onProgress;
    std::function<void(const MapExportResult&)> onFinished;

    // Starts the work; on a platform whose GL cannot be used off the GUI thread the pictures are
    // made here at once, and the result still arrives through onFinished afterwards.
    void start();
    bool isRunning() const { return running_; }
    const ExportProgress& progress() const { return progress_; }

private:
    struct Snapshot;
    void work();
    void post(std::function<void()> fn);

    MapExportRequest request_;
    AssetCatalog& catalog_;
    ExportActivity* activity_;
    ExportWriter writer_;
    std::shared_ptr<Snapshot> snapshot_;
    std::unique_ptr<LentSurface> surface_;
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancelled_{false};
    bool running_ = false;
    ExportProgress progress_;
};

} // namespace kalidora
