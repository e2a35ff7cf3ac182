/*
 * Works out where each part of a stored ZIP goes, then produces its header bytes and checksums.
 * planLayout validates the list, sorts it and assigns offsets; checksum gives the CRCs, copying
 * the data on the way if asked; writeLocalHeader and writeDirectory turn both into bytes. The
 * header writers check nothing themselves: they rely on planLayout to keep names, sizes, offsets
 * and counts within their fields. CRCs handed to writeDirectory must follow the sorted order of
 * the layout, not the order of the given list.
 */
#include "export/ziplayout.h"

#include <zlib.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <thread>

#include "export/zipwriter.h"
#include "world/worldmessage.h"

namespace kalidora::zip {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

[[noreturn]] void fail(const char* key, MessageValues values = {}) {
    throw WorldError(WorldMessage{key, std::move(values)});
}

// ZIP numbers are stored low byte first; shifting gives that order whatever the host's own. The
// result points at the next field, so calls chain.
char* put16(char* out, std::uint16_t v) {
    out[0] = static_cast<char>(v & 0xFF);
    out[1] = static_cast<char>(v >> 8);
    return out + 2;
}

// Accepts 64 bits so sizes and offsets pass unchanged, but writes only the low 32. 0x04034B50
// becomes the bytes 50 4B 03 04.
char* put32(char* out, std::uint64_t v) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return out + 4;
}

char* putName(char* out, std::string_view name) {
    std::memcpy(out, name.data(), name.size());
    return out + name.size();
}

} // namespace

// The names in the result are views into the caller's paths, so those strings must outlive the
// layout.
Layout planLayout(const std::vector<Item>& items) {
    if (items.size() > kZipEntryLimit) fail(ktr("Demasiados archivos para el paquete"));
    std::set<QString> folded;
    for (const Item& item : items) {
        const std::string path(item.path);
        if (!isPortablePath(item.path)) fail(ktr("Ruta no portable: {path}"), {{"path", path}});
        // Two names that differ only in case are one file on Windows and macOS.
        if (!folded.insert(QString::fromUtf8(item.path).toLower()).second)
            fail(ktr("Ruta duplicada: {path}"), {{"path", path}});
        // isPortablePath limits UTF-16 units, this limits stored bytes: 150 letters "é" pass there
        // as 150 units but fail here as 300 bytes.
        if (item.path.size() > kZipPathLimit) fail(ktr("Nombre demasiado largo: {path}"), {{"path", path}});
    }

    Layout layout;
    layout.items.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        layout.items.push_back({.source = i, .name = items[i].path, .size = items[i].size});
    // string_view compares bytes as unsigned values, and a prefix sorts first.
    std::stable_sort(layout.items.begin(), layout.items.end(),
                     [](const PlacedItem& a, const PlacedItem& b) { return a.name < b.name; });

    // One item "a.txt" of 10 bytes sits at offset 0 and ends at 30 + 5 + 10 = 45, where the
    // directory starts. The directory takes 46 + 5 = 51 bytes and the end record 22, so the total
    // is 118.
    std::uint64_t offset = 0;
    for (PlacedItem& item : layout.items) {
        // Both values are checked before they are added, so the 64-bit sum cannot wrap.
        if (offset > kMax32 || item.size > kMax32) fail(ktr("Paquete demasiado grande para ZIP v1"));
        item.offset = offset;
        offset += kLocalHeaderSize + item.name.size() + item.size;
        layout.centralSize += kCentralHeaderSize + item.name.size();
    }
    // The end record holds the directory's offset in 32 bits too: past that the archive would
    // point into the wrong place.
    if (offset > kMax32) fail(ktr("Paquete demasiado grande para ZIP v1"));
    layout.centralOffset = offset;
    layout.total = offset + layout.centralSize + kEndRecordSize;
    return layout;
}

void writeLocalHeader(char* out, const PlacedItem& item, std::uint32_t crc) {
    out = put32(out, kLocalSignature);
    out = put16(out, kVersion);
    out = put16(out, kUtf8Flag);
    out = put16(out, 0); // stored
    out = put16(out, 0); // 00:00:00
    out = put16(out, kDate);
    out = put32(out, crc);
    out = put32(out, item.size);
    out = put32(out, item.size);
    out = put16(out, static_cast<std::uint16_t>(item.name.size()));
    out = put16(out, 0); // no extra field
    putName(out, item.name);
}

