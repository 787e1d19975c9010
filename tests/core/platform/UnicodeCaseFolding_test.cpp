// Texts compared without regard to letter case in every script: simple
// case folding, independent of the machine's locale.
#include "core/platform/UnicodeCaseFolding.h"

#include "core/platform/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FoldCase
{
    const char* a;
    const char* b;
    bool same;
};

TEST(UnicodeCaseFolding, NamesEqualOnlyWhenTheyDifferInLetterCase)
{
    const FoldCase cases[] = {
        {"Lease.qwkv", "LEASE.QWKV", true},             // ASCII
        {"Ärger.qwkv", "ärger.qwkv", true},             // Latin-1 umlaut
        {"ÉTÉ", "été", true},                           // Latin-1 acute
        {"Ÿ", "ÿ", true},                               // capital outside Latin-1
        {"Łódź", "ŁÓDŹ", true},                         // Latin Extended-A
        {"ΣΟΦΟΣ", "σοφος", true},                       // Greek capital and small sigma
        {"ΣΟΦΟΣ", "σοφοσ", true},                       // final sigma folds as sigma
        {"σοφος", "σοφοσ", true},                       // small and final sigma alike
        {"МОСКВА", "москва", true},                     // Cyrillic
        {"Ёлка", "ёЛКА", true},                         // Cyrillic outside the basic block
        {"ԱՐԱՐԱՏ", "արարատ", true},                     // Armenian
        {"ᏣᎳᎩ", "ꮳꮃꭹ", true},                     // Cherokee folds to its capitals
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true}, // Deseret, beyond 16 bits
        {"ẞ", "ß", true},                               // capital sharp s folds to ß
        {"Ǆ", "ǆ", true},                               // title-case digraphs
        {"ǅ", "ǆ", true},
        {"K", "k", true},                    // Kelvin sign
        {"Ärger.qwkv", "Arger.qwkv", false}, // a letter with and without umlaut
        {"straße", "STRASSE", false},        // ß is one letter, not "ss"
        {"İstanbul", "istanbul", false},     // dotted capital I folds to two letters
        {"ı", "i", false},                   // dotless i is its own letter
        {"Лизинг", "Lizing", false},         // other scripts
        {"a.qwkv", "a.qwkv ", false},        // other lengths
        {"日本", "日本", true},              // no case at all
        {"日本", "本日", false},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(UnicodeCaseFolding::SameText(c.a, c.b), c.same);
        EXPECT_EQ(UnicodeCaseFolding::SameText(c.b, c.a), c.same);
    }
}

TEST(UnicodeCaseFolding, FoldsEachCharacterToOne)
{
    struct PointCase
    {
        char32_t from, to;
    };
    const PointCase cases[] = {
        {U'A', U'a'},
        {U'Z', U'z'},
        {U'a', U'a'},
        {U'@', U'@'},
        {U'[', U'['},
        {U'Ä', U'ä'},
        {U'Þ', U'þ'},
        {U'×', U'×'},
        {U'ß', U'ß'},
        {U'µ', U'μ'},
        {U'Ā', U'ā'},
        {U'ā', U'ā'},
        {U'Ÿ', U'ÿ'},
        {U'ſ', U's'},
        {U'Σ', U'σ'},
        {U'ς', U'σ'},
        {U'ϐ', U'β'},
        {U'Ж', U'ж'},
        {U'Ѐ', U'ѐ'},
        {U'Ѡ', U'ѡ'},
        {U'ẞ', U'ß'},
        {U'ᾈ', U'ᾀ'},
        {U'Ω', U'ω'},
        {U'Å', U'å'},
        {U'Ａ', U'ａ'},
        {U'ꭰ', U'Ꭰ'},
        {U'İ', U'İ'},
        {U'\U00010400', U'\U00010428'},
        {U'\U0001E900', U'\U0001E922'},
        {U'\U0010FFFF', U'\U0010FFFF'},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.from));
        EXPECT_EQ(UnicodeCaseFolding::Folded(c.from), c.to);
    }
}

TEST(UnicodeCaseFolding, BytesThatAreNoUtf8StayAsTheyAre)
{
    // A lone continuation byte, a cut sequence and an overlong form around
    // letters that still fold.
    EXPECT_EQ(UnicodeCaseFolding::Folded("A\x80"
                                         "B"),
              "a\x80"
              "b");
    EXPECT_EQ(UnicodeCaseFolding::Folded("\xC3"
                                         "Ä"),
              "\xC3"
              "ä");
    EXPECT_EQ(UnicodeCaseFolding::Folded("\xC1\x81Z"), "\xC1\x81z");
    EXPECT_FALSE(UnicodeCaseFolding::SameText("\x80", "\x81"));
}

TEST(Utf8Text, ACodePointReadsBackFromItsBytes)
{
    for (const char32_t point : {U'\0', U'A', U'\x7F', U'\x80', U'ä', U'\x7FF', U'\x800', U'€',
                                 U'\xFFFD', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        Utf8Text::Append(bytes, point);
        ASSERT_EQ(Utf8Text::SequenceLength(bytes, 0), bytes.size()) << unsigned(point);
        EXPECT_EQ(Utf8Text::CodePoint(bytes), point);
    }
}

} // namespace
