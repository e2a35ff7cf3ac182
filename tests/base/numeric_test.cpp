/*
 * Checks the number and text rules that other code builds on: rounding, shortest printing, digits
 * in other bases, UTF-16 lengths, stable sorting, and numbers read from or written to JSON. The
 * tables hold edge values, where a simpler method would give a different answer.
 */
#include "base/jsonvalue.h"
#include "base/numeric.h"
#include "base/stablesort.h"
#include "base/utf16.h"

#include <gtest/gtest.h>

using namespace kalidora;

// Halves go towards positive infinity, so -2.5 gives -2, where std::round would give -3.
TEST(Numeric, RoundHalfUp) {
    struct Case {
        double in, out;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {0.49999, 0}, {-0.5, 0}, {32.5, 33}, {1e15 + 0.5, 1e15 + 1}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c.in), c.out) << c.in;
}

// Plain digits are kept down to 0.000001 and exponents start at 1e-7; at the large end they start
// at 1e21. Negative zero loses its sign.
TEST(Numeric, ShortestNumberPrintsLikeAScriptEngine) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {1200, "1200"},   {0.85, "0.85"},   {0.8, "0.8"},       {1.4, "1.4"},           {-3, "-3"},
        {0, "0"},         {-0.0, "0"},      {1e21, "1e+21"},    {123456789012, "123456789012"},
        {1e-7, "1e-7"},   {0.000001, "0.000001"}, {100000000, "100000000"}, {0.1 + 0.2, "0.30000000000000004"},
        {1.5e-10, "1.5e-10"}, {2.5e22, "2.5e+22"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortestNumber(c.in), c.out) << c.out;
}

TEST(Numeric, ToBase) {
    EXPECT_EQ(toBase(0, 36), "0");
    EXPECT_EQ(toBase(35, 36), "z");
    EXPECT_EQ(toBase(4294967294ull, 36), "1z141z2");
    EXPECT_EQ(toBase(30, 31), "u");
}

TEST(Utf16, LengthsAndConversion) {
    EXPECT_EQ(utf16Length(""), 0u);
    // The é takes two bytes in UTF-8 but one UTF-16 unit, so seven bytes count as 6. The four-byte
    // emoji below needs a surrogate pair and counts as 2.
    EXPECT_EQ(utf16Length("Césped"), 6u);
    EXPECT_EQ(utf16Length("\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(fromUtf16(toUtf16("Montaña 😀")), "Montaña 😀");
    EXPECT_TRUE(isValidUtf8("Ñandú"));
    EXPECT_FALSE(isValidUtf8("\xC3"));           // truncated
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));       // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));   // surrogate
    EXPECT_TRUE(isBlank("   "));
    EXPECT_TRUE(isBlank("\xE3\x80\x80\t")); // ideographic space
    EXPECT_FALSE(isBlank(" a "));
}

TEST(StableSort, EqualKeysKeepTheirOrder) {
    std::vector<std::pair<int, char>> v{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    // Sorting by number alone gives e, then b before d, then a before c, as in the input.
    stableSortByKey(v, [](const auto& p) { return p.first; });
    std::string order;
    for (auto& p : v) order += p.second;
    EXPECT_EQ(order, "ebdac");
}

TEST(JsonValue, NumbersTravelInShortestForm) {
    EXPECT_EQ(dumpCompact(jsonNumber(1200.0)), "1200");
    EXPECT_EQ(dumpCompact(jsonNumber(0.85)), "0.85");
    EXPECT_EQ(dumpCompact(jsonNumber(-0.0)), "0");
    EXPECT_EQ(dumpCompact(jsonNumber(std::nan(""))), "null");

    struct Case {
        Json in;
        std::optional<double> out;
    } cases[] = {
        {Json(900), 900.0},   {Json("900"), 900.0}, {Json(" 12.5 "), 12.5}, {Json(""), 0.0},
        {Json("abc"), std::nullopt}, {Json("inf"), std::nullopt}, {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},  {Json("0x10"), 16.0},
    };
    // Text is read leniently here: blank text is 0 and "0x10" is 16, although parseNumberText
    // refuses both.
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.in), c.out) << c.in.dump();
    EXPECT_EQ(readStrictNumber(Json("5")), std::nullopt);
}
