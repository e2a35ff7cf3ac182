#pragma once
// Lists the images of a user's folder and the subfolders below it, with their JSON side files.

#include "host/storagecommands.h"

#include <filesystem>
#include <vector>

namespace kalidora {

// The hits of an existing folder, walked at most four levels down and cut at 4,000 hits, sorted
// by lower-cased name (stable, so equal names keep the walk order). Unreadable parts are skipped.
std::vector<ScanHit> scanAssetFolder(const std::filesystem::path& folder);

// "png", "jpg", "jpeg", "webp" or "svg" in lower case.
bool isScannableImageExtension(std::string_view lowerExt);

} // namespace kalidora
