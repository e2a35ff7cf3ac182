/*
 * Supplies image lookups as closures that turn a bare file name into a placeable asset or into
 * nothing. One closure owns a hand-written table, another is made from a catalogue loaded once per
 * process, and the last answers nothing, so a test can choose known numbers, the real packs or no
 * images.
 */
#include "testassets.h"

#include <map>

#include "assets/assetcatalog.h"
#include "support/toppackpieces.h"

namespace kalidora::testing {

AssetLookup packTableAssets() {
    struct Item {
        const char* file;
        const char* name;
        double scale;
    };
    static const Item pack[] = {
        {"p_reed_1.png", "P Reed 1", 0.5},           {"p_reed_2.png", "P Reed 2", 0.5},
        {"p_waterlilies.png", "P Waterlilies", 0.5}, {"p_palm_tree_1.png", "P Palm Tree 1", 0.6},
        {"p_palm_tree_2.png", "P Palm Tree 2", 0.6}, {"p_palm_tree_3.png", "P Palm Tree 3", 0.6},
    };
    auto table = std::make_shared<std::map<std::string, PlaceableAsset>>();
    for (const PackPiece& i : kTopdownPieces) {
        const AssetRef ref{"demo", std::string("topdown/") + i.file};
        (*table)[i.file] = PlaceableAsset{i.name, ref, ref.key(), i.scale, {0.5, 0.5}, 200, 180};
    }
    // A file name present in both lists would end with this second entry, as both share one map
    // keyed by the bare name.
    for (const Item& i : pack) {
        const AssetRef ref{"demo", std::string("pack/") + i.file};
        (*table)[i.file] = PlaceableAsset{i.name, ref, ref.key(), i.scale, {0.5, 1.0}, 128, 160};
    }
    // Copies of the closure share one table, which lives until the last copy is gone.
    return [table](const std::string& file) -> std::optional<PlaceableAsset> {
        const auto it = table->find(file);
        if (it == table->end()) return std::nullopt;
        return it->second;
    };
}

AssetLookup builtInPackAssets() {
    // Constructed before the lookup made from it, hence destroyed after it.
    static AssetCatalog catalog;
    static const AssetLookup lookup = [] {
        catalog.loadDemoBlocking();
        return catalogAssetLookup(catalog);
    }();
    return lookup;
}

AssetLookup noAssets() {
    return [](const std::string&) -> std::optional<PlaceableAsset> { return std::nullopt; };
}

} // namespace kalidora::testing
