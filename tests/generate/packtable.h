#pragma once
// The pack images the generators use, with their manifest names, scales and anchors and a fixed
// prepared size, so generator tests run without decoding the packs.

#include "generate/assetlookup.h"

namespace kalidora::testing {

AssetLookup packTableAssets();

// A lookup that knows no file at all.
AssetLookup noAssets();

} // namespace kalidora::testing
