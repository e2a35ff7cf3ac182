#pragma once
// The host's ten storage commands: the only way the program touches the disk. Each is a plain
// function of typed arguments that answers a result or a Spanish error text shown to the user
// unchanged; none of them ever throws. They may run on any thread; the interface queues them on
// the one storage thread (`host::enqueue`), which answers them in arrival order.

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QPromise>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/error.h"
#include "host/pathtext.h"

namespace kalidora {

// What a command answered: its value, or the error text when `ok` is false.
template <typename T> struct StorageResult {
    bool ok = true;
    T value{};
    std::string error;

    static StorageResult success(T v) { return {true, std::move(v), {}}; }
    static StorageResult failure(std::string e) { return {false, T{}, std::move(e)}; }
    // The value; a failure becomes the KalidoraError that interface operations raise.
    T take() && {
        if (!ok) throw KalidoraError(error);
        return std::move(value);
    }
};

// The answer of a command that answers nothing but whether it worked.
template <> struct StorageResult<void> {
    bool ok = true;
    std::string error;

    static StorageResult success() { return {}; }
    static StorageResult failure(std::string e) { return {false, std::move(e)}; }
    void take() && {
        if (!ok) throw KalidoraError(error);
    }
};
using CommandResult = StorageResult<void>;

// One image copied beside a saved map: `src` an absolute path, `rel` where the copy goes relative
// to the map's folder ("assets/" + a file name). Both UTF-8 texts, echoed in warnings as given.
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

// The bytes of an image file and the media type its extension names.
struct AssetFile {
    QByteArray bytes;
    std::string mediaType; // "image/png", "image/jpeg", "image/webp" or "image/svg+xml"
};

// Limits in bytes; a size over the limit is strictly greater.
inline constexpr std::size_t kTextReadLimit = 67108864;
inline constexpr std::size_t kTextWriteLimit = 67108864;
inline constexpr std::size_t kBinaryWriteLimit = 134217728;
inline constexpr std::size_t kAssetReadLimit = 100663296;
inline constexpr std::size_t kSideFileLimit = 262144;
inline constexpr std::size_t kScanHitLimit = 4000;
inline constexpr int kScanDepthLimit = 4;

namespace host {

using Path = std::filesystem::path; // build one from UTF-8 text with pathFromUtf8

StorageResult<std::string> fileRead(const Path& path);
CommandResult fileSave(const Path& path, std::string_view contents);
// Saves the map text, then copies its images; the answer lists one warning per failed copy.
StorageResult<std::vector<std::string>> projectSave(const Path& path, std::string_view contents,
                                                    const std::vector<CopyPair>& copies);
// A PNG picture, and a ZIP package; the bytes are checked for their signature before writing.
CommandResult binarySave(const Path& path, QByteArrayView png);
CommandResult packageSave(const Path& path, QByteArrayView zip);
StorageResult<std::vector<ScanHit>> scanAssets(const Path& folder);
StorageResult<AssetFile> readAsset(const Path& path);
CommandResult autosaveWrite(std::string_view contents);
// Nothing when there is no autosave.
StorageResult<std::optional<std::string>> autosaveRead();
CommandResult autosaveClear();

// Runs `task` on the storage thread after every task queued before it.
void runOnStorageThread(std::function<void()> task);

// Queues a command (any callable answering a StorageResult) on the storage thread; the future
// holds its answer. Arguments are captured by the callable, so they live until it has run.
template <typename Command> QFuture<std::invoke_result_t<Command&>> enqueue(Command command) {
    using Result = std::invoke_result_t<Command&>;
    // A promise rather than QtConcurrent::run: waiting on a QtConcurrent future runs a still-queued
    // task on the waiting thread, which would overtake earlier commands and block the interface.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    runOnStorageThread([promise, command = std::move(command)]() mutable {
        promise->addResult(command());
        promise->finish();
    });
    return future;
}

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
