// The RTF of a styled text: the header, the style changes between runs, and
// every character that needs escaping.
#include "output/RtfWriter.h"

#include <gtest/gtest.h>

namespace {

// The RTF of one plain 12-point run, without the header and the closing brace.
std::string Body(const std::string& text)
{
    StyledText styled;
    styled.Append(text);
    const std::string rtf = RtfWriter::Rtf(styled);
    const std::string start = "\\pard\\plain\\f0\\fs24 ";
    const std::size_t at = rtf.find(start);
    EXPECT_NE(at, std::string::npos);
    return rtf.substr(at + start.size(), rtf.size() - at - start.size() - 2);
}

TEST(RtfWriter, EscapesWhatRtfReservesAndWritesEveryOtherCharacterByNumber)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text 123", "plain text 123"},
        {"a\\b", "a\\\\b"},
        {"{x}", "\\{x\\}"},
        {"a\tb", "a\\tab b"},
        {"one\rtwo", "one\\par\ntwo"},
        {"one\r\ntwo\nthree", "one\\par\ntwo\\par\nthree"},
        {"Zürich", "Z{\\u252?}rich"},
        {"5 €", "5 {\\u8364?}"},
        {"東京", "{\\u26481?}{\\u20140?}"},
        {"\xEF\xBF\xBF", "{\\u-1?}"},     // U+FFFF: the 16 bits as a signed number
        {"😀", "{\\u-10179?}{\\u-8704?}"}, // beyond 16 bits: two surrogates
        {"a\x01"
         "b\x7F",
         "ab"}, // control characters are dropped
        {"\xFF"
         "x\xC3",
         "{\\u-3?}x{\\u-3?}"},                        // bytes that are no UTF-8 read as U+FFFD
        {"\xED\xA0\x80", "{\\u-3?}{\\u-3?}{\\u-3?}"}, // an encoded surrogate is no text
    };
    for (const auto& [text, rtf] : cases)
        EXPECT_EQ(Body(text), rtf) << text;
}

TEST(RtfWriter, RunsChangeBoldAndSizeOnlyWhereTheyDiffer)
{
    StyledText text;
    text.SetBold(true);
    text.SetSize(13);
    text.Append("Kestrane\r");
    text.SetBold(false);
    text.SetSize(10);
    text.Append("\rRate:\t7 %\r");
    text.SetBold(true);
    text.Append("Results");
    text.Append("\r");
    text.SetBold(false);
    text.Append("1");
    EXPECT_EQ(RtfWriter::Rtf(text),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab1440\\uc1\n"
              "{\\fonttbl{\\f0\\fswiss\\fcharset0 Lucida Grande;}}\n"
              "\\pard\\plain\\f0\\fs26 \\b Kestrane\\par\n"
              "\\b0\\fs20 \\par\nRate:\\tab 7 %\\par\n"
              "\\b Results\\par\n"
              "\\b0 1}\n");
}

TEST(RtfWriter, AnEmptyTextIsAnEmptyDocument)
{
    EXPECT_EQ(RtfWriter::Rtf(StyledText {}),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab1440\\uc1\n"
              "{\\fonttbl{\\f0\\fswiss\\fcharset0 Lucida Grande;}}\n"
              "\\pard\\plain\\f0\\fs24 }\n");
}

TEST(StyledText, PiecesOfOneStyleFormOneRun)
{
    StyledText text;
    text.Append("a");
    text.Append("");
    text.Append("b");
    text.SetBold(true);
    text.Append("c");
    text.SetBold(false);
    text.Append("d");
    EXPECT_EQ(text.Runs().size(), 3u);
    EXPECT_EQ(text.Runs()[0].text, "ab");
    EXPECT_EQ(text.PlainText(), "abcd");
}

} // namespace
