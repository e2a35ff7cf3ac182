#pragma once
// A fast PNG writer. Rows are filtered with a per-row choice and compressed at a low zlib level in
// horizontal bands on several threads; the bands are stitched into one zlib stream, each primed
// with the 32 KiB before it, so the file stays close to what one long stream would give.

#include <string>

#include <QByteArray>
#include <QImage>

namespace kalidora {

struct PngOptions {
    enum class Filter { Adaptive, None, Sub, Up, Average, Paeth };
    int level = 3;                    // zlib level 0..9
    Filter filter = Filter::Adaptive; // Adaptive: per row, the filter with the smallest residue
    int threads = 0;                  // 0: one per core (at most 8); 1: the calling thread only
    bool keepAlpha = false;           // write RGBA even when every pixel is opaque
};

// PNG bytes of the image with straight (un-premultiplied) colours; 8-bit RGBA, or RGB when the
// image is opaque. Empty for a null image.
QByteArray encodePng(const QImage& image, const PngOptions& options = {});

std::string encodePngBase64(const QImage& image, const PngOptions& options = {});
std::string pngDataUrl(const QImage& image, const PngOptions& options = {}); // "data:image/png;base64,..."

} // namespace kalidora
