#include "export/zipreader.h"

#include <cstring>
#include <optional>
#include <set>

#include "base/utf16.h"
#include "export/ziplayout.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

std::uint32_t get16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8);
}

std::uint32_t get32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

struct Found {
    std::string name;
    std::uint64_t dataOffset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

// A failure met during the walk, reported only once every entry before it has passed its
// checksum, so the first fault in archive order is the one the user hears about.
struct Pending {
    WorldMessage message;
    std::size_t checkedEntries = 0; // how many entries must pass their checksum first
};

} // namespace

std::vector<ZipEntry> readCanonicalZip(QByteArrayView archive) {
    const char* bytes = archive.data();
    const auto size = static_cast<std::uint64_t>(archive.size());

    std::vector<Found> found;
    std::set<std::string> names;
    std::optional<Pending> pending;
    std::uint64_t at = 0;
    while (size - at >= zip::kLocalHeaderSize && get32(bytes + at) == zip::kLocalSignature) {
        const char* h = bytes + at;
        if (get16(h + 6) != zip::kUtf8Flag || get16(h + 8) != 0) {
            pending = Pending{{ktr("ZIP comprimido o no UTF-8"), {}}, found.size()};
            break;
        }
        const std::uint64_t dataSize = get32(h + 18);
        const std::uint64_t nameSize = get16(h + 26), extraSize = get16(h + 28);
        // Lengths that reach past the end would have the walk read beyond the archive.
        if (dataSize != get32(h + 22) ||
            zip::kLocalHeaderSize + nameSize + extraSize + dataSize > size - at) {
            pending = Pending{{ktr("Tamaño de entrada incoherente"), {}}, found.size()};
            break;
        }
        Found f;
        f.name = fromUtf16(toUtf16(std::string_view(h + zip::kLocalHeaderSize, nameSize)));
        f.dataOffset = at + zip::kLocalHeaderSize + nameSize + extraSize;
        f.size = dataSize;
        f.crc = get32(h + 14);
        at = f.dataOffset + dataSize;
        const bool repeated = !names.insert(f.name).second;
        found.push_back(std::move(f));
        if (repeated) {
            pending = Pending{{ktr("Ruta duplicada: {path}"), {{"path", found.back().name}}}, found.size()};
            break;
        }
    }

    // Checksums of everything met, copying each entry's data out on the way.
    const std::size_t checked = pending ? pending->checkedEntries : found.size();
    std::vector<ZipEntry> entries(checked);
    std::vector<zip::Span> spans(checked);
    for (std::size_t i = 0; i < checked; ++i) {
        entries[i].path = found[i].name;
        entries[i].data = QByteArray(static_cast<qsizetype>(found[i].size), Qt::Uninitialized);
        spans[i] = {bytes + found[i].dataOffset, entries[i].data.data(),
                    static_cast<std::size_t>(found[i].size)};
    }
    const std::vector<std::uint32_t> crcs = zip::checksum(spans);
    for (std::size_t i = 0; i < checked; ++i)
        if (crcs[i] != found[i].crc)
            throw WorldError({ktr("CRC inválido: {name}"), {{"name", found[i].name}}});
    if (pending) throw WorldError(pending->message);

    // Writing the entries again must give these very bytes. The data would land where it was read
    // from, so comparing the headers, the directory and the data positions proves it.
    std::vector<zip::Item> items;
    items.reserve(found.size());
    for (const Found& f : found)
        items.push_back({f.name, f.size});
    const zip::Layout layout = zip::planLayout(items);
    const auto notCanonical = [] {
        return WorldError({ktr("El ZIP no es canónico para Kalidora Studio"), {}});
    };
    if (layout.total != size) throw notCanonical();
    std::vector<std::uint32_t> sortedCrcs;
    sortedCrcs.reserve(layout.items.size());
    std::string header;
    for (const zip::PlacedItem& item : layout.items) {
        const Found& f = found[item.source];
        if (item.dataOffset() != f.dataOffset) throw notCanonical();
        header.resize(zip::kLocalHeaderSize + item.name.size());
        zip::writeLocalHeader(header.data(), item, f.crc);
        if (std::memcmp(header.data(), bytes + item.offset, header.size()) != 0) throw notCanonical();
        sortedCrcs.push_back(f.crc);
    }
    std::string directory(layout.centralSize + zip::kEndRecordSize, '\0');
    zip::writeDirectory(directory.data(), layout, sortedCrcs);
    if (std::memcmp(directory.data(), bytes + layout.centralOffset, directory.size()) != 0)
        throw notCanonical();
    return entries;
}

} // namespace kalidora
