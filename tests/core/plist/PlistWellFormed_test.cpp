// A property list is read whole or refused with its reason: tags that do not
// balance, a key without a value, a value without a key, markup inside a
// text and elements after the root's end are refused, naming the line,
// where the reader once read what it made of them (a stray </dict> ended
// its dictionary early and handed the rest to the one around it). Every
// well-formed layout reads, as libplist reads it: the root on the <plist>
// element's line, a file on one line, indented or not.
#include "support/LibplistAgreement.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedPlist.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PlistTest;

const std::string kProlog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                            "<plist version=\"1.0\">\n";

// The root's entries between the prolog (lines 1 to 3) and "</dict>" and
// "</plist>": the root opens on line 4 and its first entry stands on line 5.
std::string File(const std::string& entries, const std::string& end = "</dict>\n</plist>\n")
{
    return kProlog + "<dict>\n" + entries + end;
}

struct Refused
{
    const char* name;
    std::string text;
    const char* reason;
};

TEST(PlistWellFormed, RefusesAListThatIsNotWellFormedWithItsReason)
{
    const Refused cases[] = {
        {"a stray </dict> in a nested dictionary",
         File("\t<key>A</key>\n\t<dict>\n\t</dict>\n\t\t<key>x</key>\n\t\t<true/>\n\t</dict>\n"
              "\t<key>B</key>\n\t<string>b</string>\n"),
         "the <key> on line 11 stands after the root dictionary"},
        {"a stray </dict> before the root's end",
         File("\t<key>A</key>\n\t<string>a</string>\n</dict>\n"),
         "the closing tag </dict> on line 8 does not close the <plist> opened on line 3"},
        {"a stray </string>", File("\t<key>A</key>\n\t<string>a</string></string>\n"),
         "the closing tag </string> on line 6 does not close the <dict> opened on line 4"},
        {"a stray </array> in a dictionary",
         File("\t<key>A</key>\n\t<dict>\n\t\t<key>x</key>\n\t\t<true/>\n\t</array>\n"),
         "the closing tag </array> on line 9 does not close the <dict> opened on line 6"},
        {"a dictionary left open",
         File("\t<key>A</key>\n\t<dict>\n\t\t<key>x</key>\n\t\t<true/>\n"),
         "the closing tag </plist> on line 10 does not close the <dict> opened on line 4"},
        {"a key without a value at a dictionary's end", File("\t<key>A</key>\n"),
         "the key \"A\" on line 5 has no value"},
        {"a key without a value before another key",
         File("\t<key>A</key>\n\t<key>B</key>\n\t<string>b</string>\n"),
         "the key \"A\" on line 5 has no value"},
        {"a key followed by a key and the end", File("\t<key>A</key>\n\t<key>B</key>\n"),
         "the key \"A\" on line 5 has no value"},
        {"a value without a key", File("\t<key>A</key>\n\t<true/>\n\t<false/>\n"),
         "the <false> on line 7 has no key"},
        {"a string never closed",
         File("\t<key>A</key>\n\t<string>a\n\t<key>B</key>\n\t<string>b</string>\n"),
         "the <key> on line 7 stands inside the <string> opened on line 6, which holds text only"},
        {"a key never closed", File("\t<key>A\n\t<real>1</real>\n"),
         "the <real> on line 6 stands inside the <key> opened on line 5, which holds text only"},
        {"a string opened twice", File("\t<key>A</key>\n\t<string><string>a</string>\n"),
         "the <string> on line 6 stands inside the <string> opened on line 6, which holds text "
         "only"},
        {"a tag inside a text",
         File("\t<key>A</key>\n\t<string>Acme <Key Account> lease</string>\n"),
         "the tag \"<Key Account>\" on line 6 is not well-formed"},
        {"a bare \"<\" inside a text", File("\t<key>A</key>\n\t<string>a < b</string>\n"),
         "the \"<\" on line 6 is followed by a blank, so it begins no tag"},
        {"a CDATA section never closed",
         File("\t<key>A</key>\n\t<string><![CDATA[a\n\t<key>B</key>\n"),
         "the CDATA section opened on line 6 is not closed"},
        {"a boolean closed twice", File("\t<key>A</key>\n\t<true/></true>\n"),
         "the closing tag </true> on line 6 does not close the <dict> opened on line 4"},
        {"a plist element inside the root", File("\t<key>A</key>\n\t<plist>\n"),
         "a <plist> element stands on line 6, inside the <dict> opened on line 4"},
        {"an element after the plist element",
         File("\t<key>A</key>\n\t<true/>\n", "</dict>\n</plist>\n<dict/>\n"),
         "\"<dict/>\" on line 9 stands after the end of the property list"},
        {"text after the plist element",
         File("\t<key>A</key>\n\t<true/>\n", "</dict>\n</plist>\ntrailing words\n"),
         "\"trailing words\" on line 9 stands after the end of the property list"},
        {"the plist element closed twice",
         File("\t<key>A</key>\n\t<true/>\n", "</dict>\n</plist>\n</plist>\n"),
         "\"</plist>\" on line 9 stands after the end of the property list"},
        {"the plist element closed and never opened",
         "<dict>\n\t<key>A</key>\n\t<true/>\n</dict>\n</plist>\n",
         "\"</plist>\" on line 5 stands after the end of the property list"},
        {"an element after an empty root", kProlog + "<dict/><key>A</key>\n</plist>\n",
         "the <key> on line 4 stands after the root dictionary"},
        // Bytes that are no UTF-8 are named as bytes, not quoted as the
        // replacement characters a viewer shows for them.
        {"a surrogate written in UTF-8", File("\t<key>A</key>\n\t<string>a\xED\xA0\x80</string>\n"),
         "line 6 holds the bytes ED A0 80, which are no UTF-8 text"},
        {"an overlong form", File("\t<key>A</key>\n\t<string>\xC0\xAF</string>\n"),
         "line 6 holds the bytes C0 AF, which are no UTF-8 text"},
        {"a byte that starts no character",
         File("\t<key>A</key>\n\t<string>Caf\xE9 lease</string>\n"),
         "line 6 holds the byte E9, which is no UTF-8 text"},
        {"a byte that starts no character after the end",
         File("\t<key>A</key>\n\t<true/>\n", "</dict>\n</plist>\n\xFF\n"),
         "line 9 holds the byte FF, which is no UTF-8 text"},
        // A file that declares US-ASCII is told in its own encoding.
        {"a byte beyond US-ASCII",
         "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<dict>\n\t<key>A</key>\n"
         "\t<string>Caf\xE9 lease</string>\n</dict>\n",
         "line 4 holds the byte E9, which is no US-ASCII text"},
        {"UTF-8 beyond US-ASCII",
         "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<dict>\n\t<key>A</key>\n"
         "\t<string>Caf\xC3\xA9 lease</string>\n</dict>\n",
         "line 4 holds the bytes C3 A9, which are no US-ASCII text"},
        // The earlier writer's control character, left out of a number, a
        // date or a boolean, would make another value (75, 36, the 15th):
        // refused on the character's own line.
        {"a control character in a real", File("\t<key>A</key>\n\t<real>7\x01.5</real>\n"),
         "line 6 holds the character U+0001, which XML does not allow"},
        {"a control character in an integer laid out over lines",
         File("\t<key>A</key>\n\t<integer>\n\t\t3\0376\n\t</integer>\n"),
         "line 7 holds the character U+001F, which XML does not allow"},
        {"a control character in a date",
         File("\t<key>A</key>\n\t<date>2024-01-\00115T00:00:00Z</date>\n"),
         "line 6 holds the character U+0001, which XML does not allow"},
        {"a control character in a boolean", File("\t<key>A</key>\n\t<true>\x02</true>\n"),
         "line 6 holds the character U+0002, which XML does not allow"},
        {"a control character in a boolean element",
         File("\t<key>A</key>\n\t<Boolean>tr\x03ue</Boolean>\n"),
         "line 6 holds the character U+0003, which XML does not allow"},
    };
    const TempFolder folder;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAndKept(folder / "list.plist", c.text, c.reason);
    }
}

