#pragma once
// Standard base64 (RFC 4648) with "=" padding. Decoding is strict: only canonically padded
// input whose leftover bits are zero is accepted, so one byte sequence has one text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalidora {

std::string base64Encode(const std::uint8_t* data, std::size_t size);
inline std::string base64Encode(std::string_view bytes) {
    return base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Bytes of the text, or nothing with the reason in `error`.
std::optional<std::string> base64Decode(std::string_view text, std::string* error = nullptr);

// True when base64Decode would accept the text; checks without decoding, so a text can be refused
// for its size first and still report the same fault as decoding would.
bool isCanonicalBase64(std::string_view text, std::string* error = nullptr);

// Decoded size of a canonically padded text, without decoding it (0 for malformed lengths).
std::size_t base64DecodedSize(std::string_view text);

} // namespace kalidora
