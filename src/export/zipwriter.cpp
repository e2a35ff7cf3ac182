/*
 * Decides which paths a package may hold and assembles the archive in memory. writeZip has
 * planLayout validate and place the entries, which calls back to isPortablePath for each path. It
 * then copies and checksums the data before writing the headers, because these carry the CRCs.
 */
#include "export/zipwriter.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "export/ziplayout.h"

namespace kalidora {

namespace {

// Only the text before the first dot counts, in either case, so "nul.txt" is refused. Without a
// dot, indexOf gives -1 and left returns the whole segment. "COM10" passes because its stem has
// five characters.
bool isDeviceName(const QString& segment) {
    const QString stem = segment.left(segment.indexOf('.')).toUpper();
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    return stem.size() == 4 && (stem.startsWith("COM") || stem.startsWith("LPT")) && stem[3] >= '0' &&
           stem[3] <= '9';
}

// Combining marks are not in the list, so an "é" written as "e" plus a separate accent is refused
// while the single character passes.
bool isPortableCharacter(char32_t c) {
    if (c == '.' || c == '_' || c == ' ' || c == '(' || c == ')' || c == '-') return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

bool isPortableSegment(const QString& segment) {
    if (segment.isEmpty() || segment == "." || segment == "..") return false;
    if (segment.endsWith('.') || segment.endsWith(' ')) return false;
    // Goes by whole code points, so a letter stored as a surrogate pair is classified as one
    // character.
    for (const char32_t c : segment.toUcs4())
        if (!isPortableCharacter(c)) return false;
    return !isDeviceName(segment);
}

} // namespace

bool isPortablePath(std::string_view path) {
    // Bytes that are not UTF-8 decode to U+FFFD, which is no letter: such a path is refused.
    const QString text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    if (text.isEmpty() || static_cast<std::size_t>(text.size()) > kZipPathLimit) return false;
    if (text.contains('\\') || text.contains(':')) return false;
    // split keeps empty parts, so "/a", "a/" and "a//b" are all refused through their empty
    // segment.
    for (const QString& segment : text.split('/'))
        if (!isPortableSegment(segment)) return false;
    return true;
}

// The items and the layout hold views into the entries' paths, so the entries must stay unchanged
// until the directory is written.
QByteArray writeZip(const std::vector<ZipEntry>& entries) {
    std::vector<zip::Item> items;
    items.reserve(entries.size());
    for (const ZipEntry& e : entries)
        items.push_back({e.path, static_cast<std::uint64_t>(e.data.size())});
    const zip::Layout layout = zip::planLayout(items);

    // One allocation of the final size; every byte of it is written below.
    QByteArray archive(static_cast<qsizetype>(layout.total), Qt::Uninitialized);
    char* out = archive.data();
    std::vector<zip::Span> spans;
    spans.reserve(layout.items.size());
    // Spans follow archive order, so crcs[i] belongs to layout.items[i]; source leads back to the
    // entry in the caller's order.
    for (const zip::PlacedItem& item : layout.items)
        spans.push_back({entries[item.source].data.constData(), out + item.dataOffset(), item.size});
    const std::vector<std::uint32_t> crcs = zip::checksum(spans);
    for (std::size_t i = 0; i < layout.items.size(); ++i)
        zip::writeLocalHeader(out + layout.items[i].offset, layout.items[i], crcs[i]);
    zip::writeDirectory(out + layout.centralOffset, layout, crcs);
    return archive;
}

// With no destination nothing is copied. There is one result per span, so front() is valid even
// for zero bytes.
std::uint32_t zipCrc32(const char* data, std::size_t size) {
    return zip::checksum({{data, nullptr, size}}).front();
}

} // namespace kalidora
