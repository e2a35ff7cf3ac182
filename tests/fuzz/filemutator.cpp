/*
 * Turns good map files into damaged ones for fuzzing. A seed is parsed once; a mutation then
 * either edits a copy of its tree and writes it out, edits its text directly, or does the first
 * and then the second. Values that the tree cannot hold travel through it as marker strings and
 * are swapped for raw text after writing. Maps embedded as strings in a world go through the same
 * path again, to a limited depth. Every choice is drawn from the generator passed in, so the order
 * of draws decides the result, and changing it changes what a given seed produces.
 */
#include "filemutator.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/base64.h"
#include "base/zlibstream.h"
#include "document/mapfile.h"

namespace kalidora::fuzz {

namespace {

using Rng = SeededRandom;

// Index from 0 to n - 1: a draw of 0.5 with n = 7 gives 3. The min guards against the product
// rounding up to n. For n = 0 it returns 0 without drawing, so callers that index with the result
// must rule out an empty container themselves.
std::size_t below(Rng& rng, std::size_t n) {
    return n == 0 ? 0 : std::min(n - 1, static_cast<std::size_t>(rng.next() * static_cast<double>(n)));
}

// The list must not be empty. The result refers into the list, so when a caller passes a temporary
// vector it has to copy the element within the same expression.
template <typename T> const T& oneOf(Rng& rng, const std::vector<T>& list) {
    return list[below(rng, list.size())];
}

// Picks an index by weight; weights of zero are never picked.
std::size_t weighted(Rng& rng, std::initializer_list<double> weights) {
    // The draw is scaled to the total, then each weight is taken off until the rest falls inside
    // one. With weights 30, 8, 0, 5 and a draw of 0.9, r starts at 38.7, drops to 8.7 and 0.7,
    // passes the zero and ends inside 5, giving index 3.
    double total = 0;
    for (double w : weights)
        total += w;
    double r = rng.next() * total;
    std::size_t i = 0;
    for (double w : weights) {
        if (w > 0 && r < w) return i;
        r -= w;
        ++i;
    }
    return weights.size() - 1;
}

// Raw JSON texts placed where a value stands. The tree holds a marker string that the JSON writer
// prints as is; after writing, each quoted marker is replaced by its raw text.
class RawValues {
public:
    // The returned marker means something only to the apply() of this same object, since the
    // number in it is an index into raws_. The third value put is printed as "@@fuzz-raw-2@@" and,
    // if it was NaN, ends up as a bare NaN.
    Json put(std::string raw) {
        raws_.push_back(std::move(raw));
        return Json("@@fuzz-raw-" + std::to_string(raws_.size() - 1) + "@@");
    }
    std::string apply(std::string text) const {
        for (std::size_t i = raws_.size(); i-- > 0;) {
            // The quotes the writer adds are part of the search, so the raw text replaces the
            // whole string token and not just its content.
            const std::string marker = "\"@@fuzz-raw-" + std::to_string(i) + "@@\"";
            const auto at = text.find(marker);
            // A later step may have removed or overwritten the place where the marker stood; then
            // there is nothing to replace.
            if (at != std::string::npos) text.replace(at, marker.size(), raws_[i]);
        }
        return text;
    }

private:
    std::vector<std::string> raws_;
};

// Tokens that a tree could not carry or a writer would not print this way. Some are not JSON at
// all, such as NaN, 01 or a cut-off escape. Others are valid but sit at the edge of number types:
// 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds, and
// -9223372036854775809 is one below the signed minimum.
const std::vector<std::string>& rawTokens() {
    static const std::vector<std::string> tokens{"NaN",
                                                 "-NaN",
                                                 "Infinity",
                                                 "-Infinity",
                                                 "1e999",
                                                 "-1e999",
                                                 "1e-999",
                                                 "123456789012345678901234567890123",
                                                 "-0",
                                                 "0e0",
                                                 "1E+400",
                                                 "00",
                                                 "01",
                                                 "1.",
                                                 "+1",
                                                 ".5",
                                                 "0x10",
                                                 "\"\\ud800\"",
                                                 "\"\\udfff\\ud800\"",
                                                 "\"\\u0000\"",
                                                 "\"\\u00\"",
                                                 "tru",
                                                 "nul",
                                                 "\"\\",
                                                 "[",
                                                 "{",
                                                 "}",
                                                 "]",
                                                 ",",
                                                 ":",
                                                 "\"",
                                                 "{\"\":}",
                                                 "[,]",
                                                 "18446744073709551616",
                                                 "-9223372036854775809",
                                                 "1e308",
                                                 "4.9e-324",
                                                 "2e-400",
                                                 "\"\x01\"",
                                                 "\"\t\""};
    return tokens;
}

// Valid numbers that trip conversions and arithmetic. 9007199254740993 is 2^53 + 1, which a double
// cannot represent; 46341 is the smallest integer whose square (2147488281) overflows a signed
// 32-bit int; 0.49999999999999994 is the double just below 0.5, and adding 0.5 to it rounds to 1.
// The casts fix the integer type that the Json value stores.
const std::vector<Json>& hostileNumbers() {
    static const std::vector<Json> numbers{Json(1e308),
                                           Json(-1e308),
                                           Json(std::numeric_limits<double>::max()),
                                           Json(5e-324),
                                           Json(-0.0),
                                           Json(0),
                                           Json(-1),
                                           Json(1),
                                           Json(2147483647),
                                           Json(std::int64_t(2147483648)),
                                           Json(std::int64_t(-2147483649)),
                                           Json(std::uint64_t(4294967295u)),
                                           Json(std::int64_t(4294967296)),
                                           Json(std::int64_t(9007199254740993)),
                                           Json(std::numeric_limits<std::int64_t>::min()),
                                           Json(std::numeric_limits<std::uint64_t>::max()),
                                           Json(1e9),
                                           Json(1e19),
                                           Json(8192),
                                           Json(8193),
                                           Json(4096),
                                           Json(4097),
                                           Json(16384),
                                           Json(16385),
                                           Json(65536),
                                           Json(0.49999999999999994),
                                           Json(2.5),
                                           Json(-2.5),
                                           Json(1e-300),
                                           Json(46341)};
    return numbers;
}

// Sizes that a map, its masks, its grid or a scene may claim.
const std::vector<Json>& hostileSizes() {
    static const std::vector<Json> sizes{Json(1e9),
                                         Json(1e308),
                                         Json(-1e308),
                                         Json(8192),
                                         Json(8193),
                                         Json(16384),
                                         Json(16385),
                                         Json(4096),
                                         Json(4097),
                                         Json(2147483647),
                                         Json(std::int64_t(2147483648)),
                                         Json(std::int64_t(4294967296)),
                                         Json(std::numeric_limits<std::uint64_t>::max()),
                                         Json(-1),
                                         Json(0),
                                         Json(0.4),
                                         Json(1e-300),
                                         Json(64),
                                         Json(63),
                                         Json(1),
                                         Json(7),
                                         Json("1e9"),
                                         Json("8192"),
                                         Json("4097"),
                                         Json("1e308"),
                                         Json("NaN"),
                                         Json(100000),
                                         Json(46341),
                                         Json(65535),
                                         Json(65536)};
    return sizes;
}

// Strings for places where a number, a path, a colour, a type or a name may be expected. The 400
// nines form a number beyond the range of a double. The single NUL is built with a count because a
// "\0" literal would convert to an empty string.
const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts{"NaN",
                                                "Infinity",
                                                "-Infinity",
                                                "1e999",
                                                "1e308",
                                                "-1e308",
                                                "  12  ",
                                                "0x1F",
                                                "1e9",
                                                "",
                                                std::string(1, '\0'),
                                                " ",
                                                "-0",
                                                "4294967296",
                                                "+5",
                                                "5px",
                                                "1,5",
                                                "\xd9\xa1\xd9\xa2",
                                                "\xe2\x85\xab",
                                                std::string(400, '9'),
                                                "\xef\xbf\xbd",
                                                "\xf0\x9f\x92\xa5",
                                                "..",
                                                "../../etc/passwd",
                                                "C:\\Windows\\win.ini",
                                                "\\\\server\\share\\a.png",
                                                "//server/share/a.png",
                                                "http://example.invalid/a.png",
                                                "file:///etc/passwd",
                                                "demo:",
                                                ":",
                                                "#zzzzzz",
                                                "#ffffffff",
                                                "image/",
                                                "image/svg+xml",
                                                "kalidora-maps-world",
                                                "kalidora-maps",
                                                "top",
                                                "iso"};
    return texts;
}

std::string longText(Rng& rng) {
    static const std::size_t sizes[] = {256, 4096, 65536, 1 << 20, 4 << 20};
    // The weights add up to 88, so the 4 MiB size comes up in about 2 of 88 draws and most cases
    // stay quick.
    const std::size_t size = sizes[weighted(rng, {30, 30, 20, 6, 2})];
    switch (below(rng, 4)) {
    case 0:
        return std::string(size, 'A');
    case 1: {
        std::string s;
        s.reserve(size);
        // Adds whole 9-byte groups so that no character is cut, which lets the result run slightly
        // past the size: 256 becomes 29 groups, or 261 bytes.
        while (s.size() < size)
            s += "\xc3\xb1\xe2\x82\xac\xf0\x9f\x8c\xb2";
        return s;
    }
    case 2: {
        std::string s(size, '0');
        for (char& c : s)
            c = static_cast<char>('0' + below(rng, 10));
        return s;
    }
    default:
        return std::string(size, '=');
    }
}

// Nesting far past what a reader should follow, closed or left open.
std::string deepNesting(Rng& rng) {
    static const std::size_t depths[] = {200, 256, 257, 300, 1000, 100000, 1000000};
    const std::size_t depth = depths[weighted(rng, {10, 10, 10, 10, 10, 6, 2})];
    std::string s;
    switch (below(rng, 4)) {
    case 0:
        return std::string(depth, '[') + std::string(depth, ']');
    case 1: {
        // Six characters per level, five to open and one to close, plus the innermost 1.
        s.reserve(depth * 6 + 1);
        for (std::size_t i = 0; i < depth; ++i)
            s += "{\"a\":";
        s += '1';
        s += std::string(depth, '}');
        return s;
    }
    case 2:
        return std::string(depth, '[');
    // Alternates arrays and objects with an empty key, as in [{"":[{"": and leaves them open.
    default:
        s.reserve(depth * 2);
        for (std::size_t i = 0; i < depth; ++i)
            s += i % 2 ? "{\"\":" : "[";
        return s;
    }
}

// The weights add up to 100 and read as percentages. The last two cases return markers, so the
// tree that receives the value must later be written through the apply() of the same raw object.
Json hostileValue(Rng& rng, RawValues& raw) {
    switch (weighted(rng, {30, 20, 8, 17, 10, 15})) {
    case 0:
        return oneOf(rng, hostileNumbers());
    case 1:
        return Json(oneOf(rng, hostileTexts()));
    case 2:
        return Json(longText(rng));
    case 3: {
        static const std::vector<Json> shapes{Json(nullptr),
                                              Json(true),
                                              Json(false),
                                              Json::array(),
                                              Json::object(),
                                              Json::array({1, 2, 3}),
                                              Json::object({{"a", 1}}),
                                              Json::array({Json::object(), nullptr, "x"}),
                                              Json::array({Json::array()})};
        return oneOf(rng, shapes);
    }
    case 4:
        return raw.put(deepNesting(rng));
    default:
        return raw.put(oneOf(rng, rawTokens()));
    }
}

// ---- tree --------------------------------------------------------------------------------------------

struct Node {
    Json* value;
    Json* parent;          // null for the root
    std::string key;       // member name when the parent is an object
    std::size_t index = 0; // element index when the parent is an array
};

// Lists a value before its children, so the root is always the first node and the only one without
// a parent. The recursion goes as deep as the tree does, which is why very deep nesting must not
// enter the tree.
void collect(Json& j, Json* parent, std::string key, std::size_t index, std::vector<Node>& out) {
    out.push_back({&j, parent, key, index});
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            collect(it.value(), &j, it.key(), 0, out);
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            collect(j[i], &j, {}, i, out);
    }
}