// Offsets and sizes repeat those of the local headers, so both must come from the same layout.
void writeDirectory(char* out, const Layout& layout, const std::vector<std::uint32_t>& crcs) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const PlacedItem& item = layout.items[i];
        out = put32(out, kCentralSignature);
        out = put16(out, kVersion); // made by
        out = put16(out, kVersion); // needed
        out = put16(out, kUtf8Flag);
        out = put16(out, 0);
        out = put16(out, 0);
        out = put16(out, kDate);
        out = put32(out, crcs[i]);
        out = put32(out, item.size);
        out = put32(out, item.size);
        out = put16(out, static_cast<std::uint16_t>(item.name.size()));
        out = put16(out, 0); // extra field
        out = put16(out, 0); // comment
        out = put16(out, 0); // disk
        out = put16(out, 0); // internal attributes
        out = put32(out, 0); // external attributes
        out = put32(out, item.offset);
        out = putName(out, item.name);
    }
    // planLayout caps the list at kZipEntryLimit, 4096, so the count fits in 16 bits.
    const auto count = static_cast<std::uint16_t>(layout.items.size());
    out = put32(out, kEndSignature);
    out = put16(out, 0);
    out = put16(out, 0);
    // The count goes in twice, for this disk and for the whole archive, which are equal because
    // there is a single disk.
    out = put16(out, count);
    out = put16(out, count);
    out = put32(out, layout.centralSize);
    out = put32(out, layout.centralOffset);
    put16(out, 0);
}

// Cuts the spans into pieces, sums each piece on its own and joins the results per span.
// Destinations must not overlap, since pieces may be copied at the same time.
std::vector<std::uint32_t> checksum(const std::vector<Span>& spans) {
    // Pieces big enough to keep a thread busy, copied and summed in blocks that stay in the cache.
    constexpr std::size_t kPiece = std::size_t(4) << 20;
    constexpr std::size_t kBlock = std::size_t(64) << 10;
    constexpr std::size_t kThreadedFrom = std::size_t(16) << 20;
    struct Piece {
        std::size_t span;
        std::size_t begin;
        std::size_t size;
        uLong crc;
    };
    // A 10 MiB span gives pieces of 4, 4 and 2 MiB, while an empty span gives none. Pieces of one
    // span stay in ascending order, which the joining step below needs.
    std::vector<Piece> pieces;
    std::size_t total = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t begin = 0; begin < spans[i].size; begin += kPiece)
            pieces.push_back({i, begin, std::min(kPiece, spans[i].size - begin), 0});
        total += spans[i].size;
    }
    const auto work = [&](Piece& p) {
        const Span& s = spans[p.span];
        uLong crc = crc32(0, nullptr, 0);
        for (std::size_t at = 0; at < p.size; at += kBlock) {
            const std::size_t n = std::min(kBlock, p.size - at);
            const char* from = s.from + p.begin + at;
            // After the copy the sum reads the destination, so the CRC covers the bytes that were
            // actually placed there.
            if (s.to) {
                std::memcpy(s.to + p.begin + at, from, n);
                from = s.to + p.begin + at;
            }
            crc = crc32(crc, reinterpret_cast<const Bytef*>(from), static_cast<uInt>(n));
        }
        p.crc = crc;
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, hence the minimum of one core above. A 20 MiB span makes
    // five pieces, so at most five threads run even with eight cores.
    const std::size_t threads = total < kThreadedFrom ? 1 : std::min<std::size_t>({8, cores, pieces.size()});
    if (threads <= 1) {
        for (Piece& p : pieces)
            work(p);
    } else {
        // The shared counter hands each piece to one thread only, so the CRC fields need no lock.
        // The joins below finish before those fields are read.
        std::atomic<std::size_t> next{0};
        const auto worker = [&] {
            for (std::size_t i = next++; i < pieces.size(); i = next++)
                work(pieces[i]);
        };
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread works as well.
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(worker);
        worker();
        for (auto& t : pool)
            t.join();
    }

    // Spans without pieces keep this initial value, the CRC of no bytes.
    std::vector<std::uint32_t> crcs(spans.size(), static_cast<std::uint32_t>(crc32(0, nullptr, 0)));
    std::vector<bool> started(spans.size(), false);
    for (const Piece& p : pieces) {
        // crc32_combine needs the left CRC, the right CRC and the length of the right part, so
        // pieces must be joined in order. The first piece is taken as it is.
        crcs[p.span] = static_cast<std::uint32_t>(
            started[p.span] ? crc32_combine(crcs[p.span], p.crc, static_cast<z_off_t>(p.size)) : p.crc);
        started[p.span] = true;
    }
    return crcs;
}

} // namespace kalidora::zip
