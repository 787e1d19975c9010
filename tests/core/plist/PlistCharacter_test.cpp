// Which characters a document keeps is judged in one place; the writers leave
// out exactly what it does not keep, so a field that asks it shows what a
// save writes.
#include "core/plist/PlistCharacter.h"

#include "core/platform/Utf8Text.h"
#include "core/plist/PlistText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(PlistCharacter, KeepsWhatXmlAllows)
{
    const struct
    {
        char32_t character;
        bool kept;
    } cases[] = {
        {0x00, false},    {0x01, false},     {U'\t', true},   {U'\n', true},   {0x0B, false},
        {0x0C, false},    {U'\r', true},     {0x1F, false},   {U' ', true},    {0x7F, true},
        {0x85, true},     {0x2028, true},    {0xD800, false}, {0xDFFF, false}, {0xFDD0, true},
        {0xFFFD, true},   {0xFFFE, false},   {0xFFFF, false}, {0x1F600, true}, {0x1FFFE, true},
        {0x10FFFF, true}, {0x110000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlistCharacter::IsKept(c.character), c.kept)
            << std::hex << static_cast<unsigned>(c.character);
}

TEST(PlistCharacter, TheWriterLeavesOutExactlyWhatIsNotKept)
{
    // Every character, each after a letter, written at once: the writer keeps
    // those the judgement keeps, and only those.
    std::string every;
    std::string kept;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // no UTF-8 spells a surrogate
        std::string one = "a";
        Utf8Text::Append(one, c);
        every += one;
        kept += PlistCharacter::IsKept(c) ? one : "a";
    }
    const std::string written = PlistText::CleanText(every);
    const auto differs =
        std::mismatch(written.begin(), written.end(), kept.begin(), kept.end()).first;
    EXPECT_TRUE(written == kept) << "first difference at byte " << (differs - written.begin());
}
