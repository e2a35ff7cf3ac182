#pragma once
// Decoding of the pictures the program reads (PNG, JPEG, WebP, GIF, SVG) into premultiplied ARGB
// images, and SVG rendering at a chosen size.

#include <optional>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kalidora {

// "png", "jpeg", "webp", "gif", "svg" or "" from the first bytes.
std::string sniffImageFormat(const QByteArray& bytes);

// The picture at its natural size (an SVG at its width and height or view box, 300 × 150 when it
// names neither), or nothing with a reason in `error`.
std::optional<QImage> decodeImage(const QByteArray& bytes, std::string* error = nullptr);

// The natural size of an SVG, or nothing when the bytes are not a readable SVG.
std::optional<QSize> svgNaturalSize(const QByteArray& svg);

// SVG bytes drawn onto a transparent image of the given size (stretched to it).
std::optional<QImage> renderSvg(const QByteArray& svg, QSize size, std::string* error = nullptr);

} // namespace kalidora
