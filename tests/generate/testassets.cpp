#include "testassets.h"

#include <map>

#include "assets/assetcatalog.h"

namespace kalidora::testing {

AssetLookup packTableAssets() {
    struct Item {
        const char* file;
        const char* name;
        double scale;
    };
    static const Item topdown[] = {
        {"roble.svg", "Roble", 0.55},
        {"pino-topdown.svg", "Pino", 0.55},
        {"arbusto.svg", "Arbusto", 0.35},
        {"roca-grande.svg", "Roca grande", 0.45},
        {"roca-pequena.svg", "Roca pequeña", 0.35},
        {"tocon.svg", "Tocón", 0.35},
        {"barril.svg", "Barril", 0.35},
        {"cajon.svg", "Cajón", 0.35},
        {"mesa.svg", "Mesa", 0.45},
        {"silla.svg", "Silla", 0.3},
        {"cama.svg", "Cama", 0.5},
        {"cofre.svg", "Cofre", 0.35},
        {"alfombra.svg", "Alfombra", 0.8},
        {"antorcha.svg", "Antorcha", 0.28},
        {"hoguera.svg", "Hoguera", 0.45},
        {"pozo.svg", "Pozo", 0.5},
        {"carreta.svg", "Carreta", 0.55},
        {"valla.svg", "Valla", 0.5},
        {"flores.svg", "Flores", 0.3},
        {"setas.svg", "Setas", 0.3},
        {"estatua.svg", "Estatua", 0.45},
        {"estanteria.svg", "Estantería", 0.45},
        {"saco.svg", "Saco", 0.3},
        {"libros.svg", "Libros", 0.3},
    };
    static const Item pack[] = {
        {"p_reed_1.png", "P Reed 1", 0.5},           {"p_reed_2.png", "P Reed 2", 0.5},
        {"p_waterlilies.png", "P Waterlilies", 0.5}, {"p_palm_tree_1.png", "P Palm Tree 1", 0.6},
        {"p_palm_tree_2.png", "P Palm Tree 2", 0.6}, {"p_palm_tree_3.png", "P Palm Tree 3", 0.6},
    };
    auto table = std::make_shared<std::map<std::string, PlaceableAsset>>();
    for (const Item& i : topdown) {
        const AssetRef ref{"demo", std::string("topdown/") + i.file};
        (*table)[i.file] = PlaceableAsset{i.name, ref, ref.key(), i.scale, {0.5, 0.5}, 200, 180};
    }
    for (const Item& i : pack) {
        const AssetRef ref{"demo", std::string("pack/") + i.file};
        (*table)[i.file] = PlaceableAsset{i.name, ref, ref.key(), i.scale, {0.5, 1.0}, 128, 160};
    }
    return [table](const std::string& file) -> std::optional<PlaceableAsset> {
        const auto it = table->find(file);
        if (it == table->end()) return std::nullopt;
        return it->second;
    };
}

AssetLookup builtInPackAssets() {
    static const AssetLookup lookup = [] {
        AssetCatalog::instance().loadDemoBlocking();
        return catalogAssetLookup(AssetCatalog::instance());
    }();
    return lookup;
}

AssetLookup noAssets() {
    return [](const std::string&) -> std::optional<PlaceableAsset> { return std::nullopt; };
}

} // namespace kalidora::testing
