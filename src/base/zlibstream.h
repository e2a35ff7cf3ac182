#pragma once
// zlib streams (RFC 1950) for the map masks and the PNG writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalidora {

std::string zlibDeflate(const std::uint8_t* data, std::size_t size, int level = 6);

// Inflates a zlib stream. When `limit` is set, stops once that many bytes are out, so a small
// hostile stream cannot expand without bound (the answer then holds `limit` bytes).
std::optional<std::string> zlibInflate(std::string_view stream, std::string* error = nullptr,
                                       std::size_t limit = SIZE_MAX, std::size_t sizeHint = 0);

} // namespace kalidora
