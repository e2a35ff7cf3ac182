/*
 * Converts between UTF-8 and UTF-16 and answers questions about UTF-8 text without converting it.
 * All the UTF-8 readers walk the text through one decoder, so they agree on what is malformed and
 * how far to skip. They differ in their response: the converter and the length count substitute
 * U+FFFD, while the validity and blank tests answer false.
 */
#include "base/utf16.h"

namespace kalidora {

namespace {

// Decodes one code point at i; returns false for a malformed sequence (i advances by one byte then).
bool decodeOne(std::string_view s, std::size_t& i, char32_t& cp) {
    // The caller must ensure i < s.size(). After a false return cp may be unset or half built, so
    // callers replace or ignore it.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    int len;
    // Smallest code point that needs this length; anything below it is an overlong form. C0 80
    // decodes to 0, under 0x80, and is rejected.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A stray continuation byte or a lead byte of F8 and above.
        ++i;
        return false;
    }
    if (i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: E2
            // 41 yields U+FFFD and then 'A'.
            ++i;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<std::size_t>(len);
    return true;
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since a code point never takes more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        if (!decodeOne(utf8, i, cp)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair
            // D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // A high surrogate counts only when a low one follows directly; the extra increment then
        // consumes both. A surrogate without its partner becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Lead byte first, then six bits per continuation byte: U+00E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        if (!decodeOne(utf8, i, cp)) cp = 0xFFFD;
        // Has to mirror the branches of toUtf16, so that the count equals the length of its
        // result.
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Fast path for ASCII runs.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        if (!decodeOne(bytes, i, cp)) return false;
    }
    return true;
}

bool isUnicodeSpace(char32_t c) {
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        // U+2000 to U+200A are the fixed-width spaces; the zero-width space U+200B lies just
        // outside and does not count.
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool isBlank(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        // Malformed bytes count as content, so such a text is not blank.
        if (!decodeOne(utf8, i, cp)) return false;
        if (!isUnicodeSpace(cp)) return false;
    }
    return true;
}

} // namespace kalidora
