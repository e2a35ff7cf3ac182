/*
 * Funnels byte writes and file copies through writeAtomicWith, which fills a temporary file,
 * syncs, closes and renames it. Each step runs only if the earlier ones succeeded, except close,
 * which runs either way. The first error is the one returned.
 */
#include "host/safewrite.h"

#include "host/filehandle.h"
#include "host/storagecommands.h"

#include <chrono>
#include <system_error>
#include <vector>

namespace kalidora {

namespace fs = std::filesystem;

fs::path temporaryPathFor(const fs::path& target) {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    fs::path name = target.filename();
    if (name.empty()) name = "archivo";
    name += ".tmp-" + std::to_string(ns < 0 ? 0 : ns);
    return target.parent_path() / name;
}

std::string writeAtomicWith(const fs::path& target, const std::function<std::string(FileHandle&)>& fill) {
    const fs::path parent = target.parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) return ec.message();
    }
    // Sharing the target's folder normally keeps both on one file system, which a replacing rename
    // requires.
    const fs::path temp = temporaryPathFor(target);
    FileHandle file;
    if (std::string e = file.openForWriting(temp); !e.empty()) return e;

    std::string error = fill(file);
    if (error.empty()) error = file.syncToDisk();
    // Closed before the rename and removal below, since Windows can refuse both on an open file. A
    // close error counts only when nothing failed earlier.
    if (std::string e = file.close(); error.empty()) error = e;
    if (error.empty()) {
        std::error_code ec;
        fs::rename(temp, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        // A failed cleanup is ignored so that it cannot hide the original error.
        std::error_code ignored;
        fs::remove(temp, ignored);
    }
    return error;
}

std::string writeAtomicPath(const fs::path& target, std::string_view bytes) {
    return writeAtomicWith(target, [bytes](FileHandle& file) { return file.writeAll(bytes); });
}

std::string writeAtomic(const std::string& path, std::string_view bytes) {
    if (hasNulCharacter(path)) return kNulInPathError;
    return writeAtomicPath(pathFromUtf8(path), bytes);
}

std::string copyFileAtomic(const fs::path& source, const fs::path& target) {
    FileHandle in;
    // Opened first, so a missing source creates neither folders nor a temporary file.
    if (std::string e = in.openForReading(source); !e.empty()) return e;
    return writeAtomicWith(target, [&in](FileHandle& out) {
        std::vector<char> buffer(1 << 20);
        std::string error;
        for (;;) {
            const auto n = in.readSome(buffer.data(), buffer.size(), &error);
            if (!n) return error;
            if (*n == 0) return std::string();
            if (std::string e = out.writeAll(std::string_view(buffer.data(), *n)); !e.empty()) return e;
        }
    });
}

} // namespace kalidora
