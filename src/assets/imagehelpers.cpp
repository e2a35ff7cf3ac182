/*
 * Reads type and size straight from PNG and JPEG headers, converts between bytes, base64 and data
 * addresses, and builds cropped pictures and art records from them. The header readers work on
 * byte offsets without decoding, which lets decodePicture use imageSize to reject a picture early.
 * coverCrop goes the other way and calls decodePicture, then draws the result on a Surface and
 * encodes it as PNG.
 */
#include "assets/imagehelpers.h"

#include <QImage>

#include <algorithm>

#include "assets/imagecodec.h"
#include "base/base64.h"
#include "base/numeric.h"
#include "render/surface/surface.h"

namespace kalidora {

namespace {

unsigned byteAt(std::string_view b, std::size_t i) {
    // Plain char may be signed, so without the cast a byte of 255 would read as -1 and corrupt the
    // shifts and comparisons.
    return static_cast<unsigned char>(b[i]);
}
// The readers of 2 and 4 bytes do no bounds check; callers must make sure that the whole number
// lies inside the view.
unsigned be16(std::string_view b, std::size_t i) {
    return (byteAt(b, i) << 8) | byteAt(b, i + 1);
}
std::uint32_t be32(std::string_view b, std::size_t i) {
    return (std::uint32_t(byteAt(b, i)) << 24) | (std::uint32_t(byteAt(b, i + 1)) << 16) |
           (std::uint32_t(byteAt(b, i + 2)) << 8) | std::uint32_t(byteAt(b, i + 3));
}

constexpr unsigned char kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

bool hasPngSignature(std::string_view b) {
    if (b.size() < 8) return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (byteAt(b, i) != kPngSignature[i]) return false;
    return true;
}

} // namespace

bool decodeSizeAllowed(std::int64_t w, std::int64_t h) {
    // The sides are tested before the product, which keeps w * h far from overflow. 16384 x 16384
    // is exactly 2^28 pixels and still passes.
    return w > 0 && h > 0 && w <= kMaxDecodeSide && h <= kMaxDecodeSide && w * h <= kMaxDecodePixels;
}

std::optional<std::string> sniffImageType(std::string_view bytes) {
    if (hasPngSignature(bytes)) return "image/png";
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 255 && byteAt(bytes, 1) == 216 && byteAt(bytes, 2) == 255)
        return "image/jpeg";
    return std::nullopt;
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    // 24 bytes cover the signature (8), the chunk length (4), the chunk name (4), the width (4)
    // and the height (4), so the reads at 16 and 20 stay in range.
    if (bytes.size() < 24 || !hasPngSignature(bytes) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = be32(bytes, 16);
    const std::uint32_t h = be32(bytes, 20);
    // PNG sides are at most 2^31 - 1; anything else is not a PNG header.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return PixelSize{int(w), int(h)};
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 255 || byteAt(bytes, 1) != 216) return std::nullopt;
    std::size_t pos = 2;
    // The furthest read below is the low byte of the width at pos + 8, which this condition keeps
    // inside the view.
    while (pos + 9 < bytes.size()) {
        if (byteAt(bytes, pos) != 255) {
            ++pos;
            continue;
        }
        const unsigned m = byteAt(bytes, pos + 1);
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (m == 216 || m == 1 || (m >= 208 && m <= 215)) {
            pos += 2;
        } else if (m == 217 || m == 218) {
            // The image ends or its compressed data starts here, so no frame header came first.
            return std::nullopt;
        } else if (m >= 192 && m <= 207 && m != 196 && m != 200 && m != 204) {
            // After the marker (2 bytes), the length (2) and the sample precision (1) comes the
            // height, then the width.
            const unsigned h = be16(bytes, pos + 5);
            const unsigned w = be16(bytes, pos + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return PixelSize{int(w), int(h)};
        } else {
            // The stored length counts its own two bytes but not the marker: a length of 16 moves
            // pos by 18. Even a length of 0 moves it by 2, so the loop always ends.
            pos += 2 + be16(bytes, pos + 2);
        }
    }
    return std::nullopt;
}

std::optional<PixelSize> imageSize(std::string_view bytes) {
    if (auto s = pngSize(bytes)) return s;
    return jpegSize(bytes);
}

std::string toBase64(std::string_view bytes) {
    return base64Encode(bytes);
}

std::optional<std::string> dataAddressType(std::string_view text) {
    if (text.substr(0, 5) != "data:") return std::nullopt;
    const auto marker = text.find(";base64,");
    if (marker == std::string_view::npos) return std::nullopt;
    // In "data:image/png;base64,AAAA" the marker is at 14, so 9 characters from position 5 give
    // "image/png".
    const std::string_view type = text.substr(5, marker - 5);
    // A comma ends the header of a data address, so a marker found after one is part of the
    // content.
    if (type.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(type);
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (dataAddressType(text)) text.remove_prefix(text.find(";base64,") + 8);
    return base64Decode(text);
}

std::string coverCrop(std::string_view bytes, double width, double height, const std::string& alignment) {
    const std::string input(bytes);
    if (!std::isfinite(width) || !std::isfinite(height)) return input;
    const double wd = std::max(1.0, roundHalfUp(width));
    const double hd = std::max(1.0, roundHalfUp(height));
    if (!decodeSizeAllowed(std::int64_t(wd), std::int64_t(hd))) return input;
    const int w = int(wd);
    const int h = int(hd);
    const auto type = sniffImageType(bytes);
    // For other types, "png" merely keeps decodePicture off its SVG path; the bytes are still
    // sniffed there. An SVG therefore fails to decode and comes back unchanged.
    const std::string format = type ? imageFormatForType(*type) : "png";
    const QImage image = decodePicture(QByteArray(bytes.data(), qsizetype(bytes.size())), format, 0);
    if (image.isNull()) return input;
    // The larger ratio fills both sides. A 400 x 200 image on a 100 x 100 target has ratios 0.25
    // and 0.5, so it is drawn at 200 x 100 with x = -50, cutting 50 pixels off the left and right.
    const double k = std::max(double(w) / image.width(), double(h) / image.height());
    // The lower bound stops rounding from leaving an uncovered strip at the edge.
    const double dw = std::max<double>(w, roundHalfUp(image.width() * k));
    const double dh = std::max<double>(h, roundHalfUp(image.height() * k));
    // The covering picture can be much larger than the target on one side; keep it decodable.
    if (!decodeSizeAllowed(std::int64_t(dw), std::int64_t(dh))) return input;
    const double x = roundHalfUp((w - dw) / 2);
    const double y = alignment == "top" ? 0 : alignment == "bottom" ? h - dh : roundHalfUp((h - dh) / 2);
    Surface out(w, h);
    if (out.isNull()) return input;
    out.setImageSmoothingQuality("high");
    out.drawImage(image, x, y, dw, dh);
    const QByteArray png = out.toPng();
    if (png.isEmpty()) return input;
    return std::string(png.constData(), std::size_t(png.size()));
}

ArtImage makeArt(const std::string& key, const std::string& name, int fallbackW, int fallbackH,
                 std::string_view bytes, const std::string& mime) {
    ArtImage art;
    art.key = key;
    art.name = name;
    // Only PNG and JPEG headers are read, so WebP and SVG records take the fallback size.
    const auto size = imageSize(bytes);
    art.w = size ? size->w : fallbackW;
    art.h = size ? size->h : fallbackH;
    art.b64 = toBase64(bytes);
    if (!mime.empty())
        art.mime = mime;
    else if (auto sniffed = sniffImageType(bytes))
        art.mime = *sniffed;
    else
        art.mime = "image/png";
    return art;
}

std::string artDataAddress(const ArtImage& art) {
    // A missing type or one outside "image/" is written as PNG, the same rule decodeArtImage
    // applies when it reads the record.
    const std::string type = art.mime && art.mime->rfind("image/", 0) == 0 ? *art.mime : "image/png";
    return "data:" + type + ";base64," + art.b64;
}

} // namespace kalidora
