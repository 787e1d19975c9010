// Mac Roman print texts of legacy documents, turned into UTF-8.
#include "lease/documents/MacRoman.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MacRoman, AsciiAndLineEndsStayAsTheyAre)
{
    // The length 21 takes in the literal's closing zero, so a NUL byte goes through the conversion
    // here too.
    const std::string ascii("Note:\r\tline 2 & <3>\n", 21);
    EXPECT_EQ(MacRoman::ToUtf8(ascii), ascii);
    // Without the explicit length both strings would end at "a" and the embedded zero would go
    // untested.
    EXPECT_EQ(MacRoman::ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(MacRoman, HighBytesBecomeTheirCharacters)
{
    struct Case
    {
        const char* macRoman;
        const char* utf8;
    };
    for (const Case& c :
         {Case {"\x80", "Ä"}, Case {"\x8E", "é"}, Case {"\x9A", "ö"}, Case {"\xA5", "•"},
          Case {"\xA7", "ß"}, Case {"\xCA", "\u00A0"}, Case {"\xD2\xD3", "“”"}, Case {"\xDB", "€"},
          Case {"\xDE", "ﬁ"}, Case {"\xF0", "\uF8FF"}, Case {"\xFF", "ˇ"},
          Case {"Z\x9Frich", "Zürich"}})
        EXPECT_EQ(MacRoman::ToUtf8(c.macRoman), c.utf8) << c.utf8;
}

TEST(MacRoman, EveryHighByteIsACharacterOfItsOwn)
{
    std::set<std::string> seen;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string text = MacRoman::ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_GE(text.size(), 2u) << b;
        EXPECT_EQ(static_cast<unsigned char>(text[0]) & 0xC0, 0xC0) << b; // a UTF-8 lead byte
        seen.insert(text);
    }
    // 128 bytes give 128 different texts, so no two of them share a character.
    EXPECT_EQ(seen.size(), 128u);
}

} // namespace
