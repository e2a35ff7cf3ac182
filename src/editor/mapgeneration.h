#pragma once
// Themed generation from the editor: the catalogue copy a generator reads on a worker thread.

#include "generate/assetlookup.h"

namespace kalidora {

// Answers exactly as catalogAssetLookup would now, from a copy of the built-in entries and their
// prepared sizes taken on the catalogue's thread; the copy can then be read on a worker thread
// while the catalogue keeps changing. One lookup serves one thread at a time.
AssetLookup catalogSnapshotLookup(const AssetCatalog& catalog);

} // namespace kalidora
