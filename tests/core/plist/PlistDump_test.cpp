// The text dump of a property-list file or node.
#include "core/plist/PlistDump.h"
#include "core/plist/PlistSearch.h"

#include "PlistTreeText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Ends each header line with CR, as the dump ends its lines. The root's opening dict tag is among
// them, so a whole dump is this text, the entries, then two closing tags.
std::string Headers(const plist& doc)
{
    std::string text;
    for (const std::string& line : doc.headers())
        text += line + "\r";
    return text;
}

TEST(PlistDump, WritesEachEntryWithItsMarker)
{
    struct Case
    {
        const char* what;
        std::string body;
        // The entries dumped at depth 1, so the outermost lines start with one tab; an element of
        // an array has neither a key line nor a marker line.
        std::string dump;
    };
    const Case cases[] = {
        {"a string, escaped", "<key>s</key><string>a&lt;b&gt; &amp; c</string>",
         "\t<key>s</key>\r\t<nosearch/>\r\t<string>a&lt;b&gt; &amp; c</string>\r"},
        {"booleans", "<key>t</key><true/><key>f</key><false/>",
         "\t<key>t</key>\r\t<nosearch/>\r\t<true/>\r\t<key>f</key>\r\t<nosearch/>\r\t<false/>\r"},
        {"data on three lines", "<key>d</key><data>QUJD</data>",
         "\t<key>d</key>\r\t<nosearch/>\r\t<data>\r\tQUJD\r\t</data>\r"},
        {"an empty dictionary", "<key>Notes</key><dict/>",
         "\t<key>Notes</key>\r\t<nosearch/>\r\t<dict/>\r"},
        {"an array without key lines",
         "<key>L</key><array><integer>1</integer><dict><key>k</key><real>2.5</real></dict></array>",
         "\t<key>L</key>\r\t<nosearch/>\r\t<array>\r\t\t<integer>1</integer>\r\t\t<dict>\r"
         "\t\t\t<key>k</key>\r\t\t\t<nosearch/>\r\t\t\t<real>2.5</real>\r\t\t</dict>\r\t</"
         "array>\r"},
        {"an element of another name keeps it", "<key>c</key><colour>FF0000</colour>",
         "\t<key>c</key>\r\t<nosearch/>\r\t<colour>FF0000</colour>\r"},
    };
    for (const Case& c : cases) {
        plist doc;
        // ReadTree takes text that starts inside the root dictionary, so the closing tag has to be
        // added here.
        PlistTest::ReadTree(doc, c.body + "\n</dict>");
        EXPECT_EQ(PlistDump::Dump(doc.root(), 1), c.dump) << c.what;
        EXPECT_EQ(PlistDump::Dump(doc), Headers(doc) + c.dump + "</dict>\r</plist>\r") << c.what;
    }
}

TEST(PlistDump, MarksTheEntriesTheSearchHasSeen)
{
    plist doc;
    PlistTest::ReadTree(doc,
                        "<key>a</key><string>x</string>\n<key>b</key><string>y</string>\n</dict>");
    // A child made in memory starts with the search marker, while the two entries read from text
    // start with nosearch.
    doc.root().AddChild("set");
    EXPECT_EQ(PlistDump::Dump(doc.root(), 0),
              "<key>a</key>\r<nosearch/>\r<string>x</string>\r<key>b</key>\r<nosearch/"
              ">\r<string>y</string>\r"
              "<key>set</key>\r<search/>\r<dict/>\r");
    PlistSearch search(doc);
    // Turns the marker of a and b to search; set already had it. The depth of -3 below indents no
    // more than 0 does.
    search.ClearSearch(doc.root());
    EXPECT_EQ(
        PlistDump::Dump(doc.root(), -3),
        "<key>a</key>\r<search/>\r<string>x</string>\r<key>b</key>\r<search/>\r<string>y</string>\r"
        "<key>set</key>\r<search/>\r<dict/>\r");
}

TEST(PlistDump, AnEmptyFileIsItsHeaderAndClosingLines)
{
    plist doc;
    EXPECT_EQ(PlistDump::Dump(doc), Headers(doc) + "</dict>\r</plist>\r");
    // Headers reads the same document, so the comparison above would also hold with no header
    // lines; the count rules that out.
    ASSERT_EQ(doc.headers().size(), 4u);
}

TEST(PlistDump, ReadsLikeTheSavedFile)
{
    plist doc;
    PlistTest::ReadTree(doc, R"(
<key>Version</key><string>2.0.0b1</string>
<key>LeaseData</key>
<dict>
    <key>Amount</key><real>100000</real>
    <key>Date</key><date>2010-03-05T00:00:00Z</date>
    <key>Steps</key><array><string>1</string><array/><dict/></array>
    <key>Flag</key><false/>
</dict>
</dict>)");
    // Without the marker lines, the dump is the saved text with CR line ends.
    std::string dump = PlistDump::Dump(doc);
    for (const char* marker : {"<nosearch/>\r", "<search/>\r"}) {
        for (std::size_t at = dump.find(marker); at != std::string::npos; at = dump.find(marker)) {
            // Takes the tabs before the marker out too. With one tab before the nosearch marker,
            // 13 characters go: the tab, the 11 of the marker and its CR. A tab left behind would
            // indent the next line too far.
            const std::size_t start = dump.rfind('\r', at) + 1;
            dump.erase(start, at + std::string(marker).size() - start);
        }
    }
    std::string saved = doc.XmlText();
    std::replace(saved.begin(), saved.end(), '\n', '\r');
    EXPECT_EQ(dump, saved);
}

} // namespace
