#pragma once
// Where generator tests find their images: the real built-in packs, or a fixed table of the pack
// images the generators use (manifest names, scales and anchors, one prepared size) for tests
// that work out positions and sizes by hand.

#include "generate/assetlookup.h"

namespace kalidora::testing {

AssetLookup packTableAssets();

// A catalogue of the tests' own with the three built-in packs prepared (loaded on first use;
// needs the Qt application of a QT test).
AssetLookup builtInPackAssets();

// A lookup that knows no file at all.
AssetLookup noAssets();

} // namespace kalidora::testing