bool isEmbeddedMap(const Json& j) {
    // rfind with position 0 tests the prefix only and does not scan the string. The text must be
    // compact with "app" as its first member, and the closing quote in the pattern keeps
    // "kalidora-maps-world" from matching. A map damaged in its first bytes is an ordinary string
    // to later steps.
    return j.is_string() && j.get_ref<const std::string&>().rfind("{\"app\":\"kalidora-maps\"", 0) == 0;
}

// Used both to find objects that hold a size and to list which of these members an object has, so
// a key added here takes part in both.
const std::vector<std::string>& sizeKeys() {
    static const std::vector<std::string> keys{"width", "height", "maskW",     "maskH", "tileW",
                                               "tileH", "w",      "h",         "cols",  "rows",
                                               "size",  "radius", "thickness", "scale"};
    return keys;
}

// ---- masks -------------------------------------------------------------------------------------------

// A zlib stream of many zero bytes: a few kilobytes that inflate to far more than any map needs.
const std::string& zlibBomb() {
    // Built on first use and then shared, as packing 128 MiB of zeros for every case would be
    // slow. That amount is eight times 4096 x 4096 bytes, the mask size that setMaxedSizes()
    // claims.
    static const std::string bomb = [] {
        const std::vector<std::uint8_t> zeros(1 << 20, 0);
        z_stream zs{};
        deflateInit(&zs, 9);
        std::string out;
        std::vector<std::uint8_t> buffer(1 << 16);
        // Chunks 0 to 127 feed 1 MiB each from the same buffer; pass 128 feeds nothing and only
        // finishes the stream.
        for (int chunk = 0; chunk <= 128; ++chunk) {
            const bool last = chunk == 128;
            zs.next_in = const_cast<Bytef*>(zeros.data());
            zs.avail_in = last ? 0 : static_cast<uInt>(zeros.size());
            // A completely filled buffer may mean that deflate has more output waiting, so the
            // call repeats until some room is left over.
            do {
                zs.next_out = buffer.data();
                zs.avail_out = static_cast<uInt>(buffer.size());
                deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
                out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - zs.avail_out);
            } while (zs.avail_out == 0);
        }
        deflateEnd(&zs);
        return out;
    }();
    return bomb;
}

