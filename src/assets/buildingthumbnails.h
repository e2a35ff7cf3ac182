#pragma once
// Palette pictures of the buildings: a top-down schematic drawn from the record (floor, perimeter
// with its door, extra lines, furniture), door at the bottom, without the roof.

#include <QFuture>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "assets/buildings.h"

namespace kalidora {

inline constexpr int kBuildingThumbnailSize = 148;

// The picture as PNG image text ("data:image/png;base64,..."), its longer side 2 × size pixels.
// Pieces whose image `assets` does not have yet are left out. Empty text when drawing failed.
std::string buildingThumbnail(const Building& building, int size, const BuildingAssets& assets);

// Pictures made once per building id and size, after the pieces' images have been prepared.
class BuildingThumbnails {
public:
    // The catalogue must outlive this.
    explicit BuildingThumbnails(AssetCatalog& catalog);

    // Finishes (on the catalogue's thread) with the picture, or with empty text when it could not
    // be made; an empty result is kept too, so a failing building is not redrawn on every request.
    QFuture<std::string> request(const Building& building, int size = kBuildingThumbnailSize);

    // The finished picture, or nothing while it is not ready.
    std::optional<std::string> cached(const std::string& id, int size = kBuildingThumbnailSize) const;

private:
    AssetCatalog* catalog_;
    std::map<std::pair<std::string, int>, QFuture<std::string>> cache_;
};

} // namespace kalidora
