/*
 * Makes repeatable record ids and offers two text helpers that work in UTF-16 units.
 * assignStableIds feeds one seeded generator through the document's lists in a fixed order, four
 * draws per id, so inserting an object changes the ids of the records after it.
 */
#include "generate/stableids.h"

#include <cstdint>

#include "base/utf16.h"
#include "base/seededrandom.h"

namespace kalidora {

namespace {

std::string uuidFrom(SeededRandom& rng) {
    std::uint32_t words[4];
    for (auto& w : words)
        w = static_cast<std::uint32_t>(rng.next() * 4294967296.0);
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u; // version 4
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u; // variant 10
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        const std::uint32_t w = words[i / 8];
        // Reads each word from its highest hex digit down. Digit 12 is bits 12 to 15 of words[1],
        // where the version was set.
        out.push_back(hex[(w >> (28 - 4 * (i % 8))) & 0xF]);
    }
    return out;
}

} // namespace

void assignStableIds(MapDocument& doc, const std::string& seedString) {
    SeededRandom rng = makeSeededRandom("ids:" + seedString);
    for (auto& o : doc.objects)
        o.id = uuidFrom(rng);
    for (auto& w : doc.walls)
        w.id = uuidFrom(rng);
    for (auto& f : doc.floors)
        f.id = uuidFrom(rng);
    for (auto& r : doc.roofs)
        r.id = uuidFrom(rng);
    for (auto& l : doc.lights)
        l.id = uuidFrom(rng);
}

std::string trimText(const std::string& text) {
    const std::u16string u = toUtf16(text);
    std::size_t a = 0, b = u.size();
    while (a < b && isUnicodeSpace(u[a]))
        ++a;
    while (b > a && isUnicodeSpace(u[b - 1]))
        --b;
    // Untouched text is returned as it came, without a trip through UTF-16. Text of white space
    // alone ends with a == b and gives an empty string.
    if (a == 0 && b == u.size()) return text;
    return fromUtf16(std::u16string_view(u).substr(a, b - a));
}

std::string leadingUnits(const std::string& text, std::size_t n) {
    const std::u16string u = toUtf16(text);
    if (u.size() <= n) return text;
    std::size_t k = n;
    // A high surrogate just before the cut would lose its partner, so it goes too and the result
    // has n - 1 units. A single emoji outside the basic plane cut to 1 gives an empty string.
    if (k > 0 && u[k - 1] >= 0xD800 && u[k - 1] <= 0xDBFF) --k;
    return fromUtf16(std::u16string_view(u).substr(0, k));
}

} // namespace kalidora
