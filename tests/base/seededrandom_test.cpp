/*
 * Checks that a seed text leads to the same random numbers on each run: the text is hashed to 32
 * bits, the hash starts a generator, and the helpers turn its draws into integers, ranges, picks
 * and chances. The fixed values pin both algorithms, so changing either one would change whatever
 * is generated from an existing seed.
 */
#include "base/seededrandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace kalidora;

// Expected values worked out step by step from the FNV-1a and Mulberry32 definitions.
TEST(HashSeedText, HashesUtf16CodeUnits) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    } cases[] = {
        {"", 2166136261u},
        {"a", 3826002220u},
        {"b", 3876335077u},
        {"aldea:dia", 1923995526u},
        {"1200x800", 2023986506u},
        {"\xC3\xB1", 1946908892u},         // ñ: one code unit 0x00F1, not its two UTF-8 bytes
        {"\xF0\x9F\x98\x80", 3409036472u}, // an emoji: a surrogate pair, two units
    };
    for (const auto& c : cases) EXPECT_EQ(hashSeedText(c.text), c.hash) << c.text;
}

TEST(SeededRandom, Mulberry32Sequence) {
    struct Case {
        std::uint32_t seed;
        double first[3];
    } cases[] = {
        {0u, {0.26642920868471265, 0.0003297457005828619, 0.2232720274478197}},
        {123456789u, {0.2577907438389957, 0.9707721115555614, 0.7853280142880976}},
        {3826002220u, {0.621685681398958, 0.30822347407229245, 0.36686075991019607}},
    };
    for (const auto& c : cases) {
        auto rng = makeSeededRandom(c.seed);
        for (double expected : c.first) EXPECT_DOUBLE_EQ(rng(), expected) << c.seed;
    }
}

TEST(SeededRandom, SameSeedRepeatsAndDifferentSeedsDiffer) {
    auto a1 = makeSeededRandom(std::string_view("a"));
    auto a2 = makeSeededRandom(std::string_view("a"));
    auto b = makeSeededRandom(std::string_view("b"));
    const double fa = a1();
    EXPECT_EQ(fa, a2());
    EXPECT_NE(fa, b());
    // One draw has been taken from a1 and a2 alike, so they are still in step.
    for (int i = 0; i < 1000; ++i) {
        const double v = a1();
        EXPECT_EQ(v, a2());
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

TEST(SeededRandom, Helpers) {
    auto rng = makeSeededRandom(42u);
    std::set<int> seen;
    // Both ends are included, and with 2000 draws over three values a missing one is practically
    // impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(randInt(rng, 2, 4));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

    const std::vector<std::string> one{"solo"};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pick(rng, one), "solo");

    for (int i = 0; i < 200; ++i) {
        const double r = randRange(rng, -3, 5);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 5);
    }
    // Draws lie in [0, 1), so a chance of 0 can never succeed and a chance of 1 can never fail.
    EXPECT_FALSE(chance(rng, 0));
    EXPECT_TRUE(chance(rng, 1));
    EXPECT_EQ(clamp(7, 0, 5), 5);
    EXPECT_EQ(clamp(-1, 0, 5), 0);
}

TEST(SeededRandom, RandomSeedTextIsBase36BelowLimit) {
    for (int i = 0; i < 500; ++i) {
        const std::string s = randomSeedText();
        ASSERT_FALSE(s.empty());
        // The largest value allowed, 4294967294, is "1z141z2" in base 36, which is seven digits.
        EXPECT_LE(s.size(), 7u);
        for (char c : s) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << s;
        EXPECT_TRUE(s.size() == 1 || s[0] != '0') << s;
        EXPECT_LT(std::stoull(s, nullptr, 36), 4294967295ull) << s;
    }
}
