#include "core/plist/PlistText.h"

#include <gtest/gtest.h>

using namespace PlistText;

TEST(PlistText, EscapesWhatXmlNeedsAndDropsWhatItForbids)
{
    struct Case
    {
        std::string in, out;
    };
    const Case cases[] = {
        {"a<b", "a&lt;b"},
        {"x > y & z", "x &gt; y &amp; z"},
        {"tab\there", "tab&#9;here"},
        {"one\ntwo\rthree", "one&#10;two&#13;three"},
        {"bell\x07", "bell"},                                     // no XML character
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"}, // UTF-8 stays
        {"\xEF\xBF\xBEx\xEF\xBF\xBF", "x"},                       // U+FFFE, U+FFFF
        {"Mac\x8E", "Mac\xEF\xBF\xBD"},                           // not UTF-8
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // an overlong form
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeXml(c.in), c.out) << c.in;
}

TEST(PlistText, DecodesEntitiesAndKeepsABareAmpersand)
{
    struct Case
    {
        std::string in, out;
    };
    const Case cases[] = {
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"&LT;b&Gt;", "<b>"},
        {"&#233;&#x20AC;&#X41;",
         "\xC3\xA9\xE2\x82\xAC"
         "A"},
        {"&#13;&#10;&#9;", "\r\n\t"},
        {"Smith & Sons", "Smith & Sons"},
        {"&nbsp;&unknown;", "&nbsp;&unknown;"},
        {"&#0;&#xD800;&#x110000;&#;&#x;", "&#0;&#xD800;&#x110000;&#;&#x;"},
        {"&amp;lt;", "&lt;"},
        {"a &amp", "a &amp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeXml(c.in), c.out) << c.in;
}

TEST(PlistText, ALongRunOfBareAmpersandsIsDecodedInOnePass)
{
    // Each "&" once looked for its ";" up to the end of the text: a value of
    // a few megabytes took hours, which the test case's timeout stops; the
    // time it takes is measured in bench/plist_bench.
    const std::string run(2'000'000, '&');
    EXPECT_EQ(DecodeXml(run + "&lt;" + run + ";"), run + "<" + run + ";");
    EXPECT_EQ(DecodeXml("&#x000000041;"), "&#x000000041;"); // longer than any reference
}

TEST(PlistText, EveryXmlCharacterSurvivesEscapingAndDecoding)
{
    const std::string text = "<a href=\"x\">&amp;</a>\t\r\n\r 'q' \xC3\xA9\xF0\x9F\x98\x80 &#38;";
    EXPECT_EQ(DecodeXml(EscapeXml(text)), text);
}

TEST(PlistText, StripsOnlyLeadingControlCharacters)
{
    EXPECT_EQ(LStripNonPrintingChars("\t\nx"), "x");
    EXPECT_EQ(LStripNonPrintingChars(" x"), " x");
    EXPECT_EQ(LStripNonPrintingChars("\t\t\t"), "");
    EXPECT_EQ(LStripNonPrintingChars(""), "");
    EXPECT_EQ(LStripNonPrintingChars("\tx\t"), "x\t");
}

TEST(PlistText, ComparesIgnoringAsciiCaseOnly)
{
    EXPECT_TRUE(SameText("LeaseData", "leasedata"));
    EXPECT_FALSE(SameText("\xC3\xA9", "\xC3\x89")); // é and É are different keys
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_EQ(CompareText("Key", "kEY"), 0);
    EXPECT_GT(CompareText("ab", "A"), 0);
}
