#pragma once
// The host's ten storage commands: the only way the program touches the disk. Each takes a record
// of named arguments and answers a result or a Spanish error text shown to the user unchanged.

#include <QFuture>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/jsonvalue.h"

namespace kalidora {

struct CommandResult {
    bool ok = true;
    Json value;        // the result (null for "nothing")
    std::string error; // the Spanish error text when !ok
    static CommandResult success(Json v = nullptr) { return {true, std::move(v), {}}; }
    static CommandResult failure(std::string e) { return {false, nullptr, std::move(e)}; }
};

struct CopyPair {
    std::string src;
    std::string rel;
    bool operator==(const CopyPair&) const = default;
};

struct ScanHit {
    std::string path;
    std::string name;
    std::string ext;
    std::optional<std::string> meta;
    bool operator==(const ScanHit&) const = default;
};

// Limits in bytes; a size over the limit is strictly greater.
inline constexpr std::size_t kTextReadLimit = 67108864;
inline constexpr std::size_t kTextWriteLimit = 67108864;
inline constexpr std::size_t kBinaryWriteLimit = 134217728;
inline constexpr std::size_t kAssetReadLimit = 100663296;
inline constexpr std::size_t kSideFileLimit = 262144;
inline constexpr std::size_t kScanHitLimit = 4000;
inline constexpr int kScanDepthLimit = 4;

// The single entry point: runs one command synchronously on the calling thread.
CommandResult runHostCommand(std::string_view name, const Json& args);

// The same, queued: commands run one at a time, in arrival order, on one worker thread.
QFuture<CommandResult> submitHostCommand(std::string name, Json args);

// Typed calls over runHostCommand (synchronous; the bridge queues them).
namespace host {
CommandResult fileRead(const std::string& path);
CommandResult fileSave(const std::string& path, const std::string& contents);
CommandResult projectSave(const std::string& path, const std::string& contents, const std::vector<CopyPair>& copies);
CommandResult binarySave(const std::string& path, const std::string& base64);
CommandResult packageSave(const std::string& path, const std::string& base64);
CommandResult scanAssets(const std::string& folder);
CommandResult readAssetB64(const std::string& path);
CommandResult autosaveWrite(const std::string& contents);
CommandResult autosaveRead();
CommandResult autosaveClear();

// The records as they travel between interface and host, and back (tolerant of missing fields).
Json copiesToJson(const std::vector<CopyPair>& copies);
Json scanHitsToJson(const std::vector<ScanHit>& hits);
std::vector<ScanHit> scanHitsFromJson(const Json& value);
std::vector<std::string> warningsFromJson(const Json& value);
} // namespace host

// The folder "com.kalidora.maps" inside the per-user application-data folder, or the folder named
// by KALIDORA_MAPS_DATA_DIR; nothing with the reason when it cannot be determined.
std::optional<std::string> appDataFolder(std::string* error = nullptr);
std::optional<std::string> autosaveSlotPath(std::string* error = nullptr);

// The safe-write procedure every writing command uses: a temporary "<name>.tmp-<nanoseconds>"
// beside the target, forced to disk, renamed over it; missing parent folders are created.
// Empty on success, else the failure (the target is then unchanged).
std::string writeAtomic(const std::string& path, std::string_view bytes);

} // namespace kalidora
