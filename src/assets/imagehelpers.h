#pragma once
// Small helpers over image file bytes that the catalogue, the art store and the exporters share:
// type and size sniffing from the file header, base64 with data addresses, cover cropping and
// art records. Bytes travel as std::string (any byte values).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/mapdocument.h"

namespace kalidora {

struct PixelSize {
    int w = 0;
    int h = 0;
    bool operator==(const PixelSize&) const = default;
};

// Largest picture we agree to decode: a hostile header must not make us allocate gigabytes.
inline constexpr std::int64_t kMaxDecodeSide = 16384;
inline constexpr std::int64_t kMaxDecodePixels = std::int64_t(1) << 28;
bool decodeSizeAllowed(std::int64_t w, std::int64_t h);

// "image/png", "image/jpeg" or nothing.
std::optional<std::string> sniffImageType(std::string_view bytes);

std::optional<PixelSize> pngSize(std::string_view bytes);
// Size from the first frame header (baseline, progressive, lossless...), skipping other segments.
std::optional<PixelSize> jpegSize(std::string_view bytes);
// pngSize, else jpegSize.
std::optional<PixelSize> imageSize(std::string_view bytes);

std::string toBase64(std::string_view bytes);
// Strict padded base64; a leading "data:<type>;base64," is removed first.
std::optional<std::string> fromBase64(std::string_view text);
// The media type of a data address ("data:image/png;base64,..." -> "image/png"), or nothing.
std::optional<std::string> dataAddressType(std::string_view text);

// A PNG of exactly width x height (each rounded, at least 1) covered by the image; alignment
// "center", "top" or "bottom". On any failure the input bytes come back unchanged.
std::string coverCrop(std::string_view bytes, double width, double height,
                      const std::string& alignment = "center");

// An art record for image bytes: size from the header or the fallbacks, the given media type,
// else the sniffed one, else PNG.
ArtImage makeArt(const std::string& key, const std::string& name, int fallbackW, int fallbackH,
                 std::string_view bytes, const std::string& mime = {});
std::string artDataAddress(const ArtImage& art);

} // namespace kalidora