// windowBits picks the wrapper as zlib defines it: negative values give raw deflate without header
// or checksum, and adding 16 gives gzip, so -15 and 31 use the same 32 KiB window in different
// containers.
std::string deflateWith(std::string_view bytes, int level, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so a single call with Z_FINISH can write the whole
    // stream; the string is then cut to the bytes really written.
    std::string out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Bytes before from stay as they are, and a text that ends at or before from comes back unchanged.
// With asciiOnly, an ASCII byte flips only among bits 0 to 6 and so stays ASCII: flipping bit 5
// turns 'A' (0x41) into 'a' (0x61). Bytes of multi-byte characters may still change in any bit,
// and a bit hit twice returns to its old value.
std::string flipBits(std::string s, Rng& rng, std::size_t from, bool asciiOnly) {
    if (s.size() <= from) return s;
    const int flips = randInt(rng, 1, 8);
    for (int k = 0; k < flips; ++k) {
        const std::size_t at = from + below(rng, s.size() - from);
        const bool ascii = asciiOnly && static_cast<unsigned char>(s[at]) < 0x80;
        s[at] = static_cast<char>(s[at] ^ (1 << randInt(rng, 0, ascii ? 6 : 7)));
    }
    return s;
}

// Claims large dimensions without supplying data to match. It needs an object, and it adds those
// of the four members that are not there yet.
void setMaxedSizes(Json& doc) {
    doc["width"] = 8192;
    doc["height"] = 8192;
    doc["maskW"] = 4096;
    doc["maskH"] = 4096;
}

// Damages the masks member of a map file's tree.
void mutateMasks(Json& root, Rng& rng, RawValues& raw) {
    Json& masks = root["masks"];
    if (!masks.is_string()) {
        masks = hostileValue(rng, raw);
        return;
    }
    std::string b64 = masks.get<std::string>();
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    switch (weighted(rng, {20, 20, 20, 12, 8, 8, 12})) {
    case 0: { // the base64 text itself
        // An empty text has no position to edit, so it becomes one of a few short texts, among
        // them bad padding and lone characters.
        if (b64.empty()) {
            b64 = oneOf(rng, std::vector<std::string>{"=", "A", "AA==", "A===", "====", "AAA=", "AB=="});
            break;
        }
        const std::size_t at = below(rng, b64.size());
        switch (below(rng, 8)) {
        case 0:
            b64[at] = kAlphabet[below(rng, kAlphabet.size())];
            break;
        case 1:
            // Nine characters that standard base64 does not use, among them the - and _ of its
            // URL-safe variant; the bound of 9 leaves out the literal's closing NUL.
            b64[at] = "!-_ \n\r*.\x7f"[below(rng, 9)];
            break;
        case 2:
            b64.erase(at, 1);
            break;
        case 3:
            b64.insert(at, "=");
            break;
        case 4:
            while (!b64.empty() && b64.back() == '=')
                b64.pop_back();
            break;
        case 5:
            b64 += oneOf(rng, std::vector<std::string>{"=", "==", "====", "AAAA", "\n"});
            break;
        case 6:
            // Rounds down to whole groups of four characters: position 10 keeps 8.
            b64.resize(at / 4 * 4); // still canonical base64, the stream cut short
            break;
        default:
            b64.insert(at, "\xc3\xa9");
            break;
        }
        break;
    }
    case 1: { // the zlib bytes
        auto bytes = base64Decode(b64);
        // An earlier step may have left text that no longer decodes. There are no stream bytes to
        // damage then, and the member keeps its value.
        if (!bytes || bytes->empty()) break;
        std::string z = *bytes;
        switch (below(rng, 6)) {
        case 0:
            z = flipBits(z, rng, 0, false);
            break;
        case 1:
            z.resize(below(rng, z.size()));
            break;
        case 2:
            z += std::string(randInt(rng, 1, 64), static_cast<char>(below(rng, 256)));
            break;
        case 3: // a preset dictionary that no one has
            if (z.size() >= 2) {
                // Keeps the two level bits of the second header byte, sets the dictionary flag and
                // clears the check bits. The next lines restore the rule that the two header
                // bytes, read as one big-endian number, are a multiple of 31. For 78 9C the byte
                // becomes A0; 0x78A0 leaves remainder 4, so 27 is added and the header reads 78
                // BB. The outer modulo adds 0 where nothing is missing. Without this a decoder
                // would stop at the header check and never reach the dictionary.
                z[1] = static_cast<char>((static_cast<unsigned char>(z[1]) & 0xC0) | 0x20);
                const unsigned v = static_cast<unsigned char>(z[0]) * 256u + static_cast<unsigned char>(z[1]);
                z[1] = static_cast<char>(static_cast<unsigned char>(z[1]) + (31 - v % 31) % 31);
                // With the flag set, four bytes of dictionary id follow the header.
                z.insert(2, "\x01\x02\x03\x04");
            }
            break;
        case 4: // wrong checksum
            // A zlib stream ends in a four-byte Adler-32. XOR with a value from 1 to 255 always
            // changes the byte, so the checksum cannot stay right by chance.
            if (z.size() >= 4) z[z.size() - 1 - below(rng, 4)] ^= static_cast<char>(1 + below(rng, 255));
            break;
        default:
            z += z; // a second stream after the first
            break;
        }
        b64 = base64Encode(z);
        break;
    }
    case 2: { // the mask bytes, packed again
        auto bytes = base64Decode(b64);
        if (!bytes) break;
        // Data that does not inflate counts as empty, and the edits below still apply. Because the
        // result is packed again with a correct checksum, the damage gets past the decompressor
        // and reaches the code that reads the masks.
        std::string plain = zlibInflate(*bytes, nullptr, 64u << 20).value_or("");
        switch (below(rng, 5)) {
        case 0:
            plain.resize(below(rng, plain.size() + 1));
            break;
        case 1:
            if (!plain.empty()) plain.pop_back();
            break;
        case 2:
            plain += std::string(below(rng, 4096) + 1, static_cast<char>(below(rng, 256)));
            break;
        case 3:
            plain += plain;
            break;
        default:
            plain = flipBits(plain, rng, 0, false);
            break;
        }
        b64 = base64Encode(zlibDeflate(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size(),
                                       randInt(rng, 0, 9)));
        break;
    }
    case 3: // far more bytes than any map needs, often with the largest sizes
        b64 = base64Encode(zlibBomb());
        // Large claimed sizes make a large amount of mask data look plausible, so a reader that
        // first compares the two may go further.
        if (root["doc"].is_object() && chance(rng, 0.7)) setMaxedSizes(root["doc"]);
        break;
    case 4: { // a raw deflate or gzip stream instead of zlib
        auto bytes = base64Decode(b64);
        if (!bytes) break;
        const std::string plain = zlibInflate(*bytes, nullptr, 64u << 20).value_or("abc");
        b64 = base64Encode(deflateWith(plain, 6, chance(rng, 0.5) ? -15 : 31));
        break;
    }
    case 5:
        masks = hostileValue(rng, raw);
        return;
    default: // masks far larger than the map they belong to
        if (root["doc"].is_object()) {
            Json& doc = root["doc"];
            const char* key = chance(rng, 0.5) ? "maskW" : "maskH";
            doc[key] = oneOf(rng, hostileSizes());
            // With the other side at 1, the product is just the hostile value, so a check on the
            // area alone sees a smaller number than with two large sides.
            if (chance(rng, 0.3)) doc[key == std::string("maskW") ? "maskH" : "maskW"] = 1;
            if (chance(rng, 0.3)) setMaxedSizes(doc);
        }
        break;
    }
    masks = b64;
}

// Where the masks text begins, so that text edits mostly hit the JSON around them.
std::size_t headerEnd(const std::string& text) {
    const auto at = text.find("\"masks\":\"");
    return at == std::string::npos ? text.size() : at + 9;
}

// Returns 0 up to and including the length, so the result fits insert, erase, resize and substr,
// and the length itself means the end. Where masks follow, 60% of draws stay in the header and the
// rest fall anywhere, since the masks can make up most of the bytes.
std::size_t textPosition(Rng& rng, const std::string& text) {
    const std::size_t header = headerEnd(text);
    if (header < text.size() && chance(rng, 0.6)) return below(rng, header + 1);
    return below(rng, text.size() + 1);
}

// The tree of a text to mutate, or null. An earlier step may have nested an embedded map a million
// levels deep, and copying such a tree would exhaust the stack: those are mutated as text only.
Json treeOf(const std::string& text) {
    try {
        return parseFileJson(text);
    } catch (const KalidoraError&) {
        return Json();
    }
}

} // namespace

