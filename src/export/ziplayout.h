#pragma once
// What the canonical ZIP writer and its proving reader share: where every byte of an archive goes
// for a list of paths and sizes, the header bytes themselves, and the checksum pass.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalidora::zip {

inline constexpr std::uint32_t kLocalSignature = 0x04034B50;
inline constexpr std::uint32_t kCentralSignature = 0x02014B50;
inline constexpr std::uint32_t kEndSignature = 0x06054B50;
inline constexpr std::uint16_t kVersion = 20;
inline constexpr std::uint16_t kUtf8Flag = 0x0800;
inline constexpr std::uint16_t kDate = 33; // 1 January 1980, the earliest a ZIP can say
inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndRecordSize = 22;
inline constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

struct Item {
    std::string_view path;
    std::uint64_t size = 0;
};

struct PlacedItem {
    std::size_t source = 0; // index in the given list
    std::string_view name;  // UTF-8 bytes as stored
    std::uint64_t size = 0;
    std::uint64_t offset = 0; // of the local header
    std::uint64_t dataOffset() const { return offset + kLocalHeaderSize + name.size(); }
};

struct Layout {
    std::vector<PlacedItem> items; // in archive order
    std::uint64_t centralOffset = 0;
    std::uint64_t centralSize = 0;
    std::uint64_t total = 0;
};

// The checks of the writer, in its order, then the archive order and the offsets; a WorldError
// carries the first failure.
Layout planLayout(const std::vector<Item>& items);

// The local header and name of an item (kLocalHeaderSize + name bytes).
void writeLocalHeader(char* out, const PlacedItem& item, std::uint32_t crc);
// The central directory followed by the end record (centralSize + kEndRecordSize bytes);
// `crcs` are indexed like `layout.items`.
void writeDirectory(char* out, const Layout& layout, const std::vector<std::uint32_t>& crcs);

// One run of bytes to checksum, copied to `to` on the way when it is set.
struct Span {
    const char* from = nullptr;
    char* to = nullptr;
    std::size_t size = 0;
};
// The CRC-32 of each span, spread over several threads when there is enough to do.
std::vector<std::uint32_t> checksum(const std::vector<Span>& spans);

} // namespace kalidora::zip
