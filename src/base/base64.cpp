/*
 * Converts bytes to padded base64 and back through one alphabet and a reverse table built from it
 * at compile time. The decoder sizes its output first, runs through the body with one test per
 * quad, then leaves the last quad, or the first one that fails, to a slower loop that words the
 * error. The checker accepts the same texts as the decoder without building any output, so a
 * change to what one accepts must be made in the other too.
 */
#include "base/base64.h"

#include <array>

namespace kalidora {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value, with -1 for bytes outside the alphabet, '=' among them. The
// count stops at 64 so that the terminating null of kAlphabet gets no value.
constexpr std::array<std::int8_t, 256> makeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kTable = makeTable();
} // namespace

std::string base64Encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Rounds up to whole quads: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.resize((size + 2) / 3 * 4);
    std::size_t o = 0, i = 0;
    for (; i + 2 < size; i += 3) {
        const std::uint32_t v = (std::uint32_t(data[i]) << 16) | (std::uint32_t(data[i + 1]) << 8) | data[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    // One or two bytes are left. The single byte 0x41 gives v = 0x410000, whose top two 6-bit
    // groups are both 16, hence "QQ==".
    if (i < size) {
        std::uint32_t v = std::uint32_t(data[i]) << 16;
        if (i + 1 < size) v |= std::uint32_t(data[i + 1]) << 8;
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

// Looks only at the length and the last two characters, so a nonzero result does not prove the
// text valid. "QQ==" gives 3 - 2 = 1.
std::size_t base64DecodedSize(std::string_view text) {
    if (text.size() % 4 != 0) return 0;
    std::size_t n = text.size() / 4 * 3;
    if (!text.empty() && text.back() == '=') --n;
    if (text.size() > 1 && text[text.size() - 2] == '=') --n;
    return n;
}

std::optional<std::string> base64Decode(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() % 4 != 0) return fail("longitud no válida");
    std::string out;
    out.resize(base64DecodedSize(text));
    std::size_t o = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Every quad but the last holds four alphabet characters: decode those with one check per
    // quad (masks and images run to megabytes). The careful loop below takes the last quad and
    // reports the exact position of any fault.
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    char* dst = out.data();
    // Stops four characters short so that padding is left to the loop below. The test on n keeps
    // the unsigned n - 4 from wrapping on empty text.
    for (const std::size_t body = n >= 4 ? n - 4 : 0; i < body; i += 4) {
        const int a = kTable[in[i]], b = kTable[in[i + 1]], c = kTable[in[i + 2]], d = kTable[in[i + 3]];
        // A -1 keeps the sign bit set through the OR, so one test covers four lookups. Leaving
        // with i unchanged makes the next loop read the same quad again.
        if ((a | b | c | d) < 0) break;
        const std::uint32_t w = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6) | std::uint32_t(d);
        dst[o] = static_cast<char>(w >> 16);
        dst[o + 1] = static_cast<char>((w >> 8) & 0xFF);
        dst[o + 2] = static_cast<char>(w & 0xFF);
        o += 3;
    }
    for (; i < n; i += 4) {
        const bool last = i + 4 == n;
        int v[4];
        int pads = 0;
        for (int k = 0; k < 4; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // Padding counts only in the third or fourth place of the last quad; elsewhere '='
            // goes on to the table and is refused there.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pads;
                continue;
            }
            if (pads > 0) return fail("relleno no válido en la posición " + std::to_string(i + static_cast<std::size_t>(k)));
            v[k] = kTable[c];
            if (v[k] < 0) return fail("carácter no válido en la posición " + std::to_string(i + static_cast<std::size_t>(k)));
        }
        const std::uint32_t w = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) | (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        // With two pads only the top 8 of the 24 bits are data. "QR==" gives w = 0x411000, whose
        // low 16 bits are not zero, so it is refused.
        if (pads == 2 && (w & 0xFFFF) != 0) return fail("bits sobrantes distintos de cero");
        if (pads == 1 && (w & 0xFF) != 0) return fail("bits sobrantes distintos de cero");
        out[o++] = static_cast<char>((w >> 16) & 0xFF);
        if (pads < 2) out[o++] = static_cast<char>((w >> 8) & 0xFF);
        if (pads < 1) out[o++] = static_cast<char>(w & 0xFF);
    }
    return out;
}

bool isCanonicalBase64(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const std::size_t n = text.size();
    if (n % 4 != 0) return fail("longitud no válida");
    std::size_t pads = 0;
    if (n >= 4 && text[n - 1] == '=') pads = text[n - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i + pads < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kTable[c] >= 0) continue;
        if (c == '=') return fail("relleno no válido en la posición " + std::to_string(i));
        return fail("carácter no válido en la posición " + std::to_string(i));
    }
    // The loop above has already found this character in the alphabet, so the lookup cannot be -1.
    // Its low four bits belong to no byte: 'R' is 17, and 17 & 15 = 1 is refused.
    if (pads == 2 && (kTable[static_cast<unsigned char>(text[n - 3])] & 0x0F) != 0)
        return fail("bits sobrantes distintos de cero");
    if (pads == 1 && (kTable[static_cast<unsigned char>(text[n - 2])] & 0x03) != 0)
        return fail("bits sobrantes distintos de cero");
    return true;
}

} // namespace kalidora