// Each case gets its own generator from the run seed and its index, so one failing case can be
// replayed without running those before it.
SeededRandom caseRandom(const std::string& runSeed, std::size_t index) {
    return makeSeededRandom(runSeed + ":" + std::to_string(index));
}

FileMutator::FileMutator(std::vector<std::string> seeds) {
    for (std::string& text : seeds) {
        Seed s;
        // The tree has to be read before the text is moved away. A text that does not parse is
        // kept with a null tree and is then mutated as text only.
        s.json = treeOf(text);
        s.text = std::move(text);
        seeds_.push_back(std::move(s));
    }
}

std::string FileMutator::mutate(SeededRandom& rng) const {
    // Past this check seeds_ has at least one entry, which mutateText() relies on when it takes
    // the tail of another file.
    if (seeds_.empty()) return {};
    return mutateSeed(seeds_[below(rng, seeds_.size())], rng, 0);
}

std::string FileMutator::mutateSeed(const Seed& seed, SeededRandom& rng, int depth) const {
    // The null test comes first, so a seed without a tree uses up no draw here. Of seeds with a
    // tree, 30% are edited as text and 70% as a tree, and 15% of the latter get text edits on top.
    if (seed.json.is_null() || chance(rng, 0.3)) return mutateText(seed.text, rng);
    std::string out = mutateTree(seed.json, rng, depth);
    if (chance(rng, 0.15)) out = mutateText(std::move(out), rng);
    return out;
}

