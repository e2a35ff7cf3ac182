/*
 * Wraps one file descriptor with blocking reads and writes that handle short transfers and signal
 * interruptions. Most operations return an empty string on success and the system's message on
 * failure, while reads return an empty optional. A handle is opened, used and closed, and may then
 * be opened again; the destructor closes it but drops any error, so writers should call close
 * themselves.
 */
#include "host/filehandle.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalidora {

namespace {
// Largest step of one transfer, 1 MiB; on Windows it also keeps sizes within the unsigned count
// and int result of the calls.
constexpr std::size_t kChunk = 1 << 20;
} // namespace

std::string systemErrorText(int errnum) {
    return std::generic_category().message(errnum);
}

FileHandle::~FileHandle() {
    close();
}

std::string FileHandle::openForReading(const std::filesystem::path& path) {
    // Releases any file still held, so reopening does not leak its descriptor.
    close();
#ifdef _WIN32
    fd_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    // A signal can interrupt open before it succeeds; that is no real failure, so it is retried.
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
#endif
    return fd_ < 0 ? systemErrorText(errno) : std::string();
}

std::string FileHandle::openForWriting(const std::filesystem::path& path) {
    close();
#ifdef _WIN32
    // Binary mode stops Windows from translating line endings and changing the bytes.
    fd_ = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    do {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
#endif
    return fd_ < 0 ? systemErrorText(errno) : std::string();
}

// May return fewer bytes than asked before the end of the file, so callers must loop until it
// gives 0.
std::optional<std::size_t> FileHandle::readSome(char* buffer, std::size_t size, std::string* error) {
    for (;;) {
#ifdef _WIN32
        const int n = ::_read(fd_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, kChunk)));
#else
        const ssize_t n = ::read(fd_, buffer, size);
#endif
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        if (error) *error = systemErrorText(errno);
        return std::nullopt;
    }
}

template <typename Bytes>
std::optional<Bytes> FileHandle::readUpTo(std::size_t limit, std::string* error, std::size_t expected) {
    using Size = decltype(Bytes().size());
    Bytes out;
    // One byte past the limit is enough to prove excess: with limit 10, a 25-byte file yields 11
    // bytes. SIZE_MAX is kept as it is, because adding 1 would wrap to 0 and read nothing.
    const std::size_t cap = limit == SIZE_MAX ? limit : limit + 1;
    out.reserve(Size(std::min(expected, limit) + 1));
    for (std::size_t old = 0; old < cap;) {
        const std::size_t want = std::min(kChunk, cap - old);
        out.resize(Size(old + want));
        const auto n = readSome(out.data() + old, want, error);
        if (!n) return std::nullopt;
        old += *n;
        // Trims the part the read did not fill, so the next pass continues right after the real
        // data. A short read goes on; zero bytes mark the end.
        out.resize(Size(old));
        if (*n == 0) break;
    }
    return out;
}

std::string FileHandle::writeAll(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t want = std::min(kChunk, bytes.size() - done);
#ifdef _WIN32
        const int n = ::_write(fd_, bytes.data() + done, static_cast<unsigned>(want));
#else
        const ssize_t n = ::write(fd_, bytes.data() + done, want);
#endif
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemErrorText(errno);
        }
        // Zero bytes written without an error would otherwise repeat this loop forever.
        if (n == 0) return systemErrorText(EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Needs an open descriptor, so it must run before close.
std::string FileHandle::syncToDisk() {
#ifdef _WIN32
    if (::_commit(fd_) != 0) return systemErrorText(errno);
#else
    int r;
    do {
        r = ::fsync(fd_);
    } while (r != 0 && errno == EINTR);
    if (r != 0) return systemErrorText(errno);
#endif
    return {};
}

std::string FileHandle::close() {
    if (fd_ < 0) return {};
    const int fd = fd_;
    // Cleared before the system call, so a second close or the destructor does nothing even when
    // this one fails.
    fd_ = -1;
#ifdef _WIN32
    if (::_close(fd) != 0) return systemErrorText(errno);
#else
    // A close interrupted by a signal has still released the descriptor; retrying could close another.
    if (::close(fd) != 0 && errno != EINTR) return systemErrorText(errno);
#endif
    return {};
}

template <typename Bytes>
std::optional<Bytes> readWholeFile(const std::filesystem::path& path, std::size_t limit, bool* tooLarge,
                                   std::string* error) {
    // Reset first, so after an empty result the caller can tell a file over the limit from a
    // failure; being too large leaves error untouched.
    if (tooLarge) *tooLarge = false;
    FileHandle file;
    if (std::string e = file.openForReading(path); !e.empty()) {
        if (error) *error = std::move(e);
        return std::nullopt;
    }
    // Refuse a big file from its size alone instead of reading it first.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > limit) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    auto bytes = file.readUpTo<Bytes>(limit, error, ec ? 0 : static_cast<std::size_t>(size));
    if (!bytes) return std::nullopt;
    // Catches what the size check cannot: a file that grew meanwhile or whose size could not be
    // read.
    if (static_cast<std::size_t>(bytes->size()) > limit) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    return bytes;
}

// The template bodies live in this source file, so each supported byte type must be instantiated
// here; another type would fail to link.
template std::optional<std::string> FileHandle::readUpTo(std::size_t, std::string*, std::size_t);
template std::optional<QByteArray> FileHandle::readUpTo(std::size_t, std::string*, std::size_t);
template std::optional<std::string> readWholeFile(const std::filesystem::path&, std::size_t, bool*,
                                                  std::string*);
template std::optional<QByteArray> readWholeFile(const std::filesystem::path&, std::size_t, bool*,
                                                 std::string*);

} // namespace kalidora
