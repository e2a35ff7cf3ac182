#pragma once
// Sprite images from an asset catalogue, for renderers drawing on the catalogue's thread.

#include "render/maprenderer.h"

namespace kalidora {

class AssetCatalog;

// The stage's: prepared images at once; the others are asked for and tried again on a later frame.
SpriteImageSource catalogImageSource(AssetCatalog& catalog);
// An export's: images not prepared yet are prepared before they are drawn.
SpriteImageSource preparedImageSource(AssetCatalog& catalog);

} // namespace kalidora
