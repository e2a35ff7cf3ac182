#include "export/mapexportjob.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThread>

#include <map>
#include <set>

#include "assets/assetcatalog.h"
#include "assets/sceneartstore.h"
#include "export/exportactivity.h"
#include "render/offscreengl.h"

namespace kalidora {

// The images the pictures draw, gathered on the interface thread. Images still being prepared
// are waited for on the worker; their futures end on the interface thread, which keeps running.
// The scene art is the job's own copy, answered to the renderer in place of the art store.
struct MapExportJob::Snapshot : SceneArtSource {
    std::map<std::string, QImage> ready;
    std::map<std::string, QFuture<PreparedImagePtr>> pending;
    std::string artKey;     // the art key, when the map has art
    QImage art;             // decoded, or null
    bool decodeArt = false; // not decoded yet: the worker decodes its own copy

    QImage decodedArt(const ArtImage& a) override { return a.key == artKey ? art : QImage(); }
    bool artFailed(const ArtImage& a) const override { return a.key != artKey || art.isNull(); }
    bool awaitArt(const ArtImage& a) override { return !decodedArt(a).isNull(); }
};

namespace {

// Waits for a preparation without blocking forever when the job is stopped meanwhile.
PreparedImagePtr awaitPrepared(QFuture<PreparedImagePtr>& future, const std::atomic<bool>& cancelled) {
    while (!future.isFinished()) {
        if (cancelled) return nullptr;
        QThread::msleep(5);
    }
    return future.resultCount() > 0 ? future.result() : nullptr;
}

bool onInterfaceThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

MapExportJob::MapExportJob(MapExportRequest request, AssetCatalog& catalog, SceneArtStore& store,
                           ExportActivity* activity, QObject* parent)
    : QObject(parent), request_(std::move(request)), catalog_(catalog), activity_(activity),
      writer_(exportWriter()), snapshot_(std::make_shared<Snapshot>()) {
    std::set<std::string> keys;
    for (const MapObject& o : request_.doc.objects)
        keys.insert(o.key);
    for (const std::string& key : keys) {
        if (auto image = catalog.loaded(key)) {
            snapshot_->ready[key] = image->image;
        } else if (catalog.get(key)) {
            snapshot_->pending[key] = catalog.ensure(key);
        }
    }
    if (const auto& art = request_.doc.art) {
        snapshot_->artKey = art->key;
        snapshot_->art = store.artImage(art->key);
        if (snapshot_->art.isNull()) {
            if (store.failed(art->key))
                request_.doc.art.reset(); // it is never drawn; nothing to look up later
            else
                snapshot_->decodeArt = true;
        }
    }
    progress_.pictures =
        request_.tabletop ? 1 : exportPictureCount(request_.doc, request_.layers, request_.lightsOn);
}

MapExportJob::~MapExportJob() {
    cancelled_ = true;
    if (thread_) thread_->wait();
    if (activity_) activity_->clear(this);
    thread_.reset();
    surface_.reset(); // on this thread, after the worker's context is gone
}

void MapExportJob::post(std::function<void()> fn) {
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void MapExportJob::start() {
    if (running_ || thread_) return;
    running_ = true;
    if (activity_) activity_->report(this, progress_);
    if (!LentSurface::workersMayDraw()) {
        work();
        return;
    }
    surface_ = std::make_unique<LentSurface>();
    thread_.reset(QThread::create([this] { work(); }));
    thread_->setObjectName(QStringLiteral("map export"));
    thread_->start();
}

void MapExportJob::work() {
    MapExportResult result;
    try {
        Snapshot& snap = *snapshot_;
        if (snap.decodeArt) {
            snap.art = decodeArtImage(*request_.doc.art);
            // Art that does not decode is not drawn, as on the stage.
            if (snap.art.isNull()) request_.doc.art.reset();
        }
        ExportSources sources;
        sources.art = &snap;
        sources.images = [this, &snap](const std::string& key) -> QImage {
            if (auto it = snap.ready.find(key); it != snap.ready.end()) return it->second;
            auto it = snap.pending.find(key);
            if (it == snap.pending.end()) return QImage();
            // Made at once on the interface thread (no threaded GL), whose events cannot run here.
            PreparedImagePtr image =
                onInterfaceThread() ? catalog_.prepareNow(key) : awaitPrepared(it->second, cancelled_);
            if (cancelled_) return QImage();
            QImage out = image ? image->image : QImage();
            snap.pending.erase(it);
            snap.ready[key] = out;
            return out;
        };
        ExportHooks hooks;
        hooks.writer = &writer_;
        hooks.surface = surface_ ? surface_->get() : nullptr;
        hooks.cancelled = [this] { return cancelled_.load(); };
        hooks.progress = [this](const ExportProgress& p) {
            post([this, p] {
                progress_ = p;
                if (activity_) activity_->report(this, p);
                if (onProgress) onProgress(p);
            });
        };
        const MapExportRequest& r = request_;
        result.files = r.tabletop ? exportVtt(r.doc, r.folder, r.baseName, sources, hooks)
                                  : exportPng(r.doc, r.folder, r.baseName, r.scale, r.layers, r.lightsOn,
                                              sources, hooks);
    } catch (const ExportCancelled&) {
        return; // the job is going away; nobody waits for the result
    } catch (const std::exception& e) {
        result.error = e.what();
    } catch (...) {
        result.error = "fallo desconocido";
    }
    if (cancelled_) return;
    post([this, result] {
        if (thread_) thread_->wait(); // it has nothing left to do but end
        running_ = false;
        if (activity_) activity_->clear(this);
        if (onFinished) onFinished(result);
    });
}

} // namespace kalidora
