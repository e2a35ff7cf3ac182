#include "assets/assetcatalog.h"
#include "generate/assetlookup.h"

#include <map>
#include <memory>

namespace kalidora {

AssetLookup catalogAssetLookup(const AssetCatalog& catalog) {
    // Generators ask for the same few files thousands of times; remember each answer once the
    // image is prepared (an unprepared one is asked again, it may be ready later).
    auto cache = std::make_shared<std::map<std::string, PlaceableAsset>>();
    return [&catalog, cache](const std::string& file) -> std::optional<PlaceableAsset> {
        if (auto it = cache->find(file); it != cache->end()) return it->second;
        const AssetEntry* entry = catalog.findByFile(file);
        if (!entry) return std::nullopt;
        PreparedImagePtr image = catalog.loaded(entry->key);
        if (!image) return std::nullopt;
        PlaceableAsset a;
        a.name = entry->name;
        a.ref = entry->ref;
        a.key = entry->key;
        a.scale = entry->meta.scale.value_or(0.4);
        a.anchor = entry->meta.anchor.value_or(std::array<double, 2>{0.5, 0.5});
        a.w = image->w;
        a.h = image->h;
        cache->emplace(file, a);
        return a;
    };
}

AssetLookup frozenCatalogAssetLookup(const AssetCatalog& catalog) {
    const AssetLookup live = catalogAssetLookup(catalog);
    auto table = std::make_shared<std::map<std::string, PlaceableAsset>>();
    for (const AssetEntry& e : catalog.list()) {
        if (e.ref.kind != "demo") continue;
        const std::string file = e.ref.path.substr(e.ref.path.rfind('/') + 1);
        // The live lookup answers with the first entry of that name, as findByFile does.
        if (!table->count(file))
            if (const auto asset = live(file)) table->emplace(file, *asset);
    }
    return [table](const std::string& file) -> std::optional<PlaceableAsset> {
        const auto it = table->find(file);
        if (it == table->end()) return std::nullopt;
        return it->second;
    };
}

} // namespace kalidora
