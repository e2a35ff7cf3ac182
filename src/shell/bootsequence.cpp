/*
 * Takes the program from an empty window to a usable editor: load the asset packs, read the
 * autosave, restore it or open the sample map, then show the window. The steps are chained futures
 * whose continuations run in this object's thread, while the autosave file is read and set aside
 * on worker threads. Both endings, finish() and failed(), mark the store ready and emit
 * finished(), which completes the future that run() returned.
 */
#include "shell/bootsequence.h"

#include <QDateTime>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <iostream>
#include <memory>

#include "assets/assetcatalog.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "editor/autosaverecovery.h"
#include "editor/mapeditor.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"

namespace kalidora {

namespace {
QString key(const char* k) {
    return QString::fromUtf8(k);
}
} // namespace

BootSequence::BootSequence(MapEditor& editor, AppStore& store, QObject* parent)
    : QObject(parent), editor_(editor), store_(store) {}

// Starts the sequence and returns at once; the future completes on finished(), after a failed
// start as well. An empty fileToOpen means no file is opened.
QFuture<void> BootSequence::run(const std::string& fileToOpen) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    // Connected before any work starts, because a failure inside this function can emit finished()
    // before it returns. The promise is shared since a QPromise can't be copied.
    connect(
        this, &BootSequence::finished, this, [promise] { promise->finish(); }, Qt::SingleShotConnection);

    store_.setLoadingText(key(ktr("Cargando arte y packs…")));
    store_.setLoadingValues({});
    store_.setLoadingProgress(0.05);
    auto& catalog = AssetCatalog::instance();
    // The callbacks may run after this object is gone, so each one checks this pointer before
    // using it.
    QPointer<BootSequence> self(this);
    auto progress = [self](int done, int total) {
        if (!self) return;
        self->store_.setLoadingText(key(ktr("Preparando objetos {done}/{total}")));
        self->store_.setLoadingValues({{QStringLiteral("done"), done}, {QStringLiteral("total"), total}});
        // Loading fills the bar from 0.05 to 0.85, leaving the rest for the autosave: 50 of 200
        // gives 0.25. A total of 0 is divided as 1.
        self->store_.setLoadingProgress(0.05 + 0.8 * done / std::max(1, total));
    };
    try {
        // A second load in one process can answer a cancelled future; the packs are there all the same.
        catalog.loadDemo(progress)
            .onCanceled(this, [] {})
            .then(this,
                  [self] {
                      if (!self) return QFuture<AutosaveSlot>();
                      self->editor_.refreshAssets();
                      self->store_.setLoadingText(key(ktr("Montando el taller…")));
                      self->store_.setLoadingValues({});
                      self->store_.setLoadingProgress(0.9);
                      // Returns a future from inside a continuation; unwrap() below flattens it,
                      // so the next step receives the slot itself.
                      return QtConcurrent::run(readAutosaveSlot);
                  })
            .unwrap()
            .then(this,
                  [self, fileToOpen](AutosaveSlot slot) {
                      if (!self) return;
                      if (slot.state != AutosaveSlot::State::Unreadable) {
                          self->restoreOrSample(slot);
                          self->finish(fileToOpen);
                          return;
                      }
                      // Keep the unreadable slot's bytes before anything can write a new autosave.
                      const qint64 now = QDateTime::currentMSecsSinceEpoch();
                      QtConcurrent::run([now] {
                          std::string error;
                          auto path = setAsideAutosave(now, &error);
                          return path ? *path : std::string();
                      }).then(self.data(), [self, fileToOpen](const std::string& path) {
                          if (!self) return;
                          if (!path.empty())
                              self->store_.toast(
                                  self->store_.text(key(ktr("El autoguardado ilegible se apartó en {path}")),
                                                    {{QStringLiteral("path"), path}}));
                          self->restoreOrSample(AutosaveSlot{});
                          self->finish(fileToOpen);
                      });
                  })
            .onFailed(this, [self, fileToOpen](const std::exception& e) {
                if (self) self->failed(e.what(), fileToOpen);
            });
    } catch (const std::exception& e) {
        failed(e.what(), fileToOpen);
    }
    return done;
}

// Tries the text as a world first, then as a single map, and opens the sample village when neither
// works. Only a slot with non-empty text is tried.
void BootSequence::restoreOrSample(const AutosaveSlot& slot) {
    auto& catalog = AssetCatalog::instance();
    bool restored = false;
    if (slot.state == AutosaveSlot::State::Text && !slot.text.empty()) {
        if (projects_ && projects_->restoreWorldAutosave(slot.text)) {
            restored = true;
            editor_.markDirty(); // the recovered world has not been saved anywhere yet
        }
    }
    if (!restored && slot.state == AutosaveSlot::State::Text && !slot.text.empty()) {
        try {
            ParsedMap parsed = parseMap(slot.text);
            // References are resolved before they are registered with the catalogue, and both
            // happen before the document is moved into the editor.
            resolveMapRefs(parsed.doc, "");
            for (const auto& o : parsed.doc.objects)
                catalog.registerProjectRef(o.ref, o.name);
            QString name = QString::fromStdString(parsed.name);
            // A name of nothing but spaces counts as missing.
            if (name.trimmed().isEmpty()) name = key(ktr("Mapa recuperado"));
            editor_.setDoc(std::move(parsed.doc), name, std::nullopt, {.dirty = true});
            store_.toast(key(ktr("Sesión anterior recuperada")));
            restored = true;
        } catch (const std::exception&) {
            // Unreadable as a map: it is set aside below, and the sample village opens.
        }
        // The text was neither a world nor a map, so it is moved out of the way before the sample
        // takes its place.
        if (!restored) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            std::string error;
            if (auto path = setAsideAutosave(now, &error))
                store_.toast(store_.text(key(ktr("El autoguardado ilegible se apartó en {path}")),
                                         {{QStringLiteral("path"), *path}}));
        }
    }
    if (!restored) editor_.setDoc(sampleVillage(catalog), key(ktr("Aldea de ejemplo")));
    if (projects_) {
        try {
            projects_->ensureProject();
        } catch (const std::exception&) {
            // The editor still works on its map without a world.
        }
    }
}

void BootSequence::finish(const std::string& fileToOpen) {
    // Restoring a map may have registered new references, so the assets are refreshed again after
    // it.
    editor_.refreshAssets();
    store_.setReady(true);
    store_.setLoadingProgress(1);
    editor_.fit();
    bridge::showWindow();
    // Opened last, on top of the restored or sample map, once the window is up.
    if (!fileToOpen.empty()) editor_.openPath(fileToOpen);
    emit finished();
}

// Leaves the user with a working window whatever went wrong. A document that is already there is
// kept; only an empty editor gets a blank map.
void BootSequence::failed(const std::string& why, const std::string& fileToOpen) {
    std::cerr << "boot " << why << std::endl;
    if (!editor_.doc()) {
        try {
            editor_.setDoc(newMapDocument(1200, 800, 64, "top"), key(ktr("Mapa sin título")), std::nullopt,
                           {.dirty = true});
        } catch (...) {
        }
    }
    store_.toast(key(ktr("El taller arrancó a medias; revisa la consola")));
    store_.setReady(true);
    bridge::showWindow();
    if (!fileToOpen.empty()) editor_.openPath(fileToOpen);
    emit finished();
}

} // namespace kalidora