TEST(PlistWellFormed, ReadsEveryWellFormedLayoutAsLibplistDoes)
{
    const std::string entries = "<key>Rate</key><real>7.5</real><key>Names</key>"
                                "<array><string>a</string><string>b</string><dict/></array>"
                                "<key>Flag</key><true/>";
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string plistTag = "<plist version=\"1.0\">";
    const std::pair<const char*, std::string> cases[] = {
        {"the root on the plist line",
         declaration + "\n" + plistTag + "<dict>\n" + entries + "\n</dict>\n</plist>\n"},
        {"one line", declaration + plistTag + "<dict>" + entries + "</dict></plist>"},
        {"one line with blanks between",
         declaration + " " + plistTag + " <dict> " + entries + " </dict> </plist> "},
        {"the root indented", declaration + "\n" + plistTag + "\n  <dict>\n    " + entries +
                                  "\n  </dict>\n</plist>\n"},
        {"the first entry on the root's line",
         declaration + "\n" + plistTag + "\n<dict><key>First</key>\n<string>1</string>\n" +
             entries + "\n</dict>\n</plist>\n"},
        {"no declaration, no plist element", "<dict>" + entries + "</dict>"},
        {"the root's end on the last entry's line",
         declaration + "\n" + plistTag + "\n<dict>\n" + entries + "</dict>\n</plist>\n"},
        {"comments and instructions after the root",
         declaration + plistTag + "<dict>" + entries + "</dict><!-- c -->\n</plist>\n<?pi x?>"},
    };
    const TempFolder folder;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(LibplistAccepts(text));
        WriteFile(folder / "list.plist", text);
        plist doc(folder / "list.plist");
        ASSERT_FALSE(doc.error) << doc.errorMessage;
        EXPECT_TRUE(doc.EndsProperly());
        EXPECT_EQ(doc.root().GetReal("Rate"), 7.5);
        EXPECT_TRUE(doc.root().GetBoolean("Flag"));
        EXPECT_EQ(doc.root().child("Names").count(), 3);
        EXPECT_EQ(LibplistAgreement::Disagreement(text, doc.root()), "");

        // Saved in the writer's own layout, with its standard header.
        doc.savePath = folder / "saved.plist";
        ASSERT_TRUE(doc.Save());
        const std::string saved = ReadFile(folder / "saved.plist");
        EXPECT_NE(saved.find("<dict>\n\t<key>"), std::string::npos);
        plist again(folder / "saved.plist");
        ASSERT_FALSE(again.error) << again.errorMessage;
        EXPECT_EQ(again.XmlText(), saved);
        EXPECT_EQ(again.root().GetReal("Rate"), 7.5);
    }
}

