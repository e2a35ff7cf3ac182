#pragma once
// A fast PNG writer. Rows are filtered with a per-row choice and compressed at a low zlib level in
// horizontal bands on several threads; the bands are stitched into one zlib stream, each primed
// with the 32 KiB before it, so the file stays close to what one long stream would give.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace kalidora {

struct PngOptions {
    enum class Filter { Adaptive, None, Sub, Up, Average, Paeth };
    int level = 3;                    // zlib level 0..9
    Filter filter = Filter::Adaptive; // Adaptive: per row, the filter with the smallest residue
    int threads = 0;                  // 0: one per core (at most 8); 1: the calling thread only
    bool keepAlpha = false;           // write RGBA even when every pixel is opaque
    // Text chunks (iTXt, UTF-8, uncompressed) right after the header: keyword (1 to 79 printable
    // ASCII characters, single spaces inside only) and text. Other keywords are left out.
    std::vector<std::pair<std::string, std::string>> text = {};
};

// PNG bytes of the image with straight (un-premultiplied) colours; 8-bit RGBA, or RGB when the
// image is opaque. Empty for a null image.
QByteArray encodePng(const QImage& image, const PngOptions& options = {});

// The text of the first tEXt or iTXt chunk with that keyword (a compressed iTXt is inflated, up to
// 1 MiB), or nothing. Damaged or hostile chunk lengths end the search; nothing is read past the end.
std::optional<std::string> readPngText(QByteArrayView png, std::string_view keyword);

std::string encodePngBase64(const QImage& image, const PngOptions& options = {});
std::string pngDataUrl(const QImage& image, const PngOptions& options = {}); // "data:image/png;base64,..."

} // namespace kalidora
