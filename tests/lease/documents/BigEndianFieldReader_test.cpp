// The typed fields of a big-endian file, and what a read past the end gives.
#include "lease/documents/BigEndianFieldReader.h"

#include <gtest/gtest.h>

namespace {

TEST(BigEndianFieldReader, ReadsEachFieldTypeMostSignificantByteFirst)
{
    constexpr char raw[] = "\xFF\xFE"                         // -2
                           "\x80\x00\x00\x01"                 // -2147483647
                           "\x3F\xF8\x00\x00\x00\x00\x00\x00" // 1.5
                           "\xC0\x59\x00\x00\x00\x00\x00\x00" // -100
                           "\x00\x01\x02\xFF"                 // four Booleans
                           "\x03"
                           "abc"
                           "\x00";
    const std::string bytes(raw, sizeof raw - 1);
    BigEndianFieldReader in(bytes);
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(in.ReadInt32(), -2147483647);
    EXPECT_EQ(in.ReadDouble(), 1.5);
    EXPECT_EQ(in.ReadDouble(), -100.0);
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_EQ(in.ReadPString(), "abc");
    EXPECT_EQ(in.ReadPString(), "");
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.position(), bytes.size());
}

TEST(BigEndianFieldReader, AStringTakesItsWholeLengthOfAnyBytes)
{
    std::string text(255, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(i);
    const std::string bytes = std::string("\xFF", 1) + text;
    BigEndianFieldReader in(bytes);
    EXPECT_EQ(in.ReadPString(), text);
    EXPECT_TRUE(in.ok());
}

// A field that runs past the end reads as nothing, and so does every field
// after it, even one that would fit.
TEST(BigEndianFieldReader, AReadPastTheEndFailsForGood)
{
    const std::string three("\x00\x01\x02", 3);
    BigEndianFieldReader in(three);
    EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.ReadInt16(), 0);
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_FALSE(in.ok());

    const std::string shortText("\x05"
                                "ab",
                                3);
    BigEndianFieldReader text(shortText);
    EXPECT_EQ(text.ReadPString(), "");
    EXPECT_FALSE(text.ok());
}

} // namespace
