/*
 * Prepares the images a building needs, draws its thumbnail once they are settled, and remembers
 * the future under building id and size. Since the future itself is stored, requests made while
 * images are still pending share one drawing. A later change to a building under the same id does
 * not produce a new picture.
 */
#include "assets/buildingthumbnails.h"

#include <QList>

#include <set>

namespace kalidora {

BuildingThumbnails::BuildingThumbnails(AssetCatalog& catalog) : catalog_(&catalog) {}

QFuture<std::string> BuildingThumbnails::request(const Building& building, int size) {
    const auto key = std::make_pair(building.id, size);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    // A set, so an image used by several pieces is prepared only once.
    std::set<std::string> keys;
    for (const BuildingPiece& piece : building.pieces)
        if (const AssetEntry* entry = catalog_->findByFile(piece.file)) keys.insert(entry->key);
    QList<QFuture<PreparedImagePtr>> pending;
    for (const std::string& k : keys)
        if (!catalog_->loaded(k)) pending.push_back(catalog_->ensure(k));

    AssetCatalog* catalog = catalog_;
    // The building is captured by value because the drawing may run after the caller's reference
    // has gone.
    auto draw = [catalog, building, size]() -> std::string {
        try {
            return buildingThumbnail(building, size, buildingAssetsOf(*catalog));
        } catch (...) {
            return {};
        }
    };
    QFuture<std::string> made;
    if (pending.isEmpty()) {
        // With nothing to wait for, the picture is drawn inside this call and the returned future
        // is already finished.
        made = QtFuture::makeReadyFuture(draw());
    } else {
        // Failed preparations are simply drawn without their image.
        made = QtFuture::whenAll(pending.begin(), pending.end())
                   .then(catalog_, [draw](const QList<QFuture<PreparedImagePtr>>&) { return draw(); })
                   .onFailed(catalog_, [] { return std::string(); });
    }
    cache_.emplace(key, made);
    return made;
}

std::optional<std::string> BuildingThumbnails::cached(const std::string& id, int size) const {
    auto it = cache_.find({id, size});
    // Checking for completion first keeps the result call from blocking, and a cancelled future
    // has no result to read. A failed drawing still comes back as empty text, not as nothing.
    if (it == cache_.end() || !it->second.isFinished() || it->second.isCanceled()) return std::nullopt;
    return it->second.result();
}

} // namespace kalidora
