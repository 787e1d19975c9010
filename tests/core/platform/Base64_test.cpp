// Base64 texts of bytes, as property lists and the preference file store them.
#include "core/platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lengths 0 to 6 cover each remainder by three: "f" leaves one byte and gets two padding signs,
// "fo" leaves two and gets one, "foo" gets none.
TEST(Base64, EncodesTheStandardExamples)
{
    // The test vectors of the Base64 standard (RFC 4648, section 10).
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text) << bytes;
        std::string decoded;
        EXPECT_TRUE(Base64::Decode(text, decoded)) << text;
        EXPECT_EQ(decoded, bytes) << text;
    }
}

TEST(Base64, EveryByteComesBack)
{
    std::string bytes;
    // The counter is an int because an 8-bit one could never reach 256 and end the loop.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    std::string decoded;
    ASSERT_TRUE(Base64::Decode(Base64::Encode(bytes), decoded));
    EXPECT_EQ(decoded, bytes);
}

TEST(Base64, SkipsLineBreaksAndMissingPadding)
{
    std::string decoded;
    EXPECT_TRUE(Base64::Decode("Zm9v\r\nYmE\n", decoded));
    EXPECT_EQ(decoded, "fooba");
}

TEST(Base64, RefusesWhatIsNotBase64)
{
    // In turn: a foreign character, data after the padding, a lone character whose six bits make
    // no byte, the same after a full group, and a "-" from the URL-safe alphabet.
    for (const char* text : {"Zm9v!", "Zg==Zg", "Z", "Zm9vY", "Zm-v"}) {
        std::string decoded;
        EXPECT_FALSE(Base64::Decode(text, decoded)) << text;
    }
}

} // namespace
