#pragma once
// Texts are stored as UTF-8; lengths, positions and hashes count UTF-16 code units,
// because seeds and stored files were defined over them.

#include <string>
#include <string_view>

namespace kalidora {

// UTF-16 code units of a UTF-8 text. Invalid bytes become U+FFFD, one unit each.
std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

// Number of UTF-16 code units the UTF-8 text holds.
std::size_t utf16Length(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Unicode white space (the White_Space property).
bool isUnicodeSpace(char32_t c);
// True when the text is empty or holds only Unicode white space.
bool isBlank(std::string_view utf8);

} // namespace kalidora
