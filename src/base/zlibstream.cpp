/*
 * Compresses and expands whole buffers in memory through zlib's streaming interface, returning the
 * bytes in a string. Compression sizes its output once from zlib's bound, whereas expansion grows
 * its output as it goes, up to the caller's limit. Expansion reports failure as an empty optional
 * plus an optional Spanish message.
 */
#include "base/zlibstream.h"

#include <zlib.h>

namespace kalidora {

std::string zlibDeflate(const std::uint8_t* data, std::size_t size, int level) {
    z_stream zs{};
    deflateInit(&zs, level);
    std::string out;
    // deflateBound is the worst case for the settings chosen by deflateInit, so it must follow
    // that call; the surplus is trimmed at the end.
    out.resize(deflateBound(&zs, static_cast<uLong>(size)));
    zs.next_in = const_cast<Bytef*>(data);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    // Feed in chunks so sizes beyond 4 GiB cannot overflow the 32-bit counters.
    std::size_t left = size;
    int rc;
    do {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        zs.avail_in = chunk;
        left -= chunk;
        zs.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - zs.total_out, 1u << 30));
        // Z_FINISH goes with the last input only, because it closes the stream.
        rc = deflate(&zs, left == 0 ? Z_FINISH : Z_NO_FLUSH);
    } while (rc == Z_OK || (rc == Z_BUF_ERROR && left > 0));
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::optional<std::string> zlibInflate(std::string_view stream, std::string* error, std::size_t limit,
                                       std::size_t sizeHint) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        if (error) *error = "zlib: no se pudo iniciar";
        return std::nullopt;
    }
    std::string out;
    std::size_t cap = sizeHint ? sizeHint : std::max<std::size_t>(stream.size() * 4, 1024);
    cap = std::min(cap, limit == SIZE_MAX ? cap : limit);
    out.resize(std::max<std::size_t>(cap, 1));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    zs.avail_in = static_cast<uInt>(stream.size());
    std::size_t produced = 0;
    int rc = Z_OK;
    while (true) {
        // Growing before each call means inflate always has room. A 100-byte stream with limit
        // 3000 uses buffers of 1024, 2048 and 3000 bytes. Reaching the limit ends the loop as a
        // success with the output cut there.
        if (produced == out.size()) {
            if (produced >= limit) break;
            std::size_t grow = std::min<std::size_t>(out.size() * 2, limit);
            out.resize(std::max(grow, produced + 1));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        const std::size_t room = std::min<std::size_t>(out.size() - produced, 1u << 30);
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // Output room was available, so no progress with no input left means the stream stops
        // short.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            rc = Z_DATA_ERROR;
            if (error) *error = "zlib: datos comprimidos incompletos";
            inflateEnd(&zs);
            return std::nullopt;
        }
        // zlib supplies no message for some codes, such as a required preset dictionary, hence the
        // fallback text.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            if (error) *error = std::string("zlib: ") + (zs.msg ? zs.msg : "datos comprimidos no válidos");
            inflateEnd(&zs);
            return std::nullopt;
        }
    }
    inflateEnd(&zs);
    out.resize(std::min(produced, limit));
    return out;
}

} // namespace kalidora
