/*
 * Takes a snapshot of the asset catalogue, generates a themed map from it on a worker thread, and
 * delivers the result back on the editor's thread. The snapshot becomes a lookup function that
 * owns its data, so the generator never touches the live catalogue. Success and failure each clear
 * the generating flag and end in a toast.
 */
#include "editor/mapgeneration.h"

#include <QPointer>
#include <QtConcurrent>

#include <map>
#include <memory>
#include <vector>

#include "assets/assetcatalog.h"
#include "editor/mapeditor.h"
#include "generate/themedmap.h"
#include "shell/state/appstore.h"

namespace kalidora {

// Call it on the thread that owns the catalogue. Copies of the returned function share one list
// and one cache without a lock, so only one thread at a time may call them.
AssetLookup catalogSnapshotLookup(const AssetCatalog& catalog) {
    struct Entry {
        std::string path;
        std::optional<PlaceableAsset> asset; // none while the image is not prepared
    };
    auto entries = std::make_shared<std::vector<Entry>>();
    for (const AssetEntry& e : catalog.list()) {
        if (e.ref.kind != "demo") continue;
        Entry copy{e.ref.path, std::nullopt};
        // An entry without a loaded image is still kept, so it holds its place in the search order
        // and answers none.
        if (PreparedImagePtr image = catalog.loaded(e.key)) {
            PlaceableAsset a;
            a.name = e.name;
            a.ref = e.ref;
            a.key = e.key;
            a.scale = e.meta.scale.value_or(0.4);
            a.anchor = e.meta.anchor.value_or(std::array<double, 2>{0.5, 0.5});
            a.w = image->w;
            a.h = image->h;
            copy.asset = a;
        }
        entries->push_back(std::move(copy));
    }
    auto cache = std::make_shared<std::map<std::string, std::optional<PlaceableAsset>>>();
    return [entries, cache](const std::string& file) -> std::optional<PlaceableAsset> {
        if (auto it = cache->find(file); it != cache->end()) return it->second;
        // The first built-in entry named so, as the catalogue's findByFile answers.
        const std::string suffix = "/" + file;
        std::optional<PlaceableAsset> found;
        for (const Entry& e : *entries) {
            const std::string& p = e.path;
            // The leading slash limits matches to whole file names: "tree.png" gives "/tree.png"
            // (9 characters), which fits "props/tree.png" from index 5 but not "oaktree.png". The
            // size test keeps the unsigned subtraction from wrapping.
            if (p == file || (p.size() >= suffix.size() &&
                              p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)) {
                found = e.asset;
                break;
            }
        }
        // Misses are cached too, so an unknown name is searched for once.
        cache->emplace(file, found);
        return found;
    };
}

QFuture<void> MapEditor::generate(const ThemedMapRequest& request) {
    // A large map takes longer than a frame: it is made on a worker thread from a copy of the
    // catalogue and adopted here.
    AssetLookup lookup = catalogSnapshotLookup(AssetCatalog::instance());
    generating_ = true;
    QPointer<MapEditor> self(this);
    return QtConcurrent::run([request, lookup] { return generateThemedMap(request, lookup); })
        .then(this,
              [self](ThemedMapResult result) {
                  if (!self) return;
                  self->generating_ = false;
                  const QString name = QString::fromStdString(result.name);
                  const QString seed = QString::fromStdString(result.seed);
                  if (self->projectHooks_.addScene) {
                      self->projectHooks_.addScene(result.doc, name);
                      // The hook takes no dirty option, unlike setDoc below, so the change is
                      // marked separately.
                      self->markDirty();
                  } else {
                      self->setDoc(std::move(result.doc), name, std::nullopt, {.dirty = true});
                  }
                  self->toast(QString::fromUtf8(ktr("Escena generada · semilla {seed}")),
                              {{QStringLiteral("seed"), seed}});
              })
        .onFailed(this, [self](const std::exception& e) {
            if (!self) return;
            self->generating_ = false;
            self->toast(QString::fromUtf8(ktr("No se pudo generar el mapa: {msg}")),
                        {{QStringLiteral("msg"), QString::fromUtf8(e.what())}});
        });
}

} // namespace kalidora
