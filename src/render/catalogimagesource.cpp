/*
 * Builds the callbacks through which a renderer fetches sprite images by key; both hold the
 * catalogue by reference, so it must outlive them.
 */
#include "render/catalogimagesource.h"

#include "assets/assetcatalog.h"

namespace kalidora {

SpriteImageSource catalogImageSource(AssetCatalog& catalog) {
    return [&catalog](const std::string& key) {
        if (auto image = catalog.loaded(key)) return image->image;
        // A key with a recorded error is not requested again, so a broken asset does not restart
        // on each frame.
        if (!catalog.preparing(key) && catalog.preparationError(key).empty() && catalog.get(key))
            catalog.ensure(key);
        return QImage();
    };
}

SpriteImageSource preparedImageSource(AssetCatalog& catalog) {
    return [&catalog](const std::string& key) {
        if (auto image = catalog.loaded(key)) return image->image;
        if (!catalog.get(key)) return QImage();
        auto image = catalog.prepareNow(key);
        return image ? image->image : QImage();
    };
}

} // namespace kalidora
