/*
 * Walks a folder tree depth first, collects images with their optional JSON side files, then sorts
 * the hits by name. One vector is shared by the whole recursion, so its size enforces the hit
 * limit across all folders. Read errors shorten the list instead of failing the scan.
 */
#include "host/assetscan.h"

#include "base/stablesort.h"
#include "base/utf16.h"
#include "host/filehandle.h"

#include <QString>

#include <algorithm>
#include <system_error>

namespace kalidora {

namespace fs = std::filesystem;

namespace {

// Changes A to Z alone and ignores the locale; other bytes, including UTF-8 sequences, pass
// through.
std::string asciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Names on disk need not be UTF-8; the interface only ever sees UTF-8 text.
std::string displayText(const fs::path& path) {
    std::string s = pathToUtf8(path);
    return isValidUtf8(s) ? s : fromUtf16(toUtf16(s));
}

std::string unicodeLower(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLower().toStdString();
}

// Hidden folders, dependency trees and thumbnail caches hold no images a user means to place.
bool isSkippedFolder(const fs::path& name) {
    const std::string lower = asciiLower(pathToUtf8(name));
    return lower.starts_with(".") || lower == "node_modules" || lower == "thumbs" || lower == "thumbnails";
}

std::optional<std::string> readSideFile(const fs::path& image) {
    fs::path side = image;
    // Swaps the extension, so "casa.png" and "casa.svg" both read "casa.json".
    side.replace_extension("json");
    // Only a plain file: opening a pipe that happens to carry the name would wait forever.
    std::error_code ec;
    if (!fs::is_regular_file(side, ec)) return std::nullopt;
    bool tooLarge = false;
    auto bytes = readWholeFile(side, kSideFileLimit, &tooLarge, nullptr);
    // An unreadable, oversized or non-UTF-8 side file counts as absent; the image is still listed.
    if (!bytes || !isValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

void scanDir(const fs::path& folder, int depth, std::vector<ScanHit>& hits) {
    // The depth limit also ends cycles, since is_directory follows symbolic links.
    if (depth > kScanDepthLimit || hits.size() >= kScanHitLimit) return;
    std::vector<fs::path> folders;
    std::error_code ec;
    // An error ends the walk of this folder but keeps the hits and subfolders found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code kind;
        if (entry.is_directory(kind)) {
            if (!isSkippedFolder(entry.path().filename())) folders.push_back(entry.path());
            continue;
        }
        if (!entry.is_regular_file(kind)) continue;
        std::string ext = pathToUtf8(entry.path().extension());
        // Drops the leading dot, which the extension check does not expect.
        if (!ext.empty()) ext.erase(0, 1);
        ext = asciiLower(std::move(ext));
        if (!isScannableImageExtension(ext)) continue;
        hits.push_back(
            {displayText(entry.path()), displayText(entry.path().stem()), ext, readSideFile(entry.path())});
        if (hits.size() >= kScanHitLimit) return;
    }
    // Subfolders are visited after this folder's own files and in path order, because the
    // directory iterator promises no order.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders) {
        scanDir(sub, depth + 1, hits);
        if (hits.size() >= kScanHitLimit) return;
    }
}

} // namespace

bool isScannableImageExtension(std::string_view ext) {
    return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "webp" || ext == "svg";
}

std::vector<ScanHit> scanAssetFolder(const fs::path& folder) {
    std::vector<ScanHit> hits;
    scanDir(folder, 0, hits);
    // Runs after the cut, so the limit keeps the first hits of the walk, not the first names.
    stableSortByKey(hits, [](const ScanHit& hit) { return unicodeLower(hit.name); });
    return hits;
}

} // namespace kalidora
