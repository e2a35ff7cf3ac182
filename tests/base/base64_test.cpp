/*
 * Checks that base64 text has exactly one accepted spelling for given bytes, and that zlib data
 * survives a round trip. Decoding reports failure through an empty result and an error text, and
 * the separate checking function must reach the same verdict without handing back any data.
 */
#include "base/base64.h"
#include "base/zlibstream.h"

#include <gtest/gtest.h>

using namespace kalidora;

TEST(Base64, EncodesWithPadding) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.in), c.out);
        EXPECT_EQ(base64Decode(c.out), std::string(c.in));
    }
}

TEST(Base64, DecodingIsStrict) {
    // "Zh==" has the right shape but is refused for its spare bits: h is 33, binary 100001, and
    // its low four bits belong to no byte, so they must be zero as in "Zg==".
    for (const char* bad : {"Zg", "Zg=", "Zh==", "Zm9=", "Zm 9v", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A=="}) {
        std::string error;
        EXPECT_FALSE(base64Decode(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Zlib, RoundTripAndBoundedInflate) {
    std::string data(100000, 'x');
    // Breaks up the single run of x with varying bytes; the cast keeps the low eight bits of i.
    for (std::size_t i = 0; i < data.size(); i += 7) data[i] = static_cast<char>(i);
    const std::string z = zlibDeflate(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    EXPECT_EQ(static_cast<unsigned char>(z[0]), 0x78);
    EXPECT_EQ(zlibInflate(z), data);
    // A limit stops the output there, whatever the stream would expand to.
    auto limited = zlibInflate(z, nullptr, 1000);
    ASSERT_TRUE(limited);
    EXPECT_EQ(*limited, data.substr(0, 1000));

    std::string error;
    // Unlike a limit reached on purpose, a stream that ends early is an error.
    EXPECT_FALSE(zlibInflate(z.substr(0, z.size() / 2), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(zlibInflate("not zlib at all", &error));
}

TEST(Base64, CheckingAgreesWithDecoding) {
    for (const char* text : {"", "Zg==", "Zm8=", "Zm9v", "Zg", "Zg=", "Zh==", "Zm9=", "Zm 9v", "Z===", "=Zg=",
                             "Zg==Zg==", "Zm9v!A==", "ZZ=Z", "Z=g=", "===="}) {
        std::string checkError, decodeError;
        const bool canonical = isCanonicalBase64(text, &checkError);
        EXPECT_EQ(canonical, base64Decode(text, &decodeError).has_value()) << text;
        EXPECT_EQ(checkError.empty(), canonical) << text;
    }
}
