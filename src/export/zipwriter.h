#pragma once
// The Studio package's ZIP archive in its one canonical form: stored entries, UTF-8 names sorted by
// their bytes, the fixed date, nothing optional. The same entries always give the same bytes, which
// is what lets the reader (zipreader.h) prove an archive canonical by writing it again.

#include <QByteArray>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalidora {

struct ZipEntry {
    std::string path; // UTF-8, "/" between folders, no leading "/"
    QByteArray data;
    bool operator==(const ZipEntry&) const = default;
};

inline constexpr std::size_t kZipEntryLimit = 4096;
inline constexpr std::size_t kZipPathLimit = 220; // UTF-16 code units, and bytes in UTF-8

// A path that unpacks to the same file on every system: no empty, "." or ".." segment, no segment
// ending in "." or a space, no device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9), and only letters,
// numbers, ".", "_", space, "(", ")" and "-" in a segment.
bool isPortablePath(std::string_view path);

// The archive of the entries, or a WorldError ("Ruta no portable: {path}", "Ruta duplicada: {path}",
// "Nombre demasiado largo: {path}", "Demasiados archivos para el paquete", "Paquete demasiado grande
// para ZIP v1"). Large archives are checksummed and copied on several threads.
QByteArray writeZip(const std::vector<ZipEntry>& entries);

// CRC-32 of the bytes (zlib's), on several threads when there are many of them.
std::uint32_t zipCrc32(const char* data, std::size_t size);

} // namespace kalidora
