#pragma once
// Decoding image files for the asset library over the drawing surface's codecs. Every decode
// checks the size the file declares against the decode limits before any pixel is allocated.

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>

#include "assets/imagehelpers.h"

namespace kalidora {

// "png", "jpeg", "webp", "svg" from a media type ("image/svg+xml" -> "svg"); empty when unknown.
std::string imageFormatForType(const std::string& mime);
// The media type of a file name's extension ("a/b.SVG" -> "image/svg+xml"); empty when unknown.
std::string imageTypeForFile(const std::string& fileName);

// Decodes image bytes of the given format ("" = detect from the bytes). With maxSide > 0 the
// longer side is brought down to it with high-quality smoothing (SVG is rendered at that size).
// The result is premultiplied ARGB32; a null image means failure, `error` then holds the reason.
// Pictures declaring a side above `sideLimit` (or beyond the decode limits) are refused before
// decoding.
QImage decodePicture(const QByteArray& bytes, const std::string& format, int maxSide = 0,
                     std::string* error = nullptr, std::int64_t sideLimit = kMaxDecodeSide);

// High-quality scaling to exactly w x h.
QImage scaleSmooth(const QImage& image, int w, int h);

} // namespace kalidora
