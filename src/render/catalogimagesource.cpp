// Sprite images from the asset catalogue: prepared ones at once, the others asked for and tried
// again on a later frame (stage) or prepared on the spot (exports).
#include "assets/assetcatalog.h"
#include "render/maprenderer.h"

namespace kalidora {

SpriteImageSource catalogImageSource() {
    return [](const std::string& key) {
        auto& catalog = AssetCatalog::instance();
        if (auto image = catalog.loaded(key)) return image->image;
        if (!catalog.preparing(key) && catalog.preparationError(key).empty() && catalog.get(key))
            catalog.ensure(key);
        return QImage();
    };
}

SpriteImageSource preparedImageSource() {
    return [](const std::string& key) {
        auto& catalog = AssetCatalog::instance();
        if (auto image = catalog.loaded(key)) return image->image;
        if (!catalog.get(key)) return QImage();
        auto image = catalog.prepareNow(key);
        return image ? image->image : QImage();
    };
}

} // namespace kalidora