// A <plist> element that holds no dictionary holds no list: read as an empty
// one, a lease would open with every value missing and a preference file
// would be taken as all defaults and saved over.
TEST(PlistWellFormed, APlistElementWithoutItsDictionaryHoldsNoList)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::pair<const char*, std::string> cases[] = {
        {"an empty plist element", declaration + "<plist version=\"1.0\"></plist>\n"},
        {"a plist element closed at once", declaration + "<plist version=\"1.0\"/>\n"},
        {"the root dictionary commented out",
         declaration + "<plist version=\"1.0\">\n<!-- <dict>\n\t<key>Rate</key>\n"
                       "\t<real>7.5</real>\n</dict> -->\n</plist>\n"},
    };
    const TempFolder folder;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteFile(folder / "list.plist", text);
        plist doc(folder / "list.plist");
        EXPECT_TRUE(doc.error);
        EXPECT_EQ(doc.errorMessage, "Not a plist file");
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(ReadFile(folder / "list.plist"), text);
    }
}

// The earlier writer wrote raw control characters inside values only, and
// only there are they read as before (left out); anywhere else a control
// character is no XML, and the file is refused. In a key it would make the
// key another key.
TEST(PlistWellFormed, AControlCharacterOutsideATextIsRefused)
{
    const std::string entries = "\t<key>A</key>\n\t<string>a</string>\n\t<key>B</key>\n"
                                "\t<string>b</string>\n";
    const std::pair<const char*, std::string> refused[] = {
        {"before the declaration", "\x01" + File(entries)},
        {"after the plist element", File(entries) + "\x01"},
        {"between two entries", File("\t<key>A</key>\n\t<string>a</string>\x01\n"
                                     "\t<key>B</key>\n\t<string>b</string>\n")},
        {"inside a tag", File("\t<key>A</key>\n\t<string\x01>a</string>\n")},
        {"inside a key", File("\t<key>A\x01</key>\n\t<string>a</string>\n")},
    };
    const TempFolder folder;
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        WriteFile(folder / "list.plist", text);
        plist doc(folder / "list.plist");
        EXPECT_TRUE(doc.error);
        EXPECT_EQ(doc.root().count(), 0);
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(ReadFile(folder / "list.plist"), text);
    }

    // Inside a value, as the earlier writer wrote it, it is left out.
    WriteFile(folder / "list.plist", File("\t<key>A</key>\n\t<string>a\002b</string>\n"));
    plist doc(folder / "list.plist");
    ASSERT_FALSE(doc.error) << doc.errorMessage;
    EXPECT_EQ(doc.root().GetString("A"), "ab");
}

} // namespace
