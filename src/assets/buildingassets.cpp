/*
 * Connects the building code to an AssetCatalog by wrapping its lookups as two functions.
 */
#include "assets/buildings.h"

namespace kalidora {

// The functions hold a plain pointer, so the catalogue must outlive the returned value.
BuildingAssets buildingAssetsOf(const AssetCatalog& catalog) {
    const AssetCatalog* c = &catalog;
    return {[c](const std::string& file) { return c->findByFile(file); },
            [c](const std::string& key) { return c->loaded(key); }};
}

StampedBuilding stampBuildingRotated(MapDocument& doc, const Building& building, double x, double y,
                                     int steps, const AssetCatalog& catalog) {
    return stampBuildingRotated(doc, building, x, y, steps, buildingAssetsOf(catalog));
}

} // namespace kalidora