// Takes the tree by value, so the seed stays intact for the next case. The depth counts how many
// embedded maps enclose this one.
std::string FileMutator::mutateTree(Json json, SeededRandom& rng, int depth) const {
    // Lives across all steps, since a marker placed in the first is resolved only after the last.
    RawValues raw;
    const int steps = randInt(rng, 1, 3);
    for (int step = 0; step < steps; ++step) {
        // Collected afresh in every step because the previous one may have moved or freed what the
        // pointers refer to. A step may also have replaced the root, which is why the conditions
        // below are tested again each time.
        std::vector<Node> nodes;
        collect(json, nullptr, {}, 0, nodes);
        std::vector<Node> embedded, sized, arrays;
        for (const Node& n : nodes) {
            if (isEmbeddedMap(*n.value)) embedded.push_back(n);
            if (n.value->is_array() && !n.value->empty()) arrays.push_back(n);
            if (n.value->is_object())
                for (const std::string& k : sizeKeys())
                    if (n.value->contains(k)) {
                        sized.push_back(n);
                        break;
                    }
        }
        const bool hasMasks = json.is_object() && json.contains("masks");
        // Lets mutation enter a map within a map at depths 0 and 1 and stop at 2, which bounds the
        // recursion.
        const bool canNest = depth < 2 && !embedded.empty();
        // A case whose list is empty gets weight 0, which keeps oneOf() from being called on an
        // empty list.
        switch (weighted(rng, {30, 8, sized.empty() ? 0.0 : 17, arrays.empty() ? 0.0 : 5, hasMasks ? 25.0 : 0,
                               canNest ? 25.0 : 0, arrays.empty() ? 0.0 : 3})) {
        case 0: { // any value replaced
            Node& n = nodes[below(rng, nodes.size())];
            *n.value = hostileValue(rng, raw);
            break;
        }
        case 1: { // any member or element removed
            // A root without children cannot lose any. Skipping node 0 below leaves out the root,
            // whose parent is null.
            if (nodes.size() < 2) break;
            const Node& n = nodes[1 + below(rng, nodes.size() - 1)];
            if (n.parent->is_object())
                n.parent->erase(n.key);
            else
                n.parent->erase(n.index);
            break;
        }
        case 2: { // a size, a scale or a radius
            Json& o = *oneOf(rng, sized).value;
            std::vector<std::string> present;
            for (const std::string& k : sizeKeys())
                if (o.contains(k)) present.push_back(k);
            o[oneOf(rng, present)] = oneOf(rng, hostileSizes());
            if (o.contains("maskW") && chance(rng, 0.2)) setMaxedSizes(o);
            break;
        }
        case 3: { // an array grown to many copies of its records
            Json& a = *oneOf(rng, arrays).value;
            static const std::size_t targets[] = {100, 1000, 10000, 50000};
            const std::size_t each = std::max<std::size_t>(dumpCompact(a[0]).size(), 1);
            // Holds the array to about 8 MiB of text: with a first record of 200 bytes the limit
            // is 41943 copies, so a target of 50000 is lowered to that.
            const std::size_t count = std::min(targets[weighted(rng, {40, 30, 20, 10})], (8u << 20) / each);
            // A copy and not a reference, because push_back may move the elements while the loop
            // runs.
            const Json first = a[below(rng, a.size())];
            while (a.size() < count)
                a.push_back(first);
            break;
        }
        case 4:
            mutateMasks(json, rng, raw);
            break;
        case 5: { // a map inside a world, damaged like a map file
            Json& map = *oneOf(rng, embedded).value;
            Seed inner;
            inner.text = map.get<std::string>();
            inner.json = treeOf(inner.text);
            // The inner call resolves its own markers before it returns. The result is stored as a
            // string that the outer writer escapes, so even a badly broken map leaves the world
            // around it readable as JSON.
            map = mutateSeed(inner, rng, depth + 1);
            break;
        }
        default: { // an array of a great many tiny records, written as raw text to stay cheap
            static const std::size_t counts[] = {10000, 100000, 300000};
            static const char* const tiny[] = {"{}", "[]", "0", "{\"x\":1}", "null"};
            const std::size_t count = counts[weighted(rng, {50, 35, 15})];
            const std::string item = tiny[below(rng, std::size(tiny))];
            std::string flood = "[" + item;
            flood.reserve(count * (item.size() + 1) + 2);
            for (std::size_t k = 1; k < count; ++k)
                (flood += ',') += item;
            flood += ']';
            *oneOf(rng, arrays).value = raw.put(std::move(flood));
            break;
        }
        }
    }
    return raw.apply(dumpCompact(json));
}

