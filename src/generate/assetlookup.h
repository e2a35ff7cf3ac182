#pragma once
// How generators find a built-in pack image by file name: what an object placed from it needs.
// The catalogue answers through catalogAssetLookup; tests may answer from a fixed table.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "document/mapdocument.h"

namespace kalidora {

class AssetCatalog;

struct PlaceableAsset {
    std::string name;
    AssetRef ref;
    std::string key;
    double scale = 0.4; // the entry's default drawing scale
    std::array<double, 2> anchor{0.5, 0.5};
    double w = 1, h = 1; // prepared image size
};

// Nothing when the packs lack the file or its image is not prepared yet.
using AssetLookup = std::function<std::optional<PlaceableAsset>(const std::string& file)>;

// Looks files up in the catalogue (findByFile and the prepared image); the catalogue must outlive it.
AssetLookup catalogAssetLookup(const AssetCatalog& catalog);

// The same answers for bare file names, copied now from the catalogue's prepared built-in images.
// The catalogue is used from one thread; this copy may then be read from any, so a dialog can take
// it on the interface thread and run a generator on a worker.
AssetLookup frozenCatalogAssetLookup(const AssetCatalog& catalog);

} // namespace kalidora
