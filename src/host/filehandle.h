#pragma once
// Whole-file reads and writes on a raw descriptor, so a write can be forced to the disk before the
// file is closed and every failure carries the system's own description.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/pathtext.h"

namespace kalidora {

// The system's description of an errno value, e.g. "No such file or directory".
std::string systemErrorText(int errnum);

class FileHandle {
public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // Empty on success, else the failure.
    std::string openForReading(const std::filesystem::path& path);
    // Creates the file or truncates an existing one.
    std::string openForWriting(const std::filesystem::path& path);

    // Reads up to `limit` + 1 bytes, so a caller can tell "exactly the limit" from "over it";
    // `expected` is the size the file is thought to have, to allocate once. `Bytes` is std::string
    // or QByteArray.
    template <typename Bytes = std::string>
    std::optional<Bytes> readUpTo(std::size_t limit, std::string* error, std::size_t expected = 0);
    // Reads into the buffer; 0 at the end of the file, nothing on failure.
    std::optional<std::size_t> readSome(char* buffer, std::size_t size, std::string* error);
    std::string writeAll(std::string_view bytes);
    std::string syncToDisk();
    std::string close();

private:
    int fd_ = -1;
};

// The whole file as bytes (std::string or QByteArray); `tooLarge` is set when it holds more than
// `limit` bytes.
template <typename Bytes = std::string>
std::optional<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit, bool* tooLarge,
                                   std::string* error);

} // namespace kalidora