// Each step edits the result of the one before, so positions and the end of the header are worked
// out anew every time. The text need not be JSON, on entry or on return.
std::string FileMutator::mutateText(std::string text, SeededRandom& rng) const {
    const int steps = randInt(rng, 1, 4);
    for (int step = 0; step < steps; ++step) {
        switch (weighted(rng, {20, 12, 10, 6, 10, 15, 12, 8, 7})) {
        case 0: {
            // Halving puts the start in the first half of the header; the flips themselves can
            // land anywhere from there to the end, the masks included.
            const std::size_t from = below(rng, headerEnd(text) + 1) / 2;
            const bool asciiOnly = chance(rng, 0.7);
            text = flipBits(std::move(text), rng, from, asciiOnly);
            break;
        }
        case 1:
            text.resize(textPosition(rng, text));
            break;
        case 2: { // a range deleted
            const std::size_t at = textPosition(rng, text);
            // Removes up to 64 bytes in 70% of cases, otherwise up to about a quarter of the text;
            // erase stops at the end by itself.
            text.erase(at, below(rng, chance(rng, 0.7) ? 64 : text.size() / 4 + 1) + 1);
            break;
        }
        case 3: { // a range repeated
            const std::size_t at = textPosition(rng, text);
            const std::string piece = text.substr(at, below(rng, 256) + 1);
            text.insert(at, piece);
            break;
        }
        case 4: { // the head of this file, the tail of another
            // Comes from the unmodified top-level seeds, even while an embedded map is being
            // edited, and may be the very file that is being mutated.
            const Seed& other = seeds_[below(rng, seeds_.size())];
            const std::size_t a = textPosition(rng, text), b = textPosition(rng, other.text);
            text = text.substr(0, a) + other.text.substr(std::min(b, other.text.size()));
            break;
        }
        case 5: { // a raw token after a structural character
            std::size_t at = textPosition(rng, text);
            const std::size_t mark = text.find_first_of(",:[{", at);
            // Moves the insertion to just behind the next structural character, if there is one in
            // the header, and otherwise keeps the random position. In {"w":5} a position of 2
            // finds the colon at 4, and NaN inserted at 5 gives {"w":NaN5}.
            if (mark != std::string::npos && mark < headerEnd(text)) at = mark + 1;
            text.insert(at, chance(rng, 0.85) ? oneOf(rng, rawTokens()) : deepNesting(rng));
            break;
        }
        case 6: { // a number replaced by a raw token
            const std::size_t from = below(rng, headerEnd(text) + 1);
            // The search can start inside a number, and then only its tail is replaced: from the 2
            // of 1024 the result is 10NaN. Digits within keys and strings count as well.
            const std::size_t digit = text.find_first_of("0123456789", from);
            if (digit == std::string::npos || digit >= headerEnd(text)) break;
            std::size_t end = digit;
            while (end < text.size() &&
                   std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos)
                ++end;
            text.replace(digit, end - digit, oneOf(rng, rawTokens()));
            break;
        }
        case 7: { // random bytes: invalid UTF-8, control characters, NUL
            const std::size_t at = textPosition(rng, text);
            std::string bytes(below(rng, 8) + 1, '\0');
            for (char& c : bytes)
                c = static_cast<char>(below(rng, 256));
            text.insert(at, bytes);
            break;
        }
        default: { // a key repeated with a hostile value
            const std::size_t brace = text.find('{', textPosition(rng, text));
            if (brace == std::string::npos) break;
            static const std::vector<std::string> members{
                "\"width\":1e9,",      "\"maskW\":4294967296,", "\"maskH\":\"1e9\",",
                "\"doc\":{},",         "\"app\":null,",         "\"version\":1.0000000000000002,",
                "\"masks\":\"AAAA\",", "\"objects\":{},",       "\"scenes\":[null],"};
            // The new member goes ahead of the existing ones. Where the key is already present, a
            // reader that keeps the first of two sees the hostile value and one that keeps the
            // last sees the old one. In an empty object the comma is left trailing.
            text.insert(brace + 1, oneOf(rng, members));
            break;
        }
        }
    }
    return text;
}

} // namespace kalidora::fuzz
